/*
 * Writes each drawing call straight to the stream as Illustrator path, colour, group and text
 * operators, mapping unit-square coordinates to output points where a call asks for it. A document
 * is built in order: open() writes the header comments, colours are announced through
 * addPortColor(), initialize() writes the prolog and the swatch palette once, drawing calls
 * follow, and close() writes the trailer. The current stroke and fill colours live in the base
 * class, so a colour already in force is not written again. Paths longer than one Illustrator path
 * allows are split into pieces that share their joining vertices.
 */
#include "ornGraphics/IllPort.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <string_view>
#include <vector>

#include "ornGraphics/PointUtility.h"
#include "ornShared/MathConstants.h"

namespace ornGraphics {

const unsigned int IllPort::Max_Ill_Path_Size = 8191;

namespace {

// The body of a PostScript string: parentheses and backslashes escaped, and
// line breaks, which would end the line the reader expects, as blanks.
std::string psString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // For example, a(b)\c goes out as a\(b\)\\c.
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n' || c == '\r') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// A font name as one PostScript name: white space and the characters that
// end a name (delimiters) become hyphens, so "DejaVu Sans" is DejaVu-Sans.
std::string psName(const std::string& name) {
    // The length is given because the list holds a NUL, which would end a literal measured up to
    // its terminator.
    static constexpr std::string_view Name_Enders(" \t\r\n\f\0()<>[]{}/%", 16);
    std::string out = name;
    for (char& c : out) {
        if (Name_Enders.find(c) != std::string_view::npos) {
            c = '-';
        }
    }
    return out;
}

// Vertices per written path: one under the limit.
constexpr std::size_t Chunk_Vertices = 8190;

}  // namespace

IllPort::IllPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                 std::ostream& stream, const std::string& name)
    : GraphicsPort(centre, halfWidth, halfHeight, name), m_out(stream) {
    // The classic locale keeps the decimal point a full stop with no digit grouping, whatever the
    // global locale.
    m_out.imbue(std::locale::classic());
    // With the default float format, precision 4 gives four significant digits: 0.123456 goes out
    // as 0.1235 and 12345.6 as 1.235e+04. Width 0 drops any padding left set by the stream's
    // owner.
    m_out.setf(std::ios_base::dec, std::ios_base::basefield);
    m_out.precision(4);
    m_out.width(0);
}

// A copy writes on the same stream, so it shares the prologue already written.
IllPort::IllPort(const IllPort& other)
    : GraphicsPort(other), m_out(other.m_out), m_initialised(other.m_initialised) {}

IllPort::~IllPort() = default;

// Clones go through the copy constructor, so they write to the same stream and keep its
// initialised flag.
std::unique_ptr<GraphicsPort> IllPort::clone() const {
    return std::make_unique<IllPort>(*this);
}

std::shared_ptr<GraphicsPort> IllPort::cloneShared() const {
    return std::make_shared<IllPort>(*this);
}

TextExtent IllPort::textExtent(const std::string& text, int size) const {
    return GraphicsPort::textExtent(text.empty() ? text : " " + text + " ", size);
}

// ---- document structure ----

