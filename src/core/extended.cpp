#include "core/extended.h"

#include "core/contract.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <compare>
#include <utility>
#include <vector>

namespace {

// The exponents of the 80-bit format's normal numbers.
constexpr int minExponent = -16382;
constexpr int maxExponent = 16383;
constexpr const char *beyondTheRange = "Extended: the result lies beyond the extended format's range";

int bitWidth(std::uint64_t word)
{
    int width = 0;
    for (; word != 0; word >>= 1)
        ++width;
    return width;
}

// The full product of two 64-bit words: {high word, low word}.
std::pair<std::uint64_t, std::uint64_t> product(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aLo = a & 0xffffffffu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xffffffffu, bHi = b >> 32;
    const std::uint64_t low = aLo * bLo, cross1 = aLo * bHi, cross2 = aHi * bLo, high = aHi * bHi;
    const std::uint64_t middle = (low >> 32) + (cross1 & 0xffffffffu) + (cross2 & 0xffffffffu);
    return {high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32), (middle << 32) | (low & 0xffffffffu)};
}

// A natural number of any size, in 64-bit words, least significant first,
// with no leading zero word.
class Natural
{
public:
    Natural() = default;
    explicit Natural(std::uint64_t value)
    {
        if (value != 0)
            m_words.push_back(value);
    }

    static Natural powerOfTwo(int exponent) { return Natural(1).shiftedLeft(exponent); }

    bool isZero() const { return m_words.empty(); }
    std::uint64_t lowWord() const { return isZero() ? 0 : m_words.front(); }

    int bitLength() const { return isZero() ? 0 : int(m_words.size() - 1) * 64 + bitWidth(m_words.back()); }

    bool bit(int index) const
    {
        const std::size_t word = std::size_t(index / 64);
        return word < m_words.size() && (m_words[word] >> (index % 64) & 1);
    }

    // Whether any of the `count` lowest bits is set.
    bool anyBitBelow(int count) const
    {
        const std::size_t whole = std::min(std::size_t(count / 64), m_words.size());
        if (std::any_of(m_words.begin(), m_words.begin() + std::ptrdiff_t(whole),
                        [](std::uint64_t w) { return w != 0; }))
            return true;
        return whole < m_words.size() && count % 64 != 0 && (m_words[whole] << (64 - count % 64)) != 0;
    }

    Natural shiftedLeft(int count) const
    {
        if (isZero())
            return {};
        Natural result;
        result.m_words.assign(std::size_t(count / 64), 0);
        const int bits = count % 64;
        std::uint64_t carried = 0;
        for (std::uint64_t word : m_words) {
            result.m_words.push_back(bits == 0 ? word : (word << bits) | carried);
            carried = bits == 0 ? 0 : word >> (64 - bits);
        }
        result.m_words.push_back(carried);
        return result.trimmed();
    }

    Natural shiftedRight(int count) const
    {
        const std::size_t whole = std::size_t(count / 64);
        if (whole >= m_words.size())
            return {};
        const int bits = count % 64;
        Natural result;
        for (std::size_t i = whole; i < m_words.size(); ++i) {
            const std::uint64_t next = i + 1 < m_words.size() ? m_words[i + 1] : 0;
            result.m_words.push_back(bits == 0 ? m_words[i] : (m_words[i] >> bits) | (next << (64 - bits)));
        }
        return result.trimmed();
    }

    // The quotient, rounded down.
    Natural dividedBy(std::uint32_t divisor) const
    {
        Natural result;
        result.m_words.resize(m_words.size());
        std::uint64_t remainder = 0;
        for (std::size_t i = m_words.size(); i-- > 0;) {
            const std::uint64_t high = (remainder << 32) | (m_words[i] >> 32);
            const std::uint64_t low = ((high % divisor) << 32) | (m_words[i] & 0xffffffffu);
            result.m_words[i] = ((high / divisor) << 32) | (low / divisor);
            remainder = low % divisor;
        }
        return result.trimmed();
    }

