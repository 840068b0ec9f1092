/*
 * Runs the program's Google Search Console support against a scripted server on loopback and
 * checks the requests that arrive, the results that come back and the files left behind. A test
 * queues the replies in the order the run is expected to ask for them, starts a run or a browser
 * sign-in, then compares the recorded requests by their index. The server, the program directory
 * and the site's settings are made anew before each test; the server must come first, because the
 * key file and the catalogue both hold its address. The user's settings and secrets lie in one
 * temporary directory that lasts for the whole class, so the secrets file is removed after each
 * test.
 */
#include "google/googlesignin.h"
#include "google/urlinspection.h"
#include "pages/indexreadings.h"
#include "pages/ledgerpages.h"
#include "platform/secretstore.h"
#include "programdir.h"
#include "runfixture.h"
#include "scriptedserver.h"
#include "testclient.h"
#include "testkeys.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>

namespace {

// Tests search logs, output and error texts for exactly this token, so it has to be a text that
// nothing else in a run would contain.
const QByteArray kToken = "ya29.test-access-token";
// Written to the key file as client_email; it must come back as the issuer of the signed assertion
// and inside the failure texts that name the account.
const QByteArray kAccount = "submitter@zentaporix-test.iam.gserviceaccount.com";
// The counts are strings here ("1240", "2", "0"), while the tests expect numbers in the facts and
// "1,240" in the English note, so the reply also exercises that conversion.
const QByteArray kSitemapStatus =
    R"({"path":"https://pekarna.example/sitemap.xml","lastSubmitted":"2026-12-16T10:00:00.000Z",)"
    R"("isPending":false,"isSitemapsIndex":false,"lastDownloaded":"2026-12-15T08:12:00.000Z",)"
    R"("warnings":"2","errors":"0","contents":[{"type":"web","submitted":"1240"}]})";

// An extra header must bring its own line end, because the blank line that closes the head follows
// at once: "Retry-After: 1\r\n" and then "\r\n". Left empty, the head still closes properly.
ScriptedServer::Reply json(const QByteArray &status, const QByteArray &body, const QByteArray &extraHeader = {})
{
    return {.head = "HTTP/1.0 " + status + "\r\nContent-Type: application/json\r\n" + extraHeader + "\r\n",
            .bodyChunks = {body}};
}

// The lifetime is a parameter so that a test can hand out a token too short-lived to be used a
// second time, such as one of 30 seconds.
ScriptedServer::Reply tokenReply(const QByteArray &token = kToken, int expiresIn = 3599)
{
    return json("200 OK",
                R"({"access_token":")" + token + R"(","expires_in":)" + QByteArray::number(expiresIn)
                    + R"(,"token_type":"Bearer"})");
}

// The answer to a submission: success with no body. Other tests answer 204 instead, and both have
// to count as taken.
const ScriptedServer::Reply kTaken{.head = "HTTP/1.0 200 OK\r\n\r\n"};

// Message and status go into the JSON unescaped, so they must hold no double quote or backslash.
// Single quotes, as in 'sc-domain:pekarna.example', are fine.
ScriptedServer::Reply googleError(int code, const QByteArray &status, const QByteArray &message,
                                  const QByteArray &extraHeader = {})
{
    // The code goes into both the status line and the body, while the reason phrase is the bare
    // word "Error", so any detail a test expects has to come from the body.
    return json(QByteArray::number(code) + " Error",
                R"({"error":{"code":)" + QByteArray::number(code) + R"(,"message":")" + message + R"(","status":")"
                    + status + R"("}})",
                extraHeader);
}

// The data is the encoded "header.claims" text as it was sent, not the decoded JSON, since a JWT
// signature covers the encoded form. With an RSA key and SHA-256, OpenSSL's default padding is the
// one RS256 prescribes.
bool verifiesRs256(const QByteArray &publicPem, const QByteArray &data, const QByteArray &signature)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicPem.constData(), int(publicPem.size())),
                                                        BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // An unreadable PEM leaves key null and the result is false before OpenSSL is asked.
    // EVP_DigestVerify can also return negative values for errors, so only a comparison with 1
    // means a match; a plain truth test would accept an error.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            signature.size(), reinterpret_cast<const unsigned char *>(data.constData()), data.size())
        == 1;
}

// Needs a request with its blank line in it; the 4 steps over the two line ends that make up that
// line.
QByteArray bodyOf(const QByteArray &request)
{
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

QByteArray requestLine(const QByteArray &request)
{
    return request.left(request.indexOf("\r\n"));
}

} // namespace

// Google Search Console through a fake of Google's token service and API on loopback: a
// service account signs in, the sitemap is submitted and its status read back, and no secret
// reaches anything the run writes.
class TestSearchConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once before all tests, and init and cleanup around each test
    // function and each of its data rows. A slot whose name ends in _data fills the table for the
    // test of the same name and runs before init, when no server or directory exists yet.
    void initTestCase();
    void init();
    void cleanup();
    void signsInSubmitsAndReadsTheStatus();
    void failuresSayWhatToDo_data();
    void failuresSayWhatToDo();
    void aRefusedTokenIsRenewedOnce();
    void oneTokenServesTheRun();
    void anExpiredTokenIsAskedForAgain();
    void eachSitemapOfAnIndex();
    void pagesAreInspectedWithinTheDaysQuota();
    void anEchoedTokenLeavesNoTrace();
    void signInThroughTheBrowserThenSubmit();
    void unattendedRunTellsTheStatusAndNoSecret();
    void onlyChangedSitemapsAreSubmittedAgain_data();
    void onlyChangedSitemapsAreSubmittedAgain();
    void pagesGoogleLeftOutSendTheSitemapAgain_data();
    void pagesGoogleLeftOutSendTheSitemapAgain();

private:
    // One pair serves the whole class: the private half goes into each test's key file, the public
    // half checks the signature of what the run sent.
    KeyPair m_keys;
    QTemporaryDir m_userDir; // the user's settings and secrets file, never the real ones
    // Optional, so that each test can get a new server with an empty queue and an empty record of
    // requests.
    std::optional<ScriptedServer> m_server;
    std::optional<ProgramDir> m_dir;
    // What a run is given to do. init fills in a working site, and a test then changes just the
    // fields it is about.
    ScriptedSource m_source;

    // Owner-only by default, because a key file that others can read is refused; the test of that
    // refusal passes wider permissions.
    void writeKeyFile(QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Writes the catalogue from scratch, so lines that a test adds to it must be added after this
    // call.
    void writeCatalogue(int engines = 1);
    // The engine's section inspects the pages at the fake, with these lines besides.
    void inspectPages(const QByteArray &moreLines = {});
    // Leaves out the key file, which has to hold the private key and would make each search for
    // secrets succeed.
    QByteArray everythingWritten() const;
};

