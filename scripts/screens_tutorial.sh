#!/usr/bin/env bash
# Screenshots of the main menu and of every tutorial page, in both languages
# and two phone aspects (0.56 and 0.62), for looking at.
#   scripts/screens_tutorial.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build/dev}
out=${2:-build/screens}
mkdir -p "$out"
game="$build/app/hollowmere"
for size in 540x960 600x968; do
  w=${size%x*}; h=${size#*x}
  # The interface is 1920 units across; its height follows the aspect.
  hh=$(awk -v w="$w" -v h="$h" 'BEGIN { printf "%.0f", 1920 * h / w }')
  next_x=$(awk 'BEGIN { printf "%.0f", 1920 / 1.15 }')
  next_y=$(awk -v hh="$hh" 'BEGIN { printf "%.0f", hh / 2.3 }')
  close_x=$(awk 'BEGIN { printf "%.0f", 1920 / 8.2 }')
  close_y=$(awk -v hh="$hh" 'BEGIN { printf "%.0f", hh / 7 }')
  for lang in it en; do
    for os in desktop android; do
      tag="${size}_${lang}_${os}"
      cfg="$out/$tag.cfg"
      printf 'language = %s\nos = %s\n' "$lang" "$os" > "$cfg"
      script="$out/$tag.txt"
      {
        echo "16 screenshot $out/menu_$tag.png"
        echo "20 tap 960 660"
        f=40
        for page in 0 1 2 3 4 5 6 7 8 9; do
          echo "$f screenshot $out/tutorial_${tag}_p$page.png"
          echo "$((f + 1)) tap $next_x $next_y"
          f=$((f + 3))
        done
        echo "$f tap $close_x $close_y"
        echo "$((f + 3)) screenshot $out/screen_$tag.png"
      } > "$script"
      "$game" --headless --seed 7 --size "$size" --config "$cfg" --script "$script"
    done
  done
done
echo "screenshots in $out"
