#pragma once

#include <QString>
#include <QStringList>

// The words a screen reader says for what an exercise page shows: Czech
// written to be heard, with units in words and no symbols read out one by
// one. The page itself shows its texts as they have always been.
namespace spoken {

// A given amount or a result's value as it is said, its number as the page
// writes it and its unit in words: "0,00025 [1/h]" becomes "0,00025 za
// hodinu", "500 [h]" becomes "500 hodin".
QString amount(const QString &written);

// A verdict together with the row it judges: "1000 hodin: SPRÁVNĚ".
QString verdict(const QString &row, bool right);

// One result as a sentence: its quantity, then its value and unit.
QString result(const QString &caption, const QString &prefix, const QString &number,
               const QString &suffix);

// What a check tells: how many rows are right and, when all are, the
// results.
QString checkSummary(int rightRows, int rows, const QStringList &results);

} // namespace spoken
