#!/bin/sh
# Takes the README's pictures of the chord and scale modes from the real program under a virtual
# X server, driving it with the mouse and keyboard as a guitarist would.
#   tools/screenshots/take-screenshots.sh build/debug/src/app/fretlore docs/screenshots
# Needs xvfb, xdotool and imagemagick.
set -eu
program=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
XDG_RUNTIME_DIR=$home/run "$program" &
pid=$!
sleep 3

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
