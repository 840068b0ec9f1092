/*
 * Builds phrases in several ways and checks the two wordings each one gives, English and Czech.
 * The set-up makes Czech the default locale and installs the Czech translation for the whole run,
 * so the English wording has to come out right in spite of both. The table is filled after that
 * set-up, which it relies on for the digit grouping of some expected texts.
 */
#include "platform/phrase.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// A phrase says the same in English, for the log and scripts, and in the window's language,
// where the program's words are translated and an engine's stay as they came.
class TestPhrase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void saysItForEachReader_data();
    void saysItForEachReader();

private:
    // A member because Qt keeps only a pointer to an installed translator; a local one would be
    // gone when the set-up returns.
    QTranslator m_czech;
};

void TestPhrase::initTestCase()
{
    // The window groups digits as its locale does, unlike English.
    QLocale::setDefault(QLocale(QLocale::Czech));
    // If the resource cannot be loaded, the set-up fails and Qt Test skips the checks, instead of
    // reporting each Czech text as wrong.
    QVERIFY(m_czech.load(QStringLiteral(":/i18n/zentaporix_cs.qm")));
    QCoreApplication::installTranslator(&m_czech);
}

void TestPhrase::cleanupTestCase()
{
    // Taken out while the application object still exists.
    QCoreApplication::removeTranslator(&m_czech);
}

void TestPhrase::saysItForEachReader_data()
{
    QTest::addColumn<Phrase>("phrase");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("window");

    QTest::newRow("an engine's words") << Phrase::asIs("Quota exceeded") << QStringLiteral("Quota exceeded")
                                       << QStringLiteral("Quota exceeded");
    // The %1 inside the filler is text, not a place to fill, so a filled-in phrase must not be
    // searched for markers again.
    QTest::newRow("a filler keeps its own %1")
        << Phrase::of("Yandex", "sitemap not added: %1", {Phrase::asIs("bad %1 value")})
        << QStringLiteral("sitemap not added: bad %1 value") << QStringLiteral("soubor Sitemap nepřidán: bad %1 value");
    // Each inner phrase is translated in its own context, "Webmaster" or "Yandex", before it goes
    // into the outer pattern, so one sentence can mix words of both.
    QTest::newRow("a phrase within a phrase") << Phrase::of(
        "Webmaster", "%1 (%2)",
        {Phrase::of("Webmaster", "quota used up today"), Phrase::of("Yandex", "quota %1 a day", {Phrase::asIs("10")})})
                                              << QStringLiteral("quota used up today (quota 10 a day)")
                                              << QStringLiteral("kvóta na dnešek vyčerpána (kvóta 10 denně)");
    // Czech has three plural forms for whole numbers: one for 1, one for 2 to 4 and one for the
    // rest. 1, 3 and 5 reach each of them once.
    for (const auto &[count, czech] : {std::pair{1, "1 soubor Sitemap nelze přečíst"},
                                       {3, "3 soubory Sitemap nelze přečíst"},
                                       {5, "5 souborů Sitemap nelze přečíst"}}) {
        QTest::addRow("counted, %d", count) << Phrase::counted("IndexNow", "%Ln sitemap(s) could not be read", count)
                                            << QStringLiteral("%1 sitemap%2 could not be read")
                                                   .arg(count)
                                                   .arg(count == 1 ? QString() : QStringLiteral("s"))
                                            << QString::fromUtf8(czech);
    }
    // The Czech number is taken from QLocale because its group separator comes from Qt's locale
    // data; English expects the comma.
    QTest::newRow("counted in thousands")
        << Phrase::counted("IndexNow", "%Ln sitemap(s) could not be read", 12000)
        << QStringLiteral("12,000 sitemaps could not be read")
        << QLocale().toString(12000) + QStringLiteral(" souborů Sitemap nelze přečíst");
    // Numbers used as fillers follow the reader's locale too, unlike the "10" given as fixed text
    // above.
    QTest::newRow("a number filled in")
        << Phrase::of("Webmaster", "sent %1, %2 waiting for tomorrow's quota",
                      {Phrase::ofNumber(1234567), Phrase::ofNumber(0)})
        << QStringLiteral("sent 1,234,567, 0 waiting for tomorrow's quota")
        << QStringLiteral("odesláno %1, 0 čeká na zítřejší kvótu").arg(QLocale().toString(1234567));
}

void TestPhrase::saysItForEachReader()
{
    QFETCH(Phrase, phrase);
    QFETCH(QString, english);
    QFETCH(QString, window);
    // Both wordings come from the same phrase object, so asking for English first must not settle
    // the language of the second.
    QCOMPARE(QString::fromStdString(phrase.in(Wording::English)), english);
    QCOMPARE(QString::fromStdString(phrase.in(Wording::Window)), window);
}

// The macro creates the QCoreApplication before the set-up runs, which installing a translator
// needs.
QTEST_GUILESS_MAIN(TestPhrase)
#include "tst_phrase.moc"
