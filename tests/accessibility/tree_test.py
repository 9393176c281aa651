"""The window as a screen reader sees it, read from the real AT-SPI bus.

Starts one program, finds it on the accessibility desktop by name, and checks
the names, roles and states of its controls and the description of the
indicator row, then plays a whole round the way a screen reader user can:
answers written through the fields' editable-text interface and buttons
pressed through their actions. Every wait is bounded polling.

Usage: tree_test.py PROGRAM KEY EDITION_FACTS
Run under dbus-run-session with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0
DESCRIPTION_CHANGED = "object:property-change:accessible-description"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def load_facts(edition_facts, key):
    lines = subprocess.run([edition_facts, key], check=True, capture_output=True, text=True).stdout.splitlines()
    check(len(lines) == 11, f"edition_facts {key} printed {len(lines)} lines, not 11")
    return {"caption": lines[0], "glossary": lines[3] == "1", "answers": lines[4:11]}


def dispatch_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while True:
        dispatch_events()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


def find_application(name, program):
    desktop = pyatspi.Registry.getDesktop(0)

    def found():
        check(program.poll() is None, f"{name} ended with status {program.returncode} before it showed")
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        return None

    return wait_until(found, f"{name} on the accessibility desktop")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


class Window:
    """The program's tree, walked once: its controls are never added or
    removed, only their names, descriptions and states change."""

    def __init__(self, application):
        self.application = application
        # Role and name of each node, read once.
        self.all = [(node.getRole(), node.name, node) for node in descendants(application)]

    def refresh(self):
        # The client library caches names, descriptions and states; what the
        # program says now is what counts.
        self.application.clear_cache()

    def names(self, role):
        return [name for node_role, name, _ in self.all if node_role == role]

    def nodes(self, role=None, name=None):
        return [node for node_role, node_name, node in self.all
                if (role is None or node_role == role) and (name is None or node_name == name)]

    def one(self, role, name):
        found = self.nodes(role, name)
        check(len(found) == 1, f"{len(found)} {pyatspi.Role(role)} named {name!r}, expected one")
        return found[0]

    def showing(self, node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    def enabled(self, node):
        return node.getState().contains(pyatspi.STATE_ENABLED)

    def field(self, k):
        return self.one(pyatspi.ROLE_TEXT, f"Odpowiedź {k}")

    def picture(self, k):
        return self.one(pyatspi.ROLE_IMAGE, f"Obrazek {k} z 7")

    def button(self, name):
        return self.one(pyatspi.ROLE_PUSH_BUTTON, name)

    def label(self, name):
        return self.one(pyatspi.ROLE_LABEL, name)

    def results(self):
        return self.one(pyatspi.ROLE_STATUS_BAR, "Wyniki")

    def press(self, name):
        action = self.button(name).queryAction()
        check(action.nActions > 0, f"the button {name!r} offers no action")
        action.doAction(0)

    def open_picture(self):
        """The one picture and field on show and open, once they agree."""
        self.refresh()
        showing = [k for k in range(1, 8) if self.showing(self.picture(k))]
        open_fields = [k for k in range(1, 8) if self.enabled(self.field(k))]
        if len(showing) == 1 and showing == open_fields:
            return showing[0]
        return None

    def description(self):
        self.refresh()
        return self.results().description


def check_start(window, facts):
    window.refresh()
    frames = window.nodes(pyatspi.ROLE_FRAME, facts["caption"])
    check(len(frames) == 1, f"no window named {facts['caption']!r}")
    for k in range(1, 8):
        field = window.field(k)
        check(window.enabled(field) == (k == 1), f"field {k} enabled: {window.enabled(field)}")
        check(window.showing(field), f"field {k} is not shown")
        check(window.showing(window.picture(k)) == (k == 1), f"picture {k} shown: {window.showing(window.picture(k))}")
    check(window.field(1).getState().contains(pyatspi.STATE_FOCUSED), "the first field has not the focus")
    for caption in ("Następny obrazek", "Wyczyść", "Zakończ", "Sprawdź"):
        button = window.button(caption)
        check(window.enabled(button) and window.showing(button), f"the button {caption!r} is not usable")
    check(window.showing(window.label("W białych polach wpisz nazwy")), "the instruction is not shown")
    check(not window.showing(window.label("Doskonale !!!")), "the congratulation is shown at start")
    credits = [label for label in window.nodes(pyatspi.ROLE_LABEL) if window.showing(label) and ":" in label.name]
    check(len(credits) == 2, f"credit lines: {[label.name for label in credits]}")
    results = window.results()
    check(window.showing(results), "the indicator row is not shown")
    check(results.description == "Nie sprawdzono", f"indicator row says {results.description!r} at start")
    words = sorted(label.name for label in window.nodes(pyatspi.ROLE_LABEL)
                   if window.showing(label) and label.name in facts["answers"])
    expected_words = sorted(facts["answers"]) if facts["glossary"] else []
    check(words == expected_words, f"glossary words {words}, expected {expected_words}")
    for node in window.nodes():
        if node.getRole() != pyatspi.ROLE_LABEL:
            for answer in facts["answers"]:
                check(answer not in node.name, f"{node.name!r} gives the answer {answer!r} away")


def answer_round(window, answers, heard, expected):
    """Writes the answers through the fields, one per picture, and checks."""
    for k, answer in enumerate(answers, start=1):
        if k > 1:
            window.press("Następny obrazek")
            wait_until(lambda: window.open_picture() == k, f"picture {k} to open")
        field = window.field(k)
        check(field.queryEditableText().setTextContents(answer), f"field {k} refused its text")
        wait_until(lambda: (window.refresh() or True) and field.queryText().getText(0, -1) == answer,
                   f"field {k} to hold {answer!r}")
    heard.clear()
    window.press("Sprawdź")
    wait_until(lambda: window.description() == expected, f"the indicator row to say {expected!r}")
    wait_until(lambda: expected in heard, f"the change to {expected!r} to be announced")


def main():
    program_path, key, edition_facts = sys.argv[1:4]
    facts = load_facts(edition_facts, key)
    answers = facts["answers"]
    heard = []

    def on_description(event):
        if event.source is not None and event.source.name == "Wyniki":
            heard.append(event.source.description)

    pyatspi.Registry.registerEventListener(on_description, DESCRIPTION_CHANGED)
    program = subprocess.Popen([program_path])
    try:
        application = find_application(key, program)
        wait_until(lambda: any(node.getRole() == pyatspi.ROLE_STATUS_BAR for node in descendants(application)),
                   "the window's controls in the tree")
        window = Window(application)
        wait_until(window.open_picture, "the window to show its first picture")
        check_start(window, facts)
        print("start: names, roles and states are right")

        spoilt = [answer + "x" if k in (3, 6) else answer for k, answer in enumerate(answers, start=1)]
        answer_round(window, spoilt, heard, "5 z 7 dobrze; źle: 3, 6")
        window.refresh()
        check(window.showing(window.label("W białych polach wpisz nazwy")), "the instruction went after a wrong check")
        print("check with two wrong answers: told and announced")

        heard.clear()
        window.press("Wyczyść")
        wait_until(lambda: window.description() == "Nie sprawdzono", "the indicator row to go back to unchecked")
        wait_until(lambda: "Nie sprawdzono" in heard, "the clearing to be announced")
        wait_until(lambda: window.open_picture() == 1, "the first picture after clearing")
        check(window.field(1).queryText().getText(0, -1) == "", "the first field was not emptied")
        print("clear: told and announced")

        answer_round(window, answers, heard, "7 z 7 dobrze")
        wait_until(lambda: window.showing(window.label("Doskonale !!!")), "the congratulation")
        check(not window.showing(window.label("W białych polach wpisz nazwy")), "the instruction stayed")
        print("perfect check: told, announced and congratulated")

        window.press("Zakończ")
        status = program.wait(timeout=TIMEOUT)
        check(status == 0, f"exit status {status}, expected 0")
        print(f"{key}: the accessibility tree is right from start to end")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