void IllPort::open(bool) {
    // The argument is not used. Only the title and the bounding box depend on the port; the other
    // header lines are fixed text.
    m_out << "%!PS-Adobe-3.0\n%%Creator: Adobe Illustrator(r) Trevalinor\n%%For: (A) (geologist)\n";
    m_out << "%%Title: ( " << psString(getName()) << " )\n";
    // The box is the centre minus and plus the half sizes: centre (300, 400) with half sizes 200
    // and 300 gives 100 100 500 700.
    m_out << "%%BoundingBox: " << center().x() - halfWidth() << " " << center().y() - halfHeight()
          << " " << center().x() + halfWidth() << " " << center().y() + halfHeight() << "\n";
    m_out << "%%DocumentFonts: ArialMT\n%%+ Helvetica\n"
             "%AI5_FileFormat 1.1\n"
             "%AI3_ColorUsage: Color\n"
             "%AI3_TemplateBox: 222 222 222 222\n"
             "%AI3_TileBox: -74.5 -184.5 501.5 613.5\n"
             "%AI3_DocumentPreview: None\n"
             "%AI5_ArtSize: 612 792\n"
             "%AI5_RulerUnits: 2\n"
             "%AI5_ArtFlags: 0 0 1 1 0 0 1 0 0\n"
             "%AI5_TargetResolution: 800\n"
             "%AI5_NumLayers: 1\n"
             "%AI5_OpenToView: -282 534 1 1013 699 26 0 0 6 67 0 0\n"
             "%AI5_OpenViewLayers: 7\n"
             "%%PageOrigin:351 -227\n"
             "%%AI3_PaperRect:-13 829 582 -13\n"
             "%%AI3_Margin:13 -13 -13 13\n"
             "%%EndComments\n";
}

void IllPort::initialize() {
    // Runs once. On a stream already bad nothing is written and the flag stays false, so a later
    // call can still write the prolog.
    if (m_initialised || m_out.bad()) {
        return;
    }
    // The prolog comes first, then the setup section with the palette; both must precede any
    // drawing operators.
    emitProlog();
    emitSetup();
    m_initialised = true;
}

void IllPort::emitProlog() {
    m_out << "%%BeginProlog\n%%EndProlog\n";
}

void IllPort::emitSetup() {
    m_out << "%%BeginSetup\n%AI5_BeginPalette\n";
    // The palette holds only the colours announced so far, so addPortColor() must come before
    // initialize().
    enumeratePalette();
    m_out << "%AI5_EndPalette\n%%EndSetup\n800 Ar\n1 J\n";
}

void IllPort::enumeratePalette() {
    // Without an announced colour set, the palette section is written empty.
    if (portColors() == nullptr) {
        return;
    }
    PortColorSet& colours = ensurePortColors();
    // Inserting white and black into a set that already holds them adds nothing.
    colours.insert(RGBColor(255, 255, 255));
    colours.insert(RGBColor(0, 0, 0));
    m_out << "0 0 Pb\n"
          << "Pn\nPc\n";
    for (const auto& c : colours) {
        // Each channel goes out as a fraction of 255: RGB (255, 128, 0) is written as 1 0.502 0
        // Xa.
        m_out << c.r() / 255.0f << " " << c.g() / 255.0f << " " << c.b() / 255.0f << " Xa\n"
              << "Pc\n";
    }
    m_out << "PB\n";
    m_out.flush();
    // The announced colours are dropped once written.
    clearPortColors();
}

void IllPort::close() {
    // Writes only the trailer; nothing here checks that initialize() ran.
    m_out << "%%PageTrailer\n"
             "gsave annotatepage grestore showpage\n"
             "%%Trailer\n%%EOF\n";
}

bool IllPort::addPortColor(const PortColorSet& colours) {
    // Replaces any announced set as a whole and always reports success.
    ensurePortColors() = colours;
    return true;
}

bool IllPort::addPortColor(const RGBColor& colour) {
    // Reports false for a colour already announced.
    return ensurePortColors().insert(colour).second;
}

// ---- graphics state ----

void IllPort::setColor(const RGBColor& colour, Graphics_Color_Style style) {
    // A colour is written only when it differs from the current one of its kind, so the stored
    // colours must match what the file last set. XA sets the stroke and Xa the fill.
    const bool stroke = style == Color_Stroke;
    if (colour == (stroke ? strokeColor() : fillColor())) {
        return;
    }
    m_out << colour.r() / 255.0f << " " << colour.g() / 255.0f << " " << colour.b() / 255.0f
          << (stroke ? " XA\n" : " Xa\n");
    if (stroke) {
        storeStrokeColor(colour);
    } else {
        storeFillColor(colour);
    }
}

