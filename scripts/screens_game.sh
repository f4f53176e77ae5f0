#!/usr/bin/env bash
# Screenshots of the game itself, for looking at: every view (world, village,
# dungeon; day and night; the four seasons), the in-game screen, every panel
# (villager, job change, houses, heroes, expedition), speech bubbles and the
# village's art at the normal zoom, in Italian and English, on the desktop and
# with the Android stand-in's banner, at 540x960 (0.56) and 600x968 (0.62).
#   scripts/screens_game.sh [BUILD_DIR] [OUT_DIR] [SIZE LANG OS]
# The last three, when given, take one combination only (e.g. 540x960 en android).
# Each picture is OUT_DIR/NAME_SIZE_LANG_OS.png, beside the scripts played.
# With ImageMagick's montage present, OUT_DIR/sheets/ gets a sheet for each
# picture and size, its forms (languages and systems) side by side.
set -euo pipefail
build=${1:-build/release}
out=${2:-build/screens_game}
mkdir -p "$out"
game="$build/app/hollowmere"

sizes=(540x960 600x968)
langs=(it en)
oses=(desktop android)
if [[ $# -ge 5 ]]; then sizes=("$3"); langs=("$4"); oses=("$5"); fi

calc() { awk "BEGIN { printf \"%.0f\", $1 }"; }

for size in "${sizes[@]}"; do
  w=${size%x*}; h=${size#*x}
  # The interface is 1920 units across; its height follows the aspect, rounded
  # to two decimals as the game does.
  rateo=$(awk -v w="$w" -v h="$h" 'BEGIN { printf "%.2f", w / h }')
  hh=$(awk -v r="$rateo" 'BEGIN { printf "%.4f", 1920 / r }')
  # The room's view at the village's normal zoom: 300 pixels across.
  vh=$(calc "300 * $h / $w")
  line() { calc "$hh / 2 + 20 + ($1 - 0.5) * $hh / 16"; }   # villager panel line q
  close_x=$(calc "1920 / 8.2"); close_y=$(calc "$hh / 7")     # the tutorial's close
  panel_close_y=$(calc "$hh / 2 - 40")
  for lang in "${langs[@]}"; do
    for os in "${oses[@]}"; do
      tag="${size}_${lang}_${os}"
      cfg="$out/$tag.cfg"
      printf 'language = %s\nos = %s\n' "$lang" "$os" > "$cfg"
      # The banner's height moves the top controls down (Android only).
      if [[ $os == android ]]; then top=$(calc "50 / $h * $hh"); else top=0; fi
      start() {
        echo "20 tap 960 660"
        echo "33 tap $close_x $close_y"
      }
      run() {  # run SCENARIO SEED: plays $out/$tag.SCENARIO.txt
        "$game" --headless --seed "$2" --size "$size" --config "$cfg" --script "$out/$tag.$1.txt"
      }
      shot() { echo "$1 screenshot $out/${2}_$tag.png"; }

      # --- the screen, the views, the seasons and the house panels (seed 7)
      {
        start
        shot 40 world_day
        echo "41 tap 325 $(calc "720 + $top")"       # collapse the resource bar
        shot 43 bar_collapsed
        echo "44 tap 325 $(calc "100 + $top")"       # open it again
        echo "46 tap 1800 $(calc "750 + $top")"      # the heroes' list: empty
        shot 48 heroes_empty
        echo "49 tap 1800 $(calc "750 + $top")"
        echo "50 tap 1800 $(calc "400 + $top")"      # the view toggle: into the village
        echo "56 view 530 470 300 $vh"
        shot 62 village_day_north
        echo "63 view 530 820 300 $vh"
        shot 69 village_day_south
        f=70
        # Each starting house, tapped at its tap point, then closed.
        for hp in Boscaiolo:710:552 Minatore:854:968 Contadino:454:968 Allevatore:758:760 \
                  Fabbro:870:824 Muratore:886:1080 Costruttore_Navale:454:808 Caserma:646:776; do
          IFS=: read -r name hx hy <<< "$hp"
          echo "$f view $((hx - 150)) $((hy - vh / 3)) 300 $vh"
          echo "$((f + 6)) tap_room $hx $hy"
          shot $((f + 8)) "house_$name"
          echo "$((f + 9)) tap 100 $panel_close_y"
          f=$((f + 12))
        done
        # Night: the clock set to ten in the evening; the dark comes on in a
        # few dozen frames.
        echo "$f set Lilith Ora 22"
        echo "$f view 530 700 300 $vh"
        shot $((f + 60)) village_night
        echo "$((f + 61)) tap 1800 $(calc "400 + $top")"   # out to the world map
        shot $((f + 68)) world_night
        echo "$((f + 69)) set Lilith Ora 12"
        f=$((f + 72))
        # The seasons: the day moved into each; the change comes at the next tick.
        for sd in Estate:6 Autunno:10 Inverno:14 Primavera:2; do
          IFS=: read -r season day <<< "$sd"
          echo "$f set Lilith Giorno $day"
          shot $((f + 20)) "world_$season"
          echo "$((f + 21)) tap 1800 $(calc "400 + $top")"
          echo "$((f + 22)) view 530 700 300 $vh"
          shot $((f + 30)) "village_$season"
          echo "$((f + 31)) tap 1800 $(calc "400 + $top")"
          f=$((f + 40))
        done
      } > "$out/$tag.screen.txt"
      run screen 7

      # --- the houses a new village lacks, each stood on an empty spot (seed 7)
      {
        start
        echo "38 tap 1800 $(calc "400 + $top")"
        echo "40 view 550 900 300 $vh"
        echo "40 set village QtyRisorsaFrumentoStorage 40"
        shot 46 village_hire
        f=50
        for hk in Costruttore_Carri:CostruttoreCarri Panettiere:Panettiere Pescatore:Pescatore \
                  Fioraio:Fioraio Apicoltore:Apicoltore Alleva_Bestie:AllevaBestie \
                  Armaiolo:Armaiolo Accademia_Maghi:AccademiaMaghi; do
          IFS=: read -r name field <<< "$hk"
          echo "$f set village Casa$field 1"
          echo "$f set village Casa${field}X 700"
          echo "$f set village Casa${field}Y 1000"
          echo "$((f + 2)) tap_room 700 1000"
          shot $((f + 4)) "house_$name"
          echo "$((f + 5)) tap 100 $panel_close_y"
          echo "$((f + 6)) set village Casa${field}X -4"
          echo "$((f + 6)) set village Casa${field}Y -4"
          f=$((f + 10))
        done
      } > "$out/$tag.houses.txt"
      run houses 7

      # --- a villager's panel, the job change and the dismiss dialog (seed 7;
      # Daniele, 100098, mills about (714, 1166) on the first morning)
      {
        start
        echo "36 set 100098 Lavoro Pescatore"
        echo "36 set 100098 Partner Zita"
        echo "36 set 100098 PartnerId 100094"
        echo "36 set village QtyRisorsaNaviStorage 2"
        echo "38 tap 1800 $(calc "400 + $top")"
        echo "40 view 550 1000 300 $vh"
        echo "41 tap_room 714 1166"
        shot 42 villager_panel
        echo "45 tap $(calc "1920 / 1.57") $(line 6.45)"          # the boat
        shot 46 villager_boat
        echo "55 tap $(calc "1920 / 7.7") $(line 6.4)"            # "Cambia Lavoro"
        echo "56 view 700 700 300 $vh"
        shot 57 job_house_step
        echo "58 tap_room 870 824"                                # the smithy
        shot 59 job_list
        echo "61 tap $(calc "1920 / 7") $(line 4.9)"              # "Fabbro"
        shot 62 job_assigned
        echo "70 tap_room 714 1166"
        echo "70 view 550 1000 300 $vh"
        echo "72 set GUI SeguiVillager 100094"
        echo "72 set GUI TapVillager 1"
        echo "72 set GUI EspandiMenuVillager 1"
        shot 74 villager_panel_partner
        echo "75 tap 1820 $panel_close_y"                         # dismiss
        shot 77 dismiss_dialog
        echo "78 tap $(calc "1920 / 2 + 400") $(calc "$hh / 2 + 130")"   # "No"
        echo "80 speed 2"
        echo "200 view 700 800 300 $vh"
        shot 206 village_walking
        echo "500 view 700 650 300 $vh"
        shot 506 village_at_work
        echo "700 view 420 880 300 $vh"
        shot 706 village_farm
      } > "$out/$tag.villager.txt"
      run villager 7

      # --- heroes and an expedition (seed 5, as scripts/expedition.txt)
      {
        start
        echo "40 stocks 8"
        echo "40 hero 0"
        for s in 1 2 3 4; do echo "40 job $s Soldato"; done
        echo "40 job 5 Arciere"
        for s in 1 2 3 4; do echo "42 attach $s 0"; done
        echo "46 tap 1800 $(calc "750 + $top")"          # the heroes' list
        shot 48 heroes_list
        echo "50 tap 1800 $(calc "1000 + $top")"         # hero slot 1: his panel
        shot 52 hero_panel
        echo "53 tap $(calc "1920 / 2.75") $(line 6.45)" # the flag: choose a site
        shot 60 hero_choose_site
        echo "61 tap 100 $(calc "$hh - 760")"            # cancel
        echo "62 tap 1800 $(calc "340 + $top")"          # back into the village
        echo "64 set GUI SeguiVillager 100095"
        echo "64 set GUI TapVillager 1"
        echo "64 set GUI EspandiMenuVillager 1"
        shot 66 archer_panel
        echo "67 tap $(calc "1920 / 2.75") $(line 6.45)" # "Assegna Eroe"
        shot 70 soldier_choose_hero
        echo "71 tap 100 $(calc "$hh - 760")"
        echo "80 tap 1800 $(calc "750 + $top")"          # close the list
        echo "150 send 0"
        echo "300 look 0"
        shot 308 expedition_briefing
        echo "1600 explore 0"
        echo "1750 explore 0"
        echo "1900 explore 0"
        echo "1992 look 0"
        shot 2000 expedition_fight
        echo "2001 tap 1800 $(calc "750 + $top")"
        echo "2003 tap 1800 $(calc "1000 + $top")"       # his dungeon panel
        shot 2006 expedition_panel
        echo "2007 tap 100 $(calc "$hh / 2 + 420")"
        echo "2050 explore 0"
        echo "2060 look 0"
        shot 2068 expedition_fight2
        echo "2100 escape 0"
        echo "2152 look 0"
        shot 2160 expedition_escape
        echo "3400 look 0"
        shot 3408 expedition_home
      } > "$out/$tag.heroes.txt"
      run heroes 5
    done
  done
done

if command -v montage > /dev/null; then
  mkdir -p "$out/sheets"
  for name in $(ls "$out" | sed -n 's/_[0-9]*x[0-9]*_[a-z]*_[a-z]*\.png$//p' | sort -u); do
    for size in "${sizes[@]}"; do
      files=()
      for os in "${oses[@]}"; do
        for lang in "${langs[@]}"; do
          [ -f "$out/${name}_${size}_${lang}_$os.png" ] && files+=("$out/${name}_${size}_${lang}_$os.png")
        done
      done
      ((${#files[@]} > 0)) || continue
      montage "${files[@]}" -tile "${#files[@]}x1" -geometry +4+0 "$out/sheets/${name}_$size.png"
    done
  done
fi
echo "screenshots in $out"
