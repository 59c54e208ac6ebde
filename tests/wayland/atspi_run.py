#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives one run of the window through the accessibility bus (AT-SPI): the
menu item of a kind is triggered, then the rows of the results list are read
back and compared with EXPECTED, morvane-table's lines for the same run.

Usage: atspi_run.py MENU_ITEM EXPECTED_FILE"""
import sys
import time

import pyatspi

DEADLINE_SECONDS = 300  # bounds a hang only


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


def main():
    menu_item_name, expected_file = sys.argv[1:3]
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
    # The first column is the hidden one; ratio, term and formula follow.
    rows = [[table.getAccessibleAt(r, c).name for c in range(1, 4)] for r in range(table.nRows)]
    for number, (got, want) in enumerate(zip(rows, expected), 1):
        if got != want:
            sys.exit(f"FAILED: row {number} reads {got}, morvane-table prints {want}")
    print(f"read back {len(rows)} rows through AT-SPI, as morvane-table prints them")


if __name__ == "__main__":
    main()
