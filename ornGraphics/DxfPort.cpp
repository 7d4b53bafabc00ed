/*
 * Writes drawing commands to a caller-owned output stream as text DXF, pairing each group code
 * line with its value line. open(true) writes HEADER, TABLES with one LAYER record per stored
 * layer, an empty BLOCKS section and the start of ENTITIES; the drawing calls then append
 * entities, and close() ends the section and the file, so calls must run in that order. The
 * stream, handle counter, layer set and colour indices are shared by every writer, so each
 * entity's handle depends on what was written before it. Shapes become POLYLINE and VERTEX
 * sequences, ARC, CIRCLE, TEXT or POINT entities, and RGB colours are reduced to palette indices
 * through IndexedColorTable.
 */
#include "ornGraphics/DxfPort.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <locale>
#include <sstream>

#include "ornGraphics/PointUtility.h"
#include "ornShared/MathConstants.h"

namespace ornGraphics {

namespace {

// A text value is one line of the file.
std::string oneLine(const std::string& text) {
    // Newlines and carriage returns become spaces because a line break inside a value would be
    // read as the start of the next group code.
    std::string out = text;
    std::replace(out.begin(), out.end(), '\n', ' ');
    std::replace(out.begin(), out.end(), '\r', ' ');
    return out;
}

// Readers refuse a text height of 0 or less.
constexpr double Minimum_Text_Height = 1.0;
// Turns a text height into a line height with room for descenders: 6 units of height give 8 units
// of line.
constexpr double Line_Per_Text_Height = 4.0 / 3.0;

// The TEXT entity's height (group 40) for a text size.
double textHeightOf(int size) {
    // Font size minus 3.5, floored at 1.0: size 10 gives 6.5, and size 4 gives 0.5, which is
    // raised to 1.0.
    return std::max(size - 3.5, Minimum_Text_Height);
}

}  // namespace

// Extents start as the port's own rectangle (centre ± half sizes), while limits start at the
// origin and end at the top-right corner. Example: centre (0,0), half sizes 100 and 50 give
// extents (-100,-50)-(100,50) and limits (0,0)-(100,50).
DxfPort::DxfPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                 std::ostream& stream, const std::string& name)
    : GraphicsPort(centre, halfWidth, halfHeight, name),
      m_out(stream),
      m_layers{"0"},
      m_colorTable(std::make_unique<IndexedColorTable>()),
      m_extentsMin(centre.x() - halfWidth, centre.y() - halfHeight),
      m_extentsMax(centre.x() + halfWidth, centre.y() + halfHeight),
      m_limitsMin(0.0f, 0.0f),
      m_limitsMax(centre.x() + halfWidth, centre.y() + halfHeight) {
    m_colorTable->fillDxfPalette();
    // The classic locale makes numbers use a period as the decimal point and no digit grouping,
    // whatever the program's global locale is.
    m_out.imbue(std::locale::classic());
    m_out.setf(std::ios_base::dec, std::ios_base::basefield);
    // Four significant digits until path() switches the stream to fixed notation, after which this
    // means four decimals.
    m_out.precision(4);
    m_out.width(0);
}

// The copy writes to the same stream as the original, but it gets its own copy of the colour
// table, and its counters evolve separately from the copied values, including the next handle.
DxfPort::DxfPort(const DxfPort& other)
    : GraphicsPort(other),
      m_out(other.m_out),
      m_layerNumber(other.m_layerNumber),
      m_currentLayer(other.m_currentLayer),
      m_layers(other.m_layers),
      m_sectionOpen(other.m_sectionOpen),
      m_tableOpen(other.m_tableOpen),
      m_colorTable(std::make_unique<IndexedColorTable>(*other.m_colorTable)),
      m_strokeIndex(other.m_strokeIndex),
      m_fillIndex(other.m_fillIndex),
      m_extentsMin(other.m_extentsMin),
      m_extentsMax(other.m_extentsMax),
      m_limitsMin(other.m_limitsMin),
      m_limitsMax(other.m_limitsMax),
      m_nextHandle(other.m_nextHandle) {}

DxfPort::~DxfPort() = default;

std::unique_ptr<GraphicsPort> DxfPort::clone() const {
    return std::make_unique<DxfPort>(*this);
}

std::shared_ptr<GraphicsPort> DxfPort::cloneShared() const {
    return std::make_shared<DxfPort>(*this);
}

