/*
 * Groups directions into clusters through a neighbour graph on the sphere. Each point is
 * normalised and paired with its antipode, and the convex hull of these vertices gives triangles
 * whose edges join neighbouring vertices. When the hull reports too few data, vertices lying on
 * one great circle are instead linked in order round it. EdgeJoiner folds each antipode back onto
 * its direction and adds an edge weighted by the angle. findClusters passes that graph to
 * ClusterGroups, while analyze builds the same graph and writes each stage to a diagnostic file.
 */
#include "tlCore/analysis/ClusterAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "ornShared/Matrix_1.h"
#include "platform/ornGui/ModalProgressService.h"
#include "tlCore/analysis/ClusterReport.h"
#include "tlCore/data/ErrorCodes.h"

namespace kxCore {

// What is known of the neighbours among the vertices.
struct ClusterAnalyzer::Neighbours {
    // Stays 0 when the hull succeeds; otherwise it holds the error code.
    int status = 0;      // the hull's outcome
    bool found = false;  // the hull, or the order round a great circle, was found
    std::vector<Triangle> triangles;
    // Vertex pairs to join besides the triangle edges: each coincident point with the hull vertex
    // it repeats, or consecutive vertices round a great circle.
    std::vector<VertexPair> links;
};

namespace {

// The progress display moves every this many triangles.
constexpr std::size_t Progress_Step = 5;

// Farther from the plane of a great circle than this, a vertex is off it.
constexpr double Off_Circle = 1e-9;

ornShared::Matrix_1 vectorOf(const ClusterAnalyzer::Point& p) {
    return ornShared::Matrix_1(p.x(), p.y(), p.z());
}

double dot(const ornShared::Matrix_1& a, const ornShared::Matrix_1& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

ornShared::Matrix_1 cross(const ornShared::Matrix_1& a, const ornShared::Matrix_1& b) {
    return ornShared::Matrix_1(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                               a[0] * b[1] - a[1] * b[0]);
}

// Adds the graph edge of two neighbouring vertices: each end stands for its
// direction (an antipode for the direction it mirrors), and the weight is the angle
// between the two vertices themselves. A vertex and its own antipode join nothing.
template <typename Graph>
class EdgeJoiner {
public:
    // The vertices hold n directions followed by their n antipodes, so half the count is n.
    EdgeJoiner(const std::vector<ClusterAnalyzer::Point>& vertices, Graph& graph)
        : m_vertices(vertices), m_directions(vertices.size() / 2), m_graph(graph) {}

    // The weight is in radians. No edge is added when both ends fold to one direction; for
    // example, with n = 3, vertices 1 and 4 both fold to 1.
    bool join(int a, int b, std::size_t& u, std::size_t& v, double& weight) {
        u = direction(a);
        v = direction(b);
        if (u == v) return false;
        weight = vectorOf(m_vertices[a]).vectorAngle_Rad(vectorOf(m_vertices[b]));
        m_graph.addEdge(u, v, weight);
        return true;
    }
    bool join(int a, int b) {
        std::size_t u = 0;
        std::size_t v = 0;
        double weight = 0.0;
        return join(a, b, u, v, weight);
    }

private:
    // Vertex i and vertex i + n stand for the same direction i; with n = 3, vertex 5 gives 2.
    std::size_t direction(int vertex) const {
        const auto index = static_cast<std::size_t>(vertex);
        return index >= m_directions ? index - m_directions : index;
    }

    const std::vector<ClusterAnalyzer::Point>& m_vertices;
    std::size_t m_directions;
    Graph& m_graph;
};

// A zero or non-finite point has no direction, so the hull refuses the whole vertex set.
bool hasDirection(const ClusterAnalyzer::Point& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()) &&
           (p.x() != 0.0 || p.y() != 0.0 || p.z() != 0.0);
}

}  // namespace

// The first n entries are unit vectors and the next n their antipodes in the same order, the
// layout EdgeJoiner relies on.
std::vector<ClusterAnalyzer::Point> ClusterAnalyzer::directionVertices(
    const std::vector<Point>& points) {
    std::vector<Point> vertices(2 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point p = points[i];
        // Without overflow or underflow on the way, so any finite point
        // becomes its unit vector.
        const double length = std::hypot(p.x(), p.y(), p.z());
        // A zero or non-finite point is kept unchanged here and is rejected later by hasDirection.
        if (length > 0.0 && std::isfinite(length))
            p.set(p.x() / length, p.y() / length, p.z() / length);
        vertices[i] = p;
        vertices[i + points.size()] = Point(-p.x(), -p.y(), -p.z());
    }
    return vertices;
}

// Appends to triangles rather than replacing them. On failure it clears them and sets status: too
// few data for no vertices, bad input for a vertex without direction, the hull's own nonzero code,
// or analyzer failure for any exception.
bool ClusterAnalyzer::computeDirectionHull(const std::vector<Point>& vertices,
                                           std::vector<Triangle>& triangles, int& status,
                                           std::vector<VertexPair>* links) {
    if (vertices.empty()) {
        status = Error_Code::Too_Few_Data;
        return false;
    }
    try {
        if (!std::all_of(vertices.begin(), vertices.end(), hasDirection)) {
            triangles.clear();
            status = Error_Code::Bad_Input_Value;
            return false;
        }
        ConvexHull3D hull;
        const int code = hull.compute(vertices);
        if (code != 0) {
            triangles.clear();
            status = code;
            return false;
        }
        triangles.insert(triangles.end(), hull.triangles().begin(), hull.triangles().end());
        if (links != nullptr) {
            // Each coincident point is linked to the vertex it repeats, so it still enters the
            // graph.
            for (const ConvexHull3D::Coincident& repeat : hull.coincident())
                links->emplace_back(repeat.point, repeat.vertex);
        }
        return true;
    } catch (...) {
        triangles.clear();
        status = Error_Code::Analyzer_Failure;
        return false;
    }
}

// Links vertices that all lie on one great circle, each to the next by angle round it and the last
// back to the first. It returns false when any vertex lies off that plane.
bool ClusterAnalyzer::greatCircleLinks(const std::vector<Point>& vertices,
                                       std::vector<VertexPair>& links) {
    if (vertices.empty()) return true;
    // The circle's plane: through the first vertex and the one farthest off its line.
    const ornShared::Matrix_1 first = vectorOf(vertices.front());
    ornShared::Matrix_1 normal;
    double widest = 0.0;
    for (const Point& p : vertices) {
        // The cross product's length is the sine of the angle to the first vertex, so the largest
        // marks the vertex farthest off its line; antipodes give zero.
        const ornShared::Matrix_1 c = cross(first, vectorOf(p));
        const double length = c.vectorLength();
        if (length > widest) {
            widest = length;
            normal = c;
        }
    }
    if (widest > 0.0) {
        normal.scale(1.0 / widest);
    } else {  // a single axis: any plane through it serves
        // Crosses with a coordinate axis that is not nearly parallel to the first vertex, so the
        // normal cannot come out near zero.
        normal = std::abs(first[2]) < 0.9 ? cross(first, ornShared::Matrix_1(0.0, 0.0, 1.0))
                                          : cross(first, ornShared::Matrix_1(1.0, 0.0, 0.0));
        normal.normalize();
    }
    // A plane of no direction orders nothing.
    if (!std::isfinite(normal[0]) || !std::isfinite(normal[1]) || !std::isfinite(normal[2]))
        return false;
    // across and first span the circle's plane, so atan2 gives each vertex's angle from first in
    // [0, 2pi).
    const ornShared::Matrix_1 across = cross(normal, first);

    std::vector<double> angle(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const ornShared::Matrix_1 v = vectorOf(vertices[i]);
        if (std::abs(dot(v, normal)) > Off_Circle) return false;
        double a = std::atan2(dot(v, across), dot(v, first));
        if (a < 0.0) a += 2.0 * std::numbers::pi;
        angle[i] = a;
    }
    std::vector<int> order(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps vertices at equal angles, such as repeats, in index order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return angle[a] < angle[b]; });
    // For order a, b, c the links are a-b, b-c and c-a. A single vertex links to itself, which
    // EdgeJoiner then ignores.
    for (std::size_t k = 0; k < order.size(); ++k)
        links.emplace_back(order[k], order[(k + 1) % order.size()]);
    return true;
}

