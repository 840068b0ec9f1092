#include "cli/commandline.h"

#include "cli/programdirectory.h"
#include "pages/pagesource.h"
#include "platform/text.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withTrailingSeparator(const QString &directory)
{
    QString native = QDir::toNativeSeparators(QDir(directory).absolutePath());
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

const QCommandLineOption kDirOption(QStringLiteral("dir"), QStringLiteral("Use DIR as the program directory."),
                                    QStringLiteral("DIR"));
const QCommandLineOption kSubmitOption(QStringLiteral("submit"),
                                       QStringLiteral("Submit the site without a window, then end."));
const QCommandLineOption kTimeoutOption(QStringLiteral("timeout"),
                                        QStringLiteral("Fail a request without progress for SECONDS."),
                                        QStringLiteral("SECONDS"));
const QCommandLineOption kProxyOption(QStringLiteral("proxy"), QStringLiteral("Send through this proxy."),
                                      QStringLiteral("HOST:PORT"));
const QCommandLineOption kEngineOption(QStringLiteral("engine"), QStringLiteral("Submit to this engine only."),
                                       QStringLiteral("NAME"));
const QCommandLineOption kPagesOption(QStringLiteral("pages"),
                                      QStringLiteral("Submit the pages this sitemap or list names."),
                                      QStringLiteral("FILE|URL"));
const QCommandLineOption kGoogleKeyOption(QStringLiteral("google-key"),
                                          QStringLiteral("Reach Google Search Console as this service account."),
                                          QStringLiteral("FILE"));
const QCommandLineOption kJsonOption(QStringLiteral("json"), QStringLiteral("Print one JSON object per line."));
const QCommandLineOption kDryRunOption(QStringLiteral("dry-run"),
                                       QStringLiteral("Check the key and tell what would be sent; send nothing."));
const QCommandLineOption kChangedOption(QStringLiteral("changed"),
                                        QStringLiteral("Send IndexNow engines new, updated and removed pages only."));
const QCommandLineOption kAccountsOption(QStringLiteral("accounts"),
                                         QStringLiteral("List the webmaster API credentials and try each one."));
const QCommandLineOption kForgetOption(QStringLiteral("forget"),
                                       QStringLiteral("Forget which pages the engines took for the site."));
const QCommandLineOption kHelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Show this help and end."));
const QCommandLineOption kVersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Show the version and end."));

// The program directory named by --dir, or the one chosen without it; an error text when
// there is none to use. Preparing the user's directory may leave notices to tell.
QString chooseProgramDir(const QCommandLineParser &parser, const QString &executableDir, QString &programDir,
                         QStringList &notices)
{
    if (!parser.isSet(kDirOption)) {
        if (!isInstalledProgram(executableDir) && QFileInfo(executableDir).isWritable()) {
            programDir = withTrailingSeparator(executableDir);
            return {};
        }
        const QString userDir =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zentaporix");
        const UserDirectory prepared = prepareUserDirectory(executableDir, userDir);
        if (prepared.dir.isEmpty())
            return QStringLiteral("The program directory %1 cannot be made.").arg(userDir);
        notices = prepared.notices;
        programDir = withTrailingSeparator(userDir);
        return {};
    }
    const QString directory = parser.value(kDirOption);
    if (!QFileInfo(directory).isDir())
        return QStringLiteral("The program directory %1 does not exist.").arg(directory);
    if (!QDir(directory).isReadable())
        return QStringLiteral("The program directory %1 cannot be read.").arg(directory);
    programDir = withTrailingSeparator(directory);
    return {};
}

ParsedCommandLine parse(const QStringList &arguments, const QString *executableDir)
{
    QCommandLineParser parser;
    parser.addOptions({kDirOption, kSubmitOption, kTimeoutOption, kProxyOption, kEngineOption, kPagesOption,
                       kGoogleKeyOption, kJsonOption, kDryRunOption, kChangedOption, kForgetOption, kAccountsOption,
                       kHelpOption, kVersionOption});
    ParsedCommandLine parsed;
    if (!parser.parse(arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(kHelpOption)) {
        parsed.request = ParsedCommandLine::Request::Help;
        return parsed;
    }
    if (parser.isSet(kVersionOption)) {
        parsed.request = ParsedCommandLine::Request::Version;
        return parsed;
    }
    parsed.options.submit = parser.isSet(kSubmitOption);
    parsed.options.forget = parser.isSet(kForgetOption);
    parsed.options.accounts = parser.isSet(kAccountsOption);
    if (parsed.options.accounts && (parsed.options.submit || parsed.options.forget)) {
        parsed.error = QStringLiteral("--accounts goes alone");
        return parsed;
    }
    for (const QCommandLineOption &option : {kTimeoutOption, kProxyOption, kEngineOption, kPagesOption,
                                             kGoogleKeyOption, kJsonOption, kDryRunOption, kChangedOption}) {
        // --engine also names the engines whose record is forgotten, and --json tells it so.
        const bool withForget =
            parsed.options.forget && (option.names() == kEngineOption.names() || option.names() == kJsonOption.names());
        if (parser.isSet(option) && !parsed.options.submit && !withForget) {
            parsed.error = QStringLiteral("--%1 goes with --submit").arg(option.names().constFirst());
            return parsed;
        }
    }
    if (parsed.options.forget && parser.isSet(kDryRunOption)) {
        parsed.error = QStringLiteral("--forget changes the record, which --dry-run does not do");
        return parsed;
    }
    if (parser.isSet(kTimeoutOption)) {
        bool isNumber = false;
        parsed.options.timeoutSeconds = parser.value(kTimeoutOption).toInt(&isNumber);
        if (!isNumber || parsed.options.timeoutSeconds < 0) {
            parsed.error = QStringLiteral("Invalid timeout: %1").arg(parser.value(kTimeoutOption));
            return parsed;
        }
    }
    parsed.options.proxy = parser.value(kProxyOption);
    parsed.options.engines = parser.values(kEngineOption);
    if (parser.isSet(kPagesOption)) {
        const QString pages = parser.value(kPagesOption);
        if (pages.trimmed().isEmpty()) {
            parsed.error = QStringLiteral("--pages needs a file or an address");
            return parsed;
        }
        parsed.options.pages = isWebAddress(text::fromQString(pages)) ? pages : QFileInfo(pages).absoluteFilePath();
    }
    if (parser.isSet(kGoogleKeyOption)) {
        const QString key = parser.value(kGoogleKeyOption);
        if (key.trimmed().isEmpty()) {
            parsed.error = QStringLiteral("--google-key needs a file");
            return parsed;
        }
        parsed.options.googleKey = QFileInfo(key).absoluteFilePath();
    }
    parsed.options.json = parser.isSet(kJsonOption);
    parsed.options.dryRun = parser.isSet(kDryRunOption);
    parsed.options.changedOnly = parser.isSet(kChangedOption);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        parsed.error = QStringLiteral("Unexpected argument: %1").arg(positional.constLast());
        return parsed;
    }
    if (!positional.isEmpty())
        parsed.options.siteFile = QFileInfo(positional.constFirst()).absoluteFilePath();
    if (executableDir)
        parsed.error = chooseProgramDir(parser, *executableDir, parsed.options.programDir, parsed.notices);
    return parsed;
}

} // namespace