void IllPort::setLineWidth(Graphics_Size size) {
    // The base class turns the size into a width; the width is written every time, even when
    // unchanged.
    GraphicsPort::setLineWidth(size);
    m_out << lineWidth() << " w\n";
}

void IllPort::setLineWidth(int width) {
    GraphicsPort::setLineWidth(width);
    m_out << width << " w\n";
}

void IllPort::strokePath(int style) {
    // Codes map to painting operators: 1 gives F and 4 gives f (fill), 2 gives B and 5 gives b
    // (fill and stroke), 3 gives s, and any other code S (stroke); the lower-case forms also close
    // the path.
    switch (style) {
        case 1:
            m_out << "F\n";
            break;
        case 2:
            m_out << "B\n";
            break;
        case 3:
            m_out << "s\n";
            break;
        case 4:
            m_out << "f\n";
            break;
        case 5:
            m_out << "b\n";
            break;
        default:
            m_out << "S\n";
            break;
    }
}

// Named groups and layers write nothing; only the unnamed beginGroup() opens a group, which
// endGroup() must close.
void IllPort::beginGroup(const std::string&) {}

void IllPort::beginGroup() {
    m_out << "u\n";
}

void IllPort::endGroup() {
    m_out << "U\n";
}

void IllPort::beginLayer(const std::string&) {}

void IllPort::setFont(const std::string& name, int size) {
    // Arial is stored as ArialMT, the name in the header's font list; other names are kept as
    // given and made into PostScript names when text is written.
    storeFontName(name == "Arial" ? std::string("ArialMT") : name);
    storeTextSize(size);
}

void IllPort::mapPointToPort(TwoDPoint<float>& point) const {
    // Maps from the unit square about the origin to output points: with centre (300, 400) and half
    // sizes 200 and 300, (-1, 1) becomes (100, 700) and (0.5, -0.5) becomes (400, 250).
    point.set(center().x() + halfWidth() * point.x(), center().y() + halfHeight() * point.y());
}

// ---- path lines ----

void IllPort::move(const TwoDPoint<float>& p) {
    m_out << p.x() << " " << p.y() << " m\n";
}

void IllPort::lineTo(const TwoDPoint<float>& p, bool corner) {
    // The corner flag picks the upper-case operator, which marks a corner point; lower case marks
    // a smooth one.
    m_out << p.x() << " " << p.y() << (corner ? " L\n" : " l\n");
}

void IllPort::curve(const TwoDPoint<float>& c1, const TwoDPoint<float>& c2,
                    const TwoDPoint<float>& end, bool corner) {
    m_out << c1.x() << " " << c1.y() << " " << c2.x() << " " << c2.y() << " " << end.x() << " "
          << end.y() << (corner ? " C\n" : " c\n");
}

std::vector<TwoDPoint<float>> IllPort::outputVertices(const GraphicsPath& path, bool toPort) const {
    // The path is copied, so mapping never changes the caller's path; with toPort false the
    // vertices are taken as already in output coordinates.
    std::vector<TwoDPoint<float>> vertices(path.begin(), path.end());
    if (toPort) {
        for (auto& p : vertices) {
            mapPointToPort(p);
        }
    }
    return vertices;
}

// ---- drawing ----

void IllPort::line_Scaled(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                          const GraphicsStyle& style) {
    // Takes output coordinates; the line width stays as last set.
    setColor(style.getColor(), Color_Stroke);
    move(a);
    lineTo(b, false);
    m_out << "S\n";
}

void IllPort::line(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                   const GraphicsStyle& style) {
    TwoDPoint<float> from = a;
    TwoDPoint<float> to = b;
    // Both ends are mapped from unit coordinates before drawing.
    mapPointToPort(from);
    mapPointToPort(to);
    line_Scaled(from, to, style);
}

