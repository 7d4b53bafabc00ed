#include "tlCore/analysis/ClusterReport.h"

#include <limits>
#include <locale>

#include "ornShared/MathConstants.h"
#include "ornShared/System.h"

namespace kxCore {

namespace {

// The filter sweep: from 0 while below 10 degrees, the step added up as it goes.
constexpr double Sweep_Start = 0.0;
constexpr double Sweep_End = 10.0;
constexpr double Sweep_Step = 0.1;
constexpr double Vertex_Scale = 100.0;

}  // namespace

std::ofstream ClusterReport::open(const std::string& name) {
    std::ofstream out;
    out.imbue(std::locale::classic());
    const ornShared::Path folder = ornShared::System::instance().diagnosticsPath();
    if (!folder.empty()) out.open((folder.get() / name).string(), std::ios::out | std::ios::trunc);
    return out;
}

void ClusterReport::writeHull(std::ostream& out,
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

void ClusterReport::writeAddedEdge(std::ostream& out, std::size_t number, std::size_t u,
                                   std::size_t v, double weight) {
    out << "Edge <" << number << "> :\t<" << u << "," << v << ">\t weight <" << weight << ">\n";
}

void ClusterReport::writeGraph(std::ostream& out, const ClusterGraph& clusters, std::time_t start) {
    const ClusterGraph::Graph& graph = clusters.graph();
    const auto weights = boost::get(boost::edge_weight, graph);

    out << "\nCycling edges ...\n";
    for (const auto& edge : boost::make_iterator_range(boost::edges(graph))) {
        out << "Edge <" << boost::source(edge, graph) << "," << boost::target(edge, graph)
            << "> weight <" << boost::get(weights, edge) << ">\n";
    }
    out << "End cycle edges.\n\n";

    out << "Cycling vertices ...\n";
    std::size_t ends = 0;
    for (std::size_t v = 0; v < clusters.vertexCount(); ++v) {
        out << "\n vertex <" << v << "> :\n";
        for (const auto& edge : boost::make_iterator_range(boost::out_edges(v, graph))) {
            const std::size_t w = boost::target(edge, graph);
            out << "--> <" << w << "> : <" << boost::get(weights, boost::edge(v, w, graph).first)
                << ">\n";
            ++ends;
        }
    }
    out << "\n";

    out << "vertex count <" << clusters.vertexCount() << ">\n";
    out << "edge count <" << clusters.edgeCount() << ">\n";
    out << "double check edge count <" << ends << ">\n";
    out << "Elapsed time <" << std::time(nullptr) - start << ">\n";
}

void ClusterReport::writeFilteredGraph(std::ostream& out, const ClusterGraph& clusters,
                                       double limit) {
    const ClusterGraph::Graph& graph = clusters.graph();
    const auto weights = boost::get(boost::edge_weight, graph);

    out << "Creating filtered graph ...\n";
    const std::time_t start = std::time(nullptr);
    const ClusterGraph::Filtered filtered = clusters.filtered(limit);
    out << "finished time <" << std::time(nullptr) - start << ">\n";

    out << "\nCycling edges ...\n";
    for (const auto& edge : boost::make_iterator_range(boost::edges(filtered))) {
        out << "Edge <" << boost::source(edge, filtered) << "," << boost::target(edge, filtered)
            << "> weight <" << boost::get(weights, edge) << ">\n";
    }
    out << "End cycle edges.\n\n";
    // A filtered view counts the edges of the graph beneath it.
    out << "edge count <" << boost::num_edges(filtered) << ">\n";
    out << "vertex count <" << boost::num_vertices(filtered) << ">\n";
}

void ClusterReport::writeComponents(std::ostream& out, const ClusterGraph& graph, double limit) {
    out << "ClusterGraph num components <"
        << graph.components(std::numeric_limits<double>::infinity()) << ">\n";
    out << "FilteredClusterGraph num components <" << graph.components(limit) << ">\n";
    out << "Trying different filters ...\n";

    std::vector<double> filters;
    std::vector<double> limits;
    for (double p = Sweep_Start; p < Sweep_End; p += Sweep_Step) {
        filters.push_back(p);
        limits.push_back(p * ornShared::Deg_To_Rad);
    }
    const std::vector<int> counts = graph.componentCounts(limits);
    for (std::size_t k = 0; k < filters.size(); ++k) {
        out << "computing components with filter weight <" << filters[k] << ">\n";
        out.flush();
        out << "filter weight <" << filters[k] << "> num components <" << counts[k] << ">\n";
        out.flush();
    }
}

}  // namespace kxCore
