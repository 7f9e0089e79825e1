#pragma once

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559, "results are stored as IEEE 754 doubles");

// A number in the 80-bit extended format: a 64-bit significand and an
// exponent. Every operation, the natural logarithm and the exponential
// included, gives the exact result rounded to the nearest such number, ties
// to even.
//
// The results are computed in this format and stored as doubles; the last
// digits the pages print depend on every bit. It is made of integer
// arithmetic alone, so every target computes the same bits, whatever its
// long double is (the x87 format, IEEE binary128 or plain double).
//
// The domain: the format's normal numbers, 2^-16382 ≤ |x| < 2^16384, and
// zero. There are no infinities, NaNs or subnormal numbers: an argument
// outside a function's domain, or a result beyond that range (a product, a
// quotient, e^x for x outside about [−11355.1, 11356.5]), ends the program
// with a message.
class Extended
{
public:
    // Exactly the double's value; it must be finite.
    Extended(double value);

    // The extended number nearest to numerator / denominator, as a compiler
    // reads a decimal constant such as 0.99L (99 / 100). The denominator
    // must not be zero.
    static Extended ratio(std::uint64_t numerator, std::uint64_t denominator);

    // The nearest double, ties to even, a subnormal one below the double's
    // normal range: the value as the pages store it. The value must not
    // round beyond the largest double.
    double toDouble() const;

    Extended operator-() const;
    friend Extended operator*(const Extended &a, const Extended &b);
    // b must not be zero.
    friend Extended operator/(const Extended &a, const Extended &b);

    // x must be positive.
    friend Extended ln(const Extended &x);
    friend Extended exp(const Extended &x);

    friend bool operator==(const Extended &, const Extended &) = default;

private:
    struct Rounding;
    Extended(bool negative, int exponent, std::uint64_t significand);

    // (−1)^negative × significand × 2^(exponent − 63), the significand's
    // top bit set; zero when the significand is.
    bool m_negative;
    int m_exponent;
    std::uint64_t m_significand;
};

// Every value that the computation keeps is rounded to double when it is
// stored.
inline double stored(const Extended &value)
{
    return value.toDouble();
}
