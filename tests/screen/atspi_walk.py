#!/usr/bin/env python3
"""Reads a running program's accessible objects as a screen reader does,
through AT-SPI (Debian's python3-pyatspi), on the session bus of the caller.

Usage:
  atspi_walk.py walk APP             every object of the application named APP,
                                     one JSON object a line: role, name,
                                     description, states ("editable",
                                     "focused", "showing")
  atspi_walk.py events APP SECONDS   prints "ready" once it listens, then
                                     for SECONDS every text insertion of the
                                     application's objects, one JSON object a
                                     line: the object's role and name and
                                     the inserted text

Exits 2 when the application is not found within 30 s, 3 when pyatspi is
missing (the caller skips then).
"""
import json
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    sys.exit(3)


def find_application(name):
    """The application's accessible, waiting up to 30 s for it to register."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def states(accessible):
    """The states a screen reader reads out, as names."""
    names = []
    state_set = accessible.getState()
    for state, label in ((pyatspi.STATE_EDITABLE, "editable"), (pyatspi.STATE_FOCUSED, "focused"),
                         (pyatspi.STATE_SHOWING, "showing")):
        if state_set.contains(state):
            names.append(label)
    return names


def walk(accessible, depth=0):
    """Prints the accessible and its descendants."""
    if accessible is None or depth > 60:
        return
    print(json.dumps({"role": accessible.getRoleName(), "name": accessible.name or "",
                      "description": accessible.description or "", "states": states(accessible)}))
    for i in range(accessible.childCount):
        walk(accessible.getChildAtIndex(i), depth + 1)


def listen(app_name, seconds):
    """Prints the text insertions of the application for the given time."""
    def inserted(event):
        source = event.source
        try:
            if source.getApplication().name != app_name:
                return
            print(json.dumps({"role": source.getRoleName(), "name": source.name or "",
                              "text": str(event.any_data)}), flush=True)
        except Exception:  # an object gone while the event was on its way
            pass
    pyatspi.Registry.registerEventListener(inserted, "object:text-changed:insert")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    GLib.timeout_add(200, lambda: print("ready", flush=True) or False)
    pyatspi.Registry.start()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    mode, app_name = sys.argv[1], sys.argv[2]
    app = find_application(app_name)
    if app is None:
        sys.exit(2)
    if mode == "walk":
        walk(app)
    elif mode == "events":
        listen(app_name, float(sys.argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
