#include "model/pharmacies/PharmacyTelephones.h"

#include "support/FixtureDir.h"

#include <gtest/gtest.h>

namespace {

// "APTEKA POD LWEM" padded to 20 characters, then its second line, as the
// two-line board's add dialog stores a name; Windows-1250 bytes.
const QByteArray lew = "APTEKA POD LWEM     UL. D\xA3UGA 5";
const QByteArray zrodlo = "APTEKA \x8FR\xD3" "D\xA3O       ";

} // namespace

TEST(PharmacyTelephones, TheFieldTakesDigitsAndSeparatorsUpToTwenty)
{
    for (const char *good : {"", "58 301 22 33", "+48 58-301-22-33", "058/301 22 33", "12345678901234567890"})
        EXPECT_TRUE(isValidTelephone(QString::fromLatin1(good))) << good;
    for (const char *bad : {"123456789012345678901", "58 301 22 33 wew. 5", "(58) 301", "58.301"})
        EXPECT_FALSE(isValidTelephone(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(isValidTelephone(QStringLiteral("٥٨")));
}

// Rename carries the number, delete drops it, and a number set for a name
// stays with exactly that name (trailing blanks count: the list keeps them).
TEST(PharmacyTelephones, FollowsTheNameThroughRenameAndDelete)
{
    PharmacyTelephones t;
    t.setTelephone(lew, QStringLiteral("58 301 22 33"));
    t.setTelephone(zrodlo, QStringLiteral("58 111 11 11"));
    EXPECT_EQ(t.telephone(lew), QStringLiteral("58 301 22 33"));
    EXPECT_EQ(t.telephone(lew.trimmed() + "  "), QString());

    const QByteArray renamed = "APTEKA POD LWEM     UL. D\xA3UGA 7";
    t.rename(lew, renamed);
    EXPECT_EQ(t.telephone(lew), QString());
    EXPECT_EQ(t.telephone(renamed), QStringLiteral("58 301 22 33"));

    t.remove(zrodlo);
    EXPECT_EQ(t.telephone(zrodlo), QString());
    EXPECT_EQ(t.telephone(renamed), QStringLiteral("58 301 22 33"));

    // Renaming a pharmacy without a number leaves another's number alone.
    t.rename("APTEKA BEZ NUMERU", renamed);
    EXPECT_EQ(t.telephone(renamed), QStringLiteral("58 301 22 33"));
}

// The file is UTF-8 a person can read; whatever it holds that is not an
// entry (a note, a number for a pharmacy since removed from the list, a line
// with a broken number) comes back byte for byte.
TEST(PharmacyTelephones, KeepsEveryLineOfTheFile)
{
    FixtureDir dir;
    const QByteArray text = "APTEKA POD LWEM     UL. D\xC5\x81UGA 5\t58 301 22 33\r\n"
                            "notatka bez tabulatora\r\n"
                            "APTEKA ZAMKNI\xC4\x98TA\t58 000 00 00\r\n"
                            "APTEKA X\tzadzwo\xC5\x84 rano\r\n";
    const QString path = dir.write(pharmacyTelephonesFileName, text);
    PharmacyTelephones t;
    ASSERT_TRUE(loadTelephones(path, t).ok());
    EXPECT_EQ(t.telephone(lew), QStringLiteral("58 301 22 33"));
    EXPECT_EQ(t.telephone("APTEKA ZAMKNI\xCA" "TA"), QStringLiteral("58 000 00 00"));
    EXPECT_EQ(t.toText(), text);

    t.setTelephone(zrodlo, QStringLiteral("+48 58 111"));
    ASSERT_TRUE(saveTelephones(path, t).ok());
    EXPECT_EQ(dir.read(pharmacyTelephonesFileName),
              text + QByteArray("APTEKA \xC5\xB9R\xC3\x93" "D\xC5\x81O       \t+48 58 111\r\n"));
    PharmacyTelephones again;
    ASSERT_TRUE(loadTelephones(path, again).ok());
    EXPECT_EQ(again, t);
}

TEST(PharmacyTelephones, NoNumbersMakeNoFile)
{
    FixtureDir dir;
    const QString path = dir.filePath(pharmacyTelephonesFileName);
    PharmacyTelephones t;
    const FileResult missing = loadTelephones(path, t);
    EXPECT_TRUE(missing.missing);
    ASSERT_TRUE(saveTelephones(path, t).ok());
    EXPECT_TRUE(dir.entries().isEmpty());
}
