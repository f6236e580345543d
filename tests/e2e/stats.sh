#!/usr/bin/env bash
# The statistics window on a real X server at 1024 x 768 and 120 dpi: every chart kind in 2-D and
# 3-D, photographed for a person to look at. The window test takes the pictures from inside the
# window's own process; this script gives it the screen and checks that each chart came out.
source "$(dirname "$0")/lib.sh"

tests=$1
artefacts=$2
mkdir -p "$artefacts"
export QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0 QT_QPA_PLATFORM=xcb
E2E_TMP=$(mktemp -d)
export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/run" XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
start_x 1024 768

KESTROVA_SHOTS="$artefacts" "$tests" screenshots > "$E2E_TMP/log.txt" 2>&1 ||
    fail "the window test failed: $(tail -5 "$E2E_TMP/log.txt")"

# The chart area of the window as it stands centred on the screen.
CHART="520x450+480+80"
previous=""
for name in bar-2d histogram-2d polygon-2d pie bar-3d histogram-3d polygon-3d; do
    shot="$artefacts/stats-$name.png"
    [ -s "$shot" ] || fail "no picture of the $name chart"
    convert "$shot" -crop "$CHART" +repage "$E2E_TMP/$name.png"
    if [ -n "$previous" ]; then
        changed=$(compare -metric AE "$E2E_TMP/$previous.png" "$E2E_TMP/$name.png" null: 2>&1 || true)
        [ "${changed%%.*}" -gt 2000 ] || fail "the $name chart looks like the one before ($changed pixels differ)"
    fi
    previous=$name
done
stop_x
