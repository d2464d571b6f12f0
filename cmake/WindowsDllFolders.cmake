# The folders whose DLLs a Windows build of the game loads, which its packages carry beside
# misere.exe: Qt's bin folder and, with MinGW-w64, the compiler's runtime (libstdc++, libgcc)
# and winpthread, which Debian's cross compiler keeps in its sysroot and a native MinGW beside
# g++.exe. Sets MISERE_DLL_FOLDERS, and MISERE_QT_DLL_FOLDER to Qt's; included once Qt can be
# found.
find_package(Qt6 REQUIRED COMPONENTS Core)
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(MISERE_QT_DLL_FOLDER "${qt_core_dll}" DIRECTORY)
set(MISERE_DLL_FOLDERS "${MISERE_QT_DLL_FOLDER}")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libstdc++-6.dll
                  OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${stdcxx_dll}")
    get_filename_component(runtime "${stdcxx_dll}" DIRECTORY)
    list(APPEND MISERE_DLL_FOLDERS "${runtime}")
  endif()
  if(CMAKE_CROSSCOMPILING)
    list(APPEND MISERE_DLL_FOLDERS /usr/x86_64-w64-mingw32/lib)
  else()
    get_filename_component(compiler_bin "${CMAKE_CXX_COMPILER}" DIRECTORY)
    list(APPEND MISERE_DLL_FOLDERS "${compiler_bin}")
  endif()
endif()
