// The five searches between START and FINISH, run at once or step by step.
//
// Lengths: an edge is as long as the straight distance between the centres
// of its two cells, sqrt(dx * dx + dy * dy); two vertices on one cell are 0
// apart. A path's length is the sum of its edges' lengths.
//
// What each search finds, and how it breaks every tie, so that every run on
// the same graph gives the same path and the same order:
//  - Bfs: the editor's breadth-first search (FindPath, search.h), unchanged:
//    a path of fewest edges; among those, stepping back from FINISH, the
//    neighbour one level lower that comes first in the vertex list.
//  - Dfs: the path of the depth-first tree from START: from each vertex the
//    search goes on to its first neighbour not yet visited, in the order the
//    vertex keeps its edges (the order they were added), and goes back one
//    vertex when none is left. It stops when it visits FINISH; the path is
//    the chain of vertices it is standing on then.
//  - Dijkstra: a path of least length. The vertex with the least distance
//    is taken next; among equal distances FINISH first, then the order the
//    vertices entered the priority queue (a vertex whose distance went down
//    counts as entering again then). Neighbours are examined in the order
//    the vertex keeps its edges; a vertex's predecessor changes only when a
//    strictly shorter distance is found, so the first of equally short ways
//    is kept.
//  - AStar: as Dijkstra, but the queue's key is the distance so far plus the
//    straight distance from the vertex's cell to FINISH's cell, which never
//    overestimates; among equal keys FINISH first, then the smaller distance
//    so far, then entering order. A path of least length. With these ties it
//    never settles more vertices than Dijkstra on the same graph.
//  - Bidirectional: breadth-first from START and from FINISH at once, a
//    whole level at a time on the side whose queue is shorter (START's side
//    when both are equally long). Neighbours in the order the vertex keeps its
//    edges. It stops at the first edge found between the two sides, which
//    closes a path of fewest edges; each side keeps, for every vertex, the
//    neighbour that reached it first.
//
// What a vertex's Tag holds after a search (0: the search did not come):
//  - Bfs: its level, as today (k for a vertex k - 1 edges from START).
//  - every other search: the order in which the vertex was settled, 1 for
//    the first. Settled means: Dfs, visited; Dijkstra and AStar, taken from
//    the priority queue (its distance is final then); Bidirectional, reached
//    from either side (its number of edges from that side is final then).
// The "vertices settled" of a search are the vertices whose Tag is not 0
// (for Bfs: every vertex that has a level).
//
// No Qt here; none of this allocates per vertex beyond vectors and one hash
// map. Everything is O((V + E) log V) at most.
#pragma once

#include "graph.h"
#include "node.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

enum class Algorithm : std::uint8_t { Bfs, Dfs, Dijkstra, AStar, Bidirectional };

constexpr int AlgorithmCount = 5;
// All five, in menu order.
constexpr Algorithm AllAlgorithms[AlgorithmCount] = {Algorithm::Bfs, Algorithm::Dfs, Algorithm::Dijkstra,
                                                     Algorithm::AStar, Algorithm::Bidirectional};

// The stable name used by the CLI and the JSON report: "bfs", "dfs",
// "dijkstra", "astar", "bidirectional".
const char* AlgorithmName(Algorithm a);
// The algorithm with that exact name, or none.
std::optional<Algorithm> AlgorithmNamed(std::string_view name);
// True for Dijkstra and AStar: they know each settled vertex's distance.
inline bool HasDistances(Algorithm a) { return a == Algorithm::Dijkstra || a == Algorithm::AStar; }

// The length of the edge between two vertices: the distance of their cells' centres.
inline double EdgeLength(const ZNode& a, const ZNode& b)
{
    const double dx = static_cast<double>(a.X) - static_cast<double>(b.X);
    const double dy = static_cast<double>(a.Y) - static_cast<double>(b.Y);
    return std::sqrt(dx * dx + dy * dy);
}
// The sum of the lengths of the edges between consecutive vertices of path.
double PathLength(const std::vector<ZNode*>& path);