void TestSearchConsole::initTestCase()
{
    // Qt applies this path just to QSettings objects made afterwards, so it has to be set before
    // anything reads the user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userDir.path());
    // Set in the process environment, so a program started by a test with a copy of that
    // environment uses the same temporary file.
    qputenv("ZENTAPORIX_SECRETS_FILE", m_userDir.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    m_keys = makeKeyPair();
    // A failure here makes Qt Test skip the test functions, which could not sign in without a key.
    QVERIFY(!m_keys.privatePem.isEmpty());
}

void TestSearchConsole::init()
{
    // Made before the two write calls below, which ask it for its address.
    m_server.emplace();
    m_dir.emplace();
    m_source = {};
    m_source.engines = {QStringLiteral("Google Search Console")};
    m_source.site.url = "https://pekarna.example/";
    // With this source the fake is not asked for the sitemap: the replies begin with the token.
    // Tests that need the sitemap's contents point the source at m_server instead, and their
    // scripts hold the document too.
    m_source.site.pagesSource = "https://pekarna.example/sitemap.xml";
    m_source.site.googleProperty = "sc-domain:pekarna.example";
    m_source.site.googleKeyFile = m_dir->filePath(QStringLiteral("key.json")).toStdString();
    writeCatalogue();
    writeKeyFile();
}

void TestSearchConsole::cleanup()
{
    // A refresh token kept by the browser sign-in would otherwise remain for later tests, and the
    // case without credentials depends on finding none.
    QFile::remove(m_userDir.filePath(QStringLiteral("secrets.json")));
    m_server.reset();
    m_dir.reset();
}

// Can be called again to replace the file: init writes the good one, and a failure case rewrites
// it with other permissions. The token_uri leads the sign-in to the fake server rather than to
// Google.
void TestSearchConsole::writeKeyFile(QFileDevice::Permissions permissions)
{
    const QJsonObject key{{QStringLiteral("type"), QStringLiteral("service_account")},
                          {QStringLiteral("client_email"), QString::fromLatin1(kAccount)},
                          {QStringLiteral("private_key_id"), QStringLiteral("k1")},
                          {QStringLiteral("private_key"), QString::fromLatin1(m_keys.privatePem)},
                          {QStringLiteral("token_uri"), QString::fromLatin1(m_server->url("/token"))}};
    m_dir->write(QStringLiteral("key.json"), QJsonDocument(key).toJson());
    // Set after the write, so the permissions hold whatever mode the file was created with.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("key.json")), permissions);
}

// For two engines the list reads NumberOfSites=2, 1=Google1, 2=Google2, followed by the sections
// [Google1] and [Google2], both pointing at the same fake API.
void TestSearchConsole::writeCatalogue(int engines)
{
    QByteArray catalogue = "[ListOfSites]\r\nNumberOfSites=" + QByteArray::number(engines) + "\r\n";
    QByteArray sections;
    // init has already called this for one engine. Without the clear, a later call for two would
    // leave Google1, Google1, Google2 in the list.
    m_source.engines.clear();
    for (int i = 1; i <= engines; ++i) {
        const QByteArray name = "Google" + QByteArray::number(i);
        catalogue += QByteArray::number(i) + "=" + name + "\r\n";
        // Collected apart from the list, because a numbered line written after a section header
        // would belong to that section and no longer to [ListOfSites].
        sections +=
            "[" + name + "]\r\nAction=" + m_server->url("/webmasters/v3/") + "\r\nProtocol=GoogleSearchConsole\r\n";
        m_source.engines << QString::fromLatin1(name);
    }
    m_dir->write(QStringLiteral("Zentaporix.ini"), catalogue + sections);
}

// Every file the run left in the program directory, the key file aside, and what it reported.
QByteArray TestSearchConsole::everythingWritten() const
{
    QByteArray all;
    // Goes into subdirectories too, so that logs and records kept below the top directory are
    // searched as well.
    QDirIterator files(m_dir->path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = files.next();
        if (!name.endsWith(QLatin1String("key.json")))
            all += m_dir->read(QDir(m_dir->path()).relativeFilePath(name));
    }
    return all;
}

void TestSearchConsole::signsInSubmitsAndReadsTheStatus()
{
    // One reply for each expected step: the token, the submission answered with 204, and the
    // status read back.
    m_server->replies = {tokenReply(), {.head = "HTTP/1.0 204 No Content\r\n\r\n"}, json("200 OK", kSitemapStatus)};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.size(), 1);
    const EngineResult &result = run.results.constFirst();
    QCOMPARE(result.status, EngineStatus::Ok);
    QCOMPARE(texts(result.notes, Wording::English),
             QStringList(
                 QStringLiteral("https://pekarna.example/sitemap.xml: submitted 2026-12-16T10:00:00.000Z, downloaded "
                                "2026-12-15T08:12:00.000Z, 0 errors, 2 warnings, 1,240 addresses listed")));
    // The window says Google's counts in its language and its locale's digits.
    QTranslator czech;
    QVERIFY(czech.load(QStringLiteral(":/i18n/zentaporix_cs.qm")));
    // The text is built while the translator is installed and compared after its removal, so that
    // nothing later in the test comes out in Czech. The expected count uses the default locale's
    // digits, where the English wording has a fixed "1,240".
    QCoreApplication::installTranslator(&czech);
    const QString window = texts(result.notes, Wording::Window).value(0);
    QCoreApplication::removeTranslator(&czech);
    QCOMPARE(window,
             QStringLiteral("https://pekarna.example/sitemap.xml: odesláno 2026-12-16T10:00:00.000Z, staženo "
                            "2026-12-15T08:12:00.000Z, 0 chyb, 2 varování, uvedeno %1 adres")
                 .arg(QLocale().toString(1240)));
    const QJsonObject sitemap = result.facts.value(QStringLiteral("sitemaps")).toArray().first().toObject();
    // toInteger gives 0 for a JSON string, so this passes just when the run has turned Google's
    // "1240" into a number.
    QCOMPARE(sitemap.value(QStringLiteral("listed")).toInteger(), 1240);
    QCOMPARE(sitemap.value(QStringLiteral("isPending")).toBool(), false);

    QCOMPARE(m_server->requests.size(), 3);
    // The assertion: signed with the account's key, for the scope, to the token address, for an hour.
    QCOMPARE(requestLine(m_server->requests[0]), QByteArray("POST /token HTTP/1.0"));
    // The token request is a form, so its body can be parsed like the query of an address. The
    // grant type's colons may be percent-encoded, hence the full decoding.
    const QUrlQuery form(QString::fromLatin1(bodyOf(m_server->requests[0])));
    QCOMPARE(form.queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded),
             QStringLiteral("urn:ietf:params:oauth:grant-type:jwt-bearer"));
    // A JWT is three base64url parts joined by dots, and that alphabet has no dot, so the split
    // gives header, claims and signature.
    const QList<QByteArray> jwt = form.queryItemValue(QStringLiteral("assertion")).toLatin1().split('.');
    QCOMPARE(jwt.size(), 3);
    QVERIFY(verifiesRs256(m_keys.publicPem, jwt[0] + '.' + jwt[1],
                          QByteArray::fromBase64(jwt[2], QByteArray::Base64UrlEncoding)));
    const QJsonObject header =
        QJsonDocument::fromJson(QByteArray::fromBase64(jwt[0], QByteArray::Base64UrlEncoding)).object();
    QCOMPARE(header.value(QStringLiteral("alg")).toString(), QStringLiteral("RS256"));
    const QJsonObject claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(jwt[1], QByteArray::Base64UrlEncoding)).object();
    QCOMPARE(claims.value(QStringLiteral("iss")).toString(), QString::fromLatin1(kAccount));
    QCOMPARE(claims.value(QStringLiteral("scope")).toString(),
             QStringLiteral("https://www.googleapis.com/auth/webmasters"));
    QCOMPARE(claims.value(QStringLiteral("aud")).toString(), QString::fromLatin1(m_server->url("/token")));
    // The lifetime is tested as a difference, so it does not depend on the clock; the next check
    // ties the issue time to the present, with a minute's slack for a slow machine.
    QCOMPARE(claims.value(QStringLiteral("exp")).toInteger() - claims.value(QStringLiteral("iat")).toInteger(), 3600);
    QVERIFY(qAbs(claims.value(QStringLiteral("iat")).toInteger() - QDateTime::currentSecsSinceEpoch()) < 60);

    // The sitemap submitted, then its status read, both with the token, the path's parts encoded.
    const QByteArray path = "/webmasters/v3/sites/sc-domain%3Apekarna.example/sitemaps/"
                            "https%3A%2F%2Fpekarna.example%2Fsitemap.xml";
    // The property and the sitemap's address are each a single part of the path, so their own ":"
    // and "/" must arrive as %3A and %2F. A bare slash would cut the address into several parts.
    QCOMPARE(requestLine(m_server->requests[1]), "PUT " + path + " HTTP/1.0");
    QCOMPARE(requestLine(m_server->requests[2]), "GET " + path + " HTTP/1.0");
    // Request 0 is the sign-in, which has no token yet, so the check starts at 1.
    for (int i : {1, 2})
        QVERIFY(m_server->requests[i].contains("\r\nAuthorization: Bearer " + kToken + "\r\n"));

    const QByteArray written = everythingWritten();
    QVERIFY(written.contains("1,240 addresses listed")); // the log tells the status
    QVERIFY(!written.contains(kToken));
    // The signature is what makes the assertion usable for a sign-in, so it counts as a secret
    // like the token.
    QVERIFY(!written.contains(jwt[2]));
    // Offset 40 lies past the PEM's opening line, which is the same for any key of its kind, so
    // the forty characters compared are key material.
    QVERIFY(!written.contains(m_keys.privatePem.mid(40, 40)));
}