// Falls back to the great-circle order only when the hull reports too few data, and drops any
// links from the failed hull first. If the fallback succeeds, status still holds too few data
// while found is true.
ClusterAnalyzer::Neighbours ClusterAnalyzer::findNeighbours(const std::vector<Point>& vertices) {
    Neighbours neighbours;
    neighbours.found =
        computeDirectionHull(vertices, neighbours.triangles, neighbours.status, &neighbours.links);
    if (!neighbours.found && neighbours.status == Error_Code::Too_Few_Data) {
        neighbours.links.clear();
        neighbours.found = greatCircleLinks(vertices, neighbours.links);
        if (!neighbours.found) {
            neighbours.links.clear();
            neighbours.status = Error_Code::Analyzer_Failure;
        }
    }
    return neighbours;
}

// Returns the group count when neighbours were found, else the status code. group is filled from
// whatever edges were joined either way.
int ClusterAnalyzer::findClusters(const std::vector<Point>& points, double maxAngle,
                                  std::vector<int>& group) {
    const std::size_t n = points.size();
    const std::vector<Point> vertices = directionVertices(points);
    const Neighbours neighbours = findNeighbours(vertices);
    ClusterGroups groups(n, maxAngle);
    EdgeJoiner edges(vertices, groups);
    for (const Triangle& t : neighbours.triangles) {
        edges.join(t[0], t[1]);
        edges.join(t[1], t[2]);
        edges.join(t[2], t[0]);
    }
    for (const VertexPair& link : neighbours.links) edges.join(link.first, link.second);
    const int count = groups.groups(group);
    return neighbours.found ? count : neighbours.status;
}

