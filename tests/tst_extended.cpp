/*
 * Tests the integer-built Extended type against values worked out independently: products and
 * quotients, ratios of 64-bit integers, ln and exp, and the conversion back to double. Data
 * functions write each case as Bits, a sign, a 64-bit significand and a binary exponent. The
 * helper make turns these parts into Extended values through ratio and multiplications by powers
 * of two, the same exact operations for inputs and expected results. compareExactly asks for
 * equality of the whole value. Calls outside the domain must end the program with a given message.
 * Where long double is the x87 format, its hardware serves as a second reference.
 */
#include "core/extended.h"
#include "contract_failure.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

// The extended format made of integers: every operation gives the exact
// result rounded to nearest, ties to even. The expected values were worked
// out apart from the code under test, with exact rational arithmetic and
// 80-digit decimal or 600-bit binary arithmetic.
class ExtendedTest : public QObject
{
    Q_OBJECT

private slots:
    void arithmeticRoundsTheExactResult_data();
    void arithmeticRoundsTheExactResult();
    void ratiosAreTheNearestNumbers_data();
    void ratiosAreTheNearestNumbers();
    void lnAndExpAreCorrectlyRounded_data();
    void lnAndExpAreCorrectlyRounded();
    void lnAndExpBesideHalfwayPoints();
    void toDoubleRoundsOnceBelowTheNormalRange_data();
    void toDoubleRoundsOnceBelowTheNormalRange();
    void outsideTheDomainEndsTheProgram_data();
    void outsideTheDomainEndsTheProgram();
    void agreesWithTheX87Format();
};

namespace {

// Parts of a value as the rows write them: with the significand's top bit set, exponent e puts the
// number in [2^e, 2^(e+1)); for example {false, 0xc000000000000000, 0} is 3·2^62·2^−63 = 1.5.
struct Bits {
    bool negative;
    quint64 significand;
    int exponent; // the value is ± significand · 2^(exponent − 63)
};

// value · 2^exponent, by powers of two that doubles hold.
Extended scaled(Extended value, int exponent)
{
    // ldexp only yields doubles between the subnormals and 2^1023, so larger shifts go in steps of
    // 2^1000; e.g. exponent 16383 − 63 = 16320 takes 16 steps of 2^1000 and then a final 2^320.
    constexpr int step = 1000;
    for (; exponent > step; exponent -= step)
        value = value * Extended(std::ldexp(1.0, step));
    for (; exponent < -step; exponent += step)
        value = value * Extended(std::ldexp(1.0, -step));
    return value * Extended(std::ldexp(1.0, exponent));
}

Extended make(const Bits &bits)
{
    // The significand stands for a number with 63 bits after the point, hence the shift of
    // exponent − 63 after ratio turns the integer into an Extended.
    const Extended magnitude = scaled(Extended::ratio(bits.significand, 1), bits.exponent - 63);
    return bits.negative ? -magnitude : magnitude;
}

#if defined(__x86_64__) || defined(__i386__)
// The bits of an x87 extended number: a 64-bit significand, then the sign
// and the biased exponent.
Bits bitsOf(long double value)
{
    quint64 significand;
    quint16 signAndExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&value) + sizeof significand, sizeof signAndExponent);
    // Bit 15 of the upper word is the sign and the low 15 bits are the exponent biased by 16383;
    // x87 keeps the leading bit in the significand, so it maps onto Bits unshifted. For example,
    // 1.0L has exponent field 16383 and significand 0x8000000000000000, which gives exponent 0.
    return {bool(signAndExponent >> 15), significand, (signAndExponent & 0x7fff) - 16383};
}
#endif

// Only within the double's range.
QByteArray describe(const Extended &x)
{
    // The value is rounded to a double first, so two Extended numbers that differ only beyond 53
    // bits print alike; 21 digits are more than the 17 that single out any double.
    return QByteArray::number(x.toDouble(), 'g', 21);
}

void compareExactly(const Extended &actual, const Extended &expected)
{
    // Equality of whole values, not a tolerance: one unit in the 64th bit is a failure.
    if (!(actual == expected))
        QFAIL("got " + describe(actual) + ", expected " + describe(expected));
}

} // namespace

