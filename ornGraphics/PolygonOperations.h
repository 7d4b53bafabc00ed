#pragma once

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPath.h"
#include "ornGraphics/MultiPath.h"

namespace ornGraphics {

// The Boolean operation of intersect2D on polygons A (first) and B (second).
enum PolyOperatorType : int {
    Poly_Intersection = 0,  // A and B
    Poly_Difference = 1,    // A without B
    Poly_Union = 2,         // A or B
    Poly_Xor = 3            // (A without B) or (B without A)
};

// Combines two paths as polygons (a path that does not repeat its first point
// is closed for the purpose). The result replaces out as closed rings in the
// default style. From the first call on, the process-wide point tolerance is
// 1e-4: vertices of one polygon within it on both axes are one vertex. False
// (out untouched) for a path of fewer than 3 points, a path that gives no
// polygon (no edges, or a coordinate that is not finite) and an unknown
// operation; true otherwise, also for an empty result.
bool intersect2D(const GraphicsPath& a, const GraphicsPath& b, MultiPath& out,
                 PolyOperatorType operation);

// The parts of a path's own outline that lie inside the circle's ring,
// joined into paths in the path's style. An open path is clipped as the
// polyline it is, with no closing edge. False when the path or circle has
// fewer than 3 points, gives no polygon, or nothing of it lies inside.
bool clip(const GraphicsPath& path, const CircularGraphicsPath& circle, MultiPath& out, bool flag);

// The point tolerance in force: 0 at load, 1e-4 once intersect2D has run.
float polygonTolerance();
// Puts the tolerance back to its state at load (for tests that need it).
void resetPolygonTolerance();

}  // namespace ornGraphics
