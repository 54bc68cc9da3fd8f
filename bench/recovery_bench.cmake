# Crash recovery: what an edit pays for the recovery copy, the snapshot taken
# when the document is replaced, and writing the copy; included by
# CMakeLists.txt.
add_executable(recovery_bench recovery_bench.cpp)
target_link_libraries(recovery_bench PRIVATE lintara_ui benchmark::benchmark)
target_compile_definitions(recovery_bench PRIVATE LINTARA_BENCH_MAZE_FILE="${LINTARA_BENCH_MAZE}")
add_dependencies(recovery_bench bench_maze)