// An empty change leaves the site and key file as init made them, and an empty detail means that
// the run must succeed. A request count of 0 says that the fault is found before anything is sent;
// the code is then 0 too.
void TestSearchConsole::failuresSayWhatToDo_data()
{
    QTest::addColumn<QByteArray>("change"); // what the case does to the site or the key file
    QTest::addColumn<QList<ScriptedServer::Reply>>("replies");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("detail");

    QTest::newRow("no property chosen") << QByteArray("no property") << QList<ScriptedServer::Reply>{} << 0 << 0
                                        << QStringLiteral(
                                               "Choose the Google property for this site (Tools, Accounts…)");
    QTest::newRow("pages in a local file")
        << QByteArray("local pages") << QList<ScriptedServer::Reply>{} << 0 << 0
        << QStringLiteral("Google reads a sitemap from the site itself, not from the file /srv/www/sitemap.xml: serve "
                          "it at https://pekarna.example/sitemap.xml and name that address as the site's pages");
    QTest::newRow("no credentials")
        << QByteArray("no key") << QList<ScriptedServer::Reply>{} << 0 << 0
        << QStringLiteral("Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)");
    // The directory is not known while the rows are built, so both %1 marks stay in the text and
    // the test fills them in. The path is expected to end with a slash, as the text puts none
    // before key.json.
    QTest::newRow("key file others can read")
        << QByteArray("open key") << QList<ScriptedServer::Reply>{} << 0 << 0
        << QStringLiteral("The service account key file %1key.json can be read by others; make it yours alone with: "
                          "chmod 600 '%1key.json'");
    // The token service answers in another form than the API, with "error" as a plain string. The
    // detail quotes that string and the account but not the description, and one request means no
    // second try. The account fills %1 here, so no mark is left for the test.
    QTest::newRow("key Google does not take")
        << QByteArray()
        << QList<ScriptedServer::Reply>{json(
               "400 Bad Request", R"({"error":"invalid_grant","error_description":"Invalid JWT Signature."})")}
        << 1 << 400
        << QStringLiteral("Google did not give the service account %1 access: invalid_grant")
               .arg(QString::fromLatin1(kAccount));
    // The detail is the code, Google's status and its message, followed by advice that names the
    // account to be added.
    QTest::newRow("account not a user of the property")
        << QByteArray()
        << QList<ScriptedServer::Reply>{tokenReply(),
                                        googleError(403, "PERMISSION_DENIED",
                                                    "User does not have sufficient permission for site "
                                                    "'sc-domain:pekarna.example'.")}
        << 2 << 403
        << QStringLiteral("HTTP 403 PERMISSION_DENIED: User does not have sufficient permission for site "
                          "'sc-domain:pekarna.example'. Add %1 as a user of the property in Search Console "
                          "(Settings, Users and permissions)")
               .arg(QString::fromLatin1(kAccount));
    QTest::newRow("no such property")
        << QByteArray() << QList<ScriptedServer::Reply>{tokenReply(), googleError(404, "NOT_FOUND", "Not Found")} << 2
        << 404
        << QStringLiteral("HTTP 404 NOT_FOUND: Not Found. Check the property chosen for this site (Tools, Accounts…)");
    // Four requests: the token, the refused submission, the same submission again after the second
    // that Retry-After asks for, and the status. The code is that of the success, not the earlier
    // 429.
    QTest::newRow("too many requests, then taken")
        << QByteArray()
        << QList<ScriptedServer::Reply>{tokenReply(),
                                        json("429 Too Many Requests", R"({"error":{"code":429}})",
                                             "Retry-After: 1\r\n"),
                                        {.head = "HTTP/1.0 200 OK\r\n\r\n"},
                                        json("200 OK", kSitemapStatus)}
        << 4 << 200 << QString();
    // A Retry-After of 0 lets the repeat go at once, so this row shows that a 500 is tried again
    // without costing the test any waiting.
    QTest::newRow("a server error, then taken")
        << QByteArray()
        << QList<ScriptedServer::Reply>{tokenReply(),
                                        json("500 Internal Server Error", "{}", "Retry-After: 0\r\n"),
                                        {.head = "HTTP/1.0 204 No Content\r\n\r\n"},
                                        json("200 OK", kSitemapStatus)}
        << 4 << 200 << QString();
    // An hour is longer than the run will wait, so it stops after the token and one submission and
    // reports the wait instead. The body has no status, so the detail goes straight from the code
    // to the message.
    QTest::newRow("a wait beyond a minute")
        << QByteArray()
        << QList<ScriptedServer::Reply>{tokenReply(),
                                        json("429 Too Many Requests", R"({"error":{"code":429,"message":"Slow down"}})",
                                             "Retry-After: 3600\r\n")}
        << 2 << 429 << QStringLiteral("HTTP 429: Slow down (retry after 3600 seconds)");
    // Token, refusal, new token, refusal: the second 401 ends the run, which keeps a bad account
    // from asking for tokens without end.
    QTest::newRow("the token refused twice")
        << QByteArray()
        << QList<ScriptedServer::Reply>{tokenReply(), googleError(401, "UNAUTHENTICATED", "Invalid Credentials"),
                                        tokenReply("ya29.second"),
                                        googleError(401, "UNAUTHENTICATED", "Invalid Credentials")}
        << 4 << 401 << QStringLiteral("Sign in to Google again (Tools, Accounts…)");
}