    friend Natural operator+(const Natural &a, const Natural &b)
    {
        const Natural &longer = a.m_words.size() >= b.m_words.size() ? a : b;
        const Natural &shorter = a.m_words.size() >= b.m_words.size() ? b : a;
        Natural sum = longer;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < sum.m_words.size() && (carry != 0 || i < shorter.m_words.size()); ++i) {
            const std::uint64_t addend = i < shorter.m_words.size() ? shorter.m_words[i] : 0;
            const std::uint64_t partial = sum.m_words[i] + addend;
            sum.m_words[i] = partial + carry;
            carry = (partial < addend) || (sum.m_words[i] < carry);
        }
        if (carry != 0)
            sum.m_words.push_back(carry);
        return sum;
    }

    // Subtracts b ≤ *this.
    Natural &operator-=(const Natural &b)
    {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < m_words.size() && (borrow != 0 || i < b.m_words.size()); ++i) {
            const std::uint64_t subtrahend = i < b.m_words.size() ? b.m_words[i] : 0;
            const std::uint64_t word = m_words[i];
            m_words[i] = word - subtrahend - borrow;
            borrow = (word < subtrahend) || (word - subtrahend < borrow);
        }
        trimmed();
        return *this;
    }

    friend Natural operator-(Natural a, const Natural &b) { return a -= b; }

    // 2 · *this + bit.
    void doubleAndAdd(bool bit)
    {
        std::uint64_t carried = bit;
        for (std::uint64_t &word : m_words) {
            const std::uint64_t top = word >> 63;
            word = (word << 1) | carried;
            carried = top;
        }
        if (carried != 0)
            m_words.push_back(carried);
    }

    friend Natural operator*(const Natural &a, const Natural &b)
    {
        if (a.isZero() || b.isZero())
            return {};
        Natural result;
        result.m_words.assign(a.m_words.size() + b.m_words.size(), 0);
        for (std::size_t i = 0; i < a.m_words.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.m_words.size(); ++j) {
                // a·b + carry + word stays below 2^128.
                auto [high, low] = product(a.m_words[i], b.m_words[j]);
                low += carry;
                high += low < carry;
                std::uint64_t &word = result.m_words[i + j];
                word += low;
                high += word < low;
                carry = high;
            }
            result.m_words[i + b.m_words.size()] = carry;
        }
        return result.trimmed();
    }

    friend std::strong_ordering operator<=>(const Natural &a, const Natural &b)
    {
        if (a.m_words.size() != b.m_words.size())
            return a.m_words.size() <=> b.m_words.size();
        for (std::size_t i = a.m_words.size(); i-- > 0;) {
            if (a.m_words[i] != b.m_words[i])
                return a.m_words[i] <=> b.m_words[i];
        }
        return std::strong_ordering::equal;
    }

    struct Division;
    // Long division, one bit of the quotient at a time; the divisor must
    // not be zero.
    friend Division divide(const Natural &dividend, const Natural &divisor);

private:
    Natural &trimmed()
    {
        while (!m_words.empty() && m_words.back() == 0)
            m_words.pop_back();
        return *this;
    }

    std::vector<std::uint64_t> m_words;
};

struct Natural::Division {
    Natural quotient;
    Natural remainder;
};

Natural::Division divide(const Natural &dividend, const Natural &divisor)
{
    Natural::Division result;
    result.quotient.m_words.assign(dividend.m_words.size(), 0);
    for (int i = dividend.bitLength() - 1; i >= 0; --i) {
        result.remainder.doubleAndAdd(dividend.bit(i));
        if (result.remainder >= divisor) {
            result.remainder -= divisor;
            result.quotient.m_words[std::size_t(i / 64)] |= std::uint64_t(1) << (i % 64);
        }
    }
    result.quotient.trimmed();
    return result;
}

// value · 2^powerOfTwo, rounded down to a whole number.
Natural scaled(const Natural &value, int powerOfTwo)
{
    return powerOfTwo >= 0 ? value.shiftedLeft(powerOfTwo) : value.shiftedRight(-powerOfTwo);
}

