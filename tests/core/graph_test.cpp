/*
 * Checks that a graph's vertex list, edge list, per-vertex Links and cell index stay in step while
 * vertices and edges are added, moved, detached, restored and deleted. Most tests build a small
 * graph, edit it and compare pointers in order, because the order of the lists is part of what is
 * expected. StateOf takes a snapshot that a restored graph has to equal. LinearNodeAt and
 * NeighboursMatchEdges work from the lists alone and serve as the reference for the cell index and
 * the stored neighbours under random edits.
 */
#include "graph.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Copies the pointers in list order, so a comparison checks both which vertices there are and
// where they stand.
std::vector<ZNode*> NodesOf(const ZGraph& g)
{
    return {g.Nodes.begin(), g.Nodes.end()};
}

std::vector<ZNodeConnector*> ConnectorsOf(const ZGraph& g)
{
    return {g.Connectors.begin(), g.Connectors.end()};
}

// The first match in Nodes is the oldest vertex on the cell, the one NodeAt has to give as well.
// It does not touch the cell index and so can be used to check it.
ZNode* LinearNodeAt(const ZGraph& g, int col, int row)
{
    for (ZNode* v : g.Nodes)
        if (v->X == col && v->Y == row)
            return v;
    return nullptr;
}

}  // namespace

TEST(ZGraph, NodeAtFindsTheOlderOfTwoVerticesOnOneCell)
{
    ZGraph g;
    EXPECT_EQ(g.NodeAt(0, 0), nullptr);
    EXPECT_EQ(g.NodeAt(-1, -1), nullptr);
    ZNode* first = g.AddNode(2, -3);
    ZNode* second = g.AddNode(2, -3);
    // The same two numbers swapped: an index that mixed up column and row would confuse this
    // vertex with the first.
    ZNode* other = g.AddNode(-3, 2);
    EXPECT_EQ(NodesOf(g), (std::vector<ZNode*>{first, second, other}));
    EXPECT_EQ(g.NodeAt(2, -3), first);
    EXPECT_EQ(g.NodeAt(-3, 2), other);
    EXPECT_EQ(g.NodeAt(2, 3), nullptr);

    // Only one vertex goes per call, the one that NodeAt finds, so the younger one comes to light
    // after the first deletion.
    g.DeleteNode(2, -3);
    EXPECT_EQ(g.NodeAt(2, -3), second);
    g.DeleteNode(2, -3);
    EXPECT_EQ(g.NodeAt(2, -3), nullptr);
    g.DeleteNode(2, -3);  // empty cell: nothing
    EXPECT_EQ(NodesOf(g), (std::vector<ZNode*>{other}));
}

TEST(ZGraph, ConnectNodesMakesOneEdgeNewestFirst)
{
    ZGraph g;
    ZNode* a = g.AddNode(0, 0);
    ZNode* b = g.AddNode(1, 0);
    ZNode* c = g.AddNode(2, 0);
    ZNode* d = g.AddNode(3, 0);
    ZNodeConnector* ab = g.ConnectNodes(a, b);
    // The pair counts as joined in either direction: the existing edge comes back, with First and
    // Second as the first call set them.
    EXPECT_EQ(g.ConnectNodes(b, a), ab);
    EXPECT_EQ(ab->First, a);
    EXPECT_EQ(ab->Second, b);
    ZNodeConnector* cd = g.ConnectNodes(c, d);
    EXPECT_EQ(ConnectorsOf(g), (std::vector<ZNodeConnector*>{cd, ab}));
    EXPECT_EQ(a->Links, std::vector<ZNodeConnector*>{ab});
    EXPECT_EQ(b->Links, std::vector<ZNodeConnector*>{ab});

    // A vertex is not joined to itself; the call returns null and leaves both lists as they were.
    EXPECT_EQ(g.ConnectNodes(a, a), nullptr);
    EXPECT_EQ(g.Connectors.size(), 2u);
    EXPECT_EQ(a->Links.size(), 1u);
}

