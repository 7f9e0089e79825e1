// Linked into benchmark builds only. When the first window has been painted,
// prints the time since the process started (taken from TARSILO_BENCH_T0,
// which the benchmark sets to the wall-clock time just before it starts the
// program, in seconds with a fractional part) and the peak resident memory,
// then ends the program normally.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <sys/resource.h>

#include <chrono>

namespace {

qint64 microsecondsSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// "seconds.micro", with a full stop or a comma, as the shell writes it.
qint64 startMicroseconds()
{
    const QList<QByteArray> parts = qgetenv("TARSILO_BENCH_T0").replace(',', '.').split('.');
    if (parts.size() != 2 || parts[1].size() != 6)
        qFatal("TARSILO_BENCH_T0 must hold the start time as seconds.microseconds");
    return parts[0].toLongLong() * 1000000 + parts[1].toLongLong();
}

void reportAndQuit()
{
    const qint64 elapsed = microsecondsSinceEpoch() - startMicroseconds();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-paint-us %lld peak-rss-kb %ld\n", static_cast<long long>(elapsed), usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

class FirstPaintProbe : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // The window and all its controls are painted and flushed in
            // this pass; the next turn of the event loop comes after it.
            QTimer::singleShot(0, qApp, reportAndQuit);
        }
        return false;
    }
};

void installProbe()
{
    qApp->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
