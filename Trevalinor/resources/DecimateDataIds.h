#pragma once

// Dialog 4000 "Decimate Data": every k-th datum or a moving window over a
// number of data or a distance, and the kind of data to thin. The data-kind
// boxes are AnalyzeDataTypeCore's (resources/AnalyzeDataTypeIds.h).
namespace DecimateDataIds {
constexpr int Dialog = 4000;
constexpr int DatasetName = 801;
constexpr int KthData = 4001, KthInterval = 4002, KthOrder = 4003;
constexpr int MovingWindow = 4004;
constexpr int DataInterval = 4005, WindowInterval = 4006, WindowOrder = 4007;
constexpr int DataDistance = 4008, Distance = 4009, DistanceType = 4010;
constexpr int ResultLocation = 4011;
constexpr int PerTypeDatasets = 4014;
}  // namespace DecimateDataIds
