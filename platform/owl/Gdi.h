#pragma once

// Drawing objects: pens, brushes, fonts, bitmaps and the device-independent
// bitmap written to a file. They are values; a device context keeps what is
// selected into it.

#include <memory>
#include <string>

#include "platform/owl/Color.h"
#include "platform/owl/Defs.h"
#include "platform/owl/Geometry.h"

class QImage;

namespace owl {

class TDC;
class TMemoryDC;

constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_NULL = 5;
constexpr int FW_NORMAL = 400, FW_BOLD = 700;

class TPen {
public:
    explicit TPen(const TColor& color, int width = 1, int style = PS_SOLID)
        : Color(color), Width(width), Style(style) {}
    TColor Color;
    int Width;
    int Style;
};

// A solid brush, or a hollow one that fills nothing.
class TBrush {
public:
    explicit TBrush(const TColor& color) : Color(color) {}
    static TBrush Hollow() {
        TBrush b(TColor::White);
        b.IsHollow = true;
        return b;
    }
    TColor Color;
    bool IsHollow = false;
};

struct TLogFont {
    std::string FaceName;
    int Height = 0;  // logical units; negative: character height, positive: cell height
    int Width = 0;
    int Weight = FW_NORMAL;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

class TFont {
public:
    TFont(const std::string& face, int height, int width = 0, int escapement = 0,
          int orientation = 0, int weight = FW_NORMAL, int pitchAndFamily = 0, bool italic = false,
          bool underline = false, bool strikeout = false, int charSet = 1);
    explicit TFont(const TLogFont& logFont) : Log(logFont) {}
    const TLogFont& GetObject() const { return Log; }

private:
    TLogFont Log;
};

// An image of a size in pixels, to select into a memory device context.
class TBitmap {
public:
    TBitmap(int width, int height);
    TBitmap(const TDC& compatible, int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    int Width() const;
    int Height() const;
    TColor GetPixel(int x, int y) const;
    // The smallest rectangle holding every pixel not of the background
    // colour; empty when there is none.
    TRect GetDrawnBounds(const TColor& background) const;
    QImage& GetImage();
    const QImage& GetImage() const;

private:
    friend class TMemoryDC;
    std::unique_ptr<QImage> Image;
    TMemoryDC* SelectedInto = nullptr;  // a bitmap that goes first ends the drawing on it
};

// The device-independent form of a bitmap, written as a Windows bitmap file.
class TDib {
public:
    explicit TDib(const TBitmap& bitmap);
    ~TDib();
    bool WriteFile(const std::string& path) const;
    int Width() const;
    int Height() const;

private:
    std::unique_ptr<QImage> Image;
};

}  // namespace owl
