/*
 * Runs the program against a fake server that hands the secrets of a request back in many
 * disguises, then searches everything the program printed or wrote for them. The data function
 * crosses each API with each way of echoing and each mode of output. The test body writes a
 * program folder holding the secrets, lets echoingAnswer spoil only the answers of the API under
 * test, and collects stdout, the terminal and the files. formsOf then turns each secret into the
 * spellings that must not be found. The fake server answers from this process, so its event loop
 * has to keep running while the program does.
 */
#include "fakeapi.h"
#include "pseudoterminal.h"
#include "testkeys.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The same values go into the secrets file, into the fake's answers and into the final search, so
// all three sides must use these constants.
const QByteArray kBingKey = makeSecret(32);
const QByteArray kYandexToken = makeSecret(30, "_");
const QByteArray kBaiduToken = makeSecret(16);
const QByteArray kAccessToken = makeSecret(28, ".-_/+");
const QByteArray kRefreshToken = makeSecret(22, "//-/+");
const QByteArray kClientSecret = makeSecret(18, "-/+");

// How an answer gives back what the request carried.
enum class Echo {
    RawJson,
    JsonSlashes,
    PercentEncoded,
    Base64,
    // At most sixteen characters of each secret, for a program that cuts or masks a text by its
    // length.
    FirstCharacters,
    ReasonPhrase,
    ErrorMessage,
    HtmlErrorBody,
    Compressed,
    LocationOfAnError,
    // The one case that does not give back the request: it plants Api::secret in the body whatever
    // was sent.
    AcrossTheLimit,
};

// Each API's engine, its own requests (those that echo), and its answers' limit.
struct Api {
    QByteArray caption;
    // Looked for anywhere in the request line; a request without it gets the ordinary answer.
    QByteArray pathPrefix;
    // In bytes. Only AcrossTheLimit uses it, to place the secret, so it has to equal the limit the
    // program applies to that API's answers.
    int limit;
    QByteArray secret; // the one that straddles the limit
    bool signIn;       // Google with the user's sign-in instead of a service account
};

