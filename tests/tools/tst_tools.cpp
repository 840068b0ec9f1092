/*
 * Drives the dialogs behind the main window's actions as a user would: preferences, META tags, the
 * About box, the IndexNow key and the accounts. init() gives each case a fresh fixture and empty
 * settings. A case that needs a Zentaporix.ini writes it before open(), because the window is made
 * from what the directory holds by then. An action then shows its dialog, which withModal() lets
 * the case fill and click. The outcome is read from the scripted desktop services, the requests
 * that scripted servers received, the site file, the settings shown again or the secret store.
 */
#include "googlesignedin.h"
#include "guitestmain.h"
#include "indexnow/indexnowkey.h"
#include "platform/secretstore.h"
#include "scriptedserver.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

namespace {

// A name that no control has ends the whole test program through qFatal in controlOf(), so a
// renamed control cannot go unnoticed.
template <typename Control>
Control *in(QWidget &dialog, const char *name)
{
    return controlOf<Control>(&dialog, name);
}

// The click is sent as mouse events to the button rather than by calling its slot, so a disabled
// button does nothing, as for a user.
void click(QWidget &dialog, const char *button)
{
    QTest::mouseClick(in<QPushButton>(dialog, button), Qt::LeftButton);
}

} // namespace

// Between init() and open() a case has a fixture but no window yet. That gap is the place to write
// files, store settings or set the environment that the window is to start with.
class TestTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indexNowKeyDialogChecksTheKeyFile();
    void indexNowKeyLengths_data();
    void indexNowKeyLengths();
    void init();
    void cleanup();
    void proxySettingsSurviveARestart();
    void cancelChangesNothing();
    void storedValuesOfOtherTypes();
    void proxySetDuringARunAppliesToTheNextRequest();
    void metaTagsOnTheClipboard();
    void metaTagsInEveryLanguage();
    void metaChecksInOrder();
    void metaEditsStayInTheDialog();
    void aboutBoxLinks();
    void indexNowKeyDialog();
    void accountsListThePropertiesAndSignIn();
    void accountsKeepTheBaiduTokenAsASecret();
    void accountsFindTheBingSitesAndTheYandexHosts();
    void accountsShowNoSecretAnAnswerEchoes();

private:
    void open();
    // Needs open() first: until then window() is null and there is nothing to search for the
    // action.
    QAction *action(const char *name) const { return controlOf<QAction>(m_app->window(), name); }
    void setProxyInDialog(const QString &address, const QString &port, const char *button);

    // Optional, so that init() can build a new fixture for each case and cleanup() can destroy it,
    // although the test object itself lives through all of them.
    std::optional<WindowFixture> m_app;
};

void TestTools::init()
{
    m_app.emplace();
    QSettings().clear();
    // Two stores are emptied: the one under the application's own names, and the one named
    // explicitly here, which storedValuesOfOtherTypes() fills. Without this, values saved by an
    // earlier case would show up in the next.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ovrand"), QStringLiteral("Zentaporix"))
        .clear();
}

void TestTools::cleanup()
{
    // Qt Test calls this after a failed case too, so the window and its directory do not last into
    // the next one.
    m_app.reset();
}

void TestTools::open()
{
    m_app->open();
}

// The button decides what becomes of the two values: BitBtn1 accepts the dialog and BitBtn2
// cancels it. The dialog must be closed by that click, or withModal() rejects it.
void TestTools::setProxyInDialog(const QString &address, const QString &port, const char *button)
{
    withModal<QDialog>([this] { action("Preferences1")->trigger(); },
                       [&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        in<QLineEdit>(dialog, "EditProxyAddress")->setText(address);
        in<QLineEdit>(dialog, "EditProxyPort")->setText(port);
        click(dialog, button);
    });
}

void TestTools::proxySettingsSurviveARestart()
{
    open();
    // init() emptied the settings, so both fields start blank. Accepting them blank must do no
    // harm to the values set next.
    withModal<QDialog>([this] { action("Preferences1")->trigger(); },
                       [](QDialog &dialog) {
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyAddress")->text(), QString());
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyPort")->text(), QString());
        click(dialog, "BitBtn1");
    });
    // The blanks around the address are deliberate: it has to come back exactly as typed, not
    // trimmed.
    setProxyInDialog(QStringLiteral(" proxy.example "), QStringLiteral("3128"), "BitBtn1");
    // Closing and opening stands in for a restart: the second window is a new object, and what it
    // shows can come only from what was stored.
    m_app->close();

    open();
    withModal<QDialog>([this] { action("Preferences1")->trigger(); },
                       [](QDialog &dialog) {
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyAddress")->text(), QStringLiteral(" proxy.example "));
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyPort")->text(), QStringLiteral("3128"));
        click(dialog, "BitBtn2");
    });
}

