// The floor of reading a DOT file: Graphviz's own cgraph reads the file
// (agread) and frees the graph (agclose), and nothing else. The DOT import
// of lintara-cli reads through the same agread, so it costs at least this.
//
//   agread_floor FILE.dot     prints the vertices and edges read
#include <graphviz/cgraph.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: agread_floor FILE.dot\n");
        return 2;
    }
    FILE* file = std::fopen(argv[1], "rb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    Agraph_t* graph = agread(file, nullptr);
    std::fclose(file);
    if (!graph) {
        std::fprintf(stderr, "%s: not a DOT graph\n", argv[1]);
        return 1;
    }
    long edges = 0;  // counted by walking: agnedges recurses as deep as a vertex's edges are many
    for (Agnode_t* n = agfstnode(graph); n; n = agnxtnode(graph, n))
        for (Agedge_t* e = agfstout(graph, n); e; e = agnxtout(graph, e))
            ++edges;
    std::printf("%d vertices, %ld edges\n", agnnodes(graph), edges);
    agclose(graph);
    return 0;
}
