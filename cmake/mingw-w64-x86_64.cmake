# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, in its posix-thread variant (the one
# whose libstdc++ has std::thread and std::mutex). Used for the cross-built Qt and for the game.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Libraries, headers and CMake packages come from the MinGW sysroot and the prefixes the caller
# adds (the cross-built Qt); programs run on the build machine, so they come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Qt's tools (moc, rcc, uic) run on the build machine: they are those of Debian's qt6-base-dev,
# for the cross-built Qt and for everything built against it. Its CMake packages lie in the build
# machine's multiarch library folder, which dpkg-architecture names.
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools a cross build runs")
if(NOT QT_HOST_PATH_CMAKE_DIR)
  execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                  OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE multiarch_status)
  if(NOT multiarch_status EQUAL 0 OR NOT build_multiarch)
    message(FATAL_ERROR "dpkg-architecture (package dpkg-dev) did not name the build machine's "
                        "multiarch folder, where the host Qt's CMake packages are")
  endif()
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake
      CACHE PATH "The host Qt's CMake packages")
endif()
