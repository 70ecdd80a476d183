#!/usr/bin/env bash
# Installs a build into a fresh prefix, moves the prefix elsewhere, and checks what a player gets: the game alone
# among the programs, its command line, a run of it on SDL's offscreen video driver from an unrelated folder with a
# home of its own (it must find its content beside itself, load the first scene, show the collection menu and quit
# cleanly on SIGTERM), and the desktop entry and store description, validated.
#
#   installed_game.sh BUILD_DIR VERSION
#
# Exits 77 (skipped) where the validators are missing, except under CI, where their absence fails.
set -euo pipefail
build=$1
version=$2

scratch=$(mktemp -d)
pid=
cleanup() {
  [[ -z $pid ]] || kill -9 "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "installed game: $*" >&2
  exit 1
}
missing() {
  [[ ${CI:-} == true ]] && fail "$1 is missing: scripts/install-packages installs it"
  echo "installed game: $1 is missing, skipped" >&2
  exit 77
}

cmake --install "$build" --prefix "$scratch/installed" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install failed"; }
# Nothing of the installed game may point back at where it was installed.
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
game=$prefix/bin/tessary

[[ -x $game ]] || fail "no bin/tessary"
for other in tessary-tools tessary-drive tessary-bake; do
  [[ ! -e $prefix/bin/$other ]] || fail "bin/$other is installed: a player needs only the game"
done
desktop=$prefix/share/applications/org.tessary.Tessary.desktop
metainfo=$prefix/share/metainfo/org.tessary.Tessary.metainfo.xml
[[ -f $desktop ]] || fail "no desktop entry"
[[ -f $metainfo ]] || fail "no store description"
for size in 16 32 48 64 128 256 512; do
  [[ -s $prefix/share/icons/hicolor/${size}x${size}/apps/org.tessary.Tessary.png ]] || fail "no ${size}x${size} icon"
done
grep -q '^Icon=org.tessary.Tessary$' "$desktop" || fail "the desktop entry names another icon"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the store description does not list version $version"

# The game runs from a folder that has nothing to do with it, with a home of its own, no session bus and no window.
home=$scratch/home
elsewhere=$scratch/elsewhere
mkdir -p "$home" "$elsewhere"
cd "$elsewhere"
player=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$home" XDG_DATA_HOME="$home/data"
  XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" SDL_VIDEODRIVER=offscreen "$game")
run() { "${player[@]}" "$@"; }

[[ $(run --version) == "tessary $version" ]] || fail "--version printed '$(run --version)', not 'tessary $version'"
run --help | grep -q -- '--size' || fail "--help does not list --size"
# What cannot be read ends the game at once with status 2 and a short word on standard error, before any window.
for wrong in "--no-such-option" "--size 12x12" "--size wide" "tessary://a tessary://b"; do
  # shellcheck disable=SC2086 # the cases are words to split
  status=0 && run $wrong >"$scratch/out" 2>"$scratch/err" || status=$?
  ((status == 2)) || fail "'tessary $wrong' ended with status $status, not 2"
  [[ -s $scratch/err && $(wc -l <"$scratch/err") -le 3 ]] || fail "'tessary $wrong' said: $(cat "$scratch/err")"
  [[ ! -s $scratch/out ]] || fail "'tessary $wrong' printed to standard output"
done

log=$scratch/game.log
"${player[@]}" >"$log" 2>&1 &
pid=$!
# The collection menu shows once the first scenes, the baked rocks and the fonts have all loaded.
for _ in $(seq 600); do
  grep -q "Analytics Event: ShowTabs" "$log" && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
grep -q "Analytics Event: ShowTabs" "$log" || { cat "$log"; fail "no collection menu"; }
kill -TERM $pid
status=0 && wait $pid || status=$?
pid=
((status == 0)) || { cat "$log"; fail "the game ended with status $status on SIGTERM"; }
grep -q "Scene loaded: Loading" "$log" || { cat "$log"; fail "the first scene did not load"; }
grep -q "Application quitting" "$log" || { cat "$log"; fail "the game did not quit through its quit road"; }
if grep -q "^error:" "$log"; then cat "$log"; fail "errors in the log"; fi

command -v desktop-file-validate >/dev/null || missing desktop-file-validate
command -v appstreamcli >/dev/null || missing appstreamcli
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$metainfo" || fail "the store description is not valid"
echo "installed game: runs from elsewhere, reads its own content, quits cleanly; desktop entry and description valid"
