#include "app/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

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
    parser.addOption(dirOption);
    if (!parser.parse(arguments))
        return {{}, parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {{}, QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst())};

    if (!parser.isSet(dirOption))
        return {{withTrailingSeparator(executableDir)}, {}};
    const QString directory = parser.value(dirOption);
    const QFileInfo info(directory);
    if (!info.isDir())
        return {{}, QStringLiteral("The program directory %1 does not exist.").arg(directory)};
    if (!QDir(directory).isReadable())
        return {{}, QStringLiteral("The program directory %1 cannot be read.").arg(directory)};
    return {{withTrailingSeparator(directory)}, {}};
}
