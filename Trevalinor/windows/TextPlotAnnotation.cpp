/*
 * Draws, fits and measures the plot window's text annotations in two ways. Through a graphics
 * port, draw and remapToPort map client points to port coordinates. On a device context, DrawOnDC
 * and DrawFrameOnDC draw directly in client pixels. The free functions cast each manager entry to
 * the text type and skip any other. They wrap their DC work in AnnotationFont, which saves the DC
 * state, selects the annotation font and restores the saved state when it goes out of scope.
 * FitToText measures with whatever font the DC holds, so it runs under that guard to match what
 * DrawOnDC later measures.
 */
#include "Trevalinor/windows/TextPlotAnnotation.h"

#include <cmath>

#include "ornGraphics/GraphicsPort.h"
#include "ornShared/FloatToInt.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"

namespace {

owl::TColor ToColor(const ornGraphics::RGBColor& c) {
    return owl::TColor(c.r(), c.g(), c.b());
}

// Null for a null pointer or for any annotation of another type.
const TextPlotAnnotation* AsText(const kxCore::PlotAnnotation* annotation) {
    return dynamic_cast<const TextPlotAnnotation*>(annotation);
}

// The annotation font for the life of the object; the DC's own state after.
class AnnotationFont {
public:
    // SaveDC runs before the font is selected, so RestoreDC brings back the font and any other
    // state saved then.
    explicit AnnotationFont(owl::TDC& dc) : DC(dc), Saved(dc.SaveDC()) { SetupAnnotationFont(dc); }
    ~AnnotationFont() { DC.RestoreDC(Saved); }
    AnnotationFont(const AnnotationFont&) = delete;
    AnnotationFont& operator=(const AnnotationFont&) = delete;

private:
    owl::TDC& DC;
    int Saved;
};

}  // namespace

void TextPlotAnnotation::draw(ornGraphics::GraphicsPort& port, bool outline) {
    using Point = ornGraphics::TwoDPoint<float>;
    // The box's corners are the centre plus and minus half its width and height, mapped into the
    // port.
    const float halfWidth = bb().width() / 2.0f, halfHeight = bb().height() / 2.0f;
    const Point& centre = centerPoint();
    Point corner1(centre.x() - halfWidth, centre.y() - halfHeight);
    Point corner2(centre.x() + halfWidth, centre.y() + halfHeight);
    port.mapClientToPort(corner1);
    port.mapClientToPort(corner2);
    ornGraphics::GraphicsStyle frame;
    frame.setColor(strokeColor());
    ornGraphics::GraphicsStyle fill;
    // The outline returns before beginGroup, so only the full drawing is grouped.
    if (outline) {
        port.rectangle(corner1, corner2, frame, fill, false, true, false);
        return;
    }
    port.beginGroup();
    if (showFrame()) {
        fill.setColor(fillColor());
        // Filling is switched on just for the framed rectangle and off again afterwards.
        port.setFilled(true);
        port.rectangle(corner1, corner2, frame, fill, true, true, true);
        port.setFilled(false);
    }
    frame.setColor(textColor());
    // The text anchor is shifted a quarter of the box height from the centre in y; a box 20 high
    // gives centre.y + 5.
    Point at(centre.x(), centre.y() + bb().height() / 4.0f);
    port.mapClientToPort(at);
    port.text(at, text(), ornGraphics::Text_Centre, frame,
              ornGraphics::GraphicsPort::Default_Text_Size);
    port.endGroup();
}

void TextPlotAnnotation::remapToPort(const ornGraphics::GraphicsPort& from,
                                     const ornGraphics::GraphicsPort& to) {
    ornGraphics::TwoDPoint<float> centre = centerPoint();
    from.mapClientToPort(centre);
    to.mapPortToClient(centre);
    // Without a valid box only the centre is carried over.
    if (!bb().valid()) {
        centerPoint(centre);
        return;
    }
    ornGraphics::TwoDPoint<float> low = bb().minimum(), high = bb().maximum();
    from.mapClientToPort(low);
    from.mapClientToPort(high);
    to.mapPortToClient(low);
    to.mapPortToClient(high);
    set(centre, std::fabs(high.x() - low.x()), std::fabs(high.y() - low.y()));
}

