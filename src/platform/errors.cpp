/*
 * Composes the messages of the error types, each handed to std::runtime_error as a finished
 * string.
 */
#include "platform/errors.h"

#include "platform/text.h"

#include <QDir>

EIniFileException::EIniFileException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

// The path is shown with the platform's own separators, so on Windows "a/b" reads "a\b".
EFCreateError::EFCreateError(const QString &fileName)
    : std::runtime_error(QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(fileName)).toStdString())
{
}

EHttpException::EHttpException(const std::string &errorText)
    : std::runtime_error(errorText)
{
}

ESettingsError::ESettingsError(const QString &valueName)
    : std::runtime_error(QStringLiteral("Failed to set data for '%1'").arg(valueName).toStdString())
{
}
