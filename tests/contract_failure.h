#pragma once

#include <QCoreApplication>
#include <QTest>

#if QT_CONFIG(process)
#include <QProcess>
#endif

// A call outside a function's domain ends the program. A test sees that by
// running its current row again in a child process of the suite's own
// executable, where the row breaks the contract:
//
//     if (fixture::isTheChildThatBreaksTheContract()) {
//         call();
//         QFAIL("the call returned");
//     }
//     fixture::expectContractFailure(message);
//
// Data tags must be plain ASCII without a colon, since the child is chosen
// by "function:tag" on its command line.
namespace fixture {

constexpr char breakTheContract[] = "TARSILO_BREAK_THE_CONTRACT";

inline bool isTheChildThatBreaksTheContract()
{
    return qEnvironmentVariableIsSet(breakTheContract);
}

// Runs the current row in a child and checks that it ends abnormally, with
// `message` in its output, rather than hang or finish.
inline void expectContractFailure(const QString &message)
{
#if QT_CONFIG(process)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(breakTheContract), QStringLiteral("1"));
    // The crash is expected: no stack trace from a debugger, no core file.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    // Qt on Windows logs to the debugger when no console is attached, as
    // with a child's pipes: the message must reach the pipe.
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString row = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':')
                        + QString::fromLatin1(QTest::currentDataTag());
    child.start(QCoreApplication::applicationFilePath(), {row});
    // Generous: Wine takes seconds to start a process; a hang fails here.
    QVERIFY2(child.waitForFinished(120'000), "the child did not end");
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
             qPrintable("the child ended normally:\n" + output));
    QVERIFY2(output.contains(message), qPrintable("the child's output lacks \"" + message + "\":\n" + output));
#else
    Q_UNUSED(message);
    QSKIP("this platform starts no child processes");
#endif
}

} // namespace fixture
