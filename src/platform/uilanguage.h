#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the window and of the command line's sentences: the desktop's (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), or the one the user chose in Preferences, kept per user. What
// scripts read never changes with it.

// The languages the program ships, as codes ("de", "pt_BR"), English first.
QStringList shippedLanguages();
// The user's choice: a shipped language's code, or empty for the desktop's.
QString chosenLanguage();
void storeChosenLanguage(const QString &language);

// Installs the program's translation and Qt's own for the chosen language, or the desktop's.
void installTranslations(QCoreApplication &application, const QString &language);

// A text in English whatever the window's language, its "%n" replaced by count in the plural
// English wants ("%Ln" with thousands grouped, "10,000"): for the words scripts read.
QString englishText(const char *context, const char *source, int count = -1);

// Who reads what the program says: the log, stdout and JSON keep English for scripts; the
// window, and the command line to a person, say it in the user's language.
enum class Wording { English, Window };
// A text marked QT_TRANSLATE_NOOP(context, …) for that reader.
QString translatedText(Wording wording, const char *context, const char *source, int count = -1);
