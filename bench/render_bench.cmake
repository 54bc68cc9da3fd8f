# Render benchmarks; included by CMakeLists.txt.
add_executable(render_bench render_bench.cpp gui_bench_main.cpp)
target_link_libraries(render_bench PRIVATE lintara_render lintara_bench_maze benchmark::benchmark)

# Picture files (PNG, SVG, PDF) of a view of the maze and of the whole maze.
add_executable(picture_bench picture_bench.cpp gui_bench_main.cpp)
target_link_libraries(picture_bench PRIVATE lintara_formats lintara_bench_maze benchmark::benchmark)
