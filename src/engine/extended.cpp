#include "engine/extended.h"

#include <cmath>

namespace {

// An unsigned 128-bit integer.
struct U128 {
    std::uint64_t hi;
    std::uint64_t lo;

    bool isZero() const { return hi == 0 && lo == 0; }
    bool topBit() const { return hi >> 63; }
};

bool operator<(const U128 &a, const U128 &b)
{
    return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
}

U128 operator+(const U128 &a, const U128 &b)
{
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo), lo};
}

U128 operator-(const U128 &a, const U128 &b)
{
    return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo};
}

U128 shiftedLeft(const U128 &a, int count)
{
    if (count == 0)
        return a;
    if (count >= 64)
        return {a.lo << (count - 64), 0};
    return {(a.hi << count) | (a.lo >> (64 - count)), a.lo << count};
}

U128 shiftedRight(const U128 &a, int count)
{
    if (count == 0)
        return a;
    if (count >= 128)
        return {0, 0};
    if (count >= 64)
        return {0, a.hi >> (count - 64)};
    return {a.hi >> count, (a.lo >> count) | (a.hi << (64 - count))};
}

int leadingZeros(const U128 &a)
{
    int count = 0;
    for (U128 probe = a; !probe.topBit() && count < 128; probe = shiftedLeft(probe, 1))
        ++count;
    return count;
}

// The full product of two 64-bit numbers.
U128 product(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aLo = a & 0xffffffffu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xffffffffu, bHi = b >> 32;
    const std::uint64_t low = aLo * bLo, cross1 = aLo * bHi, cross2 = aHi * bLo, high = aHi * bHi;
    const std::uint64_t middle = (low >> 32) + (cross1 & 0xffffffffu) + (cross2 & 0xffffffffu);
    return {high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32), (middle << 32) | (low & 0xffffffffu)};
}

} // namespace

// A number with a 128-bit significand, in which the logarithm and the
// exponential are worked out before they are rounded to the extended
// format: (−1)^negative × significand × 2^(exponent − 127). The operations
// here truncate; the results carry some 120 correct bits.
struct Extended::Wide {
    bool negative = false;
    int exponent = 0;
    U128 significand{0, 0};

    static Wide of(const Extended &x) { return {x.m_negative, x.m_exponent, {x.m_significand, 0}}; }

    static Wide integer(std::uint64_t value) { return normalized(false, 127, {0, value}); }

    static Wide normalized(bool negative, int exponent, const U128 &significand)
    {
        if (significand.isZero())
            return {};
        const int shift = leadingZeros(significand);
        return {negative, exponent - shift, shiftedLeft(significand, shift)};
    }

    bool isZero() const { return significand.isZero(); }

    Wide operator-() const { return {!negative, exponent, significand}; }

    Wide scaled(int powerOfTwo) const { return {negative, exponent + powerOfTwo, significand}; }

    friend Wide operator+(const Wide &a, const Wide &b)
    {
        if (a.isZero())
            return b;
        if (b.isZero())
            return a;
        const bool aLarger = a.exponent != b.exponent ? a.exponent > b.exponent : !(a.significand < b.significand);
        const Wide &large = aLarger ? a : b;
        const Wide &small = aLarger ? b : a;
        const U128 aligned = shiftedRight(small.significand, large.exponent - small.exponent);
        if (large.negative != small.negative)
            return normalized(large.negative, large.exponent, large.significand - aligned);
        const U128 sum = large.significand + aligned;
        if (sum < large.significand) // carried out of the top bit
            return {large.negative, large.exponent + 1, {(sum.hi >> 1) | (std::uint64_t(1) << 63), (sum.lo >> 1) | (sum.hi << 63)}};
        return {large.negative, large.exponent, sum};
    }

    friend Wide operator-(const Wide &a, const Wide &b) { return a + -b; }

    friend Wide operator*(const Wide &a, const Wide &b)
    {
        if (a.isZero() || b.isZero())
            return {};
        // The top half of the 256-bit product, from the four partial products.
        const U128 high = product(a.significand.hi, b.significand.hi);
        const U128 cross1 = product(a.significand.hi, b.significand.lo);
        const U128 cross2 = product(a.significand.lo, b.significand.hi);
        const U128 low = product(a.significand.lo, b.significand.lo);
        const U128 middle = U128{0, cross1.lo} + U128{0, cross2.lo} + U128{0, low.hi};
        const U128 top = high + U128{0, cross1.hi} + U128{0, cross2.hi} + U128{0, middle.hi};
        const int exponent = a.exponent + b.exponent;
        if (top.topBit())
            return {a.negative != b.negative, exponent + 1, top};
        return {a.negative != b.negative, exponent, shiftedLeft(top, 1) + U128{0, middle.lo >> 63}};
    }

    // The quotient's 128 leading bits, and whether anything is left over.
    static Wide divide(const Wide &a, const Wide &b, bool *inexact)
    {
        if (a.isZero()) {
            *inexact = false;
            return {};
        }
        U128 remainder = a.significand;
        U128 quotient{0, 0};
        int exponent = a.exponent - b.exponent;
        if (remainder < b.significand) {
            --exponent;
        } else {
            remainder = remainder - b.significand;
            quotient.lo = 1;
        }
        for (int bit = quotient.lo ? 1 : 0; bit < 128; ++bit) {
            const bool carried = remainder.topBit();
            remainder = shiftedLeft(remainder, 1);
            quotient = shiftedLeft(quotient, 1);
            if (carried || !(remainder < b.significand)) {
                remainder = remainder - b.significand;
                quotient.lo |= 1;
            }
        }
        *inexact = !remainder.isZero();
        return {a.negative != b.negative, exponent, quotient};
    }

