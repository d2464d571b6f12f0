# Debian's own qt6-base source package, at the version of the host's qt6-base-dev, fetched once
# per machine and kept unpacked and unpatched beside the Qt builds made from it. Sourced:
#   misere_cache         the per-machine cache folder of the project (cache.sh)
#   qt_source_version    the version of the host's qt6-base-dev, such as 6.4.2+dfsg-10; fails
#                        when it is not installed
#   installed_version P  the version of the installed Debian package P; fails when P is not
#                        installed, rather than printing nothing
#   qt_host_cmake_dir    the folder of the host Qt's CMake packages, in this system's multiarch
#                        library folder (/usr/lib/x86_64-linux-gnu/cmake on amd64)
#   ensure_qt_source     sets QT_SOURCE to the unpacked source, fetching it first when missing
#   qt_unused_features   configure options that leave out the parts of Qt the game never uses
#   qt_unused_widgets    more of them, for the widgets and frameworks the window never builds on
#
# A build that patches the source works on a copy; one that does not may build from QT_SOURCE
# directly, out of tree.

source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

qt_source_version() {
  installed_version qt6-base-dev
}

installed_version() {
  local status
  status=$(dpkg-query -W -f='${db:Status-Abbrev}|${Version}' "$1" 2>/dev/null) || true
  [[ $status == ii* ]] || { echo "The Debian package $1 is not installed" >&2; return 1; }
  # No newline after it, as dpkg-query prints none: a key made of versions stays as it was.
  printf '%s' "${status#*|}"
}

qt_host_cmake_dir() {
  local multiarch
  multiarch=$(dpkg-architecture -qDEB_BUILD_MULTIARCH 2>/dev/null) && [[ -n $multiarch ]] ||
    { echo "dpkg-architecture (package dpkg-dev) did not name this system's multiarch" >&2; return 1; }
  echo "/usr/lib/$multiarch/cmake"
}

# Each is a part the game's code does not reach (no file, colour or font dialog, no wizard, MDI
# area, calendar, undo framework, tray icon, session management, Markdown or ODF text, and no
# image format but PNG), so a build without them compiles less and links smaller.
qt_unused_features=(
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
)

# Widgets and frameworks the game's window never builds on: no graphics view, no style sheet,
# tab widget or tab bar, splitter, tool box, dock widget or status bar, no combo box, spin box,
# date-time or key-sequence edit, no dial, LCD number, progress bar or command link, no text
# browser, no item widgets nor table or column views, no input, progress or error-message
# dialog, no "What's This?", and neither PDF nor animated images. (Qt 6.4's Widgets does not build
# without its item views, nor without the main window's tool bar.)
qt_unused_widgets=(
  -DFEATURE_graphicsview=OFF -DFEATURE_style_stylesheet=OFF
  -DFEATURE_tabwidget=OFF -DFEATURE_tabbar=OFF -DFEATURE_splitter=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_statusbar=OFF -DFEATURE_sizegrip=OFF
  -DFEATURE_combobox=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_spinbox=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_dial=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_progressbar=OFF -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_listwidget=OFF -DFEATURE_treewidget=OFF
  -DFEATURE_tablewidget=OFF -DFEATURE_tableview=OFF -DFEATURE_columnview=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_whatsthis=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF
)

ensure_qt_source() {
  local version
  version=$(qt_source_version) || return 1
  QT_SOURCE=$misere_cache/qt6-base-source-$version
  [[ -f $QT_SOURCE/.complete ]] && return 0
  echo "Qt's source: not cached; fetching qt6-base $version"
  local work=$QT_SOURCE.work
  rm -rf "$work" "$QT_SOURCE"
  mkdir -p "$work"
  qt_source_fetch "$work" "$version" || return 1
  local unpacked
  unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  [[ -n $unpacked ]] || { echo "qt6-base $version: no source folder after the fetch" >&2; return 1; }
  mv "$unpacked" "$QT_SOURCE"
  touch "$QT_SOURCE/.complete"
  rm -rf "$work"
}

# apt-get source needs deb-src entries. The machine's own apt configuration stays as it is: this
# one download reads a private copy of its sources, turned into deb-src, with lists of its own.
qt_source_fetch() {
  local work=$1 version=$2 apt=$1/apt file
  mkdir -p "$apt/sources" "$apt/lists/partial"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    case $file in
      *.sources) sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources/${file##*/}" ;;
      *.list) sed -nE 's/^deb[[:space:]]/deb-src /p' "$file" >"$apt/sources/${file##*/}" ;;
    esac
  done
  local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources"
    -o Dir::State::Lists="$apt/lists" -qq)
  apt-get "${options[@]}" update
  (cd "$work" && apt-get "${options[@]}" source "qt6-base=$version")
}
