/*
 * Control ids of the synthetic-data dialog: the 3301–3310 controls and three group boxes numbered
 * 6245–6247.
 */
#pragma once

// Dialog 3300 "Generate Synthetic Data".
namespace GenerateDataIds {
constexpr int Dialog = 3300;
constexpr int TargetGroup = 6245, NewDataset = 3301, CurrentDataset = 3302;
constexpr int KindGroup = 6246, Linear = 3303, Planar = 3304;
constexpr int ParamsGroup = 6247, Count = 3305, Random = 3306, Fisher = 3307, SeedAzimuth = 3309,
              SeedPlunge = 3310, K = 3308;
}  // namespace GenerateDataIds