ParsedCommandLine parseArguments(const QStringList &arguments)
{
    return parse(arguments, nullptr);
}

ParsedCommandLine parseCommandLine(const QStringList &arguments, const QString &executableDir)
{
    return parse(arguments, &executableDir);
}

bool wantsWindow(const QStringList &arguments)
{
    const ParsedCommandLine parsed = parseArguments(arguments);
    return parsed.error.isEmpty() && parsed.request == ParsedCommandLine::Request::Start && !parsed.options.submit
        && !parsed.options.forget && !parsed.options.accounts;
}

QString usageText()
{
    return QStringLiteral("Usage: zentaporix [--dir DIR] [--accounts] [--forget] [--submit [OPTIONS]] [SITEFILE]\n"
                          "Submits a web site to many search engines in one run.\n"
                          "\n"
                          "Without --submit, --forget or --accounts the window opens, with SITEFILE\n"
                          "loaded when it is given.\n"
                          "\n"
                          "Options:\n"
                          "  --dir DIR            Use DIR as the program directory (the catalogue, the\n"
                          "                       configuration, Default.zpx and Report/).\n"
                          "  --submit             Submit the site without a window to every engine of the\n"
                          "                       catalogue, print one line per engine, then end. SITEFILE\n"
                          "                       names the site info; without it, Default.zpx is used.\n"
                          "  --timeout SECONDS    With --submit: a request without progress for this long\n"
                          "                       fails (default 60; 0 waits as long as it takes).\n"
                          "  --proxy HOST:PORT    With --submit: send through this proxy. Without it, the\n"
                          "                       proxy set in the window is used, else https_proxy,\n"
                          "                       http_proxy and no_proxy from the environment.\n"
                          "  --engine NAME        With --submit: submit to this engine only; with --forget:\n"
                          "                       forget what this engine took only. NAME is the engine's\n"
                          "                       section or its caption, such as \"Bing (IndexNow)\". May\n"
                          "                       be given more than once.\n"
                          "  --pages FILE|URL     With --submit: the sitemap, sitemap index or text list of\n"
                          "                       the pages that IndexNow engines get, in place of the\n"
                          "                       site file's; without --changed, exactly those pages.\n"
                          "  --google-key FILE    With --submit: the JSON key file of the Google service\n"
                          "                       account that Google Search Console engines use, in place\n"
                          "                       of the site file's; only its owner may read it.\n"
                          "  --changed            With --submit: send IndexNow engines only the pages they\n"
                          "                       have not taken yet, those whose <lastmod> is later than\n"
                          "                       when they took them, and those gone from the sitemap,\n"
                          "                       unless a sitemap cannot be read or they are more than\n"
                          "                       half of what the engine took (then --forget first).\n"
                          "  --forget             Forget which pages the engines took for the site (kept in\n"
                          "                       Submitted/<host>.tsv), so that the next run sends them\n"
                          "                       all; with --submit, before the run.\n"
                          "  --json               With --submit or --forget: print one JSON object per line:\n"
                          "                       what was forgotten, one per engine, one per address left\n"
                          "                       out or sitemap that cannot be read, one at the end.\n"
                          "  --accounts           Alone: list the Bing API key, the Yandex OAuth token and\n"
                          "                       the Baidu token (Tools, Accounts...) and whether each one\n"
                          "                       still works, with one call that submits nothing. Exit\n"
                          "                       status 1 when one that is set does not work.\n"
                          "  --dry-run            With --submit: check the IndexNow key file and print what\n"
                          "                       would be sent to each engine, without submitting. Exit\n"
                          "                       status 0 when the key check passed, else 1.\n"
                          "  -h, --help           Show this help and end.\n"
                          "  -v, --version        Show the version and end.\n"
                          "\n"
                          "Exit status of --submit: 0 when every engine answered OK, 1 when any failed\n"
                          "or did not get all it should have, 2 when the run could not be done or reached\n"
                          "no engine, 130 when it was stopped with Ctrl+C.\n");
}
