add_library(morvane_window STATIC
  unit1.cpp unit1.h
  result_list_view.cpp result_list_view.h
  key_filter.cpp key_filter.h
  field_history.cpp field_history.h
  error_report.cpp error_report.h
  app_title.cpp app_title.h
  convergence_chart.cpp convergence_chart.h
)
target_include_directories(morvane_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(morvane_window PUBLIC Qt6::Widgets Qt6::Svg Morvane::engine)
