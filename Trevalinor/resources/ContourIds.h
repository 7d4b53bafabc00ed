#pragma once

// The contour dialogs: 2025 "Plot Contouring" (counted orientations) and 3285
// "Seismic Velocity Contouring". Both carry the shared controls below; the
// data-kind boxes of 2025 are AnalyzeDataTypeIds.
namespace ContourIds {
constexpr int Dialog = 2025, SeismicDialog = 3285;

// Shared by both dialogs.
constexpr int DatasetName = 801, GridDensity = 2036, ContourWidth = 2047, AutoColors = 2032,
              CustomColors = 2033, FillContours = 2046, ShowPoints = 2052, PointsPlace = 2050,
              StartSwatch = 2029, EndSwatch = 2030, UseMagnitude = 2051, BiasCorrection = 2048,
              BiasKind = 2049, Apply = 2039;

// Plot Contouring.
constexpr int Kamb = 2026, OnePercent = 2027, CountLevels = 2055, IntervalLevels = 2054,
              Count = 2053, Interval = 2044, Smoothing = 2028, StartSigma = 2042,
              SignifSigma = 2043;
constexpr int MethodGroup = 6127, KindsGroup = 6128, WeightingGroup = 102, LevelsGroup = 6129,
              DrawingGroup = 6135;

// Seismic Velocity Contouring.
constexpr int StartVelocity = 2042, VelocityInterval = 2044, AttachResults = 2038,
              CreatePaths = 2045;
constexpr int OptionsGroup = 6239, MoreOptionsGroup = 6240, ResultsGroup = 6241,
              GridDensityLabel = 6242, StartVelocityLabel = 6243, VelocityIntervalLabel = 6244;
}  // namespace ContourIds
