/*
 * Reads a rota's text line by line into dated entries, skipped lines and notes. Each line is
 * offered to the readers of weekly cycles, of day lists and of dated lines in turn; what none
 * takes may state a year or period, continue the open entry, or name the pharmacy of a block. Day
 * lists and weeks are only collected on the way and become entries at the end, when the year and
 * period are known. The state is kept in one RotaTextReader, made anew for each text.
 */
#include "model/rota/RotaText.h"

#include "model/duties/DutyRecord.h"
#include "model/rota/RotaDates.h"
#include "model/rota/RotaLines.h"
#include "model/rota/RotaRepeats.h"
#include "model/rota/RotaWords.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A range longer than this many days is no duty.
constexpr qint64 kLongestRange = 366;

// Holds the state carried from line to line. An object serves for one read(), which moves the
// reading out and does not reset the rest.
class RotaTextReader
{
public:
    explicit RotaTextReader(const RotaTextOptions &options)
        : m_options(options)
    {
    }

    RotaReading read(const QString &text);

private:
    void readLine(int number, const QString &line);
    bool readWeeks(int number, const QString &line);
    bool readBlockDays(int number, const QString &line);
    bool readDated(int number, const QString &line);
    bool continueEntry(const QString &line);
    void readStatements(const QString &line);
    void closeEntry();
    void skip(int number, const QString &line, const QString &reason)
    {
        m_reading.skipped.push_back({number, line, reason});
    }
    int yearFor(const RotaDay &day);
    int blockYear();
    void datePeriod(QDate &first, QDate &last);

    RotaTextOptions m_options;
    RotaReading m_reading;
    // The first year stated stays; 0 means none so far.
    int m_statedYear = 0;  // "na rok 2027", "Styczeń 2027"
    int m_contextYear = 0; // the year of the last date read
    QDate m_lastDate;
    // An index and not a pointer, since the vector of entries may move as it grows; -1 when no
    // entry is open.
    int m_open = -1; // the entry that continued lines add to
    QStringList m_block;
    // Set once days were read for m_block, so that the next line of text starts a new block
    // instead of adding to this one.
    bool m_blockUsed = false;
    // The month and year of the block's previous day list, from which the year of the next is
    // worked out.
    int m_blockMonth = 0;
    int m_blockYear = 0;
    std::vector<RotaBlockDays> m_blockDays;
    std::vector<std::pair<int, QString>> m_weeks;
    // Lines are counted from 1, so 0 means no week has been read.
    int m_weeksLine = 0;
    QString m_weeksSource;
    QDate m_statedStart;
};

RotaReading RotaTextReader::read(const QString &text)
{
    // "\r\n" comes first among the choices; otherwise a Windows line end would count as two and
    // shift the line numbers.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    const QStringList lines = text.split(lineEnd);
    for (int i = 0; i < lines.size(); ++i)
        readLine(i + 1, lines.at(i).trimmed());
    // The last entry has no following line to close it, so a closing date without a pharmacy is
    // dealt with here.
    closeEntry();
    // The year and the period are asked for only when the text needs them.
    const bool monthsWithoutYear = std::any_of(m_blockDays.begin(), m_blockDays.end(),
                                               [](const RotaBlockDays &b) { return b.month != 0 && b.year == 0; });
    const bool everyMonth = std::any_of(m_blockDays.begin(), m_blockDays.end(),
                                        [](const RotaBlockDays &b) { return b.month == 0; });
    QDate first;
    QDate last;
    if (everyMonth || !m_weeks.empty())
        datePeriod(first, last);
    // The year is worked out only for a month that lacks one, because blockYear() may set
    // yearAsked.
    addRotaBlockDays(m_blockDays, monthsWithoutYear ? blockYear() : 0, first, last, m_reading);
    addRotaWeeks(m_weeks, m_statedStart, first, last, m_weeksLine, m_weeksSource, m_reading);
    return std::move(m_reading);
}

void RotaTextReader::readLine(int number, const QString &line)
{
    if (line.isEmpty()) {
        // A blank line ends an entry that has its pharmacy. A date still waiting for one stays
        // open, so the pharmacy may follow after a gap.
        if (m_open >= 0 && !m_reading.entries[size_t(m_open)].pharmacies.isEmpty())
            m_open = -1;
        return;
    }
    // A reader that returns true has used up the line, even if it only recorded it as skipped, and
    // the later ones do not see it.
    if (readWeeks(number, line) || readBlockDays(number, line) || readDated(number, line))
        return;
    // This comes before continueEntry(), so a year or start date is noticed also in a line that
    // goes on to join an entry.
    readStatements(line);
    if (m_open >= 0 && continueEntry(line))
        return;
    closeEntry();
    // Headings and opening hours must not get into the block, where they would be read as part of
    // the pharmacy's text.
    if (RotaWords::isHeadingLine(line) || (RotaWords::isHoursLine(line) && !rotaIsAddressLine(line)))
        return;
    static const QRegularExpression letter(QStringLiteral("[A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż]"));
    if (!line.contains(letter))
        return;
    // Several day lists in a row share one block; the first line of text after them drops it,
    // together with the year it had reached.
    if (m_blockUsed) {
        m_block.clear();
        m_blockUsed = false;
        m_blockYear = 0;
        m_blockMonth = 0;
    }
    m_block.append(line);
}

