/*
 * Fills a graph from a maze, adding the vertices before the edges because each edge looks up its
 * two ends by cell.
 */
#include "maze_graph.h"

#include "graph.h"

void BuildMazeGraph(const Maze& maze, ZGraph& graph)
{
    graph.ClearGraph();
    for (std::int32_t y = 0; y < maze.Height; ++y)
        for (std::int32_t x = 0; x < maze.Width; ++x)
            graph.AddNode(x, y);
    graph.StartNode = graph.Nodes.front();
    graph.EndNode = graph.Nodes.back();
    for (const MazeEdge& e : maze.Edges)
        graph.ConnectNodes(graph.NodeAt(e.X1, e.Y1), graph.NodeAt(e.X2, e.Y2));
}