// The result of one search.
struct SearchRun {
    Algorithm Kind = Algorithm::Bfs;
    // End first, START last, like FindPath; empty when there is no path.
    std::vector<ZNode*> Path;
    // The settled vertices in the order they were settled: the vertex whose
    // Tag is k (k >= 1) is Settled[k - 1]. For Bfs: every vertex with a
    // level, in the order of the vertex list (in AlgorithmStepper's Result:
    // level by level, in the order the search reached them).
    std::vector<ZNode*> Settled;
    // Dijkstra and AStar: Distance[k] is the distance from START of
    // Settled[k]; empty for the others.
    std::vector<double> Distance;
    // The path's length (sum of its edges' lengths); 0 without a path.
    double Length = 0;

    // Edges on the path; 0 without one.
    std::size_t PathEdges() const { return Path.empty() ? 0 : Path.size() - 1; }
    // The distance shown for v, which the search settled (Tag > 0), when
    // the search knows distances; none otherwise.
    std::optional<double> DistanceOf(const ZNode& v) const;
};

// Runs the search from startNode to endNode over nodes and leaves its Tags
// (see above) in every vertex of nodes. Same contract as FindPath:
// startNode and endNode two different vertices of nodes, else the result is
// empty (no path, nothing settled). For Bfs, Path and the Tags are exactly
// FindPath's.
SearchRun RunSearch(Algorithm a, ZNode* startNode, ZNode* endNode, const NodeList& nodes);

// ---------------------------------------------------------------------------
// Step by step.
//
// Each search runs once, when the stepper is made, and keeps a trace: for
// each step the pseudocode line it ran and the few changes it made (a Tag
// set or cleared, an item put into or taken out of the frontier). Going
// forward applies the changes, going back undoes them, so a step costs what
// it changes, never a new search.
//
// The pseudocode of each algorithm is a fixed list of lines, numbered from
// 0; the window writes each line's text. A step lights exactly one line. The
// lines, with what a step that lights them did (English here; the window
// shows its own words):
//
// Bfs (a step is a whole level, exactly as SearchStepper shows it):
//   0  for every vertex v: level[v] <- 0
//   1  level[START] <- 1; Q <- [START]                       (step 0)
//   2  while FINISH has no level and Q is not empty:
//   3    for each vertex u of the newest level, in order:
//   4      for each neighbour w of u:
//   5        if level[w] = 0: level[w] <- level[u] + 1      (each level step)
//   6    if no vertex got a level: no path
//   7  path: from FINISH, step to a neighbour one level lower  (last step, path found)
//   8  no path from START to FINISH                          (last step, no path)
// Dfs:
//   0  for every vertex v: visited[v] <- false
//   1  visit START: visited[START] <- true; S <- [START]      (step 0)
//   2  while S is not empty:
//   3    u <- the vertex on top of S
//   4    if u = FINISH: the path is S, stop                   (last step, path found)
//   5    w <- the next neighbour of u not yet visited
//   6    if there is such a w:
//   7      visit w: visited[w] <- true; push w on S           (a step per visit)
//   8    else:
//   9      pop u from S (go back)                            (a step per going back)
//  10  no path from START to FINISH                          (last step, no path)
// Dijkstra (AStar: the same lines; key = dist + straight distance to FINISH):
//   0  for every vertex v: dist[v] <- infinity
//   1  dist[START] <- 0; Q <- {START}                         (step 0)
//   2  while Q is not empty:
//   3    u <- take from Q the vertex with the least key       (a step per vertex settled)
//   4    settle u
//   5    if u = FINISH: follow the predecessors back to START, stop (last step, path found)
//   6    for each neighbour w of u not settled:
//   7      d <- dist[u] + length(u, w)
//   8      if d < dist[w]:
//   9        dist[w] <- d; pred[w] <- u
//  10        put w into Q (or lower its key)                  (a step per such w)
//  11  no path from START to FINISH                          (last step, no path)
// Bidirectional:
//   0  for every vertex v: from START and from FINISH unreached
//   1  QS <- [START]; QF <- [FINISH]                          (step 0)
//   2  while QS and QF are not empty:
//   3    pick the side whose queue is shorter (START's on a tie), a level at a time
//   4    u <- take the first vertex of that side's queue      (a step per vertex taken)
//   5    for each neighbour w of u:
//   6      if the other side reached w:
//   7        join the two halves at u-w, stop                 (last step, path found)
//   8      if this side has not reached w:
//   9        reach w from u; append w to the queue            (a step per such w)
//  10  no path from START to FINISH                          (last step, no path)
// The last step always shows exactly what RunSearch leaves (Tags and path);
// the path is shown (ZGraph::Path) only at the last step.
// ---------------------------------------------------------------------------

