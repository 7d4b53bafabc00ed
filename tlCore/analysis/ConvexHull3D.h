#pragma once

#include <array>
#include <vector>

#include "ornGraphics/ThreeDPoint.h"

namespace kxCore {

// The triangulated convex hull of a set of points in space. The hull library stays
// behind this class: its failures come back as codes of the error table, and it
// never writes to the terminal or ends the process.
class ConvexHull3D {
public:
    using Point = ornGraphics::ThreeDPoint<double>;
    using Triangle = std::array<int, 3>;

    // A point on the hull's surface that is no corner of it: a repeat of a corner,
    // or a point that lies on a face within rounding. vertex is the corner it
    // repeats, or else the nearest corner of that face.
    struct Coincident {
        int point = 0;
        int vertex = 0;
    };

    // Builds the hull, dropping what an earlier call found. Returns 0 when done;
    // Error_Code::Bad_Input_Value for a coordinate that is not finite;
    // Error_Code::Too_Few_Data when the points span no volume (fewer than four
    // distinct points, or all of them in one plane); Error_Code::Too_Many_Objects
    // for more points than the hull library can number; Error_Code::Analyzer_Failure
    // when the hull library fails otherwise. Nothing is kept after a failure.
    int compute(const std::vector<Point>& points);

    // The faces, each three indices into the points, in the order the hull library
    // gives them; faces of more than three corners come split into triangles.
    const std::vector<Triangle>& triangles() const { return m_triangles; }
    // Every point on the surface that is no corner, in point order. Points strictly
    // inside the hull are neither corners nor listed here.
    const std::vector<Coincident>& coincident() const { return m_coincident; }

private:
    std::vector<Triangle> m_triangles;
    std::vector<Coincident> m_coincident;
};

}  // namespace kxCore
