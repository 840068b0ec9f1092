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

void install(QCoreApplication &application, const QLocale &locale, const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QStringList shippedLanguages()
{
    QStringList languages{QStringLiteral("en")};
    for (const QString &file : QDir(kTranslations).entryList({QStringLiteral("zentaporix_*.qm")}, QDir::Files))
        languages << file.mid(QStringLiteral("zentaporix_").size()).chopped(QStringLiteral(".qm").size());
    return languages;
}

QString chosenLanguage()
{
    return userSettings().value(kLanguageKey).toString();
}

void storeChosenLanguage(const QString &language)
{
    if (language.isEmpty())
        userSettings().remove(kLanguageKey);
    else
        userSettings().setValue(kLanguageKey, language);
}

void installTranslations(QCoreApplication &application, const QString &language)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    install(application, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(application, locale, QStringLiteral("zentaporix"), kTranslations);
}
