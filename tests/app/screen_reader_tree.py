"""Prints what a screen reader finds in a running program, through AT-SPI.

    screen_reader_tree.py APP-NAME EXPECTED-NAME

Waits until an element named EXPECTED-NAME is in the program's tree, then
prints one line per element, "role|name|description", and a line
"UNNAMED role" for each focusable element without a name.
"""
import sys
import time

import pyatspi


def lines_of(app):
    lines = []

    def walk(node):
        try:
            role = node.getRoleName()
            name = node.name or ""
            description = node.description or ""
            states = node.getState()
        except Exception:  # an element that went away while walked
            return
        if states.contains(pyatspi.STATE_SHOWING) or role == "application":
            lines.append(f"{role}|{name}|{description}")
            if states.contains(pyatspi.STATE_FOCUSABLE) and not name.strip():
                lines.append(f"UNNAMED {role}")
        for child in node:
            if child is not None:
                walk(child)

    walk(app)
    return lines


def main():
    app_name, expected = sys.argv[1], sys.argv[2]
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == app_name:
                lines = lines_of(app)
                if any(line.split("|")[1] == expected for line in lines if "|" in line):
                    print("\n".join(lines))
                    return 0
        time.sleep(0.1)
    print(f"no element named {expected!r} in {app_name}", file=sys.stderr)
    return 1


sys.exit(main())
