/*
 * Control ids of the Plot Data page, one line per block: the dataset name and which data to plot,
 * the data types, and the attribute/station mode.
 */
#pragma once

// Page 2060 "Plot Data", the first page of "Plot Configuration".
namespace PlotDataIds {
// DatasetName reuses 801, as PlotTypeIds does.
constexpr int Dialog = 2060, DatasetName = 801, WhichGroup = 6139, Selected = 2063, All = 2064;
constexpr int TypesGroup = 6140, Planes = 853, PlanePoles = 854, PlaneDipDir = 868, Lines = 851,
              Faults = 856, FaultPoles = 857, FaultDipDir = 867, Lineations = 859, Special = 869;
constexpr int ModeGroup = 6138, QuickPlotAttribute = 870, PlotByAttribute = 863,
              QuickPlotStation = 871, PlotByStation = 865, AttributeList = 513, StationList = 866,
              Note = 864;
}  // namespace PlotDataIds
