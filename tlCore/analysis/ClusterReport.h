#pragma once

#include <cstddef>
#include <ctime>
#include <vector>

#include "ornGraphics/ThreeDPoint.h"
#include "tlCore/analysis/ClusterGraph.h"
#include "tlCore/analysis/ConvexHull3D.h"
#include "tlCore/analysis/DiagnosticFile.h"

namespace kxCore {

// The contents of the diagnostic text files of the cluster analysis.
class ClusterReport {
public:
    // The hull: its vertices scaled by 100, then its triangles.
    static void writeHull(DiagnosticFile& out,
                          const std::vector<ornGraphics::ThreeDPoint<double>>& vertices,
                          const std::vector<ConvexHull3D::Triangle>& triangles);
    // One edge as it is added to the graph, numbered from 1.
    static void writeAddedEdge(DiagnosticFile& out, std::size_t number, std::size_t u,
                               std::size_t v, double weight);
    // Every edge, every vertex with its out-edges, and the counts; the elapsed time
    // is counted from start.
    static void writeGraph(DiagnosticFile& out, const ClusterGraph& graph, std::time_t start);
    // The edges strictly lighter than limit, and the counts.
    static void writeFilteredGraph(DiagnosticFile& out, const ClusterGraph& graph, double limit);
    // The groups of the whole graph, of the graph filtered at limit, and of the
    // graph filtered at every tenth of a degree below 10 degrees.
    static void writeComponents(DiagnosticFile& out, const ClusterGraph& graph, double limit);
};

}  // namespace kxCore