void TestTools::cancelChangesNothing()
{
    open();
    setProxyInDialog(QStringLiteral("a.example"), QStringLiteral("1"), "BitBtn1");
    // The first values are accepted and the second cancelled, so the third dialog has to show
    // a.example and 1 again.
    setProxyInDialog(QStringLiteral("b.example"), QStringLiteral("2"), "BitBtn2");
    withModal<QDialog>([this] { action("Preferences1")->trigger(); },
                       [](QDialog &dialog) {
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyAddress")->text(), QStringLiteral("a.example"));
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyPort")->text(), QStringLiteral("1"));
        dialog.reject();
    });
}

void TestTools::storedValuesOfOtherTypes()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ovrand"),
                       QStringLiteral("Zentaporix"));
    settings.setValue(QStringLiteral("ProxyServer"), QStringLiteral("proxy.example"));
    // The port is stored as a number here, while the dialog saves what was typed as text. It must
    // still be shown as 8080.
    settings.setValue(QStringLiteral("ProxyPort"), 8080);
    // Writes the values out at once instead of leaving that to the event loop, so they are in
    // place when the window is made.
    settings.sync();
    open();
    withModal<QDialog>([this] { action("Preferences1")->trigger(); },
                       [](QDialog &dialog) {
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyAddress")->text(), QStringLiteral("proxy.example"));
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyPort")->text(), QStringLiteral("8080"));
        dialog.reject();
    });
    m_app->close();

    // A list of two entries has no single text to show. Only the server is replaced, yet the port
    // 8080 stored earlier is expected to be blank as well.
    settings.setValue(QStringLiteral("ProxyServer"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    settings.sync();
    open();
    withModal<QDialog>([this] { action("Preferences1")->trigger(); },
                       [](QDialog &dialog) {
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyAddress")->text(), QString());
        QCOMPARE(in<QLineEdit>(dialog, "EditProxyPort")->text(), QString());
        dialog.reject();
    });
}

void TestTools::proxySetDuringARunAppliesToTheNextRequest()
{
    ScriptedServer engine;
    ScriptedServer proxy;
    // Two engines are needed: the proxy is set while the first request is under way, and the
    // second shows whether the run picked it up.
    m_app->dir().write(QStringLiteral("Zentaporix.ini"),
                       "[ListOfSites]\r\nNumberOfSites=2\r\n1=First\r\n2=Second\r\n[First]\r\nAction="
                           + engine.url("/1") + "\r\nMethod=GET\r\n[Second]\r\nAction=" + engine.url("/2")
                           + "\r\nMethod=GET\r\n");
    open();
    engine.onRequest = [&] {
        engine.onRequest = nullptr;
        // The zero timer lets the server's callback return first. The modal dialog then runs from
        // the event loop, while the run is still waiting for its reply.
        QTimer::singleShot(0, m_app->window(), [&] {
            // The port is part of the address here and the port field stays empty, so this also
            // covers an address that brings its own port.
            setProxyInDialog(QStringLiteral("127.0.0.1:") + QString::number(proxy.port()), {}, "BitBtn1");
        });
    };
    // The body comes 100 ms late, which keeps the first request open long enough for the dialog to
    // be filled in and accepted.
    engine.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"slow"}, .chunkDelayMs = 100}};
    QTest::mouseClick(controlOf<QPushButton>(m_app->window(), "BitBtnSubmit2"), Qt::LeftButton);
    // The first request stays with the engine although the proxy changed before it ended; the
    // second goes to the proxy and not to the engine. Both are counted right after the click, so
    // the click returns only when the run is over.
    QCOMPARE(engine.requests.size(), 1);
    QCOMPARE(proxy.requests.size(), 1);
    // A proxy is sent the whole address in the request line, where a server asked directly would
    // see just the path. This tells a proxied request from a direct one.
    QVERIFY(proxy.requests[0].startsWith("GET " + engine.url("/2?") + " HTTP/1.0\r\n"));
}

