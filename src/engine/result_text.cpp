#include "engine/result_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int significantDigits = 18;

// |value| as a digit string and the number of its digits that stand before
// the decimal point (zero or negative for values below 0.1).
struct Decimal {
    QString digits;
    int integerDigits;
};

Decimal significant(double value)
{
    if (value == 0)
        return {QStringLiteral("0"), 1};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    const QString text = QString::fromLatin1(buffer);
    const qsizetype exponentAt = text.indexOf(QLatin1Char('e'));
    QString digits = text.left(exponentAt);
    digits.remove(QLatin1Char('.'));
    return {digits, std::atoi(buffer + exponentAt + 1) + 1};
}

// Adds one unit in the last place of a digit string; may grow it by a digit.
void incrementLastDigit(QString &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.prepend(QLatin1Char('1'));
}

// Rounds to `precision` decimals, half away from zero on the digit string.
Decimal rounded(Decimal number, int precision)
{
    if (number.integerDigits < 1) {
        number.digits.prepend(QString(1 - number.integerDigits, QLatin1Char('0')));
        number.integerDigits = 1;
    }
    const qsizetype kept = number.integerDigits + precision;
    if (number.digits.size() <= kept)
        number.digits.append(QString(kept + 1 - number.digits.size(), QLatin1Char('0')));
    const bool roundUp = number.digits[kept] >= QLatin1Char('5');
    number.digits.truncate(kept);
    if (roundUp) {
        const qsizetype before = number.digits.size();
        incrementLastDigit(number.digits);
        number.integerDigits += int(number.digits.size() - before);
    }
    return number;
}

} // namespace

QString formatFixed(double value, NumberFormat format, QChar separator)
{
    const Decimal number = rounded(significant(value), format.precision);
    QString integerPart = number.digits.left(number.integerDigits);
    while (integerPart.size() > 1 && integerPart.front() == QLatin1Char('0'))
        integerPart.remove(0, 1);

    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += integerPart;
    if (format.precision > 0)
        text += separator + number.digits.mid(number.integerDigits);
    return text.rightJustified(format.width, QLatin1Char(' '));
}

QString resultText(double value, NumberFormat format, QChar separator, const QString &prefix,
                   const QString &suffix)
{
    return prefix + formatFixed(value, format, separator) + suffix;
}
