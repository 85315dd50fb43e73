#include "PdfFile.h"

#include "AtomicFile.h"

#include <QFileInfo>
#include <QIODevice>
#include <QPdfWriter>

namespace printing {

namespace {

// Qt's PDF engine keeps a page's drawing until the painter ends, then compresses it into its
// output: written straight into the file, the compressed page never has to fit in memory beside the
// drawing.
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(files::AtomicFile& file) : file_(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    qint64 Written() const { return written_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!file_.Write(data, size)) {
            return -1;
        }
        written_ += size;
        return size;
    }

private:
    files::AtomicFile& file_;
    qint64 written_ = 0;
};

} // namespace

bool PrintPdfFile(const QPrinter& layout, const QString& path,
                  const std::function<bool(QPagedPaintDevice&)>& paint) {
    if (path.isEmpty())
        return false;
    files::AtomicFile file(path);
    if (!file.Open())
        return false;
    AtomicFileDevice device(file);
    {
        QPdfWriter writer(&device);
        writer.setResolution(layout.resolution());
        writer.setPageLayout(layout.pageLayout());
        writer.setTitle(layout.docName().isEmpty() ? QFileInfo(path).completeBaseName() : layout.docName());
        writer.setCreator(layout.creator());
        if (!paint(writer))
            return false;
    }
    return device.Written() > 0 && file.Commit();
}

} // namespace printing