void TestTools::metaTagsOnTheClipboard()
{
    open();
    controlOf<QLineEdit>(m_app->window(), "EditKeywords")->setText(QStringLiteral("red,green, blue"));
    controlOf<QPlainTextEdit>(m_app->window(), "MemoDescription")
        ->setPlainText(QStringLiteral("Fresh pizza.\nFast delivery."));
    withModal<QDialog>([this] { action("METAtaggenerator1")->trigger(); },
                       [this](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("META Tag Generator"));
        click(dialog, "BitBtn1");
        click(dialog, "BitBtn4");
        click(dialog, "BitBtn3");
        click(dialog, "BitBtn2");
        // The case's directory has no help file, so asking for help ends in the message checked
        // below and no help request is made.
        QCOMPARE(m_app->services().helpRequests.size(), 0);
    });
    // The keywords \"red,green, blue\" come out with one comma and one blank between them, the
    // line break in the description becomes a blank, and each tag ends with CR LF.
    QCOMPARE(m_app->services().clipboardText,
             QStringLiteral("<META name=\"Keywords\" content=\"red, green, blue\">\r\n"
                            "<META name=\"Description\" content=\"Fresh pizza. Fast delivery.\">\r\n"));
    QCOMPARE(m_app->services().messages.size(), 1);
    QVERIFY(m_app->services().messages[0].text.startsWith(QStringLiteral("Cannot find the help file")));
}

void TestTools::metaTagsInEveryLanguage()
{
    open();
    // The last two keywords are divided by a blank alone, and the result below has a comma there.
    // The last one lies outside the basic plane and takes two QChars, which must stay together.
    controlOf<QLineEdit>(m_app->window(), "EditKeywords")
        ->setText(QStringLiteral("\u0445\u043B\u0435\u0431,\u043F\u0435\u043A\u0430\u0440\u043D\u044F \U0001F35E"));
    controlOf<QPlainTextEdit>(m_app->window(), "MemoDescription")
        ->setPlainText(QStringLiteral("Pek\u00E1rna U \u0158eky"));
    withModal<QDialog>([this] { action("METAtaggenerator1")->trigger(); },
                       [this](QDialog &dialog) {
        click(dialog, "BitBtn1");
        QCOMPARE(in<QPlainTextEdit>(dialog, "MemoMetaTag")->toPlainText(),
                 QStringLiteral("<META name=\"Keywords\" content=\"\u0445\u043B\u0435\u0431, "
                                "\u043F\u0435\u043A\u0430\u0440\u043D\u044F, \U0001F35E\">\n"
                                "<META name=\"Description\" content=\"Pek\u00E1rna U \u0158eky\">\n"));
        click(dialog, "BitBtn4");
    });
    // The text box gives its lines back with a bare LF, as compared above, while the copy on the
    // clipboard has CR LF.
    QVERIFY(m_app->services().clipboardText.contains(QStringLiteral("\u0158eky\">\r\n")));
}

void TestTools::metaChecksInOrder()
{
    open();
    withModal<QDialog>([this] { action("METAtaggenerator1")->trigger(); },
                       [this](QDialog &dialog) {
        // A marker text: it must survive both refused clicks, which shows that the checks come
        // before anything is written to the box.
        in<QPlainTextEdit>(dialog, "MemoMetaTag")->setPlainText(QStringLiteral("kept"));
        click(dialog, "BitBtn1");
        // A single blank is enough to pass the keywords check, so the second click gets as far as
        // the empty description and brings the other message.
        in<QLineEdit>(dialog, "EditKeywords")->setText(QStringLiteral(" "));
        click(dialog, "BitBtn1");
        QCOMPARE(in<QPlainTextEdit>(dialog, "MemoMetaTag")->toPlainText(), QStringLiteral("kept"));
        dialog.reject();
    });
    QCOMPARE(m_app->services().messages.size(), 2);
    QCOMPARE(m_app->services().messages[0].kind, DesktopServices::MessageKind::MissingInput);
    QCOMPARE(m_app->services().messages[0].caption, QStringLiteral("Zentaporix v1.0"));
    QCOMPARE(m_app->services().messages[0].text,
             QStringLiteral("You should enter some keywords in Keywords edit box."));
    QCOMPARE(m_app->services().messages[1].text,
             QStringLiteral("You should enter a brief description about your site in Description edit box."));
}

