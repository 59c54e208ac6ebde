#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives one run of the window through the accessibility bus (AT-SPI): the
menu item of a kind is triggered, then the rows of the results list are read
back and compared with EXPECTED, morvane-table's lines for the same run.

With --window, also what a screen reader meets in the window after the run:
the names and roles of the window, the menu bar, the fields and the list; the
list's description, which says how many rows it holds; three columns (the
empty caption column is not shown to assistive tools), whose headers stand
where they are drawn, above the cells of their column, ratio at the left;
each cell named by its column's caption and value, a row's first by its
number too.
With --keyboard (X11: keys are sent with scripts/x-key to the active window), F10
opens the first menu with the focus in the menu bar, Left and Right move
between the two menus keeping it there, and Escape twice gives it back; Tab
takes the focus to the first start field, where Ctrl+H erases the character
before the caret, as Backspace does.
With --restore (X11: wmctrl and xwininfo), the window taken out of its
maximized state has a client area of 1265 x 761 below the menu bar.
With --chart=CONVERGENCE (X11, after a run of root 2 from 0 and 1), Ctrl+G
opens the chart, and what a screen reader hears is followed as Orca follows
it, by the focus events: the chart with one line (the run, the cursor, the
keys), Enter its whole description with the header and legend, then a point
per key (Home, Right, End, Left, Down, Up), each its series, row, ratio and
correct decimals as morvane-table --convergence prints them in CONVERGENCE,
or where and why the series ends; Escape closes the chart. The transcript is printed.
With --help=HELP_HTML (X11, after --chart or with the main window active), F1
opens the help, walked as Orca walks a document: the dialog, the document
that takes the focus (unnamed in its dialog, its whole text readable),
its headings (the section titles of HELP_HTML, the help's source, in order,
as H moves between them) and its links (the source's links, as K moves);
Tab and Shift+Tab take the focus from link to link, Enter follows one and a
screen reader's press another: each time the view and the caret move to the
link's heading. Escape closes the help. The transcript is printed.

Usage: atspi_run.py [--window] [--keyboard] [--restore] [--chart=CONVERGENCE]
                    [--help=HELP_HTML] MENU_ITEM EXPECTED_FILE"""
import html
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE_SECONDS = 300  # bounds a hang only
X_KEY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "x-key")
WINDOW_TITLE = "חישוב יחסי גדילה דינאמיים"
CAPTIONS = ["היחס", "הרצף", "נוסחאת החישוב"]
MENUS = ["פעולות", "מצע איברים"]
ISOLATE = "\u2066{}\u2069"  # a left-to-right run inside Hebrew text


def cell_names(number, values):
    """A row's cells as a screen reader names them: each by its column's
    caption, the first by the row's number (from 1) too."""
    names = [f"{caption}: {ISOLATE.format(value)}" if value else f"{caption}:"
             for caption, value in zip(CAPTIONS, values)]
    names[0] = f"שורה {ISOLATE.format(number)}, {names[0]}"
    return names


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


def showing(root, role):
    """The first object of ROLE under ROOT that is shown: windows are found
    by their role, and their names (the catalogue's words) checked after."""
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and a.getState().contains(pyatspi.STATE_SHOWING))


def main_frame(app):
    """The main window: the program's frame that holds the menu bar."""
    return pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_FRAME
        and pyatspi.findDescendant(a, lambda b: b.getRole() == pyatspi.ROLE_MENU_BAR) is not None)


