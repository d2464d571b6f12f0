# Puts beside an installed Windows program what it needs to start on a machine that has only
# Windows: Qt's platform and style plugins, and every DLL that the program or a plugin imports,
# directly or through another DLL, found in DLL_FOLDERS. The imports are read from the import
# tables with objdump, as windeployqt reads them on Windows. Every DLL copied is stripped.
#   cmake -DPROGRAM=... -DDESTINATION=... -DQT_PLUGINS=... -DDLL_FOLDERS=A|B|... -DOBJDUMP=...
#         -DSTRIP=... -P DeployRuntime.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" DLL_FOLDERS "${DLL_FOLDERS}")
set(plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll)

# Windows finds a DLL whatever the case of its name, and import tables do not keep to one case
# (KERNEL32.dll, Qt6Core.dll): so DLLs are known by their names in lower case. The first folder
# that holds a name wins, as on Windows' search path.
set(known)
foreach(folder IN LISTS DLL_FOLDERS)
  file(GLOB dlls ${folder}/*.dll)
  foreach(dll IN LISTS dlls)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} key)
    if(NOT DEFINED where_${key})
      set(where_${key} ${dll})
    endif()
  endforeach()
endforeach()

set(copied)
foreach(plugin IN LISTS plugins)
  get_filename_component(folder ${plugin} DIRECTORY)
  file(INSTALL ${QT_PLUGINS}/${plugin} DESTINATION ${DESTINATION}/plugins/${folder})
  list(APPEND copied ${DESTINATION}/plugins/${plugin})
endforeach()

set(pending ${PROGRAM} ${copied})
set(seen)
while(pending)
  list(POP_FRONT pending file)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${table}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${key})
    if(DEFINED where_${key})
      file(INSTALL ${where_${key}} DESTINATION ${DESTINATION})
      get_filename_component(installed ${where_${key}} NAME)
      list(APPEND copied ${DESTINATION}/${installed})
      list(APPEND pending ${where_${key}})
    elseif(key MATCHES "^(qt6|lib|zlib)")
      # Not Windows' own: without it the package would not start.
      message(FATAL_ERROR "${name}, imported by ${file}, is in none of ${DLL_FOLDERS}")
    endif()
  endforeach()
endwhile()

foreach(file IN LISTS copied)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(LENGTH copied count)
message(STATUS "Deployed ${count} DLLs and plugins beside the program")