TEST(ZGraph, DeleteNodeRemovesItsEdgesAndKeepsTheRestInOrder)
{
    ZGraph g;
    ZNode* hub = g.AddNode(0, 0);
    ZNode* n1 = g.AddNode(1, 0);
    ZNode* n2 = g.AddNode(0, 1);
    ZNode* n3 = g.AddNode(-1, 0);
    // Edges of the hub and edges between the others are made in turn, so the deletion has to take
    // entries out of the middle of the lists.
    ZNodeConnector* n1n2 = g.ConnectNodes(n1, n2);
    ZNodeConnector* e1 = g.ConnectNodes(hub, n1);
    ZNodeConnector* n2n3 = g.ConnectNodes(n2, n3);
    g.ConnectNodes(n2, hub);
    g.ConnectNodes(hub, n3);
    ZNodeConnector* n3n1 = g.ConnectNodes(n3, n1);
    g.StartNode = hub;
    g.EndNode = n3;
    // The selected edge is one of the hub's and will be deleted with it, so the selection must not
    // keep pointing to it.
    g.SelectedConnector = e1;

    g.DeleteNode(0, 0);
    EXPECT_EQ(g.StartNode, nullptr);
    EXPECT_EQ(g.EndNode, n3);
    EXPECT_EQ(g.SelectedConnector, nullptr);
    // Connectors runs from the newest edge to the oldest, whereas each vertex's Links runs from
    // the oldest to the newest.
    EXPECT_EQ(ConnectorsOf(g), (std::vector<ZNodeConnector*>{n3n1, n2n3, n1n2}));
    EXPECT_EQ(n1->Links, (std::vector<ZNodeConnector*>{n1n2, n3n1}));
    EXPECT_EQ(n2->Links, (std::vector<ZNodeConnector*>{n1n2, n2n3}));
    EXPECT_EQ(n3->Links, (std::vector<ZNodeConnector*>{n2n3, n3n1}));
    EXPECT_EQ(NodesOf(g), (std::vector<ZNode*>{n1, n2, n3}));

    g.DeleteNode(-1, 0);
    EXPECT_EQ(g.EndNode, nullptr);
}

// A vertex's Links: each edge with the neighbour kept beside it.
std::vector<std::pair<ZNodeConnector*, ZNode*>> LinksOf(const ZNode* v)
{
    std::vector<std::pair<ZNodeConnector*, ZNode*>> links;
    for (std::size_t i = 0; i < v->Links.size(); ++i)
        links.emplace_back(v->Links[i], v->Links.Neighbour(i));
    return links;
}

// Every neighbour kept in Links is the other end of its edge.
::testing::AssertionResult NeighboursMatchEdges(const ZGraph& g)
{
    for (const ZNode* v : g.Nodes)
        for (const auto& [edge, neighbour] : LinksOf(v))
            if (edge->OtherEnd(v) != neighbour)
                return ::testing::AssertionFailure() << "vertex " << v->X << ',' << v->Y;
    return ::testing::AssertionSuccess();
}

// Everything whose order matters: vertices, edges, each vertex's Links with
// their neighbours, marks.
struct GraphState {
    std::vector<ZNode*> Nodes;
    std::vector<ZNodeConnector*> Connectors;
    std::vector<std::vector<std::pair<ZNodeConnector*, ZNode*>>> Links;
    // The snapshot holds pointers and owns nothing. Equal states therefore mean the same objects
    // at the same places, not merely similar ones.
    ZNode* Start;
    ZNode* End;
    // Path and SelectedConnector take no part in the comparison.
    bool operator==(const GraphState& o) const
    {
        return Nodes == o.Nodes && Connectors == o.Connectors && Links == o.Links && Start == o.Start && End == o.End;
    }
};

GraphState StateOf(const ZGraph& g)
{
    GraphState s{NodesOf(g), ConnectorsOf(g), {}, g.StartNode, g.EndNode};
    // Links is filled in the order of Nodes, so entry i belongs to vertex i of the snapshot.
    for (ZNode* v : g.Nodes)
        s.Links.push_back(LinksOf(v));
    return s;
}

