#!/usr/bin/env bash
# Saves the window's screenshots in docs/: the window demo, the framework's splash, the main
# menu, the quick-fight screen and the fight, drawn on a private Xvfb display with Mesa's software renderer.
# MMA=path/to/mma picks the binary (default: the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
mma="${MMA:-build/release/app/mma}"
[ -x "$mma" ] || { echo "screenshots: $mma not built (scripts/play.sh builds it)" >&2; exit 1; }

data="$(mktemp -d)"
# Xvfb picks a free display and writes its number.
Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$data/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$data/display")" SDL_AUDIODRIVER=dummy

# The demo: a jab on the button, shot while it lands.
printf 'wait 60\nclick Canvas/JabButton\nwait 40\n' > "$data/jab.txt"
MMA_SCREENSHOT=docs/window-demo.png@64 \
  "$mma" --scene WindowDemo --input-script "$data/jab.txt" --data-dir "$data/demo" >/dev/null
# The road from the first scene: the menu, the quick-fight screen, the fight's opening.
MMA_SCREENSHOT=docs/window-splash.png@30,docs/window-main-menu.png@460,docs/window-quick-fight.png@760,docs/window-fight.png@1060 \
  "$mma" --input-script scripts/screenshots-road.txt --data-dir "$data/road" >/dev/null
ls -l docs/window-*.png
