#pragma once

#include <QIcon>

// The program's icon in the sizes a desktop uses, 32 x 32 among them.
inline QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zentaporix-%1.png").arg(size), QSize(size, size));
    return icon;
}
