# A test's script: each translation holds exactly the texts the sources mark, every one of them
# translated. lupdate collects the marked texts into a copy of each .ts: a text the .ts lacks
# comes in unfinished, and one that no source marks any more is dropped. What lupdate writes
# otherwise differs between Qt's versions, so only the entries are compared.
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
  file(STRINGS ${copy} unfinished REGEX "type=\"unfinished\"")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    message(FATAL_ERROR "${name} leaves ${count} text(s) the sources mark untranslated: run the "
      "target update_translations, then translate what it adds")
  endif()
  file(STRINGS ${translation} held REGEX "<source>")
  file(STRINGS ${copy} marked REGEX "<source>")
  list(SORT held)
  list(SORT marked)
  if(NOT held STREQUAL marked)
    message(FATAL_ERROR "${name} holds texts that no source marks: run the target "
      "update_translations")
  endif()
endforeach()
message(STATUS "Every text the sources mark is translated in: ${TRANSLATIONS}")
