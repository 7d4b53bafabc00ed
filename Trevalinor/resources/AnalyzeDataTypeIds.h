#pragma once

// The data-kind controls of AnalyzeDataTypeCore, shared by the analyse-data,
// contour and decimate dialogs: which data (the selection or the whole
// dataset) and which kinds of data to take.
namespace AnalyzeDataTypeIds {
constexpr int SelectedData = 2001, EntireDataset = 2002;
constexpr int Faults = 2004, Planes = 2005, Lines = 2007, Lineations = 2008, Special = 2019;
}  // namespace AnalyzeDataTypeIds
