/*
 * Wraps the system clipboard in an open, edit, close cycle. Open copies the current clipboard's
 * data into a pending QMimeData; SetText, SetBitmap and Empty change only that copy and mark it
 * changed, and Close hands it to the system clipboard only when something changed. Reads look at
 * the pending copy while open and at the system clipboard otherwise. Format numbers map to MIME
 * types through one process-wide table that RegisterFormat fills.
 */
#include "platform/owl/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <map>

#include "platform/owl/Gdi.h"
#include "platform/owl/detail/Qt.h"

namespace owl {
namespace {

std::map<uint, QString>& Formats() {
    static std::map<uint, QString> formats;
    return formats;
}

QString MimeOf(uint format) {
    // CF_BITMAP has no MIME type here and is tested through hasImage instead.
    if (format == CF_TEXT) return "text/plain";
    auto it = Formats().find(format);
    return it == Formats().end() ? QString() : it->second;
}

}  // namespace

struct TClipboard::Impl {
    std::unique_ptr<QMimeData> Pending;
    bool Changed = false;
};

TClipboard::TClipboard() : P(new Impl) {}
TClipboard::~TClipboard() {
    Close();
    delete P;
}

uint TClipboard::RegisterFormat(const std::string& name) {
    QString mime =
        "application/x-" + detail::ToQ(name).toLower().remove(QRegularExpression("^cf_"));
    for (const auto& [id, m] : Formats()) {
        if (m == mime) return id;
    }
    // Numbers run up from 0xC000 in order of registration: the first name gets 0xC000, the second
    // 0xC001; the search above returns the old number for a repeated name.
    uint id = 0xC000 + static_cast<uint>(Formats().size());
    Formats()[id] = mime;
    return id;
}

bool TClipboard::Open(TWindow*) {
    if (Opened) return false;
    detail::EnsureApplication();
    Opened = true;
    P->Pending = std::make_unique<QMimeData>();
    if (const QMimeData* now = QApplication::clipboard()->mimeData()) {
        // Copying everything keeps what was there when only one format is added before Close.
        for (const QString& f : now->formats()) P->Pending->setData(f, now->data(f));
        if (now->hasImage()) P->Pending->setImageData(now->imageData());
    }
    P->Changed = false;
    return true;
}

void TClipboard::Close() {
    if (!Opened) return;
    Opened = false;
    if (P->Changed) {
        // release hands the data to Qt's clipboard; when nothing changed, the reset below drops
        // the copy without publishing it.
        QApplication::clipboard()->setMimeData(P->Pending.release());
    }
    P->Pending.reset();
}

bool TClipboard::Empty() {
    if (!Opened) return false;
    P->Pending = std::make_unique<QMimeData>();
    P->Changed = true;
    return true;
}

bool TClipboard::IsFormatAvailable(uint format) const {
    if (Opened && P->Pending) {
        if (format == CF_BITMAP) return P->Pending->hasImage();
        return P->Pending->hasFormat(MimeOf(format));
    }
    detail::EnsureApplication();
    const QMimeData* now = QApplication::clipboard()->mimeData();
    if (!now) return false;
    if (format == CF_BITMAP) return now->hasImage();
    QString mime = MimeOf(format);
    return !mime.isEmpty() && now->hasFormat(mime);
}

bool TClipboard::SetText(uint format, const std::string& data) {
    QString mime = MimeOf(format);
    if (!Opened || mime.isEmpty()) return false;
    P->Pending->setData(mime, QByteArray(data.data(), static_cast<int>(data.size())));
    P->Changed = true;
    return true;
}

bool TClipboard::GetText(uint format, std::string& data) const {
    data.clear();
    QString mime = MimeOf(format);
    if (!Opened) detail::EnsureApplication();
    const QMimeData* source = Opened ? P->Pending.get() : QApplication::clipboard()->mimeData();
    if (!source || mime.isEmpty() || !source->hasFormat(mime)) return false;
    data = source->data(mime).toStdString();
    return true;
}

bool TClipboard::SetBitmap(const TBitmap& bitmap) {
    if (!Opened) return false;
    P->Pending->setImageData(bitmap.GetImage());
    P->Changed = true;
    return true;
}

}  // namespace owl
