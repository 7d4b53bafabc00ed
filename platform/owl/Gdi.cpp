/*
 * Implements fonts, bitmaps and the file bitmap on top of QImage. Every path that reads, copies or
 * frees a bitmap's pixels first calls FlushWideLines. A bitmap still selected into a memory device
 * context has that context release it when the bitmap is destroyed.
 */
#include "platform/owl/Gdi.h"

#include <QImage>
#include <algorithm>

#include "platform/owl/DC.h"
#include "platform/owl/VectorState.h"
#include "platform/owl/detail/Qt.h"
#include "platform/owl/detail/WideLines.h"

namespace owl {

TFont::TFont(const std::string& face, int height, int width, int, int, int weight, int, bool italic,
             bool underline, bool strikeout, int) {
    // Only the face, height, width, weight and the three style flags go into the logical font.
    Log.FaceName = face;
    Log.Height = height;
    Log.Width = width;
    Log.Weight = weight;
    Log.Italic = italic;
    Log.Underline = underline;
    Log.StrikeOut = strikeout;
}

TBitmap::TBitmap(int width, int height)
    : Image(
          std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32)) {
    Image->fill(Qt::black);
    ClearVectorState();
}
TBitmap::TBitmap(const TDC&, int width, int height) : TBitmap(width, height) {}
// Lines gathered for direct writing go into the image before it is read,
// copied or freed.
TBitmap::~TBitmap() {
    detail::FlushWideLines();
    if (SelectedInto) SelectedInto->ReleaseBitmap();
}
TBitmap::TBitmap(const TBitmap& other)
    : Image((detail::FlushWideLines(), std::make_unique<QImage>(other.Image->copy()))) {}
TBitmap& TBitmap::operator=(const TBitmap& other) {
    detail::FlushWideLines();
    // The pixels are copied, while this bitmap's own selection pointer stays unchanged.
    if (this != &other) *Image = other.Image->copy();
    return *this;
}
int TBitmap::Width() const {
    return Image->width();
}
int TBitmap::Height() const {
    return Image->height();
}
TColor TBitmap::GetPixel(int x, int y) const {
    detail::FlushWideLines();
    // Points outside the image read as black.
    return Image->rect().contains(x, y) ? detail::FromQ(Image->pixelColor(x, y)) : TColor::Black;
}
TRect TBitmap::GetDrawnBounds(const TColor& background) const {
    detail::FlushWideLines();
    const QImage image = Image->convertToFormat(QImage::Format_RGB32);
    // Both the pixel and the background are masked with RGB_MASK before they are compared.
    const QRgb plain = detail::ToQ(background).rgb() & RGB_MASK;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == plain) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // right stays -1 when every pixel matches, giving an empty rectangle. Otherwise right and
    // bottom get one added because a rectangle's edges lie just outside it. For example, a single
    // drawn pixel at (3, 7) gives (3, 7, 4, 8).
    if (right < 0) return TRect();
    return TRect(left, top, right + 1, bottom + 1);
}
QImage& TBitmap::GetImage() {
    detail::FlushWideLines();
    return *Image;
}
const QImage& TBitmap::GetImage() const {
    detail::FlushWideLines();
    return *Image;
}

TDib::TDib(const TBitmap& bitmap)
    : Image(std::make_unique<QImage>(bitmap.GetImage().convertToFormat(QImage::Format_RGB888))) {}
TDib::~TDib() = default;
bool TDib::WriteFile(const std::string& path) const {
    // Returns false when Qt cannot write the file.
    return Image->save(detail::ToQ(path), "BMP");
}
int TDib::Width() const {
    return Image->width();
}
int TDib::Height() const {
    return Image->height();
}

}  // namespace owl