// value / 2^dropped rounded to the nearest whole number, ties to even;
// `sticky` tells that the exact value lies a little above `value`.
Natural roundedAt(const Natural &value, int dropped, bool sticky)
{
    if (dropped <= 0)
        return scaled(value, -dropped);
    Natural kept = value.shiftedRight(dropped);
    const bool half = value.bit(dropped - 1);
    const bool beyondHalf = sticky || value.anyBitBelow(dropped - 1);
    if (half && (beyondHalf || kept.bit(0)))
        kept = kept + Natural(1);
    return kept;
}

// A fixed-point number: value · 2^-precision.
Natural multiplied(const Natural &a, const Natural &b, int precision)
{
    return (a * b).shiftedRight(precision);
}

struct Signed {
    bool negative;
    Natural magnitude;
};

Signed operator+(const Signed &a, const Signed &b)
{
    if (a.negative == b.negative)
        return {a.negative, a.magnitude + b.magnitude};
    if (a.magnitude < b.magnitude)
        return {b.negative, b.magnitude - a.magnitude};
    return {a.negative, a.magnitude - b.magnitude};
}

// 2·atanh(s) = ln((1 + s) / (1 − s)) for 0 ≤ s ≤ 1/3, in fixed point. Each
// step rounds down; the result lies less than 2·precision + 6 units below
// the exact value for this s (see correctlyRounded).
Natural twiceAtanh(const Natural &s, int precision)
{
    const Natural square = multiplied(s, s, precision);
    Natural power = s;
    Natural sum = s;
    for (std::uint32_t k = 3;; k += 2) {
        power = multiplied(power, square, precision);
        if (power.isZero())
            return sum.shiftedLeft(1);
        sum = sum + power.dividedBy(k);
    }
}

// ln 2 = 2·atanh(1/3) in fixed point, with so many bits more than the
// precision that n·ln 2 stays less than 2 units low for |n| ≤ 2^15.
constexpr int ln2Guard = 64;

Natural fineLn2(int precision)
{
    const int fine = precision + ln2Guard;
    return twiceAtanh(Natural::powerOfTwo(fine).dividedBy(3), fine);
}

Natural timesLn2(const Natural &n, const Natural &fineLn2)
{
    return (n * fineLn2).shiftedRight(ln2Guard);
}

// e^r for |r| = magnitude · 2^-precision ≤ 0.35, in fixed point, by its
// Taylor series: the sum of the even terms and that of the odd ones.
Natural expSeries(const Natural &magnitude, bool negative, int precision)
{
    Natural term = Natural::powerOfTwo(precision);
    Natural even = term;
    Natural odd;
    for (std::uint32_t n = 1; !term.isZero(); ++n) {
        term = multiplied(term, magnitude, precision).dividedBy(n);
        Natural &sum = n % 2 == 0 ? even : odd;
        sum = sum + term;
    }
    return negative ? even - odd : even + odd;
}

// ± magnitude · 2^scale, near an exact value.
struct Approximation {
    bool negative;
    Natural magnitude;
    int scale;
};

// A 64-bit significand and its exponent, as in Extended.
struct Parts {
    int exponent;
    std::uint64_t significand;

    friend bool operator==(const Parts &, const Parts &) = default;
};

// The nearest 64-bit significand to value · 2^scale, ties to even; `sticky`
// tells that the exact value lies a little above `value`, which then must
// have at least 65 bits.
Parts nearestParts(const Natural &value, int scale, bool sticky)
{
    int dropped = value.bitLength() - 64;
    Natural kept = roundedAt(value, dropped, sticky);
    if (kept.bitLength() > 64) { // rounded up to the next power of two
        kept = kept.shiftedRight(1);
        ++dropped;
    }
    return {scale + dropped + 63, kept.lowWord()};
}

} // namespace

