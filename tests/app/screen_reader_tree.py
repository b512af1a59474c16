"""What a screen reader finds of a running program over AT-SPI.

    python3 screen_reader_tree.py PID

Waits up to 20 seconds for the application of process PID to show its
window, then prints one line per accessible object of it, "role|name", in
the order of the tree. Exits 1 when it does not appear.
"""
import sys
import time

import pyatspi

pid = int(sys.argv[1])


def objects(node, found):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        found.append((child.getRoleName(), child.name))
        objects(child, found)
    return found


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away while asked
            pass
    return None


deadline = time.time() + 20
while time.time() < deadline:
    app = application()
    if app is not None:
        try:
            found = objects(app, [])
        except Exception:  # the tree changed while read: read it again
            found = []
        if any(role == "push button" for role, _ in found):
            for role, name in found:
                print(f"{role}|{name}")
            sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
