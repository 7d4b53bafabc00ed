#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/GraphicsPort.h"

namespace testSupport {

// One call that reached a RecordingPort, with its arguments in the order the
// operation takes them and the port's state as the call found it.
struct PortCall {
    std::string name;                                   // operation, see RecordingPort
    std::vector<ornGraphics::TwoDPoint<float>> points;  // point arguments, as given
    std::vector<float> numbers;                      // scalar arguments (sweep, radius, size, ...)
    std::vector<ornGraphics::GraphicsStyle> styles;  // style arguments (stroke first, then fill)
    std::vector<bool> flags;                         // bool arguments, in order
    std::vector<std::vector<ornGraphics::TwoDPoint<float>>> paths;  // vertices of path arguments
    std::string text;              // text, group, layer or font name
    int value = 0;                 // anchor, line style, size, text size
    ornGraphics::RGBColor colour;  // colour argument
    // Port state when the call arrived (after a point call has set the
    // filled flag from its symbol).
    bool filled = false;
    int lineWidth = 1;
    ornGraphics::Graphics_Style lineStyle = ornGraphics::Style_Port_Default;
    int groupDepth = 0;  // beginGroup calls not yet ended

    // One line: name, then the arguments and state, e.g.
    // "line (0,0) (1,1) style(255,0,0 0 1 12) filled=0 depth=0".
    std::string describe() const;
};

// A port that draws nothing and records every drawing and state operation:
//   "open", "close", "initialize", "setFont", "addPortColors", "addPortColor",
//   "setLineWidth", "setLineStyle", "restoreLineStyle", "restoreLineWidth",
//   "setFillColor", "beginGroup", "beginNamedGroup", "endGroup", "beginLayer",
//   "arc", "arrow", "circle", "greatCircle", "line", "filledPath", "path",
//   "pie", "point", "rectangle", "text".
// Its output coordinates are the file ports' (centre + half extent * point,
// y upward). Point calls set the filled flag from the symbol as every port does.
class RecordingPort : public ornGraphics::GraphicsPort {
public:
    explicit RecordingPort(const ornGraphics::TwoDPoint<float>& centre = {0.0f, 0.0f},
                           float halfWidth = 100.0f, float halfHeight = 100.0f,
                           const std::string& name = "Recording");
    RecordingPort(const RecordingPort& other);

    const std::vector<PortCall>& calls() const { return m_calls; }
    std::vector<PortCall> callsNamed(const std::string& name) const;
    std::size_t count(const std::string& name) const;
    std::vector<std::string> names() const;
    // Every describe() line, each ended by a line feed.
    std::string log() const;
    void clearCalls() { m_calls.clear(); }
    int groupDepth() const { return m_groupDepth; }
    // What needsColorTable() answers (false unless set).
    void setNeedsColorTable(bool needs) { m_needsColorTable = needs; }
    // What textExtent() answers from now on: every character width units
    // wide, every line height units tall. Until set, the estimate every port
    // makes. Measuring is not recorded.
    void setCharacterExtent(float width, float height);

    void setLineWidth(ornGraphics::Graphics_Size size) override;
    bool addPortColor(const ornGraphics::PortColorSet& colours) override;
    bool addPortColor(const ornGraphics::RGBColor& colour) override;
    void arc(const ornGraphics::TwoDPoint<float>& start,
             const ornGraphics::TwoDPoint<float>& centre, float sweep, float radius,
             const ornGraphics::GraphicsStyle& style) override;
    void arrow(const ornGraphics::TwoDPoint<float>& from, const ornGraphics::TwoDPoint<float>& to,
               const ornGraphics::GraphicsStyle& style, float size) override;
    void beginGroup(const std::string& name) override;
    void beginGroup() override;
    void endGroup() override;
    void beginLayer(const std::string& name) override;
    void circle(const ornGraphics::TwoDPoint<float>& centre, float radius,
                const ornGraphics::GraphicsStyle& stroke, const ornGraphics::GraphicsStyle& fill,
                bool useFillStyle, bool flag) override;
    void greatCircle(float intercept, float rotation, const ornGraphics::GraphicsStyle& style,
                     bool flag) override;
    void initialize() override;
    void open(bool full) override;
    void close() override;
    void line(const ornGraphics::TwoDPoint<float>& a, const ornGraphics::TwoDPoint<float>& b,
              const ornGraphics::GraphicsStyle& style) override;
    void mapPointToPort(ornGraphics::TwoDPoint<float>& point) const override;
    bool needsColorTable() const override { return m_needsColorTable; }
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
    void setFillColor(const ornGraphics::RGBColor& colour) override;
    void setLineStyle(ornGraphics::Graphics_Style style) override;
    void restoreLineStyle() override;
    void restoreLineWidth() override;
    void setFont(const std::string& name, int size) override;
    void text(const ornGraphics::TwoDPoint<float>& at, const std::string& text,
              ornGraphics::Graphics_Text_Location anchor, const ornGraphics::GraphicsStyle& style,
              int size) override;
    std::unique_ptr<ornGraphics::GraphicsPort> clone() const override;
    std::shared_ptr<ornGraphics::GraphicsPort> cloneShared() const override;
    ornGraphics::TextExtent textExtent(const std::string& text, int size) const override;

private:
    PortCall& record(const std::string& name);

    std::vector<PortCall> m_calls;
    int m_groupDepth = 0;
    bool m_needsColorTable = false;
    bool m_fixedExtent = false;
    float m_characterWidth = 0.0f;
    float m_lineHeight = 0.0f;
};

}  // namespace testSupport
