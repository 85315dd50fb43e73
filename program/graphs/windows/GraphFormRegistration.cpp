/*
 * Makes sure the chart control's ProgID leads to the library shipped in the given folder. The
 * control is registered into the class store when the store names another file, or for this run
 * only when the store refuses. RegisterChartControl checks the store and writes only when the
 * control or one of its property pages points elsewhere. EnsureChartControl adds the run-only
 * fallback and turns each failure into a message. PrepareChartControlWhileRunning does the same
 * from the event loop: when another program holds the store's lock, it registers for this run at
 * once and retries the lock through a WaitingRegistration shared by its timer callbacks.
 */
#include "GraphFormRegistration.h"

#include "ClassStore.h"
#include "ComLoader.h"
#include "EditIniFile.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

constexpr const char* kChartProgId = "ZENT.ZENTCtrl.1";

// The absolute path of libzent.so in the folder, as a std::string so it compares directly with the
// server paths the class store returns.
std::string ShippedLibrary(const QString& folder) {
    return QFileInfo(QDir(folder), QStringLiteral("libzent.so")).absoluteFilePath().toStdString();
}

// The control and each of its pages lead to the library.
bool RegisteredTo(const std::string& library) {
    std::string classId;
    // A ProgID without a class ID counts as not registered, and so does one whose server path
    // names another file.
    if (!automation::Succeeded(automation::CLSIDFromProgID(kChartProgId, classId)) ||
        automation::InprocServerPath(classId) != library)
        return false;
    const std::vector<std::string> pages = automation::PropertyPageIds(classId);
    // A control that lists no property pages also counts as not registered, so it is registered
    // again.
    return !pages.empty() && std::all_of(pages.begin(), pages.end(), [&](const std::string& page) {
        return automation::InprocServerPath(page) == library;
    });
}

} // namespace

automation::HRESULT RegisterChartControl(const QString& folder) {
    const std::string library = ShippedLibrary(folder);
    // When everything already leads to this library, the store is not written at all.
    if (RegisteredTo(library))
        return automation::S_OK;
    return automation::RegisterServer(library);
}

namespace {

QString NotLoaded(const std::string& library, const std::string& loadError) {
    return QStringLiteral("The chart control %1 could not be loaded: %2. The graph windows show no chart.")
        .arg(QString::fromStdString(library), QString::fromStdString(loadError));
}

QString NotRegistered(const std::string& library, const QString& why) {
    return QStringLiteral(
               "The chart control %1 could not be registered: %2. The graph windows show no chart.")
        .arg(QString::fromStdString(library), why);
}

QString RegisteredForThisRunOnly(const QString& why) {
    return QStringLiteral("The chart control could not be registered in %1: %2. The charts work in this run; "
                          "the program tries to register it again at its next start.")
        .arg(QString::fromStdString(automation::ClassStorePath()), why);
}

// An empty problem means nothing failed and shows no message; a null owner is used at start,
// before any window exists.
void Tell(const QString& problem, QWidget* owner) {
    if (!problem.isEmpty())
        msgbox::MsgBox(problem, msgbox::vbExclamation | msgbox::vbOKOnly, QString(), owner);
}

// A registration into the class store that waits for the store's lock while the program runs.
struct WaitingRegistration {
    WaitingRegistration(std::string shipped, QWidget* shownOn)
        : library(std::move(shipped)), wait(QString::fromStdString(automation::ClassStorePath())),
          owner(shownOn) {}

