#pragma once

// QTEST_MAIN for this program's window tests: the same start as Qt's, and the
// same end as the program's own main() (see ui/process/ProcessEnd.h) once the tests
// and their QApplication are gone.

#include "ui/process/ProcessEnd.h"

#include <QtTest>

#define ORVANTA_TEST_MAIN(TestObject)                                                              \
    static int runTests(int argc, char *argv[])                                                    \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        QTEST_MAIN_SETUP()                                                                         \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    int main(int argc, char *argv[]) { return endProcess(runTests(argc, argv)); }
