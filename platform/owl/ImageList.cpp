/*
 * Keeps one process-wide drag state, shared by every image list. BeginDrag copies the picture,
 * laid over the background colour if one is set. DragEnter creates or reuses a floating label and
 * ties it to a window's client area, DragMove repositions it, DragLeave hides it, and EndDrag
 * deletes it and resets the state. DragMove fails until DragEnter has shown the picture.
 */
#include "platform/owl/ImageList.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "platform/owl/Window.h"
#include "platform/owl/detail/Qt.h"

namespace owl {

namespace {

struct DragState {
    bool Active = false;
    QImage Picture;
    QPoint Hotspot;
    // These pointers become null if the lock area or the label is destroyed elsewhere, and PlaceAt
    // and the drag calls check for that.
    QPointer<QWidget> Lock;
    QPointer<QLabel> Float;
};

DragState& Drag() {
    static DragState drag;
    return drag;
}

// Places the floating picture with its hot spot at a point of the lock
// window's client area.
void PlaceAt(int x, int y) {
    DragState& d = Drag();
    if (!d.Float || !d.Lock) return;
    // For example, hot spot (8, 8) and point (100, 50) put the label's top-left corner at (92, 42)
    // of the lock area, mapped to the screen.
    QPoint topLeft = d.Lock->mapToGlobal(QPoint(x, y) - d.Hotspot);
    d.Float->move(topLeft);
}

}  // namespace

TImageList::TImageList(const QImage& image)
    : Image(std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32))) {}

TImageList::~TImageList() = default;

TSize TImageList::GetImageSize() const {
    return {Image->width(), Image->height()};
}

TColor TImageList::SetBkColor(const TColor& color) {
    TColor old = Bk;
    Bk = color;
    HasBk = true;
    return old;
}

bool TImageList::BeginDrag(int index, int dxHotspot, int dyHotspot) {
    // Only index 0 exists, matching GetImageCount.
    if (index != 0 || Image->isNull()) return false;
    // Any earlier drag is ended first, which deletes its label.
    EndDrag();
    DragState& d = Drag();
    d.Picture = *Image;
    if (HasBk) {
        // The background fills the picture's transparent parts, because the picture is drawn over
        // an image filled with that colour.
        QImage under(Image->size(), QImage::Format_ARGB32);
        under.fill(detail::ToQ(Bk));
        QPainter p(&under);
        p.drawImage(0, 0, *Image);
        p.end();
        d.Picture = under;
    }
    d.Hotspot = QPoint(dxHotspot, dyHotspot);
    d.Active = true;
    return true;
}

bool TImageList::DragEnter(TWindow& lock, int x, int y) {
    DragState& d = Drag();
    QWidget* area = lock.GetClientHandle();
    if (!d.Active || !area) return false;
    d.Lock = area;
    // The label is made once per drag and reused on later DragEnter calls.
    if (!d.Float) {
        auto* label =
            new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                    Qt::WindowTransparentForInput);
        label->setObjectName("owlDragImage");
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        label->setWindowOpacity(0.7);
        d.Float = label;
    }
    d.Float->setPixmap(QPixmap::fromImage(d.Picture));
    d.Float->resize(d.Picture.size());
    PlaceAt(x, y);
    d.Float->show();
    return true;
}

bool TImageList::DragMove(int x, int y) {
    DragState& d = Drag();
    // A picture hidden by DragLeave does not move.
    if (!d.Active || !d.Float || !d.Float->isVisible()) return false;
    PlaceAt(x, y);
    return true;
}

bool TImageList::DragLeave(TWindow&) {
    DragState& d = Drag();
    if (d.Float) d.Float->hide();
    // Returns whether a drag is still under way, so DragEnter can show the picture again.
    return d.Active;
}

void TImageList::EndDrag() {
    DragState& d = Drag();
    // Deleting through a null QPointer does nothing.
    delete d.Float.data();
    d = DragState();
}

}  // namespace owl