bool ClusterAnalyzer::analyze(const std::vector<Point>& points,
                              std::weak_ptr<ornGui::ModalProgressService> service) {
    // Held until the run ends, so the display cannot go away in the middle.
    const std::shared_ptr<ornGui::ModalProgressService> progress = service.lock();
    try {
        if (progress) {
            progress->title("Analyzing Clusters");
            progress->message("Initializing Stage 1...");
        }
        const std::size_t n = points.size();
        // An empty input writes no files.
        if (n == 0) return false;
        const std::vector<Point> vertices = directionVertices(points);

        // Each stage writes its own file: the hull, the graph as it is built, the filtered graph,
        // and the components.
        DiagnosticFile hullFile("clusters.txt");
        if (progress) progress->message("Initializing Stage 2...");
        const Neighbours neighbours = findNeighbours(vertices);
        // The hull is written only when it was actually computed, which leaves out the
        // great-circle fallback.
        if (neighbours.status == 0)
            ClusterReport::writeHull(hullFile, vertices, neighbours.triangles);
        hullFile.close();

        ClusterGraph graph(n);
        DiagnosticFile graphFile("boost.txt");
        graphFile << "Building graph ...\n";
        // The start time goes to writeGraph together with the finished graph.
        const std::time_t start = std::time(nullptr);
        if (progress) {
            progress->message("Initializing Stage 2...");
            progress->progress(0);
        }
        EdgeJoiner edges(vertices, graph);
        std::size_t edgeNumber = 0;
        const auto join = [&](int a, int b) {
            std::size_t u = 0;
            std::size_t v = 0;
            double weight = 0.0;
            if (edges.join(a, b, u, v, weight))
                ClusterReport::writeAddedEdge(graphFile, ++edgeNumber, u, v, weight);
        };
        const std::size_t triangleCount = neighbours.triangles.size();
        // Counts from 1 so that the step test and the percent both use triangles done. With 20
        // triangles, i = 5, 10, 15 and 20 show 25, 50, 75 and 100 percent, and the loop body never
        // divides by zero.
        for (std::size_t i = 1; i <= triangleCount; ++i) {
            // The display shows percent: the share of triangles done.
            if (progress && i % Progress_Step == 0)
                progress->progress(static_cast<unsigned>(i * 100 / triangleCount));
            const Triangle& t = neighbours.triangles[i - 1];
            join(t[0], t[1]);
            join(t[1], t[2]);
            join(t[2], t[0]);
        }
        for (const VertexPair& link : neighbours.links) join(link.first, link.second);
        ClusterReport::writeGraph(graphFile, graph, start);
        graphFile.close();

        DiagnosticFile filterFile("filter.txt");
        // The filtered graph and the components use the same Filter_Angle, so the two files
        // describe the same cut of the graph.
        ClusterReport::writeFilteredGraph(filterFile, graph, Filter_Angle);
        filterFile.close();

        DiagnosticFile componentsFile("connectedComponents.txt");
        ClusterReport::writeComponents(componentsFile, graph, Filter_Angle);
        componentsFile.close();
    } catch (...) {
        // Whatever was written stays; the outcome is false either way.
    }
    return false;
}

}  // namespace kxCore
