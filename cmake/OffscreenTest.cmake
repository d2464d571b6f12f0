# Qt Test executables that CTest runs on the offscreen platform, so that window tests need no
# display. They link test_support (tests/), which catches the message boxes a test provokes.

# A Qt Test executable of its own, linked to the given library, for a test that needs its own
# program (its name, its main): add_offscreen_test(name library sources...). One file gains nothing
# from a unity build, and g++ would take the file for a header there and warn about its
# anonymous namespace.
function(add_offscreen_test name library)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE ${library} test_support Qt6::Test)
  add_offscreen_test_entry(${name} ${name})
endfunction()

# The Qt Test classes of one folder in one executable, linked to the given library; each
# TESTS file registers its class with REGISTER_TEST_CLASS and gets a CTest entry named after the
# file. Qt's headers take most of a test's compile time, so the files are compiled together, in
# two batches that two cores build side by side.
# add_offscreen_tests(executable library TESTS files... [SOURCES helpers...]).
function(add_offscreen_tests executable library)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "TESTS;SOURCES")
  add_executable(${executable} ${arg_TESTS} ${arg_SOURCES})
  list(LENGTH arg_TESTS count)
  math(EXPR batch "(${count} + 1) / 2")
  set_target_properties(${executable} PROPERTIES
    AUTOMOC ON UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  target_link_libraries(${executable} PRIVATE ${library} test_support test_classes Qt6::Test)
  foreach(file IN LISTS arg_TESTS)
    get_filename_component(name ${file} NAME_WE)
    add_offscreen_test_entry(${name} ${executable} ${name})
  endforeach()
endfunction()

# A CTest entry that runs a command offscreen: add_offscreen_test_entry(name command args...).
function(add_offscreen_test_entry name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
