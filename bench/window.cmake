# Benchmarks of the window (not tests; see docs/benchmarks.md):
# a run into the real list against a bare QTreeWidget, and start-up to the
# first paint against a minimal Qt program with one QTreeWidget.
if(MORVANE_BUILD_APP)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
  find_package(benchmark REQUIRED)

  add_executable(window_run_bench window_run_bench.cpp)
  target_link_libraries(window_run_bench PRIVATE morvane_shell benchmark::benchmark)

  # The yardstick of start-up: one QTreeWidget, shown maximized.
  add_executable(yardstick yardstick.cpp)
  target_link_libraries(yardstick PRIVATE Qt6::Widgets)

  # Preloaded into either program: ends it after its first paint.
  add_library(window_first_paint_probe SHARED window_first_paint_probe.cpp)
  target_link_libraries(window_first_paint_probe PRIVATE Qt6::Widgets)
endif()