void ExtendedTest::arithmeticRoundsTheExactResult_data()
{
    QTest::addColumn<char>("operation");
    QTest::addColumn<Extended>("a");
    QTest::addColumn<Extended>("b");
    QTest::addColumn<Extended>("expected");

    // The second row is also a tie: (2^63 + 1)·3·2^62 cut to 64 bits is 0xc000000000000001 and a
    // half, which goes to the even 0xc000000000000002.
    const struct {
        char operation;
        Bits a, b, expected;
    } rows[] = {
        // (2^63 + x)(2^63 + y) with xy = 2^62: the dropped half is exactly a half.
        {'*', {false, 0x8000000080000000u, 0}, {false, 0x8000000080000000u, 0}, {false, 0x8000000100000000u, 0}},
        {'*', {false, 0x8000000000000001u, 0}, {false, 0xc000000000000000u, 0}, {false, 0xc000000000000002u, 0}},
        {'*', {true, 0xe513270e269e0d37u, -17}, {true, 0x9818e811892f902bu, 3}, {false, 0x8819a8a51cadb106u, -13}},
        {'/', {true, 0xe513270e269e0d37u, -17}, {true, 0x9818e811892f902bu, 3}, {false, 0xc0c81e53a762b01fu, -20}},
        {'*', {false, 0x81e74ef5e8e25d94u, -7}, {true, 0xeb0d549b6f03675au, -16}, {true, 0xee8c3253091e4830u, -23}},
        {'/', {false, 0x81e74ef5e8e25d94u, -7}, {true, 0xeb0d549b6f03675au, -16}, {true, 0x8d7b08aa27d24986u, 8}},
        {'*', {true, 0xecad4a268d116eceu, -17}, {false, 0xf28c105d1fb17c23u, -6}, {true, 0xe03d4dfdeb530ba9u, -22}},
        {'/', {true, 0xecad4a268d116eceu, -17}, {false, 0xf28c105d1fb17c23u, -6}, {true, 0xf9cddfd61cd8b0ceu, -12}},
        {'*', {false, 0xf29d0da9953f48f1u, -17}, {false, 0x8cb1e29c658cda14u, -6}, {false, 0x855678d20de048b2u, -22}},
        {'/', {false, 0xf29d0da9953f48f1u, -17}, {false, 0x8cb1e29c658cda14u, -6}, {false, 0xdcb8f7e167a1e23cu, -11}},
        {'*', {true, 0xa217beaddbc496cbu, -2}, {true, 0x9e27a1c08a6a63ecu, 16}, {false, 0xc8477f7064fca706u, 14}},
        {'/', {true, 0xa217beaddbc496cbu, -2}, {true, 0x9e27a1c08a6a63ecu, 16}, {false, 0x832fe652b666bba1u, -18}},
        {'*', {true, 0xae97ba94d0eda82fu, -9}, {true, 0xa38fd547923a7369u, -8}, {false, 0xdf1968061069fae3u, -17}},
        {'/', {true, 0xae97ba94d0eda82fu, -9}, {true, 0xa38fd547923a7369u, -8}, {false, 0x88a1eb99ba49c866u, -1}},
    };
    for (const auto &row : rows) {
        // The row name shows both significands and the operation, enough to find a failing row in
        // the table.
        QTest::addRow("%016llx %c %016llx", qulonglong(row.a.significand), row.operation, qulonglong(row.b.significand))
            << row.operation << make(row.a) << make(row.b) << make(row.expected);
    }
}

void ExtendedTest::arithmeticRoundsTheExactResult()
{
    QFETCH(char, operation);
    QFETCH(Extended, a);
    QFETCH(Extended, b);
    QFETCH(Extended, expected);
    // Any operation other than '*' is taken as division; the rows use only '*' and '/'.
    compareExactly(operation == '*' ? a * b : a / b, expected);
}

void ExtendedTest::ratiosAreTheNearestNumbers_data()
{
    QTest::addColumn<quint64>("numerator");
    QTest::addColumn<quint64>("denominator");
    QTest::addColumn<Extended>("expected");

    // For example, 1/3 lies in [2^−2, 2^−1), so its significand is 2^65/3 = 0xaaaaaaaaaaaaaaaa
    // plus two thirds, which rounds up to the …ab of the first row.
    const struct {
        quint64 numerator, denominator;
        Bits expected;
    } rows[] = {
        {1, 3, {false, 0xaaaaaaaaaaaaaaabu, -2}},
        {2, 3, {false, 0xaaaaaaaaaaaaaaabu, -1}},
        {99, 100, {false, 0xfd70a3d70a3d70a4u, -1}},
        {1, 1000, {false, 0x83126e978d4fdf3bu, -10}},
        {11111111111111111111u, 10000000000000000000u, {false, 0x8e38e38e38e38e39u, 0}},
        {1818, 10000000, {false, 0xbea190dedff4c7beu, -13}},
    };
    for (const auto &row : rows)
        QTest::addRow("%llu/%llu", row.numerator, row.denominator)
            << row.numerator << row.denominator << make(row.expected);
}