// Writes group 5 with the next handle in uppercase hex and advances the counter: the first call
// writes "20", the next "21".
void DxfPort::emitHandle() {
    std::ostringstream handle;
    handle << std::uppercase << std::hex << m_nextHandle++;
    m_out << "  5\n" << handle.str() << '\n';
}

// ---- file structure ----

void DxfPort::emitDefaultHeaders() {
    // This starts with the variable name and no "9" group code, because both open() and
    // openSection(Dxf_Section_Header) write that code just before calling here.
    m_out << "$ACADVER\n  1\nAC1009\n";
    m_out << "  9\n$INSBASE\n 10\n0.0\n 20\n0.0\n 30\n0.0\n";
}

// With own set, the extents are recomputed from the port's centre and half sizes, which ignores
// any setExtents call; otherwise the stored pair is written.
void DxfPort::emitExtents(bool own) {
    const TwoDPoint<float> low =
        own ? TwoDPoint<float>(center().x() - halfWidth(), center().y() - halfHeight())
            : m_extentsMin;
    const TwoDPoint<float> high =
        own ? TwoDPoint<float>(center().x() + halfWidth(), center().y() + halfHeight())
            : m_extentsMax;
    m_out << "  9\n$EXTMIN\n 10\n" << low.x() << "\n 20\n" << low.y() << '\n';
    m_out << "  9\n$EXTMAX\n 10\n" << high.x() << "\n 20\n" << high.y() << '\n';
}

// With own set, LIMMIN is written as the literal origin and LIMMAX as the port's top-right corner;
// otherwise both come from setLimits or the constructor.
void DxfPort::emitLimits(bool own) {
    const TwoDPoint<float> high =
        own ? TwoDPoint<float>(center().x() + halfWidth(), center().y() + halfHeight())
            : m_limitsMax;
    if (own) {
        m_out << "  9\n$LIMMIN\n 10\n0.0\n 20\n0.0\n";
    } else {
        m_out << "  9\n$LIMMIN\n 10\n" << m_limitsMin.x() << "\n 20\n" << m_limitsMin.y() << '\n';
    }
    m_out << "  9\n$LIMMAX\n 10\n" << high.x() << "\n 20\n" << high.y() << '\n';
}

// A stream already in the bad state gets nothing written, and the method returns early.
void DxfPort::open(bool full) {
    if (m_out.bad()) {
        return;
    }
    // Group 999 is a comment line, so the port name only labels the file and does not affect how
    // it is read.
    m_out << "999\nDXF exporter 1.1 " << oneLine(getName()) << '\n';
    m_out << "  0\nSECTION\n  2\nHEADER\n  9\n";
    emitDefaultHeaders();
    emitExtents(full);
    emitLimits(full);
    m_out << "  0\nENDSEC\n";
    // Without full, only the HEADER section is written and ENTITIES is never opened, so close()
    // would then write an ENDSEC with no matching SECTION.
    if (!full) {
        return;
    }
    m_out << "  0\nSECTION\n  2\nTABLES\n";
    // Group 70 carries the number of layer records, which matches the loop below because both read
    // the same set.
    m_out << "  0\nTABLE\n  2\nLAYER\n 70\n" << m_layers.size() << '\n';
    // Layers get colour numbers 1, 2, 3 in the set's sorted order, so adding a layer can shift the
    // colours of the layers that sort after it.
    int k = 1;
    for (const auto& layer : m_layers) {
        m_out << "  0\nLAYER\n  2\n"
              << oneLine(layer) << "\n 70\n0\n 62\n"
              << k++ << "\n  6\nCONTINUOUS\n";
    }
    m_out << "  0\nENDTAB\n  0\nENDSEC\n";
    m_out << "  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n";
    // ENTITIES is left open here for the drawing calls; close() writes its ENDSEC.
    m_out << "  0\nSECTION\n  2\nENTITIES\n";
}

void DxfPort::close() {
    m_out << "  0\nENDSEC\n  0\nEOF\n";
}

