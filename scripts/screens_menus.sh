#!/usr/bin/env bash
# Screenshots of the menus, dialogs, prompts, toasts and every tutorial page,
# in both languages, on the desktop and with the Android stand-in's banner, at
# two phone aspects (540x960 is 0.56, 600x968 is 0.62), for looking at.
#   scripts/screens_menus.sh [BUILD_DIR] [OUT_DIR]
# Each picture is OUT_DIR/NAME_SIZE_LANG_OS.png; the played scripts and
# settings stay beside them, so a single run can be replayed by hand.
# With ImageMagick's montage present, OUT_DIR/sheets/ gets a sheet for each
# screen and size, its four forms side by side.
set -euo pipefail
build=${1:-build/release}
out=${2:-build/screens_menus}
game="$build/app/hollowmere"
table="$(dirname "$0")/../interface/traduttore_table.cpp"
[ -x "$game" ] || { echo "no runner at $game" >&2; exit 1; }
mkdir -p "$out"

# A source text in the run's language, blanks as `_` for the `set` verb.
say() {
  local text=$1 lang=$2 line
  if [ "$lang" = en ]; then
    line=$(grep -F "{\"$text\", \"" "$table" | head -1 || true)
    [ -n "$line" ] && text=$(printf '%s' "$line" | sed 's/^[^"]*"[^"]*", "\(.*\)"},.*$/\1/')
  fi
  printf '%s' "${text// /_}"
}

run() {  # SIZE CFG SCRIPT [SAVE_FOLDER]
  local args=(--headless --seed 7 --size "$1" --config "$2" --script "$3")
  [ -n "${4:-}" ] && args+=(--save-folder "$4")
  "$game" "${args[@]}" > /dev/null
}