void TestTools::metaEditsStayInTheDialog()
{
    open();
    controlOf<QLineEdit>(m_app->window(), "EditKeywords")->setText(QStringLiteral("pizza"));
    // Used for two openings in a row. Its first two checks are what matters the second time: the
    // keywords are back to those of the main window and the result box is empty, so nothing from
    // the first dialog was carried over.
    const auto generateAfterEdits = [this](QDialog &dialog) {
        QCOMPARE(in<QLineEdit>(dialog, "EditKeywords")->text(), QStringLiteral("pizza"));
        QCOMPARE(in<QPlainTextEdit>(dialog, "MemoMetaTag")->toPlainText(), QString());
        in<QLineEdit>(dialog, "EditKeywords")->setText(QStringLiteral("pasta, \"wine\""));
        in<QPlainTextEdit>(dialog, "MemoDescription")->setPlainText(QStringLiteral("Open <late>"));
        click(dialog, "BitBtn1");
        // Generating again must replace the text edited by hand, not add to it.
        in<QPlainTextEdit>(dialog, "MemoMetaTag")->setPlainText(QStringLiteral("edited by hand"));
        click(dialog, "BitBtn1");
        QCOMPARE(in<QPlainTextEdit>(dialog, "MemoMetaTag")->toPlainText(),
                 QStringLiteral("<META name=\"Keywords\" content=\"pasta, \"wine\"\">\n"
                                "<META name=\"Description\" content=\"Open <late>\">\n"));
        dialog.reject();
    };
    withModal<QDialog>([this] { action("METAtaggenerator1")->trigger(); }, generateAfterEdits);
    withModal<QDialog>([this] { action("METAtaggenerator1")->trigger(); }, generateAfterEdits);
    // The dialog worked on a copy of the keywords: pasta was typed there, and the main window
    // still has pizza.
    QCOMPARE(controlOf<QLineEdit>(m_app->window(), "EditKeywords")->text(), QStringLiteral("pizza"));
}

void TestTools::aboutBoxLinks()
{
    open();
    withModal<QDialog>([this] { action("About1")->trigger(); },
                       [](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
        QCOMPARE(dialog.focusWidget(), in<QPushButton>(dialog, "BitBtn1"));
        QVERIFY(!in<QLabel>(dialog, "Image1")->pixmap().isNull());
        // The link passed is a mere #, so the addresses opened must come from the program and not
        // from the signal.
        Q_EMIT in<QLabel>(dialog, "Label4")->linkActivated(QStringLiteral("#"));
        Q_EMIT in<QLabel>(dialog, "Label8")->linkActivated(QStringLiteral("#"));
        click(dialog, "BitBtn2");
        // BitBtn2 opens an address and leaves the dialog up; BitBtn1 closes it.
        QVERIFY(dialog.isVisible());
        click(dialog, "BitBtn1");
    });
    action("Zentaporixhomepage1")->trigger();
    QCOMPARE(m_app->services().openedInShell.size(), 4);
    // The addresses are in the order of the clicks: Label4, Label8, BitBtn2, then the home page
    // action. The last two must be the same, which leaves three different ones among the four.
    QCOMPARE(m_app->services().openedInShell[2], m_app->services().openedInShell[3]);
    QCOMPARE(QSet<QString>(m_app->services().openedInShell.cbegin(), m_app->services().openedInShell.cend()).size(), 3);
    for (const QString &address : m_app->services().openedInShell)
        QVERIFY2(address.startsWith(QStringLiteral("https://")), qPrintable(address));
}

