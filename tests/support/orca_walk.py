#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Walks the real window with the keys an Orca user presses and checks what
Orca sends to speech, read from its debug log (orca --debug-file LOG), after
a run of root 2 from 0 and 1 that left the focus in the list:

- the list: Down reads a row whole, its number first and each value after
  its column's caption; Left and Right go from cell to cell, each read with
  its caption;
- the chart (Ctrl+G): one line, the list's run, the cursor and the keys, and
  never its whole description, which Enter reads;
- the help: F1 in the chart opens it at the chart's part and Orca reads from
  there (or, where Orca 48 takes the focus without a word, reads the caret's
  line on Down and Up); Escape gives the chart back with its one line only;
  F1 in the main window opens it at its top and Orca reads from there (the
  first heading once, the document having no name of its own), and Down the
  next line, and line by line into the kinds table, whose header and first row
  are read from the right, the kind first.

Each key waits until the words it should bring are in the log (a deadline
bounds a hang only). The transcript (each key and what Orca said) is printed.

Usage: orca_walk.py LOG ROWS_FILE   (ROWS_FILE: morvane-table root2 0 1)"""
import os
import re
import subprocess
import sys
import time

DEADLINE_SECONDS = 300  # bounds a hang only
X_KEY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "x-key")
ISOLATE = "\u2066{}\u2069"  # a left-to-right run inside Hebrew text
CAPTIONS = ["היחס", "הרצף", "נוסחאת החישוב"]
# Words of the chart's whole description that its one line never holds.
WHOLE_DESCRIPTION = "ציר אנכי"
CHART_HEADING = "גרף ההתכנסות"
HELP_HEADING = "עזרה: חישוב יחסי גדילה דינאמיים"
CONTENTS = "מה החלון מחשב"  # the first link of the line below the title
# The kinds table's header and first row, in reading order (from the right),
# and a bound on the lines from the contents to that row.
KINDS_HEADER = ["פריט בתפריט", "כלל החישוב", "הגבול", "תקרת השורות"]
FIRST_KIND = "שורש 2 (פל)"
FIRST_ROW = [FIRST_KIND, "a(k) = 2a(k−1) + a(k−2)", "1 + √2", "199"]
KINDS_TABLE_LINES = 60
# An entry of Orca's log: "HH:MM:SS.micro - TEXT", its further lines indented.
ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# Orca's entry when it takes the help's document for its focus without a
# word (Orca 46 and 48; see open_help).
SILENT_FOCUS = ("FOCUS MANAGER: Changing locus of focus from [dialog: 'עזרה'] "
                "to [document frame]. Notify: False")
# "SPEECH OUTPUT: 'WORDS'" and the voice after them.
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\})?$", re.S)


class OrcaLog:
    """What Orca sent to speech, entry by entry, as its log grows."""

    def __init__(self, path):
        self.path = path
        self.entries = []  # every entry of the log so far
        self.said = []  # every utterance so far
        self.read = 0  # utterances handed out by after()

    def _refresh(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        entries, current = [], None
        for line in text.split("\n"):
            if ENTRY.match(line):
                if current is not None:
                    entries.append(current)
                current = ENTRY.sub("", line)
            elif current is not None and line.startswith(" " * 18):
                current += "\n" + line[18:]
        # The last entry may still be being written: it counts once a next one
        # follows it.
        self.entries = entries
        self.said = [m.group(1) for m in (SPOKEN.match(e) for e in entries) if m]

    def mark(self):
        """Where the log ends now, for took_silently()."""
        self._refresh()
        return len(self.entries)

    def took_silently(self, since):
        """Whether Orca took the help's document for its focus without a
        word after the log's entry SINCE."""
        self._refresh()
        return any(e.startswith(SILENT_FOCUS) for e in self.entries[since:])

    @staticmethod
    def echo(key, words):
        """WORDS, printed in the transcript after KEY."""
        print(f"{key:>8}: {bare(words)}".replace("\n", " / "))
        return words

    def wait(self, what, want, unless=lambda: False):
        """The utterances since the last wait up to the first one WANT
        accepts, within the deadline; all of them as soon as UNLESS holds."""
        end = time.monotonic() + DEADLINE_SECONDS
        while True:
            self._refresh()
            for i in range(self.read, len(self.said)):
                if want(self.said[i]):
                    heard, self.read = self.said[self.read:i + 1], i + 1
                    return heard
            if unless():
                heard, self.read = self.said[self.read:], len(self.said)
                return heard
            if time.monotonic() > end:
                sys.exit(f"FAILED: Orca did not say {what} within {DEADLINE_SECONDS} s; "
                         f"it said since: {self.said[self.read:]}")
            time.sleep(0.1)


def bare(text):
    """Without the marks that keep numbers left to right."""
    return text.replace("\u2066", "").replace("\u2069", "")


def press(log, key, what, want):
    subprocess.run([X_KEY, key] if key.startswith("F") else ["xdotool", "key", key], check=True)
    return [log.echo(key, words) for words in log.wait(what, want)]


def reads_from(words, line):
    """Orca's words for the help's document end with the line at its caret."""
    return "document" in words and words.rstrip(". \n").endswith(line)


