# Render benchmarks; included by CMakeLists.txt.
add_executable(render_bench render_bench.cpp)
target_link_libraries(render_bench PRIVATE lintara_render lintara_bench_maze benchmark::benchmark)
