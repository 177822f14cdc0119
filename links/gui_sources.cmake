# The referral module and the layouts of the link windows.
target_sources(eh_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/about_box_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_window_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tell_a_friend.cpp
)