// Runs after init, so each change is made to a complete, working set-up, and a failure can be put
// down to that change alone.
void TestSearchConsole::failuresSayWhatToDo()
{
    QFETCH(QByteArray, change);
    QFETCH(QList<ScriptedServer::Reply>, replies);
    QFETCH(int, requests);
    QFETCH(int, code);
    QFETCH(QString, detail);

    // The words are those of the rows' change column; a word that matches no branch would silently
    // test the unchanged site.
    if (change == "no property")
        m_source.site.googleProperty.clear();
    else if (change == "local pages")
        m_source.site.pagesSource = "/srv/www/sitemap.xml";
    else if (change == "no key")
        m_source.site.googleKeyFile.clear();
    else if (change == "open key")
        writeKeyFile(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    m_server->replies = replies;
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.size(), 1);
    const EngineResult &result = run.results.constFirst();
    // Compared before the texts, so that a run which sent too much or too little is reported as
    // such first.
    QCOMPARE(m_server->requests.size(), requests);
    QCOMPARE(result.code, code);
    if (detail.isEmpty()) {
        QCOMPARE(result.status, EngineStatus::Ok);
    } else {
        QCOMPARE(result.status, EngineStatus::Failed);
        // Qt warns when arg finds no mark to replace, so the directory is put in just where a %1
        // is left; rows that name the account have already used theirs.
        QCOMPARE(result.detail.text(Wording::English),
                 detail.contains(QLatin1String("%1")) ? detail.arg(m_dir->path()) : detail);
    }
}

// The refused submission is request 1, the new sign-in 2, the repeated submission 3 and the status
// 4. The last two must carry the second token, which shows that the renewed one replaces the old
// for the rest of the run.
void TestSearchConsole::aRefusedTokenIsRenewedOnce()
{
    m_server->replies = {tokenReply(),
                         googleError(401, "UNAUTHENTICATED", "Invalid Credentials"),
                         tokenReply("ya29.second"),
                         {.head = "HTTP/1.0 200 OK\r\n\r\n"},
                         json("200 OK", kSitemapStatus)};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(m_server->requests.size(), 5);
    QVERIFY(requestLine(m_server->requests[2]).startsWith("POST /token"));
    for (int i : {3, 4})
        QVERIFY(m_server->requests[i].contains("Authorization: Bearer ya29.second\r\n"));
}

// Two engines with the same credentials need one token and two requests each: 1 + 2 × 2 = 5.
void TestSearchConsole::oneTokenServesTheRun()
{
    writeCatalogue(2);
    m_server->replies = {tokenReply(),
                         {.head = "HTTP/1.0 200 OK\r\n\r\n"},
                         json("200 OK", kSitemapStatus),
                         {.head = "HTTP/1.0 200 OK\r\n\r\n"},
                         json("200 OK", kSitemapStatus)};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.size(), 2);
    for (const EngineResult &result : run.results)
        QCOMPARE(result.status, EngineStatus::Ok);
    QCOMPARE(m_server->requests.size(), 5);
    // The total alone could hide a second sign-in in place of another request, so the sign-ins are
    // counted by themselves.
    QCOMPARE(std::count_if(m_server->requests.cbegin(), m_server->requests.cend(),
                           [](const QByteArray &request) { return request.startsWith("POST /token"); }),
             1);
}

// A token that would expire within the minute is not used again.
void TestSearchConsole::anExpiredTokenIsAskedForAgain()
{
    // Two engines are needed, because the question is whether the second one takes over the token
    // that the first one got.
    writeCatalogue(2);
    // The 30-second token still serves the first engine's submission and status, requests 1 and 2.
    // The second engine then finds it too close to its end, so request 3 is a sign-in and request
    // 4 carries the new token.
    m_server->replies = {tokenReply(kToken, 30),    kTaken, json("200 OK", kSitemapStatus),
                         tokenReply("ya29.second"), kTaken, json("200 OK", kSitemapStatus)};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.size(), 2);
    QCOMPARE(run.results.constLast().status, EngineStatus::Ok);
    QVERIFY(requestLine(m_server->requests[3]).startsWith("POST /token"));
    QVERIFY(m_server->requests[4].contains("Authorization: Bearer ya29.second\r\n"));
}

void TestSearchConsole::eachSitemapOfAnIndex()
{
    // The index itself has to be read here to find its sitemaps, so it is served by the fake, and
    // its request comes before the sign-in.
    m_source.site.pagesSource = m_server->url("/sitemap_index.xml").toStdString();
    m_source.site.googleEachSitemap = true;
    const QByteArray index =
        "<?xml version=\"1.0\"?><sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
        "<sitemap><loc>"
        + m_server->url("/bread.xml")
        + "</loc></sitemap>"
          "<sitemap><loc>"
        + m_server->url("/cakes.xml") + "</loc></sitemap></sitemapindex>";
    // In order: the index, the token, bread.xml submitted and its status read, then cakes.xml
    // failing, waiting a second and failing again. The second 500 is the one that makes the run
    // give up.
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {index}},
                         tokenReply(),
                         kTaken,
                         json("200 OK", kSitemapStatus),
                         googleError(500, "INTERNAL", "Backend Error", "Retry-After: 1\r\n"),
                         googleError(500, "INTERNAL", "Backend Error")};
    // The second sitemap fails: the row names it, the first stays submitted.
    const RunRecord run = runOnce(m_dir->path(), m_source);

    const EngineResult &result = run.results.constFirst();
    QCOMPARE(result.status, EngineStatus::Failed);
    // Each sitemap counts as a batch, and the failed one is numbered from 1, so 2 means cakes.xml.
    QCOMPARE(result.batches, std::size_t(2));
    QCOMPARE(result.failedBatch, std::size_t(2));
    QCOMPARE(result.detail.text(Wording::English), QStringLiteral("HTTP 500 INTERNAL: Backend Error"));
    const QByteArray sitemaps = "/webmasters/v3/sites/sc-domain%3Apekarna.example/sitemaps/";
    // The server's address is encoded whole, slashes included. The file names have no character
    // that needs encoding and can be appended as they are.
    const QByteArray encodedServer = QUrl::toPercentEncoding(QString::fromLatin1(m_server->url("/")));
    QCOMPARE(requestLine(m_server->requests[2]), "PUT " + sitemaps + encodedServer + "bread.xml HTTP/1.0");
    QCOMPARE(requestLine(m_server->requests[4]), "PUT " + sitemaps + encodedServer + "cakes.xml HTTP/1.0");
}

