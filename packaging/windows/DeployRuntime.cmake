# Puts beside an installed Windows program what it needs to start on a machine that has only
# Windows: the Qt plugins named, and every DLL that the program or a plugin imports, directly or
# through another DLL, found in DLL_FOLDERS. The imports are read from the import tables with
# objdump, as windeployqt reads them on Windows. Every DLL copied is stripped. An import that is
# in none of the folders must be one of Windows' own DLLs below, or the deployment fails: a
# player's PC would say that the DLL was not found.
#
# The notices of Qt's DLLs are written from Qt's own records (write-qt-notices.py); every other DLL
# shipped, such as the MinGW runtime's, gets its licence here: that of the Debian package it comes
# from, in DESTINATION/licences/PACKAGE. A DLL of no package fails the deployment; where there is
# no package database at all (a build on Windows), a warning says that the notices are missing.
#   cmake -DPROGRAM=... -DDESTINATION=... -DQT_PLUGINS=... -DPLUGINS=platforms/a.dll|styles/b.dll
#         -DDLL_FOLDERS=A|B|... -DQT_DLLS=... -DOBJDUMP=... -DSTRIP=... -P DeployRuntime.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" DLL_FOLDERS "${DLL_FOLDERS}")
string(REPLACE "|" ";" plugins "${PLUGINS}")

# Windows' own DLLs, present on every Windows 10 and 11, that the program, Qt's DLLs and plugins
# and the MinGW runtime import; in lower case. The api-ms-win-* names are Windows' API sets, which
# the system resolves itself.
set(windows_dlls
    advapi32.dll authz.dll comctl32.dll comdlg32.dll d3d11.dll d3d9.dll dwmapi.dll dwrite.dll
    dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ntdll.dll
    ole32.dll oleaut32.dll rpcrt4.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll
    user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll)

# Windows finds a DLL whatever the case of its name, and import tables do not keep to one case
# (KERNEL32.dll, Qt6Core.dll): so DLLs are known by their names in lower case. The first folder
# that holds a name wins, as on Windows' search path.
foreach(folder IN LISTS DLL_FOLDERS)
  file(GLOB dlls "${folder}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" key)
    if(NOT DEFINED where_${key})
      set(where_${key} "${dll}")
    endif()
  endforeach()
endforeach()

set(copied)
if(NOT plugins)
  message(FATAL_ERROR "DeployRuntime.cmake: no plugins named (PLUGINS)")
endif()
foreach(plugin IN LISTS plugins)
  get_filename_component(folder "${plugin}" DIRECTORY)
  file(INSTALL "${QT_PLUGINS}/${plugin}" DESTINATION "${DESTINATION}/plugins/${folder}")
  list(APPEND copied "${DESTINATION}/plugins/${plugin}")
endforeach()

set(pending "${PROGRAM}" ${copied})
set(found_dlls)
set(seen)
while(pending)
  list(POP_FRONT pending file)
  execute_process(COMMAND "${OBJDUMP}" -p "${file}" OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${table}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${key})
    if(DEFINED where_${key})
      file(INSTALL "${where_${key}}" DESTINATION "${DESTINATION}")
      get_filename_component(installed "${where_${key}}" NAME)
      list(APPEND copied "${DESTINATION}/${installed}")
      list(APPEND found_dlls "${where_${key}}")
      list(APPEND pending "${where_${key}}")
    elseif(NOT key IN_LIST windows_dlls AND NOT key MATCHES "^api-ms-win-")
      message(FATAL_ERROR "${name}, imported by ${file}, is in none of ${DLL_FOLDERS} and is "
                          "not one of Windows' own DLLs that DeployRuntime.cmake lists")
    endif()
  endforeach()
endwhile()

foreach(file IN LISTS copied)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# A package's licence is its copyright file and the common licences that file points to by path.
function(install_package_notice package)
  set(folder "${DESTINATION}/licences/${package}")
  set(copyright "/usr/share/doc/${package}/copyright")
  if(NOT EXISTS "${copyright}")
    message(FATAL_ERROR "${package}'s licence (${copyright}) is missing")
  endif()
  file(INSTALL "${copyright}" DESTINATION "${folder}" RENAME copyright.txt)
  file(READ "${copyright}" text)
  string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" named "${text}")
  list(REMOVE_DUPLICATES named)
  foreach(licence IN LISTS named)
    # The unversioned names are links to a versioned text, which the file names as well.
    if(EXISTS "${licence}" AND NOT IS_SYMLINK "${licence}")
      get_filename_component(name "${licence}" NAME)
      file(INSTALL "${licence}" DESTINATION "${folder}" RENAME "${name}.txt")
    endif()
  endforeach()
endfunction()

find_program(DPKG_QUERY dpkg-query)
set(noticed)
foreach(source IN LISTS found_dlls)
  get_filename_component(folder "${source}" DIRECTORY)
  if(folder STREQUAL QT_DLLS)
    continue()
  elseif(NOT DPKG_QUERY)
    message(WARNING "${source} is shipped without its licence notice: no package database says "
                    "where it comes from; add its notice before shipping the packages")
    continue()
  endif()
  execute_process(COMMAND "${DPKG_QUERY}" -S "${source}" OUTPUT_VARIABLE owner
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT owner MATCHES "^([^:,]+)")
    message(FATAL_ERROR "${source} belongs to no Debian package, so its licence notice is "
                        "unknown; it cannot be shipped")
  endif()
  if(NOT CMAKE_MATCH_1 IN_LIST noticed)
    list(APPEND noticed ${CMAKE_MATCH_1})
    install_package_notice(${CMAKE_MATCH_1})
  endif()
endforeach()
list(LENGTH copied count)
list(LENGTH noticed packages)
message(STATUS "Deployed ${count} DLLs and plugins beside the program, with the licences of "
               "${packages} packages they come from")
