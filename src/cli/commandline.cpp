/*
 * Turns the program's arguments into a ParsedCommandLine and composes the help text. Both public
 * parse functions run the same checks in parse(), which returns at the first mistake, so the
 * options are complete only when error is empty and the request is Start. The program directory is
 * chosen last and only for parseCommandLine, because that step may prepare a directory on disk;
 * wantsWindow parses without it. The option constants serve the parser, the checks and
 * chooseProgramDir, while usageText has a table of its own that must be kept in step with them.
 */
#include "cli/commandline.h"

#include "cli/programdirectory.h"
#include "pages/pagesource.h"
#include "platform/phrase.h"
#include "platform/terminal.h"
#include "platform/text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The columns of --help: it reads well on a terminal of 80.
constexpr int kHelpWidth = 79;

// Makes the path absolute, so that it holds even if the working directory changes later, and gives
// it the ending that StartOptions::programDir promises. The separator is added only when absent,
// because a root directory such as "/" already ends in one.
QString withTrailingSeparator(const QString &directory)
{
    QString native = QDir::toNativeSeparators(QDir(directory).absolutePath());
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

// usageText() says what each option does, in the user's language.
const QCommandLineOption kDirOption(QStringLiteral("dir"), {}, QStringLiteral("DIR"));
// An option declared without a value name, like this one, is a plain switch; those with a third
// argument demand a value, and the parser reports an error when it is missing.
const QCommandLineOption kSubmitOption(QStringLiteral("submit"));
const QCommandLineOption kTimeoutOption(QStringLiteral("timeout"), {}, QStringLiteral("SECONDS"));
const QCommandLineOption kProxyOption(QStringLiteral("proxy"), {}, QStringLiteral("HOST:PORT"));
const QCommandLineOption kEngineOption(QStringLiteral("engine"), {}, QStringLiteral("NAME"));
const QCommandLineOption kPagesOption(QStringLiteral("pages"), {}, QStringLiteral("FILE|URL"));
const QCommandLineOption kGoogleKeyOption(QStringLiteral("google-key"), {}, QStringLiteral("FILE"));
const QCommandLineOption kJsonOption(QStringLiteral("json"));
const QCommandLineOption kDryRunOption(QStringLiteral("dry-run"));
const QCommandLineOption kChangedOption(QStringLiteral("changed"));
const QCommandLineOption kNoStatusOption(QStringLiteral("no-status"));
const QCommandLineOption kNoCheckOption(QStringLiteral("no-check"));
const QCommandLineOption kAccountsOption(QStringLiteral("accounts"));
const QCommandLineOption kForgetOption(QStringLiteral("forget"));
const QCommandLineOption kExportOption(QStringLiteral("export"));
const QCommandLineOption kStatusOption(QStringLiteral("status"));
const QCommandLineOption kCheckOption(QStringLiteral("check"));
// Both spellings belong to one option, so a single isSet covers -h and --help.
const QCommandLineOption kHelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption kVersionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});

// Qt's parser words what it cannot read in the user's language; scripts get its English words,
// read back from the translated form.
Phrase parserError(const QCommandLineParser &parser)
{
    // Worded by Qt in the language of the installed translation; the loop below looks for the
    // source text it was made from.
    const QString local = parser.errorText();
    // Qt's own texts, which qtbase's translation holds.
    for (const char *source : {"Unknown option '%1'.", "Unknown options: %1.", "Missing value after '%1'.",
                               "Unexpected value after '%1'."}) {
        // Has to be looked up in the context Qt itself uses, or the pattern would not match the
        // text Qt produced.
        const QString pattern = QCoreApplication::translate("QCommandLineParser", source);
        // This is -1 for a translation that lost its "%1"; the test on at below then rejects the
        // pattern before its two parts are used.
        const qsizetype at = pattern.indexOf(QStringLiteral("%1"));
        const QString before = pattern.left(at);
        const QString after = pattern.mid(at + 2);
        // The length test keeps the two fixed parts from overlapping in a short text. For "Unknown
        // option 'foo'." the parts take 16 and 2 of the 21 characters, which leaves the 3 of "foo"
        // as the argument.
        if (at >= 0 && local.size() >= before.size() + after.size() && local.startsWith(before)
            && local.endsWith(after))
            return Phrase::of("QCommandLineParser", source,
                              {Phrase::ofText(local.mid(before.size(), local.size() - before.size() - after.size()))});
    }
    // A text that fits none of the four patterns is passed on as it stands, in whatever language
    // it is.
    return Phrase::ofText(local);
}