void TestTools::indexNowKeyDialog()
{
    open();
    const QString keyFile = m_app->dir().filePath(QStringLiteral("upload/key.txt"));
    // The folder has to exist before the key file is saved into it. The scripted answer then takes
    // the place of the user's choice in the file dialog.
    QDir().mkpath(m_app->dir().filePath(QStringLiteral("upload")));
    m_app->services().fileNameAnswers = {keyFile};
    QString generated;
    withModal<QDialog>([this] { action("IndexNowKey1")->trigger(); },
                       [&](QDialog &dialog) {
        auto *key = in<QLineEdit>(dialog, "EditKey");
        QCOMPARE(key->text(), QString());
        click(dialog, "BitBtnGenerate");
        generated = key->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(generated).hasMatch(),
                 qPrintable(generated));
        // A second key has to differ from the first, so it cannot be a fixed or remembered value.
        click(dialog, "BitBtnGenerate");
        QVERIFY(key->text() != generated);
        generated = key->text();

        // Five characters are too few, so accepting is refused and the dialog stays open.
        key->setText(QStringLiteral("short"));
        click(dialog, "BitBtn1");
        QVERIFY(dialog.isVisible());
        // Sixteen characters are long enough, so here it is the blanks that are refused. The check
        // comes before the file dialog, which is why no title has been recorded yet.
        key->setText(QStringLiteral("has space inside"));
        click(dialog, "BitBtnSaveKeyFile");
        QCOMPARE(m_app->services().fileDialogTitles.size(), 0);

        key->setText(generated);
        click(dialog, "BitBtnSaveKeyFile");
        click(dialog, "BitBtn1");
    });
    // One message for each of the two refused keys; saving and accepting the valid one adds none.
    QCOMPARE(m_app->services().messages.size(), 2);
    QVERIFY(m_app->services().messages[0].text.startsWith(QStringLiteral("An IndexNow key is 8 to 128 characters")));
    QCOMPARE(m_app->services().fileDialogTitles, QStringList{QStringLiteral("Save IndexNow Key File")});
    // The file must hold the key and nothing else, not even a line end.
    QCOMPARE(m_app->dir().read(QStringLiteral("upload/key.txt")), generated.toLatin1());
    // Accepting the dialog makes the key available to the forms of the engines through its
    // placeholder.
    QCOMPARE(m_app->window()->ExpandValue("%INDEXNOWKEY%", 0, "E"), generated.toStdString());
}

void TestTools::indexNowKeyDialogChecksTheKeyFile()
{
    ScriptedServer site;
    // The file ends with a line feed, as many editors leave it, and must still count as holding
    // the key.
    site.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12\n"}}};
    open();
    controlOf<QLineEdit>(m_app->window(), "EditURL")->setText(QString::fromLatin1(site.url("/shop/")));
    // The site's address ends in /shop/, yet the key file is expected at the root of the host.
    const QString address = QString::fromLatin1(site.url("/abcdefgh12.txt"));
    withModal<QDialog>([this] { action("IndexNowKey1")->trigger(); },
                       [&](QDialog &dialog) {
        auto *key = in<QLineEdit>(dialog, "EditKey");
        // An invalid key has no address to upload to, so the label stays empty until the key is
        // valid.
        key->setText(QStringLiteral("short"));
        QCOMPARE(in<QLabel>(dialog, "LabelAddress")->text(), QString());
        key->setText(QStringLiteral("abcdefgh12"));
        QCOMPARE(in<QLabel>(dialog, "LabelAddress")->text(), QStringLiteral("Upload it to ") + address);
        // Nothing here closes the dialog after the check; withModal() rejects it once this
        // function returns.
        click(dialog, "BitBtnCheck");
    });
    QCOMPARE(m_app->services().messages.size(), 1);
    QCOMPARE(m_app->services().messages[0].kind, DesktopServices::MessageKind::Notice);
    QCOMPARE(m_app->services().messages[0].text, QStringLiteral("Key file %1 holds the key").arg(address));
    QCOMPARE(site.requests.size(), 1);
}

void TestTools::indexNowKeyLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("valid");

    // Both limits are tried from either side: 7 and 129 characters are refused, 8 and 128
    // accepted.
    QTest::newRow("7 characters") << 7 << false;
    QTest::newRow("8 characters") << 8 << true;
    QTest::newRow("128 characters") << 128 << true;
    QTest::newRow("129 characters") << 129 << false;
}

void TestTools::indexNowKeyLengths()
{
    QFETCH(int, length);
    QFETCH(bool, valid);
    QCOMPARE(isValidIndexNowKey(std::string(static_cast<std::size_t>(length), 'a')), valid);
    // A hyphen counts as a valid character just as a letter does, even in a key made of nothing
    // else.
    QCOMPARE(isValidIndexNowKey(std::string(static_cast<std::size_t>(length), '-')), valid);
}

