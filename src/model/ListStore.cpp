/*
 * Loads the lists of one folder, keeps them in memory and writes them back on request. Each file
 * has its own flag, set when loading fails for a reason other than a missing file; the matching
 * save method then refuses before it touches the file. The duty list has a middle case: a file
 * with a cut-off end may be saved over once a copy of it has been put aside. Loading reports
 * problems as texts for the user, saving as a FileResult.
 */
#include "model/ListStore.h"

#include "model/duties/DutyListFile.h"
#include "model/files/FileAside.h"
#include "model/pharmacies/PharmacyListFile.h"
#include "model/PolishPlural.h"

#include <QDate>

const QString ListStore::DutyFileName = QStringLiteral("lista.dyz");
const QString ListStore::PharmacyFileName = QStringLiteral("lista.apt");

namespace {

// The refusal shared by the three save methods; the first argument is the list's name as it opens
// the sentence.
QString NotOverwrittenMessage(const QString &what, const QString &path)
{
    return QStringLiteral("%1 nie została zapisana: plik %2 nie dał się w całości odczytać przy "
                          "uruchomieniu programu, więc program go nie nadpisze. Usuń lub popraw "
                          "ten plik i uruchom program ponownie")
        .arg(what, QDir::toNativeSeparators(path));
}

// "1 pełny dyżur", "2 pełne dyżury", "5 pełnych dyżurów".
QString wholeDutiesText(int count)
{
    return polishCount(count, QStringLiteral("pełny dyżur"), QStringLiteral("pełne dyżury"),
                       QStringLiteral("pełnych dyżurów"));
}

// What start-up did with the duty begun in the short piece at the end of the
// duty list: nothing when the piece holds no whole date; named as lost when
// it holds no whole line; kept in the list with its whole lines otherwise.
QString CutShortDutyText(const CutShortDuty &cut)
{
    if (!cut.hasDate)
        return QStringLiteral("niepełny koniec pliku pominięto.");
    const QString date = QDate(cut.record.Year, cut.record.Month, cut.record.Day)
                             .toString(QStringLiteral("dd.MM.yyyy"));
    // With no whole line there is nothing to keep, and loadDuties leaves the duty out of the list
    // on the same condition.
    if (cut.wholeLines == 0)
        return QStringLiteral("niepełny ostatni dyżur z dnia %1 pominięto (nie ma w nim żadnego "
                              "całego wiersza).")
            .arg(date);
    const QString lines = cut.wholeLines == 1
                              ? QStringLiteral("uratowanym wierszem 1")
                              : QStringLiteral("uratowanymi wierszami 1–%1").arg(cut.wholeLines);
    const QString rest = cut.wholeLines < DutyLineCount ? QStringLiteral(" (pozostałe wiersze są puste)")
                                                        : QString();
    // The third part brings its own leading space or is empty, so the template has no space before
    // it. Passing the texts in one arg() call keeps a percent sign in one of them from being taken
    // for a place marker.
    return QStringLiteral("niepełny ostatni dyżur z dnia %1 zachowano na liście z %2%3; sprawdź go "
                          "przed zapisaniem listy.")
        .arg(date, lines, rest);
}

// The start-up message about a duty list that ends in a piece shorter than a
// record, kept aside as `copy`: what was read, what became of the last duty,
// where the whole file is.
QString DamagedListKeptAsideMessage(const FileResult &loaded, const QString &path, int wholeDuties,
                                    const CutShortDuty &cut, const QString &copy)
{
    // CutShortDutyText ends with its own full stop, so the template puts none after the third
    // part. The paths go in through a single arg() call because a folder name may contain
    // something like "%1".
    return loaded.error + u'\n'
           + QStringLiteral("Lista dyżurów (%1) kończy się niepełnym dyżurem. Wczytano %2, %3 Cały "
                            "plik skopiowano bez zmian do %4; zapisanie listy zastąpi uszkodzony "
                            "plik.")
                 .arg(QDir::toNativeSeparators(path), wholeDutiesText(wholeDuties), CutShortDutyText(cut),
                      QDir::toNativeSeparators(copy));
}

// The same when the copy could not be made: the file is then never written
// over in this run.
QString DamagedListNotCopiedMessage(const FileResult &loaded, const QString &path, int wholeDuties,
                                    const CutShortDuty &cut, const FileResult &copy)
{
    // The reason the copy failed is added after the template is filled in: its advice when there
    // is one, otherwise its plain error.
    return loaded.error + u'\n'
           + QStringLiteral("Lista dyżurów (%1) kończy się niepełnym dyżurem. Wczytano %2, %3 "
                            "Kopii uszkodzonego pliku nie udało się zrobić, więc program nie "
                            "zapisze listy aż do następnego uruchomienia. ")
                 .arg(QDir::toNativeSeparators(path), wholeDutiesText(wholeDuties), CutShortDutyText(cut))
           + (copy.advice.isEmpty() ? copy.error : copy.advice);
}

} // namespace

