# Render benchmarks (filled in with the drawing code); included by CMakeLists.txt.
