# Warnings are errors (CMAKE_COMPILE_WARNING_AS_ERROR, set by the checked presets) for the
# compilers and the Qt the project is checked with: Debian 12's GCC 12 and Clang 14 (emscripten's
# too), MinGW-w64's GCC 12, and Qt 6.4. A newer compiler warns of things the code has not yet been
# checked for, and a newer Qt deprecates calls it still offers; those stay warnings that name
# themselves, so that a newer system builds and tests the game and shows what to bring up to date.
set(misere_checked_gcc 12)
set(misere_checked_clang 14)
set(misere_checked_qt 6.4)

function(misere_relax_warnings_for_newer_compilers)
  if(NOT CMAKE_COMPILE_WARNING_AS_ERROR)
    return()
  endif()
  string(REGEX MATCH "^[0-9]+" major "${CMAKE_CXX_COMPILER_VERSION}")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND major GREATER misere_checked_gcc)
    set(checked ${misere_checked_gcc})
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND major GREATER misere_checked_clang)
    set(checked ${misere_checked_clang})
  else()
    return()
  endif()
  message(WARNING "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} is newer than the "
                  "version ${checked} the project is checked with: its warnings are shown, not "
                  "treated as errors.")
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF PARENT_SCOPE)
endfunction()

function(misere_relax_deprecations_for_newer_qt)
  if(NOT CMAKE_COMPILE_WARNING_AS_ERROR OR Qt6_VERSION VERSION_LESS misere_checked_qt)
    return()
  endif()
  string(REGEX MATCH "^[0-9]+\\.[0-9]+" minor "${Qt6_VERSION}")
  if(minor VERSION_GREATER misere_checked_qt)
    message(STATUS "Qt ${Qt6_VERSION} is newer than the Qt ${misere_checked_qt} the project is "
                   "checked with: a call it deprecates is a warning, not an error.")
    add_compile_options(-Wno-error=deprecated-declarations)
  endif()
endfunction()
