#!/usr/bin/env bash
# Builds the Debian package of the game and checks it the way Debian and a player's desktop see
# it: lintian finds neither errors nor warnings, the desktop entry and the AppStream metainfo pass
# their validators, the package depends on Qt 6 Widgets and the Japanese font, its files land in
# the standard places, and apt could install it here. scripts/package-start-check.sh then starts
# the game from it.
#
# The package is unpacked into a scratch root (build/package/root) rather than installed, and
# apt only simulates, so the machine is left as it was, with or without the game installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/require.sh
source scripts/lib/step.sh
require_commands cmake:cmake c++:g++ dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev \
  dpkg-parsechangelog:dpkg-dev desktop-file-validate:desktop-file-utils appstreamcli:appstream \
  lintian:lintian file:file apt-get:apt
preflight_only "$@"

build=build/package
package=misere-heaps
app_id=io.github.misere_heaps.misere
game_path=/usr/games/misere

step "Release build and cpack -G DEB in $build (preset package)"
rm -f "$build/${package}"_*.deb
cmake --preset package >/dev/null
cmake --build --preset package -j"$(nproc)"
cpack --preset package
debs=("$build/${package}"_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one $package .deb in $build"
deb=${debs[0]}

step "Package metadata: dpkg-deb -I $deb"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
has() { [[ "$1" =~ (^|[ ,|])$2([ ,|]|$) ]]; }
has "$(field Depends)" libqt6widgets6 || fail "Depends lacks libqt6widgets6"
has "$(field Depends)" fonts-ipafont-gothic || fail "Depends lacks fonts-ipafont-gothic"
has "$(field Recommends)" fonts-wine || fail "Recommends lacks fonts-wine"
has "$(field Recommends)" fonts-dejavu-extra || fail "Recommends lacks fonts-dejavu-extra"
[[ $(field Package) == "$package" ]] || fail "unexpected package name"
[[ $(field Section) == games ]] || fail "not in section games"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"

step "Package contents"
dpkg-deb -c "$deb"
root=$build/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
doc=usr/share/doc/$package
for file in "${game_path#/}" "usr/share/applications/$app_id.desktop" \
  "usr/share/metainfo/$app_id.metainfo.xml" usr/share/man/man6/misere.6.gz \
  "$doc/copyright" "$doc/changelog.gz"; do
  [[ -f "$root/$file" ]] || fail "the package has no /$file"
done
game=$root$game_path
file "$game"
file "$game" | grep -q 'ELF 64-bit.*executable' || fail "the packaged game is not an executable"
file "$game" | grep -q ', stripped' || fail "the packaged game is not stripped"
# Every library the game needs resolves on this machine.
if LD_TRACE_LOADED_OBJECTS=1 "$game" | grep 'not found'; then
  fail "the packaged game misses libraries"
fi
zcat "$root/$doc/changelog.gz" >"$build/changelog"
changelog_version=$(dpkg-parsechangelog -l "$build/changelog" -S Version)
[[ $changelog_version == "$(field Version)" ]] ||
  fail "the changelog's last entry is $changelog_version, the package $(field Version)"

step "Desktop entry and AppStream metainfo, as packaged"
desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop"
grep -qx "Exec=$game_path" "$desktop" || fail "the desktop entry does not start $game_path"
# Without a locale set, appstreamcli would print '?' for its check mark. Its findings are errors
# (E), warnings (W), infos (I) and pedantic notes (P); every error and warning fails, but for the
# ones accepted here, each for its reason:
#   url-homepage-missing   the game has no home page to name (AppStream 1.0 warns of it)
accepted_appstream_warnings=(url-homepage-missing)
appstream_status=0
appstream_report=$(LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic --explain \
  "$root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) || appstream_status=$?
echo "$appstream_report"
findings=$(sed -nE 's/^([EW]): [^ ]+ ([a-z0-9-]+).*/\1 \2/p' <<<"$appstream_report")
unaccepted=$(grep -vxF -f <(printf 'W %s\n' "${accepted_appstream_warnings[@]}") <<<"$findings" ||
  true)
[[ -z $unaccepted ]] || fail "appstreamcli found: $(echo $unaccepted)"
[[ $appstream_status -eq 0 || -n $findings ]] ||
  fail "appstreamcli failed (status $appstream_status) without naming a finding"
[[ -z $findings ]] || echo "Accepted: $(echo $findings)"

step "lintian"
# It warns when run as root, which CI does; that line is no finding. Lintian of Debian 13 runs
# appstreamcli itself and warns of any finding; the step above has judged those already, finding
# none but the accepted ones, so that tag is left to it.
suppressed=()
[[ -z $findings ]] || suppressed=(--suppress-tags appstream-metadata-validation-failed)
lintian --fail-on error,warning --display-info --pedantic "${suppressed[@]}" "$deb" \
  2> >(grep -v 'root privileges' >&2 || true) || fail "lintian found errors or warnings"
echo "lintian: no errors, no warnings."

# apt resolves the package's Depends against what this machine has, without installing anything.
# It judges a copy of dpkg's status without the game, so that an installed copy of it (the README
# suggests installing the package) neither hides the check nor is touched by it.
step "apt-get install --simulate"
without_package() { awk -v RS= -v ORS='\n\n' -v p="$package" '$0 !~ "(^|\n)Package: " p "\n"'; }
without_package </var/lib/dpkg/status >"$build/dpkg-status"
apt-get install --simulate --no-install-recommends -o Debug::NoLocking=1 \
  -o Dir::State::status="$PWD/$build/dpkg-status" "./$deb" |
  grep -E "^(Inst|Conf) $package " || fail "apt cannot install the package here"

step "Package checks passed"
