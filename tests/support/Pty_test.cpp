// Tests run side by side; a pseudo-terminal's number handed to one test must
// never reach another while code of the first may still write to its path.

#include "support/Pty.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Makes `count` new pseudo-terminals (kept until the end of the test) and
// returns their paths.
QStringList newPtyPaths(int count, std::vector<std::unique_ptr<Pty>> &keep)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        keep.push_back(std::make_unique<Pty>());
        paths << keep.back()->slavePath();
    }
    return paths;
}

} // namespace

TEST(PtyTest, HungUpPtyKeepsItsNumber)
{
    Pty pty;
    ASSERT_TRUE(pty.isValid());
    const QString path = pty.slavePath();
    pty.closeMaster();
    EXPECT_FALSE(QFile::exists(path)) << "a hung-up line leads nowhere";

    std::vector<std::unique_ptr<Pty>> others;
    EXPECT_FALSE(newPtyPaths(64, others).contains(path));
}

TEST(PtyTest, NumberStaysTakenAfterThePtyIsGone)
{
    QString path;
    {
        Pty pty;
        ASSERT_TRUE(pty.isValid());
        path = pty.slavePath();
    }
    EXPECT_FALSE(QFile::exists(path));

    std::vector<std::unique_ptr<Pty>> others;
    EXPECT_FALSE(newPtyPaths(64, others).contains(path));
}
