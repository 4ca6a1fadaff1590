# Sourced by scripts that run Windows programs: one throw-away Wine prefix with a virtual desktop,
# and an Xvfb display when none is given. wine_session_start exports WINEPREFIX, DISPLAY, QLX_WINE;
# wine_session_stop ends the wine server and the display it started. wine_sessions_start starts
# several such sessions side by side for a suite that runs Wine tests in parallel (see below).

QLX_WINE=${QLX_WINE:-/usr/lib/wine/wine64}
QLX_WINESERVER=${QLX_WINESERVER:-/usr/lib/wine/wineserver}
export QLX_WINE QLX_WINESERVER
export WINEDEBUG=${WINEDEBUG:--all}
# The console tools the simulator stands in for, as the program runs them: by full path in the
# system folder.
QLX_SIMULATED_TOOLS="netsh ipconfig arp shutdown control"
# winemenubuilder would turn the shortcuts an installer makes into menu entries of the Linux user.
# The simulated tools are "native only": Wine runs the simulator's copies in the system folder, and
# fails rather than run its own tool when a test has taken a copy away.
# QLX_EXTRA_DLL_OVERRIDES adds overrides of a test's own (read by Wine from the environment a program
# starts in; setting the variable inside a running Windows program does not reach its children).
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml=;winealsa.drv=d;winemenubuilder.exe=d;netsh.exe,ipconfig.exe,arp.exe,shutdown.exe,control.exe=n"}${QLX_EXTRA_DLL_OVERRIDES:+;$QLX_EXTRA_DLL_OVERRIDES}
# Where the simulator's tools are built: the Windows tree of this checkout, unless named.
QLX_SIMULATOR_BIN=${QLX_SIMULATOR_BIN:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/windows/hostsim/bin"}

_qlx_started_xvfb_pid=""
_qlx_session_prefix=""

_qlx_free_display() {
  local n
  for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo "$n"; return 0
    fi
  done
  return 1
}

# Debian's Wine leaves its own fonts (Tahoma, Marlett for the caption buttons, MS Sans Serif) out of
# a new prefix, so windows would get a wide Linux face and captions would show "0 1 r" for their
# buttons. A Windows PC has them; copy them into the prefix's font folder, where Wine loads them.
QLX_WINE_FONTS=${QLX_WINE_FONTS:-/usr/share/wine/fonts}
_qlx_install_wine_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" file
  [ -d "$QLX_WINE_FONTS" ] || return 0
  mkdir -p "$fonts" || return 0
  for file in "$QLX_WINE_FONTS"/*.ttf "$QLX_WINE_FONTS"/*.fon; do
    [ -e "$file" ] && [ ! -e "$fonts/$(basename "$file")" ] && cp "$file" "$fonts/"
  done
  return 0
}

# The program runs each console tool from the system folder; a prefix gets the simulator's copies
# there, over the stand-ins Wine put there (when the simulator is built).
_qlx_install_simulator_tools() {
  local system32="$WINEPREFIX/drive_c/windows/system32" tool
  [ -d "$QLX_SIMULATOR_BIN" ] || return 0
  for tool in $QLX_SIMULATED_TOOLS; do
    [ -f "$QLX_SIMULATOR_BIN/$tool.exe" ] && cp -f "$QLX_SIMULATOR_BIN/$tool.exe" "$system32/$tool.exe"
  done
  return 0
}

# The Mobile hotspot's classes come from the simulator's tethering DLL: a prefix gets it in the
# system folder and registers it for Windows' three tethering classes as a WinRT component (Wine's
# combase then calls its DllGetActivationFactory). Newer Wine versions register NetworkInformation
# themselves, so each key is deleted and written anew. One import of a generated file costs one Wine
# start instead of one per value. QLX_TETHERING_SIM_DLL names another DLL to register.
QLX_TETHERING_SIM_DLL=${QLX_TETHERING_SIM_DLL:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/windows/hostsim/tethering-sim/hostsim_tethering.dll"}
QLX_TETHERING_CLASSES="Windows.Networking.Connectivity.NetworkInformation
Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager
Windows.Networking.NetworkOperators.NetworkOperatorTetheringAccessPointConfiguration"
_qlx_register_tethering_sim() {
  local system32="$WINEPREFIX/drive_c/windows/system32" reg_file class
  local key='HKEY_LOCAL_MACHINE\Software\Microsoft\WindowsRuntime\ActivatableClassId'
  [ -f "$QLX_TETHERING_SIM_DLL" ] || return 0
  cp -f "$QLX_TETHERING_SIM_DLL" "$system32/hostsim_tethering.dll" || return 0
  reg_file="$WINEPREFIX/drive_c/qlx-tethering-sim.reg"
  {
    printf 'REGEDIT4\r\n'
    for class in $QLX_TETHERING_CLASSES; do
      printf '\r\n[-%s\\%s]\r\n\r\n[%s\\%s]\r\n' "$key" "$class" "$key" "$class"
      printf '"DllPath"="C:\\\\windows\\\\system32\\\\hostsim_tethering.dll"\r\n'
      printf '"ActivationType"=dword:00000000\r\n"Threading"=dword:00000000\r\n'
    done
  } >"$reg_file"
  "$QLX_WINE" reg import 'C:\qlx-tethering-sim.reg' >/dev/null 2>&1 ||
    echo "wine-session: the tethering DLL could not be registered" >&2
  rm -f "$reg_file"
  return 0
}

# The WLAN API's hosted network comes from the simulator's wlanapi.dll, copied over Wine's stub in the
# system folder. Which of the two a program gets without an override depends on how it loads the
# library (measured: a load restricted to the system folder gets the copy), so a test says which it
# needs: QLX_EXTRA_DLL_OVERRIDES=wlanapi=n for the simulated one, wlanapi=b for Wine's stub. With
# "wlanapi=n" for every program one of the console scenarios failed in 3 runs of 3 and passed in 2 of 2
# without it, for a reason not yet found, so the session sets neither. QLX_WLAN_SIM_DLL names another DLL.
QLX_WLAN_SIM_DLL=${QLX_WLAN_SIM_DLL:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/windows/hostsim/wlan-sim/wlanapi.dll"}
_qlx_install_wlan_sim() {
  [ -f "$QLX_WLAN_SIM_DLL" ] || return 0
  cp -f "$QLX_WLAN_SIM_DLL" "$WINEPREFIX/drive_c/windows/system32/wlanapi.dll"
}

# QLX_WINE_NETNS=1 runs the session in a network namespace of its own, so that Wine's IP Helper
# (GetAdaptersAddresses, GetIpNetTable2), which reads Linux's tables, sees a hosted adapter and the
# simulator's clients. A Wine program started outside the namespace sees the host's links even when
# the session's wine server and wineboot were started inside (measured), so every Wine program of the
# session starts in the namespace: QLX_WINE becomes a small script in the prefix folder that runs Wine
# through `ip netns exec`, and the programs' children inherit the namespace. The namespace holds the loopback
# (link 1) and a veth pair (the dummy link type is missing on these machines): the peer end is made
# first (link 2), so the hosted end qlx-ap is link 3, which Wine names
# {00000003-0000-0000-0000-4E6574446576}, the simulated wlanapi.dll's IPDeviceID by default. qlx-ap
# carries QLX_WINE_NETNS_ADDRESS (192.168.137.1/24). HOSTSIM_NEIGHBOURS tells hostsim where to keep
# the clients as permanent neighbour entries. Needs root; nothing outside the namespace changes, and
# wine_session_stop deletes it.
QLX_WINE_NETNS_ADDRESS=${QLX_WINE_NETNS_ADDRESS:-192.168.137.1/24}
_qlx_session_netns=""
_qlx_wine_outside_netns=""
_qlx_netns_start() {
  local ns="qlx-wine-$$-$RANDOM" launcher="$WINEPREFIX/wine-in-netns"
  ip netns add "$ns" || { echo "wine-session: cannot add network namespace $ns (root needed)" >&2; return 1; }
  _qlx_session_netns=$ns
  ip -n "$ns" link set lo up &&
    ip -n "$ns" link add qlx-ap type veth peer name qlx-peer &&
    ip -n "$ns" addr add "$QLX_WINE_NETNS_ADDRESS" dev qlx-ap &&
    ip -n "$ns" link set qlx-peer up &&
    ip -n "$ns" link set qlx-ap up ||
    { echo "wine-session: cannot set up the links of $ns" >&2; _qlx_netns_stop; return 1; }
  printf '#!/bin/sh\nexec ip netns exec %s %s "$@"\n' "$ns" "$QLX_WINE" >"$launcher" && chmod +x "$launcher" ||
    { echo "wine-session: cannot write $launcher" >&2; _qlx_netns_stop; return 1; }
  _qlx_wine_outside_netns=$QLX_WINE
  export QLX_WINE=$launcher HOSTSIM_NEIGHBOURS="$ns qlx-ap" QLX_WINE_NETNS_NAME=$ns
}
_qlx_netns_stop() {
  [ -n "$_qlx_session_netns" ] || return 0
  ip netns del "$_qlx_session_netns" 2>/dev/null || true
  _qlx_session_netns=""
  [ -n "$_qlx_wine_outside_netns" ] && export QLX_WINE=$_qlx_wine_outside_netns
  _qlx_wine_outside_netns=""
  unset HOSTSIM_NEIGHBOURS QLX_WINE_NETNS_NAME
}
# Runs the command inside the session's namespace when it has one.
_qlx_in_session_netns() {
  if [ -n "$_qlx_session_netns" ]; then ip netns exec "$_qlx_session_netns" "$@"; else "$@"; fi
}

# wine_session_start [desktop WIDTHxHEIGHT] [--own-display]
wine_session_start() {
  local desktop=${1:-1366x768}
  local own_display=${2:-}
  if [ -z "${DISPLAY:-}" ] || [ "$own_display" = "--own-display" ]; then
    local n; n=$(_qlx_free_display) || { echo "wine-session: no free X display" >&2; return 1; }
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    _qlx_started_xvfb_pid=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  fi
  _qlx_session_prefix=$(mktemp -d "${TMPDIR:-/tmp}/qlx-wine.XXXXXX")
  export WINEPREFIX="$_qlx_session_prefix"
  if [ "${QLX_WINE_NETNS:-}" = 1 ]; then _qlx_netns_start || return 1; fi
  "$QLX_WINE" wineboot -i >/dev/null 2>&1 || { echo "wine-session: wineboot failed" >&2; return 1; }
  _qlx_install_wine_fonts
  _qlx_install_simulator_tools
  _qlx_register_tethering_sim
  _qlx_install_wlan_sim
  # A virtual desktop with a taskbar: programs run inside it, tray icons work, and the screen
  # metrics are the desktop's size.
  "$QLX_WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1
  "$QLX_WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d "$desktop" /f >/dev/null 2>&1
  # Keep one wine server for the whole session instead of one per program start.
  _qlx_in_session_netns "$QLX_WINESERVER" -p >/dev/null 2>&1 || true
}

wine_session_stop() {
  if [ -n "$_qlx_session_prefix" ]; then
    WINEPREFIX="$_qlx_session_prefix" "$QLX_WINESERVER" -k >/dev/null 2>&1 || true
    WINEPREFIX="$_qlx_session_prefix" "$QLX_WINESERVER" -w >/dev/null 2>&1 || true
    rm -rf "$_qlx_session_prefix"
    _qlx_session_prefix=""
  fi
  _qlx_netns_stop
  if [ -n "$_qlx_started_xvfb_pid" ]; then
    kill "$_qlx_started_xvfb_pid" 2>/dev/null || true
    wait "$_qlx_started_xvfb_pid" 2>/dev/null || true
    _qlx_started_xvfb_pid=""
  fi
}

# wine_sessions_start COUNT [desktop WIDTHxHEIGHT]: COUNT sessions side by side, each with its own
# prefix, wine server and display, so that their programs never meet. Session I is exported as
# QLX_WINE_SESSION_<I>_PREFIX and QLX_WINE_SESSION_<I>_DISPLAY (I from 0), which scripts/wine-exec
# uses when ctest names the session a test was given (a resource group "wine", id sI).
# wine_sessions_resource_file PATH writes the ctest resource file that names them.
_qlx_sessions_xvfb_pids=()
_qlx_sessions_prefixes=()
_qlx_sessions_netns=()
_qlx_sessions_count=0

wine_sessions_start() {
  local count=$1 desktop=${2:-1366x768} i
  # Each namespace session makes QLX_WINE its own launcher, which side-by-side sessions would share.
  if [ "${QLX_WINE_NETNS:-}" = 1 ]; then
    echo "wine-session: QLX_WINE_NETNS=1 is for one session (wine_session_start), not side-by-side sessions" >&2
    return 1
  fi
  for ((i = 0; i < count; i++)); do
    wine_session_start "$desktop" --own-display || { wine_sessions_stop; return 1; }
    export "QLX_WINE_SESSION_${i}_PREFIX=$WINEPREFIX" "QLX_WINE_SESSION_${i}_DISPLAY=$DISPLAY"
    _qlx_sessions_xvfb_pids+=("$_qlx_started_xvfb_pid")
    _qlx_sessions_prefixes+=("$_qlx_session_prefix")
    _qlx_sessions_netns+=("$_qlx_session_netns")
    _qlx_started_xvfb_pid=""
    _qlx_session_prefix=""
    _qlx_session_netns=""
  done
  _qlx_sessions_count=$count
  # Outside a ctest run (no session named) programs use the first session.
  export WINEPREFIX=$QLX_WINE_SESSION_0_PREFIX DISPLAY=$QLX_WINE_SESSION_0_DISPLAY
}

wine_sessions_resource_file() {
  local path=$1 i entries=""
  for ((i = 0; i < _qlx_sessions_count; i++)); do
    entries+="${entries:+, }{\"id\": \"s$i\", \"slots\": 1}"
  done
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"wine": [%s]}]}\n' "$entries" >"$path"
}

wine_sessions_stop() {
  local i
  for ((i = 0; i < ${#_qlx_sessions_prefixes[@]}; i++)); do
    _qlx_session_prefix=${_qlx_sessions_prefixes[$i]}
    _qlx_started_xvfb_pid=${_qlx_sessions_xvfb_pids[$i]}
    _qlx_session_netns=${_qlx_sessions_netns[$i]:-}
    wine_session_stop
  done
  _qlx_sessions_prefixes=()
  _qlx_sessions_netns=()
  _qlx_sessions_xvfb_pids=()
  _qlx_sessions_count=0
}
