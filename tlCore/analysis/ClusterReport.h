#pragma once

#include <cstddef>
#include <ctime>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "ornGraphics/ThreeDPoint.h"
#include "tlCore/analysis/ClusterGraph.h"
#include "tlCore/analysis/ConvexHull3D.h"

namespace kxCore {

// The diagnostic text files of the cluster analysis. Numbers are written as a
// default stream writes them in the C locale: integers in decimal, doubles with six
// significant digits.
class ClusterReport {
public:
    // A file of the program's diagnostics folder, created or emptied. When the folder
    // or the file cannot be had the stream stays closed and drops what it is given.
    static std::ofstream open(const std::string& name);

    // The hull: its vertices scaled by 100, then its triangles.
    static void writeHull(std::ostream& out,
                          const std::vector<ornGraphics::ThreeDPoint<double>>& vertices,
                          const std::vector<ConvexHull3D::Triangle>& triangles);
    // One edge as it is added to the graph, numbered from 1.
    static void writeAddedEdge(std::ostream& out, std::size_t number, std::size_t u, std::size_t v,
                               double weight);
    // Every edge, every vertex with its out-edges, and the counts; the elapsed time
    // is counted from start.
    static void writeGraph(std::ostream& out, const ClusterGraph& graph, std::time_t start);
    // The edges strictly lighter than limit, and the counts.
    static void writeFilteredGraph(std::ostream& out, const ClusterGraph& graph, double limit);
    // The groups of the whole graph, of the graph filtered at limit, and of the
    // graph filtered at every tenth of a degree below 10 degrees.
    static void writeComponents(std::ostream& out, const ClusterGraph& graph, double limit);
};

}  // namespace kxCore
