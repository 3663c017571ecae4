#!/bin/sh
# Makes the clips that ffmpeg writes as 8-bit palette video (rawvideo, pal8) and as 16-, 24- and
# 32-bit uncompressed video, and ffmpeg's own decoding of them as 24-bit RGB frames, which the
# clip reader's test compares against.
# The outputs are committed; run this again only to change them (needs ffmpeg).
set -eu
cd "$(dirname "$0")"

source="testsrc=size=37x21:rate=10:duration=0.5"
# One palette for the whole clip, or a new one for every frame (palette-change chunks).
one_palette="split[a][b];[a]palettegen=max_colors=32[p];[b][p]paletteuse"
new_palettes="split[a][b];[a]palettegen=max_colors=32:stats_mode=single[p];[b][p]paletteuse=new=1"

make() { # output filter [muxer options...]
    output=$1
    filter=$2
    shift 2
    ffmpeg -hide_banner -loglevel error -y -fflags +bitexact -f lavfi -i "$source" \
        -vf "$filter" -c:v rawvideo -pix_fmt pal8 -flags:v +bitexact "$@" "$output"
}

make_colours() { # output pixel-format [muxer options...]
    output=$1
    format=$2
    shift 2
    ffmpeg -hide_banner -loglevel error -y -fflags +bitexact -f lavfi -i "$source" \
        -c:v rawvideo -pix_fmt "$format" -flags:v +bitexact "$@" "$output"
}

make pal8_top_down.avi "$one_palette"
# Rows stored bottom row first: ffmpeg writes the rows as given, so they are flipped first.
make pal8_bottom_up.avi "$one_palette,vflip" -flipped_raw_rgb 1
make pal8_palette_changes.avi "$new_palettes"

make_colours rgb16.avi rgb555le
make_colours rgb24.avi bgr24
make_colours rgb24_bottom_up.avi bgr24 -vf vflip -flipped_raw_rgb 1
make_colours rgb32.avi bgra

for clip in pal8_top_down pal8_palette_changes rgb16 rgb24 rgb32; do
    ffmpeg -hide_banner -loglevel error -y -i "$clip.avi" -f rawvideo -pix_fmt rgb24 "$clip.rgb"
done
ffmpeg -hide_banner -loglevel error -i pal8_bottom_up.avi -f rawvideo -pix_fmt rgb24 - |
    cmp - pal8_top_down.rgb
ffmpeg -hide_banner -loglevel error -i rgb24_bottom_up.avi -f rawvideo -pix_fmt rgb24 - |
    cmp - rgb24.rgb
