#!/usr/bin/env bash
# The results list's header dividers on the X server of scripts/x-session,
# dragged with the mouse, on an empty list and after a run: the divider of
# column 1 (no width, at the list's left edge) drags it open and it stays
# open, the run filling it with empty cells; a drag of column 2's divider
# moves it while the button is down and snaps back at release; a double-click
# on column 1's divider closes it; the rows' cells move with the header. The
# header's section edges are found on the screen by their border colour; the
# screenshots stay in SHOTS.
# Usage: scripts/x-session DIR -- xvfb_dividers_test.sh PROGRAM SHOTS
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
shots=$2
mkdir -p "$shots"

start_window "$program"
poll 300 maximized || fail "not maximized: $state"

# The x of each section's left border in the header: the columns of the
# screen's top 300 rows with a vertical line of the theme's divider colour
# (#b3b7be) at least 15 pixels long.
edges() { # SCREENSHOT
  convert "$1" -crop 1280x300+0+0 +repage -fill black +opaque "#b3b7be" -fill white \
    -opaque "#b3b7be" -colorspace Gray -scale "1280x1!" -depth 16 txt:- |
    sed -n 's/^\([0-9]*\),0: (\([0-9.]*\).*/\1 \2/p' |
    awk '$2 >= 65535 * 15 / 300 { printf "%s%d", (n++ ? " " : ""), $1 } END { print "" }'
}
# The middle row of the line at X.
header_row() { # SCREENSHOT X
  convert "$1" -crop "1x300+$2+0" +repage txt:- | grep -i '#B3B7BE' | cut -d, -f2 | cut -d: -f1 |
    awk '{ s += $1; n++ } END { print int(s / n) }'
}
read -r ratio_end _ < <(edges "$work/before.png")
header_y=$(header_row "$work/before.png" "$ratio_end")
term_end=$((ratio_end + 350))
list_left=$((ratio_end - 400)) # column 1's divider, the list's left edge
echo "empty list: section edges $(edges "$work/before.png"), header row $header_y, list from $list_left"
[ "$(edges "$work/before.png")" = "$ratio_end $term_end" ] || fail "unexpected header: $(edges "$work/before.png")"

# How many dark (text) pixels a rectangle of a screenshot holds.
dark_pixels() { # SCREENSHOT WIDTH HEIGHT X Y
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -threshold 50% -negate \
    -format "%[fx:round(mean*w*h)]" info:
}
# The first rows' cells follow the header: the ratio texts end just left of
# EDGE, the right edge of the ratio column, and nothing stands just right of
# it (the term texts stand against the term column's far edge).
cells_follow() { # SCREENSHOT EDGE
  local inside outside
  inside=$(dark_pixels "$1" 12 80 $(($2 - 14)) $((header_y + 25)))
  outside=$(dark_pixels "$1" 40 80 $(($2 + 4)) $((header_y + 25)))
  if [ "$inside" -le 20 ] || [ "$outside" -ne 0 ]; then
    fail "the cells do not follow the header at $2 ($inside pixels inside, $outside outside)"
  fi
}

# Drags from FROM to TO along the header, the button still down, and takes
# SHOT once the screen has shown it and settled.
drag() { # FROM TO SHOT
  xdotool mousemove "$1" "$header_y" mousedown 1 mousemove $(($1 + ($2 - $1) / 2)) "$header_y" \
    mousemove "$2" "$header_y"
  wait_for_change 300 "$work/last.png" "$3" 50
  wait_until_settled 300 "$3"
}
cp "$work/before.png" "$work/last.png"

# Column 1 opens by 100 pixels: its divider and the others move right.
drag $((list_left + 1)) $((list_left + 101)) "$work/dragging.png"
xdotool mouseup 1
wait_until_settled 300 "$shots/column-1-open.png"
cp "$shots/column-1-open.png" "$work/last.png"
want="$((list_left + 100)) $((ratio_end + 100)) $((term_end + 100))"
[ "$(edges "$shots/column-1-open.png")" = "$want" ] ||
  fail "column 1 did not open: edges $(edges "$shots/column-1-open.png"), want $want"
echo "column 1 dragged open: edges $want"

# Column 2's divider follows the mouse while the button is down, and snaps
# back when it is let go.
drag $((ratio_end + 100)) $((ratio_end + 40)) "$shots/column-2-dragging.png"
during="$((list_left + 100)) $((ratio_end + 40)) $((term_end + 40))"
[ "$(edges "$shots/column-2-dragging.png")" = "$during" ] ||
  fail "column 2 does not follow the drag: edges $(edges "$shots/column-2-dragging.png"), want $during"
cp "$shots/column-2-dragging.png" "$work/last.png"
xdotool mouseup 1
wait_for_change 300 "$work/last.png" "$work/released.png" 50
wait_until_settled 300 "$shots/column-2-released.png"
[ "$(edges "$shots/column-2-released.png")" = "$want" ] ||
  fail "column 2 did not snap back: edges $(edges "$shots/column-2-released.png"), want $want"
echo "column 2 followed the drag ($during) and snapped back"

# A run keeps column 1 open, with empty cells, the scroll bar at the left.
xdotool mousemove $((list_left + 600)) $((header_y + 300))
cp "$shots/column-2-released.png" "$work/before.png"
run_root2_from_menu "$shots/run.png"
read -r first_edge _ < <(edges "$shots/run.png")
viewport_left=$((first_edge - 100))
want="$first_edge $((first_edge + 400)) $((first_edge + 750))"
[ "$(edges "$shots/run.png")" = "$want" ] || fail "after the run: edges $(edges "$shots/run.png"), want $want"
cells_follow "$shots/run.png" $((first_edge + 400))
# Column 1's cells, a strip below the header, hold no text: one colour.
colours=$(convert "$shots/run.png" -crop "90x300+$((viewport_left + 5))+$((header_y + 40))" +repage \
  -format %k info:)
[ "$colours" -le 2 ] || fail "column 1's cells are not empty ($colours colours)"
echo "after the run: edges $want, column 1's cells empty"

# Dragged open further on the filled list, then closed by a double-click.
cp "$shots/run.png" "$work/last.png"
drag $((first_edge)) $((first_edge + 50)) "$work/dragging.png"
xdotool mouseup 1
wait_until_settled 300 "$shots/column-1-wider.png"
want="$((first_edge + 50)) $((first_edge + 450)) $((first_edge + 800))"
[ "$(edges "$shots/column-1-wider.png")" = "$want" ] ||
  fail "column 1 did not widen: edges $(edges "$shots/column-1-wider.png"), want $want"
cells_follow "$shots/column-1-wider.png" $((first_edge + 450))
cp "$shots/column-1-wider.png" "$work/last.png"
xdotool mousemove $((first_edge + 50)) "$header_y" click --repeat 2 --delay 80 1
wait_for_change 300 "$work/last.png" "$work/closed.png" 50
wait_until_settled 300 "$shots/column-1-closed.png"
want="$((viewport_left + 400)) $((viewport_left + 750))"
[ "$(edges "$shots/column-1-closed.png")" = "$want" ] ||
  fail "a double-click did not close column 1: edges $(edges "$shots/column-1-closed.png"), want $want"
cells_follow "$shots/column-1-closed.png" $((viewport_left + 400))
echo "column 1 widened on the filled list, then closed by a double-click"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
