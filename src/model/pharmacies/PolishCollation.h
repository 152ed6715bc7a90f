#pragma once

#include <QByteArrayView>

// Polish alphabetical order of two Windows-1250 texts, as the pharmacy list
// is sorted.
//
// Letters follow the Polish alphabet
//   A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś T U V W X Y Z Ź Ż
// with small letters like their capitals and the letters of other languages
// (Ä, Č, Š, ß ...) like their base letter. Every other character (space,
// digits, punctuation) comes before all letters, in byte order among
// themselves. A text that is the beginning of another comes first. Texts
// that are still equal are ordered by their plain bytes, so the order is
// total: two texts compare equal only when their bytes are equal.
//
// Returns a negative number, zero or a positive number as `a` sorts before,
// together with or after `b`.
int comparePolish(QByteArrayView a, QByteArrayView b);

inline bool polishLess(QByteArrayView a, QByteArrayView b)
{
    return comparePolish(a, b) < 0;
}
