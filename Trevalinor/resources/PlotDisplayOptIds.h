#pragma once

// Page 3070 "Plot Display Options" ("Common Plot Options" in the plot sheets).
namespace PlotDisplayOptIds {
constexpr int Dialog = 3070, Group = 6097, Points = 904, PlotType = 905, Frame = 3080,
              Labels = 2069, Legend = 919, Rule = 6098, FrameWidthLabel = 6099, FrameWidth = 918;
}
