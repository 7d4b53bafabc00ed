#pragma once

namespace kxCore {

// The analysis an AnalyzeParams asks for; it also picks the class of the
// algorithm parameters. Value 5 is unused: it and every value outside the
// list name no analysis.
enum Analyze_Type : int {
    Analyze_Fisher = 0,
    Analyze_Least_Squares = 1,
    Analyze_Tensor = 2,
    Analyze_PT_Axes = 3,
    Analyze_Reserved = 4,  // accepted and does nothing
    Analyze_Clusters = 6,
    Analyze_Best_Fit = 7,
    Analyze_Best_Fit_2 = 8,  // the best-fit circle as well
    Analyze_Spacing = 9
};

// What the result orientation of an AnalyzeResults stands for.
enum RESULTTYPE : int {
    Result_Mean_Orientation = 0,  // a mean orientation (azimuth, plunge)
    Result_Geometric = 1,         // an angle, an intersection or a best-fit circle's pole
    Result_None = 2               // nothing yet: set by reset
};

}  // namespace kxCore
