#pragma once

#include "app/application.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Widget tests run under the program's own application object, so that its error box
// is the one that catches exceptions from handlers, and keep their settings in a
// temporary directory, never in the user's own.
#define ZENTAPORIX_GUI_TEST_MAIN(TestClass)                                                                            \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TApplication application(argc, argv);                                                                          \
        const QTemporaryDir settingsDir;                                                                               \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());                         \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
