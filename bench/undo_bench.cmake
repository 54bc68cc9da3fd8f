# Undo benchmarks: deleting a vertex and undoing it through the graph
# document, on the maze and on a star; included by CMakeLists.txt.
add_executable(undo_bench undo_bench.cpp)
target_link_libraries(undo_bench PRIVATE lintara_ui benchmark::benchmark)
target_compile_definitions(undo_bench PRIVATE LINTARA_BENCH_MAZE_FILE="${LINTARA_BENCH_MAZE}")
add_dependencies(undo_bench bench_maze)
