/*
 * Writes the diagnostic text of the cluster analysis into a DiagnosticFile: the hull as a listing
 * of vertices and triangles, each edge as it is added, a dump of the whole neighbour graph and of
 * its view filtered at a limit, and the group counts over a sweep of limits. The methods only read
 * the ClusterGraph they are given. writeComponents takes all of its counts from one
 * ClusterGraph::componentCounts call over a single sorted list of limits. It then looks each count
 * up instead of searching the graph once per limit.
 */
#include "tlCore/analysis/ClusterReport.h"

#include <algorithm>
#include <limits>

#include "ornShared/MathConstants.h"

namespace kxCore {

namespace {

// The filter sweep: from 0 while below 10 degrees, the step added up as it goes.
constexpr double Sweep_Start = 0.0;
constexpr double Sweep_End = 10.0;
constexpr double Sweep_Step = 0.1;
constexpr double Vertex_Scale = 100.0;

}  // namespace

void ClusterReport::writeHull(DiagnosticFile& out,
                              const std::vector<ornGraphics::ThreeDPoint<double>>& vertices,
                              const std::vector<ConvexHull3D::Triangle>& triangles) {
    out << "                NO_VERTEX " << vertices.size() << "\n";
    for (const auto& v : vertices) {
        out << "                     " << Vertex_Scale * v.x() << "    " << Vertex_Scale * v.y()
            << "    " << Vertex_Scale * v.z() << "      0.000000     0.000000     1.000000\n";
    }
    out << "                USE_CONNECTIONS FALSE\n";
    out << "                NO_TRIANGLES " << triangles.size() << "\n";
    for (const ConvexHull3D::Triangle& t : triangles)
        out << "                  " << t[0] << "  " << t[1] << "  " << t[2] << "\n";
}

void ClusterReport::writeAddedEdge(DiagnosticFile& out, std::size_t number, std::size_t u,
                                   std::size_t v, double weight) {
    out << "Edge <" << number << "> :\t<" << u << "," << v << ">\t weight <" << weight << ">\n";
}

void ClusterReport::writeGraph(DiagnosticFile& out, const ClusterGraph& clusters,
                               std::time_t start) {
    const ClusterGraph::Graph& graph = clusters.graph();
    const auto weights = boost::get(boost::edge_weight, graph);

    out << "\nCycling edges ...\n";
    for (const auto& edge : boost::make_iterator_range(boost::edges(graph))) {
        out << "Edge <" << boost::source(edge, graph) << "," << boost::target(edge, graph)
            << "> weight <" << boost::get(weights, edge) << ">\n";
    }
    out << "End cycle edges.\n\n";

    out << "Cycling vertices ...\n";
    // The first edge between v and w is v's first out-edge to w: note its weight the
    // first time w comes up, rather than searching v's out-edges again.
    const std::size_t n = clusters.vertexCount();
    // seenFrom[w] == v means that the first weight from v to w is already stored. Starting at n,
    // which no v equals, makes the first sighting always store. Any later parallel edges from v to
    // w print that same first weight.
    std::vector<std::size_t> seenFrom(n, n);
    std::vector<double> firstWeight(n, 0.0);
    // In an undirected graph, each edge between two distinct vertices shows up in the out-edges of
    // both of its ends. With no self-loops, ends therefore comes to twice the edge count.
    std::size_t ends = 0;
    for (std::size_t v = 0; v < n; ++v) {
        out << "\n vertex <" << v << "> :\n";
        for (const auto& edge : boost::make_iterator_range(boost::out_edges(v, graph))) {
            const std::size_t w = boost::target(edge, graph);
            if (seenFrom[w] != v) {
                seenFrom[w] = v;
                firstWeight[w] = boost::get(weights, edge);
            }
            out << "--> <" << w << "> : <" << firstWeight[w] << ">\n";
            ++ends;
        }
    }
    out << "\n";

    out << "vertex count <" << clusters.vertexCount() << ">\n";
    out << "edge count <" << clusters.edgeCount() << ">\n";
    out << "double check edge count <" << ends << ">\n";
    // The elapsed time is the difference of two std::time readings, the first of them taken by the
    // caller.
    out << "Elapsed time <" << std::time(nullptr) - start << ">\n";
}

void ClusterReport::writeFilteredGraph(DiagnosticFile& out, const ClusterGraph& clusters,
                                       double limit) {
    const ClusterGraph::Graph& graph = clusters.graph();
    const auto weights = boost::get(boost::edge_weight, graph);

    out << "Creating filtered graph ...\n";
    const std::time_t start = std::time(nullptr);
    // A filtered_graph is a view over the graph, so this times only the making of the view. The
    // edges are tested in the loop below.
    const ClusterGraph::Filtered filtered = clusters.filtered(limit);
    out << "finished time <" << std::time(nullptr) - start << ">\n";

    out << "\nCycling edges ...\n";
    // The filtered edge descriptors are those of the graph beneath, so the graph's weight map
    // reads their weights.
    for (const auto& edge : boost::make_iterator_range(boost::edges(filtered))) {
        out << "Edge <" << boost::source(edge, filtered) << "," << boost::target(edge, filtered)
            << "> weight <" << boost::get(weights, edge) << ">\n";
    }
    out << "End cycle edges.\n\n";
    // A filtered view counts the edges of the graph beneath it.
    out << "edge count <" << boost::num_edges(filtered) << ">\n";
    // Vertices are not filtered, so this is the vertex count of the whole graph.
    out << "vertex count <" << boost::num_vertices(filtered) << ">\n";
}

void ClusterReport::writeComponents(DiagnosticFile& out, const ClusterGraph& graph, double limit) {
    std::vector<double> filters;
    std::vector<double> limits;
    // The sweep adds Sweep_Step to a running sum, so its values drift from exact tenths, and the
    // last one may fall just short of Sweep_End and still run.
    for (double p = Sweep_Start; p < Sweep_End; p += Sweep_Step) {
        filters.push_back(p);
        // filters keeps the degrees for printing, and limits holds the same values in radians for
        // the search.
        limits.push_back(p * ornShared::Deg_To_Rad);
    }
    // Every count comes from one pass over the edges, the two first ones included.
    std::vector<double> all = limits;
    // Infinity lies above every finite weight, so its step joins each edge whose weight is not NaN
    // and gives the count of the whole graph.
    all.push_back(limit);
    all.push_back(std::numeric_limits<double>::infinity());
    // componentCounts needs ascending limits, and sorting also places limit among the sweep
    // values.
    std::sort(all.begin(), all.end());
    const std::vector<int> counts = graph.componentCounts(all);
    // Each value looked up is itself in all, so lower_bound lands on an entry equal to it. When
    // limit equals a sweep value, the two equal entries hold equal counts, so either one serves.
    // counts has one entry for each element of all.
    const auto countAt = [&](double at) {
        return counts[std::lower_bound(all.begin(), all.end(), at) - all.begin()];
    };

    out << "ClusterGraph num components <" << countAt(std::numeric_limits<double>::infinity())
        << ">\n";
    out << "FilteredClusterGraph num components <" << countAt(limit) << ">\n";
    out << "Trying different filters ...\n";
    for (std::size_t k = 0; k < filters.size(); ++k) {
        out << "computing components with filter weight <" << filters[k] << ">\n";
        out.flush();
        // At filter 0 no edge of weight 0 or more is strictly lighter, so a graph of such weights
        // reports one group per vertex there.
        out << "filter weight <" << filters[k] << "> num components <" << countAt(limits[k])
            << ">\n";
        out.flush();
    }
}

}  // namespace kxCore