// A polyline longer than the limit is written as consecutive pieces that
// share their joining vertex.
void IllPort::path(const GraphicsPath& path, const GraphicsStyle& style, bool, bool toPort) {
    // Colour and width are set before the empty check, so an empty path still writes them when
    // they change.
    setColor(style.getColor(), Color_Stroke);
    setLineWidth(style.getSize());
    const auto vertices = outputVertices(path, toPort);
    if (vertices.empty()) {
        return;
    }
    std::size_t first = 0;
    do {
        // Each piece starts on the vertex the previous one ended on: 10000 vertices go out as 0 to
        // 8189, then 8189 to 9999. A single vertex writes a lone move and S.
        const std::size_t last = std::min(first + Chunk_Vertices - 1, vertices.size() - 1);
        move(vertices[first]);
        for (std::size_t i = first + 1; i <= last; ++i) {
            lineTo(vertices[i], false);
        }
        m_out << "S\n";
        // The do loop writes at least one piece; the test stops once the last vertex is drawn.
        first = last;
    } while (first + 1 < vertices.size());
}

// A filled path longer than the limit is filled as a compound path of fans
// about its first vertex (whose windings add up to the whole polygon's), and
// its outline is stroked in pieces.
void IllPort::path(const GraphicsPath& path, const GraphicsStyle& stroke, const GraphicsStyle& fill,
                   bool toPort) {
    setColor(stroke.getColor(), Color_Stroke);
    setColor(fill.getColor(), Color_Fill);
    setLineWidth(stroke.getSize());
    // A fill-only stroke style picks F, which fills without stroking.
    const bool fillOnly = stroke.getStyle() == Style_Fill_Only;
    auto vertices = outputVertices(path, toPort);
    if (vertices.empty()) {
        return;
    }
    // Below the limit the polygon is a single path, filled and stroked by B or filled by F.
    if (vertices.size() < Max_Ill_Path_Size) {
        move(vertices.front());
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            lineTo(vertices[i], false);
        }
        m_out << (fillOnly ? "F\n" : "B\n");
        return;
    }
    // *u and *U bracket the fans as one compound path.
    m_out << "*u\n";
    for (std::size_t first = 1; first + 1 < vertices.size();) {
        // Each fan is the first vertex plus up to 8189 consecutive vertices, starting where the
        // last fan ended: 9000 vertices give fans v0, v1 to v8189 and v0, v8189 to v8999. Each f
        // closes its fan back to v0.
        const std::size_t last = std::min(first + Chunk_Vertices - 2, vertices.size() - 1);
        move(vertices.front());
        for (std::size_t i = first; i <= last; ++i) {
            lineTo(vertices[i], false);
        }
        m_out << "f\n";
        first = last;
    }
    m_out << "*U\n";
    if (fillOnly) {
        return;
    }
    // The outline is closed by hand because its pieces are stroked open with S.
    if (!(vertices.back() == vertices.front())) {
        vertices.push_back(vertices.front());
    }
    for (std::size_t first = 0; first + 1 < vertices.size();) {
        const std::size_t last = std::min(first + Chunk_Vertices - 1, vertices.size() - 1);
        move(vertices[first]);
        for (std::size_t i = first + 1; i <= last; ++i) {
            lineTo(vertices[i], false);
        }
        m_out << "S\n";
        first = last;
    }
}

// One Bezier segment per quarter turn or less: a single segment over a
// larger sweep leaves the circle visibly.
void IllPort::arc(const TwoDPoint<float>& start, const TwoDPoint<float>& centre, float sweep,
                  float radius, const GraphicsStyle& style) {
    // Takes output coordinates: nothing here is mapped, and the line width stays as last set.
    setColor(style.getColor(), Color_Stroke);
    move(start);
    // Sweep is in degrees, giving at least one piece; the tolerance stops rounding error from
    // adding one: 270 gives 3 pieces of 90, 100 gives 2 of 50, 90.00001 stays 1. A negative sweep
    // gives a negative step.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f - 1e-6f)));
    const double step = static_cast<double>(sweep) / pieces;
    TwoDPoint<float> from = start;
    for (int i = 0; i < pieces; ++i) {
        TwoDPoint<float> c1;
        TwoDPoint<float> c2;
        TwoDPoint<float> end;
        PointUtility::computeBezier(step, radius, centre, from, c1, c2, end);
        curve(c1, c2, end, false);
        from = end;
    }
    m_out << "S\n";
}