// Dxf_Section_None, and any other value, writes nothing and clears the open flag.
// Dxf_Section_Layer_Table writes only the table name and count, so openTable() must come first to
// supply the TABLE line.
void DxfPort::openSection(Dxf_Section_Type type) {
    m_sectionOpen = true;
    switch (type) {
        case Dxf_Section_Header:
            m_out << "  0\nSECTION\n  2\nHEADER\n  9\n";
            break;
        case Dxf_Section_Tables:
            m_out << "  0\nSECTION\n  2\nTABLES\n";
            break;
        case Dxf_Section_Blocks:
            m_out << "  0\nSECTION\n  2\nBLOCKS\n";
            break;
        case Dxf_Section_Layer_Table:
            m_out << "  2\nLAYER\n 70\n" << m_layers.size() << '\n';
            break;
        case Dxf_Section_Entities:
            m_out << "  0\nSECTION\n  2\nENTITIES\n";
            break;
        default:
            m_sectionOpen = false;
            break;
    }
}

// The flag is never reset here, so after any section has opened, every call writes ENDSEC.
void DxfPort::closeSection() {
    if (m_sectionOpen) {
        m_out << "  0\nENDSEC\n";
    }
}

void DxfPort::openTable() {
    m_out << "  0\nTABLE\n";
    m_tableOpen = true;
}

void DxfPort::closeTable() {
    if (m_tableOpen) {
        m_out << "  0\nENDTAB\n";
        m_tableOpen = false;
    }
}

// This writes a TABLE line only when openTable() has not already done so, and it writes neither
// the LAYER name-and-count header nor ENDTAB. The layer records are numbered the same way as in
// open().
void DxfPort::enumerateLayers() {
    if (!m_tableOpen) {
        m_out << "  0\nTABLE\n";
    }
    int k = 1;
    for (const auto& layer : m_layers) {
        m_out << "  0\nLAYER\n  2\n"
              << oneLine(layer) << "\n 70\n0\n 62\n"
              << k++ << "\n  6\nCONTINUOUS\n";
    }
}

void DxfPort::enumerateLayers(const std::set<std::string>& layers) {
    // The given set replaces the stored layers, and "0" is always added back.
    m_layers = layers;
    m_layers.insert("0");
    enumerateLayers();
}

void DxfPort::addLayer(const std::string& name) {
    m_layers.insert(name);
}

void DxfPort::destroyLayer(const std::string& name) {
    // Layer "0" cannot be removed, so the set is never emptied by this call.
    if (name != "0") {
        m_layers.erase(name);
    }
}

void DxfPort::destroyLayers() {
    m_layers.clear();
    m_layers.insert("0");
}

void DxfPort::setLayer(const std::string& name, int number) {
    // An empty name is ignored, leaving the current layer and number as they were. The number is
    // only stored; only the name reaches the output, through emitLayer().
    if (!name.empty()) {
        m_currentLayer = name;
        m_layerNumber = number;
    }
}

void DxfPort::setExtents(const TwoDPoint<float>& minimum, const TwoDPoint<float>& maximum) {
    m_extentsMin = minimum;
    m_extentsMax = maximum;
}

void DxfPort::setLimits(const TwoDPoint<float>& minimum, const TwoDPoint<float>& maximum) {
    m_limitsMin = minimum;
    m_limitsMax = maximum;
}

// ---- groups shared by the entities ----

void DxfPort::emitLayer() {
    m_out << "  8\n" << oneLine(m_currentLayer) << '\n';
}

// This always writes layer "0". Polylines, vertices, arcs and circles use it, while TEXT and POINT
// use the current layer through emitLayer().
void DxfPort::setLayer() {
    m_out << "  8\n0\n";
}

void DxfPort::emitLineType() {
    m_out << "  6\nCONTINUOUS\n";
}

void DxfPort::emitLineWidth() {
    // Group 39 carries the port's current line width value.
    m_out << " 39\n" << lineWidth() << '\n';
}

void DxfPort::emitColor(unsigned index, bool byLayer) {
    if (byLayer) {
        // 256 is the DXF colour number meaning BYLAYER, so the entity takes its colour from its
        // layer.
        m_out << " 62\n256\n";
    } else {
        m_out << " 62\n" << index << '\n';
    }
}

void DxfPort::initColorTable() {
    m_colorTable = std::make_unique<IndexedColorTable>();
    m_colorTable->fillDxfPalette();
}

