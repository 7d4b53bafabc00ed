/*
 * Draws every plot symbol through both file ports, DxfPort and IllPort, and compares each port's
 * whole output with its golden file. drawEverySymbol first opens the port. Only a port that needs
 * a colour table registers red and green and initialises before drawing. Each symbol value from
 * Symbol_Open_Circle to Symbol_None is placed 0.15 further right along y = 0.5, with fill
 * requested for even values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "ornGraphics/DxfPort.h"
#include "ornGraphics/IllPort.h"
#include "tests/ornGraphics/FilePortScene.h"

using namespace ornGraphics;
using sceneTest::P;

namespace {

// Every plot symbol, open and filled, at its own place; the numbers past the
// named symbols draw nothing.
void drawEverySymbol(GraphicsPort& port) {
    port.open(true);
    if (port.needsColorTable()) {
        port.addPortColor(PortColorSet{sceneTest::Red.getColor(), sceneTest::Green.getColor()});
        port.initialize();
    }
    GraphicsStyle fill = sceneTest::Green;
    for (int symbol = Symbol_Open_Circle; symbol <= Symbol_None; ++symbol) {
        const GraphicsStyle style(RGBColor(255, 0, 0), Style_Solid, Size_1,
                                  static_cast<Graphics_Symbol>(symbol));
        const float x = -0.9f + 0.15f * static_cast<float>(symbol);
        port.point(P(x, 0.5f), style, 4, fill, symbol % 2 == 0);
    }
    port.close();
}

}  // namespace

TEST(PointSymbolTest, BothFilePortsDrawEverySymbolAsTheGoldenFilesShow) {
    std::ostringstream dxf;
    {
        // Each port lives in its own scope, so its output is compared only after its destructor
        // has run.
        DxfPort port(P(200, 150), 100, 100, dxf, "symbols");
        drawEverySymbol(port);
    }
    EXPECT_EQ(dxf.str(), sceneTest::golden("symbols.dxf", dxf.str()));

    std::ostringstream ai;
    {
        IllPort port(P(200, 150), 100, 100, ai, "symbols");
        drawEverySymbol(port);
    }
    EXPECT_EQ(ai.str(), sceneTest::golden("symbols.ai", ai.str()));
}
