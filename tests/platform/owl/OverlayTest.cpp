// What a window draws over its image (rubber bands) lasts through every
// repaint and never reaches the image.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/owl/DC.h"
#include "platform/owl/Window.h"

namespace {

const owl::TColor Ground(10, 20, 30);

// Paints its image in one colour; its overlay is a band kept as state.
class BandWindow : public owl::TWindow {
public:
    BandWindow() : owl::TWindow(nullptr, "Bands") {}
    bool Band = false;
    bool Inverting = true;
    int Paints = 0;

    void Paint(owl::TDC& dc, bool, owl::TRect&) override {
        ++Paints;
        dc.FillRect(GetClientRect(), owl::TBrush(Ground));
    }
    void PaintOverlay(owl::TDC& dc) override {
        if (!Band) return;
        dc.SelectObject(owl::TPen(owl::TColor(255, 0, 0), 3));
        dc.SelectStockObject(owl::NULL_BRUSH);
        if (Inverting) dc.SetROP2(owl::R2_NOT);
        dc.Rectangle(20, 20, 80, 60);
    }
};

struct Overlay : public ::testing::Test {
    Overlay() {
        window.Create();
        window.GetHandle()->resize(120, 100);
        window.ShowWindow(owl::SW_SHOW);
    }
    QColor Shown(int x, int y) { return window.GetHandle()->grab().toImage().pixelColor(x, y); }
    // The window's own image, as client device contexts see it.
    owl::TColor Image(int x, int y) {
        owl::TClientDC dc(window);
        return dc.GetPixel(x, y);
    }
    BandWindow window;
};

TEST_F(Overlay, AnInvertingBandShowsOverTheImageAndLastsThroughRepaints) {
    window.Band = true;
    window.InvalidateOverlay();
    const QColor inverted(255 - 10, 255 - 20, 255 - 30);
    EXPECT_EQ(Shown(20, 40), inverted);
    EXPECT_EQ(Shown(50, 40), QColor(10, 20, 30));  // inside the band: untouched
    EXPECT_EQ(Image(20, 40), Ground);
    // A repaint of the window (the image drawn afresh) keeps the band.
    const int paints = window.Paints;
    window.Invalidate(true);
    EXPECT_EQ(Shown(20, 40), inverted);
    EXPECT_GT(window.Paints, paints);
    EXPECT_EQ(Image(20, 40), Ground);
    // Showing again without a change does not draw it twice (which would erase it).
    EXPECT_EQ(Shown(20, 40), inverted);
    // The band's state gone, the band goes, without painting the image.
    window.Band = false;
    const int before = window.Paints;
    window.InvalidateOverlay();
    EXPECT_EQ(Shown(20, 40), QColor(10, 20, 30));
    EXPECT_EQ(window.Paints, before);
}

TEST_F(Overlay, APlainPenDrawsOnTop) {
    window.Band = true;
    window.Inverting = false;
    window.InvalidateOverlay();
    EXPECT_EQ(Shown(20, 40), QColor(255, 0, 0));
    EXPECT_EQ(Image(20, 40), Ground);
}

}  // namespace
