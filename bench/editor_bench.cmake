# Editor benchmarks: pointer moves during a drag or connection, window
# repaint, start-up with the maze and the search step by step; included by
# CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(editor_bench editor_bench.cpp stepping_bench.cpp)
target_link_libraries(editor_bench PRIVATE lintara_window lintara_bench_maze benchmark::benchmark Qt6::Test)
target_compile_definitions(editor_bench PRIVATE LINTARA_BENCH_MAZE_FILE="${LINTARA_BENCH_MAZE}")
add_dependencies(editor_bench bench_maze)