void ExtendedTest::ratiosAreTheNearestNumbers()
{
    QFETCH(quint64, numerator);
    QFETCH(quint64, denominator);
    QFETCH(Extended, expected);
    compareExactly(Extended::ratio(numerator, denominator), expected);
}

void ExtendedTest::lnAndExpAreCorrectlyRounded_data()
{
    QTest::addColumn<bool>("logarithm");
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("expected");

    const struct {
        const char *function;
        Bits x, expected;
    } rows[] = {
        {"ln", {false, 0xd1c9bc701e7ea419u, 8}, {false, 0xc1417e5ea90b9c08u, 2}},
        {"ln", {false, 0x8306d03bf38b2ffcu, -5}, {true, 0xdc4fb836560ed5dau, 1}},
        {"ln", {false, 0xb9292d22e255accbu, 5}, {false, 0xf56f8069dda7c1f7u, 1}},
        {"ln", {false, 0x9293de8fc88b2875u, 7}, {false, 0x9f9a0d1d6e408a9du, 2}},
        {"ln", {false, 0xc5e818fac0433cbdu, 6}, {false, 0x93075b9e3bbca90cu, 2}},
        {"ln", {false, 0x80a61f933d6c51e3u, -6}, {true, 0x84ec24f110eb150eu, 2}},
        {"ln", {false, 0xc98893101c593af5u, -5}, {true, 0xc0c18125366b12f0u, 1}},
        {"ln", {false, 0x82f0ee99731c9452u, 7}, {false, 0x9bfdef56d6408f97u, 2}},
        {"ln", {false, 0xd071950eadec6f11u, -2}, {true, 0xe60e4d6863cc6767u, -1}},
        {"ln", {false, 0xc06329bc65b00a2du, 3}, {false, 0x9f29bb49d58b7d54u, 1}},
        {"exp", {false, 0xffb88309fadb8908u, 0}, {false, 0xebef3beb5d01f8cfu, 2}},
        {"exp", {false, 0xbef7e268ffe976abu, 3}, {false, 0x9503d5d9ff6be252u, 17}},
        {"exp", {false, 0xd7241955b91dddd9u, -4}, {false, 0x8e2d8f78e6494435u, 0}},
        {"exp", {true, 0xc9a047dc4ac87fc0u, 2}, {false, 0xf07def70051aeb58u, -10}},
        {"exp", {true, 0xb437bdb5a51149bbu, 4}, {false, 0xb50802e258093ec0u, -33}},
        {"exp", {true, 0xb5fb12e0d9090b89u, 0}, {false, 0xf716b12e8d3a926bu, -3}},
        {"exp", {false, 0x973714726c167229u, 1}, {false, 0xa9eb6c8a3c089649u, 3}},
        {"exp", {true, 0xff9ac0988df05f25u, -4}, {false, 0xe1f67ca781538cb8u, -1}},
        {"exp", {false, 0xc0099ebacd73de00u, 4}, {false, 0xc649dfeb6195ded4u, 34}},
        {"exp", {true, 0xeab06e9b65ed0de4u, 3}, {false, 0xe4e10dff31ac751au, -22}},
        // The arguments the pages use: 0.99, 0.96, 1.1111111111111111111,
        // 1.25, −1 and −500 · 0.00025.
        {"ln", {false, 0xfd70a3d70a3d70a4u, -1}, {true, 0xa4aa29f37ea5b495u, -7}},
        {"ln", {false, 0xf5c28f5c28f5c28fu, -1}, {true, 0xa734f6b6c0756e62u, -5}},
        {"ln", {false, 0x8e38e38e38e38e39u, 0}, {false, 0xd7c74108520aeb75u, -4}},
        {"ln", {false, 0xa000000000000000u, 0}, {false, 0xe47fbe3cd4d10d61u, -3}},
        {"exp", {true, 0x8000000000000000u, 0}, {false, 0xbc5ab1b16779be35u, -2}},
        {"exp", {true, 0xffffffffffffffffu, -4}, {false, 0xe1eb51276c110c3cu, -1}},
        // A hair beyond a halfway point: ln(1 − 2^−63), exp(2^−64) and
        // exp(−(2^−65 + 2^−128)).
        {"ln", {false, 0xfffffffffffffffeu, -1}, {true, 0x8000000000000001u, -63}},
        {"exp", {false, 0x8000000000000000u, -64}, {false, 0x8000000000000001u, 0}},
        {"exp", {true, 0x8000000000000001u, -65}, {false, 0xffffffffffffffffu, -1}},
        // Near the ends of the format: ln of its largest and smallest
        // numbers, exp(11356) and exp(−11355).
        {"ln", {false, 0xffffffffffffffffu, 16383}, {false, 0xb17217f7d1cf79acu, 13}},
        {"ln", {false, 0x8000000000000000u, -16382}, {true, 0xb16c8c671210eb30u, 13}},
        {"exp", {false, 0xb170000000000000u, 13}, {false, 0x97ae01b5ed4a38fcu, 16383}},
        {"exp", {true, 0xb16c000000000000u, 13}, {false, 0x92cf78ab801959c5u, -16382}},
    };
    for (const auto &row : rows) {
        // A row counts as ln only when its text equals "ln", and every other row runs exp; the
        // name shows a negative argument with a leading minus.
        QTest::addRow("%s(%s%016llx·2^%d)", row.function, row.x.negative ? "−" : "", qulonglong(row.x.significand),
                      row.x.exponent)
            << (row.function == QByteArrayView("ln")) << make(row.x) << make(row.expected);
    }
}

