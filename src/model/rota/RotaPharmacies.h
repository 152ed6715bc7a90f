#pragma once

#include "model/rota/RotaMatcher.h"
#include "model/rota/RotaText.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// The pharmacies a rota names, each once (spellings that differ only as
// RotaMatcher forgives are one pharmacy), with what the list makes of them
// and what the user decides in the preview: which entry a shared name means
// (`chosen`), and for a pharmacy not on the list its board lines and whether
// confirming adds it to lista.apt ("dodaj do listy aptek", on at first).
struct RotaPharmacy
{
    QString written;   // the first spelling met
    QString name;      // its name part and
    QString address;   // its address (splitRotaPharmacy)
    QString telephone; // the first telephone written with it, in one form
    RotaMatch match;
    int chosen = -1;   // Ambiguous: the candidate the user picked
    QString first;     // Unknown: the board lines, proposed, then as edited
    QString second;
    bool addToList = true;

    // The list entry the duties use: the listed or chosen one, or for an
    // unknown pharmacy the name its lines make; empty while a shared name
    // is undecided.
    QByteArray listName(quint8 boardKind) const;
    bool undecided() const { return match.kind == RotaMatch::Ambiguous && chosen < 0; }
};

struct RotaPharmacies
{
    std::vector<RotaPharmacy> all;
    // The index in `all` of each text as written in the reading.
    QHash<QString, int> byWritten;

    int indexOf(const QString &written) const { return byWritten.value(written, -1); }
};

// Matches every pharmacy the reading names against the list (`names`,
// Windows-1250).
RotaPharmacies matchRotaPharmacies(const RotaReading &reading, const std::vector<QByteArray> &names);
