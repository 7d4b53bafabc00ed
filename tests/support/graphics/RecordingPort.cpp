/*
 * Implements a graphics port that draws nothing and appends one PortCall per operation to a list
 * that tests inspect. Each overridden operation calls record(), which snapshots the port's filled
 * flag, line width, line style and group depth into a new call; the operation then fills in its
 * arguments on the returned entry. State setters forward to the base port after recording, so the
 * logged state is what the port held before the change. Copies and clones carry the recorded calls
 * and settings along.
 */
#include "tests/support/graphics/RecordingPort.h"

#include <algorithm>
#include <sstream>

namespace testSupport {

using ornGraphics::GraphicsPath;
using ornGraphics::GraphicsStyle;
using ornGraphics::TwoDPoint;

namespace {

// Copies the path's vertices in iteration order so the call keeps them after the path is gone.
std::vector<TwoDPoint<float>> verticesOf(const GraphicsPath& path) {
    return {path.begin(), path.end()};
}

// Prints a point as " (x,y)" with a leading space, matching the separators describe() uses.
void put(std::ostream& out, const TwoDPoint<float>& p) {
    out << " (" << p.x() << "," << p.y() << ")";
}

// Each channel is cast to int so it prints as a number whatever its stored type, e.g. "255,0,0".
void put(std::ostream& out, const ornGraphics::RGBColor& c) {
    out << static_cast<int>(c.r()) << "," << static_cast<int>(c.g()) << ","
        << static_cast<int>(c.b());
}

}  // namespace

// Fields appear in a fixed order: points, numbers, paths, styles, flags, then the optional text,
// value and colour, and finally the port state, which is always printed.
std::string PortCall::describe() const {
    std::ostringstream out;
    out << name;
    for (const auto& p : points) {
        put(out, p);
    }
    for (float n : numbers) {
        out << " " << n;
    }
    for (const auto& path : paths) {
        out << " path[";
        for (const auto& p : path) {
            put(out, p);
        }
        out << " ]";
    }
    for (const auto& s : styles) {
        out << " style(";
        put(out, s.getColor());
        out << " " << static_cast<int>(s.getStyle()) << " " << static_cast<int>(s.getSize()) << " "
            << static_cast<int>(s.getSymbol()) << ")";
    }
    for (bool f : flags) {
        out << " " << (f ? "true" : "false");
    }
    // Empty text, a zero value and a default colour are left out, so a call whose value is 0 looks
    // the same as one that set none.
    if (!text.empty()) {
        out << " \"" << text << "\"";
    }
    if (value != 0) {
        out << " value=" << value;
    }
    if (colour != ornGraphics::RGBColor()) {
        out << " colour(";
        put(out, colour);
        out << ")";
    }
    // The recorded filled flag is a bool, so it prints as 0 or 1 here, while flags above print as
    // true or false.
    out << " filled=" << filled << " width=" << lineWidth
        << " lineStyle=" << static_cast<int>(lineStyle) << " depth=" << groupDepth;
    return out.str();
}

RecordingPort::RecordingPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                             const std::string& name)
    : GraphicsPort(centre, halfWidth, halfHeight, name) {}

// The recorded calls and the character-extent setting are copied too, so a clone reports the
// original's history and measures text the same way.
RecordingPort::RecordingPort(const RecordingPort& other)
    : GraphicsPort(other),
      m_calls(other.m_calls),
      m_groupDepth(other.m_groupDepth),
      m_needsColorTable(other.m_needsColorTable),
      m_fixedExtent(other.m_fixedExtent),
      m_characterWidth(other.m_characterWidth),
      m_lineHeight(other.m_lineHeight) {}

// Once set, the fixed extent stays on for this port and its copies; there is no way back to the
// base estimate.
void RecordingPort::setCharacterExtent(float width, float height) {
    m_fixedExtent = true;
    m_characterWidth = width;
    m_lineHeight = height;
}

// Without a fixed extent the base port's estimate is used; with one, the size argument is ignored.
ornGraphics::TextExtent RecordingPort::textExtent(const std::string& text, int size) const {
    if (!m_fixedExtent) return GraphicsPort::textExtent(text, size);
    // For example, width 6 and height 10 make "abc" measure 18 by 10, and an empty string 0 by 10.
    return {m_characterWidth * static_cast<float>(text.size()), m_lineHeight};
}