TEST(ZGraph, DetachedVerticesAndEdgesComeBackAtTheirOldPlaces)
{
    ZGraph g;
    ZNode* hub = g.AddNode(0, 0);
    ZNode* n1 = g.AddNode(1, 0);
    ZNode* n2 = g.AddNode(0, 1);
    ZNode* n3 = g.AddNode(-1, 0);
    ZNode* twin = g.AddNode(0, 0);  // shares the hub's cell, after it
    ZNodeConnector* n1n2 = g.ConnectNodes(n1, n2);
    g.ConnectNodes(hub, n1);
    g.ConnectNodes(n2, n3);
    g.ConnectNodes(n2, hub);
    g.ConnectNodes(hub, n3);
    g.ConnectNodes(n3, n1);
    g.StartNode = hub;
    g.EndNode = n3;
    const GraphState before = StateOf(g);
    ASSERT_TRUE(NeighboursMatchEdges(g));

    // Later detaches are restored first, as undo does.
    DetachedConnector edge = g.DetachConnector(n1n2);
    // Detaching the hub takes its three edges along and uncovers the twin on the shared cell.
    DetachedNode vertex = g.DetachNode(hub);
    EXPECT_EQ(g.NodeAt(0, 0), twin);
    EXPECT_EQ(g.StartNode, nullptr);
    // The list is compared with one made of its own last element, which holds only when exactly
    // one edge is left. Of n1's three edges, n1n2 and the one to the hub are detached.
    EXPECT_EQ(n1->Links, std::vector<ZNodeConnector*>{n1->Links.back()});
    g.RestoreNode(vertex);
    g.RestoreConnector(edge);
    EXPECT_TRUE(StateOf(g) == before);
    // The hub has to come back ahead of its twin in the cell index too, which the snapshot does
    // not cover.
    EXPECT_EQ(g.NodeAt(0, 0), hub);

    // Undone and done again, then given up: deleted for good.
    vertex = g.DetachNode(n2);
    g.RestoreNode(vertex);
    EXPECT_TRUE(StateOf(g) == before);
    vertex = g.DetachNode(n2);
    // This ends the life of n2, so neither the pointer nor the snapshot that holds it may be used
    // from here on.
    g.DestroyDetached(vertex);
    g.DeleteNode(0, 0);
    // Five vertices less n2 and the hub leave three. Of the six edges, n2 took three and the hub
    // its remaining two, which leaves the one between n3 and n1.
    EXPECT_EQ(g.Nodes.size(), 3u);
    EXPECT_EQ(g.Connectors.size(), 1u);
}

TEST(ZGraph, DeletingAVertexOfThePathEmptiesIt)
{
    ZGraph g;
    ZNode* a = g.AddNode(0, 0);
    ZNode* b = g.AddNode(1, 0);
    ZNode* c = g.AddNode(2, 0);
    g.AddNode(5, 5);
    // A vertex off the path leaves it alone; losing one in the middle empties the whole path, as
    // the rest would no longer be joined up.
    g.Path = {c, b, a};
    g.DeleteNode(5, 5);
    EXPECT_EQ(g.Path.size(), 3u);
    g.DeleteNode(1, 0);
    EXPECT_TRUE(g.Path.empty());
}

TEST(ZGraph, DeleteConnectorDetachesBothEndsAndClearsTheSelection)
{
    ZGraph g;
    ZNode* a = g.AddNode(0, 0);
    ZNode* b = g.AddNode(4, 0);
    ZNode* c = g.AddNode(4, 4);
    ZNodeConnector* ab = g.ConnectNodes(a, b);
    ZNodeConnector* bc = g.ConnectNodes(b, c);
    g.SelectedConnector = ab;
    g.DeleteConnector(ab);
    EXPECT_EQ(g.SelectedConnector, nullptr);
    EXPECT_TRUE(a->Links.empty());
    EXPECT_EQ(b->Links, std::vector<ZNodeConnector*>{bc});
    EXPECT_EQ(ConnectorsOf(g), std::vector<ZNodeConnector*>{bc});
    // With the edge gone, a lookup from one end finds nothing, although both vertices still exist.
    EXPECT_EQ(a->ConnectorTo(b), nullptr);
}

