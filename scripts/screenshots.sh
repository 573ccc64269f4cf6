#!/usr/bin/env bash
# Saves the window's screenshots in docs/: the screens a player stays on (the framework's
# splash, the main menu, the quick-fight screen, the fight's opening, a fight in full swing,
# its pause panel, the ending's final shot, the result board, the creator) and the window
# demo, drawn on a private Xvfb display with Mesa's software renderer. Frames last 1/60 s each (MMA_FIXED_STEP=1), so a frame number shows the
# same moment on any machine.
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
export DISPLAY=":$(head -n1 "$data/display")" SDL_AUDIODRIVER=dummy MMA_FIXED_STEP=1

shoot() {  # shoot SHOTS mma-options...
    local shots="$1"
    shift
    MMA_SCREENSHOT="$shots" "$mma" "$@" >/dev/null
}

# The demo: a jab on the button, shot while it lands.
printf 'wait 60\nclick Canvas/JabButton\nwait 40\n' > "$data/jab.txt"
shoot docs/window-demo.png@64 --scene WindowDemo --input-script "$data/jab.txt" \
    --data-dir "$data/demo"
# The road from the first scene (the launcher and the intro pass by themselves): the splash,
# the menu, the quick-fight screen, the fight's opening.
shoot docs/window-splash.png@30,docs/window-main-menu.png@460,docs/window-quick-fight.png@760,docs/window-fight.png@1060 \
    --input-script scripts/screenshots-road.txt --data-dir "$data/road"
# The fight paused with Escape, once the round is live.
printf 'wait 1100\npress escape\nwait 30\n' > "$data/pause.txt"
shoot docs/window-pause.png@1120 --scene MMA_GameScene --input-script "$data/pause.txt" \
    --data-dir "$data/pause"
# The result board: the scripted player fights seed 4, which ends by a knockout in the first
# round; it quits three seconds after the board shows, when the board's last line (the silver,
# 2.6 s in) has come, so the last of these shots, ten frames apart, is the full board.
# The same fight in full swing and its final shot come from that run too.
board="docs/window-fight-live.png@1500,docs/window-ending.png@3300"
for f in $(seq 3400 10 4000); do board="$board,$data/board-$f.png@$f"; done
shoot "$board" --scene MMA_GameScene --autoplay --seed 4 --frames 4100 --data-dir "$data/board"
last="$(ls "$data"/board-*.png | sort | tail -n1)"
cp "$last" docs/window-result-board.png
# The creator.
shoot docs/window-creator.png@30 --scene Customization --frames 31 --data-dir "$data/creator"
ls -l docs/window-*.png
