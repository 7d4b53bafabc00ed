#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ornGraphics/GraphicsPort.h"

namespace ornGraphics {

// Writes a plot as an Illustrator document (the Illustrator 5 flavour of
// Encapsulated PostScript, "%AI5_FileFormat 1.1") to a stream its caller owns.
// It needs a colour table: the plot announces its colours, which initialize()
// writes as the swatch palette. Numbers go out with four significant digits.
class IllPort : public GraphicsPort {
public:
    // Illustrator's limit on the vertices of one path; longer paths are
    // written as several.
    static const unsigned int Max_Ill_Path_Size;

    IllPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight, std::ostream& stream,
            const std::string& name);
    IllPort(const IllPort& other);
    ~IllPort() override;

    void setLineWidth(Graphics_Size size) override;
    bool addPortColor(const PortColorSet& colours) override;
    bool addPortColor(const RGBColor& colour) override;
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
    bool needsColorTable() const override { return true; }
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
    // A text goes into the file with a space on either side; both count (an
    // empty one is not written).
    TextExtent textExtent(const std::string& text, int size) const override;

    bool initialised() const { return m_initialised; }

private:
    void emitProlog();
    void emitSetup();
    void enumeratePalette();
    void setColor(const RGBColor& colour, Graphics_Color_Style style);
    void setLineWidth(int width);
    void strokePath(int style);
    void setDash() {}
    void line_Scaled(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                     const GraphicsStyle& style) override;
    void crossSymbol(Graphics_Symbol symbol, float x, float y, float s,
                     const GraphicsStyle& style) override;
    void move(const TwoDPoint<float>& p);
    void lineTo(const TwoDPoint<float>& p, bool corner);
    void curve(const TwoDPoint<float>& c1, const TwoDPoint<float>& c2, const TwoDPoint<float>& end,
               bool corner);
    // The vertices of a path in output coordinates.
    std::vector<TwoDPoint<float>> outputVertices(const GraphicsPath& path, bool toPort) const;

    std::ostream& m_out;
    bool m_initialised = false;
};

}  // namespace ornGraphics
