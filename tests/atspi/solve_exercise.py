"""Solves exercise 1 the way a screen reader user does: over the
accessibility bus (AT-SPI), finding every control by what it is called."""

import os
import subprocess
import sys
import time

import pyatspi

RIGHT_BOXES = [
    ("t – čas", "1000 hodin"),
    ("F – pravděpodobnost poruchy", "0,01"),
    ("α – alfa", "0,90"),
    ("λ = −(1/t) · ln(1 − F(t))", "1. krok"),
    ("T_s = 1/λ", "2. krok"),
    ("T_α = (1/λ) · ln(1/α)", "3. krok"),
]
RESULTS = ["99499,1625 [hodin]", "10483,2831 [hodin]"]


def wait_for(what, find, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def page(app, caption):
    for frame in app:
        if frame is not None and frame.name == caption and showing(frame):
            return frame
    return None


def control(frame, role, name, description=None):
    for node in descendants(frame):
        if node.getRole() == role and node.name == name and (
            description is None or node.description == description
        ):
            return node
    raise AssertionError(f"no {name!r} ({description!r}) on {frame.name}")


def act(node, *action_names):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in action_names:
            actions.doAction(i)
            return
    names = [actions.getName(i) for i in range(actions.nActions)]
    raise AssertionError(f"{node.name!r} offers only {names}")


def press(frame, caption):
    act(control(frame, pyatspi.ROLE_PUSH_BUTTON, caption), "Press")


def shown_labels(frame):
    return [n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)]


def main(program):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="cs_CZ.UTF-8")
    process = subprocess.Popen([program], env=environment)
    try:
        app = wait_for("the program on the bus", lambda: application(os.path.basename(program)))
        main_page = wait_for("the main page", lambda: page(app, "Form1"))
        press(main_page, "Příklady k procvičení")

        assignments = wait_for("the list", lambda: page(app, "Form2"))
        act(control(assignments, pyatspi.ROLE_RADIO_BUTTON, "Zadání 1"), "Press", "Toggle")
        radio = control(assignments, pyatspi.ROLE_RADIO_BUTTON, "Zadání 1")
        wait_for("Zadání 1 selected", lambda: radio.getState().contains(pyatspi.STATE_CHECKED))
        press(assignments, "Řešení příkladu")

        exercise = wait_for("exercise 1", lambda: page(app, "Form3"))
        for name, row in RIGHT_BOXES:
            box = control(exercise, pyatspi.ROLE_CHECK_BOX, name, row)
            act(box, "Toggle", "Press")
            wait_for(f"{name} ticked", lambda: box.getState().contains(pyatspi.STATE_CHECKED))
        press(exercise, "Kontrola řešení příkladu")

        def verdicts():
            texts = [label.name for label in shown_labels(exercise)]
            return texts if texts.count("SPRÁVNĚ") == 5 else None

        texts = wait_for("the verdicts", verdicts)
        assert "SPRAVNĚ" in texts and "ŠPATNĚ" not in texts, texts
        rows = sorted(l.description for l in shown_labels(exercise) if l.name.startswith("SPR"))
        assert rows == sorted(row for _, row in RIGHT_BOXES), rows
        for result in RESULTS:
            assert result in texts, f"{result!r} not among {texts}"
        print("verdicts:", [t for t in texts if t.startswith("SPR")])
        print("results:", [t for t in texts if "[hodin]" in t])

        press(exercise, "Zpět na hlavní stránku")
        main_page = wait_for("the main page again", lambda: page(app, "Form1"))
        press(main_page, "Konec")
        assert process.wait(timeout=10) == 0
        print("passed: exercise 1 solved over AT-SPI")
    finally:
        if process.poll() is None:
            process.kill()


if __name__ == "__main__":
    main(sys.argv[1])