def main_window_xid():
    """The main window's X window: the program's window (class Morvane)
    whose first window type is the normal one; the help and the chart are
    dialogs first."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Morvane"],
                           capture_output=True, text=True).stdout.split()
    for xid in found:
        kind = subprocess.run(["xprop", "-id", xid, "_NET_WM_WINDOW_TYPE"],
                              capture_output=True, text=True).stdout
        if re.search(r"= _NET_WM_WINDOW_TYPE_NORMAL(,|$)", kind, re.M):
            return xid
    sys.exit(f"FAILED: no main window among the program's X windows {found}")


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
        # The headers are the list's first children (each cell names its
        # column itself).
        header = results.getChildAtIndex(column)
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
        # Not xdotool, which adds Alt to F10 under some keymaps (scripts/x-key
        # says which).
        subprocess.run([X_KEY, name], check=True)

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


def check_start_field(app):
    """Ctrl+H in a start field erases the character before the caret, as
    Backspace does (X gives it as the backspace character)."""
    results = find(app, pyatspi.ROLE_TREE, "תוצאות")
    field = find(app, pyatspi.ROLE_TEXT, "האיבר הראשון ברצף")

    def key(name):
        subprocess.run([X_KEY, name], check=True)

    def focused(accessible, what):
        wait_for(what, lambda: True if has_state(accessible, pyatspi.STATE_FOCUSED) else None)

    def text():
        return field.queryText().getText(0, -1)

    focused(results, "focus on the list before Tab")
    key("Tab")
    focused(field, "focus on the first start field after Tab")
    before = text()
    # The 7 after Ctrl+H shows, once it is in, that Ctrl+H was taken too.
    keys = ["End", "5", "3", "ctrl+h", "7"]
    for name in keys:
        key(name)
    now = wait_for("7 typed after Ctrl+H", lambda: text() if text().endswith("7") else None)
    if now != before + "57":
        sys.exit(f"FAILED: {' '.join(keys)} in the start field holding {before!r} left {now!r}, "
                 f"want {before + '57'!r}")
    print(f"{' '.join(keys)} in the start field holding {before!r}: {now!r}")
    # The field as it was, typed over.
    for name in ["Home", "shift+End"] + list(before):
        key(name)
    wait_for(f"the start field holding {before!r} again", lambda: True if text() == before else None)
    key("shift+Tab")
    focused(results, "focus back on the list after Shift+Tab")


def check_restored(app):
    """Un-maximized, the client area below the (themed) menu bar is 1265 x 761."""
    window = main_frame(app)
    menu_bar = pyatspi.findDescendant(window, lambda a: a.getRole() == pyatspi.ROLE_MENU_BAR)
    xid = main_window_xid()
    subprocess.run(["wmctrl", "-i", "-r", xid, "-b", "remove,maximized_vert,maximized_horz"],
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


CHART_TITLE = "גרף התכנסות"


class FocusHeard:
    """The objects that took the focus, in order, as the focus events tell
    a screen reader (libatspi delivers them while GLib's main loop runs)."""

    def __init__(self):
        self.objects = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1 == 1:
            self.objects.append(event.source)

    def next(self, what, want):
        """The next object to take the focus that WANT accepts, within the
        deadline; the ones before it are passed over."""
        context = GLib.MainContext.default()

        def probe():
            while context.iteration(False):
                pass
            while self.objects:
                accessible = self.objects.pop(0)
                if want(accessible):
                    return accessible
            return None
        return wait_for(what, probe)


def spoken(accessible):
    """What Orca says of an object that takes the focus: its name, role and
    description."""
    words = [accessible.name, accessible.getLocalizedRoleName(), accessible.description]
    return " | ".join(w for w in words if w)


def check_chart(app, focus, convergence_file):
    """The chart by keyboard and screen reader, after a run of root 2."""
    with open(convergence_file, encoding="utf-8") as f:
        points = [line.split("\t") for line in f.read().splitlines()]
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+g"], check=True)
    chart = focus.next("chart with the focus after Ctrl+G",
                       lambda a: a.getRole() == pyatspi.ROLE_CHART)
    print(f"Ctrl+G: {spoken(chart)}")
    if chart.name != CHART_TITLE:
        sys.exit(f"FAILED: the chart is named {chart.name!r}, not {CHART_TITLE!r}")
    announced = "ברשימה: שורש 2 (פל), מ־{} ו־{}. הסמן: ".format(ISOLATE.format("0"),
                                                           ISOLATE.format("1"))
    if not chart.description.startswith(announced) or "\n" in chart.description \
            or len(chart.description) > 300:
        sys.exit(f"FAILED: the chart announces {chart.description!r}")
    # Enter: the whole description.
    subprocess.run(["xdotool", "key", "Return"], check=True)
    whole = focus.next("the chart's whole description with the focus after Enter",
                       lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.parent == chart)
    print(f"Return: {spoken(whole)}")
    lines = whole.name.split("\n")
    header = ("ערכי התחלה: {} ו־{}".format(ISOLATE.format("0"), ISOLATE.format("1")),
              "ברשימה: שורש 2 (פל)")
    if not all(part in lines[0] for part in header):
        sys.exit(f"FAILED: the chart's header reads {lines[0]!r}")
    legend = [line.split(":")[0] for line in lines[3:9]]
    if legend != ["שורש 2 (פל)", "שורש 3", "שורש 4 (בינארי)", "שורש 5", "שורש 6",
                  "פי (פיבונאצי)"]:
        sys.exit(f"FAILED: the chart's legend reads {legend}")

    def point(kind, row):
        number, ratio, decimals = points[row - 1]
        return (f"{kind}, שורה {ISOLATE.format(number)}, יחס: {ISOLATE.format(ratio)}, "
                f"ספרות עשרוניות נכונות: {decimals}")
    end = len(points) + 1
    steps = [("Home", point("שורש 2 (פל)", 1)), ("Right", point("שורש 2 (פל)", 2)),
             ("Right", point("שורש 2 (פל)", 3)), ("Right", point("שורש 2 (פל)", 4)),
             ("End", f"שורש 2 (פל), האיבר של שורה {ISOLATE.format(end)} גלש לערך שלילי"),
             ("Left", point("שורש 2 (פל)", len(points))),
             ("Down", f"שורש 3, האיבר של שורה {ISOLATE.format(44)} גלש לערך שלילי"),
             ("Up", point("שורש 2 (פל)", 44))]
    for key, want in steps:
        subprocess.run(["xdotool", "key", key], check=True)
        mark = focus.next(f"point with the focus after {key}",
                          lambda a: a.getRole() == pyatspi.ROLE_LIST_ITEM)
        print(f"{key}: {spoken(mark)}")
        if not mark.name.startswith(want):
            sys.exit(f"FAILED: after {key} a screen reader reads {mark.name!r}, want {want!r}")
        if not has_state(mark, pyatspi.STATE_FOCUSED) or mark.parent != chart:
            sys.exit(f"FAILED: the point read after {key} is not the chart's focused child")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_for("chart closed", lambda: None if has_state(chart, pyatspi.STATE_SHOWING) else True)
    print("Escape: the chart closed")


HELP_TITLE = "עזרה"


def help_outline(html_file):
    """The section titles (h1, h2) and the links (target, words) of the help's
    source, in the order they are written, and the title each anchor opens."""
    with open(html_file, encoding="utf-8") as f:
        source = f.read()

    def words(fragment):
        return " ".join(html.unescape(re.sub(r"<[^>]*>", "", fragment)).split())
    headings = [words(m.group(2)) for m in re.finditer(r"<h([12])>(.*?)</h\1>", source, re.S)]
    links = [(m.group(1), words(m.group(2)))
             for m in re.finditer(r'<a href="#([^"]+)">(.*?)</a>', source, re.S)]
    anchors = {m.group(1): words(m.group(2))
               for m in re.finditer(r'<h2><a name="([^"]+)"></a>(.*?)</h2>', source, re.S)}
    # The source writes a table's columns from the left, the first read last.
    first_header = [words(cell) for cell in re.findall(r"<th>(.*?)</th>",
                                                       source.split("</tr>")[0], re.S)]
    return headings, links, anchors, first_header[::-1]


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)


