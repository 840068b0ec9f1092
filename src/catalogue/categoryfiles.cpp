/*
 * Builds the path Category/section.ini below GetAppDir(), whose result must end with a separator.
 */
#include "app/mainwindow.h"

#include "platform/ansi.h"

#include <QDir>

QString TFormMain::CategoryFileName(std::string_view engineSection) const
{
    return GetAppDir() + QStringLiteral("Category") + QDir::separator() + ansi::toUnicode(engineSection)
        + QStringLiteral(".ini");
}
