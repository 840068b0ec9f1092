/*
 * Checks how an error message is finished for display and how an exception thrown in an event
 * handler ends up as an error box. A table feeds messages to the free function errorBoxText and
 * compares the results. The second test queues throwing handlers, runs the event loop and reads
 * the messages recorded by the scripted desktop services.
 */
#include "app/application.h"
#include "desktop/errorbox.h"
#include "guitestmain.h"
#include "scripteddesktopservices.h"

#include <stdexcept>

class TestApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorBoxText_data();
    void errorBoxText();
    void exceptionFromHandlerReachesErrorBoxAndProgramGoesOn();
};

void TestApplication::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter gets a full stop")
        << QStringLiteral("Unable to write to /x/Default.zpx") << QStringLiteral("Unable to write to /x/Default.zpx.");
    QTest::newRow("full stop kept") << QStringLiteral("Done.") << QStringLiteral("Done.");
    // The code of the last character decides. The full stop is 0x2E, so '5' (0x35) gets one added,
    // while '!' (0x21), ')' (0x29) and '-' (0x2D) come before it and stay as they are.
    QTest::newRow("digit sorts after the full stop") << QStringLiteral("Error 5") << QStringLiteral("Error 5.");
    QTest::newRow("exclamation mark sorts before") << QStringLiteral("Stop!") << QStringLiteral("Stop!");
    QTest::newRow("closing parenthesis sorts before")
        << QStringLiteral("Failed (10061)") << QStringLiteral("Failed (10061)");
    QTest::newRow("hyphen sorts before") << QStringLiteral("a-") << QStringLiteral("a-");
    QTest::newRow("slash sorts after") << QStringLiteral("path/") << QStringLiteral("path/.");
    QTest::newRow("accented letter sorts after") << QStringLiteral("caf\u00E9") << QStringLiteral("caf\u00E9.");
    QTest::newRow("empty stays empty") << QString() << QString();
}

void TestApplication::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The leading :: reaches the free function. Without it the name would find this test method,
    // which takes no argument.
    QCOMPARE(::errorBoxText(message), shown);
}

void TestApplication::exceptionFromHandlerReachesErrorBoxAndProgramGoesOn()
{
    auto &services = ScriptedDesktopServices::install();
    int handled = 0;
    const auto failingHandler = [&handled] {
        ++handled;
        throw std::runtime_error("Cannot create file /tmp/x");
    };
    // Queued calls run from the event loop, not from here, so the exception has to be caught on
    // the way through the loop.
    QMetaObject::invokeMethod(this, failingHandler, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, failingHandler, Qt::QueuedConnection);

    // Runs the event loop while waiting. A count of 2 shows that the second event was still
    // delivered after the first handler threw.
    QTRY_COMPARE(handled, 2);
    QCOMPARE(services.messages.size(), 2);
    QCOMPARE(services.messages.constFirst().kind, DesktopServices::MessageKind::Error);
    QCOMPARE(services.messages.constFirst().caption, QStringLiteral("Zentaporix v1.0"));
    QCOMPARE(services.messages.constFirst().text, QStringLiteral("Cannot create file /tmp/x."));
}

ZENTAPORIX_GUI_TEST_MAIN(TestApplication)
#include "tst_application.moc"
