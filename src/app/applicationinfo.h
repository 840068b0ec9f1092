#pragma once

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