void TextPlotAnnotation::DrawOnDC(owl::TDC& dc, bool outline) const {
    if (outline) {
        // The outline fills the frame only when the frame is shown.
        DrawFrameOnDC(dc, showFrame());
        return;
    }
    dc.SetBkMode(owl::TRANSPARENT);
    dc.SetTextColor(ToColor(textColor()));
    if (showFrame()) DrawFrameOnDC(dc, true);
    // Measured in the DC's current font; centre (100, 50) and extent 40×16 put the text at (80,
    // 42).
    const owl::TSize extent = dc.GetTextExtent(text());
    dc.TextOut(ornShared::FloatToInt_Global(centerPoint().x() - extent.cx / 2.0),
               ornShared::FloatToInt_Global(centerPoint().y() - extent.cy / 2.0), text());
}

void TextPlotAnnotation::DrawFrameOnDC(owl::TDC& dc, bool filled) const {
    dc.SelectObject(owl::TPen(ToColor(strokeColor()), 1, owl::PS_SOLID));
    if (filled)
        dc.SelectObject(owl::TBrush(ToColor(fillColor())));
    else
        dc.SelectObject(owl::TBrush::Hollow());
    // Box edges are truncated to whole pixels.
    dc.Rectangle(static_cast<int>(bb().xMin()), static_cast<int>(bb().yMin()),
                 static_cast<int>(bb().xMax()), static_cast<int>(bb().yMax()));
    dc.RestorePen();
    dc.RestoreBrush();
}

void TextPlotAnnotation::FitToText(owl::TDC& dc) {
    // "66" widens the box by two digits; an extent of 100×16 gives width 100 and height 19.2.
    const owl::TSize extent = dc.GetTextExtent(text() + "66");
    set(centerPoint(), static_cast<float>(extent.cx), 1.2f * static_cast<float>(extent.cy));
}

void SetupAnnotationFont(owl::TDC& dc) {
    dc.SelectObject(owl::TFont("Arial", 14, 0, 0, 0, owl::FW_NORMAL, 0, false, false, false, 1));
}

void DrawVisibleAnnotations(const kxCore::AnnotationManager& manager, owl::TDC& dc, bool outline,
                            const kxCore::PlotAnnotation* except) {
    // One font guard covers the whole loop.
    AnnotationFont font(dc);
    for (const auto& entry : manager.annotations()) {
        const TextPlotAnnotation* annotation = AsText(entry.get());
        if (annotation && annotation->visible() && entry.get() != except)
            annotation->DrawOnDC(dc, outline);
    }
}

void DrawCurrentAnnotation(const kxCore::AnnotationManager& manager, owl::TDC& dc, bool outline) {
    const TextPlotAnnotation* annotation = AsText(manager.current().get());
    // The font is selected only when there is something to draw.
    if (!annotation || !annotation->visible()) return;
    AnnotationFont font(dc);
    annotation->DrawOnDC(dc, outline);
}

void FitAnnotationToText(kxCore::PlotAnnotation& annotation, owl::TDC& dc) {
    auto* text = dynamic_cast<TextPlotAnnotation*>(&annotation);
    if (!text) return;
    AnnotationFont font(dc);
    text->FitToText(dc);
}

void FitAnnotationsToText(const kxCore::AnnotationManager& manager, owl::TDC& dc) {
    for (const auto& entry : manager.annotations()) FitAnnotationToText(*entry, dc);
}

owl::TSize AnnotationTextExtent(owl::TDC& dc, const std::string& text) {
    AnnotationFont font(dc);
    // The DC's font and state are restored after the extent is taken.
    return dc.GetTextExtent(text);
}
