"""What a program's window shows of its scroll bars, read from the AT-SPI bus.

Waits for the program with the given process id on the accessibility
desktop, then prints one line: the width and the height of its window's
client area, and how many of its scroll bars show. Qt lists both scroll bars
of the window, shown or not, so the count reads their state. Works without X:
on Wayland the sizes are right, though the positions are not the screen's.

Usage: window_scroll_bars.py PID
Run with a session bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 for the program.
"""

import sys
import time

import pyatspi

TIMEOUT = 10.0


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def window_of(pid):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is None or application.get_process_id() != pid:
                continue
            for node in descendants(application):
                if node.getRole() == pyatspi.ROLE_FRAME and node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
        time.sleep(0.05)
    sys.exit(f"FAIL: no window of process {pid} on the accessibility desktop within {TIMEOUT:.0f}s")


def main():
    window = window_of(int(sys.argv[1]))
    extents = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    showing = [node for node in descendants(window)
               if node.getRole() == pyatspi.ROLE_SCROLL_BAR and node.getState().contains(pyatspi.STATE_SHOWING)]
    print(extents.width, extents.height, len(showing))


main()
