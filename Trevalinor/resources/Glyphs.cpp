// The tool-bar glyphs (20 x 20) and the program's icon, drawn for this
// program as small SVG pictures: dark outlines, white paper, blue for data,
// green for adding or finishing, red for cutting or cancelling, amber for
// files. Glyphs are registered as images under the numbers of the tool-bar
// table; the icon is an icon resource, so it may share its number with a glyph.

#include <string>

#include "Trevalinor/resources/ResourceIds.h"
#include "platform/owl/Resources.h"

namespace {

struct Glyph {
    int Id;
    const char* Body;  // the SVG elements on a 20 x 20 canvas
};

// Shapes several glyphs share.
#define NET_CIRCLE R"(<circle cx="10" cy="10.5" r="8" fill="#fff" stroke="#2f3b45"/>)"
#define NORTH_TICK R"(<path d="M10 1v2.5" stroke="#2f3b45"/>)"
#define PLUS_BADGE \
    R"(<circle cx="15" cy="15" r="4.5" fill="#2f855a"/><path d="M15 12.5v5M12.5 15h5" stroke="#fff" stroke-width="1.6"/>)"
#define LASSO \
    R"(<path d="M3.5 8.5c0-3.5 4-5.5 8.5-5s6 3.5 4.5 6-5.5 3.5-9 2.5-4-2-4-3.5z" fill="#ebf4ff" stroke="#2b6cb0" stroke-dasharray="2 1.2"/><path d="M6.5 11.5c-.5 2-1.5 3.5-3.5 5" fill="none" stroke="#2f3b45" stroke-width="1.2" stroke-linecap="round"/>)"

const Glyph Glyphs[] = {
    // Open/Import: an open folder.
    {24332, R"(<path d="M1.5 4.5h6l1.5 2h8v11h-15.5z" fill="#f6d365" stroke="#8a6116"/>)"
            R"(<path d="M4 9.5h15l-2.5 8h-15z" fill="#e9b949" stroke="#8a6116"/>)"},
    // Save: a disk.
    {24333, R"(<path d="M2.5 2.5h12l3 3v12h-15z" fill="#2b6cb0" stroke="#1a365d"/>)"
            R"(<rect x="5.5" y="2.5" width="8" height="5" fill="#e2e8f0" stroke="#1a365d"/>)"
            R"(<rect x="10.5" y="3.5" width="2" height="3" fill="#1a365d"/>)"
            R"(<rect x="4.5" y="10.5" width="11" height="7" fill="#fff" stroke="#1a365d"/>)"
            R"(<path d="M6.5 13h7M6.5 15.5h7" stroke="#a0aec0"/>)"},
    // New Dataset: a blank sheet and a plus.
    {24331, R"(<path d="M3.5 1.5h7.5l4 4v12.5h-11.5z" fill="#fff" stroke="#2f3b45"/>)"
            R"(<path d="M10.5 1.5v4.5h4.5" fill="none" stroke="#2f3b45"/>)" PLUS_BADGE},
    // Print: a printer with a sheet.
    {24337,
     R"(<rect x="5.5" y="1.5" width="9" height="6" fill="#fff" stroke="#2f3b45"/>)"
     R"(<rect x="1.5" y="7.5" width="17" height="7" rx="1.5" fill="#718096" stroke="#2f3b45"/>)"
     R"(<rect x="5.5" y="11.5" width="9" height="7" fill="#fff" stroke="#2f3b45"/>)"
     R"(<path d="M7 14.5h6M7 16.5h6" stroke="#a0aec0"/>)"
     R"(<circle cx="15.8" cy="9.8" r="1" fill="#68d391"/>)"},
    // Cut: scissors.
    {24322,
     R"(<path d="M7.3 12.5 14.5 1.5M12.7 12.5 5.5 1.5" stroke="#2f3b45" stroke-width="1.6" stroke-linecap="round"/>)"
     R"(<circle cx="5.5" cy="15" r="2.8" fill="#fff" stroke="#c53030" stroke-width="1.6"/>)"
     R"(<circle cx="14.5" cy="15" r="2.8" fill="#fff" stroke="#c53030" stroke-width="1.6"/>)"},
    // Copy: two sheets.
    {24323, R"(<rect x="2.5" y="1.5" width="10" height="12" fill="#fff" stroke="#2f3b45"/>)"
            R"(<rect x="7.5" y="6.5" width="10" height="12" fill="#ebf4ff" stroke="#2b6cb0"/>)"
            R"(<path d="M9.5 10h6M9.5 12.5h6M9.5 15h4" stroke="#2b6cb0"/>)"},
    // Paste: a clipboard with a sheet.
    {24324,
     R"(<rect x="2.5" y="3.5" width="12" height="15" rx="1" fill="#d69e2e" stroke="#744210"/>)"
     R"(<rect x="5.5" y="1.5" width="6" height="4" rx="1" fill="#e2e8f0" stroke="#2f3b45"/>)"
     R"(<rect x="8.5" y="7.5" width="9" height="11" fill="#fff" stroke="#2b6cb0"/>)"
     R"(<path d="M10.5 10.5h5M10.5 13h5M10.5 15.5h3" stroke="#2b6cb0"/>)"},
    // List Current Datasets: a list.
    {1011, R"(<rect x="1.5" y="2.5" width="17" height="15" rx="1" fill="#fff" stroke="#2f3b45"/>)"
           R"(<path d="M4 6.5h2M4 10h2M4 13.5h2" stroke="#2b6cb0" stroke-width="2"/>)"
           R"(<path d="M8 6.5h8M8 10h8M8 13.5h6" stroke="#2f3b45"/>)"},
    // Add Data by dialog box: a form and a plus.
    {1903, R"(<rect x="1.5" y="1.5" width="14" height="13" fill="#fff" stroke="#2f3b45"/>)"
           R"(<rect x="1.5" y="1.5" width="14" height="3" fill="#2b6cb0" stroke="#2f3b45"/>)"
           R"(<rect x="5.5" y="6.5" width="7" height="2" fill="#fff" stroke="#718096"/>)"
           R"(<rect x="5.5" y="10.5" width="5" height="2" fill="#fff" stroke="#718096"/>)"
           R"(<path d="M3 7.5h1.5M3 11.5h1.5" stroke="#2f3b45"/>)" PLUS_BADGE},
    // Add Data by text editor: lines of text and a pencil.
    {1904, R"(<rect x="1.5" y="1.5" width="13" height="16" fill="#fff" stroke="#2f3b45"/>)"
           R"(<path d="M4 5h8M4 8h8M4 11h5" stroke="#718096"/>)"
           R"(<path d="M9.5 18.5l.8-3 7-7 2.2 2.2-7 7z" fill="#f6d365" stroke="#2f3b45"/>)"
           R"(<path d="M15.7 9.7l2.2 2.2" stroke="#2f3b45"/>)"},
    // Generate Synthetic: random points on a net and a spark.
    {1002, NET_CIRCLE
     R"(<g fill="#2b6cb0"><circle cx="6" cy="8" r="1.1"/><circle cx="9" cy="13" r="1.1"/>)"
     R"(<circle cx="12.5" cy="9" r="1.1"/><circle cx="6.5" cy="14.5" r="1.1"/>)"
     R"(<circle cx="13" cy="14.5" r="1.1"/><circle cx="9.5" cy="6" r="1.1"/></g>)"
     R"(<path d="M16.5 .5l1 2.5 2.5 1-2.5 1-1 2.5-1-2.5-2.5-1 2.5-1z" fill="#d69e2e" stroke="#744210" stroke-width=".6"/>)"},
    // Sort: bars of falling length and a down arrow.
    {1006, R"(<path d="M2 3.5h10M2 7.5h8M2 11.5h6M2 15.5h4" stroke="#2f3b45" stroke-width="1.8"/>)"
           R"(<path d="M15.5 2.5v11" stroke="#2b6cb0" stroke-width="1.8"/>)"
           R"(<path d="M12.3 12.5h6.4l-3.2 5z" fill="#2b6cb0"/>)"},
    // Rotate: a turning arrow about an axis.
    {1303,
     R"(<path d="M16.5 10.5a6.5 6.5 0 1 1-2.2-4.9" fill="none" stroke="#2b6cb0" stroke-width="1.8"/>)"
     R"(<path d="M11.5 3.5l5.5-.8-.8 5.5z" fill="#2b6cb0"/>)"
     R"(<circle cx="10" cy="10.5" r="1.6" fill="#2f3b45"/>)"},
    // Subset: a funnel.
    {1304, R"(<path d="M1.5 2.5h17l-6.5 7.5v6.5l-4 2v-8.5z" fill="#90cdf4" stroke="#2c5282"/>)"
           R"(<path d="M4 4.5h12" stroke="#fff"/>)"},
    // Analyze: a histogram and its curve.
    {1007,
     R"(<path d="M1.5 18.5h17" stroke="#2f3b45"/>)"
     R"(<g fill="#bee3f8" stroke="#2c5282"><rect x="3.5" y="13.5" width="3" height="5"/>)"
     R"(<rect x="6.5" y="7.5" width="3" height="11"/><rect x="9.5" y="5.5" width="3" height="13"/>)"
     R"(<rect x="12.5" y="11.5" width="3" height="7"/></g>)"
     R"(<path d="M1.5 17.5C5 17.5 6 3 10 3s5 14.5 8.5 14.5" fill="none" stroke="#c53030" stroke-width="1.4"/>)"},
    // Analyze Faults: offset layers across a fault with its slip.
    {1008, R"(<rect x="1.5" y="2.5" width="17" height="15" fill="#fefcbf" stroke="#2f3b45"/>)"
           R"(<path d="M1.5 7.5h8.2M1.5 12.5h6.8" stroke="#b7791f" stroke-width="1.6"/>)"
           R"(<path d="M11.2 10.5h7.3M9.8 15.5h8.7" stroke="#b7791f" stroke-width="1.6"/>)"
           R"(<path d="M12.5 2.5 7.5 17.5" stroke="#c53030" stroke-width="1.8"/>)"
           R"(<path d="M8 4.5 6.2 9.8M14 10.5l-1.8 5.2" stroke="#2f3b45" stroke-linecap="round"/>)"
           R"(<path d="M5.2 9 6 11.8 7.6 9.6zM14.8 11.5 14 8.8 12.4 11z" fill="#2f3b45"/>)"},
    // Plot on Stereo Plot: a net with great circles and poles.
    {1311, NET_CIRCLE NORTH_TICK
     R"(<path d="M4.3 4.8A11 11 0 0 0 15.7 16.2" fill="none" stroke="#2b6cb0" stroke-width="1.2"/>)"
     R"(<path d="M2 10.5A12 12 0 0 1 18 10.5" fill="none" stroke="#2b6cb0" stroke-width="1.2"/>)"
     R"(<g fill="#c53030"><circle cx="13" cy="6.5" r="1.1"/><circle cx="6.5" cy="14" r="1.1"/>)"
     R"(<circle cx="9.5" cy="15.5" r="1.1"/></g>)"},
    // Plot on Rose Plot: petals in a circle.
    {1312, NET_CIRCLE NORTH_TICK
     R"(<g fill="#feb2b2" stroke="#c53030" stroke-width=".8" stroke-linejoin="round">)"
     R"(<path d="M10 10.5L11 3.1A7.5 7.5 0 0 1 14 4.1z"/><path d="M10 10.5L9 17.9A7.5 7.5 0 0 1 6 16.9z"/>)"
     R"(<path d="M10 10.5L13.7 7.2A5 5 0 0 1 14.8 9z"/><path d="M10 10.5L6.3 13.8A5 5 0 0 1 5.2 12z"/>)"
     R"(<path d="M10 10.5L13.5 11A3.5 3.5 0 0 1 13 12.4z"/><path d="M10 10.5L6.5 10A3.5 3.5 0 0 1 7 8.6z"/>)"
     R"(</g>)"},
    // Plot on Tangent Plot: short tangent lines through their points.
    {1313, NET_CIRCLE NORTH_TICK
     R"(<path d="M4.5 8.5l3-3M11 5l4 2M13 12l2.5 3.5M5.5 14.5l3.5 1.5M9 10l2.5 1.5" stroke="#2f855a" stroke-width="1.3" stroke-linecap="round"/>)"
     R"(<g fill="#2f3b45"><circle cx="6" cy="7" r="1"/><circle cx="13" cy="6" r="1"/>)"
     R"(<circle cx="14.2" cy="13.7" r="1"/><circle cx="7.2" cy="15.2" r="1"/>)"
     R"(<circle cx="10.2" cy="10.7" r="1"/></g>)"},
    // Contour Plot: nested contours on a net.
    {1350,
     NET_CIRCLE R"(<ellipse cx="11" cy="9.5" rx="5.5" ry="4.5" fill="#bee3f8" stroke="#3182ce"/>)"
                R"(<ellipse cx="11.5" cy="9.3" rx="3.3" ry="2.6" fill="#63b3ed" stroke="#2b6cb0"/>)"
                R"(<ellipse cx="12" cy="9.1" rx="1.4" ry="1.1" fill="#2c5282"/>)"},
    // Clear Plot Contours: faded contours struck out.
    {1005, NET_CIRCLE
     R"(<ellipse cx="11" cy="9.5" rx="5.5" ry="4.5" fill="none" stroke="#a0aec0"/>)"
     R"(<ellipse cx="11.5" cy="9.3" rx="3.3" ry="2.6" fill="none" stroke="#a0aec0"/>)"
     R"(<path d="M4.5 5l11 11M15.5 5l-11 11" stroke="#c53030" stroke-width="2" stroke-linecap="round"/>)"},
    // Add Annotation: a letter with a text cursor.
    {1010,
     R"(<path d="M2.5 17 7.5 3h1.5l5 14M4.6 11.5h7.3" fill="none" stroke="#2f3b45" stroke-width="1.8" stroke-linejoin="round"/>)"
     R"(<path d="M16.5 3v15M14.8 3h3.4M14.8 18h3.4" stroke="#2b6cb0" stroke-width="1.2"/>)"},
    // Begin Freehand Selection: a lasso and a pen point.
    {1003, LASSO R"(<circle cx="3" cy="16.5" r="2" fill="#2f855a"/>)"},
    // Finish Freehand Selection: the lasso and a tick.
    {1009, LASSO
     R"(<path d="M10.5 15.5l2.5 2.5 5-5.5" fill="none" stroke="#2f855a" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>)"},
    // Cancel Freehand Selection: the lasso struck out.
    {1004, LASSO
     R"(<path d="M11.5 12.5l5.5 5.5M17 12.5l-5.5 5.5" stroke="#c53030" stroke-width="2.2" stroke-linecap="round"/>)"},
};

// The program's icon: a net with a great circle and poles on a rounded tile.
const char* const ProgramIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect x="2" y="2" width="60" height="60" rx="12" fill="#1a365d"/>)"
    R"(<circle cx="32" cy="33" r="23" fill="#fff" stroke="#90cdf4" stroke-width="2"/>)"
    R"(<path d="M32 4v6" stroke="#fff" stroke-width="3" stroke-linecap="round"/>)"
    R"(<path d="M15.7 16.7A32 32 0 0 0 48.3 49.3" fill="none" stroke="#2b6cb0" stroke-width="2.5"/>)"
    R"(<path d="M9 33A34 34 0 0 1 55 33" fill="none" stroke="#2b6cb0" stroke-width="2.5"/>)"
    R"(<g fill="#c53030"><circle cx="40" cy="20" r="3"/><circle cx="22" cy="42" r="3"/>)"
    R"(<circle cx="30" cy="46" r="3"/><circle cx="44" cy="38" r="3"/></g></svg>)";

bool Register(const owl::TResId& id, const std::string& svg, bool icon) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(svg.data());
    return icon ? owl::RegisterIcon(id, bytes, svg.size())
                : owl::RegisterImage(id, bytes, svg.size());
}

bool RegisterGlyphs() {
    for (const Glyph& glyph : Glyphs) {
        Register(glyph.Id,
                 std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" )"
                             R"(viewBox="0 0 20 20">)") +
                     glyph.Body + "</svg>",
                 false);
    }
    return Register(IDI_TREVALINOR, ProgramIcon, true);
}

const bool glyphsRegistered = RegisterGlyphs();

}  // namespace