void IllPort::circle(const TwoDPoint<float>& centre, float radius, const GraphicsStyle& stroke,
                     const GraphicsStyle& fill, bool useFillStyle, bool) {
    const TwoDPoint<float> start(centre.x() + radius, centre.y());
    TwoDPoint<float> c1;
    TwoDPoint<float> c2;
    TwoDPoint<float> e;
    // Only one quarter is computed; the other three are its reflections in the centre lines.
    PointUtility::computeBezier(90.0, radius, centre, start, c1, c2, e);
    // The fill colour is set only for a filled port; useFillStyle picks the fill style's colour,
    // else the stroke colour fills too.
    if (filled()) {
        setColor(useFillStyle ? fill.getColor() : stroke.getColor(), Color_Fill);
    }
    setColor(stroke.getColor(), Color_Stroke);
    const float cx = centre.x();
    const float cy = centre.y();
    const auto mirrorX = [cx](const TwoDPoint<float>& p) {
        return TwoDPoint<float>(2 * cx - p.x(), p.y());
    };
    const auto mirrorY = [cy](const TwoDPoint<float>& p) {
        return TwoDPoint<float>(p.x(), 2 * cy - p.y());
    };
    move(start);
    curve(c1, c2, e, false);
    // Reflecting a quarter reverses the way it is traced, so its control points swap; the third
    // quarter, reflected in both lines, keeps their order.
    curve(mirrorX(c2), mirrorX(c1), TwoDPoint<float>(cx - radius, cy), false);
    curve(mirrorY(mirrorX(c1)), mirrorY(mirrorX(c2)), TwoDPoint<float>(cx, cy - radius), false);
    curve(mirrorY(c2), mirrorY(c1), start, false);
    // b closes, fills and strokes; s closes and strokes only.
    m_out << (filled() ? "b\n" : "s\n");
}

void IllPort::rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                        const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFillStyle,
                        bool toPort, bool fillWanted) {
    // fillWanted can set the fill colour, but the closing operator below depends on filled()
    // alone.
    if (filled() || fillWanted) {
        setColor(useFillStyle ? fill.getColor() : stroke.getColor(), Color_Fill);
    }
    setColor(stroke.getColor(), Color_Stroke);
    TwoDPoint<float> a = corner1;
    TwoDPoint<float> b = corner2;
    if (toPort) {
        mapPointToPort(a);
        mapPointToPort(b);
    }
    move(a);
    // The sides run through the two other corners, each written as a corner point.
    lineTo(TwoDPoint<float>(b.x(), a.y()), true);
    lineTo(b, true);
    lineTo(TwoDPoint<float>(a.x(), b.y()), true);
    lineTo(a, true);
    m_out << (filled() ? "b\n" : "s\n");
}