namespace {

// One answer of the URL inspection. The coverage text goes in unescaped, so it must hold no double
// quote or backslash.
ScriptedServer::Reply inspected(const QByteArray &verdict, const QByteArray &coverage)
{
    return json("200 OK",
                R"({"inspectionResult":{"indexStatusResult":{"verdict":")" + verdict + R"(","coverageState":")"
                    + coverage + R"(","robotsTxtState":"ALLOWED"}}})");
}

} // namespace

// With InspectPages, the sitemap's pages are inspected after it went, as many as the day's quota
// still holds; what Google's index holds of each is kept, pages that came into it or dropped out
// since are told, and what waits for tomorrow too.
void TestSearchConsole::inspectPages(const QByteArray &moreLines)
{
    const QString ini = QStringLiteral("Zentaporix.ini");
    // Inserting right after the protocol line keeps the new lines inside the engine's own section,
    // and each section with that protocol gets them. The text passed in must end its own lines, as
    // "ResubmitAfterDays=0\r\n" does.
    m_dir->write(ini,
                 m_dir->read(ini).replace("Protocol=GoogleSearchConsole\r\n",
                                          "Protocol=GoogleSearchConsole\r\nInspectPages=1\r\nInspectionAddress="
                                              + m_server->url("/v1/") + "\r\n" + moreLines));
}

// Goes through four runs on the same program directory, each building on the readings kept by the
// ones before: a first inspection, a day with two inspections left, a spent quota, and a run
// without index status. The order of these parts therefore matters.
void TestSearchConsole::pagesAreInspectedWithinTheDaysQuota()
{
    inspectPages();
    // The page addresses come from the sitemap's contents, so the fake has to serve it.
    m_source.site.pagesSource = m_server->url("/sitemap.xml").toStdString();
    QByteArray sitemap = "<?xml version=\"1.0\"?><urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">";
    for (const char *page : {"/a", "/b", "/c"})
        sitemap += "<url><loc>" + m_server->url(page) + "</loc></url>";
    sitemap += "</urlset>";
    const ScriptedServer::Reply pages{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {sitemap}};
    const ScriptedServer::Reply indexed = inspected("PASS", "Submitted and indexed");
    const ScriptedServer::Reply notIndexed = inspected("NEUTRAL", "Crawled - currently not indexed");
    // The pages are fetched after the sitemap's status was read, then inspected in the sitemap's
    // order: /a indexed, /b not, /c indexed. That gives 4 + 3 = 7 requests.
    m_server->replies = {tokenReply(), kTaken, json("200 OK", kSitemapStatus), pages, indexed, notIndexed, indexed};
    RunRecord run = runOnce(m_dir->path(), m_source);

    // A copy, because run is assigned again for the later runs and a reference into its results
    // would no longer be valid.
    EngineResult result = run.results.constFirst();
    QCOMPARE(result.status, EngineStatus::Ok);
    // Note 0 is the sitemap's status, so the inspection's summary is note 1. value gives an empty
    // text when it is absent, which fails the comparison instead of stopping the program.
    QCOMPARE(texts(result.notes, Wording::English).value(1),
             QStringLiteral("3 pages inspected: 2 in Google's index, 1 not"));
    QVERIFY(result.warnings.empty());
    QCOMPARE(m_server->requests.size(), 7);
    const QByteArray &inspection = m_server->requests[4];
    QCOMPARE(requestLine(inspection), "POST /v1/urlInspection/index:inspect HTTP/1.0");
    QVERIFY(inspection.contains("Authorization: Bearer " + kToken + "\r\n"));
    QCOMPARE(QJsonDocument::fromJson(bodyOf(inspection)).object(),
             (QJsonObject{{QStringLiteral("inspectionUrl"), QString::fromLatin1(m_server->url("/a"))},
                          {QStringLiteral("siteUrl"), QStringLiteral("sc-domain:pekarna.example")}}));
    const RecordPlace place = recordPlace(ProgramFiles(m_dir->path()), "pekarna.example");
    const auto kept = indexreadings::latest(place, "Google1");
    QCOMPARE(kept.size(), std::size_t(3));
    QCOMPARE(kept.at(m_server->url("/b").toStdString()).state, std::string("Crawled - currently not indexed"));
    QVERIFY(!kept.at(m_server->url("/b").toStdString()).indexed);

    // The next day, /b came into the index and /a dropped out; the day's quota holds two
    // inspections more, and the page inspected longest ago waits.
    std::vector<std::pair<std::string, IndexReading>> earlier;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    // The first run used 3 inspections and 2 are to remain. With a quota of 10, for example, 5 are
    // filled in here, and 3 + 5 leaves 2.
    for (int page = 0; page < kInspectionsPerDay - 3 - 2; ++page)
        earlier.emplace_back("https://pekarna.example/other/" + std::to_string(page),
                             IndexReading{now, true, "Submitted and indexed", "{}"});
    indexreadings::add(place, "Google1", earlier);
    // The server keeps adding to its record, so it is emptied to let indexes and counts start from
    // 0 for the next run.
    m_server->requests.clear();
    // The two inspections left go to /a, now not indexed, and /b, now indexed. /c gets none and is
    // the page that waits.
    m_server->replies = {tokenReply(), kTaken, json("200 OK", kSitemapStatus), pages, notIndexed, indexed};
    run = runOnce(m_dir->path(), m_source);
    result = run.results.constFirst();
    QCOMPARE(result.status, EngineStatus::Ok);
    QCOMPARE(texts(result.notes, Wording::English).mid(1),
             (QStringList{QStringLiteral("2 pages inspected: 1 in Google's index, 1 not"),
                          QStringLiteral("1 page newly in Google's index"),
                          QStringLiteral("1 page left for tomorrow's inspections")}));
    // A page lost from the index is a warning, while a page gained is just a note.
    QCOMPARE(texts(result.warnings, Wording::English),
             QStringList{QStringLiteral("1 page dropped from Google's index since the last inspection")});
    QCOMPARE(m_server->requests.size(), 6);
    const QJsonObject facts = result.facts.value(QStringLiteral("inspection")).toObject();
    QCOMPARE(facts.value(QStringLiteral("dropped")).toInteger(), 1);
    QCOMPARE(facts.value(QStringLiteral("waiting")).toInteger(), 1);
    // The new reading is added beside the old one rather than replacing it, so /a has two.
    QCOMPARE(LedgerPages(place).history(m_server->url("/a").toStdString()).at(0).readings.size(), std::size_t(2));
    // The last reading of each page is the one that counts.
    QVERIFY(!indexreadings::latest(place, "Google1").at(m_server->url("/a").toStdString()).indexed);
    // The first run's 3, the filled-in quota less 5, and the 2 just made add up to exactly the
    // quota. Inspections may reach the limit but not pass it.
    QCOMPARE(indexreadings::countSince(place, "Google1", inspectionDayStart(now)), kInspectionsPerDay);

    // The day's quota is spent: nothing is asked, and the row says what waits.
    m_server->requests.clear();
    // The sitemap is still fetched, because its pages have to be known to say how many wait; that
    // makes 4 requests and none to inspect.
    m_server->replies = {tokenReply(), kTaken, json("200 OK", kSitemapStatus), pages};
    run = runOnce(m_dir->path(), m_source);
    QCOMPARE(texts(run.results.constFirst().notes, Wording::English).mid(1),
             QStringList{QStringLiteral("3 pages left for tomorrow's inspections")});
    QCOMPARE(m_server->requests.size(), 4);

    // A run that asks for no index status (--no-status) leaves the pages alone.
    m_source.site.readIndexStatus = false;
    m_server->requests.clear();
    // Without inspections the page list is not needed either, so the script ends with the
    // sitemap's status and the fake sees three requests.
    m_server->replies = {tokenReply(), kTaken, json("200 OK", kSitemapStatus)};
    run = runOnce(m_dir->path(), m_source);
    QCOMPARE(run.results.constFirst().notes.size(), std::size_t(1));
    QCOMPARE(m_server->requests.size(), 3);
}

