/*
 * Checks ClusterGraph, a weighted multigraph over direction indices in which a limit joins only
 * edges strictly lighter than it. One test covers growth, parallel edges, group numbering in
 * vertex order and the empty graph. The other checks componentCounts over many limits against
 * boost::connected_components on the filtered view of a fixed random graph.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include <boost/graph/connected_components.hpp>

#include "tlCore/analysis/ClusterGraph.h"

using kxCore::ClusterGraph;

TEST(ClusterGraph, GroupsJoinedByEdgesStrictlyLighterThanTheLimit) {
    ClusterGraph graph(6);
    graph.addEdge(0, 1, 0.2);
    graph.addEdge(1, 0, 0.2);  // parallel edges are kept
    graph.addEdge(1, 2, 0.5);
    graph.addEdge(3, 4, 0.1);
    // Naming vertex 7 grows the graph to 8 vertices; vertex 5 stays isolated.
    graph.addEdge(7, 6, 0.0);  // grows the graph to 8 directions
    EXPECT_EQ(graph.vertexCount(), 8u);
    EXPECT_EQ(graph.edgeCount(), 5u);

    std::vector<int> group;
    // At 0.5: {0,1}, {2}, {3,4}, {5} and {6,7} give 5 groups, numbered by each group's first
    // vertex.
    EXPECT_EQ(graph.components(0.5, &group), 5);  // 0.5 itself does not join
    EXPECT_EQ(group, (std::vector<int>{0, 0, 1, 2, 2, 3, 4, 4}));
    EXPECT_EQ(graph.components(std::numeric_limits<double>::infinity(), &group), 4);
    EXPECT_EQ(group, (std::vector<int>{0, 0, 0, 1, 1, 2, 3, 3}));
    // The 6-7 edge weighs exactly 0 and is not strictly lighter than 0, so all 8 stay apart.
    EXPECT_EQ(graph.components(0.0), 8);
    EXPECT_EQ(ClusterGraph().components(1.0, &group), 0);
    EXPECT_TRUE(group.empty());
}

TEST(ClusterGraph, OnePassCountsMatchASearchAtEveryLimit) {
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> vertex(0, 199);
    std::uniform_real_distribution<double> weight(0.0, 1.0);
    ClusterGraph graph(200);
    // A fixed seed gives the same graph on every run.
    for (int i = 0; i < 260; ++i) graph.addEdge(vertex(random), vertex(random), weight(random));

    std::vector<double> limits;
    // 21 limits from 0 to 1; the float sum stays below 1.05 after reaching 1.
    for (double p = 0.0; p < 1.05; p += 0.05) limits.push_back(p);
    const std::vector<int> counts = graph.componentCounts(limits);
    ASSERT_EQ(counts.size(), limits.size());
    for (std::size_t k = 0; k < limits.size(); ++k) {
        // The oracle: a depth-first search of the filtered view.
        std::vector<int> map(graph.vertexCount());
        const int expected =
            static_cast<int>(boost::connected_components(graph.filtered(limits[k]), map.data()));
        EXPECT_EQ(counts[k], expected) << limits[k];
    }
    // Limit 0 joins nothing, so all 200 vertices stand alone.
    EXPECT_EQ(counts.front(), 200);
}