// Lines of each algorithm's pseudocode, as listed above.
int PseudocodeLines(Algorithm a);

// One item of a frontier, as the window lists it.
struct FrontierItem {
    ZNode* Node = nullptr;
    // Dijkstra and AStar: the item's key in the priority queue (AStar: the
    // distance so far plus the straight distance to FINISH); Distance: its
    // distance so far. Both 0 for the other searches.
    double Key = 0;
    double Distance = 0;
};

// Which frontier: Bidirectional has two queues, START's (Forward) and
// FINISH's (Backward); the others have only Forward.
enum class Side : std::uint8_t { Forward, Backward };

class AlgorithmStepperImpl;
class SearchStepper;

class AlgorithmStepper {
public:
    // Runs algorithm a once between the graph's START and FINISH (both set and
    // different) and shows step 0. For Bfs it is SearchStepper's steps.
    AlgorithmStepper(ZGraph& graph, Algorithm a);
    ~AlgorithmStepper();
    AlgorithmStepper(const AlgorithmStepper&) = delete;
    AlgorithmStepper& operator=(const AlgorithmStepper&) = delete;

    Algorithm Kind() const;
    // The whole search's result: what the last step shows.
    const SearchRun& Result() const;

    std::int32_t Step() const;
    std::int32_t LastStep() const;
    bool AtEnd() const { return Step() == LastStep(); }
    // Shows the step (clamped to 0 .. LastStep()): sets the graph's Tags and
    // Path to that step's; costs what changes between the two steps.
    void GoTo(std::int32_t step);
    // One step on or back; false when there is none.
    bool Forward();
    bool Back();
    // The vertices whose Tag or frontier membership the last GoTo, Forward
    // or Back changed (each at most once), to repaint.
    const std::vector<ZNode*>& Changed() const;

    // The pseudocode line (0 .. PseudocodeLines(Kind()) - 1) that the
    // current step ran.
    int Line() const;
    // How many vertices are settled at the current step (Tag not 0).
    std::size_t SettledCount() const;
    // How many items the frontier holds now: Bfs the newest level, Dfs the
    // stack, Dijkstra and AStar the priority queue, Bidirectional one queue
    // per side.
    std::size_t FrontierSize(Side side = Side::Forward) const;
    // The first `limit` items of the frontier in the order they will be
    // taken out: queue front first, stack top first, least key first.
    std::vector<FrontierItem> Frontier(std::size_t limit, Side side = Side::Forward) const;
    // True when v is in a frontier now (to highlight it); O(1).
    bool InFrontier(const ZNode& v) const;
    // The vertex the current step worked on (taken, visited, reached, went
    // back from), or none (step 0 of Bfs, the last step without a path).
    ZNode* Current() const;
    // Bfs: the level steps themselves (for the views of levels and all
    // shortest paths); none for the others.
    const SearchStepper* LevelSteps() const;

private:
    std::unique_ptr<AlgorithmStepperImpl> Impl;
};