void TestSearchConsole::anEchoedTokenLeavesNoTrace()
{
    // Google's error text repeats the request's own header, so the secret comes back in a place
    // the program would normally show and log.
    m_server->replies = {tokenReply(),
                         googleError(400, "INVALID_ARGUMENT", "Bad header: Authorization: Bearer " + kToken)};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    const EngineResult &result = run.results.constFirst();
    QCOMPARE(result.status, EngineStatus::Failed);
    QVERIFY(!result.detail.text(Wording::English).contains(QString::fromLatin1(kToken)));
    const QByteArray written = everythingWritten();
    // The replacement text must be there: it shows that the message was logged with the token cut
    // out, and not simply dropped.
    QVERIFY(written.contains("[access token]"));
    QVERIFY(!written.contains(kToken));
}

// The test plays the browser: it follows the consent address's redirect to the loopback
// address the program listens on; the refresh token then lies in the secret store alone and
// serves the next run.
void TestSearchConsole::signInThroughTheBrowserThenSubmit()
{
    std::string problem;
    // The client has to be kept first, since googleOAuthClient() is dereferenced below without a
    // check.
    QVERIFY(keepGoogleOAuthClient({"test-client.apps.example", "test-client-secret"}, problem));
    // The account's address reaches the program inside the ID token, whose middle part these
    // claims form. JWT parts carry no padding, so the trailing equals signs are left out.
    const QByteArray idClaims =
        QJsonDocument(QJsonObject{{QStringLiteral("email"), QStringLiteral("baker@pekarna.example")}})
            .toJson(QJsonDocument::Compact)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    m_server->replies = {json("200 OK",
                              R"({"access_token":"ya29.first","refresh_token":"1//refresh-secret",)"
                              R"("expires_in":3599,"token_type":"Bearer","id_token":"e30.)"
                                  + idClaims + R"(.c2ln"})")};
    // Both addresses lead to the fake, yet one reply is queued: the consent address is just handed
    // to openBrowser, and nothing in the test fetches it.
    GoogleSignIn signIn(*googleOAuthClient(), QUrl(QString::fromLatin1(m_server->url("/o/oauth2/v2/auth"))),
                        QUrl(QString::fromLatin1(m_server->url("/token"))), NetworkSettings{});
    QUrl consent;
    QString account;
    // Starts with a text because an empty one means success; otherwise the wait below would pass
    // before the sign-in had finished.
    QString failure = QStringLiteral("not finished");
    // Connected before start(), so that the signal cannot be missed. Keeping the address stands in
    // for opening a real browser.
    connect(&signIn, &GoogleSignIn::openBrowser, this, [&consent](const QUrl &address) { consent = address; });
    connect(&signIn, &GoogleSignIn::finished, this, [&](const QString &who, const QString &problemText) {
        account = who;
        failure = problemText;
    });
    signIn.start();
    QTRY_VERIFY(consent.isValid());
    const QUrlQuery asked(consent);
    QCOMPARE(asked.queryItemValue(QStringLiteral("client_id")), QStringLiteral("test-client.apps.example"));
    QCOMPARE(asked.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
    QCOMPARE(asked.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    // Looks for the scope within the value, as more than one may be asked for, separated by
    // spaces.
    QVERIFY(asked.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded)
                .contains(QLatin1String("https://www.googleapis.com/auth/webmasters")));
    const QUrl redirect(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));

    // Google sends the browser back with a code (codes hold "/") and the state it was given.
    QUrl back = redirect;
    // arg replaces the lowest-numbered mark alone, which is %1, so the %2F in the code is left as
    // it is. A second arg call would take its %2 for a mark. The state is inserted still encoded,
    // so that it returns exactly as it was given.
    back.setQuery(QStringLiteral("state=%1&code=4%2Fthe-code&scope=email")
                      .arg(asked.queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded)));
    TestClient browser;
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    browser.Get(back.toString(QUrl::FullyEncoded).toStdString(), page);
    // Waits with the event loop running until finished has come with no problem; any other text
    // stays in failure and is shown when the wait runs out.
    QTRY_COMPARE(failure, QString());
    QCOMPARE(account, QStringLiteral("baker@pekarna.example"));

    const QUrlQuery exchanged(QString::fromLatin1(bodyOf(m_server->requests.constFirst())));
    QCOMPARE(exchanged.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded), QStringLiteral("4/the-code"));
    // The proof of PKCE: the verifier, revealed just now, must hash to the challenge sent with the
    // consent address, as SHA-256 in base64url without padding.
    const QByteArray verifier = exchanged.queryItemValue(QStringLiteral("code_verifier")).toLatin1();
    QCOMPARE(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
             asked.queryItemValue(QStringLiteral("code_challenge")).toLatin1());
    QCOMPARE(SecretStore::forUser().read(kGoogleRefreshTokenName, problem),
             std::optional<std::string>("1//refresh-secret"));
    // In Qt's permission flags the lowest hex digit stands for others and the next for the group,
    // so 0x0077 covers both, and the masked result must be empty.
    QCOMPARE(QFile::permissions(SecretStore::forUser().fileName()) & 0x0077, QFileDevice::Permissions());

    // The next run renews its access with the refresh token; nothing it writes holds either.
    writeCatalogue();
    // The sections come last in the catalogue, so a line appended to the file belongs to
    // [Google1]. It sends the renewal to the fake, since no key file is there to name a token
    // address.
    m_dir->write(QStringLiteral("Zentaporix.ini"),
                 m_dir->read(QStringLiteral("Zentaporix.ini")) + "TokenAddress=" + m_server->url("/token") + "\r\n");
    // With no key file named, the refresh token in the store is the one credential left, so a
    // successful run must have used it.
    m_source.site.googleKeyFile.clear();
    m_server->requests.clear();
    m_server->replies = {tokenReply(), kTaken, json("200 OK", kSitemapStatus)};
    const RunRecord run = runOnce(m_dir->path(), m_source);
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    const QUrlQuery renewal(QString::fromLatin1(bodyOf(m_server->requests.constFirst())));
    QCOMPARE(renewal.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    QCOMPARE(renewal.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded),
             QStringLiteral("1//refresh-secret"));
    const QByteArray written = everythingWritten();
    QVERIFY(!written.contains("refresh-secret"));
    QVERIFY(!written.contains(kToken));
}