// A user who signed in lists the properties the account reaches and picks the site's, which
// the site file keeps without any secret; signing in opens Google's consent page with PKCE.
void TestTools::accountsListThePropertiesAndSignIn()
{
    ScriptedServer google;
    // Kept until the end of the case, because the dialog is to find an account that is already
    // signed in.
    const GoogleSignedIn signedIn;
    m_app->dir().write(QStringLiteral("Zentaporix.ini"),
                       "[ListOfSites]\r\nNumberOfSites=1\r\n1=Google Search Console\r\n[Google Search Console]\r\n"
                       "Protocol=GoogleSearchConsole\r\nAction="
                           + google.url("/webmasters/v3/") + "\r\nTokenAddress=" + google.url("/token")
                           + "\r\nAuthorizationAddress=" + google.url("/auth") + "\r\n");
    // The replies are used in order: listing the properties first fetches an access token and then
    // asks for the sites with it, which is why the checks below look at requests[1].
    google.replies = {
        {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {R"({"access_token":"ya29.list","expires_in":3599})"}},
        {.head = "HTTP/1.0 200 OK\r\n\r\n",
         .bodyChunks = {R"({"siteEntry":[{"siteUrl":"https://www.other.example/","permissionLevel":"siteOwner"},)"
                        R"({"siteUrl":"sc-domain:pekarna.example","permissionLevel":"siteFullUser"}]})"}}};
    open();
    withModal<QDialog>([this] { action("Accounts1")->trigger(); },
                       [&](QDialog &dialog) {
        QCOMPARE(in<QLabel>(dialog, "LabelGoogleAccount")->text(),
                 QStringLiteral("Signed in as baker@pekarna.example"));
        click(dialog, "BitBtnListProperties");
        auto *properties = in<QComboBox>(dialog, "ComboProperty");
        QCOMPARE(properties->count(), 2);
        properties->setCurrentIndex(1);
        click(dialog, "BitBtnGoogleSignIn");
        // The consent page is opened some time after the click, so the check waits for it. Nobody
        // answers the page, and OK closes the dialog with the sign-in still pending.
        QTRY_COMPARE(m_app->services().openedInShell.size(), 1);
        in<QDialogButtonBox>(dialog, "ButtonBox")->button(QDialogButtonBox::Ok)->click();
    });
    // A sign-in left unfinished must pass without a message.
    QVERIFY(m_app->services().messages.isEmpty());
    QVERIFY(google.requests[1].startsWith("GET /webmasters/v3/sites HTTP/1.0"));
    QVERIFY(google.requests[1].contains("Authorization: Bearer ya29.list\r\n"));
    const QUrl consent(m_app->services().openedInShell.constFirst());
    QCOMPARE(consent.path(), QStringLiteral("/auth"));
    // S256 means that the address carries a hash of the verifier and not the verifier itself.
    QCOMPARE(QUrlQuery(consent).queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));

    const QString siteFile = m_app->dir().filePath(QStringLiteral("site.zpx"));
    m_app->window()->SaveSiteInfo(siteFile);
    const QByteArray saved = m_app->dir().read(QStringLiteral("site.zpx"));
    QVERIFY(saved.contains("[Google]\r\nProperty=sc-domain:pekarna.example\r\n"));
    QVERIFY(!saved.contains("secret"));
}

