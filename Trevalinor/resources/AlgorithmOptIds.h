#pragma once

// Dialog 3319 "Choose Best Fit Options" (the least-squares search and its
// solver settings) and dialog 3350 "Choose Clustering Options".
namespace BestFitOptIds {
constexpr int Dialog = 3319;
constexpr int BruteForce = 3327, PatchSearch = 3328, DESearch = 3329;
constexpr int MaxIterations = 3325, FValue = 3326, CrossoverRate = 3324, PopulationSize = 3323,
              Strategy = 3321, LogFile = 3322, CrossoverLabel = 6256;
}  // namespace BestFitOptIds

namespace ClusterOptIds {
constexpr int Dialog = 3350;
constexpr int NumClusters = 3351, Refine = 3352, RefineIterations = 3353;
constexpr int Group = 6260, NumClustersLabel = 6261, IterationsLabel = 6262, Hint = 6263;
}  // namespace ClusterOptIds