// From cron: the key file given on the command line; the JSON line of the engine carries the
// sitemap's status, and nothing the program prints holds a secret.
void TestSearchConsole::unattendedRunTellsTheStatusAndNoSecret()
{
    // The file names the property but no key, so the key can reach the program just through the
    // command line.
    m_dir->write(QStringLiteral("site.zpx"),
                 "[Site]\r\nURL=https://pekarna.example/\r\n[Pages]\r\nSource="
                 "https://pekarna.example/sitemap.xml\r\n[Google]\r\n"
                 "Property=sc-domain:pekarna.example\r\n");
    m_server->replies = {tokenReply(), kTaken, json("200 OK", kSitemapStatus)};
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QSettings::setPath holds for this process alone; the program started here has to be led to
    // the temporary directory through its environment.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_userDir.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE),
                  {QStringLiteral("--dir"), m_dir->path(), QStringLiteral("--submit"), QStringLiteral("--json"),
                   QStringLiteral("--google-key"), m_dir->filePath(QStringLiteral("key.json")),
                   m_dir->filePath(QStringLiteral("site.zpx"))});
    // This wait keeps the event loop turning, so whatever is served from this thread goes on
    // answering while the program runs. A blocking wait would stop it.
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
    const QByteArray output = program.readAllStandardOutput();
    const QByteArray errors = program.readAllStandardError();
    QCOMPARE(program.exitCode(), 0);

    QJsonObject engine;
    // A line that is empty or not JSON parses to an empty object and is passed over. If several
    // lines name an engine, the last one counts, which is enough for a catalogue of one.
    for (const QByteArray &line : output.split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.contains(QStringLiteral("engine")))
            engine = object;
    }
    QCOMPARE(engine.value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
    const QJsonObject sitemap = engine.value(QStringLiteral("sitemaps")).toArray().first().toObject();
    QCOMPARE(sitemap.value(QStringLiteral("path")).toString(), QStringLiteral("https://pekarna.example/sitemap.xml"));
    QCOMPARE(sitemap.value(QStringLiteral("lastDownloaded")).toString(), QStringLiteral("2026-12-15T08:12:00.000Z"));
    QCOMPARE(sitemap.value(QStringLiteral("warnings")).toInteger(), 2);
    // The streams are searched as well as the files, since cron may mail or store what a program
    // prints.
    for (const QByteArray &stream : {output, errors, everythingWritten()}) {
        QVERIFY(!stream.contains(kToken));
        QVERIFY(!stream.contains(m_keys.privatePem.mid(40, 40)));
    }
}

void TestSearchConsole::onlyChangedSitemapsAreSubmittedAgain_data()
{
    QTest::addColumn<QByteArray>("lastmodNow");    // of the sitemap's page at the second run
    QTest::addColumn<QByteArray>("downloaded");    // when Google says it read the sitemap
    QTest::addColumn<QByteArray>("errors");        // what Google found in it
    QTest::addColumn<QByteArrayList>("secondRun"); // the request lines of the second run

    // Both stop after "/sitemaps/", where the test also cuts the lines it recorded, because the
    // rest holds the fake server's own address.
    const QByteArray status = "GET /webmasters/v3/sites/sc-domain%3Apekarna.example/sitemaps/";
    const QByteArray submit = "PUT /webmasters/v3/sites/sc-domain%3Apekarna.example/sitemaps/";
    // The far-off date lies after any submission the test can make, so Google counts as having
    // read the sitemap since, and reading the status is enough.
    QTest::newRow("unchanged and read since: only read back")
        << QByteArray("2026-12-01") << QByteArray("2099-01-01T00:00:00Z") << QByteArray("0")
        << QByteArrayList{"GET /sitemap.xml", "POST /token", status};
    QTest::newRow("unchanged but faulty: submitted again")
        << QByteArray("2026-12-01") << QByteArray("2099-01-01T00:00:00Z") << QByteArray("3")
        << QByteArrayList{"GET /sitemap.xml", "POST /token", status, submit, status};
    // The date in 2001 lies before the first run's submission, so Google has not read what was
    // sent. The status is read first to find that out, then again after the submission.
    QTest::newRow("unchanged, not read since: submitted again")
        << QByteArray("2026-12-01") << QByteArray("2001-01-01T00:00:00Z") << QByteArray("0")
        << QByteArrayList{"GET /sitemap.xml", "POST /token", status, submit, status};
    // A changed page settles the matter by itself, so the submission comes without a status read
    // before it.
    QTest::newRow("a page changed: submitted")
        << QByteArray("2026-12-09") << QByteArray("2099-01-01T00:00:00Z") << QByteArray("0")
        << QByteArrayList{"GET /sitemap.xml", "POST /token", submit, status};
    // The value closes its element and opens another page. The sitemap then has the old page dated
    // 2026-12-01 and /new with an empty lastmod, so a page without a date must count as a change
    // when it was not there before.
    QTest::newRow("a page without lastmod added: submitted")
        << QByteArray("2026-12-01</lastmod></url><url><loc>https://pekarna.example/new</loc><lastmod>")
        << QByteArray("2099-01-01T00:00:00Z") << QByteArray("0")
        << QByteArrayList{"GET /sitemap.xml", "POST /token", submit, status};
}

