#pragma once

#include <cstddef>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/filtered_graph.hpp>

namespace kxCore {

// The neighbour graph of the cluster analysis: one vertex per direction and one
// edge each time two directions are found to be neighbours, weighted by the angle
// between them in radians. Parallel edges are kept, in the order they were added.
class ClusterGraph {
public:
    using Graph =
        boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                              boost::property<boost::edge_weight_t, double>>;

    // Keeps the edges strictly lighter than a limit.
    class LighterThan {
    public:
        using WeightMap = boost::property_map<Graph, boost::edge_weight_t>::const_type;

        LighterThan() = default;
        LighterThan(WeightMap weights, double limit) : m_weights(weights), m_limit(limit) {}

        bool operator()(const Graph::edge_descriptor& edge) const {
            return boost::get(m_weights, edge) < m_limit;
        }

    private:
        WeightMap m_weights;
        double m_limit = 0.0;
    };
    using Filtered = boost::filtered_graph<Graph, LighterThan>;

    explicit ClusterGraph(std::size_t directions = 0) : m_graph(directions) {}

    // Grows the graph when an end lies beyond its last vertex.
    void addEdge(std::size_t u, std::size_t v, double weight);

    const Graph& graph() const { return m_graph; }
    std::size_t vertexCount() const { return boost::num_vertices(m_graph); }
    std::size_t edgeCount() const { return boost::num_edges(m_graph); }
    // A view of the graph without the edges of limit or more.
    Filtered filtered(double limit) const {
        return Filtered(m_graph, LighterThan(boost::get(boost::edge_weight, m_graph), limit));
    }

    // The groups that the edges strictly lighter than maxWeight join; a direction
    // with no such edge is a group of its own. group, when given, receives each
    // direction's group, numbered from 0 in the order of their first members.
    int components(double maxWeight, std::vector<int>* group = nullptr) const;
    // The number of groups of components() for each of the ascending limits, all
    // found in one pass over the edges.
    std::vector<int> componentCounts(const std::vector<double>& ascendingLimits) const;

private:
    Graph m_graph;
};

// The groups of a ClusterGraph at one limit, built edge by edge without keeping
// the edges: the same groups, numbered the same way, as ClusterGraph::components.
class ClusterGroups {
public:
    ClusterGroups(std::size_t directions, double maxWeight);

    // Joins the two groups when the weight is strictly below the limit.
    void addEdge(std::size_t u, std::size_t v, double weight);
    // The number of groups; group receives each direction's group, numbered from 0
    // in the order of their first members.
    int groups(std::vector<int>& group);

private:
    double m_limit;
    std::vector<std::size_t> m_rank;
    std::vector<std::size_t> m_parent;
};

}  // namespace kxCore
