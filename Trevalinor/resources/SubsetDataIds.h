#pragma once

// Dialog 701 "Select Subset": the criteria of a subset and what becomes of it.
namespace SubsetDataIds {
constexpr int Dialog = 701;
// Each range: its check box and its two edits (from, to).
constexpr int PlaneStrike = 176, PlaneStrikeFrom = 177, PlaneStrikeTo = 178;
constexpr int PlaneDip = 179, PlaneDipFrom = 180, PlaneDipTo = 181;
constexpr int LineTrend = 182, LineTrendFrom = 183, LineTrendTo = 184;
constexpr int LinePlunge = 185, LinePlungeFrom = 186, LinePlungeTo = 187;
constexpr int FaultRake = 188, FaultRakeFrom = 189, FaultRakeTo = 190;
constexpr int FaultSlip = 191, SlipNormal = 192, SlipReverse = 193, SlipLeftLateral = 194,
              SlipRightLateral = 195;
constexpr int FaultStrike = 197, FaultStrikeFrom = 198, FaultStrikeTo = 199;
constexpr int FaultDip = 200, FaultDipFrom = 201, FaultDipTo = 202;
constexpr int XLocation = 211, XFrom = 212, XTo = 213;
constexpr int YLocation = 214, YFrom = 215, YTo = 216;
constexpr int ZLocation = 217, ZFrom = 218, ZTo = 219;
constexpr int MeasuredDepth = 220, MDFrom = 221, MDTo = 222;
constexpr int ChooseStations = 207, StationsShown = 209;
constexpr int ChooseAttributes = 208, AttributesShown = 210;
constexpr int CreateNew = 3091, Highlight = 3092;
constexpr int Apply = 1000;
}  // namespace SubsetDataIds
