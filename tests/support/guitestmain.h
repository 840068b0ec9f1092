#pragma once

#include "app/application.h"

#include <QTest>

// Widget tests run under the program's own application object, so that its error box
// is the one that catches exceptions from handlers.
#define ZENTAPORIX_GUI_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
