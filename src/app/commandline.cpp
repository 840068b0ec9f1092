/*
 * Turns the arguments into start options or an error text, returning at the first problem it
 * meets. The switches and the site file are settled first, then the program directory. Each
 * successful path sends that directory through withTrailingSeparator, so its form is the same
 * whichever source supplied it.
 */
#include "app/commandline.h"

#include "app/programdirectory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// File names are appended directly to the result. absolutePath() drops a trailing separator and
// this puts one back, while the root "/" already ends in one and stays as it is.
QString withTrailingSeparator(const QString &directory)
{
    QString native = QDir::toNativeSeparators(QDir(directory).absolutePath());
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList &arguments, const QString &executableDir)
{
    QCommandLineParser parser;
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Use DIR as the program directory."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption submitOption(QStringLiteral("submit"),
                                          QStringLiteral("Submit the site without a window, then end."));
    parser.addOptions({dirOption, submitOption});
    // parse() reports a bad option through errorText(), where process() would end the program.
    if (!parser.parse(arguments))
        return {{}, parser.errorText()};
    StartOptions options;
    options.submit = parser.isSet(submitOption);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > (options.submit ? 1 : 0))
        return {{}, QStringLiteral("Unexpected argument: %1").arg(positional.constLast())};
    // Made absolute now, so a later change of the working directory cannot redirect it.
    if (!positional.isEmpty())
        options.siteFile = QFileInfo(positional.constFirst()).absoluteFilePath();

    if (!parser.isSet(dirOption)) {
        if (QFileInfo(executableDir).isWritable()) {
            options.programDir = withTrailingSeparator(executableDir);
            return {options, {}};
        }
        const QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Zentaporix");
        if (UserProgramDirectory(executableDir, userDir).isEmpty())
            return {{}, QStringLiteral("The program directory %1 cannot be made.").arg(userDir)};
        options.programDir = withTrailingSeparator(userDir);
        return {options, {}};
    }
    const QString directory = parser.value(dirOption);
    const QFileInfo info(directory);
    // Also refuses a plain file and an empty DIR, which QDir would take for the current directory.
    if (!info.isDir())
        return {{}, QStringLiteral("The program directory %1 does not exist.").arg(directory)};
    if (!QDir(directory).isReadable())
        return {{}, QStringLiteral("The program directory %1 cannot be read.").arg(directory)};
    options.programDir = withTrailingSeparator(directory);
    return {options, {}};
}
