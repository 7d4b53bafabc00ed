// Work that runs inside the program's windows (redraw, contouring, the
// analyses) is timed as the program runs it: after QApplication exists and
// Qt has filled and painted an image, with control back in the program the
// way the facade hands it over. Before Qt has drawn anything, such figures
// flatter the program.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/VectorState.h"

namespace benchSupport {

inline void afterPainting() {
    static const bool painted = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        owl::TMemoryDC dc;
        owl::TBitmap image(dc, 444, 444);
        dc.SelectObject(image);
        dc.FillRect(owl::TRect(0, 0, 444, 444), owl::TBrush(owl::TColor::White));
        dc.SelectObject(owl::TBrush(owl::TColor(200, 30, 30)));
        dc.Ellipse(22, 22, 422, 422);
        dc.MoveTo(22, 222);
        dc.LineTo(422, 222);
        dc.TextOut(30, 30, "N");
        return true;
    }();
    benchmark::DoNotOptimize(painted);
    // A command, event or paint reaches the program through the facade,
    // which clears the vector state on the way in.
    owl::ClearVectorState();
}

}  // namespace benchSupport
