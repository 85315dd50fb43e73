/*
 * Makes writes fail as a full disk or a read-only folder would, each through an object that
 * changes a process or thread setting when built and restores it when destroyed. FileSizeLimit
 * lowers the soft RLIMIT_FSIZE and ignores SIGXFSZ, so an oversize write returns an error instead
 * of ending the process; ReadOnlyFolder removes the owner's write bit. PermissionsBindThisThread
 * clears root's permission-bypassing capabilities from the calling thread's effective set.
 * WriteFaultScope picks one of the first two by fault, and the remaining functions read, write and
 * list test files.
 */
#include "WriteFaults.h"

#include <csignal>
#include <linux/capability.h>
#include <QDir>
#include <QFile>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // The old limit and handler are saved first so the destructor can put both back; only the soft
    // limit changes.
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    // The handler comes back only after the limit is lifted, so no write in between can raise
    // SIGXFSZ with its default action, which ends the process.
    std::signal(SIGXFSZ, savedHandler_);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : folder_(folder) {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ReadOnlyFolder::Binds() {
    return geteuid() != 0;
}

namespace {

// The powers over permissions: writing and reading past them, and changing what one does not own.
constexpr int kPermissionPowers[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// This thread's effective powers, with those over permissions on or off.
bool UsePermissionPowers(bool use) {
    // Version 3 with pid 0 addresses the calling thread; capget fills both 32-bit words of each
    // set.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int power : kPermissionPowers) {
        // Each power picks word power / 32 and bit power % 32, so CAP_FOWNER, 3, is bit 3 of word
        // 0. Turning a power on sets it only where the permitted set has it.
        const unsigned bit = 1u << (power % 32);
        if (use)
            data[power / 32].effective |= data[power / 32].permitted & bit;
        else
            data[power / 32].effective &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsBindThisThread::PermissionsBindThisThread() {
    // Root is bound only if dropping succeeded; dropped_ records that, so the destructor restores
    // powers only when they were removed.
    dropped_ = geteuid() == 0 && UsePermissionPowers(false);
    binds_ = geteuid() != 0 || dropped_;
}

PermissionsBindThisThread::~PermissionsBindThisThread() {
    if (dropped_)
        UsePermissionPowers(true);
}

const char* FaultName(WriteFault fault) {
    return fault == WriteFault::FullDisk ? "FullDisk" : "ReadOnlyFolder";
}

WriteFaultScope::WriteFaultScope(WriteFault fault, const QString& folder, rlim_t fullDiskBytes) {
    if (fault == WriteFault::FullDisk) {
        limit_.emplace(fullDiskBytes);
    } else {
        readOnly_.emplace(folder);
    }
}

bool CanMake(WriteFault fault) {
    return fault != WriteFault::ReadOnlyFolder || ReadOnlyFolder::Binds();
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace testsupport
