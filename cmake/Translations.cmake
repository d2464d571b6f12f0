# The window's translations: each translations/misere_<code>.ts, as Qt's lupdate collects the
# marked texts of the sources into it, compiled by lrelease into misere_<code>.qm and carried in
# the resources of a target under :/translations. Another language is one more .ts file.
#
# lrelease runs on the build machine for every target, so the host's Qt Linguist tools serve the
# Windows and WebAssembly builds too. An entry not yet translated is left out of the .qm, and the
# window shows that text as written.
find_program(MISERE_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(MISERE_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB misere_translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/misere_*.ts)
# Where the marked texts are written.
set(misere_translated_sources
  ${PROJECT_SOURCE_DIR}/components ${PROJECT_SOURCE_DIR}/window ${PROJECT_SOURCE_DIR}/start_position)

function(misere_add_translations target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set(compiled)
  foreach(source IN LISTS misere_translations)
    get_filename_component(name ${source} NAME_WE)
    add_custom_command(OUTPUT ${folder}/${name}.qm
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${MISERE_LRELEASE} -silent -nounfinished ${source} -qm ${folder}/${name}.qm
      DEPENDS ${source}
      COMMENT "Compiling the translation ${name}"
      VERBATIM)
    list(APPEND compiled ${folder}/${name}.qm)
  endforeach()
  qt_add_resources(${target} translations PREFIX /translations BASE ${folder} FILES ${compiled})
endfunction()

# `cmake --build --preset debug --target update_translations` adds each new marked text to every
# .ts, untranslated, and drops the texts no source marks any more.
add_custom_target(update_translations
  COMMAND ${MISERE_LUPDATE} -silent -locations none -no-obsolete -source-language ja
    ${misere_translated_sources} -ts ${misere_translations}
  COMMENT "Collecting the marked texts into the translations"
  VERBATIM)

# Each translation holds exactly the marked texts, each one translated; checked once, natively.
if(MISERE_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME translations_complete COMMAND ${CMAKE_COMMAND} -DLUPDATE=${MISERE_LUPDATE}
    "-DSOURCES=${misere_translated_sources}" "-DTRANSLATIONS=${misere_translations}"
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations-check
    -P ${CMAKE_CURRENT_LIST_DIR}/TranslationsComplete.cmake)
endif()