// The program directory named by --dir, or the one chosen without it; an error text when
// there is none to use. Preparing the user's directory may leave notices to tell.
Phrase chooseProgramDir(const QCommandLineParser &parser, const QString &executableDir, QString &programDir,
                        QStringList &notices)
{
    // Without --dir, the executable's own directory serves only if the program is not installed
    // and the user can write there; otherwise the user's data directory is prepared and used.
    if (!parser.isSet(kDirOption)) {
        if (!isInstalledProgram(executableDir) && QFileInfo(executableDir).isWritable()) {
            programDir = withTrailingSeparator(executableDir);
            return {};
        }
        const QString userDir =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zentaporix");
        const UserDirectory prepared = prepareUserDirectory(executableDir, userDir);
        // An empty dir is how prepareUserDirectory's result is read as a failure; the message
        // names the directory that was tried, and programDir stays empty.
        if (prepared.dir.isEmpty())
            return Phrase::of("CommandLine",
                              QT_TRANSLATE_NOOP("CommandLine", "The program directory %1 cannot be made."),
                              {Phrase::ofText(userDir)});
        // Notices are set on this path only; with --dir or the executable's directory the caller's
        // list stays as it was.
        notices = prepared.notices;
        programDir = withTrailingSeparator(userDir);
        return {};
    }
    const QString directory = parser.value(kDirOption);
    // Fails for a plain file as well as for a missing path, and for an empty DIR, which QDir would
    // otherwise take as the current directory.
    if (!QFileInfo(directory).isDir())
        return Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "The program directory %1 does not exist."),
                          {Phrase::ofText(directory)});
    // Only reading is asked for here: a directory named by the user is accepted even when it
    // cannot be written.
    if (!QDir(directory).isReadable())
        return Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "The program directory %1 cannot be read."),
                          {Phrase::ofText(directory)});
    programDir = withTrailingSeparator(directory);
    return {};
}