// The state is read before the caller adds arguments, so a call shows the port as it was when the
// call arrived.
PortCall& RecordingPort::record(const std::string& name) {
    PortCall call;
    call.name = name;
    call.filled = filled();
    call.lineWidth = lineWidth();
    call.lineStyle = lineStyle();
    call.groupDepth = m_groupDepth;
    m_calls.push_back(std::move(call));
    // The reference points into the call list and is valid only until the next call is recorded;
    // every caller fills it at once.
    return m_calls.back();
}

// Calls are returned in the order they arrived; an unknown name gives an empty list.
std::vector<PortCall> RecordingPort::callsNamed(const std::string& name) const {
    std::vector<PortCall> out;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(out),
                 [&](const PortCall& c) { return c.name == name; });
    return out;
}

std::size_t RecordingPort::count(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(
        m_calls.begin(), m_calls.end(), [&](const PortCall& c) { return c.name == name; }));
}

std::vector<std::string> RecordingPort::names() const {
    std::vector<std::string> out;
    for (const auto& c : m_calls) {
        out.push_back(c.name);
    }
    return out;
}

std::string RecordingPort::log() const {
    std::string out;
    for (const auto& c : m_calls) {
        out += c.describe();
        out += '\n';
    }
    return out;
}

void RecordingPort::setLineWidth(ornGraphics::Graphics_Size size) {
    // The width is recorded before the base applies it, so this entry's lineWidth shows the old
    // width and its value shows the new one.
    record("setLineWidth").value = size;
    GraphicsPort::setLineWidth(size);
}

bool RecordingPort::addPortColor(const ornGraphics::PortColorSet& colours) {
    // The whole set replaces the port's colours; the call keeps only their count.
    auto& call = record("addPortColors");
    call.numbers.push_back(static_cast<float>(colours.size()));
    ensurePortColors() = colours;
    return true;
}

bool RecordingPort::addPortColor(const ornGraphics::RGBColor& colour) {
    record("addPortColor").colour = colour;
    // Returns false when the colour was already in the set, so a duplicate is recorded but not
    // added again.
    return ensurePortColors().insert(colour).second;
}

void RecordingPort::arc(const TwoDPoint<float>& start, const TwoDPoint<float>& centre, float sweep,
                        float radius, const GraphicsStyle& style) {
    auto& call = record("arc");
    call.points = {start, centre};
    call.numbers = {sweep, radius};
    call.styles = {style};
}

void RecordingPort::arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                          const GraphicsStyle& style, float size) {
    auto& call = record("arrow");
    call.points = {from, to};
    call.numbers = {size};
    call.styles = {style};
}

void RecordingPort::beginGroup(const std::string& name) {
    record("beginNamedGroup").text = name;
}

// The call is recorded before the depth rises, so beginGroup shows the depth outside the group.
void RecordingPort::beginGroup() {
    record("beginGroup");
    ++m_groupDepth;
}

// Recording before the decrement makes endGroup show the depth inside the group it closes.
void RecordingPort::endGroup() {
    record("endGroup");
    --m_groupDepth;
}

// Like the named group, a layer is recorded with its name and leaves the group depth as it is.
void RecordingPort::beginLayer(const std::string& name) {
    record("beginLayer").text = name;
}

void RecordingPort::circle(const TwoDPoint<float>& centre, float radius,
                           const GraphicsStyle& stroke, const GraphicsStyle& fill,
                           bool useFillStyle, bool flag) {
    auto& call = record("circle");
    call.points = {centre};
    call.numbers = {radius};
    call.styles = {stroke, fill};
    call.flags = {useFillStyle, flag};
}

void RecordingPort::greatCircle(float intercept, float rotation, const GraphicsStyle& style,
                                bool flag) {
    auto& call = record("greatCircle");
    call.numbers = {intercept, rotation};
    call.styles = {style};
    call.flags = {flag};
}

// The lifecycle calls initialize, open and close only leave a record; open keeps its full flag.
void RecordingPort::initialize() {
    record("initialize");
}

void RecordingPort::open(bool full) {
    record("open").flags = {full};
}

void RecordingPort::close() {
    record("close");
}

void RecordingPort::line(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                         const GraphicsStyle& style) {
    auto& call = record("line");
    call.points = {a, b};
    call.styles = {style};
}

