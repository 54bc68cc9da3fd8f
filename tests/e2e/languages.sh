#!/usr/bin/env bash
# The window's language follows the locale: English for an English locale,
# Indonesian for Indonesian, C and a locale without a translation; the
# "Bahasa" setting overrides the locale. For each case the main window's
# title (as the X server holds it), the menu bar's titles (printed by the
# LINTARA_PRINT_MENUS hook), and the first menu's Alt key, which opens it
# so that its last item quits.
source "$(dirname "$0")/common.sh"

ENGLISH='Vertex Editor'
ENGLISH_MENUS='&File|&Edit|&View|&Search!|&Algorithm|S&teps|&Help'
INDONESIAN='Penyunting Verteks'
INDONESIAN_MENUS='&Arsip|S&unting|&Tampilan|&Cari!|Al&goritme|&Langkah|&Bantuan'

# The menu "Algoritme" comes with the algorithms; until then the menu bar
# has every other title in the same order.
same_menus() {
  local want=$1 got=$2
  [[ "$got" == "$want" || "$got" == "${want/|&Algorithm/}" || "$got" == "${want/|Al&goritme/}" ]]
}

# check LOCALE-VARIABLES... -- TITLE MENUS FILE-MENU-KEY
check() {
  local env=()
  while [[ $1 != -- ]]; do env+=("$1"); shift; done
  shift
  local title=$1 menus=$2 key=$3
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${env[@]}" LINTARA_PRINT_MENUS=1 \
    "$LINTARA" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WINDOW=$(find_window "^$title\$") || fail "${env[*]}: no window titled '$title' ($(cat "$WORK/app.log"))"
  [[ "$(title_of "$WINDOW")" == "$title" ]] || fail "${env[*]}: window titled '$(title_of "$WINDOW")'"
  local got=
  for _ in $(seq 50); do
    got=$(sed -n 's/^menus: //p' "$WORK/app.log")
    [[ -n $got ]] && break
    sleep 0.2
  done
  same_menus "$menus" "$got" || fail "${env[*]}: menus '$got', expected '$menus'"
  # Alt and the first menu's key open it; its last item quits. A loaded
  # machine may take the keys before the window has the focus or before the
  # menu is open: then Escape and the keys again, three times at most.
  local tries
  for tries in 1 2 3; do
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW" 2>/dev/null || true
    sleep 0.5
    xdotool key "alt+$key"
    sleep 1
    xdotool key Up Return
    for _ in $(seq 50); do
      kill -0 "$APP_PID" 2>/dev/null || break
      sleep 0.2
    done
    kill -0 "$APP_PID" 2>/dev/null || break
    xdotool key Escape Escape 2>/dev/null || true
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "${env[*]}: Alt+$key, Up, Return did not quit"
  local status=0
  wait "$APP_PID" || status=$?
  [[ $status -eq 0 ]] || fail "${env[*]}: exit code $status"
  APP_PID=
  echo "${env[*]}: '$title', $got"
}

check LANG=en_US.UTF-8 -- "$ENGLISH" "$ENGLISH_MENUS" f
check LANG=id_ID.UTF-8 -- "$INDONESIAN" "$INDONESIAN_MENUS" a
check LANG=C -- "$INDONESIAN" "$INDONESIAN_MENUS" a
check LANG=de_DE.UTF-8 -- "$INDONESIAN" "$INDONESIAN_MENUS" a
# LC_ALL wins over LANG; LANGUAGE is a list of preferences.
check LANG=en_US.UTF-8 LC_ALL=id_ID.UTF-8 -- "$INDONESIAN" "$INDONESIAN_MENUS" a
check LANG=id_ID.UTF-8 LANGUAGE=en_US:id -- "$ENGLISH" "$ENGLISH_MENUS" f

# "Bahasa" kept in the settings overrides the locale.
mkdir -p "$XDG_CONFIG_HOME/lintara"
printf '[General]\nlanguage=en\n' >"$XDG_CONFIG_HOME/lintara/lintara.conf"
check LANG=id_ID.UTF-8 -- "$ENGLISH" "$ENGLISH_MENUS" f
printf '[General]\nlanguage=id\n' >"$XDG_CONFIG_HOME/lintara/lintara.conf"
check LANG=en_US.UTF-8 -- "$INDONESIAN" "$INDONESIAN_MENUS" a
echo "languages: ok"