// The palette is searched only when the colour differs from the one already stored for that role.
// Repeating a colour keeps the previous index, and the fill index is updated here but never
// written by the entities below.
void DxfPort::setColor(const RGBColor& colour, Graphics_Color_Style style) {
    if (style == Color_Stroke) {
        if (colour != strokeColor()) {
            storeStrokeColor(colour);
            setIndexedColor(colour, m_strokeIndex);
        }
    } else if (colour != fillColor()) {
        storeFillColor(colour);
        setIndexedColor(colour, m_fillIndex);
    }
}

void DxfPort::setIndexedColor(const RGBColor& colour, unsigned& index) {
    unsigned found = 0;
    // When there is no table or no match is found, the index keeps its previous value, which
    // starts at 0.
    if (m_colorTable && m_colorTable->closestColor(colour, found)) {
        index = found;
    }
}

// ---- drawing ----

void DxfPort::setLineWidth(Graphics_Size size) {
    GraphicsPort::setLineWidth(size);
}

void DxfPort::initialize() {}

void DxfPort::beginGroup(const std::string&) {}

void DxfPort::beginGroup() {}

void DxfPort::endGroup() {}

void DxfPort::beginLayer(const std::string&) {}

void DxfPort::setFont(const std::string& name, int size) {
    GraphicsPort::setFont(name, size);
}

// Maps unit coordinates onto the port's rectangle: centre (10,20), half sizes 5 and 4, and point
// (1,-0.5) give (15,18).
void DxfPort::mapPointToPort(TwoDPoint<float>& point) const {
    point.set(center().x() + halfWidth() * point.x(), center().y() + halfHeight() * point.y());
}

void DxfPort::emitVertex(const TwoDPoint<float>& p, bool twoD, bool lineType, const float* bulge) {
    m_out << "  0\nVERTEX\n";
    setLayer();
    emitHandle();
    if (lineType) {
        emitLineType();
    }
    // Z is always 0, so every vertex lies in the drawing plane.
    m_out << " 10\n" << p.x() << "\n 20\n" << p.y() << "\n 30\n0.0\n";
    if (bulge != nullptr) {
        m_out << " 42\n" << *bulge << '\n';
    }
    // Flag 32 marks a vertex of a 3D polyline, matching path()'s polyline flag 8; 0 is used for
    // the 2D polyline in pie().
    m_out << " 70\n" << (twoD ? 0 : 32) << '\n';
}

void DxfPort::path(const GraphicsPath& path, const GraphicsStyle& style, bool, bool toPort) {
    // An empty path writes nothing, not even a colour update.
    if (path.empty()) {
        return;
    }
    setColor(style.getColor(), Color_Stroke);
    m_out << "  0\nPOLYLINE\n";
    emitHandle();
    setLayer();
    emitColor(m_strokeIndex, false);
    // Group 66 set to 1 announces that VERTEX entities follow, closed by SEQEND; flag 8 makes it a
    // 3D polyline.
    m_out << " 66\n1\n 70\n8\n";
    emitLineWidth();
    // std::fixed is left on the stream, so every later number, in any entity, is written with four
    // decimals.
    m_out << std::fixed;
    // Each point is copied, so mapping it to the port leaves the caller's path unchanged.
    for (TwoDPoint<float> p : path) {
        if (toPort) {
            mapPointToPort(p);
        }
        emitVertex(p, false, false, nullptr);
    }
    m_out << "  0\nSEQEND\n";
    emitHandle();
    setLayer();
}

void DxfPort::path(const GraphicsPath& path, const GraphicsStyle& stroke, const GraphicsStyle&,
                   bool toPort) {
    this->path(path, stroke, false, toPort);
}

void DxfPort::line(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                   const GraphicsStyle& style) {
    GraphicsPath segment;
    segment.push_back(a);
    segment.push_back(b);
    // The ends are in unit coordinates and get mapped to the port; line_Scaled passes them through
    // as they are.
    path(segment, style, false, true);
}

void DxfPort::line_Scaled(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                          const GraphicsStyle& style) {
    GraphicsPath segment;
    segment.push_back(a);
    segment.push_back(b);
    path(segment, style, false, false);
}

