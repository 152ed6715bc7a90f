#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <vector>

// The pharmacy list looked up by a name as someone typed it into a schedule:
// case (by the code page's letter cases), spaces and commas do not matter,
// nor the marks of Polish letters, so "Apteka  pod Lwem " finds "APTEKA POD
// LWEM", "Apteka Zrodlo" finds "APTEKA ŹRÓDŁO" and "Apteka pod Lwem, ul.
// Długa 5" finds "APTEKA POD LWEM     UL. DŁUGA 5" (name and address, with
// or without the comma). A typed name finds an entry by its whole name (both
// lines) or by its first board line (its first 20 characters), so "Apteka
// pod Lwem" also finds that entry. Each lookup costs one hash, whatever the
// length of the list.
class PharmacyIndex
{
public:
    enum Found {
        NotFound,
        WholeName, // the whole name of an entry (the first such entry)
        FirstLine, // the first line of exactly one entry's text
        Ambiguous, // the first line of entries with different texts, and no whole name
    };

    struct Match
    {
        Found found = NotFound;
        QByteArray name; // the entry's text when found is WholeName or FirstLine
    };

    PharmacyIndex() = default;
    // `names` in list order: Windows-1250 bytes.
    explicit PharmacyIndex(const std::vector<QByteArray> &names);

    // `typed` in Windows-1250.
    Match find(QByteArrayView typed) const;

    // The form names are compared in: upper case, Polish letters without
    // their marks, no spaces, no commas.
    static QByteArray normalised(QByteArrayView name);

private:
    QHash<QByteArray, QByteArray> m_wholeNames;
    // An empty value marks a first line that several different entries share.
    QHash<QByteArray, QByteArray> m_firstLines;
};