// Does the work of both public functions. A null executableDir means that no program directory is
// chosen. The order of the steps matters: unreadable options, help and version, conflicts between
// modes, options without their mode, values, and at last the directory. Later steps rely on what
// earlier ones have ruled out.
ParsedCommandLine parse(const QStringList &arguments, const QString *executableDir)
{
    QCommandLineParser parser;
    parser.addOptions({kDirOption, kSubmitOption, kTimeoutOption, kProxyOption, kEngineOption, kPagesOption,
                       kGoogleKeyOption, kJsonOption, kDryRunOption, kChangedOption, kNoStatusOption, kNoCheckOption,
                       kForgetOption, kAccountsOption, kExportOption, kStatusOption, kCheckOption, kHelpOption,
                       kVersionOption});
    ParsedCommandLine parsed;
    // QCommandLineParser::parse only reports a mistake, where process() would print it and end the
    // program. It takes the first argument for the program's name and skips it, so the list must
    // include that name.
    if (!parser.parse(arguments)) {
        parsed.error = parserError(parser);
        return parsed;
    }
    // Help is answered before the rules on combinations, so "--help --json" shows the help, while
    // "--help --bogus" has already failed above. Given together with --version, help wins.
    if (parser.isSet(kHelpOption)) {
        parsed.request = ParsedCommandLine::Request::Help;
        return parsed;
    }
    if (parser.isSet(kVersionOption)) {
        parsed.request = ParsedCommandLine::Request::Version;
        return parsed;
    }
    // The modes are stored before the checks, which read them from parsed.options; a result with
    // an error therefore has some options filled in.
    parsed.options.submit = parser.isSet(kSubmitOption);
    parsed.options.forget = parser.isSet(kForgetOption);
    parsed.options.accounts = parser.isSet(kAccountsOption);
    parsed.options.exportRecord = parser.isSet(kExportOption);
    parsed.options.status = parser.isSet(kStatusOption);
    parsed.options.check = parser.isSet(kCheckOption);
    // From here on check implies status, which the loop below and wantsWindow rely on.
    if (parsed.options.check && !parsed.options.status) {
        parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--check goes with --status"));
        return parsed;
    }
    // This test and the next two each compare one mode with those before it, so together they
    // cover every pair but --submit with --forget, which is allowed. For example, "--accounts
    // --status" passes here and is caught by the --status test. A new mode that goes alone needs a
    // test against all earlier ones.
    if (parsed.options.accounts && (parsed.options.submit || parsed.options.forget)) {
        parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--accounts goes alone"));
        return parsed;
    }
    if (parsed.options.exportRecord && (parsed.options.submit || parsed.options.forget || parsed.options.accounts)) {
        parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--export goes alone"));
        return parsed;
    }
    if (parsed.options.status
        && (parsed.options.submit || parsed.options.forget || parsed.options.accounts || parsed.options.exportRecord)) {
        parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--status goes alone"));
        return parsed;
    }
    // Goes through the options that belong to a run. The order of this list, not that of the
    // command line, decides which one is named when several are out of place. Options are compared
    // by their names because QCommandLineOption has no equality operator.
    for (const QCommandLineOption &option :
         {kTimeoutOption, kProxyOption, kEngineOption, kPagesOption, kGoogleKeyOption, kJsonOption, kDryRunOption,
          kChangedOption, kNoStatusOption, kNoCheckOption}) {
        // --engine also names the engines whose record is forgotten or shown, and --json tells it so.
        const bool withForget = (parsed.options.forget || parsed.options.status)
            && (option.names() == kEngineOption.names() || option.names() == kJsonOption.names());
        // --accounts, and a check, reach the engines as a run would, Google with the key file named.
        const bool withAccounts = (parsed.options.accounts || parsed.options.check)
            && (option.names() == kGoogleKeyOption.names() || option.names() == kTimeoutOption.names()
                || option.names() == kProxyOption.names());
        // With --submit every option of the list passes. Without it, "--forget --json" and
        // "--status --check --timeout 5" pass through the two exceptions, while "--status
        // --timeout 5" and "--forget --pages x" are mistakes.
        if (parser.isSet(option) && !parsed.options.submit && !withForget && !withAccounts) {
            parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--%1 goes with --submit"),
                                      {Phrase::ofText(option.names().constFirst())});
            return parsed;
        }
    }
    // Without --submit the loop has already refused --dry-run, so this concerns "--submit --forget
    // --dry-run", where the dry run would otherwise come with a real change to the record.
    if (parsed.options.forget && parser.isSet(kDryRunOption)) {
        parsed.error =
            Phrase::of("CommandLine",
                       QT_TRANSLATE_NOOP("CommandLine", "--forget changes the record, which --dry-run does not do"));
        return parsed;
    }
    // The default of 60 stays in place unless the option is given.
    if (parser.isSet(kTimeoutOption)) {
        bool isNumber = false;
        parsed.options.timeoutSeconds = parser.value(kTimeoutOption).toInt(&isNumber);
        // toInt gives 0 for text such as "abc" and for numbers too large for an int, and 0 stands
        // for no limit, so isNumber has to tell a failure from a real 0.
        if (!isNumber || parsed.options.timeoutSeconds < 0) {
            parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Invalid timeout: %1"),
                                      {Phrase::ofText(parser.value(kTimeoutOption))});
            return parsed;
        }
    }
    // Empty when the option is absent, which StartOptions takes as none given. The form HOST:PORT
    // is not checked here.
    parsed.options.proxy = parser.value(kProxyOption);
    // values() keeps every --engine in the order given, whereas value(), used for the other
    // options, returns only the last one. The names are not compared with the catalogue here.
    parsed.options.engines = parser.values(kEngineOption);
    if (parser.isSet(kPagesOption)) {
        const QString pages = parser.value(kPagesOption);
        // An empty pages option means that the site file's source is used, so a blank value, as
        // from an unset shell variable, must be an error and not quietly fall back to that.
        if (pages.trimmed().isEmpty()) {
            parsed.error =
                Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--pages needs a file or an address"));
            return parsed;
        }
        // An address is kept as typed, because making it absolute would turn it into a file path.
        // A path is tied to the current directory now: "sitemap.xml" given in /srv/www becomes
        // "/srv/www/sitemap.xml". Whether the file exists is not looked at.
        parsed.options.pages = isWebAddress(text::fromQString(pages)) ? pages : QFileInfo(pages).absoluteFilePath();
    }
    if (parser.isSet(kGoogleKeyOption)) {
        const QString key = parser.value(kGoogleKeyOption);
        // Refused for the same reason as a blank --pages: an empty googleKey stands for the site
        // file's key.
        if (key.trimmed().isEmpty()) {
            parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--google-key needs a file"));
            return parsed;
        }
        parsed.options.googleKey = QFileInfo(key).absoluteFilePath();
    }
    // The loop above has vouched for these switches: the four after json can be true only with
    // --submit, and json only with --submit, --forget or --status.
    parsed.options.json = parser.isSet(kJsonOption);
    parsed.options.dryRun = parser.isSet(kDryRunOption);
    parsed.options.changedOnly = parser.isSet(kChangedOption);
    parsed.options.noStatus = parser.isSet(kNoStatusOption);
    parsed.options.noCheck = parser.isSet(kNoCheckOption);
    const QStringList positional = parser.positionalArguments();
    // One site file at most; the message names the last argument, so "a.zpx b.zpx c.zpx" complains
    // about "c.zpx".
    if (positional.size() > 1) {
        parsed.error = Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument: %1"),
                                  {Phrase::ofText(positional.constLast())});
        return parsed;
    }
    // Left empty without an argument, which stands for the default site file.
    if (!positional.isEmpty())
        parsed.options.siteFile = QFileInfo(positional.constFirst()).absoluteFilePath();
    // Comes last because it may prepare the user's directory: a mistaken command line, --help and
    // --version have all returned by now and leave the disk as it was. Their programDir is
    // therefore empty, even from parseCommandLine.
    if (executableDir)
        parsed.error = chooseProgramDir(parser, *executableDir, parsed.options.programDir, parsed.notices);
    return parsed;
}

} // namespace