struct Extended::Rounding {
    static Extended of(bool negative, const Parts &parts)
    {
        contract::require(parts.exponent >= minExponent && parts.exponent <= maxExponent, beyondTheRange);
        return Extended(negative, parts.exponent, parts.significand);
    }

    // The extended number nearest to (−1)^negative · value · 2^scale.
    static Extended nearest(bool negative, const Natural &value, int scale, bool sticky = false)
    {
        if (value.isZero())
            return Extended(false, 0, 0);
        return of(negative, nearestParts(value, scale, sticky));
    }

    // Rounds a logarithm or an exponential correctly (Ziv's strategy).
    // `approximate(p)` works the value out in fixed point with p fraction
    // bits, each step rounding down by less than one unit 2^-p, and stays
    // within 2p + 8 units of the exact value:
    // - 2·atanh(s) for 0 ≤ s ≤ 1/3 from s taken down to a unit: the square
    //   is low by less than 1.7 units, every power s^k by less than 1.7,
    //   each of the at most 0.32p + 1 terms s^k / k by less than 1.6, and
    //   the tail after the first power that vanishes is below 0.7; all in
    //   all less than p + 3, doubled 2p + 6;
    // - n·ln 2 (|n| ≤ 2^15) is low by less than 2 units;
    // - ln x = e·ln 2 + 2·atanh(s) is thus within 2p + 8;
    // - e^r: r = x − k·ln 2 is within 2 units of its exact value, which
    //   moves e^r (≤ 1.42) by less than 2.9 units; every term |r|^n / n!
    //   computed is low by less than 1.6 units, there are at most p of
    //   them, and the tail after the first one that vanishes is below 2.5:
    //   within 1.6p + 5.4.
    // The value lies between the two ends of that interval, so when both
    // round to the same number, so does the value. Otherwise the work is
    // done again with twice the precision. That ends for every argument:
    // by the Lindemann–Weierstrass theorem ln x and e^x are transcendental
    // for rational x other than 1 and 0 respectively, so no result but
    // ln 1 = 0 (answered apart) lies exactly on a halfway point between two
    // extended numbers, which are rationals, and some precision leaves the
    // halfway points outside the interval. Results a hair beside one, such
    // as e^(2^-64) = 1 + 2^-64 + 2^-129 + …, take a second round.
    template <typename Approximate>
    static Extended correctlyRounded(Approximate approximate)
    {
        for (int precision = 128;; precision *= 2) {
            const Approximation value = approximate(precision);
            const Natural error(std::uint64_t(2 * precision + 8));
            if (value.magnitude <= error)
                continue; // the sign is not known yet
            const Parts low = nearestParts(value.magnitude - error, value.scale, false);
            const Parts high = nearestParts(value.magnitude + error, value.scale, false);
            if (low == high)
                return of(value.negative, low);
        }
    }
};

Extended::Extended(bool negative, int exponent, std::uint64_t significand)
    : m_negative(negative),
      m_exponent(exponent),
      m_significand(significand)
{
}

Extended::Extended(double value)
    : m_negative(std::signbit(value)),
      m_exponent(0),
      m_significand(0)
{
    contract::require(std::isfinite(value), "Extended: the value must be finite, not infinite or NaN");
    if (value == 0)
        return;
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent); // in [0.5, 1)
    m_significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    m_exponent = binaryExponent - 1;
}

Extended Extended::ratio(std::uint64_t numerator, std::uint64_t denominator)
{
    contract::require(denominator != 0, "Extended::ratio: the denominator must not be zero");
    // 2^130 · numerator / denominator has more than 66 bits, so the
    // remainder falls below the halfway bit.
    constexpr int shift = 130;
    const auto [quotient, remainder] = divide(Natural(numerator).shiftedLeft(shift), Natural(denominator));
    return Rounding::nearest(false, quotient, -shift, !remainder.isZero());
}

