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

// A line an older editor wrote in the Windows code page is read as
// Windows-1250, the code page of lista.apt, so the pharmacy it names has its
// number; the file keeps it byte for byte until that number changes.
TEST(PharmacyTelephones, ReadsALineThatIsNotUtf8AsWindows1250AndKeepsItsBytes)
{
    FixtureDir dir;
    const QByteArray windows = "APTEKA \x8FR\xD3" "D\xA3O       \t58 111 11 11";
    const QByteArray text = "APTEKA POD LWEM     UL. D\xC5\x81UGA 5\t58 301\r\n" + windows
        + "\r\nnotatka \xB3\xB9ka\r\nAPTEKA DAWNA\xA3\t 22 999 \r\n";
    const QString path = dir.write(pharmacyTelephonesFileName, text);
    PharmacyTelephones t;
    ASSERT_TRUE(loadTelephones(path, t).ok());
    EXPECT_EQ(t.telephone(zrodlo), QStringLiteral("58 111 11 11"));
    EXPECT_EQ(t.telephone("APTEKA DAWNA\xA3"), QStringLiteral("22 999"));

    // Another pharmacy's change leaves the line as it was.
    t.setTelephone(lew, QStringLiteral("58 302"));
    t.setTelephone(zrodlo, QStringLiteral("58 111 11 11"));
    ASSERT_TRUE(saveTelephones(path, t).ok());
    EXPECT_EQ(dir.read(pharmacyTelephonesFileName),
              "APTEKA POD LWEM     UL. D\xC5\x81UGA 5\t58 302\r\n" + windows
                  + "\r\nnotatka \xB3\xB9ka\r\nAPTEKA DAWNA\xA3\t 22 999 \r\n");

    // Its own change writes it anew, in UTF-8, in its place.
    t.setTelephone(zrodlo, QStringLiteral("58 111 11 12"));
    EXPECT_EQ(t.toText(), "APTEKA POD LWEM     UL. D\xC5\x81UGA 5\t58 302\r\n"
                          "APTEKA \xC5\xB9R\xC3\x93" "D\xC5\x81O       \t58 111 11 12\r\n"
                          "notatka \xB3\xB9ka\r\nAPTEKA DAWNA\xA3\t 22 999 \r\n");
}

// A schedule file's number replaces the stored one unless the two differ
// only in spaces and dashes, as a spreadsheet's reformatting leaves them.
TEST(PharmacyTelephones, KeepsTheStoredFormOfANumberAScheduleBringsBack)
{
    struct Case
    {
        const char *stored;
        const char *imported;
        const char *kept;
    };
    for (const Case &c : {Case{"515 222 333", "515222333", "515 222 333"},
                          Case{"515 222 333", "515-222-333", "515 222 333"},
                          Case{"+48 58 301-22-33", "+48583012233", "+48 58 301-22-33"},
                          Case{"515 222 333", "515 222 334", "515 222 334"},
                          Case{"58/301 22 33", "58301 22 33", "58301 22 33"},
                          Case{"", "515222333", "515222333"},
                          Case{"515 222 333", "", "515 222 333"}}) {
        PharmacyTelephones t;
        t.setTelephone(lew, QString::fromLatin1(c.stored));
        t.setTelephoneFromSchedule(lew, QString::fromLatin1(c.imported));
        EXPECT_EQ(t.telephone(lew), QString::fromLatin1(c.kept)) << c.stored << " / " << c.imported;
    }
}
