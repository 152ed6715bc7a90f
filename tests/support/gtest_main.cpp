// GoogleTest entry point for the core tests. A QCoreApplication exists for the
// whole run so that timers, queued signals and worker threads behave as in the
// program; a test that needs the event loop spins it with QTest-style waits.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
