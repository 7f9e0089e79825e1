"""Solves the six exercises the way a screen reader user does: over the
accessibility bus (AT-SPI), finding every control by what it is called, in
each locale named on the command line, and reads the results.

Usage: solve_exercise.py PROGRAM ANSWER_KEY [LOCALE...]
"""

import json
import locale
import os
import subprocess
import sys
import time

import pyatspi



def answer_key(path):
    """For each exercise, the right box of every row (its name and the row it
    stands in) and the results as they are read, under a decimal comma: the
    answer_key tool's file."""
    with open(path, encoding="utf-8") as file:
        exercises = json.load(file)["exercises"]
    return {int(number): ([(row["right"], row["row"]) for row in exercise["rows"]], exercise["results"])
            for number, exercise in exercises.items()}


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
    """The control of that role, name (any, if None) and description."""
    for node in descendants(frame):
        if node.getRole() == role and name in (None, node.name) and (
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


def decimal_point_of(name):
    """The decimal point of an installed locale; fails when it is missing,
    for then the program would run with the C library in plain C."""
    locale.setlocale(locale.LC_ALL, name)
    try:
        return locale.localeconv()["decimal_point"]
    finally:
        locale.setlocale(locale.LC_ALL, "C")


def solve(app, exercise_key, number, separator):
    right_boxes, results = exercise_key
    main_page = wait_for("the main page", lambda: page(app, "Hlavní stránka"))
    press(main_page, "Příklady k procvičení")

    assignments = wait_for("the list", lambda: page(app, "Zadání příkladů"))
    radio = control(assignments, pyatspi.ROLE_RADIO_BUTTON, f"Zadání {number}")
    act(radio, "Press", "Toggle")
    wait_for(f"Zadání {number} selected", lambda: radio.getState().contains(pyatspi.STATE_CHECKED))
    press(assignments, "Řešení příkladu")

    exercise = wait_for(f"exercise {number}", lambda: page(app, f"Zadání {number}"))
    for name, row in right_boxes:
        box = control(exercise, pyatspi.ROLE_CHECK_BOX, name, row)
        act(box, "Toggle", "Press")
        wait_for(f"{name} ticked", lambda: box.getState().contains(pyatspi.STATE_CHECKED))
    press(exercise, "Kontrola řešení příkladu")

    def verdicts():
        texts = [label.name for label in shown_labels(exercise)]
        right = [t for t in texts if t.endswith(": SPRÁVNĚ")]
        return texts if len(right) == len(right_boxes) else None

    texts = wait_for("the verdicts", verdicts)
    assert not any(t.endswith("ŠPATNĚ") for t in texts), texts
    rows = sorted(t.removesuffix(": SPRÁVNĚ") for t in texts if t.endswith(": SPRÁVNĚ"))
    assert rows == sorted(row for _, row in right_boxes), rows
    expected = [result.replace(",", separator) for result in results]
    for result in expected:
        assert result in texts, f"exercise {number}: {result!r} not among {texts}"
    summary = control(exercise, pyatspi.ROLE_NOTIFICATION, None)
    assert summary.name.endswith(" ".join(expected)), summary.name
    print(f"exercise {number}: verdicts {len(rows)} right; results {expected}")
    press(exercise, "Zpět na hlavní stránku")


def run(program, exercises, locale_name):
    separator = decimal_point_of(locale_name)
    print(f"{locale_name}: decimal point {separator!r}")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL=locale_name)
    process = subprocess.Popen([program], env=environment)
    try:
        app = wait_for("the program on the bus", lambda: application(os.path.basename(program)))
        main_page = wait_for("the main page", lambda: page(app, "Hlavní stránka"))
        # The logo is the first picture the program makes; it is an image
        # to a screen reader as every other picture is.
        control(main_page, pyatspi.ROLE_IMAGE, "Logo Operačního programu Dubrenka")
        for number, exercise_key in exercises.items():
            solve(app, exercise_key, number, separator)
        main_page = wait_for("the main page again", lambda: page(app, "Hlavní stránka"))
        press(main_page, "Konec")
        assert process.wait(timeout=10) == 0
    finally:
        if process.poll() is None:
            process.kill()


def main(program, key_path, locales):
    exercises = answer_key(key_path)
    for locale_name in locales:
        run(program, exercises, locale_name)
    print("passed: the six exercises solved over AT-SPI in", ", ".join(locales))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:] or ["cs_CZ.UTF-8"])
