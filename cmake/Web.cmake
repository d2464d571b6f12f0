# The game as a WebAssembly module that a page starts (the `wasm` preset; scripts/web.sh makes the
# site around it). Included from window/, against Qt built for WebAssembly.

# qt_add_executable, not add_executable: it imports the wasm platform plugin and adds the runtime
# exports Qt's JavaScript side calls.
qt_add_executable(misere main.cpp)
# Flags that emcc takes in order, the last one counting, go after Qt's own: Qt is built without
# exceptions and turns catching them off, while the game's handlers throw for text that is not a
# number, and the window's dispatch catches it.
target_link_libraries(misere PRIVATE window "-sDISABLE_EXCEPTION_CATCHING=0")
# The window's WebGL context turns on only the extensions Qt's drawing needs, and the page hears
# when there is none.
set(misere_webgl_context ${PROJECT_SOURCE_DIR}/packaging/web/webgl-context.js)
target_link_options(misere PRIVATE "--post-js=${misere_webgl_context}")
set_property(TARGET misere APPEND PROPERTY LINK_DEPENDS ${misere_webgl_context})
# A page sees no installed fonts, only Qt's own, so the module carries the window's two faces:
# Wine's Tahoma, whose metrics the layout was measured with, and IPAGothic for the Japanese
# captions and the edits. Both are cut down to what the window can show: every character of the
# sources of the window, its components and the reading of a link's position, which hold all its
# texts, and every character a player can type into an edit, full-width forms included.
file(GLOB misere_window_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/components/*.cpp ${PROJECT_SOURCE_DIR}/components/*.h
  ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h
  ${PROJECT_SOURCE_DIR}/start_position/*.cpp ${PROJECT_SOURCE_DIR}/start_position/*.h)
list(TRANSFORM misere_window_sources PREPEND "--text-file=" OUTPUT_VARIABLE misere_text_files)
set(misere_typable "U+0020-007E,U+00A0-00FF,U+3000,U+FF01-FF5E")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The IPA Font License asks that a derived face carry neither the original's name nor its file
# name: the cut-down IPAGothic is "Misere Gothic" in misere-gothic.ttf, and components/font.cpp
# maps the family name IPAGothic to it.
set(misere_faces
  tahoma /usr/share/wine/fonts/tahoma.ttf ""
  misere-gothic /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf "Misere Gothic")
set(misere_face_files)
while(misere_faces)
  list(POP_FRONT misere_faces name source family)
  set(subset ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}.ttf)
  set(rename)
  if(family)
    set(rename COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/web/rename-face.py
      ${subset} ${family})
  endif()
  add_custom_command(OUTPUT ${subset}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
    COMMAND ${Python3_EXECUTABLE} -m fontTools.subset ${source} --output-file=${subset}
      --unicodes=${misere_typable} ${misere_text_files}
    ${rename}
    DEPENDS ${source} ${misere_window_sources} ${PROJECT_SOURCE_DIR}/packaging/web/rename-face.py
    COMMENT "Cutting ${name} down to the window's characters"
    VERBATIM)
  list(APPEND misere_face_files ${subset})
endwhile()
qt_add_resources(misere web_fonts PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
  FILES ${misere_face_files})
