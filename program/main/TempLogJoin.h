#pragma once
// The logs that copies of the program left when they ended (killed, or ended while another copy
// held the stored log) are named nowhere but in the record of the program's logs: the start that
// holds the stored log joins them to its end, each after a line that says where it comes from.
// Only recorded logs (TempLogRecord) of copies no longer running (TempLogLock) are looked at;
// every other file of the temporary folder stays as it is.
//
// A join moves lines between files, so every step leaves files from which the next start ends
// with each line once, however the start before it was ended:
//   1. an ended log is taken: renamed, and then its tail, to "<log>.joining", which also keeps a
//      second copy starting at the same moment from taking it too;
//   2. this log is written whole, with the taken logs' lines at its end;
//   3. the taken logs' files go, then their names leave the record.
// A start that finds a log taken and not finished finishes its join; when this log holds its
// lines already (the start before ended after step 2), they are not joined again.

#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class ReportLogText;
class TempLogLock;

class TempLogJoin {
public:
    // `path` is this copy's log, the stored one, holding `log` as this start read it.
    TempLogJoin(const QString& path, const ReportLogText& log);
    ~TempLogJoin();
    TempLogJoin(const TempLogJoin&) = delete;
    TempLogJoin& operator=(const TempLogJoin&) = delete;

    // Joins every ended copy's log that fits within the log's limit; true when the log's file was
    // written and is to be read again.
    bool Run();
    // What the user is told: each log joined, and each left where it is, and why.
    const QStringList& Notes() const { return notes_; }

    static QString TakenName(const QString& log);

private:
    struct Taken {
        QString log; // by its recorded name
        std::unique_ptr<TempLogLock> lock;
    };
    bool take(const QString& ended, QByteArray& body, qsizetype& size);
    void leave(const QString& log, const QString& file, const QString& why, TempLogLock& lock);
    void finish();

    const QString path_;
    const ReportLogText& log_;
    std::vector<Taken> taken_;
    QStringList notes_;
};
