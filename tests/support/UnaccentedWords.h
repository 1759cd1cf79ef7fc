#pragma once
// The Czech words the programs once showed or printed without their accents (or with wrong ones),
// and the raw subscripts of labels whose neighbours show them lowered: a text that holds one of
// them, as a whole word, shows the user a word the language does not have.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace velt::test {

// The listed words found in Text, each as often as it occurs; empty for a text without them.
inline QStringList UnaccentedWords(const QString& Text) {
  static const QRegularExpression words(
      QStringLiteral("(?<![\\w\\\\])(Nazev|Zivotnost|Uhel|C\\. bloku|Unosnost|Prumerne|[Rr]ozhrani|[Pp]osouzeni|"
                     "pasivni|[Aa]ktivni|Regresni|Stred|Koty|nejblizší|Zadaní|Základni|Šírka|čislo|spravně|křízí|"
                     "Přítížení|kombínací|plášťi|UmÍstění|Půsöbiště|Pruměr|Stěrkopískový|stěrk|R_d|x_s|y_s)(?!\\w)"),
      QRegularExpression::UseUnicodePropertiesOption);
  QStringList found;
  for (auto it = words.globalMatch(Text); it.hasNext();) found << it.next().captured(1);
  return found;
}

}  // namespace velt::test