def open_help(log, line):
    """F1: Orca names the help's dialog and reads its document from the line
    at the caret, LINE; the words it said are returned.

    Orca 43 is handed each key before the program sees it, so it echoes F1
    before the help opens, then says the dialog and the document. Orca 46
    and 48 read the keys off the X server beside the program and may learn
    of the help's focus late: then Orca takes the document for its focus
    without a word (its log says so), and the document's own focus event
    brings nothing. Its user then reads on with the arrows: Down and Up, and
    Orca reads the caret's line, which must be LINE.
    """
    since = log.mark()
    heard = press(log, "F1", "the help", lambda w: "document" in w or w == "F1")
    if heard[-1] == "F1":
        heard += [log.echo("F1", w) for w in log.wait(
            "the help", lambda w: "document" in w, unless=lambda: log.took_silently(since))]
    if "document" not in heard[-1]:
        press(log, "Down", "the help's next line", lambda w: "document" not in w)
        heard += press(log, "Up", "the line at the help's caret", lambda w: True)
        if bare(heard[-1]).rstrip(". \n") != line:
            sys.exit(f"FAILED: F1 did not put the help's caret at {line!r}: {heard}")
    elif not reads_from(heard[-1], line):
        sys.exit(f"FAILED: F1 did not read the help from {line!r}: {heard}")
    return heard


def cell(caption, value):
    return f"{caption}: {ISOLATE.format(value)}"


def walk_into_the_kinds_table(log):
    """Down until Orca reads the table's first row; the header before it."""
    heard = []
    for _ in range(KINDS_TABLE_LINES):
        heard += press(log, "Down", "the help's next line", lambda w: True)
        if FIRST_KIND in heard[-1]:
            break
    row, header = bare(heard[-1]), bare(heard[-2]) if len(heard) > 1 else ""
    if not header.startswith(KINDS_HEADER[0]) or \
            [header.find(caption) for caption in KINDS_HEADER] != \
            sorted(header.find(caption) for caption in KINDS_HEADER):
        sys.exit(f"FAILED: the kinds table's header was read as {header!r}, want {KINDS_HEADER}")
    if not row.startswith(FIRST_KIND) or \
            [row.find(cell) for cell in FIRST_ROW] != sorted(row.find(cell) for cell in FIRST_ROW):
        sys.exit(f"FAILED: the kinds table's first row was read as {row!r}, want {FIRST_ROW}")


def main():
    log_path, rows_file = sys.argv[1:]
    with open(rows_file, encoding="utf-8") as f:
        rows = [line.split("\t") for line in f.read().splitlines()]
    log = OrcaLog(log_path)

    # The list: Down from the run's end of the list's focus, row by row.
    # (Each key waits for the words it surely brings, right or wrong, the
    # row's last value, say, and then checks them.)
    for number in (1, 2):
        ratio, term, formula = rows[number - 1]
        first = f"שורה {ISOLATE.format(number)}, {cell(CAPTIONS[0], ratio)}"
        heard = press(log, "Down", f"row {number}", lambda w: ISOLATE.format(formula) in w
                      or w.rstrip(".") == formula)
        want = [first, cell(CAPTIONS[1], term), cell(CAPTIONS[2], formula)]
        if not all(any(w.startswith(part) for w in heard) for part in want):
            sys.exit(f"FAILED: Down read row {number} as {heard}, want {want}")
    # The second row is entered at its right end, the formula; Left goes
    # to the term, then the ratio, and Right back.
    _, term, _ = rows[1]
    for key, column in (("Left", 1), ("Left", 0), ("Right", 1)):
        heard = press(log, key, f"the {CAPTIONS[column]} cell", lambda w: rows[1][column] in w)
        if not any(cell(CAPTIONS[column], rows[1][column]) in w for w in heard):
            sys.exit(f"FAILED: {key} read {heard}, want the cell {CAPTIONS[column]}")

    # The chart: one line on focus, the whole description on Enter.
    announced = "ברשימה: שורש 2 (פל), מ־{} ו־{}. הסמן: ".format(ISOLATE.format("0"),
                                                           ISOLATE.format("1"))
    heard = press(log, "ctrl+g", "the chart", lambda w: announced in w or WHOLE_DESCRIPTION in w)
    if not heard[-1].startswith(announced) or len(heard[-1]) > 300:
        sys.exit(f"FAILED: the chart announced {heard}")
    heard = press(log, "Return", "the chart's whole description",
                  lambda w: WHOLE_DESCRIPTION in w)
    press(log, "Right", "the cursor's next point", lambda w: "שורה" in w and "יחס" in w)

    # The help from the chart: Orca names the dialog and reads the line at
    # the caret, the chart part's heading.
    open_help(log, CHART_HEADING)
    # Escape: the chart again, its line only.
    heard = press(log, "Escape", "the chart again",
                  lambda w: announced in w or WHOLE_DESCRIPTION in w)
    if not heard[-1].startswith(announced) or any(WHOLE_DESCRIPTION in w for w in heard):
        sys.exit(f"FAILED: the chart's whole description was read again: {heard}")
    # Escape closes the chart; F1 in the main window: the help's top.
    press(log, "Escape", "the list again", lambda w: "תוצאות" in w)
    heard = open_help(log, HELP_HEADING)
    # The document has no name of its own that repeats the heading.
    if sum(words.count(HELP_HEADING) for words in heard) != 1:
        sys.exit(f"FAILED: the help's first heading was heard more than once: {heard}")
    # Down: the caret's next line, the contents.
    heard = press(log, "Down", "the help's next line", lambda w: CONTENTS in w)
    # Down, line by line, into the kinds table: its header and each row are
    # read as drawn, from the right, the kind (the menu's item) first.
    walk_into_the_kinds_table(log)
    press(log, "Escape", "the list again", lambda w: "תוצאות" in w)
    print("Orca read the list, the chart and the help as they are shown")


if __name__ == "__main__":
    main()