double Extended::toDouble() const
{
    using limits = std::numeric_limits<double>;
    // Below the double's normal range its significand has fewer bits.
    const int bits = limits::digits - std::max(0, limits::min_exponent - 1 - m_exponent);
    const int dropped = 64 - bits;
    const Natural kept = roundedAt(Natural(m_significand), dropped, false);
    const int exponent = m_exponent - 63 + dropped; // the value is kept · 2^exponent
    contract::require(kept.isZero() || kept.bitLength() + exponent <= limits::max_exponent,
                      "Extended::toDouble: the value lies beyond the double's range");
    const double magnitude = std::ldexp(static_cast<double>(kept.lowWord()), exponent);
    return m_negative ? -magnitude : magnitude;
}

Extended Extended::operator-() const
{
    return Extended(!m_negative, m_exponent, m_significand);
}

Extended operator*(const Extended &a, const Extended &b)
{
    const Natural exact = Natural(a.m_significand) * Natural(b.m_significand);
    return Extended::Rounding::nearest(a.m_negative != b.m_negative, exact, a.m_exponent + b.m_exponent - 126);
}

Extended operator/(const Extended &a, const Extended &b)
{
    contract::require(b.m_significand != 0, "Extended: division by zero");
    // 2^65 · a / b lies in (2^64, 2^66): at least one bit beyond the
    // significand, and the remainder below it.
    constexpr int shift = 65;
    const auto [quotient, remainder] = divide(Natural(a.m_significand).shiftedLeft(shift), Natural(b.m_significand));
    return Extended::Rounding::nearest(a.m_negative != b.m_negative, quotient, a.m_exponent - b.m_exponent - shift,
                                       !remainder.isZero());
}

namespace {

// A significand at or above √2 · 2^63 is halved before its logarithm, so that
// the series runs on arguments near 1.
constexpr std::uint64_t sqrt2Significand = 0xB504F333F9DE6484u;

} // namespace

Extended ln(const Extended &x)
{
    contract::require(!x.m_negative && x.m_significand != 0, "ln: the argument must be positive");
    if (x == Extended(1.0))
        return Extended(0.0);
    // x = m · 2^e with m in [√2/2, √2); ln x = e · ln 2 + 2·atanh((m − 1)/(m + 1)).
    const bool halved = x.m_significand >= sqrt2Significand;
    const int e = x.m_exponent + halved;
    const Natural m = Natural(x.m_significand).shiftedLeft(halved ? 0 : 1); // m · 2^64
    const Natural one = Natural::powerOfTwo(64);
    const bool below1 = m < one;
    const Natural distance = below1 ? one - m : m - one;
    return Extended::Rounding::correctlyRounded([&](int precision) {
        const Natural s = divide(distance.shiftedLeft(precision), m + one).quotient;
        const Natural multiple = timesLn2(Natural(std::uint64_t(std::abs(e))), fineLn2(precision));
        const Signed sum = Signed{below1, twiceAtanh(s, precision)} + Signed{e < 0, multiple};
        return Approximation{sum.negative, sum.magnitude, -precision};
    });
}

Extended exp(const Extended &x)
{
    // e^±16384 lies far beyond the format; the exact limits are checked
    // when the result is rounded.
    contract::require(x.m_significand == 0 || x.m_exponent < 14, beyondTheRange);
    return Extended::Rounding::correctlyRounded([&](int precision) {
        // |x| = k · ln 2 + r with |r| ≤ ln 2 / 2; e^|x| = 2^k · e^r.
        const Natural magnitude = scaled(Natural(x.m_significand), x.m_exponent - 63 + precision);
        const Natural fine = fineLn2(precision);
        const Natural ln2Fixed = fine.shiftedRight(ln2Guard);
        const Natural k = divide(magnitude + ln2Fixed.shiftedRight(1), ln2Fixed).quotient;
        const Signed r = Signed{false, magnitude} + Signed{true, timesLn2(k, fine)};
        const Natural power = expSeries(r.magnitude, r.negative != x.m_negative, precision);
        const int kSigned = x.m_negative ? -int(k.lowWord()) : int(k.lowWord());
        return Approximation{false, power, kSigned - precision};
    });
}
