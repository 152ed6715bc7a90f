/*
 * Provides two known contents, versions 0 and 1, for each of three data files. It can save a
 * version through the program's own writers and also work out, without reading the disk, the bytes
 * that save should leave. Both sides draw on the same generators, so a test can compare a file
 * with either version byte for byte.
 */
#include "SaveVersions.h"

#include "model/duties/DutyList.h"
#include "model/duties/DutyListFile.h"
#include "model/settings/IniFile.h"
#include "model/pharmacies/PharmacyListFile.h"
#include "model/files/SafeFile.h"

#include <QDir>

#include <vector>

namespace {

constexpr int kDuties = 8000;       // 2.8 MB of lista.dyz
constexpr int kPharmacies = 50000;  // 1.8 MB of lista.apt
constexpr int kIniSections = 2000;  // 0.5 MB of apteka.ini

DutyList &dutyListVersion(int version)
{
    // Each version is built at its first use and kept, so later saves do not pay for it again. The
    // version is an array index here: only 0 and 1 are valid.
    static DutyList lists[2];
    DutyList &list = lists[version];
    if (list.count() == 0) {
        std::vector<DutyRecord> records;
        records.reserve(kDuties);
        for (int i = 0; i < kDuties; ++i) {
            DutyRecord record;
            // 28 days in each of 12 months make 336 records a year, so the dates are valid,
            // distinct and ascending: i = 7999 gives 2023-10-20.
            record.Year = 2000 + i / 336;
            record.Month = 1 + (i / 28) % 12;
            record.Day = 1 + i % 28;
            record.OwnDuty = quint8(version);
            for (int k = 1; k <= DutyLineCount; ++k)
                record.setLine(k, QByteArray("V%1 APTEKA %2 L%3").replace("%1", QByteArray::number(version))
                                      .replace("%2", QByteArray::number(i))
                                      .replace("%3", QByteArray::number(k)));
            records.push_back(record);
        }
        list.assign(std::move(records));
    }
    return list;
}

std::vector<QByteArray> pharmacyVersion(int version)
{
    std::vector<QByteArray> names;
    names.reserve(kPharmacies);
    // The literal is split after \xA3 and \xCA because a hex escape takes in all the hex digits
    // that follow, and A and D are such digits.
    for (int i = 0; i < kPharmacies; ++i)
        names.push_back("APTEKA \xA3" "AB\xCA" "DZ " + QByteArray::number(i) + (version ? " NOWA" : " STARA"));
    return names;
}

// A large settings file; the versions differ in [dyzur] ostatni only, which
// is what one write of the program changes.
QByteArray iniBase()
{
    QByteArray text = "[apteki]\r\ntryb=2\r\nilosc=2\r\nwlasny1=DY\xAFUR~W\xA3\x41SNY\r\n";
    for (int s = 0; s < kIniSections; ++s) {
        text += "[sekcja" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 10; ++k)
            text += "klucz" + QByteArray::number(k) + "=wartosc " + QByteArray::number(s * 10 + k) + "\r\n";
    }
    // This date matches neither version, so a file holding only the base can be told apart from
    // both.
    text += "[dyzur]\r\ngodzina=7\r\nminuta=0\r\nostatni=2024-01-01\r\n";
    return text;
}

QByteArray iniOstatni(int version)
{
    return version ? "2024-12-31" : "2024-06-30";
}

} // namespace

QString savedFileName(SavedFile file)
{
    switch (file) {
    case SavedFile::DutyList:
        return QStringLiteral("lista.dyz");
    case SavedFile::PharmacyList:
        return QStringLiteral("lista.apt");
    case SavedFile::Settings:
        break;
    }
    // Reached for Settings, and also for a new enumerator that has no case of its own.
    return QStringLiteral("apteka.ini");
}

QByteArray savedFileTag(SavedFile file)
{
    switch (file) {
    case SavedFile::DutyList:
        return "dyz";
    case SavedFile::PharmacyList:
        return "apt";
    case SavedFile::Settings:
        break;
    }
    return "ini";
}

// An unknown tag returns false and leaves file untouched. A new SavedFile must join the list
// below, or its tag will not be found.
bool savedFileFromTag(const QByteArray &tag, SavedFile &file)
{
    for (const SavedFile candidate : {SavedFile::DutyList, SavedFile::PharmacyList, SavedFile::Settings}) {
        if (savedFileTag(candidate) == tag) {
            file = candidate;
            return true;
        }
    }
    return false;
}

QString saveVersion(SavedFile file, const QString &folder, int version)
{
    const QString path = QDir(folder).filePath(savedFileName(file));
    switch (file) {
    case SavedFile::DutyList:
        return saveDutyList(path, dutyListVersion(version)).text();
    case SavedFile::PharmacyList:
        return savePharmacyList(path, pharmacyVersion(version)).text();
    case SavedFile::Settings:
        break;
    }
    // The settings file is never written whole by the program: a key is
    // changed in the file that is there. Start from the base file when there
    // is none yet.
    if (!QFile::exists(path)) {
        // With no file there yet, saving takes two writes, the base and then the key, so a stop
        // between them leaves neither version. Saving version 0 beforehand avoids that.
        const FileResult created = writeFileSafely(path, iniBase());
        if (!created.ok())
            return created.text();
    }
    return IniFile(path).writeString("dyzur", "ostatni", iniOstatni(version)).text();
}

QByteArray versionBytes(SavedFile file, int version)
{
    switch (file) {
    case SavedFile::DutyList: {
        QByteArray bytes;
        for (const DutyRecord &record : dutyListVersion(version).records())
            bytes += encodeDutyRecord(record);
        return bytes;
    }
    case SavedFile::PharmacyList: {
        QByteArray bytes;
        for (const QByteArray &name : pharmacyVersion(version))
            bytes += name + "\r\n";
        return bytes;
    }
    case SavedFile::Settings:
        break;
    }
    // Makes in memory the key change that saveVersion makes in the file, so section, key and value
    // must stay the same in both.
    return iniWithString(iniBase(), "dyzur", "ostatni", iniOstatni(version));
}