// Without a directory to choose, the value of --dir is not examined, so a DIR that does not exist
// is no error here.
ParsedCommandLine parseArguments(const QStringList &arguments)
{
    return parse(arguments, nullptr);
}

// The pointer is used only during the call, so the reference need not outlive it.
ParsedCommandLine parseCommandLine(const QStringList &arguments, const QString &executableDir)
{
    return parse(arguments, &executableDir);
}

// Since it builds on parseArguments, a --dir that names no directory still counts as a start with
// a window; the mistake comes to light only in parseCommandLine. --check needs no test of its own,
// being an error without --status. A new mode that runs without a window has to be added to this
// condition.
bool wantsWindow(const QStringList &arguments)
{
    const ParsedCommandLine parsed = parseArguments(arguments);
    return parsed.error.empty() && parsed.request == ParsedCommandLine::Request::Start && !parsed.options.submit
        && !parsed.options.forget && !parsed.options.accounts && !parsed.options.exportRecord && !parsed.options.status;
}

// Puts the text together from wrapped blocks: the usage line, the purpose, the options in two
// columns and the exit status. The text is translated anew at each call, so it follows the
// translation installed at that time.
QString usageText()
{
    // The syntax is printed as it is in every language; the text is the English source by which
    // the translation is found.
    struct OptionHelp {
        const char *syntax;
        const char *text;
    };
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English, so
    // this table can be static; said() does the translating later. The context has to be
    // "CommandLine" in both places, or the lookup finds nothing and the English text is shown.
    static const OptionHelp options[] = {
        {"--dir DIR",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Use DIR as the program directory (the catalogue, the "
                           "configuration, Default.zpx and Report/).")},
        {"--submit",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Submit the site without a window to every engine of the catalogue, print one "
                           "line per engine, then end. SITEFILE names the site info; without it, "
                           "Default.zpx is used.")},
        {"--timeout SECONDS",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: a request without progress for this "
                           "long fails (default 60; 0 waits as long as it takes).")},
        {"--proxy HOST:PORT",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: send through this proxy. Without it, the proxy set in the "
                           "window is used, else https_proxy, http_proxy and no_proxy from the "
                           "environment.")},
        {"--engine NAME",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: submit to this engine only; with --forget: forget what this "
                           "engine took only. NAME is the engine's section or its caption, such as "
                           "\"Bing (IndexNow)\". May be given more than once.")},
        {"--pages FILE|URL",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: the sitemap, sitemap index or text list of the pages that "
                           "IndexNow engines get, in place of the site file's; without --changed, "
                           "exactly those pages.")},
        {"--google-key FILE",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: the JSON key file of the Google service account that Google "
                           "Search Console engines use, in place of the site file's; only its owner "
                           "may read it.")},
        {"--changed",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: send IndexNow engines only the pages they have not taken "
                           "yet, those whose <lastmod> is later than when they took them, and those "
                           "gone from the sitemap, unless a sitemap cannot be read or they are more "
                           "than half of what the engine took (then --forget first).")},
        {"--no-status",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: do not ask the engines what their index holds of the pages "
                           "after they got them, which spends the day's inspections.")},
        {"--no-check",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: send the pages without checking each one live first (its "
                           "status, redirection, noindex, canonical and robots.txt), as the site file's "
                           "NoCheck=1 does.")},
        {"--forget",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Forget which pages the engines took for the site (kept in "
                           "Ledger.db), so that the next run sends them all; "
                           "with --submit, before the run.")},
        {"--export",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Print which pages the engines took for the site, one line each: the "
                           "engine, the address, when it took it and the page's <lastmod> then, "
                           "separated by tabs, times in UTC.")},
        {"--status",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Print, for each engine (or those of --engine), how many pages of the site it "
                           "took, how many wait for it and how many of those it inspected are in its "
                           "index, as the ledger holds them; with --json, one line per engine and one per "
                           "page and engine.")},
        {"--check",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --status: ask each engine that reads back its index (Google's, Bing's and "
                           "Yandex's where the catalogue says InspectPages=1) what it holds of the site's "
                           "pages, within the day's quota, and submit nothing; prints one line per engine "
                           "as --submit does, with the same exit status.")},
        {"--json",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit or --forget: print one JSON object per line: what "
                           "was forgotten, one per engine, one per address left out or "
                           "sitemap that cannot be read, one at the end.")},
        {"--accounts",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Alone or with --google-key: list Google's credential, the Bing "
                           "API key, the Yandex OAuth token and the Baidu token (Tools, "
                           "Accounts...), whether each one still works, with one call "
                           "that submits nothing, and where they were looked for. Exit "
                           "status 1 when one that is set does not work.")},
        {"--dry-run",
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --submit: check the IndexNow key file and print what "
                           "would be sent to each engine, without submitting. Exit status "
                           "0 when the key check passed, else 1.")},
        {"-h, --help", QT_TRANSLATE_NOOP("CommandLine", "Show this help and end.")},
        {"-v, --version", QT_TRANSLATE_NOOP("CommandLine", "Show the version and end.")},
    };
    const auto said = [](const char *source) { return QCoreApplication::translate("CommandLine", source); };
    // The blank is added outside the translated text, so that a translation cannot lose it.
    const QString usage = said(QT_TRANSLATE_NOOP("CommandLine", "Usage:")) + u' ';
    // The width of the translated word is handed over as the indent, so that continuation lines
    // start below the program's name whatever the language.
    QStringList lines = wrappedLines(QStringLiteral("zentaporix [--dir DIR] [--accounts] [--export] [--status "
                                                    "[--check]] [--forget] [--submit [OPTIONS]] [SITEFILE]"),
                                     kHelpWidth, displayWidth(usage));
    // Relies on the first line starting with that many blanks, one per column. Counting columns
    // and not characters keeps the line at its width when the word has characters two columns
    // wide.
    lines[0].replace(0, displayWidth(usage), usage);
    lines += wrappedLines(
        said(QT_TRANSLATE_NOOP("CommandLine", "Submits a web site to many search engines in one run.")), kHelpWidth, 0);
    lines << QString();
    lines += wrappedLines(said(QT_TRANSLATE_NOOP("CommandLine",
                                                 "Without --submit, --forget, --accounts, --export or "
                                                 "--status the window opens, with SITEFILE loaded when it "
                                                 "is given.")),
                          kHelpWidth, 0);
    lines << QString() << said(QT_TRANSLATE_NOOP("CommandLine", "Options:"));
    // The longest syntax, such as "--timeout SECONDS", has 17 characters and two blanks before it,
    // so 19 columns are taken and 4 stay free. One of more than 20 characters would touch its
    // description, and this column would have to grow.
    constexpr int kTextColumn = 23;
    for (const OptionHelp &option : options) {
        QStringList text = wrappedLines(said(option.text), kHelpWidth, kTextColumn);
        const QString syntax = QStringLiteral("  ") + QLatin1String(option.syntax);
        // The syntax takes the place of as many blanks of the indent, so the description keeps its
        // column. size() serves as the width here because the syntax is plain ASCII.
        text[0].replace(0, syntax.size(), syntax);
        lines += text;
    }
    lines << QString();
    lines += wrappedLines(said(QT_TRANSLATE_NOOP("CommandLine",
                                                 "Exit status of --submit: 0 when every engine answered OK, 1 when "
                                                 "any failed or did not get all it should have, 2 when the run could "
                                                 "not be done or reached no engine, 130 when it was stopped with "
                                                 "Ctrl+C.")),
                          kHelpWidth, 0);
    // join puts line ends only between the lines, so the last one is added by hand.
    return lines.join(u'\n') + u'\n';
}