    std::string library;
    settings::IniLockWait wait;
    // Held as a QPointer so a window closed during the wait reads as null, not as a dangling
    // pointer.
    QPointer<QWidget> owner;
};

// How often the waiting registration tries the lock, within the beat that keeps its place in the
// queue of writers.
constexpr int kTryEveryMs = 10;

// The window the registration belongs to: a wait whose window has gone ends with it, while the
// program still runs.
QObject* Context(QWidget* owner) {
    // With no owner the application is the timer's context, so the wait then lasts as long as the
    // program.
    return owner != nullptr ? static_cast<QObject*>(owner) : QCoreApplication::instance();
}

void TryToRegister(const std::shared_ptr<WaitingRegistration>& waiting) {
    switch (waiting->wait.Try()) {
    case settings::IniLockWait::State::Waiting:
        // Each retry's lambda holds the shared pointer, which keeps the registration and its lock
        // wait alive between tries. When the context window is destroyed, Qt drops the pending
        // call and the registration with it.
        QTimer::singleShot(kTryEveryMs, Qt::PreciseTimer, Context(waiting->owner),
                           [waiting] { TryToRegister(waiting); });
        return;
    case settings::IniLockWait::State::Held:
        // Under the held lock each of the registration's writes takes it no second time.
        if (!automation::Succeeded(automation::RegisterServer(waiting->library)))
            Tell(RegisteredForThisRunOnly(QString::fromStdString(automation::LastClassStoreFailure())),
                 waiting->owner);
        return;
    case settings::IniLockWait::State::Failed:
        // The lock wait itself gave up; its failure text is the reason shown.
        Tell(RegisteredForThisRunOnly(waiting->wait.Failure()), waiting->owner);
        return;
    }
}

} // namespace

QString EnsureChartControl(const QString& folder) {
    // Registered into the store: an empty string, so Tell shows nothing.
    if (automation::Succeeded(RegisterChartControl(folder)))
        return {};
    const std::string library = ShippedLibrary(folder);
    // A library that cannot be loaded cannot be registered either way, so its load error is
    // reported instead.
    const std::string loadError = automation::LibraryError(library);
    if (!loadError.empty())
        return NotLoaded(library, loadError);
    // The store's reason is read before the run-only registration runs, so the message names what
    // the store refused.
    const QString why = QString::fromStdString(automation::LastClassStoreFailure());
    // RegisteredTo is asked again after the run-only registration: the ProgID and every page must
    // now lead to this library.
    if (!automation::Succeeded(automation::RegisterServerForThisRun(library)) || !RegisteredTo(library))
        return NotRegistered(library, why);
    return RegisteredForThisRunOnly(why);
}

void PrepareChartControl(const QString& folder) {
    Tell(EnsureChartControl(folder), nullptr);
}

void PrepareChartControlWhileRunning(const QString& folder, QWidget* owner) {
    // Runs once the event loop turns. If the owner window is destroyed first, the call does not
    // run at all.
    QTimer::singleShot(0, Context(owner), [folder, owner = QPointer<QWidget>(owner)] {
        const std::string library = ShippedLibrary(folder);
        if (RegisteredTo(library))
            return;
        auto waiting = std::make_shared<WaitingRegistration>(library, owner);
        // A lock that is free or whose wait failed outright takes the same path as at start, where
        // EnsureChartControl reports the outcome.
        if (waiting->wait.Try() != settings::IniLockWait::State::Waiting) {
            // Held, the registration takes the lock no second time; failed, it meets what failed.
            const QString problem = EnsureChartControl(folder);
            // The registration and its wait are dropped before the message is shown, not kept
            // while the user reads it.
            waiting.reset();
            Tell(problem, owner);
            return;
        }
        // The charts work while the store is locked.
        const std::string loadError = automation::LibraryError(library);
        if (!loadError.empty()) {
            Tell(NotLoaded(library, loadError), owner);
            return;
        }
        const automation::HRESULT inMemory = automation::RegisterServerForThisRun(library);
        if (!automation::Succeeded(inMemory) || !RegisteredTo(library)) {
            // The code is printed as eight hexadecimal digits padded with zeros, so 255 shows as
            // 0x000000ff.
            Tell(NotRegistered(library, QStringLiteral("its registration failed with the code 0x%1")
                                            .arg(quint32(inMemory), 8, 16, QLatin1Char('0'))),
                 owner);
            return;
        }
        // Try already answered Waiting once above; the charts work from here on, and the store is
        // written when the lock comes free.
        TryToRegister(waiting);
    });
}
