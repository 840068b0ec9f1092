/*
 * Finds the shipped translations among the program's resources, keeps the user's choice in the
 * settings and installs translators on the application. Installed translators serve the window's
 * wording, while English for scripts comes from a translator of its own that is never installed,
 * so the two do not affect each other. Storing a choice does not install it; that takes a call to
 * installTranslations.
 */
#include "platform/uilanguage.h"

#include "platform/usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kLanguageKey = QStringLiteral("Window/Language");
// Where the build puts the compiled translations among the program's resources.
const QString kTranslations = QStringLiteral(":/i18n");

const QString kProgram = QStringLiteral("zentaporix");
const QString kEnglish = QStringLiteral("en");

bool install(QCoreApplication &application, const QLocale &locale, const QString &name, const QString &directory)
{
    // Qt does not take over a translator it installs; as a child of the application it lives as
    // long as it is needed. One that loads nothing is deleted at once.
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), directory)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

QStringList shippedLanguages()
{
    QStringList languages{kEnglish};
    for (const QString &file : QDir(kTranslations).entryList({kProgram + QStringLiteral("_*.qm")}, QDir::Files)) {
        // "zentaporix_pt_BR.qm" loses its first 11 characters and the last 3, leaving "pt_BR".
        const QString language = file.mid(kProgram.size() + 1).chopped(QStringLiteral(".qm").size());
        if (language != kEnglish)
            languages << language;
    }
    return languages;
}

QString chosenLanguage()
{
    return userSettings().value(kLanguageKey).toString();
}

void storeChosenLanguage(const QString &language)
{
    // Removing the key makes chosenLanguage return empty again, which stands for the desktop's
    // language.
    if (language.isEmpty())
        userSettings().remove(kLanguageKey);
    else
        userSettings().setValue(kLanguageKey, language);
}

void installTranslations(QCoreApplication &application, const QString &language)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // Qt asks the translator installed last first, so the program's own words come before Qt's. A
    // missing Qt translation is no failure: Qt's texts then stay as they are.
    install(application, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A language the program does not speak gets English, with its plurals.
    if (!install(application, locale, kProgram, kTranslations))
        install(application, QLocale(QLocale::English), kProgram, kTranslations);
}

QString englishText(const char *context, const char *source, int count)
{
    // Loaded once, at the first call, and kept for all later ones.
    static QTranslator english;
    // Without the file every text keeps its source words.
    static const bool loaded = english.load(QLocale(QLocale::English), kProgram, QStringLiteral("_"), kTranslations);
    QString words = loaded ? english.translate(context, source, nullptr, count) : QString();
    if (words.isEmpty())
        words = QString::fromUtf8(source);
    // QTranslator picks the plural but leaves the marks in, so they are filled here: 10000 gives
    // "10,000" for "%Ln" and "10000" for "%n".
    return words.replace(QStringLiteral("%Ln"), QLocale(QLocale::English).toString(count))
        .replace(QStringLiteral("%n"), QString::number(count));
}

QString translatedText(Wording wording, const char *context, const char *source, int count)
{
    if (wording == Wording::English)
        return englishText(context, source, count);
    // Unlike QTranslator, this call fills "%n" and "%Ln" itself.
    return QCoreApplication::translate(context, source, nullptr, count);
}
