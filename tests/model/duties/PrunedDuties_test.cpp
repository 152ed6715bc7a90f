/*
 * Checks the Polish sentence that tells the user how many old duties were taken off the list and
 * from which dates.
 */
#include "model/duties/PrunedDuties.h"

#include <gtest/gtest.h>

// The count takes its Polish plural, and the dates are those of the first
// and the last duty removed.
TEST(PrunedDuties, SaysHowManyAndFromWhichDates)
{
    // Only the last date varies; the first is fixed at 2024-01-01 in the call.
    struct Case
    {
        int count;
        const char *last;
        const char *text;
    };
    // One duty shows a single date and no range. 22 takes the same form as 2, so the plural cannot
    // hang on the size of the number alone.
    const Case cases[] = {
        {1, "2024-01-01", "Z listy usunięto 1 dawny dyżur (2024-01-01); zapisanie listy usunie go także z pliku."},
        {2, "2024-01-02",
         "Z listy usunięto 2 dawne dyżury (od 2024-01-01 do 2024-01-02); zapisanie listy usunie je także z pliku."},
        {5, "2024-01-05",
         "Z listy usunięto 5 dawnych dyżurów (od 2024-01-01 do 2024-01-05); zapisanie listy usunie je także z "
         "pliku."},
        {22, "2024-01-22",
         "Z listy usunięto 22 dawne dyżury (od 2024-01-01 do 2024-01-22); zapisanie listy usunie je także z "
         "pliku."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(prunedDutiesText(c.count, QStringLiteral("2024-01-01"), QString::fromUtf8(c.last)),
                  QString::fromUtf8(c.text))
            << c.count;
}