// The year and the period a heading states, and the start of a weekly cycle.
void RotaTextReader::readStatements(const QString &line)
{
    const QString plain = RotaWords::plain(line);
    static const QRegularExpression yearWords(
        QStringLiteral("(?:\\brok(?:u|iem)?\\s*|\\bna\\s+)(\\d{4})\\b|\\b(\\d{4})\\s*(?:r\\b|r\\.|rok)"));
    static const QRegularExpression monthYear(QStringLiteral("^([a-z]+)\\s+(\\d{4})\\s*(?:r\\.?)?\\s*:?$"));
    if (m_statedYear == 0) {
        // The year stands in the first group after a word, as in "na rok 2027", and in the second
        // before one, as in "2027 r.".
        if (const auto m = yearWords.match(plain); m.hasMatch())
            m_statedYear = fullYear((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt());
        else if (const auto y = monthYear.match(plain); y.hasMatch() && RotaWords::monthOfWord(y.captured(1)) > 0)
            m_statedYear = fullYear(y.captured(2).toInt());
    }
    static const QRegularExpression from(QStringLiteral("(?:^|\\s)(?:od|poczawszy od)\\s"));
    const auto at = from.match(plain);
    // The word counts only after other text; a line that opens with it states nothing here.
    if (!at.hasMatch() || at.capturedStart() == 0)
        return;
    // The position was found in the plain form but cuts the original line, so RotaWords::plain()
    // must keep every character in its place. readWeeks() relies on this too.
    const LeadingDates dates = readLeadingDates(line.mid(at.capturedStart()).trimmed());
    // Only a date with its year written can fix the period or the start of a cycle.
    if (dates.kind == LeadingDates::None || dates.first.year == 0)
        return;
    const QDate first = dateOf(dates.first, 0);
    // The first period found stays, and later ranges do not replace it.
    if (dates.kind == LeadingDates::Range && dates.second.year != 0 && !m_reading.periodFirst.isValid()) {
        m_reading.periodFirst = first;
        m_reading.periodLast = dateOf(dates.second, 0);
    }
    if (!m_statedStart.isValid())
        m_statedStart = first;
}

bool RotaTextReader::readWeeks(int number, const QString &line)
{
    static const QRegularExpression week(QStringLiteral("tydzien\\s*(?:nr\\.?\\s*)?(\\d{1,2})\\s*[:.)-]?\\s*"));
    const QString plain = RotaWords::plain(line);
    QList<QRegularExpressionMatch> found;
    // One line may hold several weeks, as a table row does; each pharmacy is the text from its
    // label up to the next label.
    for (auto it = week.globalMatch(plain); it.hasNext();)
        found.append(it.next());
    if (found.isEmpty())
        return false;
    closeEntry();
    for (qsizetype i = 0; i < found.size(); ++i) {
        const qsizetype start = found[i].capturedEnd();
        const qsizetype end = i + 1 < found.size() ? found[i + 1].capturedStart() : line.size();
        const QString pharmacy = rotaPartTrimmed(line.mid(start, end - start));
        if (!pharmacy.isEmpty())
            m_weeks.emplace_back(found[i].captured(1).toInt(), pharmacy);
    }
    // The whole cycle is reported under the line where its first week stood.
    if (m_weeksLine == 0) {
        m_weeksLine = number;
        m_weeksSource = line;
    }
    return true;
}

// "Styczeń - 4, 9, 14" and "dyżury nocne: 1, 2, 6 dnia każdego miesiąca"
// under a pharmacy's block.
bool RotaTextReader::readBlockDays(int number, const QString &line)
{
    // Anchored at both ends: the line must hold a month, perhaps its year, and day numbers, so a
    // month name inside a sentence does not match.
    static const QRegularExpression monthDays(QStringLiteral(
        "^([a-z]+)\\s*(\\d{4})?\\s*(?:r\\.)?\\s*[-:,.]?\\s*(\\d{1,2}(?:[\\s,;.]+\\d{1,2})*)[\\s,;.]*$"));
    static const QRegularExpression everyMonth(QStringLiteral("kazdego\\s+miesiaca"));
    static const QRegularExpression dayNumber(QStringLiteral("\\b\\d{1,2}\\b"));
    const QString plain = RotaWords::plain(line);
    RotaBlockDays days;
    days.line = number;
    days.source = line;
    QString numbers;
    if (const auto every = everyMonth.match(plain); every.hasMatch()) {
        numbers = plain.left(every.capturedStart());
        // Only the numbers after the last colon count, so digits in the label before it are not
        // taken for days. Without a colon lastIndexOf() gives -1, and mid(0) keeps the whole text.
        numbers = numbers.mid(numbers.lastIndexOf(u':') + 1);
    } else if (const auto month = monthDays.match(plain);
               month.hasMatch() && RotaWords::monthOfWord(month.captured(1)) > 0) {
        days.month = RotaWords::monthOfWord(month.captured(1));
        days.year = month.captured(2).isEmpty() ? 0 : fullYear(month.captured(2).toInt());
        numbers = month.captured(3);
    } else {
        return false;
    }
    // The open entry has to be settled first, as a dated line still without a pharmacy cannot get
    // one from a day list.
    closeEntry();
    for (auto it = dayNumber.globalMatch(numbers); it.hasNext();)
        days.days.append(it.next().captured().toInt());
    days.pharmacy = rotaBlockPharmacy(m_block);
    if (days.pharmacy.isEmpty() || days.days.isEmpty()) {
        // Missing days are reported ahead of a missing pharmacy when both are lacking.
        skip(number, line, days.days.isEmpty() ? QStringLiteral("brak dni") : QStringLiteral("brak apteki nad dniami"));
        return true;
    }
    if (days.month != 0) {
        // Months go on past December into the next year.
        if (days.year != 0)
            m_blockYear = days.year;
        else if (m_blockYear != 0 && days.month < m_blockMonth)
            ++m_blockYear;
        // After "Listopad 2026" a plain "Styczeń" gets 2027, since 1 is less than 11. The year
        // stays 0 while the block has written none, and read() then supplies one.
        days.year = m_blockYear;
        m_blockMonth = days.month;
    }
    m_blockUsed = true;
    m_blockDays.push_back(std::move(days));
    return true;
}

bool RotaTextReader::readDated(int number, const QString &line)
{
    const LeadingDates dates = readLeadingDates(line);
    if (dates.kind == LeadingDates::None) {
        // A line that looks like a date but is none is reported, so that it does not slip into a
        // pharmacy's block as text.
        if (!dates.looksDated)
            return false;
        closeEntry();
        skip(number, line, QStringLiteral("nie ma takiej daty"));
        return true;
    }
    // The previous entry is closed before the new one is added, so the entry closeEntry() may
    // erase is still the last and no index shifts.
    closeEntry();
    RotaEntry entry;
    entry.line = number;
    entry.source = line;
    if (dates.kind == LeadingDates::Single) {
        entry.first = dateOf(dates.first, yearFor(dates.first));
        entry.last = entry.first;
    } else {
        // The second date's year is settled first, because a range usually writes it only at the
        // end. In "28.12 – 3.01.2027" month 12 is greater than 1, so the first date falls in 2026.
        const int secondYear = dates.second.year != 0 ? dates.second.year : yearFor(dates.second);
        const int firstYear = dates.first.year != 0 ? dates.first.year
            : dates.first.month > dates.second.month ? secondYear - 1
                                                     : secondYear;
        entry.first = dateOf(dates.first, firstYear);
        entry.last = dateOf(dates.second, secondYear);
        // An overnight pair, or a range of one night, is the evening's duty.
        if (dates.kind == LeadingDates::Pair || entry.last == entry.first.addDays(1))
            entry.last = entry.first;
        if (entry.last.isValid() && entry.first.isValid() && entry.last < entry.first) {
            skip(number, line, QStringLiteral("koniec okresu przed początkiem"));
            return true;
        }
        // The limit is compared with the distance between the dates, so a whole leap year, 365
        // days from first to last, passes.
        if (entry.first.isValid() && entry.first.daysTo(entry.last) > kLongestRange) {
            skip(number, line, QStringLiteral("okres dłuższy niż rok"));
            return true;
        }
    }
    if (!entry.first.isValid() || !entry.last.isValid()) {
        skip(number, line, QStringLiteral("nie ma takiej daty"));
        return true;
    }
    // The context moves on only after the entry has passed every check, so a rejected date does
    // not affect the years of later lines.
    m_contextYear = entry.last.year();
    m_lastDate = entry.last;
    // Pharmacies beyond DutyLineCount on the same line are left out.
    entry.pharmacies = rotaPharmaciesOf(dates.rest).mid(0, DutyLineCount);
    m_reading.entries.push_back(std::move(entry));
    m_open = int(m_reading.entries.size()) - 1;
    return true;
}

// A line after a dated one: the address or telephone of its last pharmacy,
// the pharmacy of a date written alone, or a further pharmacy of that night.
bool RotaTextReader::continueEntry(const QString &line)
{
    // The caller must have checked that m_open is not -1. The reference holds because no entry is
    // added or removed in this method.
    RotaEntry &entry = m_reading.entries[size_t(m_open)];
    if (rotaIsAddressLine(line)) {
        // An address cannot begin an entry; refusing it makes readLine() close the date that has
        // no pharmacy.
        if (entry.pharmacies.isEmpty())
            return false;
        // The address joins the pharmacy's own text, from which splitRotaPharmacy() later parts it
        // again.
        entry.pharmacies.last() += QStringLiteral(", ") + rotaPartTrimmed(line);
        entry.source += QStringLiteral(" ") + line;
        return true;
    }
    // Opening hours are passed over and the entry stays open, so an address may still follow them.
    if (RotaWords::isHoursLine(line) && !rotaStartsPharmacy(line))
        return true;
    if (RotaWords::isHeadingLine(line))
        return false;
    // A date written alone takes the next line as its pharmacy whatever its form. Once it has one,
    // a further line must itself start like a pharmacy, and there must be room for it.
    if (!entry.pharmacies.isEmpty() && (!rotaStartsPharmacy(line) || entry.pharmacies.size() >= DutyLineCount))
        return false;
    entry.pharmacies.append(rotaPharmaciesOf(line));
    entry.source += QStringLiteral(" ") + line;
    return true;
}

// A dated line with no pharmacy before the next entry: a range so written
// states the period; any other is a line that could not be read.
void RotaTextReader::closeEntry()
{
    if (m_open < 0)
        return;
    const auto at = m_reading.entries.begin() + m_open;
    m_open = -1;
    if (!at->pharmacies.isEmpty())
        return;
    // A copy, because erase() invalidates the iterator and the dates and source are needed
    // afterwards.
    const RotaEntry entry = *at;
    m_reading.entries.erase(at);
    // Only the first range without a pharmacy states the period; a later one is reported as
    // lacking its pharmacy.
    if (entry.range() && !m_reading.periodFirst.isValid()) {
        m_reading.periodFirst = entry.first;
        m_reading.periodLast = entry.last;
        return;
    }
    skip(entry.line, entry.source, QStringLiteral("brak apteki"));
}

int RotaTextReader::yearFor(const RotaDay &day)
{
    if (day.year != 0)
        return day.year;
    // The year of the last date read goes before the stated one, so a rota that has passed into
    // January stays in the new year.
    int year = m_contextYear != 0 ? m_contextYear : m_statedYear;
    if (year == 0) {
        m_reading.yearAsked = true;
        return m_options.year;
    }
    // December's dates are followed by January's of the next year.
    const QDate date(year, day.month, std::min(day.day, 28));
    // After 31.12.2026 a plain "1.01" would be 1.01.2026, far more than 60 days back, and so
    // becomes 2027. A smaller step back keeps the year, which allows lists slightly out of order.
    // The day is held to 28 above so that 29.02 makes a valid date in any year.
    if (m_lastDate.isValid() && date < m_lastDate.addDays(-60))
        ++year;
    return year;
}

int RotaTextReader::blockYear()
{
    // Here the stated year goes first, unlike in yearFor(), since month lists do not follow the
    // run of dated lines.
    if (m_statedYear != 0)
        return m_statedYear;
    if (m_contextYear != 0)
        return m_contextYear;
    m_reading.yearAsked = true;
    return m_options.year;
}

void RotaTextReader::datePeriod(QDate &first, QDate &last)
{
    // A stated period goes before a stated start, and that before the whole year, so the narrowest
    // statement decides.
    if (m_reading.periodFirst.isValid()) {
        first = m_reading.periodFirst;
        last = m_reading.periodLast;
        return;
    }
    // A start without an end: to the end of its year.
    if (m_statedStart.isValid() && m_statedYear == 0) {
        first = m_statedStart;
        last = QDate(first.year(), 12, 31);
        return;
    }
    // Also reached when a start and a year are both stated. The period is then the full year,
    // while addRotaWeeks() still counts the cycle from m_statedStart.
    const int year = blockYear();
    first = QDate(year, 1, 1);
    last = QDate(year, 12, 31);
}

} // namespace

RotaReading readRotaText(const QString &text, const RotaTextOptions &options)
{
    return RotaTextReader(options).read(text);
}

int defaultRotaYear(const QDate &today)
{
    // From October on the next year is assumed: 1.10.2026 gives 2027, while 30.09.2026 still gives
    // 2026.
    return today.month() >= 10 ? today.year() + 1 : today.year();
}
