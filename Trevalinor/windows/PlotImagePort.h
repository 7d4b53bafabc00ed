#pragma once

// PlotImagePort: the plot window's drawing port until the screen and printer
// port lands. It draws at once on a facade device context (the window's
// off-screen image, the screen or a printer) in device units: the plot centre
// and half extents are pixels, y grows downwards. The context is not owned;
// the window swaps it in place (setDC) and keeps it alive while the port
// points at it. Copies share the context.

#include <memory>
#include <string>

#include "ornGraphics/GraphicsPort.h"

namespace owl {
class TDC;
}

class PlotImagePort : public ornGraphics::GraphicsPort {
public:
    PlotImagePort(const ornGraphics::TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                  owl::TDC* dc, const std::string& name);
    PlotImagePort(const PlotImagePort& other);
    ~PlotImagePort() override;

    owl::TDC* dc() const { return m_dc; }
    // Draws on dc from now on; returns the previous context.
    owl::TDC* setDC(owl::TDC* dc);

    using ornGraphics::GraphicsPort::beginGroup;
    using ornGraphics::GraphicsPort::path;

    void arc(const ornGraphics::TwoDPoint<float>& start,
             const ornGraphics::TwoDPoint<float>& centre, float sweep, float radius,
             const ornGraphics::GraphicsStyle& style) override;
    void arrow(const ornGraphics::TwoDPoint<float>& from, const ornGraphics::TwoDPoint<float>& to,
               const ornGraphics::GraphicsStyle& style, float size) override;
    void beginGroup() override {}
    void endGroup() override {}
    void circle(const ornGraphics::TwoDPoint<float>& centre, float radius,
                const ornGraphics::GraphicsStyle& stroke, const ornGraphics::GraphicsStyle& fill,
                bool useFillStyle, bool flag) override;
    void greatCircle(float intercept, float rotation, const ornGraphics::GraphicsStyle& style,
                     bool flag) override;
    void open(bool) override {}
    void line(const ornGraphics::TwoDPoint<float>& a, const ornGraphics::TwoDPoint<float>& b,
              const ornGraphics::GraphicsStyle& style) override;
    void mapPointToPort(ornGraphics::TwoDPoint<float>& point) const override;
    void mapPortToClient(ornGraphics::TwoDPoint<float>& point) const override;
    void mapClientToPort(ornGraphics::TwoDPoint<float>& point) const override;
    void path(const ornGraphics::GraphicsPath& path, const ornGraphics::GraphicsStyle& stroke,
              const ornGraphics::GraphicsStyle& fill, bool toPort) override;
    void path(const ornGraphics::GraphicsPath& path, const ornGraphics::GraphicsStyle& style,
              bool flag, bool toPort) override;
    void pie(ornGraphics::TwoDPoint<float>& centre, ornGraphics::TwoDPoint<float>& start,
             float radius, float sweep, const ornGraphics::GraphicsStyle& stroke,
             const ornGraphics::GraphicsStyle& fill, bool filled) override;
    void point(const ornGraphics::TwoDPoint<float>& at, const ornGraphics::GraphicsStyle& style,
               float size, ornGraphics::GraphicsStyle& fill, bool useFillStyle) override;
    void rectangle(const ornGraphics::TwoDPoint<float>& corner1,
                   const ornGraphics::TwoDPoint<float>& corner2,
                   const ornGraphics::GraphicsStyle& stroke, const ornGraphics::GraphicsStyle& fill,
                   bool useFillStyle, bool toPort, bool fillWanted) override;
    void setLineStyle(ornGraphics::Graphics_Style style) override;
    void restoreLineStyle() override;
    void setFont(const std::string& name, int size) override;
    void text(const ornGraphics::TwoDPoint<float>& at, const std::string& text,
              ornGraphics::Graphics_Text_Location anchor, const ornGraphics::GraphicsStyle& style,
              int size) override;
    std::unique_ptr<ornGraphics::GraphicsPort> clone() const override;
    std::shared_ptr<ornGraphics::GraphicsPort> cloneShared() const override;

protected:
    void line_Scaled(const ornGraphics::TwoDPoint<float>& a, const ornGraphics::TwoDPoint<float>& b,
                     const ornGraphics::GraphicsStyle& style) override;

private:
    // Selects a stroke pen (and the hollow brush) or a fill brush of colour.
    void strokeWith(const ornGraphics::GraphicsStyle& style);
    void fillWith(const ornGraphics::RGBColor& colour);
    void restore();

    owl::TDC* m_dc;
    int m_penStyle = 0;
};
