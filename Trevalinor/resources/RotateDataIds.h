#pragma once

// Dialog 600 "Rotate Data": how the dataset's data turn.
namespace RotateDataIds {
constexpr int Dialog = 600;
constexpr int Explanation = 6028;
constexpr int DataGroup = 6022, RotateSelected = 2001, RotateAll = 2002;
constexpr int ControlGroup = 6023, AxisX = 612, AxisY = 611, AxisZ = 610, ArbitraryVector = 609,
              UnfoldPlane = 613;
constexpr int AxisGroup = 6024, TrendLabel = 614, PlungeLabel = 615, Trend = 607, Plunge = 606;
constexpr int AngleGroup = 6025, Angle = 608, Degrees = 6026;
constexpr int OptionsGroup = 6027, CreateNew = 602, InPlace = 601;
// The button that closes with OK; the Enter key (IDOK) only moves the focus.
constexpr int Ok = 625;
}  // namespace RotateDataIds
