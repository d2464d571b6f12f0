# Qt Test executables that CTest runs on the offscreen platform, so that window tests need no
# display. They link test_support (tests/), which catches the message boxes a test provokes.

# A Qt Test executable linked to the given library: add_offscreen_test(name library sources...).
function(add_offscreen_test name library)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${library} test_support Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# An offscreen test of the game's window: add_window_test(name sources...).
function(add_window_test name)
  add_offscreen_test(${name} window ${ARGN})
endfunction()
