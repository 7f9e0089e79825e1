#include "core/result_text.h"

#include "core/contract.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int significantDigits = 18;

// |value| as a digit string and the number of its digits that stand before
// the decimal point (zero or negative for values below 0.1).
struct Decimal {
    std::string digits;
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

    std::string digits() const
    {
        std::string text = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string piece = std::to_string(*limb);
            text += std::string(9 - piece.size(), '0') + piece;
        }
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
    const std::string digits = number.digits();
    return {digits, int(digits.size()) - decimals};
}

// Adds one unit in the last place; a carry out of the first digit adds an
// integer digit.
void incrementLastDigit(Decimal &number)
{
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    number.digits.insert(number.digits.begin(), '1');
    ++number.integerDigits;
}

// The nearest number of `count` significant digits; a tie goes to the even
// last digit.
Decimal significant(Decimal number, int count)
{
    if (number.digits.size() <= std::size_t(count))
        return number;
    const std::string_view dropped = std::string_view(number.digits).substr(count);
    const bool beyondTheFirst =
        std::any_of(dropped.begin() + 1, dropped.end(), [](char digit) { return digit != '0'; });
    const int lastKept = number.digits[count - 1] - '0';
    const bool roundUp = dropped.front() > '5' || (dropped.front() == '5' && (beyondTheFirst || lastKept % 2 == 1));
    number.digits.resize(count);
    if (roundUp)
        incrementLastDigit(number);
    return number;
}

// Rounds to `precision` decimals, half away from zero on the digit string.
Decimal rounded(Decimal number, int precision)
{
    if (number.integerDigits < 1) {
        number.digits.insert(0, std::size_t(1 - number.integerDigits), '0');
        number.integerDigits = 1;
    }
    const std::size_t kept = std::size_t(number.integerDigits + precision);
    if (number.digits.size() <= kept)
        number.digits.append(kept + 1 - number.digits.size(), '0');
    const bool roundUp = number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (roundUp)
        incrementLastDigit(number);
    return number;
}

} // namespace

std::string formatFixed(double value, NumberFormat format, std::string_view separator)
{
    contract::require(std::isfinite(value), "formatFixed: the value must be finite");
    contract::require(format.precision >= 0, "formatFixed: the precision must not be negative");
    const Decimal exact = value == 0 ? Decimal{"0", 1} : exactDecimal(std::fabs(value));
    const Decimal number = rounded(significant(exact, significantDigits), format.precision);
    std::string integerPart = number.digits.substr(0, std::size_t(number.integerDigits));
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size() - 1));

    std::string text = value < 0 ? "-" : "";
    text += integerPart;
    if (format.precision > 0)
        text += std::string(separator) + number.digits.substr(std::size_t(number.integerDigits));
    const std::size_t length = text::characterCount(text);
    if (length < std::size_t(format.width))
        text.insert(0, std::size_t(format.width) - length, ' ');
    return text;
}

std::string resultText(double value, NumberFormat format, std::string_view separator, std::string_view prefix,
                       std::string_view suffix)
{
    return std::string(prefix) + formatFixed(value, format, separator) + std::string(suffix);
}

std::string decimalSeparator(std::string_view setting)
{
    return text::characterCount(setting) == 1 ? std::string(setting) : ".";
}
