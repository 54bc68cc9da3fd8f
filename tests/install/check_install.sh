#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR HAS_EDITOR
# Installs BUILD_DIR into a temporary prefix and checks the result: programs,
# data, desktop entry, icons, MIME type, metainfo and man pages, validated
# with the desktop's own tools.
set -uo pipefail
build=$1
has_editor=${2:-0}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lintara-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

unset DESTDIR
if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"; rm -f "$prefix.log"
  echo "FAIL: cmake --install"; exit 1
fi
rm -f "$prefix.log"

app=io.github.lintara.Lintara
share=$prefix/share
expected=(
  bin/lintara-cli
  libexec/lintara/lintara-cli-full
  share/lintara/help/lintara.hlp
  share/lintara/help/lintara_en.hlp
  share/applications/$app.desktop
  share/metainfo/$app.metainfo.xml
  share/mime/packages/lintara.xml
  share/icons/hicolor/scalable/apps/lintara.svg
  share/man/man1/lintara.1
  share/man/man1/lintara-cli.1
  share/man/id/man1/lintara.1
  share/bash-completion/completions/lintara-cli
  share/bash-completion/completions/lintara
)
sizes=(16 22 24 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/lintara.png"); done
[[ "$has_editor" == 1 ]] && expected+=(bin/lintara)
for f in "${expected[@]}"; do
  [[ -f "$prefix/$f" ]] || fail "missing $f"
done
for f in bin/lintara bin/lintara-cli libexec/lintara/lintara-cli-full; do
  [[ -e "$prefix/$f" && ! -x "$prefix/$f" ]] && fail "$f is not executable"
done

# Each PNG is as wide and high as its folder says (the IHDR chunk).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for s in "${sizes[@]}"; do
  f=$share/icons/hicolor/${s}x${s}/apps/lintara.png
  [[ -f "$f" ]] && [[ "$(png_size "$f")" != "${s}x${s}" ]] && fail "$f is $(png_size "$f"), not ${s}x${s}"
done

# The programs find their data at ../share/lintara beside them.
[[ -f "$prefix/bin/../share/lintara/help/lintara.hlp" ]] || fail "help file not at bin/../share/lintara/help"

# lintara-cli hands what it does not do itself to the full program, at its
# installed place.
[[ "$("$prefix/bin/lintara-cli" --version 2>&1)" == "lintara-cli "* ]] || fail "lintara-cli --version does not reach lintara-cli-full"

# The sample graphs are installed and read cleanly by the installed CLI.
examples=("$share"/lintara/examples/*.grf)
if [[ -e "${examples[0]}" ]]; then
  for g in "${examples[@]}"; do
    "$prefix/bin/lintara-cli" search "$g" >/dev/null 2>"$prefix/err.txt" || fail "lintara-cli search $(basename "$g")"
    [[ -s "$prefix/err.txt" ]] && { fail "$(basename "$g") has bad lines:"; cat "$prefix/err.txt"; }
  done
else
  fail "no sample graphs in share/lintara/examples"
fi

# Desktop entry: errors and warnings fail, hints do not.
out=$(desktop-file-validate "$share/applications/$app.desktop" 2>&1) || fail "desktop-file-validate: $out"
grep -E ': (error|warning):' <<<"$out" && fail "desktop-file-validate reports problems"

# AppStream metainfo, alone and together with the installed tree (desktop
# entry and icon of the launchable).
appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# The MIME package compiles and maps *.grf to our type, which the desktop
# entry opens.
if update-mime-database "$share/mime" >/dev/null 2>&1; then
  grep -q ':application/x-lintara-graph:\*\.grf' "$share/mime/globs2" || fail "*.grf is not application/x-lintara-graph"
else
  fail "update-mime-database rejects the MIME package"
fi
grep -q '^MimeType=.*application/x-lintara-graph;' "$share/applications/$app.desktop" || fail "desktop entry does not open .grf files"

# Man pages format without warnings (when man is there).
if command -v man >/dev/null; then
  for page in man1/lintara man1/lintara-cli id/man1/lintara; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/$page.1" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "man $page: $warnings"
  done
fi

# The completion offers the commands, and a command's options.
completions() {
  bash -c 'source /usr/share/bash-completion/bash_completion && source "$1" && shift &&
           COMP_WORDS=("$@") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) &&
           COMP_LINE="${COMP_WORDS[*]}" && COMP_POINT=${#COMP_LINE} &&
           _lintara_cli && echo "${COMPREPLY[*]}"' _ "$share/bash-completion/completions/lintara-cli" "$@"
}
if [[ -f /usr/share/bash-completion/bash_completion ]]; then
  [[ "$(completions lintara-cli '')" == "search save render convert --help --version" ]] ||
    fail "completion of the commands: $(completions lintara-cli '')"
  [[ "$(completions lintara-cli convert x --f)" == "--from" ]] || fail "completion of convert's options"
  [[ "$(completions lintara-cli convert x --to g)" == "grf graphml gml" ]] || fail "completion of the formats"
else
  fail "bash-completion is not installed"
fi

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install check passed: $prefix"