// One Bezier segment per quarter turn or less, as for arcs; the joints
// between the pieces are smooth, the end of the last one is a corner.
void IllPort::pie(TwoDPoint<float>& centre, TwoDPoint<float>& start, float radius, float sweep,
                  const GraphicsStyle& stroke, const GraphicsStyle& fill, bool filledPie) {
    constexpr double Turn = 0.34906585039886595;  // 20 degrees
    // A start on the y axis would meet the vertical special case of the
    // Bezier's start direction: compute the pie turned and turn it back.
    const bool turned = start.x() == 0.0f;
    if (turned) {
        PointUtility::rotate(start, -Turn);
    }
    // Pieces as in arc(), but the step's sign is reversed, so a pie of the same sweep turns the
    // other way.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f - 1e-6f)));
    const double step = -static_cast<double>(sweep) / pieces;
    std::vector<TwoDPoint<float>> curvePoints;  // c1, c2 and the end of each piece
    TwoDPoint<float> from = start;
    for (int i = 0; i < pieces; ++i) {
        TwoDPoint<float> c1;
        TwoDPoint<float> c2;
        TwoDPoint<float> e;
        PointUtility::computeBezier(step, radius, centre, from, c1, c2, e);
        // Pieces are collected unmapped, since each starts from the previous end, and converted
        // together afterwards.
        curvePoints.insert(curvePoints.end(), {c1, c2, e});
        from = e;
    }
    // The fill colour is always set, to the stroke colour when the pie is unfilled.
    setColor(filledPie ? fill.getColor() : stroke.getColor(), Color_Fill);
    setColor(stroke.getColor(), Color_Stroke);
    // centre and start are references, so the caller's points are left turned back and in output
    // coordinates.
    const auto toOutput = [&](TwoDPoint<float>& p) {
        if (turned) {
            PointUtility::rotate(p, Turn);
        }
        mapPointToPort(p);
    };
    toOutput(centre);
    toOutput(start);
    for (auto& p : curvePoints) {
        toOutput(p);
    }
    move(centre);
    lineTo(start, true);
    for (std::size_t i = 0; i < curvePoints.size(); i += 3) {
        // Only the last piece ends on a corner, where the edge back to the centre begins.
        curve(curvePoints[i], curvePoints[i + 1], curvePoints[i + 2], i + 3 == curvePoints.size());
    }
    lineTo(centre, false);
    if (filledPie) {
        // A filled pie with a stroke style other than solid is only filled (f); a solid one is
        // filled and stroked (b).
        m_out << (stroke.getStyle() != Style_Solid ? "f\n" : "b\n");
    } else {
        m_out << "s\n";
    }
}

void IllPort::text(const TwoDPoint<float>& at, const std::string& text,
                   Graphics_Text_Location anchor, const GraphicsStyle& style, int size) {
    // Empty text writes nothing, matching textExtent(); text is painted with the fill colour.
    if (text.empty()) {
        return;
    }
    setColor(style.getColor(), Color_Fill);
    TwoDPoint<float> p = at;
    mapPointToPort(p);
    // To and TO bracket a point-text object; Tp places it with a translation-only matrix at the
    // mapped point.
    m_out << "0 To\n";
    m_out << "1 0 0 1 " << p.x() << " " << p.y() << " 0 Tp\nTP\n";
    m_out << "0 Tr\n";
    // The font comes from setFont(), but the size from this call's argument.
    m_out << "/_" << psName(fontName()) << " " << size << " Tf\n";
    m_out << "0 Ts\n100 Tz\n0 Tt\n1 TA\n0 0 0 Ti\n0 0 Tl\n";
    // Ta sets alignment (0 left, 1 centre, 2 right); any other anchor writes no alignment line.
    switch (anchor) {
        case Text_Upper_Left:
        case Text_Lower_Left:
        case Text_File_Lower_Left:
            m_out << "0 Ta\n";
            break;
        case Text_Centre:
            m_out << "1 Ta\n";
            break;
        case Text_Upper_Right:
        case Text_Lower_Right:
            m_out << "2 Ta\n";
            break;
        default:
            break;
    }
    // The space on each side is what textExtent() counts; (\r) TX ends the line.
    m_out << "( " << psString(text) << " ) Tx\n(\\r) TX\n";
    m_out << "TO\n";
}

void IllPort::arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                    const GraphicsStyle& style, float size) {
    // Shaft and head form one group. The ends are in unit coordinates: line() maps each, and the
    // head is computed unmapped, so size is in those units too.
    m_out << "u\n";
    line(from, to, style);
    TwoDPoint<float> left;
    TwoDPoint<float> right;
    PointUtility::computeArrowhead(from, to, left, right, size);
    line(left, to, style);
    line(right, to, style);
    m_out << "U\n";
}

