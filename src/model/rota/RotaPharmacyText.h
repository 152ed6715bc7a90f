#pragma once

#include <QString>

// One pharmacy as a rota writes it, taken apart: "Apteka „Pod Lwem”, ul.
// Rynek 1 (Przychodnia), tel. (81) 532 14 77" is the name "Apteka „Pod
// Lwem”", the address "ul. Rynek 1 (Przychodnia)" and the telephone.
struct RotaPharmacyText
{
    QString name;
    QString address;   // from "ul.", "os.", "pl.", "al." on; empty when none
    QString telephone; // in the one form of rotaTelephone; empty when none
};

RotaPharmacyText splitRotaPharmacy(const QString &written);

// A telephone written in any common form ("(76) 854 72 51", "tel.507 674
// 282", "13/ 420-05-50", "52 33 – 25 – 095", "+48 76 854 72 51") in the one
// form the telephones file keeps: a mobile number (45, 50, 51, 53, 57, 60,
// 66, 69, 72, 73, 78, 79, 88 …) as "507 674 282", a landline with its area
// code as "76 854 72 51"; other numbers as their digit groups parted by
// single spaces. Empty when the text holds no number of 7 to 12 digits, or
// the result is no number the "Telefon" field takes (isValidTelephone).
QString rotaTelephone(const QString &written);

// The forms names and addresses are compared in: lower case, no Polish
// marks, no quotes, spaces or punctuation; the word "apteka" (and "apt.")
// left out of names, "ul.", "os.", "pl.", "al." and parentheses out of
// addresses.
QString rotaNameKey(const QString &name);
QString rotaAddressKey(const QString &address);
