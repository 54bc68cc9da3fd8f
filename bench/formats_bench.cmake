# Format and layout benchmarks; included by CMakeLists.txt.
add_executable(formats_bench formats_bench.cpp)
target_link_libraries(formats_bench PRIVATE lintara_formats benchmark::benchmark)
target_compile_definitions(formats_bench PRIVATE LINTARA_BENCH_MAZE_FILE="${LINTARA_BENCH_MAZE}")
add_dependencies(formats_bench bench_maze)

# The floor of the DOT import: Graphviz's own agread and agclose, nothing else.
pkg_check_modules(CGRAPH REQUIRED IMPORTED_TARGET libcgraph)
add_executable(agread_floor agread_floor.cpp)
target_link_libraries(agread_floor PRIVATE PkgConfig::CGRAPH)
set_target_properties(agread_floor PROPERTIES AUTOMOC OFF)
