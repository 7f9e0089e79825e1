/*
 * Checks the fixed-point number text that the core builds, with the C library switched to a
 * decimal-comma locale first. Table-driven rows cover `formatFixed`'s rounding, padding and
 * separator, `resultText`'s joining of prefix, number and suffix, and `decimalSeparator`'s choice
 * from a user setting. The last rows check that a value outside `formatFixed`'s domain ends the
 * program with a given message, not with a returned string.
 */
#include "core/result_text.h"
#include "contract_failure.h"
#include "user_locale.h"

#include <QTest>

#include <limits>

class ResultTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatsFixedPoint_data();
    void formatsFixedPoint();
    void joinsPrefixNumberAndSuffix();
    void separatorFromTheUserSetting_data();
    void separatorFromTheUserSetting();
    void outsideTheDomainEndsTheProgram_data();
    void outsideTheDomainEndsTheProgram();
};

// Every case runs with the C library writing numbers with a decimal comma,
// as it does in the program under a Czech desktop.
void ResultTextTest::initTestCase()
{
    // A failure here stops the run before any row, so no result comes from a locale that was not
    // switched.
    QVERIFY2(fixture::useCLibraryLocale("cs_CZ.UTF-8"), "the C library cannot be switched to cs_CZ.UTF-8");
}

void ResultTextTest::formatsFixedPoint_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    const QString point(".");
    const QString comma(",");
    QTest::newRow("plain") << 99499.162473422169568948447704315185546875 << 4 << 4 << comma << "99499,1625";
    // Width is only a minimum: 9.9951 at precision 2 rounds to 10.00, five characters, and nothing
    // is cut to fit width 4.
    QTest::newRow("carry into a new integer digit") << 9.9951 << 4 << 2 << point << "10.00";
    QTest::newRow("carry through every decimal") << 0.99999999 << 4 << 6 << point << "1.000000";
    // At the requested precision an exact half moves away from zero; ties at the 18-digit stage
    // behave differently, as the rows below show.
    QTest::newRow("exact half goes away from zero") << 0.125 << 4 << 2 << point << "0.13";
    QTest::newRow("exact half, no decimals") << 9.5 << 1 << 0 << point << "10";
    // The double nearest 1021.38135 lies below it (…134999999999997635…),
    // but its 18-digit form is 1021.38135000000000, which rounds up.
    QTest::newRow("18-digit form, not the exact binary value") << 1021.38135 << 4 << 4 << point << "1021.3814";
    // 46149103283050.78125 lies exactly halfway between two 18-digit numbers.
    QTest::newRow("18-digit tie goes to the even digit")
        << 46149103283050.78125 << 4 << 4 << point << "46149103283050.7812";
    // The number has 14 integer digits, so its 18-digit form keeps 4 decimals. The 19th digit is
    // the tied 5. .78125 keeps its even 2 and gives .7812, while .84375 lifts its odd 7 to .8438.
    QTest::newRow("18-digit tie, odd digit rounds up")
        << 46149103283050.84375 << 4 << 4 << point << "46149103283050.8438";
    QTest::newRow("below 1") << 0.000494183636413854376900900433611241169273853302001953125 << 4 << 6 << point
                             << "0.000494";
    // Rounding to 8 decimals gives 0.00000400, with the zeros before the 4 and after it kept.
    QTest::newRow("below 1, leading zeros kept") << 3.9999999999999998e-6 << 4 << 8 << comma << "0,00000400";
    QTest::newRow("rounds to zero") << 1e-20 << 4 << 4 << point << "0.0000";
    QTest::newRow("zero") << 0.0 << 4 << 2 << point << "0.00";
    QTest::newRow("negative") << -163.28797808102052 << 4 << 4 << comma << "-163,2880";
    QTest::newRow("negative half away from zero") << -0.125 << 4 << 2 << point << "-0.13";
    QTest::newRow("padded to the width") << 1.5 << 7 << 2 << point << "   1.50";
    QTest::newRow("negative padded") << -1.5 << 7 << 2 << point << "  -1.50";
    // The Arabic decimal separator takes two bytes but one place.
    QTest::newRow("a separator of two bytes, padded by characters")
        << 1.5 << 7 << 2 << QStringLiteral("\u066B") << QStringLiteral("   1\u066B50");
    QTest::newRow("exactly the width: no padding") << 1.5 << 4 << 2 << point << "1.50";
    // All 21 integer digits are printed, with no exponent and no grouping.
    QTest::newRow("large: no exponent, no grouping") << 1e20 << 4 << 2 << point << "100000000000000000000.00";
}

void ResultTextTest::formatsFixedPoint()
{
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, precision);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    // The separator goes in as UTF-8 and the result comes back as a QString, so the padding is
    // compared in characters.
    QCOMPARE(QString::fromStdString(formatFixed(value, {width, precision}, separator.toStdString())), expected);
}

void ResultTextTest::joinsPrefixNumberAndSuffix()
{
    QCOMPARE(resultText(163.28797808102052, {4, 4}, ",", "<= ", " [hodin]"), "<= 163,2880 [hodin]");
    // An empty prefix adds nothing, and the suffix's two spaces are kept as given. Precision 5
    // gives "4000.00000", ten characters against width 4.
    QCOMPARE(resultText(4000.0, {4, 5}, ".", {}, "  [hodin]"), "4000.00000  [hodin]");
}

// The setting's own character when it is one, else a full stop.
void ResultTextTest::separatorFromTheUserSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("separator");

    QTest::newRow("comma") << ","
                           << ",";
    QTest::newRow("full stop") << "."
                               << ".";
    QTest::newRow("one character of two bytes") << QStringLiteral("\u066B") << QStringLiteral("\u066B");
    QTest::newRow("longer") << ",,"
                            << ".";
    QTest::newRow("none") << ""
                          << ".";
}

void ResultTextTest::separatorFromTheUserSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, separator);

    // A setting of exactly one character is used even when it takes two bytes. An empty setting or
    // a longer one gives a full stop.
    QCOMPARE(QString::fromStdString(decimalSeparator(setting.toStdString())), separator);
}

void ResultTextTest::outsideTheDomainEndsTheProgram_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("message");

    const QString notFinite = QStringLiteral("formatFixed: the value must be finite");
    QTest::newRow("negative precision") << 1.5 << -1 << "formatFixed: the precision must not be negative";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << notFinite;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 2 << notFinite;
}

void ResultTextTest::outsideTheDomainEndsTheProgram()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, message);
    if (fixture::isTheChildThatBreaksTheContract()) {
        // The width stays 4 in every row, so only the value and the precision can break the
        // contract. Reaching the QFAIL below means the call returned and the row fails.
        formatFixed(value, {4, precision}, ".");
        QFAIL("the call returned");
    }
    fixture::expectContractFailure(message);
}

QTEST_GUILESS_MAIN(ResultTextTest)
#include "tst_result_text.moc"