TEST(ZGraph, ClearGraphEmptiesEverythingItOwns)
{
    ZGraph g;
    ZNode* a = g.AddNode(0, 0);
    ZNode* b = g.AddNode(1, 1);
    g.SelectedConnector = g.ConnectNodes(a, b);
    g.StartNode = a;
    g.EndNode = b;
    g.Path = {b, a};
    g.ClearGraph();
    EXPECT_TRUE(g.Nodes.empty());
    EXPECT_TRUE(g.Connectors.empty());
    EXPECT_TRUE(g.Path.empty());
    EXPECT_EQ(g.StartNode, nullptr);
    EXPECT_EQ(g.EndNode, nullptr);
    EXPECT_EQ(g.SelectedConnector, nullptr);
    // The cell index has to be emptied with the lists, or it would still lead to a vertex that is
    // gone. Adding to the same cell then shows that the graph can be used again.
    EXPECT_EQ(g.NodeAt(0, 0), nullptr);
    ZNode* again = g.AddNode(0, 0);
    EXPECT_EQ(g.NodeAt(0, 0), again);
}

// Where the graph says its vertices lie in store order, IndexInStore is the
// index in Nodes; removing a vertex ends that until the graph is cleared.
TEST(ZGraph, StoreOrderHoldsWhileVerticesAreOnlyAdded)
{
    // The counter moves on with each vertex, so the first index that differs from the position in
    // Nodes ends the check.
    const auto indexesMatch = [](const ZGraph& g) {
        std::size_t i = 0;
        for (const ZNode* v : g.Nodes)
            if (g.IndexInStore(v) != i++)
                return false;
        return true;
    };
    ZGraph g;
    EXPECT_TRUE(g.NodesInStoreOrder());
    for (int i = 0; i < 2000; ++i)  // past the first step of memory
        g.AddNode(i % 7, i / 7);
    g.ConnectNodes(g.Nodes.front(), g.Nodes.back());
    // Moving changes the vertex's cell but not its place in the store, so the order still holds.
    g.MoveNode(g.Nodes.front(), 99, 99);
    EXPECT_TRUE(g.NodesInStoreOrder());
    EXPECT_TRUE(indexesMatch(g));

    // Cell (3, 0) holds the vertex of i = 3, near the front, so its removal leaves a gap before
    // the others.
    g.DeleteNode(3, 0);
    EXPECT_FALSE(g.NodesInStoreOrder());
    g.AddNode(3, 0);  // takes the freed place, or one past the end
    EXPECT_FALSE(g.NodesInStoreOrder());

    g.ClearGraph();
    EXPECT_TRUE(g.NodesInStoreOrder());
    for (int i = 0; i < 10; ++i)
        g.AddNode(i, 0);
    EXPECT_TRUE(g.NodesInStoreOrder());
    EXPECT_TRUE(indexesMatch(g));

    // Undone deletion: the vertex is back at its index, but the graph no
    // longer vouches for the order.
    DetachedNode d = g.DetachNode(g.Nodes.front());
    g.RestoreNode(d);
    EXPECT_FALSE(g.NodesInStoreOrder());
}

TEST(ZGraph, MoveNodeKeepsTheCellIndexRight)
{
    ZGraph g;
    ZNode* older = g.AddNode(0, 0);
    ZNode* newer = g.AddNode(3, 3);
    g.MoveNode(newer, 0, 0);  // a shared cell: the older one still wins
    EXPECT_EQ(g.NodeAt(0, 0), older);
    EXPECT_EQ(g.NodeAt(3, 3), nullptr);
    g.MoveNode(older, -7, 2147483647);
    // Once the older vertex has left the shared cell, the newer one must be found there, although
    // it was never added to that cell but moved in.
    EXPECT_EQ(g.NodeAt(0, 0), newer);
    EXPECT_EQ(g.NodeAt(-7, 2147483647), older);
    EXPECT_EQ(older->X, -7);
}

