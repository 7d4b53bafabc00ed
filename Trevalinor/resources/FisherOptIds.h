#pragma once

// Dialog 4024 "Fisher Analysis Options": the confidence cones (99, 95, 63 per
// cent and one of the user's) with their colours, axial data, and in its
// right half the orientation-bias block (CompensateDataIds, group 6193).
namespace FisherOptIds {
constexpr int Dialog = 4024;
constexpr int Compute99 = 4026, Fill99Swatch = 4027, Stroke99Swatch = 4028, Fill99 = 4029;
constexpr int Compute95 = 4030, Fill95Swatch = 4031, Stroke95Swatch = 4032, Fill95 = 4033;
constexpr int Compute63 = 4034, Fill63Swatch = 4035, Stroke63Swatch = 4036, Fill63 = 4037;
constexpr int ComputeCustom = 4038, AlphaValue = 4039, FillCustomSwatch = 4040,
              StrokeCustomSwatch = 4041, FillCustom = 4042;
constexpr int AxialData = 4043, AlphaLabel = 6192, CompensationGroup = 6193;
}  // namespace FisherOptIds