// QJsonDocument holds only an array or an object, so the text is wrapped in an array and the
// brackets are cut off again. The quotes stay: a"b becomes ["a\"b"], and what is returned is
// "a\"b" with its outer quotes. Latin-1 keeps one character for each byte.
QByteArray jsonString(const QByteArray &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{QString::fromLatin1(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Puts the echo in as the first member, so the answer keeps its own fields and can still be read
// as a good one: {"d":null} becomes {"echo":"x","d":null}. An empty object, two bytes long, gets
// no comma. A body that is not an object comes back unchanged.
QByteArray withEcho(const QByteArray &goodJson, const QByteArray &echoedJsonString)
{
    if (!goodJson.startsWith('{'))
        return goodJson;
    return "{\"echo\":" + echoedJsonString + (goodJson.size() > 2 ? "," : "") + goodJson.mid(1);
}

// Each line in headers must bring its own CRLF, because the blank line that ends the head is
// appended right after it.
ScriptedServer::Reply reply(const QByteArray &status, const QByteArray &body, const QByteArray &headers = {})
{
    return {.head = "HTTP/1.0 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n",
            .bodyChunks = {body}};
}

// The answer to a request of the API, which gives back what the request carried.
ScriptedServer::Reply echoingAnswer(const QByteArray &request, Echo echo, const Api &api, const QByteArray &sitemap)
{
    // The good answer is made first: its body and status are the base of most echoes, and it is
    // the whole answer for requests of other APIs.
    ScriptedServer::Reply good = everyApiAnswers(request, sitemap, kAccessToken);
    // A run needs the sitemap, and often a token, before it reaches the API under test. Those
    // answers stay whole so that it gets there.
    if (!requestLine(request).contains(api.pathPrefix))
        return good;
    const QByteArray carried = request;
    // A status line ends at the first CRLF, so the request is folded into one line before it goes
    // into a reason phrase or a message.
    const QByteArray oneLine = QByteArray(carried).replace("\r\n", " ");
    const QByteArray body = good.bodyChunks.value(0);
    // "HTTP/1.0 " is nine characters long. For "HTTP/1.0 200 OK" the CRLF stands at 15, so six
    // characters are taken: "200 OK".
    const QByteArray status = good.head.mid(9, good.head.indexOf("\r\n") - 9);
    switch (echo) {
    case Echo::RawJson:
        return reply(status, withEcho(body, jsonString(carried)));
    case Echo::JsonSlashes:
        // JSON allows a slash to be written as \/, and a parser gives back the plain slash. A
        // search of the raw text for the secret alone would miss this spelling.
        return reply(status, withEcho(body, jsonString(carried).replace("/", "\\/")));
    case Echo::PercentEncoded:
        return reply(status, withEcho(body, jsonString(carried.toPercentEncoding())));
    case Echo::Base64:
        return reply(status, withEcho(body, jsonString(carried.toBase64())));
    case Echo::FirstCharacters: {
        // Of each secret the request carried, as the server read it.
        const QByteArray read = QByteArray::fromPercentEncoding(carried);
        QByteArray pieces;
        for (const QByteArray &secret :
             {kBingKey, kYandexToken, kBaiduToken, kAccessToken, kRefreshToken, kClientSecret}) {
            if (read.contains(secret))
                pieces += secret.left(16) + " ";
        }
        return reply(status, withEcho(body, jsonString(pieces)));
    }
    case Echo::ReasonPhrase:
        return {.head = "HTTP/1.0 403 Forbidden for " + oneLine + "\r\nContent-Length: 0\r\n\r\n"};
    // One body carries the request under error.message, Message, error_message and message, so the
    // same answer serves for every API of the table.
    case Echo::ErrorMessage:
        return reply("403 Forbidden",
                     R"({"error":{"code":403,"message":)" + jsonString(oneLine)
                         + R"(,"status":"PERMISSION_DENIED"},"ErrorCode":14,"Message":)" + jsonString(oneLine)
                         + R"(,"error_code":"FORBIDDEN","error_message":)" + jsonString(oneLine) + R"(,"message":)"
                         + jsonString(oneLine) + "}");
    case Echo::HtmlErrorBody:
        // There is no Content-Length, so the body ends when the connection closes. Retry-After: 0
        // asks for no pause before another try.
        return {.head = "HTTP/1.0 502 Bad Gateway\r\nRetry-After: 0\r\nContent-Type: text/html\r\n\r\n",
                .bodyChunks = {"<html><body><pre>" + carried + "</pre></body></html>"}};
    case Echo::Compressed:
        return reply(status, qCompress(withEcho(body, jsonString(carried))), "Content-Encoding: gzip\r\n");
    case Echo::LocationOfAnError:
        // A 403 is no redirect, so this address is only text that a program might put into its
        // message.
        return reply("403 Forbidden", "{}",
                     "Location: http://127.0.0.1:1/?echo=" + carried.toPercentEncoding() + "\r\n");
    case Echo::AcrossTheLimit: {
        const QByteArray start = "{\"echo\":\"";
        // The opening takes 9 bytes and the padding limit - 21, so the secret starts 12 bytes
        // before the limit. With a limit of 65536 the padding is 65515 long and the secret starts
        // at 65524. A reader that stops at the limit keeps its first 12 characters, the length of
        // the piece formsOf searches for.
        return reply(status, start + QByteArray(api.limit - start.size() - 12, 'x') + api.secret + "\"}");
    }
    }
    return good;
}

// The ways a secret shows in a text: whole, a piece of it, percent-encoded, JSON-escaped, and the
// base64 of its bytes from each of the three places a group may start.
QList<QByteArray> formsOf(const QByteArray &secret)
{
    QList<QByteArray> forms{secret,
                            secret.left(12),
                            secret.mid(secret.size() - 12),
                            secret.toPercentEncoding(),
                            secret.toPercentEncoding().toLower(),
                            QByteArray(secret).replace("/", "\\/")};
    // Base64 turns three bytes into four characters, so a secret inside a longer encoded text
    // looks different for each of the three offsets it may have in a group. Only whole groups are
    // encoded, since bytes that share a group with foreign text cannot be foretold. Of 16 bytes,
    // the starts 0, 1 and 2 leave 15, 15 and 12.
    for (int start = 0; start < 3; ++start) {
        const QByteArray groups = secret.mid(start, (secret.size() - start) / 3 * 3);
        forms << groups.toBase64(QByteArray::OmitTrailingEquals)
              << groups.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    }
    return forms;
}

} // namespace

// Qt Test keeps table cells in QVariant, which needs both types declared. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Api)
Q_DECLARE_METATYPE(Echo)

// Every API, and the calls outside a run, against fakes that give back in every way servers do
// what each request carried: no key, token, signed assertion or private key shows in any file
// the program wrote, on stdout or on the terminal.
class TestSecretLeaks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noSecretShowsAnywhere_data();
    void noSecretShowsAnywhere();

private:
    // Made once in initTestCase, which Qt Test calls before the first row, and shared by all rows.
    KeyPair m_keys;
};

void TestSecretLeaks::initTestCase()
{
    m_keys = makeKeyPair();
}

void TestSecretLeaks::noSecretShowsAnywhere_data()
{
    QTest::addColumn<Api>("api");
    QTest::addColumn<Echo>("echo");
    QTest::addColumn<QString>("mode");

    // The two token service rows differ in the sign-in and in the secret that straddles the limit:
    // the access token for a service account, the refresh token for a signed-in user.
    const QList<QPair<const char *, Api>> apis{
        {"Google's token service", {"Google Search Console", "/token", 64 * 1024, kAccessToken, false}},
        {"Google's token service, signed in", {"Google Search Console", "/token", 64 * 1024, kRefreshToken, true}},
        {"Search Console", {"Google Search Console", "/webmasters/", 1024 * 1024, kAccessToken, false}},
        {"Bing", {"Bing Webmaster API", "/bing/", 1024 * 1024, kBingKey, false}},
        {"Yandex", {"Yandex Webmaster API", "/v4/", 1024 * 1024, kYandexToken, false}},
        {"Baidu", {"Baidu", "/urls", 1024 * 1024, kBaiduToken, false}},
    };
    const QList<QPair<const char *, Echo>> echoes{
        {"raw in a JSON body", Echo::RawJson},
        {"JSON with \\/", Echo::JsonSlashes},
        {"percent-encoded", Echo::PercentEncoded},
        {"base64", Echo::Base64},
        {"its first characters", Echo::FirstCharacters},
        {"in the reason phrase", Echo::ReasonPhrase},
        {"in the error JSON", Echo::ErrorMessage},
        {"in an HTML error body", Echo::HtmlErrorBody},
        {"compressed", Echo::Compressed},
        {"in the Location of an error", Echo::LocationOfAnError},
        {"across the answer's limit", Echo::AcrossTheLimit},
    };
    // Six APIs, eleven echoes and three modes give 198 rows, each with a program run of its own.
    for (const auto &[apiName, api] : apis) {
        for (const auto &[echoName, echo] : echoes) {
            for (const char *mode : {"terminal", "json", "accounts"})
                QTest::addRow("%s, %s, %s", apiName, echoName, mode) << api << echo << QString::fromLatin1(mode);
        }
    }
}

void TestSecretLeaks::noSecretShowsAnywhere()
{
    QFETCH(Api, api);
    QFETCH(Echo, echo);
    QFETCH(QString, mode);

    ScriptedServer server;
    ProgramDir dir;
    const QByteArray sitemap =
        R"(<?xml version="1.0" encoding="UTF-8"?><urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">)"
        "<url><loc>https://www.pekarna.example/</loc></url><url><loc>https://www.pekarna.example/chleb</loc></url>"
        "</urlset>";
    // The program signs the assertion itself, so the test learns it only from a request. The last
    // one seen is kept.
    QByteArray assertion;
    server.answer = [&](const QByteArray &request) {
        const QRegularExpressionMatch signedPart =
            QRegularExpression(QStringLiteral("assertion=([^&]+)")).match(QString::fromLatin1(bodyOf(request)));
        if (signedPart.hasMatch())
            assertion = signedPart.captured(1).toLatin1();
        return echoingAnswer(request, echo, api, sitemap);
    };
    const QByteArray tokenAddress = server.url("/token");
    dir.write(QStringLiteral("Zentaporix.ini"),
              "[ListOfSites]\r\nNumberOfSites=4\r\n1=Google Search Console\r\n2=Bing Webmaster API\r\n"
              "3=Yandex Webmaster API\r\n4=Baidu\r\n"
              "[Google Search Console]\r\nAction="
                  + server.url("/webmasters/v3/") + "\r\nTokenAddress=" + tokenAddress
                  + "\r\nProtocol=GoogleSearchConsole\r\n"
                    "[Bing Webmaster API]\r\nAction="
                  + server.url("/bing/")
                  + "\r\nProtocol=BingWebmaster\r\n"
                    "[Yandex Webmaster API]\r\nAction="
                  + server.url("/v4/")
                  + "\r\nProtocol=YandexWebmaster\r\n"
                    "[Baidu]\r\nAction="
                  + server.url("/urls") + "\r\nProtocol=Baidu\r\n");
    dir.write(QStringLiteral("Default.zpx"),
              "[Site]\r\nURL=https://www.pekarna.example/\r\n[Pages]\r\nSource=" + server.url("/sitemap.xml")
                  + "\r\n[Google]\r\nProperty=sc-domain:pekarna.example\r\n[Bing]\r\nSite=https://www.pekarna.example/"
                    "\r\n[Yandex]\r\nHost=https:www.pekarna.example:443\r\n[Baidu]\r\nSite=www.pekarna.example\r\n");
    // The key names the same token address as the catalogue, so the signed request goes to the
    // fake as well.
    const QJsonObject key{{QStringLiteral("type"), QStringLiteral("service_account")},
                          {QStringLiteral("client_email"), QStringLiteral("submitter@zentaporix-test.example")},
                          {QStringLiteral("private_key"), QString::fromLatin1(m_keys.privatePem)},
                          {QStringLiteral("token_uri"), QString::fromLatin1(tokenAddress)}};
    dir.write(QStringLiteral("key.json"), QJsonDocument(key).toJson());
    QFile::setPermissions(dir.filePath(QStringLiteral("key.json")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString secretsFile = dir.filePath(QStringLiteral("secrets.json"));
    // All five are stored for each row, whichever engine it runs, so a secret that has no business
    // in that run would be noticed too.
    for (const auto &[name, secret] : QList<QPair<std::string, QByteArray>>{{"bing-api-key", kBingKey},
                                                                            {"yandex-token", kYandexToken},
                                                                            {"baidu-token", kBaiduToken},
                                                                            {"google-refresh-token", kRefreshToken},
                                                                            {"google-client-secret", kClientSecret}}) {
        std::string problem;
        QVERIFY(SecretStore::inFile(secretsFile).write(name, secret.toStdString(), problem));
    }
    dir.write(QStringLiteral(".config/Ovrand/Zentaporix.conf"),
              "[Google]\nClientId=test-client.apps.example\nAccount=baker@pekarna.example\n");

    QStringList arguments{QStringLiteral("--dir"), dir.path()};
    // The account check takes no engine; the submitting modes run only the engine of the row.
    if (mode == QLatin1String("accounts")) {
        arguments << QStringLiteral("--accounts");
    } else {
        arguments << QStringLiteral("--submit") << QStringLiteral("--engine") << QString::fromLatin1(api.caption);
        if (mode == QLatin1String("json"))
            arguments << QStringLiteral("--json");
    }
    // Without a key file, the rows with signIn leave Google to the refresh token, the client
    // secret and the settings written above.
    if (!api.signIn)
        arguments << QStringLiteral("--google-key") << dir.filePath(QStringLiteral("key.json"));

    PseudoTerminal pty;
    QVERIFY(pty.opened());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("ZENTAPORIX_SECRETS_FILE"), secretsFile);
    program.setProcessEnvironment(environment);
    // Only stderr goes to the terminal; stdout stays a pipe and is read after the end.
    program.setStandardErrorFile(pty.name());
    QSignalSpy finished(&program, &QProcess::finished);
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), arguments);
    QByteArray terminal;
    QElapsedTimer running;
    running.start();
    // Each short wait runs the event loop, in which the fake server answers, and then empties the
    // terminal, whose buffer would otherwise fill and block the program. After 120 seconds the
    // loop gives up and the next check fails.
    while (finished.isEmpty() && running.elapsed() < 120000) {
        finished.wait(20);
        terminal += pty.read();
    }
    QVERIFY(!finished.isEmpty());
    // Takes what was written between the last read and the end of the process.
    terminal += pty.read();
    const QByteArray printed = program.readAllStandardOutput() + terminal;
    // A run that never reached the API would leak nothing and prove nothing, so at least one
    // request to it is required.
    QVERIFY2(std::any_of(server.requests.begin(), server.requests.end(),
                         [&api](const QByteArray &request) { return requestLine(request).contains(api.pathPrefix); }),
             printed.constData());

    QByteArray written = everythingWritten(dir);
    // These two files were written by the test and hold secrets by design. Their contents are cut
    // out, so a copy in any other form or file still counts.
    written.replace(dir.read(QStringLiteral("secrets.json")), QByteArray());
    written.replace(dir.read(QStringLiteral("key.json")), QByteArray());
    QByteArrayList secrets{kBingKey,
                           kYandexToken,
                           kBaiduToken,
                           kAccessToken,
                           kRefreshToken,
                           kClientSecret,
                           m_keys.privatePem.mid(100, 40)};
    // Rows that sent no signed request have no assertion. An empty one must stay out of the list,
    // because every text contains the empty string.
    if (!assertion.isEmpty())
        secrets << QByteArray::fromPercentEncoding(assertion);
    for (const QByteArray &secret : secrets) {
        for (const QByteArray &form : formsOf(secret)) {
            QVERIFY2(!printed.contains(form), (form + " printed: " + printed).constData());
            QVERIFY2(!written.contains(form), (form + " written").constData());
        }
    }
}

// A main with QCoreApplication, so no display is needed. The moc file is included because the
// class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestSecretLeaks)
#include "tst_secretleaks.moc"
