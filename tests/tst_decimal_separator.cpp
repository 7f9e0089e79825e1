#include "widgets/decimal_separator.h"

#include <QCoreApplication>
#include <QTest>

#include <clocale>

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
#ifndef Q_OS_WIN
    // The application took the locale from the variables; had it not been
    // installed, the C library would have stayed in C.
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), expected);
#endif
    DecimalSeparator::watch(*QCoreApplication::instance());
    QCOMPARE(DecimalSeparator::setting(), expected);
}

QTEST_GUILESS_MAIN(DecimalSeparatorTest)
#include "tst_decimal_separator.moc"