void DxfPort::arc(const TwoDPoint<float>& start, const TwoDPoint<float>& centre, float sweep,
                  float radius, const GraphicsStyle& style) {
    setColor(style.getColor(), Color_Stroke);
    // The start point's bearing from the centre is converted to degrees counterclockwise from the
    // x axis and kept in [0,360). If angleFromNorth returns 0, e is 90.
    double e = 90.0 - PointUtility::angleFromNorth(centre, start) * ornShared::Rad_To_Deg;
    if (e < 0.0) {
        e += 360.0;
    }
    // The start angle is e minus sweep, wrapped once: e 90 and sweep 45 give 405, which becomes
    // 45. The arc then runs counterclockwise from 45 to 90, ending at the given start point.
    double a1 = e + 360.0 - sweep;
    if (a1 > 360.0) {
        a1 -= 360.0;
    } else if (a1 < 0.0) {
        a1 += 360.0;
    }
    m_out << "  0\nARC\n";
    emitHandle();
    setLayer();
    emitColor(m_strokeIndex, false);
    // The centre and radius are written as given, without port mapping; greatCircle maps before it
    // calls.
    m_out << " 10\n" << centre.x() << "\n 20\n" << centre.y() << "\n 30\n0\n";
    m_out << " 40\n" << radius << '\n';
    m_out << " 50\n" << static_cast<float>(a1) << "\n 51\n" << static_cast<float>(e) << '\n';
}

void DxfPort::circle(const TwoDPoint<float>& centre, float radius, const GraphicsStyle& stroke,
                     const GraphicsStyle&, bool, bool) {
    setColor(stroke.getColor(), Color_Stroke);
    m_out << "  0\nCIRCLE\n";
    emitHandle();
    setLayer();
    emitColor(m_strokeIndex, false);
    emitLineWidth();
    m_out << " 10\n" << centre.x() << "\n 20\n" << centre.y() << "\n 30\n0\n";
    m_out << " 40\n" << radius << '\n';
}

void DxfPort::rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                        const GraphicsStyle& stroke, const GraphicsStyle&, bool, bool toPort,
                        bool) {
    TwoDPoint<float> a = corner1;
    TwoDPoint<float> b = corner2;
    // Corners are mapped once here, and path() gets toPort false so they are not mapped a second
    // time.
    if (toPort) {
        mapPointToPort(a);
        mapPointToPort(b);
    }
    GraphicsPath outline;
    outline.push_back(a);
    outline.push_back(TwoDPoint<float>(b.x(), a.y()));
    outline.push_back(b);
    outline.push_back(TwoDPoint<float>(a.x(), b.y()));
    // Repeating the first corner closes the outline, giving five vertices.
    outline.push_back(a);
    path(outline, stroke, false, false);
}

void DxfPort::point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
                    GraphicsStyle& fill, bool useFillStyle) {
    drawPointSymbol(at, style, size, fill, useFillStyle);
}

void DxfPort::arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                    const GraphicsStyle& style, float size) {
    line(from, to, style);
    TwoDPoint<float> left;
    TwoDPoint<float> right;
    // computeArrowhead's results go through path() with toPort true, so they are treated as unit
    // coordinates like from and to.
    PointUtility::computeArrowhead(from, to, left, right, size);
    GraphicsPath barbs;
    barbs.push_back(left);
    barbs.push_back(to);
    barbs.push_back(right);
    path(barbs, style, false, true);
    GraphicsPath shaft;
    shaft.push_back(from);
    shaft.push_back(to);
    path(shaft, style, false, true);
}

void DxfPort::greatCircle(float intercept, float rotation, const GraphicsStyle& style, bool) {
    const GreatCircleArc geometry = GraphicsPort::greatCircleArc(intercept, rotation);
    const double turn = geometry.rotation * ornShared::Deg_To_Rad;
    // The path starts at the top of the unit circle, turned by the arc's rotation; straight cases
    // draw a diameter through the centre to the opposite point.
    TwoDPoint<float> start(0.0f, 1.0f);
    PointUtility::rotate(start, turn);
    if (geometry.straight) {
        line(start, TwoDPoint<float>(-start.x(), -start.y()), style);
        return;
    }
    TwoDPoint<float> centre = geometry.centre;
    PointUtility::rotate(centre, turn);
    mapPointToPort(start);
    mapPointToPort(centre);
    // The radius is scaled by the half width only, so with unequal half sizes the arc does not
    // follow the mapped circle vertically.
    arc(start, centre, static_cast<float>(geometry.sweep),
        static_cast<float>(geometry.radius * halfWidth()), style);
}

