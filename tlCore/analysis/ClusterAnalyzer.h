#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ornGraphics/ThreeDPoint.h"
#include "tlCore/analysis/ClusterGraph.h"
#include "tlCore/analysis/ConvexHull3D.h"

namespace ornGui {
class ModalProgressService;
}

namespace kxCore {

// Looks for groups of nearby orientations. Every direction is taken as an axis:
// the directions and their antipodes lie on the unit sphere symmetric about its
// centre, and the convex hull of that set joins each one to its angular neighbours.
// Mapping every antipode back to its direction turns the hull's edges into a graph
// on the directions, weighted by the angle between neighbours; what stays connected
// once edges longer than a threshold are dropped is a cluster.
//
// The analysis is diagnostic: analyze writes the hull, the graph and the group
// counts into four text files of the program's diagnostics folder, replacing those
// of the run before. findClusters gives the groups themselves.
//
// Sets that span no hull are grouped all the same: directions that all lie on one
// great circle (among them any set of one or two distinct axes) are joined to
// their neighbours round that circle, and repeated directions to the direction
// they repeat. Input that has no direction (a zero or not finite point) leaves
// every direction a group of its own.
class ClusterAnalyzer {
public:
    using Point = ornGraphics::ThreeDPoint<double>;
    using Triangle = ConvexHull3D::Triangle;
    using VertexPair = std::pair<int, int>;

    // The 5-degree filter of the files, in radians.
    static constexpr double Filter_Angle = 0.08726646259971649;

    // Runs the analysis on the points (one per direction, on the unit sphere) and
    // writes "clusters.txt", "boost.txt", "filter.txt" and "connectedComponents.txt".
    // Reports through the service when it can be locked. Always false: the files are
    // the outcome. An empty list writes nothing.
    bool analyze(const std::vector<Point>& points,
                 std::weak_ptr<ornGui::ModalProgressService> service);

    // The hull of the vertex list (directions, then their antipodes). True with the
    // triangles appended and, when links is given, the repeated vertices appended
    // to it, each with the corner it repeats. False with status set: to
    // Error_Code::Too_Few_Data for no vertices (triangles untouched) or a set that
    // spans no volume, otherwise to the hull's failure code (triangles cleared).
    static bool computeDirectionHull(const std::vector<Point>& vertices,
                                     std::vector<Triangle>& triangles, int& status,
                                     std::vector<VertexPair>* links = nullptr);

    // The clusters: group[i] is the group of points[i], groups numbered from 0 in
    // the order of their first members, joined by neighbour edges strictly shorter
    // than maxAngle radians. Returns the number of groups, or the failure code of the
    // hull (Error_Code::Bad_Input_Value for a point of no direction) when no neighbours
    // could be found; group then holds each point alone.
    static int findClusters(const std::vector<Point>& points, double maxAngle,
                            std::vector<int>& group);

private:
    struct Neighbours;

    // Unit vectors of the points, then their antipodes; a point of no length stays.
    static std::vector<Point> directionVertices(const std::vector<Point>& points);
    static Neighbours findNeighbours(const std::vector<Point>& vertices);
    // For vertices on one great circle: each with the next round the circle.
    static bool greatCircleLinks(const std::vector<Point>& vertices,
                                 std::vector<VertexPair>& links);
};

}  // namespace kxCore
