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
# the welcome window; QLX_DEMO_HOME_PAGE=ADDRESS points the new-version check there.
demo_prepare() {
  local lang=$1 extra=${2:-} first_start=${QLX_DEMO_FIRST_START:-0} home_page=""
  local language=English
  [ "$lang" = ru ] && language=Русский
  [ -n "${QLX_DEMO_HOME_PAGE:-}" ] && home_page="HomePage=$QLX_DEMO_HOME_PAGE"$'\r\n'
  QLX_DEMO_FOLDER=$(mktemp -d "${TMPDIR:-/tmp}/quillox-demo.XXXXXX") || return 1
  mkdir -p "$QLX_DEMO_FOLDER/Data" || return 1
  cp "$QLX_BUILD_DIR/bin/Quillox.exe" "$QLX_DEMO_FOLDER/" &&
    cp "$QLX_BUILD_DIR/bin/Data/L.avi" "$QLX_BUILD_DIR/bin/Data/R.avi" "$QLX_DEMO_FOLDER/Data/" &&
    cp "$QLX_BUILD_DIR/hostsim/connect-sim/connect.dll" "$QLX_DEMO_FOLDER/" || return 1
  # UTF-16 with a byte-order mark: the settings file reads the same on every code page.
  { printf '\xff\xfe'
    printf '[Setting]\r\nLanguage=%s\r\nDevices=1\r\n%s[Profile]\r\nFStart=%s\r\n%s' "$language" "$home_page" \
      "$first_start" "$extra" |
      iconv -f UTF-8 -t UTF-16LE
  } > "$QLX_DEMO_FOLDER/Data/Settings.ini" || return 1
  export HOSTSIM_STATE=$QLX_DEMO_FOLDER/host.state
}

demo_hostsim() { "$QLX_WINE" "$QLX_DEMO_HOSTSIM" "$@" >/dev/null; }

# demo_host ru|en yes|no: the console language, the network configured as QLX-Home, the devices in
# range (QLX_DEMO_DEVICES of them), the network started or not.
QLX_DEMO_DEVICES=2
demo_host() {
  local console=$1 started=$2
  demo_hostsim reset --lang "$console" &&
    demo_hostsim configure --ssid QLX-Home --key Home2024key &&
    demo_clients || return 1
  if [ "$started" = yes ]; then demo_hostsim set started=yes || return 1; fi
}

# The two devices of the demo, in range of the hosted network.
demo_clients() {
  demo_hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.45 --name phone &&
    demo_hostsim client add a4:5e:60:11:22:33 192.168.137.112 --name laptop
}

# Starts the program in the background; the simulator's programs come first in its PATH.
# QLX_DEMO_LOCALE=ru_RU.UTF-8 gives it (and the commands it runs) a Russian system's code pages
# (ANSI 1251, OEM 866), which Wine takes from the Unix locale a program starts in.
demo_start() {
  local locale=${QLX_DEMO_LOCALE:-${LC_ALL:-}}
  (cd "$QLX_DEMO_FOLDER" && WINEPATH="$(demo_windows_path "$QLX_DEMO_HOSTSIM_BIN")" \
    exec env LC_ALL="$locale" "$QLX_WINE" "$QLX_DEMO_FOLDER/Quillox.exe" "$@") &
  QLX_DEMO_PID=$!
}

# demo_wait_devices HWND: waits (up to 30 s) until the main window's device list shows every device
# of demo_host; the monitor's first pass fills it a moment after the window appears.
demo_wait_devices() {
  u wait --timeout 30000 --equals "$QLX_DEMO_DEVICES" lv-count --hwnd "$1" --child-class SysListView32 >/dev/null
}

# demo_web_start FOLDER: serves FOLDER on 127.0.0.1 at a port the system picks, in the background,
# and sets QLX_DEMO_WEB_ADDRESS to its address (http://127.0.0.1:PORT/).
QLX_DEMO_WEB_PID=""
QLX_DEMO_WEB_ADDRESS=""
demo_web_start() {
  local folder=$1 port_file i
  port_file=$(mktemp "${TMPDIR:-/tmp}/quillox-web.XXXXXX") || return 1
  python3 - "$folder" >"$port_file" 2>/dev/null <<'PYTHON' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PYTHON
  QLX_DEMO_WEB_PID=$!
  for i in $(seq 1 100); do [ -s "$port_file" ] && break; sleep 0.05; done
  [ -s "$port_file" ] || { rm -f "$port_file"; demo_web_stop; return 1; }
  QLX_DEMO_WEB_ADDRESS="http://127.0.0.1:$(head -n 1 "$port_file")/"
  rm -f "$port_file"
}

demo_web_stop() {
  if [ -n "$QLX_DEMO_WEB_PID" ]; then
    kill "$QLX_DEMO_WEB_PID" 2>/dev/null
    wait "$QLX_DEMO_WEB_PID" 2>/dev/null
    QLX_DEMO_WEB_PID=""
  fi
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
