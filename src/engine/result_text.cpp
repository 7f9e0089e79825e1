#include "engine/result_text.h"

#include "engine/contract.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int significantDigits = 18;

// |value| as a digit string and the number of its digits that stand before
// the decimal point (zero or negative for values below 0.1).
struct Decimal {
    QString digits;
    int integerDigits;
};

// A non-negative integer of any size, in base 10^9, least significant limb
// first: enough to write out every digit of a double.
class BigInteger
{
public:
    explicit BigInteger(std::uint64_t value)
    {
        do {
            m_limbs.push_back(std::uint32_t(value % base));
            value /= base;
        } while (value != 0);
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            carry += std::uint64_t(limb) * factor;
            limb = std::uint32_t(carry % base);
            carry /= base;
        }
        if (carry != 0)
            m_limbs.push_back(std::uint32_t(carry));
    }

    QString digits() const
    {
        QString text = QString::number(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb)
            text += QString::number(*limb).rightJustified(9, QLatin1Char('0'));
        return text;
    }

private:
    static constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

// Every digit of a finite positive double, worked out in integers so that
// no library's rounding or locale takes part. The double is m·2^e with an
// integer m; for e < 0 that is m·5^-e / 10^-e.
Decimal exactDecimal(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    constexpr int mantissaBits = 53;
    BigInteger number(std::uint64_t(std::ldexp(fraction, mantissaBits)));
    exponent -= mantissaBits;
    int decimals = 0;
    for (; exponent > 0; --exponent)
        number.multiply(2);
    for (; exponent < 0; ++exponent, ++decimals)
        number.multiply(5);
    const QString digits = number.digits();
    return {digits, int(digits.size()) - decimals};
}

// Adds one unit in the last place; a carry out of the first digit adds an
// integer digit.
void incrementLastDigit(Decimal &number)
{
    for (qsizetype i = number.digits.size() - 1; i >= 0; --i) {
        if (number.digits[i] != QLatin1Char('9')) {
            number.digits[i] = QChar(number.digits[i].unicode() + 1);
            return;
        }
        number.digits[i] = QLatin1Char('0');
    }
    number.digits.prepend(QLatin1Char('1'));
    ++number.integerDigits;
}

// The nearest number of `count` significant digits; a tie goes to the even
// last digit.
Decimal significant(Decimal number, int count)
{
    if (number.digits.size() <= count)
        return number;
    const QStringView dropped = QStringView(number.digits).mid(count);
    const bool beyondTheFirst = std::any_of(dropped.begin() + 1, dropped.end(),
                                            [](QChar digit) { return digit != QLatin1Char('0'); });
    const int lastKept = number.digits[count - 1].digitValue();
    const bool roundUp = dropped.front() > QLatin1Char('5')
        || (dropped.front() == QLatin1Char('5') && (beyondTheFirst || lastKept % 2 == 1));
    number.digits.truncate(count);
    if (roundUp)
        incrementLastDigit(number);
    return number;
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
    if (roundUp)
        incrementLastDigit(number);
    return number;
}

} // namespace

QString formatFixed(double value, NumberFormat format, QChar separator)
{
    contract::require(std::isfinite(value), "formatFixed: the value must be finite");
    contract::require(format.precision >= 0, "formatFixed: the precision must not be negative");
    const Decimal exact = value == 0 ? Decimal{QStringLiteral("0"), 1} : exactDecimal(std::fabs(value));
    const Decimal number = rounded(significant(exact, significantDigits), format.precision);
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
