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

# The folders Windows searches for the DLLs a test program loads: Qt's and the MinGW runtime's.
find_package(Qt6 REQUIRED COMPONENTS Core)
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(MISERE_QT_BIN ${qt_core_dll} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(MISERE_MINGW_RUNTIME ${stdcxx_dll} DIRECTORY)
set(MISERE_MINGW_SYSROOT_BIN /usr/x86_64-w64-mingw32/lib)

configure_file(${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh.in
               ${PROJECT_BINARY_DIR}/wine-run.sh @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE
               OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