// The token goes to the secret store, the site to the site file; a token cleared is forgotten.
void TestTools::accountsKeepTheBaiduTokenAsASecret()
{
    const QTemporaryDir secrets;
    // Set before the window is made, so that the token goes to a file of this case and not to the
    // user's own store.
    qputenv("ZENTAPORIX_SECRETS_FILE", secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    open();
    withModal<QDialog>([this] { action("Accounts1")->trigger(); },
                       [&](QDialog &dialog) {
        in<QLineEdit>(dialog, "EditBaiduToken")->setText(QStringLiteral("eTs4pimgAOV8rIPJ"));
        in<QLineEdit>(dialog, "EditBaiduSite")->setText(QStringLiteral("www.pekarna.example"));
        in<QDialogButtonBox>(dialog, "ButtonBox")->button(QDialogButtonBox::Ok)->click();
    });
    std::string problem;
    // Read through a store opened anew, so the token must really have been saved and not just be
    // remembered by the dialog.
    QCOMPARE(SecretStore::forUser().read("baidu-token", problem), std::optional<std::string>("eTs4pimgAOV8rIPJ"));
    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("site.zpx")));
    const QByteArray saved = m_app->dir().read(QStringLiteral("site.zpx"));
    QVERIFY(saved.contains("[Baidu]\r\nSite=www.pekarna.example\r\n"));
    QVERIFY(!saved.contains("eTs4pimgAOV8rIPJ"));

    withModal<QDialog>([this] { action("Accounts1")->trigger(); },
                       [&](QDialog &dialog) {
        QCOMPARE(in<QLineEdit>(dialog, "EditBaiduSite")->text(), QStringLiteral("www.pekarna.example"));
        // An empty field on OK deletes the stored token, so reading it gives no value rather than
        // an empty text.
        in<QLineEdit>(dialog, "EditBaiduToken")->clear();
        in<QDialogButtonBox>(dialog, "ButtonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(SecretStore::forUser().read("baidu-token", problem), std::nullopt);
    qunsetenv("ZENTAPORIX_SECRETS_FILE");
}

// What Bing, Yandex and Google answer when they refuse is shown without the key or token the
// request carried, however the answer repeats it; the choice to keep the credentials for runs
// without a desktop is kept.
void TestTools::accountsShowNoSecretAnAnswerEchoes()
{
    const QTemporaryDir secrets;
    qputenv("ZENTAPORIX_SECRETS_FILE", secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    // A failed check returns from the function early; the guard unsets the variable on that way
    // out too.
    const auto unset = qScopeGuard([] { qunsetenv("ZENTAPORIX_SECRETS_FILE"); });
    ScriptedServer apis;
    const GoogleSignedIn signedIn;
    m_app->dir().write(QStringLiteral("Zentaporix.ini"),
                       "[ListOfSites]\r\nNumberOfSites=3\r\n1=Bing Webmaster API\r\n2=Yandex Webmaster API\r\n"
                       "3=Google Search Console\r\n[Bing Webmaster API]\r\nProtocol=BingWebmaster\r\nAction="
                           + apis.url("/bing/") + "\r\n[Yandex Webmaster API]\r\nProtocol=YandexWebmaster\r\nAction="
                           + apis.url("/v4/") + "\r\n[Google Search Console]\r\nProtocol=GoogleSearchConsole\r\nAction="
                           + apis.url("/webmasters/v3/") + "\r\nTokenAddress=" + apis.url("/token") + "\r\n");
    apis.answer = [](const QByteArray &request) {
        // The head of the request, with its credentials, is put on one line and its slashes are
        // escaped as JSON allows, so the secrets come back in a form other than the one sent.
        const QByteArray echoed = request.left(request.indexOf("\r\n\r\n")).replace("\r\n", " ").replace("/", "\\/");
        // The token request has to succeed: otherwise the Google listing would end before it sent
        // the access token that the refusal is to echo.
        if (request.contains(" /token "))
            return ScriptedServer::Reply{.head = "HTTP/1.0 200 OK\r\n\r\n",
                                         .bodyChunks = {R"({"access_token":"ya29.listToken","expires_in":3599})"}};
        // The refusal repeats the request line in its status line and the whole head in the body.
        // The body has the message fields of all three services at once, so one answer serves
        // whichever of them is asking.
        return ScriptedServer::Reply{.head = "HTTP/1.0 403 Forbidden for " + request.left(request.indexOf("\r\n"))
                                         + "\r\n\r\n",
                                     .bodyChunks = {R"({"ErrorCode":14,"Message":")" + echoed
                                                    + R"(","error_code":"X",)"
                                                      R"("error_message":")"
                                                    + echoed + R"(","error":{"message":")" + echoed + R"("}})"}};
    };
    open();
    withModal<QDialog>([this] { action("Accounts1")->trigger(); },
                       [&](QDialog &dialog) {
        in<QLineEdit>(dialog, "EditBingKey")->setText(QStringLiteral("0f603e82a4af7873"));
        click(dialog, "BitBtnBingSites");
        in<QLineEdit>(dialog, "EditYandexToken")->setText(QStringLiteral("y0_AgAAAAB0ZXN0"));
        click(dialog, "BitBtnYandexHosts");
        click(dialog, "BitBtnListProperties");
        in<QCheckBox>(dialog, "CheckKeepInFile")->setChecked(true);
        in<QDialogButtonBox>(dialog, "ButtonBox")->button(QDialogButtonBox::Ok)->click();
    });
    // Three refusals, three messages, in the order of the clicks. Each is searched for all three
    // secrets, not just for the one its own request carried.
    QCOMPARE(m_app->services().messages.size(), 3);
    for (const auto &message : m_app->services().messages) {
        for (const QString &secret :
             {QStringLiteral("0f603e82a4af7873"), QStringLiteral("y0_AgAAAAB0ZXN0"), QStringLiteral("ya29.listToken")})
            QVERIFY2(!message.text.contains(secret), qPrintable(message.text));
    }
    QVERIFY(m_app->services().messages.constFirst().text.startsWith(QStringLiteral("HTTP 403: ")));
    // The tick set in the dialog must have been stored when OK was clicked, although all three
    // listings failed.
    QVERIFY(keptForRunsWithoutADesktop());
}

