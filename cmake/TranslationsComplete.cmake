# A test's script: each translation holds exactly the texts the sources mark, every one of them
# translated. lupdate collects the marked texts into a copy of each .ts; the copy must come out
# as the .ts went in, with no entry left unfinished.
#   cmake -DLUPDATE=... -DSOURCES=a;b -DTRANSLATIONS=x.ts;y.ts -DWORK=folder -P this file
file(MAKE_DIRECTORY ${WORK})
foreach(translation IN LISTS TRANSLATIONS)
  get_filename_component(name ${translation} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${translation} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language ja
    ${SOURCES} -ts ${copy} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lupdate could not read the sources into ${name}")
  endif()
  file(READ ${translation} before)
  file(READ ${copy} after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "${name} does not hold the texts the sources mark: run the target "
      "update_translations, then translate what it adds")
  endif()
  file(STRINGS ${translation} unfinished REGEX "type=\"unfinished\"")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    message(FATAL_ERROR "${name} leaves ${count} text(s) untranslated")
  endif()
endforeach()
message(STATUS "Every text the sources mark is translated in: ${TRANSLATIONS}")
