# Puts beside an installed Windows program what it needs to start on a machine that has only
# Windows: Qt's platform and style plugins, and every DLL the program or a plugin imports, found
# in DLL_FOLDERS and read from the import tables with objdump (windeployqt does the same, but runs
# only on Windows). Every DLL copied is stripped.
#   cmake -DPROGRAM=... -DDESTINATION=... -DQT_PLUGINS=... -DDLL_FOLDERS=... -DOBJDUMP=...
#         -DSTRIP=... -P DeployRuntime.cmake
set(plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll)

set(deployed_plugins)
foreach(plugin IN LISTS plugins)
  get_filename_component(folder ${plugin} DIRECTORY)
  file(INSTALL ${QT_PLUGINS}/${plugin} DESTINATION ${DESTINATION}/plugins/${folder})
  list(APPEND deployed_plugins ${DESTINATION}/plugins/${plugin})
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAM}
  LIBRARIES ${deployed_plugins}
  DIRECTORIES ${DLL_FOLDERS}
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR windows_own)

# What is not in those folders must be Windows' own; a Qt or MinGW DLL missing from them would
# leave a package that does not start.
foreach(dll IN LISTS windows_own)
  if(dll MATCHES "^(Qt6|lib|zlib)")
    message(FATAL_ERROR "${dll}, imported by the program or a plugin, is in none of ${DLL_FOLDERS}")
  endif()
endforeach()

set(copied ${deployed_plugins})
foreach(dll IN LISTS found)
  file(INSTALL ${dll} DESTINATION ${DESTINATION})
  get_filename_component(name ${dll} NAME)
  list(APPEND copied ${DESTINATION}/${name})
endforeach()
foreach(file IN LISTS copied)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(LENGTH found count)
message(STATUS "Deployed ${count} DLLs beside the program")