def all_text(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def check_help(app, focus, html_file):
    """The help by keyboard and screen reader, from the main window."""
    titles, links, anchors, header = help_outline(html_file)
    subprocess.run([X_KEY, "F1"], check=True)  # not xdotool: see scripts/x-key
    dialog = wait_for("help dialog", lambda: showing(app, pyatspi.ROLE_DIALOG))
    print(f"F1: {spoken(dialog)}")
    if dialog.name != HELP_TITLE:
        sys.exit(f"FAILED: the help is named {dialog.name!r}, not {HELP_TITLE!r}")
    document = focus.next("help document with the focus",
                          lambda a: a.getRole() == pyatspi.ROLE_DOCUMENT_FRAME)
    print(f"  focus: {spoken(document)}")
    # Unnamed: its dialog names it, and its first line is the first title.
    if document.parent != dialog or document.name:
        sys.exit(f"FAILED: the help's document is {document.name!r} in {document.parent.name!r}")
    whole = all_text(document)
    if not all(title in whole for title in titles):
        sys.exit("FAILED: the document's text lacks a section title")
    print(f"  its text: {len(whole)} characters, caret at {document.queryText().caretOffset}")

    headings = descendants(document, pyatspi.ROLE_HEADING)
    for heading in headings:
        print(f"  H: {heading.name} | {heading.getLocalizedRoleName()}")
    if [h.name for h in headings] != titles:
        sys.exit(f"FAILED: the headings are {[h.name for h in headings]}, want {titles}")
    if any(" ".join(all_text(h).split()) != h.name or h.parent != document for h in headings):
        sys.exit("FAILED: a heading's text is not its name, or it is not the document's child")
    paragraphs = [" ".join(all_text(p).split())
                  for p in descendants(document, pyatspi.ROLE_PARAGRAPH)]
    start = paragraphs.index(header[0]) if header[0] in paragraphs else -1
    print(f"  the first table's header, from the right: {' | '.join(paragraphs[start:start + 4])}")
    if paragraphs[start:start + len(header)] != header:
        sys.exit(f"FAILED: the first table's header cells read {paragraphs[start:start + 4]}, "
                 f"want {header}")
    found = descendants(document, pyatspi.ROLE_LINK)
    for link in found:
        print(f"  K: {link.name} | {link.getLocalizedRoleName()}")
    if [link.name for link in found] != [words for _, words in links]:
        sys.exit(f"FAILED: the links are {[link.name for link in found]}, want {links}")

    def moved_to(target, how):
        """The view shows TARGET's heading at its top and the caret is there."""
        heading = next(h for h in headings if h.name == anchors[target])

        def there():
            document.clear_cache()
            heading.clear_cache()
            _, dy, _, _ = extents(document)
            _, hy, _, hh = extents(heading)
            text = document.queryText()
            caret = text.caretOffset
            at_caret = text.getText(caret, caret + len(heading.name))
            showing = has_state(heading, pyatspi.STATE_SHOWING)
            return True if showing and dy <= hy < dy + 3 * hh and at_caret == heading.name \
                else None
        wait_for(f"view and caret at {heading.name} after {how}", there)
        print(f"{how}: the view and the caret moved to the heading {heading.name}")

    link_role = lambda a: a.getRole() == pyatspi.ROLE_LINK  # noqa: E731
    for key, index in [("Tab", 0), ("Tab", 1), ("Tab", 2), ("shift+Tab", 1)]:
        subprocess.run(["xdotool", "key", key], check=True)
        link = focus.next(f"link with the focus after {key}", link_role)
        print(f"{key}: {spoken(link)}")
        if link.name != links[index][1] or not has_state(link, pyatspi.STATE_FOCUSED):
            sys.exit(f"FAILED: after {key} the focus is on {link.name!r}, want {links[index][1]!r}")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    moved_to(links[1][0], "Return")

    target, words = links[-3]
    link = found[-3]
    action = link.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print(f"press on the link {words} (actions: {', '.join(names)})")
    action.doAction(names.index("Press"))
    moved_to(target, "press")

    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_for("help closed", lambda: None if has_state(dialog, pyatspi.STATE_SHOWING) else True)
    print("Escape: the help closed")


def main():
    args = sys.argv[1:]
    window = "--window" in args
    keyboard = "--keyboard" in args
    restore = "--restore" in args
    chart = next((a.split("=", 1)[1] for a in args if a.startswith("--chart=")), None)
    help_html = next((a.split("=", 1)[1] for a in args if a.startswith("--help=")), None)
    # Registered before anything happens in the window, so that the program
    # knows a listener wants focus events by the time the chart or the help opens.
    focus = FocusHeard() if chart or help_html else None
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
        want = cell_names(number, want)
        if got != want:
            sys.exit(f"FAILED: row {number} reads {got}, morvane-table prints {want}")
    print(f"read back {len(rows)} rows through AT-SPI, as morvane-table prints them")
    if window:
        check_window(app, results, len(rows))
    if keyboard:
        check_keyboard(app)
        check_start_field(app)
    if restore:
        check_restored(app)
    if chart:
        check_chart(app, focus, chart)
    if help_html:
        check_help(app, focus, help_html)


if __name__ == "__main__":
    main()