// With centre (0,0) and half extents 100, the point (0.5, -0.25) becomes (50, -25); y is not
// flipped.
void RecordingPort::mapPointToPort(TwoDPoint<float>& point) const {
    point.set(center().x() + halfWidth() * point.x(), center().y() + halfHeight() * point.y());
}

void RecordingPort::path(const GraphicsPath& path, const GraphicsStyle& stroke,
                         const GraphicsStyle& fill, bool toPort) {
    // This stroke-and-fill overload is logged as "filledPath" to tell it apart from the
    // single-style path.
    auto& call = record("filledPath");
    call.paths = {verticesOf(path)};
    call.styles = {stroke, fill};
    call.flags = {toPort};
}

void RecordingPort::path(const GraphicsPath& path, const GraphicsStyle& style, bool flag,
                         bool toPort) {
    auto& call = record("path");
    call.paths = {verticesOf(path)};
    call.styles = {style};
    call.flags = {flag, toPort};
}

void RecordingPort::pie(TwoDPoint<float>& centre, TwoDPoint<float>& start, float radius,
                        float sweep, const GraphicsStyle& stroke, const GraphicsStyle& fill,
                        bool filledPie) {
    auto& call = record("pie");
    call.points = {centre, start};
    call.numbers = {radius, sweep};
    call.styles = {stroke, fill};
    call.flags = {filledPie};
}

void RecordingPort::point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
                          GraphicsStyle& fill, bool useFillStyle) {
    // The filled flag is set before recording, so this call's filled field already reflects its
    // own symbol, and it stays set for the calls that follow.
    const auto symbol = style.getSymbol();
    setFilled(symbol == ornGraphics::Symbol_Filled_Circle ||
              symbol == ornGraphics::Symbol_Filled_Square);
    auto& call = record("point");
    call.points = {at};
    call.numbers = {size};
    call.styles = {style, fill};
    call.flags = {useFillStyle};
    // The symbol goes in value, so describe() prints it as value=N.
    call.value = symbol;
}

void RecordingPort::rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                              const GraphicsStyle& stroke, const GraphicsStyle& fill,
                              bool useFillStyle, bool toPort, bool fillWanted) {
    auto& call = record("rectangle");
    call.points = {corner1, corner2};
    call.styles = {stroke, fill};
    call.flags = {useFillStyle, toPort, fillWanted};
}

void RecordingPort::setFillColor(const ornGraphics::RGBColor& colour) {
    record("setFillColor").colour = colour;
    // Forwarding after recording keeps the base port's own state up to date for later calls.
    GraphicsPort::setFillColor(colour);
}

void RecordingPort::setLineStyle(ornGraphics::Graphics_Style style) {
    record("setLineStyle").value = style;
    GraphicsPort::setLineStyle(style);
}

void RecordingPort::restoreLineStyle() {
    record("restoreLineStyle");
    // The restores are recorded before the base restores, so their state fields still show the
    // values being undone.
    GraphicsPort::restoreLineStyle();
}

void RecordingPort::restoreLineWidth() {
    record("restoreLineWidth");
    GraphicsPort::restoreLineWidth();
}

void RecordingPort::setFont(const std::string& name, int size) {
    auto& call = record("setFont");
    call.text = name;
    call.value = size;
    // Font name goes in text and size in value; the base then applies the font.
    GraphicsPort::setFont(name, size);
}

void RecordingPort::text(const TwoDPoint<float>& at, const std::string& text,
                         ornGraphics::Graphics_Text_Location anchor, const GraphicsStyle& style,
                         int size) {
    auto& call = record("text");
    call.points = {at};
    call.text = text;
    // The anchor is stored in value and the size among the numbers, so one text call fills both.
    call.value = anchor;
    call.numbers = {static_cast<float>(size)};
    call.styles = {style};
}

// Both clone forms use the copy constructor, so the clone's call list starts as a copy of this
// one's.
std::unique_ptr<ornGraphics::GraphicsPort> RecordingPort::clone() const {
    return std::make_unique<RecordingPort>(*this);
}

std::shared_ptr<ornGraphics::GraphicsPort> RecordingPort::cloneShared() const {
    return std::make_shared<RecordingPort>(*this);
}

}  // namespace testSupport
