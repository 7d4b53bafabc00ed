/*
 * Groups the directions of the cluster analysis by the edges lighter than a limit, in three ways.
 * ClusterGraph::components hands the filtered view to the boost connected-components search.
 * componentCounts answers a whole ascending list of limits in one pass, with a union-find that
 * only ever merges. ClusterGroups keeps no edges: it merges groups in its own rank and parent
 * arrays as edges arrive and numbers them on demand.
 */
#include "tlCore/analysis/ClusterGraph.h"

#include <algorithm>
#include <cmath>

#include <boost/graph/connected_components.hpp>
#include <boost/pending/disjoint_sets.hpp>

namespace kxCore {

void ClusterGraph::addEdge(std::size_t u, std::size_t v, double weight) {
    boost::add_edge(u, v, weight, m_graph);
}

int ClusterGraph::components(double maxWeight, std::vector<int>* group) const {
    std::vector<int> own;
    std::vector<int>& map = group != nullptr ? *group : own;
    map.assign(vertexCount(), 0);
    // A graph with no vertices has nothing to search, and the data() of an empty map need not
    // point anywhere.
    if (map.empty()) return 0;
    return static_cast<int>(boost::connected_components(filtered(maxWeight), map.data()));
}

std::vector<int> ClusterGraph::componentCounts(const std::vector<double>& ascendingLimits) const {
    // An edge joins from the first limit above its weight on: sort the edges into
    // those steps, then merge groups step by step.
    const std::size_t steps = ascendingLimits.size();
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> joinAt(steps);
    const auto weights = boost::get(boost::edge_weight, m_graph);
    for (const auto& edge : boost::make_iterator_range(boost::edges(m_graph))) {
        const double weight = boost::get(weights, edge);
        if (std::isnan(weight)) continue;  // never lighter than a limit
        // upper_bound finds the first limit strictly above the weight, which matches the strict
        // filter. With limits {0.1, 0.2, inf}, a weight of 0.1 gets step 1: it joins nothing at
        // 0.1 but joins at 0.2 and at inf. A weight above every limit gets step == steps and never
        // joins.
        const std::size_t step =
            std::upper_bound(ascendingLimits.begin(), ascendingLimits.end(), weight) -
            ascendingLimits.begin();
        if (step < steps)
            joinAt[step].emplace_back(boost::source(edge, m_graph), boost::target(edge, m_graph));
    }

    const std::size_t n = vertexCount();
    std::vector<std::size_t> rank(n, 0);
    std::vector<std::size_t> parent(n, 0);
    boost::disjoint_sets<std::size_t*, std::size_t*> sets(rank.data(), parent.data());
    for (std::size_t v = 0; v < n; ++v) sets.make_set(v);

    std::vector<int> counts;
    counts.reserve(steps);
    // The sets carry over from step to step, so each count includes the joins of all earlier
    // steps. Only a merge of two distinct groups lowers the count, so a parallel edge or an edge
    // inside one group changes nothing.
    std::size_t groups = n;
    for (const auto& joins : joinAt) {
        for (const auto& [u, v] : joins) {
            const std::size_t a = sets.find_set(u);
            const std::size_t b = sets.find_set(v);
            if (a != b) {
                sets.link(a, b);
                --groups;
            }
        }
        counts.push_back(static_cast<int>(groups));
    }
    return counts;
}

ClusterGroups::ClusterGroups(std::size_t directions, double maxWeight)
    : m_limit(maxWeight), m_rank(directions, 0), m_parent(directions, 0) {
    // A parent equal to itself makes each direction a group of its own, as make_set would.
    for (std::size_t v = 0; v < directions; ++v) m_parent[v] = v;
}

void ClusterGroups::addEdge(std::size_t u, std::size_t v, double weight) {
    // The negated test also drops NaN weights and weights equal to the limit.
    if (!(weight < m_limit)) return;
    if (std::max(u, v) >= m_parent.size()) {
        const std::size_t from = m_parent.size();
        m_rank.resize(std::max(u, v) + 1, 0);
        m_parent.resize(std::max(u, v) + 1, 0);
        for (std::size_t w = from; w < m_parent.size(); ++w) m_parent[w] = w;
    }
    // The sets are built anew on each call because the resize above may move the arrays they point
    // into.
    boost::disjoint_sets<std::size_t*, std::size_t*> sets(m_rank.data(), m_parent.data());
    sets.union_set(u, v);
}

int ClusterGroups::groups(std::vector<int>& group) {
    boost::disjoint_sets<std::size_t*, std::size_t*> sets(m_rank.data(), m_parent.data());
    std::vector<int> numberOf(m_parent.size(), -1);
    group.assign(m_parent.size(), 0);
    int count = 0;
    for (std::size_t v = 0; v < m_parent.size(); ++v) {
        // find_set compresses paths and so writes m_parent, which is why groups is not const.
        // numberOf is keyed by representative. With only 0 and 1 joined among 0, 1 and 2, the
        // directions get 0, 0, 1 and the count is 2.
        int& number = numberOf[sets.find_set(v)];
        if (number < 0) number = count++;
        group[v] = number;
    }
    return count;
}

}  // namespace kxCore