// The key and the token reach the sites to choose from; kept as secrets, they tick their
// engines, and the sites chosen go to the site file.
void TestTools::accountsFindTheBingSitesAndTheYandexHosts()
{
    const QTemporaryDir secrets;
    qputenv("ZENTAPORIX_SECRETS_FILE", secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    ScriptedServer apis;
    m_app->dir().write(QStringLiteral("Zentaporix.ini"),
                       "[ListOfSites]\r\nNumberOfSites=2\r\n1=Bing Webmaster API (URL submission)\r\n"
                       "2=Yandex Webmaster API (recrawl)\r\n[Bing Webmaster API]\r\nProtocol=BingWebmaster\r\nAction="
                           + apis.url("/bing/") + "\r\n[Yandex Webmaster API]\r\nProtocol=YandexWebmaster\r\nAction="
                           + apis.url("/v4/") + "\r\n");
    // The first reply answers the Bing listing. Yandex takes two: the user's number, then the
    // hosts, whose path contains that number, as in /v4/user/42/hosts.
    apis.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n",
                     .bodyChunks = {R"({"d":[{"__type":"Site:#Microsoft.Bing.Webmaster.Api","IsVerified":true,)"
                                    R"("Url":"https://www.pekarna.example/"}]})"}},
                    {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {R"({"user_id":42})"}},
                    {.head = "HTTP/1.0 200 OK\r\n\r\n",
                     .bodyChunks = {R"({"hosts":[{"host_id":"https:www.pekarna.example:443",)"
                                    R"("ascii_host_url":"https://www.pekarna.example/",)"
                                    R"("unicode_host_url":"https://www.pekarna.example/","verified":true}]})"}}};
    open();
    auto *engines = controlOf<QListWidget>(m_app->window(), "ListBoxEngine");
    // No key is stored yet, so the engine starts unticked. The same list is looked at again after
    // OK, without reopening the window.
    QCOMPARE(engines->item(0)->checkState(), Qt::Unchecked);
    withModal<QDialog>([this] { action("Accounts1")->trigger(); },
                       [&](QDialog &dialog) {
        in<QLineEdit>(dialog, "EditBingKey")->setText(QStringLiteral("0f603e82a4af7873"));
        click(dialog, "BitBtnBingSites");
        in<QLineEdit>(dialog, "EditYandexToken")->setText(QStringLiteral("y0_test"));
        click(dialog, "BitBtnYandexHosts");
        // The list shows the readable address, while the site file checked below keeps the
        // host_id, which is written differently.
        QCOMPARE(in<QComboBox>(dialog, "ComboYandexHost")->currentText(),
                 QStringLiteral("https://www.pekarna.example/"));
        in<QDialogButtonBox>(dialog, "ButtonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(m_app->services().messages.isEmpty());
    // Bing gets its key in the query, Yandex its token in a header with the OAuth scheme.
    QVERIFY(apis.requests.at(0).startsWith("GET /bing/GetUserSites?apikey=0f603e82a4af7873 HTTP/1.0\r\n"));
    QVERIFY(apis.requests.at(2).startsWith("GET /v4/user/42/hosts HTTP/1.0\r\n"));
    QVERIFY(apis.requests.at(2).contains("Authorization: OAuth y0_test\r\n"));
    QCOMPARE(engines->item(0)->checkState(), Qt::Checked);
    QCOMPARE(engines->item(1)->checkState(), Qt::Checked);
    std::string problem;
    QCOMPARE(SecretStore::forUser().read("bing-api-key", problem), std::optional<std::string>("0f603e82a4af7873"));
    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("site.zpx")));
    const QByteArray saved = m_app->dir().read(QStringLiteral("site.zpx"));
    QVERIFY(saved.contains("[Bing]\r\nSite=https://www.pekarna.example/\r\n"));
    QVERIFY(saved.contains("[Yandex]\r\nHost=https:www.pekarna.example:443\r\n"));
    // The site file has the chosen sites but neither credential; those belong in the secret store
    // alone.
    QVERIFY(!saved.contains("0f603e82a4af7873"));
    QVERIFY(!saved.contains("y0_test"));
    qunsetenv("ZENTAPORIX_SECRETS_FILE");
}

ZENTAPORIX_GUI_TEST_MAIN(TestTools)
#include "tst_tools.moc"
