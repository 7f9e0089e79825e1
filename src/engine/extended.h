#pragma once

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559, "results are stored as IEEE 754 doubles");

// A number in the 80-bit extended format: a 64-bit significand and a wide
// exponent. Every operation gives the exact result rounded to the nearest
// such number, ties to even. The natural logarithm and exponential are
// worked out to some 120 bits first and then rounded once, so they round
// the same way unless the exact value lies within 2^-120 of a halfway point.
//
// The results are computed in this format and stored as doubles; the last
// digits the pages print depend on every bit. It is made of integer
// arithmetic alone, so every target computes the same bits, whatever its
// long double is (the x87 format, IEEE binary128 or plain double).
//
// The values met here are far from the format's limits: infinities, NaNs
// and subnormal numbers are not provided.
class Extended
{
public:
    // Exactly the double's value.
    Extended(double value);

    // The extended number nearest to numerator / denominator, as a compiler
    // reads a decimal constant such as 0.99L (99 / 100).
    static Extended ratio(std::uint64_t numerator, std::uint64_t denominator);

    // The nearest double, ties to even: the value as the pages store it.
    double toDouble() const;

    Extended operator-() const;
    friend Extended operator*(const Extended &a, const Extended &b);
    friend Extended operator/(const Extended &a, const Extended &b);

    friend Extended ln(const Extended &x);
    friend Extended exp(const Extended &x);

    friend bool operator==(const Extended &, const Extended &) = default;

private:
    struct Wide;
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
