#pragma once

// Dialog 2056 "Choose Plot Type".
namespace PlotTypeIds {
constexpr int Dialog = 2056, DatasetName = 801, Group = 6137, Stereo = 2058, Rose = 2057,
              Tangent = 2059;
}
