#pragma once

#include <QIcon>
#include <QString>

// Set once at start and never changed.
inline QString ApplicationTitle()
{
    return QStringLiteral("Zentaporix v1.0");
}

inline QString ApplicationHelpFile()
{
    return QStringLiteral("D:\\DATA\\Zentaporix\\Zentaporix.hlp");
}

// The program's icon in the sizes a desktop uses, 32 x 32 among them.
inline QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zentaporix-%1.png").arg(size), QSize(size, size));
    return icon;
}
