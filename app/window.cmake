add_library(morvane_window STATIC
  unit1.cpp unit1.h
  result_list_view.cpp result_list_view.h
  key_filter.cpp key_filter.h
  field_history.cpp field_history.h
  error_report.cpp error_report.h
  file_save.cpp file_save.h
  qt_hebrew.cpp qt_hebrew.h
  app_title.cpp app_title.h
)
target_include_directories(morvane_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(morvane_window PUBLIC Qt6::Widgets Morvane::engine)