ListStore::ListStore(const QString &folder)
    : m_folder(folder)
{
    m_pharmacies.assign({QByteArray()});
}

QString ListStore::path(const QString &fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

QStringList ListStore::load()
{
    // The order of the three loads is the order in which the user sees the messages. A failure in
    // one does not stop the next.
    QStringList messages;
    std::vector<QByteArray> names;
    const FileResult pharmacies = loadPharmacyList(path(PharmacyFileName), names);
    // The names are read into a local vector first, so after a failure the list keeps the single
    // empty entry from the constructor and a partial result is dropped.
    if (pharmacies.ok() || pharmacies.missing) {
        m_pharmacies.assign(std::move(names));
    } else {
        m_pharmacyFileUnreadable = true;
        messages.append(pharmacies.text());
    }
    // Unlike the pharmacy names, the telephones are read straight into the member, so after a
    // failure it holds whatever the loader left there.
    const FileResult telephones = loadTelephones(path(QString::fromLatin1(pharmacyTelephonesFileName)), m_telephones);
    if (!telephones.ok() && !telephones.missing) {
        m_telephoneFileUnreadable = true;
        messages.append(telephones.text());
    }
    loadDuties(messages);
    return messages;
}

// Fills the duty list and settles two things that later saves depend on: whether the list counts
// as saved, and whether its file may be written over.
void ListStore::loadDuties(QStringList &messages)
{
    const QString path = this->path(DutyFileName);
    std::vector<DutyRecord> records;
    QByteArray piece;
    const FileResult duties = loadDutyList(path, records, &piece);
    // Counted before the rescued duty is added, so the message tells whole duties and the cut one
    // apart: 10 whole records and a usable piece are reported as 10, while the list gets 11.
    const int wholeDuties = int(records.size());
    const CutShortDuty cut = duties.incomplete ? readCutShortDuty(piece) : CutShortDuty();
    if (cut.wholeLines > 0)
        records.push_back(cut.record);
    m_duties.assign(std::move(records)); // the whole records read before a failure
    if (duties.ok() || duties.missing) {
        // A missing file counts as saved too, so a new installation starts without unsaved
        // changes.
        m_saved = true;
        return;
    }
    if (duties.incomplete) {
        // The copy has to exist before saving is allowed, since saving replaces the damaged file
        // and the bytes that could not be decoded would go with it.
        const AsideResult aside = copyAside(path);
        if (aside.result.ok()) {
            // The list in memory now differs from the damaged file, so it must count as changed.
            m_saved = false;
            messages.append(DamagedListKeptAsideMessage(duties, path, wholeDuties, cut, aside.asidePath));
            return;
        }
        // Nothing in this class clears the flag again, so saveDuties() refuses for the life of the
        // object.
        m_dutyFileUnreadable = true;
        messages.append(DamagedListNotCopiedMessage(duties, path, wholeDuties, cut, aside.result));
        return;
    }
    m_dutyFileUnreadable = true;
    messages.append(duties.text());
}

FileResult ListStore::saveDuties()
{
    const QString path = this->path(DutyFileName);
    if (m_dutyFileUnreadable)
        return FileResult::failure(NotOverwrittenMessage(QStringLiteral("Lista dyżurów"), path));
    const FileResult result = saveDutyList(path, m_duties);
    // A failed write leaves the saved state as it was, so unsaved changes still count as unsaved.
    if (result.ok())
        m_saved = true;
    return result;
}

FileResult ListStore::savePharmacies()
{
    const QString path = this->path(PharmacyFileName);
    if (m_pharmacyFileUnreadable)
        return FileResult::failure(NotOverwrittenMessage(QStringLiteral("Lista aptek"), path));
    return savePharmacyList(path, m_pharmacies.names());
}

FileResult ListStore::saveTelephones()
{
    const QString path = this->path(QString::fromLatin1(pharmacyTelephonesFileName));
    if (m_telephoneFileUnreadable)
        return FileResult::failure(NotOverwrittenMessage(QStringLiteral("Lista telefonów aptek"), path));
    // The :: is needed because the method of the same name hides the free function inside the
    // class.
    return ::saveTelephones(path, m_telephones);
}
