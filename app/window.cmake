add_library(morvane_window STATIC
  unit1.cpp unit1.h
  result_list_view.cpp result_list_view.h
  key_filter.cpp key_filter.h
  field_history.cpp field_history.h
  error_report.cpp error_report.h
  file_save.cpp file_save.h
  qt_hebrew.cpp qt_hebrew.h
  app_title.cpp app_title.h
  convergence_chart.cpp convergence_chart.h
  svg_loader.cpp svg_writer.h
)
target_include_directories(morvane_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(morvane_window PUBLIC Qt6::Widgets Morvane::engine)

# QtSvg is loaded with the chart's SVG writer on its first use, from a module
# in lib/morvane beside bin/, both as built and as installed.
add_library(morvane_svg MODULE svg_writer.cpp svg_writer.h)
target_link_libraries(morvane_svg PRIVATE Qt6::Gui Qt6::Svg)
set(module_dir ${CMAKE_INSTALL_LIBDIR}/morvane)
set_target_properties(morvane_svg PROPERTIES PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${module_dir})
file(RELATIVE_PATH module_dir_from_bin /root/${CMAKE_INSTALL_BINDIR} /root/${module_dir})
target_compile_definitions(morvane_window PRIVATE MORVANE_MODULE_DIR="${module_dir_from_bin}")
add_dependencies(morvane_window morvane_svg)
install(TARGETS morvane_svg LIBRARY DESTINATION ${module_dir})