void ExtendedTest::lnAndExpAreCorrectlyRounded()
{
    QFETCH(bool, logarithm);
    QFETCH(Extended, x);
    QFETCH(Extended, expected);
    compareExactly(logarithm ? ln(x) : exp(x), expected);
}

namespace {

// The extended number nearest to (high · 2^64 + low + ρ) · 2^scale for
// some 0 < ρ < 1 and 0 < high < 2^63: ρ only tips an exact half upwards.
Extended nearestAbove(quint64 high, quint64 low, int scale)
{
    // high is nonzero and below 2^63, so length is 1 to 63 and both shifts below stay within 64
    // bits.
    const int length = 64 - qCountLeadingZeroBits(high);
    // The leading bit of high moves to bit 63 and the top length bits of low fill in below it,
    // giving the first 64 bits of the number.
    quint64 kept = (high << (64 - length)) | (low >> length);
    const quint64 dropped = low & ((quint64(1) << length) - 1);
    // kept stands for the number divided by 2^length, and the Bits form adds 63. For ln(1 − d)
    // with i = 1: high 2 and low 1 give length 2, kept 0x8000000000000000, dropped 1 below the
    // half 2, and exponent −129 + 63 + 2 = −64, that is 2^−64.
    int exponent = scale + 63 + length;
    // Because ρ is positive, dropped bits equal to exactly one half still mean more than half, so
    // ties round up. When kept was all ones, the carry wraps it to zero, and it becomes 2^63 one
    // binade higher.
    if (dropped >= quint64(1) << (length - 1) && ++kept == 0) {
        kept = quint64(1) << 63;
        ++exponent;
    }
    return make({false, kept, exponent});
}

} // namespace