// A 2D polyline, so that readers honour the bulge of the arc.
void DxfPort::pie(TwoDPoint<float>& centre, TwoDPoint<float>& start, float, float sweep,
                  const GraphicsStyle& stroke, const GraphicsStyle&, bool) {
    TwoDPoint<float> end = start;
    // The end is the start turned by minus sweep in radians, in unit coordinates before mapping.
    // centre and start are mapped in place, so the caller's points hold port coordinates
    // afterwards.
    PointUtility::rotate(end, -sweep * 0.017453292);
    mapPointToPort(centre);
    mapPointToPort(start);
    mapPointToPort(end);
    setColor(stroke.getColor(), Color_Stroke);
    m_out << "  0\nPOLYLINE\n";
    emitHandle();
    setLayer();
    emitColor(m_strokeIndex, false);
    m_out << " 66\n1\n 70\n0\n";
    emitLineWidth();
    // The DXF bulge is the tangent of a quarter of the included angle, and a negative value bends
    // clockwise: a 90° sweep gives -tan(22.5°) ≈ -0.4142.
    const float bulge = static_cast<float>(-std::tan(sweep * ornShared::Deg_To_Rad / 4.0));
    const float straight = 0.0f;
    // The vertices go centre, start (with the bulge), end (straight) and back to centre, which
    // closes the wedge.
    emitVertex(centre, true, false, nullptr);
    emitVertex(start, true, true, &bulge);
    emitVertex(end, true, true, &straight);
    emitVertex(centre, true, true, nullptr);
    m_out << "  0\nSEQEND\n";
    emitHandle();
    setLayer();
}

void DxfPort::text(const TwoDPoint<float>& at, const std::string& text,
                   Graphics_Text_Location anchor, const GraphicsStyle& style, int size) {
    TwoDPoint<float> p = at;
    mapPointToPort(p);
    setColor(style.getColor(), Color_Stroke);
    m_out << "  0\nTEXT\n100\nAcDbText\n";
    emitLayer();
    emitColor(m_strokeIndex, false);
    // The height is written before the handle, and the handle is written after the layer and
    // colour.
    const double height = textHeightOf(size);
    m_out << " 40\n" << static_cast<float>(height) << '\n';
    emitHandle();
    // Groups 72 and 73 set the horizontal and vertical alignment; an anchor outside these cases
    // writes neither, so readers use their defaults.
    switch (anchor) {
        case Text_Upper_Left:
            m_out << " 72\n0\n 73\n3\n";
            break;
        case Text_Lower_Left:
        case Text_File_Lower_Left:
            m_out << " 72\n0\n 73\n1\n";
            break;
        case Text_Centre:
            m_out << " 72\n4\n 73\n1\n";
            break;
        case Text_Upper_Right:
            m_out << " 72\n2\n 73\n3\n";
            break;
        case Text_Lower_Right:
            m_out << " 72\n2\n 73\n1\n";
            break;
        default:
            break;
    }
    m_out << " 10\n" << p.x() << "\n 20\n" << p.y() << "\n 30\n" << 0.0f << '\n';
    // Group 11 repeats the insertion point because readers place aligned text by this second point
    // whenever 72 or 73 is not 0.
    m_out << " 11\n" << p.x() << "\n 21\n" << p.y() << "\n 31\n" << 0.0f << '\n';
    m_out << "  1\n" << oneLine(text) << '\n';
}

void DxfPort::text(const ThreeDPoint<float>&, const std::string&) {}

TextExtent DxfPort::textExtent(const std::string& text, int size) const {
    const double height = textHeightOf(size);
    std::size_t characters = 0;
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx), so "é"
    // counts once.
    for (const char c : oneLine(text))
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    // "abc" at size 10 has height 6.5, giving width 3 × 6.5 = 19.5 and line height 6.5 × 4/3 ≈
    // 8.667.
    return {static_cast<float>(static_cast<double>(characters) * height),
            static_cast<float>(height * Line_Per_Text_Height)};
}

void DxfPort::point(const ThreeDPoint<float>& at, bool) {
    m_out << "  0\nPOINT\n";
    emitHandle();
    m_out << "100\nAcDbPoint\n";
    emitLayer();
    emitLineType();
    // The colour is BYLAYER, and the point sits on the current layer set by setLayer(name,
    // number).
    emitColor(0, true);
    m_out << " 10\n" << at.x() << "\n 20\n" << at.y() << "\n 30\n" << at.z() << '\n';
}

}  // namespace ornGraphics
