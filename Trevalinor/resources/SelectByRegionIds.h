#pragma once

// Dialog 4050 "Select by Region": the cone's half angle, azimuth and plunge,
// each a slider with a read-only edit beside it.
namespace SelectByRegionIds {
constexpr int Dialog = 4050, HalfAngleSlider = 4051, HalfAngleEdit = 4052, AzimuthSlider = 4053,
              AzimuthEdit = 4054, PlungeSlider = 4055, PlungeEdit = 4056, AzimuthLabel = 6267,
              PlungeLabel = 6268, HalfAngleLabel = 6269;
}
