#pragma once

// Dialog 500 "Enter Data": one datum typed or edited field by field. Its
// attribute list (1066) and hidden group list (1067) are those of the
// attribute selection dialog (AttrDisplayIds).
namespace EnterDataIds {
constexpr int Dialog = 500;
constexpr int Strike = 501, Dip = 502, Rake = 503, Trend = 504, Plunge = 505, Magnitude = 525;
constexpr int Type = 517, Slip = 506, X = 519, Y = 520, Z = 521, MD = 522, Station = 518,
              Comment = 509;
constexpr int AttributeMode = 523, CreateNew = 515, Apply = 511, Reset = 512;
constexpr int ValuesBox = 6048, AttributesBox = 6062, GroupLabel = 6064;
}  // namespace EnterDataIds
