# The windows of the program and the road from start-up to the end.
add_library(eh_gui STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/common/svg_picture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/widgets.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input/input_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input/input_window_layout.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input/program.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input/reading_file_commands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input/settings_text.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input/update_reminder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/result/result_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/result/result_window_layout.cpp
  ${PROJECT_SOURCE_DIR}/links/about_box.cpp
  ${PROJECT_SOURCE_DIR}/links/exit_window.cpp
)
# The link windows live with the other windows so that they can share the
# program object without a dependency cycle.
include(${PROJECT_SOURCE_DIR}/links/gui_sources.cmake OPTIONAL)
target_include_directories(eh_gui PUBLIC
  ${CMAKE_CURRENT_SOURCE_DIR}/common ${CMAKE_CURRENT_SOURCE_DIR}/input ${CMAKE_CURRENT_SOURCE_DIR}/result
  ${PROJECT_SOURCE_DIR}/links)
target_link_libraries(eh_gui
  PUBLIC eh_calc eh_readingfile eh_platform eh_links eh_assets Qt6::Widgets Qt6::Svg
  PRIVATE eh_warnings eh_qt_strict)
