#!/usr/bin/env bash
# The windowed game under a virtual X display plays a level with SDL's file-writing audio driver
# standing in for the sound card; with the music taken away (played again through the mixer from
# where the state says it began), the recording must be audible where the state says the pin and
# rope sounds started, and silent where no effect plays. Then, with no usable sound device, the
# game says so in one line and plays on silently. Skipped (exit 77) only when xvfb-run is missing.
#
#   window_recording.sh GAME AUDIO_CHECK SCRIPT OUTPUT_DIR ASSETS
set -euo pipefail
game=$1
check=$2
script=$3
out=$4
assets=$5
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window recording test: xvfb-run is not installed, skipped"
  exit 77
fi
mkdir -p "$out"
rm -f "$out/sound.raw" "$out/state.txt"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/sound.raw" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$game" --data-dir "$out/data" --fresh-data --assets "$assets" --width 360 --height 780 \
    --script "$script" >"$out/state.txt"
"$check" "$out/sound.raw" "$out/state.txt" "$assets" Sounds/PinSelect Sounds/PinDeselect Sounds/RopeClear

printf 'frames 30\nexpect sounds.0.clip Sounds/BackgroundMusic\n' |
  SDL_AUDIODRIVER=none-such xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$game" --data-dir "$out/silent" --fresh-data --assets "$assets" --width 360 --height 780 \
      --script - 2>"$out/silent.err" >/dev/null
# Lines about sound: the audio device, or playing silently (not paths, which may say "sound").
grep -iE "audio|silent" "$out/silent.err" || true
lines=$(grep -ciE "audio|silent" "$out/silent.err" || true)
if [ "$lines" != 1 ]; then
  echo "expected one line about the missing sound device, got $lines"
  exit 1
fi
echo "window recording: passed"