    friend Wide operator/(const Wide &a, const Wide &b)
    {
        bool inexact = false;
        return divide(a, b, &inexact);
    }

    // The nearest extended number, ties to even; `inexact` tells that the
    // value lies a little beyond these 128 bits.
    Extended rounded(bool inexact = false) const
    {
        if (isZero())
            return Extended(false, 0, 0);
        std::uint64_t kept = significand.hi;
        int keptExponent = exponent;
        const bool half = significand.lo >> 63;
        const bool beyondHalf = (significand.lo << 1) != 0 || inexact;
        if (half && (beyondHalf || (kept & 1))) {
            if (++kept == 0) {
                kept = std::uint64_t(1) << 63;
                ++keptExponent;
            }
        }
        return Extended(negative, keptExponent, kept);
    }

    // Whether `term` no longer changes `sum` within these 128 bits.
    static bool negligible(const Wide &term, const Wide &sum)
    {
        return term.isZero() || term.exponent < sum.exponent - 130;
    }

    // 2·atanh(s) = ln((1 + s) / (1 − s)), for |s| well below 1.
    static Wide twiceAtanh(const Wide &s)
    {
        const Wide square = s * s;
        Wide power = s;
        Wide sum = s;
        for (std::uint64_t k = 3;; k += 2) {
            power = power * square;
            const Wide term = power / integer(k);
            if (negligible(term, sum))
                break;
            sum = sum + term;
        }
        return sum.scaled(1);
    }

    static const Wide &ln2()
    {
        static const Wide value = twiceAtanh(integer(1) / integer(3));
        return value;
    }

    // n · ln 2 for a whole number n.
    static Wide timesLn2(long n)
    {
        const Wide magnitude = integer(std::uint64_t(n < 0 ? -n : n)) * ln2();
        return n < 0 ? -magnitude : magnitude;
    }
};

namespace {

// A significand at or above √2 · 2^63 is halved before its logarithm, so that
// the series runs on arguments near 1.
constexpr std::uint64_t sqrt2Significand = 0xB504F333F9DE6484u;

} // namespace

Extended::Extended(bool negative, int exponent, std::uint64_t significand)
    : m_negative(negative)
    , m_exponent(exponent)
    , m_significand(significand)
{
}

Extended::Extended(double value)
    : m_negative(std::signbit(value))
    , m_exponent(0)
    , m_significand(0)
{
    if (value == 0)
        return;
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent); // in [0.5, 1)
    m_significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    m_exponent = binaryExponent - 1;
}

Extended Extended::ratio(std::uint64_t numerator, std::uint64_t denominator)
{
    bool inexact = false;
    const Wide quotient = Wide::divide(Wide::integer(numerator), Wide::integer(denominator), &inexact);
    return quotient.rounded(inexact);
}

double Extended::toDouble() const
{
    if (m_significand == 0)
        return m_negative ? -0.0 : 0.0;
    constexpr int dropped = 64 - std::numeric_limits<double>::digits;
    std::uint64_t kept = m_significand >> dropped;
    const std::uint64_t rest = m_significand & ((std::uint64_t(1) << dropped) - 1);
    const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
    if (rest > half || (rest == half && (kept & 1)))
        ++kept; // may reach 2^53, which a double holds exactly
    const double magnitude = std::ldexp(static_cast<double>(kept), m_exponent - 63 + dropped);
    return m_negative ? -magnitude : magnitude;
}

Extended Extended::operator-() const
{
    return Extended(!m_negative, m_exponent, m_significand);
}

Extended operator*(const Extended &a, const Extended &b)
{
    // Two 64-bit significands multiply exactly into 128 bits.
    return (Extended::Wide::of(a) * Extended::Wide::of(b)).rounded();
}

Extended operator/(const Extended &a, const Extended &b)
{
    bool inexact = false;
    const Extended::Wide quotient = Extended::Wide::divide(Extended::Wide::of(a), Extended::Wide::of(b), &inexact);
    return quotient.rounded(inexact);
}

Extended ln(const Extended &x)
{
    using Wide = Extended::Wide;
    // x = m · 2^e with m in [√2/2, √2); ln x = e · ln 2 + 2·atanh((m − 1)/(m + 1)).
    int e = x.m_exponent;
    Wide m{false, 0, {x.m_significand, 0}};
    if (x.m_significand >= sqrt2Significand) {
        m = m.scaled(-1);
        ++e;
    }
    const Wide one = Wide::integer(1);
    return (Wide::twiceAtanh((m - one) / (m + one)) + Wide::timesLn2(e)).rounded();
}

Extended exp(const Extended &x)
{
    using Wide = Extended::Wide;
    // x = k · ln 2 + r with |r| ≤ ln 2 / 2; e^x = 2^k · e^r, e^r by its series.
    // Any whole k near x / ln 2 does: the rounding of k does not reach the result.
    const long k = std::lround(x.toDouble() / 0.6931471805599453);
    const Wide r = Wide::of(x) - Wide::timesLn2(k);
    Wide term = Wide::integer(1);
    Wide sum = term;
    for (std::uint64_t n = 1;; ++n) {
        term = term * r / Wide::integer(n);
        if (Wide::negligible(term, sum))
            break;
        sum = sum + term;
    }
    return sum.scaled(int(k)).rounded();
}
