# Qt Test executables that CTest runs on the offscreen platform, so that window tests need no
# display. They link test_support (tests/), which catches the message boxes a test provokes.

# Qt's headers take most of the time a test needs to compile, so the tests of one folder share one
# precompiled copy of them. One folder's: Qt Test puts the folder in every test's definitions, and
# a precompiled header serves only the definitions it was made with.
function(precompiled_qt_headers result)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "qt_headers_${folder}" target)
  if(NOT TARGET ${target})
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp "")
    add_library(${target} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::Test)
    target_precompile_headers(${target} PRIVATE <QtWidgets> <QtTest>)
  endif()
  set(${result} ${target} PARENT_SCOPE)
endfunction()

# A Qt Test executable linked to the given library: add_offscreen_test(name library sources...).
function(add_offscreen_test name library)
  precompiled_qt_headers(qt_headers)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${library} test_support Qt6::Test)
  target_precompile_headers(${name} REUSE_FROM ${qt_headers})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# An offscreen test of the game's window: add_window_test(name sources...).
function(add_window_test name)
  add_offscreen_test(${name} window ${ARGN})
endfunction()
