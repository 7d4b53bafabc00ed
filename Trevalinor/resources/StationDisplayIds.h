#pragma once

// Dialog 1060 "Select Stations": the station names of one dataset.
namespace StationDisplayIds {
constexpr int Dialog = 1060, DatasetName = 801, Stations = 1061;
}