// Where a result lies a hair beside a halfway point, the bits beyond the
// first hundred and twenty decide. Near 1 the series show it exactly:
//   ln(1 − d) = −(d + d²/2 + d³/3 + …) and ln(1 + d) = d − d²/2 + d³/3 − …
// for d = i ulp, whose first two terms are whole multiples of 2^−129 and
// 2^−128 and whose rest lies strictly between 0 and one such unit for i
// below 2^19; and e^x = 1 + x + x²/2 + … next to the two halfway points
// 1 + 2^−64 and 1 − 2^−65, where x²/2 decides only at x = ±(half an ulp)
// itself. Among the i are 63 where the first two terms make an exact tie
// (i = 2, 12, 40, … below 1, i = 6, 20, 28, … above).
void ExtendedTest::lnAndExpBesideHalfwayPoints()
{
    for (quint64 i = 1; i <= 4096; ++i) {
        const QByteArray which = "i = " + QByteArray::number(i);
        // 1 − i·2^−64 has significand 2^64 − i, written 0 − i by unsigned wrap; with d = i·2^−64,
        // d = 2i·2^64·2^−129 and d²/2 = i²·2^−129, the high and low passed to nearestAbove.
        QVERIFY2(ln(make({false, 0 - i, -1})) == -nearestAbove(2 * i, i * i, -129), "ln(1 − d), " + which);
        // Here d = i·2^−63 and d − d²/2 = (2i·2^64 − 2i²)·2^−128; borrowing one from high gives
        // high 2i − 1 and low 2^64 − 2i², which the wrap of 0 − 2i² yields.
        QVERIFY2(ln(make({false, (quint64(1) << 63) + i, 0})) == nearestAbove(2 * i - 1, 0 - 2 * i * i, -128),
                 "ln(1 + d), " + which);
    }
    const Extended one(1.0);
    const Extended up = make({false, 0x8000000000000001u, 0});    // 1 + 2^−63
    const Extended down = make({false, 0xffffffffffffffffu, -1}); // 1 − 2^−64
    for (quint64 j = 0; j < 256; ++j) {
        const QByteArray which = ", j = " + QByteArray::number(j);
        // x lies j·2^−127 above the halfway point 2^−64 between 1 and 1 + 2^−63, and x²/2 adds
        // more, so each result rounds up, j = 0 included.
        QVERIFY2(exp(make({false, (quint64(1) << 63) + j, -64})) == up, "exp(2^−64 + j·2^−127)" + which);
        // At j = 0, x²/2 = 2^−131 lifts the result above the halfway point 1 − 2^−65, so it rounds
        // to 1; from j = 1 on, −j·2^−128 outweighs it and the result goes to 1 − 2^−64.
        QVERIFY2(exp(make({true, (quint64(1) << 63) + j, -65})) == (j == 0 ? one : down),
                 "exp(−(2^−65 + j·2^−128))" + which);
        // At j = 0 the significand 0 − j would be 0, not 2^64, so these cases start from 1. Each
        // argument stays just inside a halfway point, and x²/2 is smaller than the gap.
        if (j > 0) {
            QVERIFY2(exp(make({false, 0 - j, -65})) == one, "exp(2^−64 − j·2^−128)" + which);
            QVERIFY2(exp(make({true, 0 - j, -66})) == one, "exp(−(2^−65 − j·2^−129))" + which);
        }
    }
}

void ExtendedTest::toDoubleRoundsOnceBelowTheNormalRange_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<double>("expected");

    const double least = std::numeric_limits<double>::denorm_min();
    // Rounded to 53 bits first, this would become an exact tie and go to 0.
    QTest::newRow("just above half the least") << make({false, 0x8000000000000010u, -1075}) << least;
    QTest::newRow("just above, negative") << make({true, 0x8000000000000010u, -1075}) << -least;
    QTest::newRow("half the least: tie to 0") << make({false, 0x8000000000000000u, -1075}) << 0.0;
    // 1.5 times the least lies halfway between 1 and 2 times it, and the tie goes to the even
    // multiple.
    QTest::newRow("1.5 times the least: tie to 2") << make({false, 0xc000000000000000u, -1074}) << 2 * least;
    QTest::newRow("a subnormal double") << Extended(5 * least) << 5 * least;
    // (2^64 − 1)·2^−1086 is 2^−1022 − 2^−1086, just below the least normal double, and it rounds
    // up to it.
    QTest::newRow("up to the least normal")
        << make({false, 0xffffffffffffffffu, -1023}) << std::numeric_limits<double>::min();
    // 0xfffffffffffffbff is one unit below 0xfffffffffffffc00, the halfway point between the
    // largest double's 0xfffffffffffff800 and 2^1024, so it rounds down.
    QTest::newRow("down to the largest double")
        << make({false, 0xfffffffffffffbffu, 1023}) << std::numeric_limits<double>::max();
}

void ExtendedTest::toDoubleRoundsOnceBelowTheNormalRange()
{
    QFETCH(Extended, value);
    QFETCH(double, expected);
    QCOMPARE(value.toDouble(), expected);
    // The sign is compared apart, so a zero result must also carry the expected sign.
    QCOMPARE(std::signbit(value.toDouble()), std::signbit(expected));
}

