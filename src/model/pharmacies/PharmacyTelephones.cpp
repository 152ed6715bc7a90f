/*
 * Keeps a telephone file in memory as its lines in order, some of them entries that pair a decoded
 * name with a number. Lookups go through find, which compares names as Unicode text, so
 * Windows-1250 names are converted first. A line that was read also carries its original bytes;
 * changing its name or number clears them, and that is the signal for toText to compose the line
 * again. Loading and saving pass the complete text through assignText and toText.
 */
#include "model/pharmacies/PharmacyTelephones.h"

#include "model/files/Cp1250.h"
#include "model/files/SafeFile.h"
#include "model/pharmacies/PharmacyIndex.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

bool isValidTelephone(const QString &telephone)
{
    if (telephone.size() > 20)
        return false;
    return std::all_of(telephone.begin(), telephone.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ')
            || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('/');
    });
}

std::vector<PharmacyTelephones::Line>::iterator PharmacyTelephones::find(const QString &name)
{
    // Lines kept only as read have an empty name, so without the isEntry test they would match a
    // search for an empty name.
    return std::find_if(m_lines.begin(), m_lines.end(),
                        [&](const Line &l) { return l.isEntry && l.name == name; });
}

std::vector<PharmacyTelephones::Line>::const_iterator PharmacyTelephones::find(const QString &name) const
{
    return const_cast<PharmacyTelephones *>(this)->find(name);
}

QString PharmacyTelephones::telephone(const QByteArray &name) const
{
    const auto it = find(Cp1250::toUnicode(name));
    return it == m_lines.end() ? QString() : it->telephone;
}

QString PharmacyTelephones::telephoneOfPlace(const PharmacyIndex &index, QByteArrayView place) const
{
    const PharmacyIndex::Match match = index.find(place);
    if (match.found != PharmacyIndex::WholeName && match.found != PharmacyIndex::FirstLine)
        return {};
    return telephone(match.name);
}

void PharmacyTelephones::setTelephone(const QByteArray &name, const QString &telephone)
{
    const QString key = Cp1250::toUnicode(name);
    const auto it = find(key);
    if (telephone.isEmpty()) {
        if (it != m_lines.end())
            m_lines.erase(it);
    } else if (it != m_lines.end()) {
        // Setting the number an entry already has keeps its original bytes, so saving leaves that
        // line as it was.
        if (it->telephone != telephone)
            it->raw.clear();
        it->telephone = telephone;
    } else {
        m_lines.push_back({true, key, telephone, QByteArray()});
    }
}

void PharmacyTelephones::setTelephoneFromSchedule(const QByteArray &name, const QString &telephone)
{
    // Used only to compare: "515-222-333" and "515 222 333" both become "515222333", while '+' and
    // '/' still make a difference.
    const auto digits = [](QString number) {
        return number.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    };
    const QString stored = this->telephone(name);
    if (!telephone.isEmpty() && (stored.isEmpty() || digits(stored) != digits(telephone)))
        setTelephone(name, telephone);
}

void PharmacyTelephones::rename(const QByteArray &oldName, const QByteArray &newName)
{
    const QString number = telephone(oldName);
    if (number.isEmpty() || oldName == newName)
        return;
    // Removing first keeps one entry per name. The old entry is looked up afterwards because
    // erasing from the vector can invalidate iterators.
    remove(newName);
    const auto it = find(Cp1250::toUnicode(oldName));
    it->name = Cp1250::toUnicode(newName);
    it->raw.clear();
}

QByteArray PharmacyTelephones::toText() const
{
    QByteArray text;
    for (const Line &l : m_lines) {
        // A blank line read from the file also has an empty raw, but it is no entry and goes out
        // blank again.
        text += l.isEntry && l.raw.isEmpty() ? (l.name + QLatin1Char('\t') + l.telephone).toUtf8() : l.raw;
        text += "\r\n";
    }
    return text;
}

void PharmacyTelephones::assignText(const QByteArray &text)
{
    m_lines.clear();
    QByteArray body = text;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // The last line end closes a line and starts no other; left in, split would yield an extra
    // empty line that is written back on saving.
    if (body.endsWith('\n'))
        body.chop(1);
    if (body.isEmpty())
        return;
    for (QByteArray line : body.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // The last tab is the separator, so a name may itself contain tabs. A tab at position 0
        // leaves no name, and the line is then no entry.
        const qsizetype tab = line.lastIndexOf('\t');
        const auto decoded = [utf8 = line.isValidUtf8()](const QByteArray &bytes) {
            return utf8 ? QString::fromUtf8(bytes) : Cp1250::toUnicode(bytes);
        };
        const QString name = tab > 0 ? decoded(line.left(tab)) : QString();
        const QString number = tab > 0 ? decoded(line.mid(tab + 1)).trimmed() : QString();
        // An entry whose name is already taken, or whose number is empty or
        // malformed, is kept as it was read, not as an entry.
        const bool isEntry =
            !name.isEmpty() && !number.isEmpty() && isValidTelephone(number) && find(name) == m_lines.end();
        m_lines.push_back({isEntry, isEntry ? name : QString(), isEntry ? number : QString(), line});
    }
}

FileResult loadTelephones(const QString &path, PharmacyTelephones &telephones)
{
    QFile file(path);
    const QString error = messageWithPath("Cannot open file", path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? FileResult::failure(error) : FileResult::notFound(error);
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(error);
    telephones.assignText(text);
    return FileResult::success();
}

FileResult saveTelephones(const QString &path, const PharmacyTelephones &telephones)
{
    // A file that exists is written even when no lines are left, so that numbers removed in memory
    // also go from the disk.
    if (telephones.isEmpty() && !QFileInfo::exists(path))
        return FileResult::success();
    return writeFileSafely(path, telephones.toText());
}
