#pragma once

#include <list>
#include <memory>
#include <set>
#include <string>

#include "ornGraphics/GraphicsEnums.h"
#include "ornGraphics/GraphicsPath.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/MultiPath.h"
#include "ornGraphics/RGBColor.h"
#include "ornGraphics/TwoDPoint.h"

namespace ornGraphics {

using PortColorSet = std::set<RGBColor, RGBColorLess>;

// The projected great circle through (0, 1), (0, -1) and (intercept, 0) of the
// unit net, turned counter-clockwise by rotation degrees: what both file ports
// draw for a plane.
struct GreatCircleArc {
    bool straight = false;          // intercept 0: the diameter
    float intercept = 0.0f;         // never negative (see greatCircleArc)
    float rotation = 0.0f;          // degrees
    double radius = 0.0;            // in net units
    TwoDPoint<float> centre{0, 0};  // (intercept - radius, 0), before rotation
    double sweep = 0.0;             // degrees of arc between the two poles of the net
};

// The room a text takes on a port, in output units: its advance width and the
// height of its line.
struct TextExtent {
    float width = 0.0f;
    float height = 0.0f;
};

// The abstract drawing surface of every plot. Plots describe themselves
// through these operations; ports turn them into file entities or pixels.
//
// Calling order every port relies on: construct; open(true); setFont; when
// needsColorTable(), addPortColor(all colours) then initialize(); drawing with
// balanced groups; close().
//
// Positions are normalised plot coordinates (the net is the unit circle, y up)
// unless an operation says output coordinates. Angles are degrees,
// counter-clockwise positive.
class GraphicsPort {
public:
    static const int Default_Text_Size;

    GraphicsPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                 const std::string& name);

