#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "ornGraphics/GraphicsPort.h"
#include "tests/support/graphics/OutsideReaders.h"

// The small scripted drawing both file ports are checked on: the header, a
// line in black and one in red, a circle, an arc, a pie, great circles (one
// general, the rim, a diameter), symbols, a text with characters that need
// care, and colour changes between them.
namespace sceneTest {

using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using P = ornGraphics::TwoDPoint<float>;

inline const GraphicsStyle Black(RGBColor(0, 0, 0), ornGraphics::Style_Solid, ornGraphics::Size_1,
                                 ornGraphics::Symbol_None);
inline const GraphicsStyle Red(RGBColor(255, 0, 0), ornGraphics::Style_Solid, ornGraphics::Size_2,
                               ornGraphics::Symbol_None);
inline const GraphicsStyle Blue(RGBColor(0, 0, 255), ornGraphics::Style_Dashed, ornGraphics::Size_1,
                                ornGraphics::Symbol_None);
inline const GraphicsStyle Green(RGBColor(0, 128, 0), ornGraphics::Style_Solid, ornGraphics::Size_1,
                                 ornGraphics::Symbol_None);
inline const GraphicsStyle CrossSymbol(RGBColor(255, 0, 0), ornGraphics::Style_Solid,
                                       ornGraphics::Size_1, ornGraphics::Symbol_Cross);

inline void drawScene(ornGraphics::GraphicsPort& port) {
    port.open(true);
    port.setFont("Arial", 10);
    if (port.needsColorTable()) {
        port.addPortColor(
            ornGraphics::PortColorSet{Red.getColor(), Blue.getColor(), Green.getColor()});
        port.initialize();
    }
    port.line(P(-1, 0), P(1, 0), Black);
    port.line(P(0, -1), P(0, 1), Red);
    port.circle(P(200, 150), 100, Blue, Green, true, false);
    port.arc(P(250, 150), P(200, 150), 90, 50, Red);
    P centre(0, 0);
    P start(0.5f, 0.5f);
    port.pie(centre, start, 0.7071f, 90, Green, Green, true);
    port.greatCircle(0.5f, 30, Blue, false);
    port.greatCircle(1.0f, 0, Black, false);
    port.greatCircle(0.0f, 45, Red, false);
    GraphicsStyle fill = Green;
    port.point(P(0.25f, -0.25f), CrossSymbol, 3, fill, false);
    port.text(P(0, 1.05f), "N (0\\1)\nend", ornGraphics::Text_Centre, Black, 12);
    port.close();
}

// The golden file's text, rewritten first when TREVALINOR_UPDATE_GOLDEN is set.
inline std::string golden(const std::string& name, const std::string& produced) {
    return testSupport::golden(std::string(TREVALINOR_TEST_DATA_DIR) + "/" + name, produced);
}

}  // namespace sceneTest
