/*
 * Turns what an exercise page shows into Czech sentences for a screen reader. `amount` swaps
 * bracketed units for words, and `result` builds a sentence around it. `verdict` appends the
 * judgement to a row. `checkSummary` counts the rows and, when every row is right, adds the result
 * sentences.
 */
#include "engine/spoken.h"

namespace spoken {

namespace {

// Units as the pages write them, in brackets, and as they are said.
const std::pair<const char *, const char *> units[] = {
    {"[1/hodina]", "za hodinu"},
    {"[1/hodin]", "za hodinu"},
    {"[1/h]", "za hodinu"},
    {"[hodin]", "hodin"},
    {"[h]", "hodin"},
};

// "1 řádek", "3 řádky", "6 řádků".
QString rowCount(int rows)
{
    if (rows == 1)
        return QStringLiteral("1 řádek");
    // Czech plural: 1 takes řádek, 2 to 4 take řádky, anything else (0, 5, 11) takes řádků.
    const QString form = rows >= 2 && rows <= 4 ? QStringLiteral("%1 řádky") : QStringLiteral("%1 řádků");
    return form.arg(rows);
}

} // namespace

QString amount(const QString &written)
{
    QString said = written;
    for (const auto &[unit, words] : units)
        said.replace(QLatin1String(unit), QString::fromUtf8(words));
    // Collapses the runs of blanks left around the replaced units and trims the ends.
    return said.simplified();
}

QString verdict(const QString &row, bool right)
{
    return row + (right ? QStringLiteral(": SPRÁVNĚ") : QStringLiteral(": ŠPATNĚ"));
}

QString result(const QString &caption, const QString &prefix, const QString &number, const QString &suffix)
{
    QString quantity = caption.simplified();
    if (quantity.endsWith(QLatin1Char('=')))
        quantity.chop(1);
    // Only a prefix of exactly "<=", after trimming, is said as nejvýše. For example, caption "T
    // =", prefix "<=", number "500" and suffix " [h]" give "T je nejvýše 500 hodin."
    const QString bound = prefix.trimmed() == QLatin1String("<=") ? QStringLiteral("nejvýše ") : QString();
    return QStringLiteral("%1 je %2%3").arg(quantity.trimmed(), bound, amount(number + suffix)) + QLatin1Char('.');
}

QString checkSummary(int rightRows, int rows, const QStringList &results)
{
    if (rightRows < rows) {
        return QStringLiteral("Správně %1, špatně %2.").arg(rowCount(rightRows)).arg(rows - rightRows);
    }
    const QString all = rows >= 2 && rows <= 4 ? QStringLiteral("všechny") : QStringLiteral("všech");
    return QStringLiteral("Správně %1 %2. Výsledky: ").arg(all, rowCount(rows)) + results.join(QLatin1Char(' '));
}

} // namespace spoken
