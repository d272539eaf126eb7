#!/usr/bin/env bash
# What start-up costs, step by step: the game and the bare Qt window (bench/baseline.cpp) run
# once each under callgrind on a private Xvfb, and the instructions spent in each step are
# printed side by side. Instruction counts do not depend on how busy the machine is, so the
# table can be compared from run to run and from machine to machine with the same packages;
# bench/startup.sh gives the wall-clock figures.
#
# usage: bench/profile.sh BUILD_DIR
# environment: PROFILE_SECONDS (how long each program runs before it is stopped, default 10;
# it is idle once its first frame is drawn, and runs some thirty times slower under callgrind)
set -euo pipefail

build=${1:?usage: profile.sh BUILD_DIR}
seconds=${PROFILE_SECONDS:-10}
game=$build/enchant-emulator
baseline=$build/bench/bench-baseline
for program in "$game" "$baseline"; do
    [ -x "$program" ] || { echo "profile.sh: $program is not built" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "profile.sh: valgrind is missing (make deps)" >&2; exit 1; }

source "$(dirname "$0")/environment.sh"

# PROGRAM NAME: one run under callgrind, one profile per thread, then every thread's inclusive
# costs in one list of "instructions<TAB>function".
profile() {
    bench_env timeout -s INT "$seconds" valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$work/$2.%p" "$1" >/dev/null 2>>"$work/$2.log" || true
    local file
    for file in "$work/$2".*-*; do
        callgrind_annotate --inclusive=yes --threshold=100 "$file" |
            sed -n 's/^ *\([0-9,]*\) ([ 0-9.]*%)  *\(.*\)$/\1\t\2/p' | tr -d ,
        echo "$(callgrind_annotate "$file" | sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,)	THREAD"
    done >"$work/$2.costs"
    ls "$work/$2".*-01 >/dev/null 2>&1 || { echo "profile.sh: callgrind wrote nothing for $1" >&2; cat "$work/$2.log" >&2; exit 1; }
}
profile "$game" game
profile "$baseline" baseline

# NAME PATTERN: the largest inclusive count of the functions matching PATTERN, in millions.
cost() {
    awk -F'\t' -v pattern="$2" '$2 ~ pattern && $1 > best { best = $1 } END { printf "%.1f", best / 1e6 }' "$work/$1.costs"
}
# NAME: the GUI thread's total and the other threads' together, in millions.
threads() {
    awk -F'\t' '$2 == "THREAD" { n++; if (n == 1) gui = $1; else rest += $1 }
        END { printf "%.1f %.1f", gui / 1e6, rest / 1e6 }' "$work/$1.costs"
}
read -r game_gui game_rest <<<"$(threads game)"
read -r baseline_gui baseline_rest <<<"$(threads baseline)"

echo
echo "Instructions (millions) from exec until the program was stopped $seconds s later, idle since its first frame."
echo "Each step counts everything it called; a step may run inside another, and on either thread."
printf '%-52s %10s %10s\n' "" game baseline
printf '%-52s %10s %10s\n' "GUI thread, all" "$game_gui" "$baseline_gui"
printf '%-52s %10s %10s\n' "other threads, all" "$game_rest" "$baseline_rest"
while IFS='|' read -r label pattern; do
    printf '%-52s %10s %10s\n' "$label" "$(cost game "$pattern")" "$(cost baseline "$pattern")"
done <<'STEPS'
dynamic loading and relocation|:dl_main
QApplication constructed (display connection)|QApplication::QApplication\(int&
font configuration read (fontconfig)|FcInitLoadConfigAndFonts
font families listed (Qt's font database)|QFontconfigDatabase::populateFontDatabase\(\)
embedded comic face registered|QFontDatabase::addApplicationFont\(QString const&\)
both screens built, first battle turn included|ui::SingleScreen<Form1>::instance\(\)
window icon decoded|QIcon::QIcon\(QString const&\)
pictures decoded|ui::Picture::load\(\)
window titles encoded (Xlib locale tables)|XmbTextListToTextProperty
first frame painted and sent|QWidgetRepaintManager::paintAndFlush\(\)
  of it: font engines set up (fontconfig match)|QFontconfigDatabase::setupFontEngine\(
  of it: text shaped (HarfBuzz)|QTextEngine::shape\(int\)
  of it: glyphs rasterised (FreeType)|QFontEngineFT::loadGlyph\(
STEPS
