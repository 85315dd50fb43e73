#include "PaintThreads.h"

#include <QSemaphore>
#include <QString>
#include <QtGlobal>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace memory {

namespace {

// A started thread takes its start within milliseconds; one queued behind a container's own work
// in the pool may take longer, and is not waited for beyond this.
constexpr int kStartWaitMs = 5000;

// Each start waits until all have started, so each holds a thread of its own.
struct Starts {
    QSemaphore started;
    QSemaphore go;
};

std::atomic<int> runningThreads{0};
int wantedThreads = 0;
// Threads the pool made that never started: each holds a place in the pool for good.
int lostThreads = 0;

// Qt tells of a thread that could not start only by its message; the pool keeps it as if it ran.
std::atomic<int> failedStarts{0};
QtMessageHandler passOn = nullptr;

void CountFailedStarts(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("QThread::start:"))) {
        ++failedStarts;
    }
    passOn(type, context, text);
}

} // namespace

bool KeepPaintThreads() {
    if (runningThreads.load() > 0) {
        return true;
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    if (wantedThreads == 0) {
        wantedThreads = pool->maxThreadCount();
    }
    pool->setExpiryTimeout(-1);
    // The places of threads that never started are added, or the pool could make no new one.
    pool->setMaxThreadCount(wantedThreads + lostThreads);
    // A start that never runs keeps its share of these for good: they are not on this stack.
    const auto starts = std::make_shared<Starts>();
    failedStarts = 0;
    passOn = qInstallMessageHandler(CountFailedStarts);
    for (int i = 0; i < wantedThreads; ++i) {
        pool->start([starts] {
            ++runningThreads;
            starts->started.release();
            starts->go.acquire();
        });
    }
    qInstallMessageHandler(passOn);
    const int lost = failedStarts.load();
    starts->started.tryAcquire(wantedThreads - lost, kStartWaitMs);
    starts->go.release(wantedThreads);
    lostThreads += lost;
    return runningThreads.load() > 0;
}

} // namespace memory
