#pragma once

// Dialog 3360 "Create Plot Annotation": the text (ChooseNameIds' edit and
// hidden static) with its colour, and the box behind it with its colours.
namespace CreatePlotLabelIds {
constexpr int Dialog = 3360, TextSwatch = 3361, ShowBox = 3362, FillSwatch = 3363,
              FrameSwatch = 3364, TopLine = 6264, BottomLine = 6265;
}