// Room asked for ahead, as the reader asks from a file's size, keeps every
// cell already there (shared ones too) and changes no answer; room beyond
// any address space is no error, only a table that grows as cells come.
TEST(ZGraph, ReservedCellsKeepTheIndexRight)
{
    ZGraph g;
    std::vector<ZNode*> nodes;
    // The row -i is different for each i, so these vertices never share a cell with one another.
    for (int i = 0; i < 100; ++i)
        nodes.push_back(g.AddNode(i % 37, -i));
    // This is the cell of i = 5, which makes it the one shared cell of the test.
    ZNode* shared = g.AddNode(5, -5);
    g.ReserveCells(5000);
    g.ReserveCells(10);  // smaller than the table: nothing changes
    g.ReserveCells(std::size_t{1} << 60);
    // Further vertices are added after all three requests, so the table is tested while it goes on
    // filling, not only just after it was resized.
    for (int i = 100; i < 3000; ++i)
        nodes.push_back(g.AddNode(i % 37, -i));
    for (int i = 0; i < 3000; ++i)
        EXPECT_EQ(g.NodeAt(i % 37, -i), nodes[static_cast<std::size_t>(i)]) << i;
    EXPECT_NE(g.NodeAt(5, -5), shared);
    // The older vertex, nodes[5], is the one deleted, and the shared one takes its place in the
    // answer.
    g.DeleteNode(5, -5);
    EXPECT_EQ(g.NodeAt(5, -5), shared);
    EXPECT_EQ(g.NodeAt(1, 1), nullptr);
    // Cells are counted, not vertices: the deletion left the shared cell occupied, so all 3000
    // stay in use.
    EXPECT_EQ(g.Cells().CellCount(), 3000u);
}

// Random adds, moves and deletions, with NodeAt checked against a plain walk
// of Nodes: the cell index must never disagree with the vertex list.
TEST(ZGraph, CellIndexAgreesWithTheVertexListUnderRandomEdits)
{
    std::mt19937 rng(7);
    // 13 x 13 = 169 cells for 20000 steps, so vertices often share a cell and many calls hit an
    // occupied one.
    std::uniform_int_distribution<int> cell(-6, 6);
    std::uniform_int_distribution<int> action(0, 9);
    ZGraph g;
    for (int step = 0; step < 20000; ++step) {
        const int col = cell(rng), row = cell(rng);
        // Out of ten values, four add, two delete, two move and two connect. A move on an empty
        // graph falls through to the last branch, where both lookups give null and nothing
        // happens.
        const int what = action(rng);
        if (what < 4) {
            g.AddNode(col, row);
        } else if (what < 6) {
            g.DeleteNode(col, row);
        } else if (what < 8 && !g.Nodes.empty()) {
            // The vertex to move is picked by the plain walk, so the choice does not depend on the
            // index under test.
            ZNode* v = LinearNodeAt(g, col, row);
            if (v)
                g.MoveNode(v, cell(rng), cell(rng));
        } else {
            ZNode* a = g.NodeAt(col, row);
            ZNode* b = g.NodeAt(cell(rng), cell(rng));
            // Both lookups may give the same vertex or a pair already joined; ConnectNodes has to
            // cope with either without adding an edge.
            if (a && b)
                g.ConnectNodes(a, b);
        }
        // The cell asked about is drawn afresh and need not be the one just edited, so damage done
        // to other cells is found as well.
        const int qc = cell(rng), qr = cell(rng);
        ASSERT_EQ(g.NodeAt(qc, qr), LinearNodeAt(g, qc, qr)) << "step " << step;
        // This check goes through every edge of every vertex, so it runs only on every 64th step
        // and once more after the loop.
        if (step % 64 == 0) {
            ASSERT_TRUE(NeighboursMatchEdges(g)) << "step " << step;
        }
    }
    ASSERT_TRUE(NeighboursMatchEdges(g));
    // After all the edits each edge joins two different vertices and stands exactly once in the
    // Links of each end.
    for (ZNodeConnector* e : g.Connectors) {
        ASSERT_NE(e->First, e->Second);
        ASSERT_EQ(std::count(e->First->Links.begin(), e->First->Links.end(), e), 1);
        ASSERT_EQ(std::count(e->Second->Links.begin(), e->Second->Links.end(), e), 1);
    }
}
