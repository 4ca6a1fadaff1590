# Sourced by scripts/run and scripts/screenshots: one Quillox.exe in a throw-away folder under Wine,
# against the simulated console, driven by uidriver.exe. Needs a Wine session
# (scripts/lib/wine-session.sh) before demo_prepare. QLX_BUILD_DIR picks another Windows build tree.

QLX_ROOT=${QLX_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
QLX_BUILD_DIR=${QLX_BUILD_DIR:-$QLX_ROOT/build/windows}
QLX_DEMO_HOSTSIM_BIN=$QLX_BUILD_DIR/hostsim/bin
QLX_DEMO_HOSTSIM=$QLX_DEMO_HOSTSIM_BIN/hostsim.exe
QLX_DEMO_DRIVER=$QLX_BUILD_DIR/bin/uidriver.exe
QLX_DEMO_FOLDER=""
QLX_DEMO_PID=""

# Wine shows the Unix root as drive Z:.
demo_windows_path() { printf 'Z:%s' "${1//\//\\}"; }

demo_build() {
  if [ "$QLX_BUILD_DIR" = "$QLX_ROOT/build/windows" ]; then
    (cd "$QLX_ROOT" && cmake --preset windows >/dev/null) || return 1
  fi
  cmake --build "$QLX_BUILD_DIR" --target Quillox hostsim hostsim_connect_sim uidriver
}

# The UI driver on the session's desktop.
u() { "$QLX_WINE" "$QLX_DEMO_DRIVER" "$@"; }

# demo_prepare en|ru [extra settings lines]: a fresh folder with the program, its clips, the
# simulator's connect.dll, and a settings file in the language, with the device list shown.
# QLX_DEMO_FIRST_START=1 writes a first start (FStart=1), which greets an unconfigured network with
# the welcome window.
demo_prepare() {
  local lang=$1 extra=${2:-} first_start=${QLX_DEMO_FIRST_START:-0}
  local language=English
  [ "$lang" = ru ] && language=Русский
  QLX_DEMO_FOLDER=$(mktemp -d "${TMPDIR:-/tmp}/quillox-demo.XXXXXX") || return 1
  mkdir -p "$QLX_DEMO_FOLDER/Data" || return 1
  cp "$QLX_BUILD_DIR/bin/Quillox.exe" "$QLX_DEMO_FOLDER/" &&
    cp "$QLX_BUILD_DIR/bin/Data/L.avi" "$QLX_BUILD_DIR/bin/Data/R.avi" "$QLX_DEMO_FOLDER/Data/" &&
    cp "$QLX_BUILD_DIR/hostsim/connect-sim/connect.dll" "$QLX_DEMO_FOLDER/" || return 1
  # UTF-16 with a byte-order mark: the settings file reads the same on every code page.
  { printf '\xff\xfe'
    printf '[Setting]\r\nLanguage=%s\r\nDevices=1\r\n[Profile]\r\nFStart=%s\r\n%s' "$language" "$first_start" "$extra" |
      iconv -f UTF-8 -t UTF-16LE
  } > "$QLX_DEMO_FOLDER/Data/Settings.ini" || return 1
  export HOSTSIM_STATE=$QLX_DEMO_FOLDER/host.state
}

demo_hostsim() { "$QLX_WINE" "$QLX_DEMO_HOSTSIM" "$@" >/dev/null; }

# demo_host ru|en yes|no: the console language, two devices in range, the network started or not.
demo_host() {
  local console=$1 started=$2
  demo_hostsim reset --lang "$console" &&
    demo_hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.45 --name phone &&
    demo_hostsim client add a4:5e:60:11:22:33 192.168.137.112 --name laptop || return 1
  if [ "$started" = yes ]; then demo_hostsim set started=yes || return 1; fi
}

# Starts the program in the background; the simulator's programs come first in its PATH.
demo_start() {
  (cd "$QLX_DEMO_FOLDER" && WINEPATH="$(demo_windows_path "$QLX_DEMO_HOSTSIM_BIN")" \
    exec "$QLX_WINE" "$QLX_DEMO_FOLDER/Quillox.exe" "$@") &
  QLX_DEMO_PID=$!
}

# Prints the main window's handle once it is shown: the window captioned "Quillox" that carries the
# hand-over button.
demo_wait_main_window() {
  local button window
  button=$(u wait --timeout 60000 find --exe Quillox.exe --caption Quillox --child-class TButton \
    --child-text btnRun2) || return 1
  window=$(u list --exe Quillox.exe --caption Quillox | cut -f1 | while read -r h; do
    u find --hwnd "$h" --child-class TButton --child-text btnRun2 >/dev/null 2>&1 && { echo "$h"; break; }
  done)
  [ -n "$window" ] || return 1
  u wait --timeout 30000 --equals 1 visible --hwnd "$window" >/dev/null || return 1
  echo "$window"
}

# demo_shoot_window HWND FILE.png: what the screen shows of the window, as PNG.
demo_shoot_window() {
  local bmp="${2%.png}.bmp"
  # A moment for the clips and the list to finish painting.
  sleep 1
  u screenshot --hwnd "$1" --file "$bmp" >/dev/null && convert "$bmp" "$2" && rm -f "$bmp"
}

demo_shoot_desktop() {
  local bmp="${1%.png}.bmp"
  u screenshot --desktop --file "$bmp" >/dev/null && convert "$bmp" "$1" && rm -f "$bmp"
}

demo_stop() {
  if [ -n "$QLX_DEMO_PID" ]; then
    kill "$QLX_DEMO_PID" 2>/dev/null
    wait "$QLX_DEMO_PID" 2>/dev/null
    QLX_DEMO_PID=""
  fi
  if [ -n "$QLX_DEMO_FOLDER" ]; then
    rm -rf "$QLX_DEMO_FOLDER"
    QLX_DEMO_FOLDER=""
  fi
}
