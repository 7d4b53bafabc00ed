#pragma once

// The drawing port on a device context: the plot window's off-screen image,
// its client area, the clipboard and image-export bitmaps and the printer all
// draw plots through it. Every operation draws at once; nothing is buffered
// or cached. Plots speak in port coordinates (origin at the plot centre, y up,
// the frame circle of radius 1); the port maps them to the context's units
// with its centre and half extents.

#include <memory>
#include <string>

#include "ornGraphics/GraphicsPort.h"

namespace owl {
class TDC;
}

namespace ornGraphics {

class WinPort : public GraphicsPort {
public:
    // dc is not owned and must outlive the port and its copies.
    WinPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight, owl::TDC* dc,
            const std::string& name);
    WinPort(const WinPort& other);
    ~WinPort() override;

    using GraphicsPort::beginGroup;

    void arc(const TwoDPoint<float>& start, const TwoDPoint<float>& centre, float sweep,
             float radius, const GraphicsStyle& style) override;
    void arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to, const GraphicsStyle& style,
               float length) override;
    void beginGroup() override;
    void endGroup() override;
    // Device units; the last flag is not read.
    void circle(const TwoDPoint<float>& centre, float radius, const GraphicsStyle& stroke,
                const GraphicsStyle& fill, bool useFillStyle, bool flag) override;
    // The trace of a plane: the arc through the point at distance along the
    // direction angle (degrees counter-clockwise from +x) between the two
    // ends of the diameter at right angles to it; distance 0 is that diameter.
    void greatCircle(float distance, float angle, const GraphicsStyle& style, bool flag) override;
    void open(bool full) override;
    void line(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
              const GraphicsStyle& style) override;
    void mapPointToPort(TwoDPoint<float>& point) const override;
    void path(const GraphicsPath& path, const GraphicsStyle& stroke, const GraphicsStyle& fill,
              bool toPort) override;
    void path(const GraphicsPath& path, const GraphicsStyle& style, bool flag,
              bool toPort) override;
    // A wedge about the port origin (centre is not read); start is turned
    // in place by -sweep degrees.
    void pie(TwoDPoint<float>& centre, TwoDPoint<float>& start, float radius, float sweep,
             const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFill) override;
    void point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
               GraphicsStyle& fill, bool useFillStyle) override;
    void rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                   const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFillStyle,
                   bool toPort, bool fillIt) override;
    void setLineStyle(Graphics_Style style) override;
    void restoreLineStyle() override;
    void setFont(const std::string& name, int size) override;
    // The size is not read: the font of setFont is used.
    void text(const TwoDPoint<float>& at, const std::string& text, Graphics_Text_Location location,
              const GraphicsStyle& style, int size) override;
    std::unique_ptr<GraphicsPort> clone() const override;
    std::shared_ptr<GraphicsPort> cloneShared() const override;
    // Measured in the font selected into the device context, as text() draws;
    // without a device context the estimate of every port.
    TextExtent textExtent(const std::string& text, int size) const override;

    // Selects a stroke pen (with the hollow brush) or a solid fill brush.
    void setColor(const RGBColor& colour, Graphics_Color_Style kind);

    // The owner switches one port between its image, the screen and the printer.
    owl::TDC* dc() const { return m_dc; }
    void setDC(owl::TDC* dc) { m_dc = dc; }
    // The device-context pen style of the next stroke pen (owl::PS_...).
    int penStyle() const { return m_penStyle; }

private:
    // Stroke pen and hollow brush from the style's colour and line style.
    void strokeSetup(const GraphicsStyle& style);
    // Moves to the path's first point and draws lines through the rest, then
    // ends the device context's path.
    void tracePath(const GraphicsPath& path, bool toPort);
    // A line between device points in the style.
    void deviceLine(float x1, float y1, float x2, float y2, const GraphicsStyle& style);
    void fillFrom(const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFillStyle);
    void restore();

    owl::TDC* m_dc;
    int m_penStyle = 0;
};

}  // namespace ornGraphics
