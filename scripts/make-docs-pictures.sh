#!/usr/bin/env bash
# Makes the README's pictures in docs/ from the program itself, without a screen:
#   docs/main-window.png    the main window with one station of the cross-section example;
#   docs/printed-sheet.png  one sheet of that station as the program prints it;
#   docs/station-sheets.png all of that station's sheets, laid out as they go together.
# The sheets are printed to PDF by the program (Letter, portrait, 0.25 in margins, 300 dpi) and
# rendered with pdftoppm. The scripted platform's fixed clock stands in for the real one, so
# every run writes the same bytes. Run it after ./test.sh, which builds into build/.
# Usage: scripts/make-docs-pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."

example=examples/SampleKayakXsVSPF.txt
station=260      # the station shown and printed, by its position in the file
single=A1        # the sheet shown on its own
single_dpi=60    # rendering resolutions: the sheet on its own, and each sheet of the set
set_dpi=24

for tool in pdftoppm pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
# ./test.sh has built it already; the same configuration as there, should build/ be missing.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target docpictures >/dev/null
docpictures=build/tests/tools/docpictures

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi
# Fonts and locale as the tests have them, whatever the caller's shell says.
export LC_ALL=C.UTF-8 LANG=C.UTF-8

"$docpictures" shoot "$example" "$station" "$work" >/dev/null
pdf="$work/sections.pdf"

# The station's pages, each with its sheet id, read from the text the program printed on it.
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
sheets=()
single_page=
for ((page = 1; page <= pages; page++)); do
    text=$(pdftotext -f "$page" -l "$page" "$pdf" -)
    grep -qE "Position: ${station}([^0-9]|\$)" <<<"$text" || continue
    id=$(grep -oE 'Grid : [A-Z]+[0-9]+' <<<"$text" | head -n 1 | sed 's/^Grid : //')
    if [ -z "$id" ]; then
        echo "page $page of station $station carries no sheet id" >&2
        exit 1
    fi
    pdftoppm -r "$set_dpi" -f "$page" -l "$page" -singlefile -png "$pdf" "$work/set-$id"
    sheets+=("$id=$work/set-$id.png")
    if [ "$id" = "$single" ]; then single_page=$page; fi
done
if [ ${#sheets[@]} -eq 0 ] || [ -z "$single_page" ]; then
    echo "the print holds no sheet $single of station $station" >&2
    exit 1
fi
pdftoppm -r "$single_dpi" -f "$single_page" -l "$single_page" -singlefile -png "$pdf" "$work/single"

mkdir -p docs
cp "$work/main-window.png" docs/main-window.png
"$docpictures" sheet "$work/single.png" docs/printed-sheet.png
"$docpictures" montage docs/station-sheets.png "${sheets[@]}"
ls -l docs/main-window.png docs/printed-sheet.png docs/station-sheets.png | awk '{ print $5, $9 }'