    // The virtual operations keep this order: the screen port is built against it.
    virtual void setLineWidth(Graphics_Size size);
    virtual ~GraphicsPort();
    virtual bool addPortColor(const PortColorSet& colours);
    virtual bool addPortColor(const RGBColor& colour);
    // Output coordinates: from start about centre over sweep degrees.
    virtual void arc(const TwoDPoint<float>& start, const TwoDPoint<float>& centre, float sweep,
                     float radius, const GraphicsStyle& style) = 0;
    virtual void arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                       const GraphicsStyle& style, float size) = 0;
    virtual void beginGroup(const std::string& name);
    virtual void beginGroup() = 0;
    virtual void endGroup() = 0;
    virtual void beginLayer(const std::string& name);
    // Output coordinates.
    virtual void circle(const TwoDPoint<float>& centre, float radius, const GraphicsStyle& stroke,
                        const GraphicsStyle& fill, bool useFillStyle, bool flag) = 0;
    virtual void greatCircle(float intercept, float rotation, const GraphicsStyle& style,
                             bool flag) = 0;
    virtual void initialize();
    virtual void open(bool full) = 0;
    virtual void close();
    virtual void line(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                      const GraphicsStyle& style) = 0;
    // Window-client pixels to normalised plot coordinates.
    virtual void mapClientToPort(TwoDPoint<float>& point) const;
    // Normalised plot coordinates to output coordinates.
    virtual void mapPointToPort(TwoDPoint<float>& point) const = 0;
    // Normalised plot coordinates to window-client pixels.
    virtual void mapPortToClient(TwoDPoint<float>& point) const;
    virtual bool needsColorTable() const;
    // A closed, filled path; toPort: vertices in normalised plot coordinates.
    virtual void path(const GraphicsPath& path, const GraphicsStyle& stroke,
                      const GraphicsStyle& fill, bool toPort) = 0;
    // An open polyline; toPort as above.
    virtual void path(const GraphicsPath& path, const GraphicsStyle& style, bool flag,
                      bool toPort) = 0;
    // A sector from centre to start, clockwise through sweep degrees and back.
    // File ports replace centre and start by their output coordinates.
    virtual void pie(TwoDPoint<float>& centre, TwoDPoint<float>& start, float radius, float sweep,
                     const GraphicsStyle& stroke, const GraphicsStyle& fill, bool filled) = 0;
    // The style's plot symbol; size is its half extent in output units.
    virtual void point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
                       GraphicsStyle& fill, bool useFillStyle) = 0;
    virtual void rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                           const GraphicsStyle& stroke, const GraphicsStyle& fill,
                           bool useFillStyle, bool toPort, bool fillWanted) = 0;
    virtual void setFillColor(const RGBColor& colour);
    // Values outside 0 to 7 are ignored.
    virtual void setLineStyle(Graphics_Style style);
    virtual void restoreLineStyle();
    virtual void restoreLineWidth();
    virtual void setFont(const std::string& name, int size);
    virtual void text(const TwoDPoint<float>& at, const std::string& text,
                      Graphics_Text_Location anchor, const GraphicsStyle& style, int size) = 0;
    virtual std::unique_ptr<GraphicsPort> clone() const = 0;
    virtual std::shared_ptr<GraphicsPort> cloneShared() const = 0;
    // What text() would take for this text and size in the current font, in
    // output units. Here Helvetica's widths at size units to the em, which
    // Arial shares; a port that knows its font better measures it.
    virtual TextExtent textExtent(const std::string& text, int size) const;

    const TwoDPoint<float>& center() const { return m_centre; }
    float halfWidth() const { return m_halfWidth; }
    float halfHeight() const { return m_halfHeight; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    void setSize(const TwoDPoint<float>& centre, float halfWidth, float halfHeight);
    void setFilled(bool filled) { m_filled = filled; }
    bool filled() const { return m_filled; }
    const std::string& fontName() const { return m_fontName; }
    int textSize() const { return m_textSize; }
    int lineWidth() const { return m_lineWidth; }
    Graphics_Style lineStyle() const { return m_lineStyle; }
    const RGBColor& fillColor() const { return m_fillColor; }
    const RGBColor& strokeColor() const { return m_strokeColor; }
    // The colours announced for a colour table; null when none are kept.
    const PortColorSet* portColors() const { return m_portColors.get(); }
    // 0.0001 of the larger half extent.
    float getEpsilonLength() const;
    void clearPortColors();

    // Multi-path: the contour tracer collects loose segments and lets the port
    // chain and draw them.
    MultiPath* openMultiPath();
    void addMultiPathSegment(TwoDPoint<float>& start, TwoDPoint<float>& end,
                             const GraphicsStyle& style);
    void drawMultiPath(bool asPaths, bool filled);
    void breakMultiPath(std::list<GraphicsPath>& out);
    void destroyMultiPath();
    bool hasOpenMultiPath() const { return m_multiPath != nullptr; }

    // The geometry of greatCircle. A negative intercept is drawn as the
    // positive one turned by 180 degrees (the same circle); an intercept
    // beyond the rim gives the arc through it.
    static GreatCircleArc greatCircleArc(float intercept, float rotation);

protected:
    GraphicsPort(const GraphicsPort& other);
    GraphicsPort& operator=(const GraphicsPort&) = delete;

    void setLineWidth(int width) { m_lineWidth = width; }
    void storeStrokeColor(const RGBColor& colour) { m_strokeColor = colour; }
    void storeFillColor(const RGBColor& colour) { m_fillColor = colour; }
    void storeFontName(const std::string& name) { m_fontName = name; }
    void storeTextSize(int size) { m_textSize = size; }
    PortColorSet& ensurePortColors();
    // The width that setLineWidth(Graphics_Size) gives a size.
    static int widthOfSize(Graphics_Size size);

    // point() of the ports that draw symbols from their own primitives: at is
    // mapped to output coordinates, the circles and squares go through
    // circle() and rectangle() with the filled flag set for the filled ones,
    // the bars through line_Scaled() and the cross and the X through
    // crossSymbol().
    void drawPointSymbol(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
                         GraphicsStyle& fill, bool useFillStyle);
    // A line in output coordinates; nothing here.
    virtual void line_Scaled(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                             const GraphicsStyle& style);
    // Symbol_Cross or Symbol_X of half extent s at (x, y) in output
    // coordinates: two line_Scaled() strokes here, the cross's reaching one
    // unit further down and to the right.
    virtual void crossSymbol(Graphics_Symbol symbol, float x, float y, float s,
                             const GraphicsStyle& style);

private:
    TwoDPoint<float> m_centre;
    float m_halfWidth;
    float m_halfHeight;
    std::string m_name;
    std::string m_fontName = "Helvetica";
    std::unique_ptr<MultiPath> m_multiPath;
    int m_textSize = 12;
    int m_lineWidth = 1;
    bool m_filled = false;
    RGBColor m_fillColor;
    RGBColor m_strokeColor;
    Graphics_Style m_lineStyle = Style_Port_Default;
    std::unique_ptr<PortColorSet> m_portColors;
};

}  // namespace ornGraphics