void ExtendedTest::outsideTheDomainEndsTheProgram_data()
{
    QTest::addColumn<std::function<void()>>("call");
    QTest::addColumn<QString>("message");

    // Each call is wrapped in a std::function so that the test slot can run it; the message is
    // what the contract failure must report.
    const QString beyond = QStringLiteral("beyond the extended format's range");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("ln(0)") << std::function<void()>([] { ln(Extended(0.0)); }) << "ln: the argument must be positive";
    QTest::newRow("ln(-2)") << std::function<void()>([] { ln(Extended(-2.0)); }) << "ln: the argument must be positive";
    QTest::newRow("exp(1e20)") << std::function<void()>([] { exp(Extended(1e20)); }) << beyond;
    QTest::newRow("exp(-1e20)") << std::function<void()>([] { exp(Extended(-1e20)); }) << beyond;
    // exp(11356) and exp(−11355) still lie in range in the rows above, so these arguments are one
    // step outside.
    QTest::newRow("exp(11357)") << std::function<void()>([] { exp(Extended(11357.0)); }) << beyond;
    QTest::newRow("exp(-11356)") << std::function<void()>([] { exp(Extended(-11356.0)); }) << beyond;
    // 2^16383 is in the format's top binade and 2^−16382 is its smallest number in the ln rows, so
    // doubling the one and halving the other leaves the range.
    QTest::newRow("product beyond") << std::function<void()>([] { scaled(1.0, 16383) * Extended(2.0); }) << beyond;
    QTest::newRow("quotient beyond") << std::function<void()>([] { scaled(1.0, -16382) / Extended(2.0); }) << beyond;
    QTest::newRow("x / 0") << std::function<void()>([] { Extended(1.0) / Extended(0.0); }) << "division by zero";
    QTest::newRow("ratio 1/0") << std::function<void()>([] { Extended::ratio(1, 0); })
                               << "the denominator must not be zero";
    QTest::newRow("Extended(inf)") << std::function<void()>([infinity] { Extended{infinity}; }) << "must be finite";
    QTest::newRow("Extended(-inf)") << std::function<void()>([infinity] { Extended{-infinity}; }) << "must be finite";
    QTest::newRow("Extended(NaN)") << std::function<void()>([] { Extended{std::numeric_limits<double>::quiet_NaN()}; })
                                   << "must be finite";
    QTest::newRow("toDouble rounds beyond the largest double") << std::function<void()>([] {
        // 0xfffffffffffffc00 is exactly halfway and the largest double's significand is odd, so
        // the tie goes to even upwards, to 2^1024.
        make({false, 0xfffffffffffffc00u, 1023}).toDouble();
    }) << "beyond the double's range";
}

void ExtendedTest::outsideTheDomainEndsTheProgram()
{
    QFETCH(std::function<void()>, call);
    QFETCH(QString, message);
    // Run in the process that must break the contract, the call must end the program before QFAIL
    // is reached; otherwise expectContractFailure takes over with the expected message.
    if (fixture::isTheChildThatBreaksTheContract()) {
        call();
        QFAIL("the call returned");
    }
    fixture::expectContractFailure(message);
}

// Where the compiler's long double is the x87 format, its hardware is a
// second, independent reference for the operations it rounds exactly.
void ExtendedTest::agreesWithTheX87Format()
{
#if defined(__x86_64__) || defined(__i386__)
    // The comparison relies on long double having a 64-bit significand like Extended.
    static_assert(std::numeric_limits<long double>::digits == 64);
    // A fixed seed gives the same 20000 cases on every run.
    QRandomGenerator random(1974);
    const auto next = [&random] {
        // Shifting out 11 bits leaves a 53-bit integer, which a double holds exactly, scaled by
        // 2^−80 to 2^19.
        const double value = std::ldexp(double(random.generate64() >> 11), int(random.bounded(-80, 20)));
        return random.bounded(2) ? -value : value;
    };
    for (int i = 0; i < 20000; ++i) {
        const double a = next();
        const double b = next();
        const long double quotient = static_cast<long double>(a) / b;
        // Each quotient is rounded once and then their product once, the same steps as the
        // Extended expression below.
        const long double product = quotient * (static_cast<long double>(b) / a);
        compareExactly(Extended(a) / b, make(bitsOf(quotient)));
        compareExactly((Extended(a) / b) * (Extended(b) / a), make(bitsOf(product)));
        // Both sides round the same 64-bit quotient to 53 bits.
        QCOMPARE((Extended(a) / b).toDouble(), static_cast<double>(quotient));
        // Setting the low bit makes both odd, so the denominator is never zero; a 64-bit integer
        // converts to long double exactly.
        const quint64 numerator = random.generate64() | 1, denominator = random.generate64() | 1;
        compareExactly(Extended::ratio(numerator, denominator),
                       make(bitsOf(static_cast<long double>(numerator) / denominator)));
    }
#else
    QSKIP("this compiler's long double is not the x87 format");
#endif
}

QTEST_GUILESS_MAIN(ExtendedTest)
#include "tst_extended.moc"
