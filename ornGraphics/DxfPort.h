#pragma once

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/IndexedColorTable.h"
#include "ornGraphics/ThreeDPoint.h"

namespace ornGraphics {

enum Dxf_Section_Type : int {
    Dxf_Section_Header = 0,
    Dxf_Section_Tables = 1,
    Dxf_Section_Blocks = 2,
    Dxf_Section_Layer_Table = 3,
    Dxf_Section_None = 4,
    Dxf_Section_Entities = 5
};

// Writes a plot as a Release 12 DXF drawing ("AC1009") to a stream its caller
// owns. Numbers go out with four significant digits until the first open
// path, which switches the stream to fixed notation with four decimals for
// good. Group codes are right-aligned in three characters. Every entity
// carries its own handle.
class DxfPort : public GraphicsPort {
public:
    DxfPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight, std::ostream& stream,
            const std::string& name);
    DxfPort(const DxfPort& other);
    ~DxfPort() override;

    using GraphicsPort::point;
    using GraphicsPort::text;

    void setLineWidth(Graphics_Size size) override;
    void arc(const TwoDPoint<float>& start, const TwoDPoint<float>& centre, float sweep,
             float radius, const GraphicsStyle& style) override;
    void arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to, const GraphicsStyle& style,
               float size) override;
    void beginGroup(const std::string& name) override;
    void beginGroup() override;
    void endGroup() override;
    void beginLayer(const std::string& name) override;
    void circle(const TwoDPoint<float>& centre, float radius, const GraphicsStyle& stroke,
                const GraphicsStyle& fill, bool useFillStyle, bool flag) override;
    void greatCircle(float intercept, float rotation, const GraphicsStyle& style,
                     bool flag) override;
    void initialize() override;
    void open(bool full) override;
    void close() override;
    void line(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
              const GraphicsStyle& style) override;
    void mapPointToPort(TwoDPoint<float>& point) const override;
    void path(const GraphicsPath& path, const GraphicsStyle& stroke, const GraphicsStyle& fill,
              bool toPort) override;
    void path(const GraphicsPath& path, const GraphicsStyle& style, bool flag,
              bool toPort) override;
    void pie(TwoDPoint<float>& centre, TwoDPoint<float>& start, float radius, float sweep,
             const GraphicsStyle& stroke, const GraphicsStyle& fill, bool filled) override;
    void point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
               GraphicsStyle& fill, bool useFillStyle) override;
    void rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                   const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFillStyle,
                   bool toPort, bool fillWanted) override;
    void setFont(const std::string& name, int size) override;
    void text(const TwoDPoint<float>& at, const std::string& text, Graphics_Text_Location anchor,
              const GraphicsStyle& style, int size) override;
    std::unique_ptr<GraphicsPort> clone() const override;
    std::shared_ptr<GraphicsPort> cloneShared() const override;
    // A drawing names no font and each reader sets the text in its own: every
    // character is taken as wide as the text height (the capitals' height),
    // which the fonts of drawing readers do not exceed, and the line as tall
    // as that height with room for descenders.
    TextExtent textExtent(const std::string& text, int size) const override;
    // Does nothing.
    virtual void text(const ThreeDPoint<float>& at, const std::string& text);
    // A POINT entity at the given coordinates, not mapped.
    virtual void point(const ThreeDPoint<float>& at, bool flag);

    // File structure (open and close write the same texts themselves).
    void openSection(Dxf_Section_Type type);
    void closeSection();
    void openTable();
    void closeTable();
    void enumerateLayers();
    void enumerateLayers(const std::set<std::string>& layers);
    void addLayer(const std::string& name);
    void destroyLayer(const std::string& name);
    void destroyLayers();
    void setLayer(const std::string& name, int number);
    void setExtents(const TwoDPoint<float>& minimum, const TwoDPoint<float>& maximum);
    void setLimits(const TwoDPoint<float>& minimum, const TwoDPoint<float>& maximum);

    const std::set<std::string>& layers() const { return m_layers; }
    const std::string& currentLayer() const { return m_currentLayer; }
    unsigned strokeColorIndex() const { return m_strokeIndex; }
    const IndexedColorTable& colorTable() const { return *m_colorTable; }

private:
    void emitHandle();
    void emitDefaultHeaders();
    void emitExtents(bool own);
    void emitLimits(bool own);
    void emitLayer();
    void setLayer();
    void emitLineType();
    void emitLineWidth();
    void emitColor(unsigned index, bool byLayer);
    void initColorTable();
    void setColor(const RGBColor& colour, Graphics_Color_Style style);
    void setIndexedColor(const RGBColor& colour, unsigned& index);
    void line_Scaled(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                     const GraphicsStyle& style) override;
    void setDash() {}
    void strokePath() {}
    void emitVertex(const TwoDPoint<float>& p, bool twoD, bool lineType, const float* bulge);

    std::ostream& m_out;
    int m_layerNumber = 0;
    std::string m_currentLayer = "0";
    std::set<std::string> m_layers;
    bool m_sectionOpen = false;
    bool m_tableOpen = false;
    std::unique_ptr<IndexedColorTable> m_colorTable;
    unsigned m_strokeIndex = 0;
    unsigned m_fillIndex = 0;
    TwoDPoint<float> m_extentsMin;
    TwoDPoint<float> m_extentsMax;
    TwoDPoint<float> m_limitsMin;
    TwoDPoint<float> m_limitsMax;
    unsigned long m_nextHandle = 0x20;
};

}  // namespace ornGraphics
