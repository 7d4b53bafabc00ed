#pragma once

// The template rows of AnalyzeDataTypeCore's controls, for the dialogs that
// carry them (analyse data, contour, decimate), each with its own captions:
//
//   AppendRows(rows, AnalyzeWhichDataRows(-1, "Choose which data to analyze",
//                                         "Analyze selected data", "Analyze the entire dataset"));
//   AppendRows(rows, AnalyzeDataTypeRows(-1, "Choose data types to analyze",
//                                        {"Analyze faults", "Analyze lines", "Analyze planes",
//                                         "Analyze lineations on faults", "Analyze special
//                                         data"}));
//
// A dialog that does not offer the choice of data keeps the two radios hidden
// (the core binds them all the same).

#include <array>
#include <vector>

#include "platform/owl/Resources.h"

// A group box groupId (-1: none) with the radios "selected data" (2001) and
// "entire dataset" (2002); hidden ones stay out of sight and, with disabled,
// greyed too.
std::vector<owl::TControlTemplate> AnalyzeWhichDataRows(int groupId, const char* title,
                                                        const char* selected, const char* entire,
                                                        bool hidden = false, bool disabled = false);

// A group box groupId (-1: none) with the five data-kind check boxes, their
// captions in the order faults, lines, planes, lineations, special data.
std::vector<owl::TControlTemplate> AnalyzeDataTypeRows(int groupId, const char* title,
                                                       const std::array<const char*, 5>& captions);
