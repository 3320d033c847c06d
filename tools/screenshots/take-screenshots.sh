#!/bin/sh
# Takes the README's pictures of the chord and scale modes, the left-handed view, the File menu,
# the device chooser's audio page, and of the main window alone and at 100, 200 and 300 % in a
# light and a dark palette, from the real program under a virtual X server, driving it with the
# mouse and keyboard as a guitarist would.
#   tools/screenshots/take-screenshots.sh build/debug/src/app/fretlore docs/screenshots
# Needs xvfb, xdotool and imagemagick.
set -eu
program=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=modes xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
    # The zoomed windows need a screen as large as a 4K desktop.
    INSIDE_XVFB=zoom exec xvfb-run -a -s "-screen 0 3000x2000x24" "$0" "$@"
fi

if [ "$INSIDE_XVFB" = zoom ]; then
    # The main window at 100, 200 and 300 %, in a light and a dark desktop palette: each start
    # is a fresh user with the zoom stored, no tip of the day and no sound notice. The dark
    # palette comes the way a desktop hands it to every program: through its colour settings.
    for palette in light dark; do
        for zoom in 100 200 300; do
            home=$(mktemp -d)
            mkdir -m 700 "$home/run"
            mkdir -p "$home/.config/Fretlore Pro"
            printf '[Settings]\nZoom=%s\nTOD=0\nHideDeviceError=True\n' "$zoom" \
                >"$home/.config/Fretlore Pro/Fretlore Pro.ini"
            desktop=
            if [ "$palette" = dark ]; then
                desktop=KDE
                cat >"$home/.config/kdeglobals" <<'COLOURS'
[Colors:Window]
BackgroundNormal=45,45,48
ForegroundNormal=230,230,230
[Colors:View]
BackgroundNormal=30,30,32
BackgroundAlternate=45,45,48
ForegroundNormal=230,230,230
[Colors:Button]
BackgroundNormal=55,55,60
ForegroundNormal=230,230,230
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=255,255,255
COLOURS
            fi
            HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
            XDG_RUNTIME_DIR=$home/run XDG_CURRENT_DESKTOP=$desktop KDE_SESSION_VERSION=5 \
                "$program" &
            pid=$!
            sleep 4
            # The window opens centred on the 3000 x 2000 screen, 4470 x 7125 twips at the zoom.
            width=$(((4470 * zoom + 750) / 1500))
            height=$(((7125 * zoom + 750) / 1500))
            left=$((1499 - (width - 1) / 2))
            top=$((999 - (height - 1) / 2))
            # Key C and chord type Major, at their designed places grown by the zoom.
            xdotool mousemove $((left + 253 * zoom / 100)) $((top + 209 * zoom / 100)) click 1
            sleep 0.5
            xdotool mousemove $((left + 167 * zoom / 100)) $((top + 261 * zoom / 100)) click 1
            sleep 0.5
            xdotool mousemove 10 10
            sleep 0.5
            # The main window and the tablature window docked at its upper right.
            tabWidth=$((300 * zoom / 100))
            import -window root -crop \
                $((width + tabWidth + 20))x$((height + 20))+$((left - 10))+$((top - 10)) \
                +repage "$out/zoom-$zoom-$palette.png"
            kill "$pid"
            wait "$pid" 2>/dev/null || true
            rm -rf "$home"
        done
        # The main window alone, as the README shows it first.
        convert "$out/zoom-100-$palette.png" -crop 298x475+10+10 +repage \
            "$out/main-window-$palette.png"
    done
    exit 0
fi

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
# A virtual screen has no sound: the notice saying so is turned off, as a guitarist would.
mkdir -p "$home/.config/Fretlore Pro"
start() { # extra settings lines
    printf '[Settings]\nZoom=100\nHideDeviceError=True\n%b' "$1" \
        >"$home/.config/Fretlore Pro/Fretlore Pro.ini"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_RUNTIME_DIR=$home/run "$program" &
    pid=$!
    sleep 3
}
start ''

# The main window (298 x 475 pixels) opens centred on the 1280 x 1024 screen; the places below
# are the designed places of its buttons, in pixels from its top-left corner.
left=491
top=274
click() {
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
    sleep 0.5
}
shoot() {
    # Both windows: the main window and the tablature window docked at its upper right.
    import -window root -crop 620x494+$((left - 10))+$((top - 10)) +repage "$out/$1"
}

xdotool key Return # the tip of the day
sleep 0.5
click 253 209      # key C
click 167 261      # chord type Major
shoot chord-mode.png

click 211 22       # "Menu"
xdotool key Down Down Return # "Scale Dictionary"
sleep 0.5
click 253 209      # key C
xdotool mousemove $((left + 210)) $((top + 153))
sleep 0.3
xdotool click 5    # a turn of the wheel over the category list: "Minor Scales"
sleep 0.5
click 210 276      # "Harmonic Minor"
shoot scale-mode.png

click 211 22       # "Menu"
xdotool mousemove $((left + 254)) $((top + 168)) # "File", whose entries open beside it
sleep 1
import -window root -crop 580x494+$((left - 10))+$((top - 10)) +repage "$out/file-menu.png"
xdotool key Escape Escape
sleep 0.5

click 28 61        # the player's device button: the device chooser
click 91 312       # "Audio..."
shoot audio-page.png
click 205 344      # "Cancel"

# The same chord for a left-handed player, the neck mirrored.
kill "$pid"
wait "$pid" 2>/dev/null || true
start 'LeftHanded=True\nTOD=0\n'
click 253 209      # key C
click 167 261      # chord type Major
shoot left-handed.png
