#include "fakeapi.h"
#include "pages/submissionrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

constexpr int kPages = 23;
constexpr int kQuota = 7;

// An engine with a daily quota as its owner documents it: it takes what the day's quota holds and
// notes each address it took; a new day brings the quota back.
struct QuotaEngine {
    int left = kQuota;
    QList<QByteArray> took;

    void newDay() { left = kQuota; }
};

QByteArrayList urlsOf(const QByteArray &body)
{
    QByteArrayList urls;
    for (const QJsonValue &url : QJsonDocument::fromJson(body).object().value(QStringLiteral("urlList")).toArray())
        urls << url.toString().toUtf8();
    return urls;
}

ScriptedServer::Reply bing(QuotaEngine &engine, const QByteArray &request)
{
    if (requestLine(request).contains("GetUrlSubmissionQuota"))
        return jsonAnswer("200 OK",
                          R"({"d":{"DailyQuota":)" + QByteArray::number(engine.left) + R"(,"MonthlyQuota":1000}})");
    const QByteArrayList urls = urlsOf(bodyOf(request));
    if (urls.size() > engine.left)
        return jsonAnswer("400 Bad Request", R"({"ErrorCode":2,"Message":"ERROR!!! Quota remaining for today: 0"})");
    engine.left -= static_cast<int>(urls.size());
    engine.took += urls;
    return jsonAnswer("200 OK", R"({"d":null})");
}

ScriptedServer::Reply yandex(QuotaEngine &engine, const QByteArray &request)
{
    const QByteArray line = requestLine(request);
    if (line.contains("/v4/user "))
        return jsonAnswer("200 OK", R"({"user_id":42})");
    if (line.contains("recrawl/quota"))
        return jsonAnswer("200 OK",
                          R"({"daily_quota":)" + QByteArray::number(kQuota) + R"(,"quota_remainder":)"
                              + QByteArray::number(engine.left) + "}");
    if (engine.left == 0)
        return jsonAnswer("429 Too Many Requests",
                          R"({"error_code":"QUOTA_EXCEEDED","error_message":"daily quota exceeded"})");
    --engine.left;
    engine.took << QJsonDocument::fromJson(bodyOf(request)).object().value(QStringLiteral("url")).toString().toUtf8();
    return jsonAnswer("202 Accepted", R"({"task_id":"t","quota_remainder":)" + QByteArray::number(engine.left) + "}");
}

ScriptedServer::Reply baidu(QuotaEngine &engine, const QByteArray &request)
{
    const QByteArrayList urls = bodyOf(request).split('\n');
    if (urls.size() > engine.left)
        return jsonAnswer("400 Bad Request", R"({"error":400,"message":"over quota"})");
    engine.left -= static_cast<int>(urls.size());
    engine.took += urls;
    return jsonAnswer("200 OK",
                      R"({"remain":)" + QByteArray::number(engine.left) + R"(,"success":)"
                          + QByteArray::number(urls.size()) + "}");
}

} // namespace

// Day after day against engines that keep to a small daily quota: every page of the site
// arrives, none is lost to the quota or starved by the pages before it, and the record holds
// exactly what the engine took.
class TestQuotaDays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPageArrivesOnce_data();
    void everyPageArrivesOnce();
};

void TestQuotaDays::everyPageArrivesOnce_data()
{
    QTest::addColumn<QByteArray>("engine");
    QTest::addColumn<bool>("changedOnly");

    for (const char *engine : {"Bing", "Yandex", "Baidu"}) {
        QTest::addRow("%s, changed pages only", engine) << QByteArray(engine) << true;
        QTest::addRow("%s, every page", engine) << QByteArray(engine) << false;
    }
}

void TestQuotaDays::everyPageArrivesOnce()
{
    QFETCH(QByteArray, engine);
    QFETCH(bool, changedOnly);

    std::optional<FakeApiSite> site;
    emplaceOwnerEngine(site, engine);
    QuotaEngine fake;
    const auto answer = engine == "Bing" ? bing : engine == "Yandex" ? yandex : baidu;
    site->server.answer = [&fake, answer](const QByteArray &request) { return answer(fake, request); };
    site->source.site.changedPagesOnly = changedOnly;
    site->writePages(kPages);

    const int days = (kPages + kQuota - 1) / kQuota + 1;
    for (int day = 1; day <= days; ++day) {
        fake.newDay();
        const RunRecord run = runOnce(site->dir.path(), site->source);
        // Once every page went, a run with changed pages only has nothing to send.
        QCOMPARE(run.results.value(0).status,
                 changedOnly && day == days ? EngineStatus::NothingToSend : EngineStatus::Ok);
        QVERIFY(fake.took.size() <= day * kQuota);
        // What the record holds is what the engine took, nothing more.
        const SubmissionRecord record =
            SubmissionRecord::read(recordPlace(ProgramFiles(site->dir.path()), "www.pekarna.example"));
        const QString section = site->source.engines.constFirst().section(QStringLiteral(" ("), 0, 0);
        QCOMPARE(record.takenBy(section.toStdString()).size(),
                 std::size_t(QSet(fake.took.begin(), fake.took.end()).size()));
    }
    QSet<QByteArray> arrived(fake.took.begin(), fake.took.end());
    QCOMPARE(arrived.size(), kPages);
    // No page twice before every page once.
    QCOMPARE(QSet(fake.took.begin(), fake.took.begin() + kPages).size(), kPages);
    if (changedOnly)
        QCOMPARE(fake.took.size(), kPages);
}

QTEST_GUILESS_MAIN(TestQuotaDays)
#include "tst_quotadays.moc"
