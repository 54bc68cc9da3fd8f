# Format and layout benchmarks; included by CMakeLists.txt.
add_executable(formats_bench formats_bench.cpp)
target_link_libraries(formats_bench PRIVATE lintara_formats benchmark::benchmark)
target_compile_definitions(formats_bench PRIVATE LINTARA_BENCH_MAZE_FILE="${LINTARA_BENCH_MAZE}")
add_dependencies(formats_bench bench_maze)
