# The checks of scripts/test.sh, scripts/windows.sh and scripts/web.sh as CTest tests of this
# build, each labelled by what it needs, so that one command lists them all:
#   ctest --test-dir build/debug -N -L 'orca|wine|web|package'
# and one runs alone: ctest --test-dir build/debug -R '^wine_zip_120$'. Every one is also labelled
# `script`, which the test presets leave out: they run what the scripts have built (the Windows
# build, the site), with Orca, Wine or a browser, one at a time, where `ctest --preset` runs
# the unit tests. A check that needs a build the scripts make names it when it is missing.
set(misere_windows_build ${PROJECT_SOURCE_DIR}/build/windows)
set(misere_site ${PROJECT_SOURCE_DIR}/build/web/site)
set(misere_windows_packages misere-heaps-${PROJECT_VERSION}-win64)

# misere_script_check(NAME LABELS TIMEOUT [REQUIRES FILE...] COMMAND ARGS...)
function(misere_script_check name labels timeout)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "REQUIRES;COMMAND")
  add_test(NAME ${name} COMMAND ${arg_COMMAND} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS "${labels};script" TIMEOUT ${timeout}
    RUN_SERIAL TRUE)
  if(arg_REQUIRES)
    set_tests_properties(${name} PROPERTIES REQUIRED_FILES "${arg_REQUIRES}")
  endif()
endfunction()

set(display bash scripts/with-display.sh)

# scripts/test.sh
misere_script_check(format_check format 300 COMMAND bash scripts/format-check.sh)
misere_script_check(step_check steps 120 COMMAND bash scripts/step-check.sh)
foreach(preset IN ITEMS engine unchecked sanitize)
  misere_script_check(${preset}_preset preset 3600
    COMMAND cmake --workflow --preset ${preset})
endforeach()
misere_script_check(fuzz_short fuzz 1800 COMMAND bash scripts/fuzz.sh 10)
misere_script_check(orca_game orca 1200
  COMMAND bash scripts/screen-reader-check.sh $<TARGET_FILE:misere>)
misere_script_check(package_check package 1800 COMMAND bash scripts/package-check.sh)
misere_script_check(package_start package 600 COMMAND bash scripts/package-start-check.sh)

# scripts/windows.sh
misere_script_check(wine_cache_keys wine 300 COMMAND bash scripts/windows/cache-check.sh)
misere_script_check(wine_faults_sorting wine 120 COMMAND bash scripts/windows/wine-faults-check.sh)
misere_script_check(wine_deploy wine 300 COMMAND bash scripts/windows/deploy-check.sh)
misere_script_check(qt_notices "wine;web" 300
  COMMAND /usr/bin/python3 packaging/qt-notices/write-qt-notices-test.py)
misere_script_check(wine_qt_prefix wine 1800 COMMAND bash scripts/windows/qt-prefix-check.sh)
misere_script_check(wine_tests wine 3600 REQUIRES ${misere_windows_build}/CTestTestfile.cmake
  COMMAND ${display} bash scripts/windows/wine-tests.sh)
foreach(dpi IN ITEMS 96 120 144)
  misere_script_check(wine_zip_${dpi} wine 900
    REQUIRES ${misere_windows_build}/packages/${misere_windows_packages}.zip
    COMMAND ${display} bash scripts/windows/zip-check.sh ${misere_windows_build}/windows-packages.sh
      ${misere_windows_build}/packages/${misere_windows_packages}.zip ${dpi})
endforeach()
misere_script_check(wine_installer wine 900
  REQUIRES ${misere_windows_build}/packages/${misere_windows_packages}.exe
  COMMAND ${display} bash scripts/windows/installer-check.sh
    ${misere_windows_build}/windows-packages.sh
    ${misere_windows_build}/packages/${misere_windows_packages}.exe)
misere_script_check(wine_uia wine 900
  REQUIRES ${misere_windows_build}/packages/${misere_windows_packages}.zip
  COMMAND ${display} bash scripts/windows/uia-check.sh ${misere_windows_build}/windows-packages.sh
    ${misere_windows_build}/packages/${misere_windows_packages}.zip
    ${misere_windows_build}/window/tests/uia_tree.exe)

# scripts/web.sh
misere_script_check(web_licences web 120 REQUIRES ${misere_site}/licences/qt-source.txt
  COMMAND bash scripts/web/licences-check.sh ${misere_site}/licences)
misere_script_check(web_browser web 1800 REQUIRES ${misere_site}/index.html
  COMMAND /usr/bin/python3 scripts/web/browser-test.py ${misere_site})
misere_script_check(orca_page "web;orca" 1200 REQUIRES ${misere_site}/index.html
  COMMAND bash scripts/screen-reader-check.sh --page ${misere_site})