void TestSearchConsole::onlyChangedSitemapsAreSubmittedAgain()
{
    QFETCH(QByteArray, lastmodNow);
    QFETCH(QByteArray, downloaded);
    QFETCH(QByteArray, errors);
    QFETCH(QByteArrayList, secondRun);

    m_source.site.pagesSource = m_server->url("/sitemap.xml").toStdString();
    m_source.site.changedPagesOnly = true;
    const auto sitemap = [](const QByteArray &lastmod) {
        return ScriptedServer::Reply{.head = "HTTP/1.0 200 OK\r\n\r\n",
                                     .bodyChunks = {"<?xml version=\"1.0\"?><urlset "
                                                    "xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><url>"
                                                    "<loc>https://pekarna.example/chleb</loc><lastmod>"
                                                    + lastmod + "</lastmod></url></urlset>"}};
    };
    const QByteArray read = R"({"path":"x","lastDownloaded":")" + downloaded + R"(","errors":")" + errors
        + R"(","warnings":"0","isPending":false})";
    // The first run submits the sitemap and so leaves the record that the second run compares
    // against; its requests are cleared because the rows describe the second run.
    m_server->replies = {sitemap("2026-12-01"), tokenReply(), kTaken, json("200 OK", read)};
    QCOMPARE(runOnce(m_dir->path(), m_source).results.constFirst().status, EngineStatus::Ok);
    m_server->requests.clear();
    // One script serves all the rows, and the replies go out in turn whatever is asked. When a
    // page changed, the submission comes third and takes the JSON reply, the status read takes the
    // empty one, and the run must still end well. Rows with fewer requests leave replies over.
    m_server->replies = {sitemap(lastmodNow), tokenReply(), json("200 OK", read), kTaken, json("200 OK", read)};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QByteArrayList lines;
    for (const QByteArray &request : std::as_const(m_server->requests)) {
        const QByteArray line = requestLine(request);
        const qsizetype sitemaps = line.indexOf("/sitemaps/");
        // "/sitemaps/" is 10 characters long, so API lines are cut right after it. Other lines
        // lose just the version: "GET /sitemap.xml HTTP/1.0" becomes "GET /sitemap.xml".
        lines << (sitemaps >= 0 ? line.left(sitemaps + 10) : line.left(line.indexOf(" HTTP")));
    }
    QCOMPARE(lines, secondRun);
}

void TestSearchConsole::pagesGoogleLeftOutSendTheSitemapAgain_data()
{
    QTest::addColumn<QByteArray>("coverage");      // what Google's last inspection of the page said
    QTest::addColumn<QByteArray>("indexingState"); // and why, where a rule keeps it out
    QTest::addColumn<bool>("sentAgain");

    // Google knows the page and no rule forbids indexing it, so sending the sitemap again is worth
    // a try; the next row differs just in that the page was not crawled yet.
    QTest::newRow("crawled, not indexed")
        << QByteArray("Crawled - currently not indexed") << QByteArray("INDEXING_ALLOWED") << true;
    QTest::newRow("discovered, not indexed")
        << QByteArray("Discovered - currently not indexed") << QByteArray("INDEXING_ALLOWED") << true;
    QTest::newRow("indexed") << QByteArray("Submitted and indexed") << QByteArray("INDEXING_ALLOWED") << false;
    // The page's own tag keeps it out, and another submission would not change that, so the
    // sitemap must stay unsent.
    QTest::newRow("noindex") << QByteArray("Excluded by 'noindex' tag") << QByteArray("BLOCKED_BY_META_TAG") << false;
}

// With changed sitemaps only, an unchanged sitemap goes again when Google's last inspection of a
// page of it found the page left out for a reason another submission may mend, and is only
// read back otherwise.
void TestSearchConsole::pagesGoogleLeftOutSendTheSitemapAgain()
{
    QFETCH(QByteArray, coverage);
    QFETCH(QByteArray, indexingState);
    QFETCH(bool, sentAgain);

    // With 0 days the second run, which follows the first within moments, can already submit
    // again.
    inspectPages("ResubmitAfterDays=0\r\n");
    m_source.site.pagesSource = m_server->url("/sitemap.xml").toStdString();
    m_source.site.changedPagesOnly = true;
    // Keeps the runs from inspecting the page themselves, so the reading added by hand below is
    // the one that decides.
    m_source.site.readIndexStatus = false;
    const ScriptedServer::Reply sitemap{.head = "HTTP/1.0 200 OK\r\n\r\n",
                                        .bodyChunks = {"<?xml version=\"1.0\"?><urlset "
                                                       "xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><url>"
                                                       "<loc>https://pekarna.example/chleb</loc><lastmod>2026-12-01"
                                                       "</lastmod></url></urlset>"}};
    // Read after any submission and without errors, so neither of the other reasons for submitting
    // an unchanged sitemap applies.
    const QByteArray read =
        R"({"path":"x","lastDownloaded":"2099-01-01T00:00:00Z","errors":"0","warnings":"0","isPending":false})";
    m_server->replies = {sitemap, tokenReply(), kTaken, json("200 OK", read)};
    QCOMPARE(runOnce(m_dir->path(), m_source).results.constFirst().status, EngineStatus::Ok);
    const QByteArray detail = R"({"verdict":"NEUTRAL","indexingState":")" + indexingState + R"("})";
    // Must follow the first run: the reading is stamped a millisecond ahead, so it is later than
    // that run's submission even when both fall in the same millisecond. The indexed flag follows
    // from the coverage text, so the two cannot disagree.
    indexreadings::add(recordPlace(ProgramFiles(m_dir->path()), "pekarna.example"), "Google1",
                       {{"https://pekarna.example/chleb",
                         IndexReading{QDateTime::currentMSecsSinceEpoch() + 1, coverage == "Submitted and indexed",
                                      coverage.toStdString(), detail.toStdString()}}});

    m_server->requests.clear();
    m_server->replies = {sitemap, tokenReply(), json("200 OK", read), kTaken, json("200 OK", read)};
    // Copied out of the record, which is a temporary here and is gone at the end of the statement.
    const EngineResult result = runOnce(m_dir->path(), m_source).results.constFirst();
    QCOMPARE(result.status, EngineStatus::Ok);
    // Submission is the one step that uses PUT, so a single such request decides the matter.
    const bool submitted = std::any_of(m_server->requests.begin(), m_server->requests.end(),
                                       [](const QByteArray &request) { return request.startsWith("PUT "); });
    QCOMPARE(submitted, sentAgain);
    // The note must appear exactly when the sitemap was sent, so that the user learns why an
    // unchanged sitemap went again.
    QCOMPARE(texts(result.notes, Wording::English)
                 .contains(QStringLiteral("submitted again for 1 page Google found or crawled and did not index")),
             sentAgain);
}

// Runs the tests under QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code that moc makes for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSearchConsole)
#include "tst_searchconsole.moc"