for size in 540x960 600x968; do
  w=${size%x*}; h=${size#*x}
  # The interface is 1920 units across; its height follows the aspect.
  hh=$(awk -v w="$w" -v h="$h" 'BEGIN { r = w / h <= 0.6 ? 0.56 : 0.62; printf "%.1f", 1920 / r }')
  at() { awk -v hh="$hh" "BEGIN { printf \"%.0f\", $1 }"; }
  mid=$(at 'hh / 2')
  for lang in it en; do
    for os in desktop android; do
      tag="${size}_${lang}_${os}"
      # The top of the in-game screen sits below the banner.
      top=0
      [ "$os" = android ] && top=$(at "50 / $h * hh")
      cfg="$out/$tag.cfg"
      printf 'language = %s\nos = %s\n' "$lang" "$os" > "$cfg"
      saves="$out/saves_$tag"
      rm -rf "$saves"
      item() { echo "960 $((mid + $1 + 20))"; }  # a band of the in-game menu
      yes="560 $((mid + 130))"
      no="1360 $((mid + 130))"
      shot() { echo "$1 screenshot $out/$2_$tag.png"; }

      script="$out/$tag.txt"
      {
        shot 16 menu
        echo "18 tap 960 920"            # "ASSISTENZA"
        shot 20 menu_help
        echo "21 tap 1360 1100"          # its "No"
        echo "23 tap 960 1180"           # "SUPPORTACI"
        shot 25 menu_support
        echo "26 tap 1360 1100"
        echo "28 tap 960 660"            # "NUOVA PARTITA"
        f=48
        for page in 0 1 2 3 4 5 6 7 8 9; do
          shot $f "tutorial_p$page"
          echo "$((f + 1)) tap 1670 $(at 'hh / 2.3')"   # next page
          f=$((f + 3))
        done
        # The beasts' page, shown when the first egg hatches.
        echo "$f set GUI TutorialImage 10"
        shot $((f + 2)) tutorial_p10
        echo "$((f + 3)) tap 234 $(at 'hh / 7')"       # close
        f=$((f + 6))
        shot $f screen
        echo "$((f + 1)) tap 1800 $((150 + top))"      # the gear
        shot $((f + 3)) game_menu
        f=$((f + 4))
        for d in "-870 dialog_new_game" "-600 dialog_save" "-80 dialog_tutorial" \
                 "180 dialog_help" "440 dialog_support"; do
          echo "$f tap $(item ${d% *})"
          shot $((f + 2)) "${d#* }"
          echo "$((f + 3)) tap $no"
          f=$((f + 5))
        done
        echo "$f tap $(item -600)"                     # save, for real
        echo "$((f + 2)) tap $yes"
        shot $((f + 4)) toast_save                     # Android says so
        f=$((f + 6))
        echo "$f tap 1800 $((150 + top))"
        shot $((f + 2)) game_menu_saved                # now with the load
        echo "$((f + 3)) tap $(item -340)"
        shot $((f + 5)) dialog_load
        echo "$((f + 6)) tap $no"
        echo "$((f + 8)) tap $(item 810)"              # "CHIUDI MENU"
        f=$((f + 11))
        # The hire button, with wheat to pay: its toast.
        echo "$f set village QtyRisorsaFrumentoStorage 100"
        echo "$((f + 1)) tap 88 $((732 + top))"
        shot $((f + 3)) toast_hire
        f=$((f + 45))
        # The prompt bars, put up as their buttons would (seed 7's villagers).
        echo "$f set GUI SeguiVillagerApp 100098"
        echo "$f set GUI ChangeLavoro 1"
        shot $((f + 2)) prompt_job_house
        echo "$((f + 3)) set GUI ChangeLavoro 0"
        echo "$((f + 3)) set GUI ChangingLavoro 1"
        echo "$((f + 3)) set GUI Casa Caserma"
        shot $((f + 5)) prompt_job_list
        echo "$((f + 6)) tap 100 $(at 'hh - 1000')"    # the job list's cancel
        f=$((f + 8))
        echo "$f hero 0"
        echo "$((f + 1)) set GUI EroeID 100089"
        echo "$((f + 1)) set GUI ChooseEroeTarget 1"
        shot $((f + 3)) prompt_dungeon
        echo "$((f + 4)) set GUI ChooseEroeTarget 0"
        echo "$((f + 4)) set 100098 Lavoro Soldato"
        echo "$((f + 4)) set GUI SeguiVillagerApp 100098"
        echo "$((f + 4)) set GUI ChooseSoldatiEroe 1"
        shot $((f + 6)) prompt_soldiers
        echo "$((f + 7)) set GUI ChooseSoldatiEroe 0"
        f=$((f + 9))
        # The toasts the interface raises, each as it is worded.
        for t in "Lavoro Assegnato" "Soldato Assegnato" "Nessun Eroe Disponibile" \
                 "Spedizione Dungeon Avviata" "Salvataggio danneggiato: caricato il precedente" \
                 "Nessun salvataggio valido: la partita continua" \
                 "CONNESSIONE INTERNET ASSENTE! PER CONTINUARE A GIOCARE RIPRISTINA LA CONNESSIONE"; do
          echo "$f set GUI ToastMessage $(say "$t" "$lang")"
          n=$(printf '%s' "$t" | cut -c1-12 | tr -c 'A-Za-z\n' '_' | tr 'A-Z' 'a-z')
          shot $((f + 1)) "toast_$n"
          f=$((f + 2))
        done
        echo "$f set GUI ToastMessage _"              # a blank: nothing to show
        # The dismissal dialog, as the panel's dismiss button leaves it.
        echo "$((f + 1)) set GUI SeguiVillager 100098"
        echo "$((f + 2)) set GUI UccidiVillager 1"
        shot $((f + 4)) dialog_dismiss
      } > "$script"
      run "$size" "$cfg" "$script" "$saves"

      # The start room again, with the save to continue.
      script="$out/${tag}_continue.txt"
      shot 16 menu_continue > "$script"
      run "$size" "$cfg" "$script" "$saves"

      if [ "$os" = android ]; then
        # Offline: the slow-down's toast over the start room.
        printf 'language = %s\nos = android\nnetwork = disconnected\n' "$lang" > "$out/${tag}_offline.cfg"
        shot 90 menu_offline > "$out/${tag}_offline.txt"
        run "$size" "$out/${tag}_offline.cfg" "$out/${tag}_offline.txt"
        # The storage permission asked for at launch, and refused.
        printf 'language = %s\nos = android\nstorage_permission = refused\nstorage_permission_request = refuse\n' \
          "$lang" > "$out/${tag}_permission.cfg"
        shot 2 menu_permission > "$out/${tag}_permission.txt"
        run "$size" "$out/${tag}_permission.cfg" "$out/${tag}_permission.txt" || true
      fi
    done
  done
done

if command -v montage > /dev/null; then
  mkdir -p "$out/sheets"
  for name in $(ls "$out" | sed -n 's/_[0-9]*x[0-9]*_[a-z]*_[a-z]*\.png$//p' | sort -u); do
    for size in 540x960 600x968; do
      files=()
      for t in it_desktop en_desktop it_android en_android; do
        [ -f "$out/${name}_${size}_$t.png" ] && files+=("$out/${name}_${size}_$t.png")
      done
      montage "${files[@]}" -tile "${#files[@]}x1" -geometry +4+0 "$out/sheets/${name}_$size.png"
    done
  done
fi
echo "screenshots in $out"
