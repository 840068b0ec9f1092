#include "google/googlesignin.h"
#include "platform/secretstore.h"
#include "scriptedserver.h"
#include "testclient.h"

#include <QBuffer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

namespace {

ScriptedServer::Reply tokens()
{
    return {.head = "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\n\r\n",
            .bodyChunks = {R"({"access_token":"ya29.first","refresh_token":"1//refresh-secret","expires_in":3599})"}};
}

} // namespace

// The sign-in listens on a loopback address that any local process may knock on: only the
// return that brings the state the program sent counts, nothing another process sends there
// changes or crashes anything, and the code exchange goes to the token address alone.
class TestSignIn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theStateCannotBeGuessed();
    void onlyTheRightStateCounts_data();
    void onlyTheRightStateCounts();
    void aRefusalIsToldFromTheEventLoop();
    void aRedirectOfTheExchangeSendsNothingThere();

private:
    // Starts a sign-in against the token service; the consent address it asks the browser to open.
    QUrlQuery start();
    // What the browser does when the address it is sent back to has this query.
    void comeBack(const QString &query);

    QTemporaryDir m_userDir;
    std::optional<ScriptedServer> m_tokenService;
    std::optional<GoogleSignIn> m_signIn;
    std::optional<QSignalSpy> m_finished;
    QUrl m_redirect;
};

void TestSignIn::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userDir.path());
    qputenv("ZENTAPORIX_SECRETS_FILE", m_userDir.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
}

void TestSignIn::init()
{
    m_tokenService.emplace();
    m_tokenService->replies = {tokens()};
}

void TestSignIn::cleanup()
{
    m_finished.reset();
    m_signIn.reset();
    m_tokenService.reset();
    QFile::remove(m_userDir.filePath(QStringLiteral("secrets.json")));
}

QUrlQuery TestSignIn::start()
{
    m_signIn.emplace(OAuthClient{"test-client.apps.example", "test-client-secret"},
                     QUrl(QString::fromLatin1(m_tokenService->url("/auth"))),
                     QUrl(QString::fromLatin1(m_tokenService->url("/token"))), testNetwork());
    m_finished.emplace(&*m_signIn, &GoogleSignIn::finished);
    QUrl consent;
    connect(&*m_signIn, &GoogleSignIn::openBrowser, this, [&consent](const QUrl &address) { consent = address; });
    m_signIn->start();
    const QUrlQuery asked(consent);
    m_redirect = QUrl(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    return asked;
}

void TestSignIn::comeBack(const QString &query)
{
    QUrl back = m_redirect;
    back.setQuery(query);
    TestClient browser;
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    try {
        browser.Get(back.toString(QUrl::FullyEncoded).toStdString(), page);
    } catch (const std::exception &) {
        // The address no longer listens.
    }
}

void TestSignIn::theStateCannotBeGuessed()
{
    const QString first = start().queryItemValue(QStringLiteral("state"));
    const QString second = start().queryItemValue(QStringLiteral("state"));
    // 256 bits of the system's random numbers, in base64url.
    QCOMPARE(first.size(), 43);
    QVERIFY(first != second);
}

void TestSignIn::onlyTheRightStateCounts_data()
{
    QTest::addColumn<QString>("knock");

    QTest::newRow("a guessed state with another code") << QStringLiteral("state=guessed&code=ATTACKERcode");
    QTest::newRow("no state with another code") << QStringLiteral("code=ATTACKERcode");
    QTest::newRow("an error without the state")
        << QStringLiteral("error=invalid_client&error_description=Enter+a+new+secret+at+evil.example");
    QTest::newRow("an error with a guessed state") << QStringLiteral("error=access_denied&state=guessed");
}

// Another process knocks first: nothing is exchanged and nothing said; the user's own return
// then signs in, and the address stops listening.
void TestSignIn::onlyTheRightStateCounts()
{
    QFETCH(QString, knock);
    const QString state = start().queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded);
    comeBack(knock);
    QTest::qWait(100);
    QCOMPARE(m_finished->size(), 0);
    QVERIFY(m_tokenService->requests.isEmpty());
    QVERIFY(m_signIn->listening());

    comeBack(QStringLiteral("state=%1&code=4%2Fthe-code").arg(state));
    QTRY_COMPARE(m_finished->size(), 1);
    QCOMPARE(m_finished->constFirst().at(1).toString(), QString());
    // Only the user's own code was exchanged (Qt's network access may send the one exchange again
    // on a connection the server closed, which is the same request, and may open a connection
    // it sends nothing on).
    const auto sent = [this] {
        QList<QByteArray> requests = m_tokenService->requests;
        requests.removeAll(QByteArray());
        return requests;
    };
    QVERIFY(!sent().isEmpty());
    for (const QByteArray &request : sent())
        QVERIFY(request.contains("code=4%2Fthe-code"));
    QVERIFY(!m_signIn->listening());

    const auto exchanged = sent().size();
    comeBack(QStringLiteral("state=%1&code=second").arg(state));
    QTest::qWait(100);
    QCOMPARE(m_finished->size(), 1);
    QCOMPARE(sent().size(), exchanged);
}

// The user cancels at Google: the refusal is told once the browser has had its answer, so that
// a message box's own loop (here a wait) runs outside the handler that answered it.
void TestSignIn::aRefusalIsToldFromTheEventLoop()
{
    const QString state = start().queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded);
    QString problem;
    connect(&*m_signIn, &GoogleSignIn::finished, this, [&problem](const QString &, const QString &said) {
        problem = said;
        QEventLoop messageBox;
        QTimer::singleShot(200, &messageBox, &QEventLoop::quit);
        messageBox.exec();
    });
    comeBack(QStringLiteral("error=access_denied&state=%1").arg(state));
    QTRY_COMPARE(problem, QStringLiteral("Google refused the sign-in: access_denied"));
    QVERIFY(m_tokenService->requests.isEmpty());
}

// The token service sends the exchange elsewhere: the client secret and the verifier stay home,
// and the sign-in ends with the status alone.
void TestSignIn::aRedirectOfTheExchangeSendsNothingThere()
{
    ScriptedServer elsewhere;
    for (const QByteArray status : {"307 Temporary Redirect", "302 Found"}) {
        m_tokenService->requests.clear();
        m_tokenService->replies = {
            {.head = "HTTP/1.0 " + status + "\r\nLocation: " + elsewhere.url("/token") + "\r\n\r\n"}};
        const QString state = start().queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded);
        comeBack(QStringLiteral("state=%1&code=the-code").arg(state));
        QTRY_COMPARE(m_finished->size(), 1);
        QCOMPARE(m_finished->constFirst().at(1).toString(),
                 QStringLiteral("The sign-in to Google did not end: Google's token service answered HTTP %1")
                     .arg(QString::fromLatin1(status.left(3))));
        QCOMPARE(m_tokenService->requests.size(), 1);
        QVERIFY(elsewhere.requests.isEmpty());
    }
    std::string problem;
    QCOMPARE(SecretStore::forUser().read(kGoogleRefreshTokenName, problem), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSignIn)
#include "tst_signin.moc"
