/*
 * Checks that each exercise's computed results equal stored doubles bit for bit. The data function
 * pairs each exercise's results with a literal list of expected values; the results come from the
 * vector that computeResults returns, copied into a QList. Exercise 1's row also puts its stored λ
 * in front of its results. The test slot checks that the lengths match, then compares each pair by
 * its 64-bit pattern, so a difference in the last bit fails.
 */
#include "core/exercise.h"

#include <QTest>

#include <cstdint>
#include <cstring>

// The stored doubles must be these exact binary values: the printed digits
// depend on every bit of them.
class ExerciseValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void resultsAreExact_data();
    void resultsAreExact();
};

namespace {

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits; // std::bit_cast is missing from the web tool chain's library
    // Copying the bytes reads the double's representation without casting pointers; sizeof bits
    // copies exactly as many bytes as the integer holds.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void compareBits(double actual, double expected)
{
    // Comparing the integers makes the check exact: −0.0 and 0.0 are equal as doubles, but their
    // patterns differ.
    QCOMPARE(bitsOf(actual), bitsOf(expected));
}

QList<double> results(const core::ExerciseDefinition &exercise)
{
    // The vector is copied into a QList so that the row can hold it in a QList<double> column, and
    // so that exercise 1's λ can be joined with +.
    const std::vector<double> values = exercise.computeResults();
    return {values.begin(), values.end()};
}

} // namespace

using namespace core;

void ExerciseValuesTest::resultsAreExact_data()
{
    QTest::addColumn<QList<double>>("actual");
    QTest::addColumn<QList<double>>("expected");

    // Exercise 1 stores its failure rate too, from which both results follow.
    QTest::newRow("exercise 1: λ, T_s, T_α")
        << QList<double>{exercise1Values().lambda} + results(exercise1())
        << QList<double>{0.000010050335853501441468380549204564289311747415922582149505615234375,
                         99499.162473422169568948447704315185546875,
                         10483.28306572159999632276594638824462890625};
    QTest::newRow("exercise 2") << results(exercise2())
                                << QList<double>{0.00025000000000000000520417042793042128323577344417572021484375,
                                                 163.28797808102052613321575336158275604248046875};
    QTest::newRow("exercise 3") << results(exercise3())
                                << QList<double>{0.000494183636413854376900900433611241169273853302001953125};
    QTest::newRow("exercise 4") << results(exercise4())
        << QList<double>{3.9999999999999998189924473035450347424557548947632312774658203125e-6,
                         10205.498630063783};
    QTest::newRow("exercise 5") << results(exercise5()) << QList<double>{0.0004462871026284195, 2240.7100588622748};
    QTest::newRow("exercise 6") << results(exercise6())
                                << QList<double>{0.8824969025845955, 0.00022062422564614884, 4000.0};
}

void ExerciseValuesTest::resultsAreExact()
{
    QFETCH(QList<double>, actual);
    QFETCH(QList<double>, expected);

    // Checking the count first reports a missing or extra result, and the loop then never indexes
    // past the end of either list.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        compareBits(actual[i], expected[i]);
}

QTEST_APPLESS_MAIN(ExerciseValuesTest)
#include "tst_exercise_values.moc"