void IllPort::point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
                    GraphicsStyle& fill, bool useFillStyle) {
    drawPointSymbol(at, style, size, fill, useFillStyle);
}

// Both strokes in one group, each reaching one unit beyond the half extent.
void IllPort::crossSymbol(Graphics_Symbol symbol, float x, float y, float s,
                          const GraphicsStyle& style) {
    // x, y and s are used as given, in output coordinates.
    setColor(style.getColor(), Color_Stroke);
    m_out << "u\n";
    if (symbol == Symbol_Cross) {
        move(TwoDPoint<float>(x, y + s + 1));
        lineTo(TwoDPoint<float>(x, y - s - 1), false);
        m_out << "S\n";
        move(TwoDPoint<float>(x - s - 1, y));
        lineTo(TwoDPoint<float>(x + s + 1, y), false);
        m_out << "S\n";
    } else {
        // The diagonals are written directly, spanning s horizontally and s + 1 vertically.
        const double up = static_cast<double>(y) + s + 1.0;
        const double down = static_cast<double>(y) - s - 1.0;
        m_out << x - s << " " << up << " m\n" << x + s << " " << down << " l\nS\n";
        m_out << x - s << " " << down << " m\n" << x + s << " " << up << " l\nS\n";
    }
    m_out << "U\n";
}

void IllPort::greatCircle(float intercept, float rotation, const GraphicsStyle& style, bool) {
    // The base class reduces the great circle to a straight diameter, a half circle on the unit
    // circle when the intercept is 1, or an arc.
    const GreatCircleArc geometry = GraphicsPort::greatCircleArc(intercept, rotation);
    if (geometry.straight) {
        // The diameter runs from (0, -1), turned by the rotation, to its opposite point.
        TwoDPoint<float> start(0.0f, -1.0f);
        PointUtility::rotate(start, geometry.rotation * ornShared::Deg_To_Rad);
        TwoDPoint<float> end(-start.x(), -start.y());
        mapPointToPort(start);
        mapPointToPort(end);
        line_Scaled(start, end, style);
        return;
    }
    if (geometry.intercept == 1.0f) {
        TwoDPoint<float> c1;
        TwoDPoint<float> c2;
        TwoDPoint<float> e;
        PointUtility::computeBezier(90.0, 1.0, TwoDPoint<float>(0, 0), TwoDPoint<float>(1, 0), c1,
                                    c2, e);
        // The seven points trace two quarters of the unit circle from (1, 0) to (-1, 0); point 4
        // reflects c2's x through e to keep the tangent at e smooth, and point 5 mirrors c1 across
        // the y axis.
        TwoDPoint<float> points[7] = {
            {1.0f, 0.0f},    c1,           c2, e, {e.x() - (c2.x() - e.x()), e.y()},
            {-1.0f, c1.y()}, {-1.0f, 0.0f}};
        for (auto& p : points) {
            // Each point is turned by the rotation less 90 degrees, in radians, then mapped.
            PointUtility::rotate(p, (geometry.rotation - 90.0f) * 0.017453292);
            mapPointToPort(p);
        }
        setColor(style.getColor(), Color_Stroke);
        // Only this case sets the line width.
        setLineWidth(style.getSize());
        move(points[0]);
        curve(points[1], points[2], points[3], false);
        curve(points[4], points[5], points[6], true);
        m_out << "S\n";
        return;
    }
    // The arc's start (0, -1) and centre are turned by the rotation and mapped; the radius is
    // scaled by the half width alone.
    const double turn = geometry.rotation * ornShared::Deg_To_Rad;
    TwoDPoint<float> start(0.0f, -1.0f);
    TwoDPoint<float> centre = geometry.centre;
    PointUtility::rotate(start, turn);
    PointUtility::rotate(centre, turn);
    mapPointToPort(start);
    mapPointToPort(centre);
    arc(start, centre, static_cast<float>(geometry.sweep),
        static_cast<float>(geometry.radius * halfWidth()), style);
}

}  // namespace ornGraphics
