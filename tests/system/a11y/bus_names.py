#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, through the
accessibility bus, and checks them against the names the program gave its
controls.

    bus_names.py EXPECTED APP_NAME

EXPECTED holds one control per line: the window title and the control's
accessible name, separated by a tab. Every name must be found on the bus in a
window of that title, and no button, text box or list of those windows may be
nameless on the bus."""
import sys
import time

import pyatspi

# The roles a pupil or a teacher acts on: each must carry a name.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX,
}


def find_application(name):
    # The program registers with the bus while it starts: give it up to a minute on a busy machine.
    for _ in range(600):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def main():
    expected_file, app_name = sys.argv[1], sys.argv[2]
    expected = []
    with open(expected_file, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line:
                window, name = line.split("\t")
                expected.append((window, name))
    if not expected:
        print("FAIL: the program listed no control")
        return 1

    app = find_application(app_name)
    if app is None:
        print(f"FAIL: no application named {app_name!r} on the accessibility bus")
        return 1

    titles = {window for window, _ in expected}
    seen = {}  # window title -> accessible names
    failures = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None or window.name not in titles:
            continue
        found = seen.setdefault(window.name, set())
        for node in walk(window):
            role = node.getRole()
            name = node.name or ""
            found.add(name)
            if role in NAMED_ROLES and not name.strip():
                failures.append(f"{window.name}: a {node.getRoleName()} without a name")

    for window, name in expected:
        if window not in seen:
            failures.append(f"window {window!r} not on the bus")
        elif name not in seen[window]:
            failures.append(f"{window}: nothing named {name!r} on the bus")

    checked = sum(len(names) for names in seen.values())
    if failures:
        for failure in dict.fromkeys(failures):
            print("FAIL:", failure)
        return 1
    print(f"{len(expected)} controls of {len(titles)} windows found by name "
          f"among {checked} accessible objects")
    return 0


if __name__ == "__main__":
    sys.exit(main())
