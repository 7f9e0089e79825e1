#include "widgets/decimal_separator.h"

#include <QCoreApplication>
#include <QTest>

// The separator the program starts with is the user's: the test is run
// under a setting of the desktop's own (the locale variables on Linux, the
// regional setting on Windows) and told which separator that setting has.
class DecimalSeparatorTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheUserSetting();
};

void DecimalSeparatorTest::startsWithTheUserSetting()
{
    const QString expected = qEnvironmentVariable("TARSILO_EXPECTED_SEPARATOR");
    QCOMPARE(expected.size(), 1);
    DecimalSeparator::watch(*QCoreApplication::instance());
    QCOMPARE(DecimalSeparator::current(), expected.front());
}

QTEST_GUILESS_MAIN(DecimalSeparatorTest)
#include "tst_decimal_separator.moc"
