#pragma once

#include "model/duties/DutyList.h"
#include "model/files/FileResult.h"
#include "model/pharmacies/PharmacyList.h"
#include "model/pharmacies/PharmacyTelephones.h"

#include <QStringList>

// The two lists of the list folder and their files: the duty list (lista.dyz)
// and the pharmacy list (lista.apt) with the pharmacies' telephones
// (telefony.txt), as loaded at start-up and changed by the commands; whether the duty list in memory equals its file (isSaved); and
// the rule that a list file that exists but could not be read completely at
// start-up is never written over in this run, so that a list that was never
// loaded from it does not replace the user's data.
class ListStore
{
public:
    static const QString DutyFileName;     // "lista.dyz"
    static const QString PharmacyFileName; // "lista.apt"

    // Before load() the duty list is empty and the pharmacy list holds one
    // empty entry, as the list box shows it before anything is loaded.
    explicit ListStore(const QString &folder);

    // Loads both lists and the telephones, and returns what start-up tells
    // the user, one error box text each: the pharmacy list's, the
    // telephones', the duty list's.
    //
    // A list file that does not exist yet (a new installation) is an empty
    // list. A duty list that ends in a piece shorter than a record (a copy
    // cut off, a disk that failed) gives its whole duties, and the last duty
    // too when the piece holds its date and whole lines; the whole file is
    // first copied aside byte for byte, and the list then counts as changed,
    // so that closing saves it (after the usual question) and the next start
    // finds it whole. A file that cannot be read, or a damaged one that
    // cannot be copied aside, is reported and never written over in this run.
    QStringList load();

    DutyList &duties() { return m_duties; }
    const DutyList &duties() const { return m_duties; }
    PharmacyList &pharmacies() { return m_pharmacies; }
    const PharmacyList &pharmacies() const { return m_pharmacies; }
    PharmacyTelephones &telephones() { return m_telephones; }
    const PharmacyTelephones &telephones() const { return m_telephones; }

    const QString &folder() const { return m_folder; }
    // A file's path in the list folder.
    QString path(const QString &fileName) const;

    // The duty list in memory equals lista.dyz as last loaded or saved.
    bool isSaved() const { return m_saved; }
    // The duty list was changed by a command (or saved by the user's "Nie":
    // setSaved(true) makes closing ask no more).
    void setSaved(bool saved) { m_saved = saved; }

    // Writes the duty list to lista.dyz (then it counts as saved), or says
    // why it was not written.
    FileResult saveDuties();
    // Writes the pharmacy list to lista.apt, or says why it was not written.
    FileResult savePharmacies();
    // Writes the telephones to telefony.txt, or says why they were not
    // written.
    FileResult saveTelephones();

private:
    void loadDuties(QStringList &messages);

    QString m_folder;
    DutyList m_duties;
    PharmacyList m_pharmacies;
    PharmacyTelephones m_telephones;
    bool m_saved = false;
    bool m_dutyFileUnreadable = false;
    bool m_pharmacyFileUnreadable = false;
    bool m_telephoneFileUnreadable = false;
};
