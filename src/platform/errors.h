#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// The errors the program shows to the user; what() holds the message in UTF-8.

// A write to a profile file that failed: "Unable to write to <file>".
class EIniFileException : public std::runtime_error
{
public:
    explicit EIniFileException(const QString &message);
};

// A file that cannot be created or written: "Cannot create file <path>".
class EFCreateError : public std::runtime_error
{
public:
    explicit EFCreateError(const QString &fileName);
};

// A failed request: the HTTP client's error text.
class EHttpException : public std::runtime_error
{
public:
    explicit EHttpException(const std::string &errorText);
};

// A value the user's settings store did not take: "Failed to set data for '<name>'".
class ESettingsError : public std::runtime_error
{
public:
    explicit ESettingsError(const QString &valueName);
};
