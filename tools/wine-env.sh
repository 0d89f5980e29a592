# Sourced by the Wine scripts: locates Wine and prepares a private prefix.
#   lh_wine_prefix DIR   creates (once) and exports WINEPREFIX=DIR with our settings
lh_find() { local c; for c in "$@"; do if [[ -x $c ]]; then echo "$c"; return; fi; command -v "$c" 2>/dev/null && return; done; return 1; }
WINE_BIN=$(lh_find /usr/lib/wine/wine64 wine64 wine) || { echo "wine64 not found (run tools/setup.sh)" >&2; exit 127; }
WINESERVER_BIN=$(lh_find /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver wineserver) || { echo "wineserver not found" >&2; exit 127; }
export WINELOADER=$WINE_BIN WINESERVER=$WINESERVER_BIN
export WINEDEBUG=${LH_WINEDEBUG:--all}
export WINEARCH=win64
# No Mono/Gecko install prompts, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8

lh_wine_prefix() {
    local prefix=$1
    mkdir -p "$prefix"
    prefix=$(cd "$prefix" && pwd)
    export WINEPREFIX=$prefix
    [[ -f $prefix/.lumen-ready ]] && return 0
    (
        flock 9
        [[ -f $prefix/.lumen-ready ]] && exit 0
        "$WINE_BIN" wineboot -i >/dev/null 2>&1 || true
        local reg=$prefix/lumen-settings.reg
        # regedit wants UTF-16LE with a byte-order mark for the Japanese font names. Liberation
        # Sans has Arial's metrics, so the figures of the pages take the room they were laid out for.
        {
            printf '\xff\xfe'
            iconv -f UTF-8 -t UTF-16LE <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"MS UI Gothic"="IPAPGothic"
"ＭＳ Ｐゴシック"="IPAPGothic"
"ＭＳ ゴシック"="IPAGothic"
"Arial"="Liberation Sans"

REG
        } >"$reg"
        "$WINE_BIN" regedit /S "$(WINEPREFIX=$prefix "$WINE_BIN" winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
        "$WINESERVER_BIN" -w
        touch "$prefix/.lumen-ready"
    ) 9>"$prefix.lock"
}
