// A user's file is replaced whole or not at all.

#include "AtomicFile.h"
#include "WriteFaults.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The disk's answer to a sync, as the C library's fsync gives it; this executable's own fsync
// below stands in for the library's, so the writer under test runs its one code path.
enum class Refuse { Nothing, FileSync, FolderSync };
Refuse g_refuse = Refuse::Nothing;
QString g_watched;                     // the target whose bytes each folder sync sees
std::vector<QByteArray> g_folderSyncs; // the target's bytes at each folder sync
int g_fileSyncs = 0;

} // namespace

extern "C" int fsync(int fd) {
    struct stat st {};
    const bool folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (folder) {
        g_folderSyncs.push_back(testsupport::FileBytes(g_watched));
    } else {
        ++g_fileSyncs;
    }
    if (g_refuse == (folder ? Refuse::FolderSync : Refuse::FileSync)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::WriteFault;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("report.rtf");
        ASSERT_TRUE(files::WriteFileAtomically(path, previous));
    }

    QTemporaryDir dir;
    QString path;
    const QByteArray previous = QByteArray(1920, 'p');
};

TEST_F(AtomicFileTest, ReplacesTheFileWhole) {
    const QByteArray next(3000, 'n');
    EXPECT_TRUE(files::WriteFileAtomically(path, next));
    EXPECT_EQ(FileBytes(path), next);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"report.rtf"});
}

struct FaultCase {
    const char* name;
    WriteFault fault;
    int chunks; // the write in this many pieces, as streaming writers do
};

class AtomicFileFaultTest : public AtomicFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AtomicFileFaultTest, LeavesThePreviousFileAndNoTemporaryFile) {
    const FaultCase c = GetParam();
    std::optional<testsupport::PermissionsBindThisThread> binds;
    if (c.fault == WriteFault::ReadOnlyFolder) {
        binds.emplace();
        if (!binds->Binds())
            GTEST_SKIP() << "permissions cannot be made to bind this test";
    }
    bool ok = true;
    {
        testsupport::WriteFaultScope fault(c.fault, dir.path(), 100);
        files::AtomicFile file(path);
        ok = file.Open();
        for (int i = 0; ok && i < c.chunks; ++i) {
            ok = file.Write(QByteArray(3000 / c.chunks, 'n'));
        }
        ok = ok && file.Commit();
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(FileBytes(path), previous);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"report.rtf"});
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFileFaultTest,
                         ::testing::Values(FaultCase{"FullDiskOneWrite", WriteFault::FullDisk, 1},
                                           FaultCase{"FullDiskManyWrites", WriteFault::FullDisk, 300},
                                           FaultCase{"ReadOnlyFolder", WriteFault::ReadOnlyFolder, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, TheFileIsSyncedAndItsFolderAfterTheRename) {
    g_watched = path;
    g_folderSyncs.clear();
    g_fileSyncs = 0;
    const QByteArray next(3000, 'n');
    ASSERT_TRUE(files::WriteFileAtomically(path, next));
    EXPECT_GE(g_fileSyncs, 1);
    EXPECT_EQ(g_folderSyncs, std::vector<QByteArray>{next});
}

// A sync the disk refuses is a failed write: refused for the new file, the previous file stays;
// refused for the folder, the new file is in place but may not outlive a power cut.
TEST_F(AtomicFileTest, ARefusedSyncIsAFailure) {
    const QByteArray next(3000, 'n');
    for (const auto& [refuse, left] :
         {std::pair{Refuse::FileSync, previous}, std::pair{Refuse::FolderSync, next}}) {
        ASSERT_TRUE(files::WriteFileAtomically(path, previous));
        g_refuse = refuse;
        const bool ok = files::WriteFileAtomically(path, next);
        g_refuse = Refuse::Nothing;
        EXPECT_FALSE(ok);
        EXPECT_EQ(FileBytes(path), left);
        EXPECT_EQ(FolderEntries(dir.path()), QStringList{"report.rtf"});
    }
}

// What a write must keep of the file it replaces: the permissions the user gave it, and a
// symbolic link, which stays a link to the file that takes the new bytes.
TEST_F(AtomicFileTest, TheFilesPermissionsAndLinkStay) {
    const QByteArray next(3000, 'n');
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));
    const QFileDevice::Permissions before = QFileInfo(path).permissions();
    ASSERT_TRUE(files::WriteFileAtomically(path, next));
    EXPECT_EQ(QFileInfo(path).permissions(), before);

    const QString link = dir.filePath("link.rtf");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(files::WriteFileAtomically(link, previous));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(path), previous);
    EXPECT_EQ(FolderEntries(dir.path()), (QStringList{"link.rtf", "report.rtf"}));
}

// A save's copy carries a mark no user puts in a name; nothing else is ever taken for one.
TEST(SaveCopyNames, OnlyTheMarkedCopiesOfTheFileAreSaveCopies) {
    const std::pair<const char*, bool> names[] = {
        {"Brindel.ini.tarvek-save-k3Jx9Q", true},
        {"Brindel.ini.tarvek-save-k3Jx9Q.AbCdEf", true},
        {"Brindel.ini.backup", false},
        {"Brindel.ini.QxWvZy", false},
        {"Brindel.ini.tarvek-save-notes", false},
        {"Brindel.ini.tarvek-save-k3Jx9Q.old", false},
        {"classes.ini.tarvek-save-k3Jx9Q", false},
        {"Brindel.ini", false},
        {"Brindel.ini.tarvek-save-k3Jx9Q.AbCdEf.x", false},
        {"xBrindel.ini.tarvek-save-k3Jx9Q", false},
    };
    for (const auto& [name, copy] : names) {
        EXPECT_EQ(files::IsSaveCopyOf(name, "Brindel.ini"), copy) << name;
    }
}

TEST_F(AtomicFileTest, MissingFolderIsAFailure) {
    EXPECT_FALSE(files::WriteFileAtomically(dir.filePath("no/such/folder/x.txt"), "x"));
}

} // namespace
