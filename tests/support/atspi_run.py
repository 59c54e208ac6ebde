#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives one run of the window through the accessibility bus (AT-SPI): the
menu item of a kind is triggered, then the rows of the results list are read
back and compared with EXPECTED, morvane-table's lines for the same run.

With --window, also what a screen reader meets in the window after the run:
the names and roles of the window, the menu bar, the fields and the list; the
list's description, which says how many rows it holds; three columns (the
empty caption column is not shown to assistive tools), whose headers stand
where they are drawn, above the cells of their column, ratio at the left.
With --keyboard (X11: keys are sent with xdotool to the active window), F10
opens the first menu with the focus in the menu bar, Left and Right move
between the two menus keeping it there, and Escape twice gives it back.
With --restore (X11: wmctrl and xwininfo), the window taken out of its
maximized state has a client area of 1265 x 761 below the menu bar.

Usage: atspi_run.py [--window] [--keyboard] [--restore] MENU_ITEM EXPECTED_FILE"""
import subprocess
import sys
import time

import pyatspi

DEADLINE_SECONDS = 300  # bounds a hang only
WINDOW_TITLE = "חישוב יחסי גדילה דינאמיים"
CAPTIONS = ["היחס", "הרצף", "נוסחאת החישוב"]
MENUS = ["פעולות", "מצע איברים"]


def wait_for(what, probe):
    end = time.monotonic() + DEADLINE_SECONDS
    while True:
        found = probe()
        if found is not None:
            return found
        if time.monotonic() > end:
            sys.exit(f"FAILED: no {what} on the accessibility bus")
        time.sleep(0.2)


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Morvane":
            return app
    return None


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def has_state(accessible, state):
    accessible.clear_cache()
    return accessible.getState().contains(state)


def check_window(app, results, rows):
    """Names, roles, the row count and the header positions."""
    for role, name in [(pyatspi.ROLE_FRAME, WINDOW_TITLE), (pyatspi.ROLE_MENU_BAR, "תפריט ראשי"),
                       (pyatspi.ROLE_MENU_ITEM, MENUS[0]), (pyatspi.ROLE_MENU_ITEM, MENUS[1]),
                       (pyatspi.ROLE_TEXT, "האיבר הראשון ברצף"),
                       (pyatspi.ROLE_TEXT, "האיבר השני ברצף")]:
        if find(app, role, name) is None:
            sys.exit(f"FAILED: no {role.value_nick} named {name}")
    if results.getRole() != pyatspi.ROLE_TREE:
        sys.exit(f"FAILED: the results list is a {results.getRoleName()}, not a tree")
    if results.description != f"{rows} שורות":
        sys.exit(f"FAILED: the list's description is {results.description!r} after {rows} rows")
    table = results.queryTable()
    if table.nColumns != 3 or results.childCount != (rows + 1) * 3:
        sys.exit(f"FAILED: {table.nColumns} columns and {results.childCount} children; "
                 f"want 3 and {(rows + 1) * 3} (the caption column hidden)")
    lefts = []
    for column, caption in enumerate(CAPTIONS):
        header = table.getColumnHeader(column)
        cell = table.getAccessibleAt(0, column)
        if header.name != caption or header.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER:
            sys.exit(f"FAILED: column {column}'s header is {header.getRoleName()} {header.name!r}")
        hx, hy, hw, hh = extents(header)
        cx, cy, cw, _ = extents(cell)
        # The header stands above its cells (the header's viewport and the
        # list's may differ by a frame line).
        if abs(hx - cx) > 2 or abs(hw - cw) > 2 or not hy < cy <= hy + hh + 2:
            sys.exit(f"FAILED: header {caption} at {hx},{hy} {hw}x{hh}, "
                     f"its first cell at {cx},{cy} {cw} wide")
        lefts.append(hx)
        print(f"header {caption}: x {hx}, width {hw}, above its cells at x {cx}")
    if lefts != sorted(lefts):
        sys.exit(f"FAILED: the headers stand at {lefts}: not ratio, term, formula from the left")


def check_keyboard(app):
    """F10, Left, Right and Escape keep the focus where a screen reader expects it."""
    menu_bar = find(app, pyatspi.ROLE_MENU_BAR, "תפריט ראשי")
    menus = [find(menu_bar, pyatspi.ROLE_MENU_ITEM, name) for name in MENUS]
    popups = [m.getChildAtIndex(0) for m in menus]
    inside = [find(app, pyatspi.ROLE_TEXT, "האיבר הראשון ברצף"),
              find(app, pyatspi.ROLE_TEXT, "האיבר השני ברצף"),
              find(app, pyatspi.ROLE_TREE, "תוצאות")]
    focused = [a for a in inside if has_state(a, pyatspi.STATE_FOCUSED)]
    if len(focused) != 1:
        sys.exit(f"FAILED: {len(focused)} of the fields and the list have the focus before F10")

    def state(what, showing):
        """Waits until the menu SHOWING (or none) is open and the menu bar
        alone holds the focus."""
        def now():
            opened = [has_state(p, pyatspi.STATE_SHOWING) for p in popups]
            want = [i == showing for i in range(len(popups))]
            in_bar = has_state(menu_bar, pyatspi.STATE_FOCUSED)
            elsewhere = any(has_state(a, pyatspi.STATE_FOCUSED) for a in inside)
            return True if opened == want and in_bar and not elsewhere else None
        wait_for(what, now)
        print(f"{what}: the menu bar holds the focus")

    def key(name):
        subprocess.run(["xdotool", "key", name], check=True)

    key("F10")
    state(f"menu {MENUS[0]} open after F10", 0)
    key("Left")
    state(f"menu {MENUS[1]} open after Left", 1)
    key("Right")
    state(f"menu {MENUS[0]} open after Right", 0)
    key("Escape")
    state("no menu open after Escape", None)
    key("Escape")
    wait_for("focus back after the second Escape",
             lambda: True if has_state(focused[0], pyatspi.STATE_FOCUSED)
             and not has_state(menu_bar, pyatspi.STATE_FOCUSED) else None)
    print(f"second Escape: the focus is back on {focused[0].name}")


def check_restored(app):
    """Un-maximized, the client area below the (themed) menu bar is 1265 x 761."""
    window = find(app, pyatspi.ROLE_FRAME, WINDOW_TITLE)
    menu_bar = find(app, pyatspi.ROLE_MENU_BAR, "תפריט ראשי")
    subprocess.run(["wmctrl", "-r", WINDOW_TITLE, "-b", "remove,maximized_vert,maximized_horz"],
                   check=True)
    last = [None]

    def settled():
        window.clear_cache()
        menu_bar.clear_cache()
        now = (extents(window), extents(menu_bar))
        same, last[0] = now == last[0], now
        restored = now[0][2] < 1280
        return now if same and restored else None

    wait_for("un-maximized window", settled)
    (x, y, width, height), (_, _, _, bar_height) = last[0]
    xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{WINDOW_TITLE}$"],
                         check=True, capture_output=True, text=True).stdout.split()[0]
    info = subprocess.run(["xwininfo", "-id", xid], check=True, capture_output=True,
                          text=True).stdout
    x_height = int(info.split("Height:")[1].split()[0])
    print(f"restored: client {width}x{height} at {x},{y} (xwininfo: {x_height} high), "
          f"menu bar {bar_height} high")
    if x_height != height:
        sys.exit(f"FAILED: the client window is {x_height} high, its accessible frame {height}")
    if (width, height - bar_height) != (1265, 761):
        sys.exit(f"FAILED: the client area below the menu bar is {width}x{height - bar_height}, "
                 "want 1265x761")


def main():
    args = sys.argv[1:]
    window = "--window" in args
    keyboard = "--keyboard" in args
    restore = "--restore" in args
    menu_item_name, expected_file = [a for a in args if not a.startswith("--")]
    with open(expected_file, encoding="utf-8") as f:
        expected = [line.split("\t") for line in f.read().splitlines()]

    app = wait_for("application Morvane", application)
    item = wait_for(f"menu item {menu_item_name}",
                    lambda: find(app, pyatspi.ROLE_MENU_ITEM, menu_item_name))
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)

    results = wait_for("results list", lambda: find(app, pyatspi.ROLE_TREE, "תוצאות")
                       or find(app, pyatspi.ROLE_TREE_TABLE, "תוצאות"))
    table = results.queryTable()
    wait_for(f"{len(expected)} rows", lambda: True if table.nRows == len(expected) else None)
    rows = [[table.getAccessibleAt(r, c).name for c in range(3)] for r in range(table.nRows)]
    for number, (got, want) in enumerate(zip(rows, expected), 1):
        if got != want:
            sys.exit(f"FAILED: row {number} reads {got}, morvane-table prints {want}")
    print(f"read back {len(rows)} rows through AT-SPI, as morvane-table prints them")
    if window:
        check_window(app, results, len(rows))
    if keyboard:
        check_keyboard(app)
    if restore:
        check_restored(app)


if __name__ == "__main__":
    main()
