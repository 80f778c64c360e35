#!/bin/sh
# Renders the PNGs of assets/pictures from their SVG sources; the PNGs are committed, so only
# someone who changes a drawing needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
appid=io.github.vantry.Vantry

render() { # render SOURCE.svg OUTPUT.png SIZE-IN-PIXELS [HEIGHT]
    mkdir -p "$(dirname "$2")"
    rsvg-convert --width "$3" --height "${4:-$3}" --output "$2" "$1"
}

# Application icon: hand-placed pixels up to 32, the vector drawing above.
render vantry-16.svg hicolor/16x16/apps/$appid.png 16
render vantry-24.svg hicolor/24x24/apps/$appid.png 24
# the 24-pixel drawing keeps a one-pixel margin, so its inner 22 x 22 is the 22-pixel icon
mkdir -p hicolor/22x22/apps
rsvg-convert --page-width 22 --page-height 22 --left=-1 --top=-1 \
    --output hicolor/22x22/apps/$appid.png vantry-24.svg
render vantry-32.svg hicolor/32x32/apps/$appid.png 32
for size in 48 64 128 256; do
    render vantry.svg hicolor/${size}x$size/apps/$appid.png $size
done
mkdir -p hicolor/scalable/apps
cp vantry.svg hicolor/scalable/apps/$appid.svg

# Pointer, at every zoom step of the game (32 pixels at 100 %), and the window icon of the
# secondary windows, pixel for pixel.
for size in 32 40 48 56 64 80 96; do
    render cursor.svg cursor-$size.png $size
done
render helpicon.svg helpicon.png 32

# Button icons (20 pixels at 100 %), in sizes for the zoom steps and screens scaled by two.
for icon in trashcard betup betdown; do
    for size in 24 48 72 96; do
        render $icon.svg $icon-$size.png $size
    done
done

# The exit window's picture, drawn at twice the 81 x 73 pixels it fills at 96 DPI.
render goodbye.svg goodbye.png 162 146
