# The Windows build made on Linux: GoogleTest built for Windows from Debian's googletest sources,
# and every test program run under Wine through scripts/windows/wine-run.sh, which finds the DLLs
# of the cross-built Qt and of the MinGW runtime.
set(MISERE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for Windows")
set(MISERE_WINE_PREFIX "" CACHE PATH "The Wine prefix the tests run in")

if(MISERE_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  # Defines GTest::gtest and GTest::gtest_main, as find_package(GTest) would.
  add_subdirectory(${MISERE_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# A Qt found once is kept: its package folders (Qt6_DIR, Qt6Core_DIR...) stay in the cache, and
# CMake does not look for Qt again while they hold its files. When the cross-built Qt moves to a
# new prefix (its cache key changed), every folder found in the old one is forgotten here, before
# Qt is looked for, so that the new Qt is the one built against, deployed and run by the tests.
set(misere_qt_prefix "${CMAKE_PREFIX_PATH}")
if(DEFINED CACHE{MISERE_QT_PREFIX_USED} AND NOT MISERE_QT_PREFIX_USED STREQUAL misere_qt_prefix)
  message(STATUS "Qt's prefix changed from ${MISERE_QT_PREFIX_USED}: looking for Qt again")
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(variable IN LISTS cached)
    foreach(old IN LISTS MISERE_QT_PREFIX_USED)
      string(FIND "${${variable}}" "${old}/" at)
      if(variable MATCHES "_DIR$" AND at EQUAL 0)
        unset(${variable} CACHE)
      endif()
    endforeach()
  endforeach()
endif()
set(MISERE_QT_PREFIX_USED "${misere_qt_prefix}" CACHE INTERNAL "The prefixes Qt was looked for in")

# Windows searches the folders of Qt's and the MinGW runtime's DLLs for the test programs' DLLs.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsDllFolders.cmake)
string(JOIN ";" MISERE_WINEPATH ${MISERE_DLL_FOLDERS})
configure_file("${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh.in"
               "${PROJECT_BINARY_DIR}/wine-run.sh" @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE
               OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine-run.sh")
