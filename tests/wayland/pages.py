"""Drives the real program on sway from the keyboard (wtype) and by the
compositor's close, and reads its windows from sway's tree (swaymsg):

  - the keyboard round, with another program's window open and focused
    first: Form1 comes up with the keyboard (or, where new windows get none
    by appearing, has it once clicked); Příklady k procvičení opens
    Form2, exercise 1 is chosen and launched, Zpět na zadání příkladů leads
    back to Form2, Zpět na hlavní stránku to Form1, and Enter on Konec ends
    the program with 0;
  - closing by the compositor: Form2 and each of the six exercise pages,
    each closed as sway closes a window: Form1 comes back alone; closing
    Form1 ends the program with 0.
After every page change the new page must be the program's only window,
have the keyboard, and float at its own size.

The keys are worked out from each page's tab order, where the radio buttons
of a group are one stop, and from the rule that a page shown again gives
the focus back to the control that last had it.

Usage: pages.py PROGRAM GEOMETRY.json DESKTOP
(GEOMETRY.json is what the build's page_geometry writes; DESKTOP is
"activation only" where new windows get no keyboard by appearing.)
"""

import json
import subprocess
import sys
import time

TIMEOUT = 20.0
RADIO = "RadioButton"
GROUP = "the radio buttons"


def wait_until(what, condition, timeout=TIMEOUT):
    """Waits for condition() to give something other than None; what(seen)
    describes the failure with the last thing seen."""
    deadline = time.monotonic() + timeout
    seen = None
    while time.monotonic() < deadline:
        result, seen = condition()
        if result is not None:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}; last seen: {seen}")


def stop_of(control):
    """The tab stop that a control is: its own, or its radio group's."""
    return GROUP if control.startswith(RADIO) else control


def windows(pid):
    """The windows of the process that sway shows: caption, whether it has
    the keyboard, whether it floats, its size and its container's id."""
    found = []

    def walk(node, floating):
        if node.get("pid") == pid:
            rect = node["window_rect"]
            found.append({"page": node["name"], "focused": node["focused"], "floating": floating,
                          "size": [rect["width"], rect["height"]], "id": node["id"]})
        for child in node.get("nodes", []):
            walk(child, floating)
        for child in node.get("floating_nodes", []):
            walk(child, True)

    walk(json.loads(subprocess.check_output(["swaymsg", "-t", "get_tree"])), False)
    return found


def press(*keys):
    """Each key as the virtual keyboard types it: "Tab", "shift+Tab"."""
    for key in keys:
        *modifiers, name = key.split("+")
        command = ["wtype"]
        for modifier in modifiers:
            command += ["-M", modifier]
        command += ["-k", name]
        for modifier in modifiers:
            command += ["-m", modifier]
        subprocess.run(command, check=True)


class Program:
    def __init__(self, path, geometry):
        self.geometry = geometry
        self.process = subprocess.Popen([path])
        # The control of each page that last had the focus, and the chosen
        # exercise's radio button.
        self.focus = {}
        self.chosen = None

    def expect_alone(self, page, after, focused=True):
        """`page` the program's only window, with the keyboard (unless told
        otherwise), floating at the size of its layout."""
        size = self.geometry[page]["size"]

        def settled():
            shown = windows(self.process.pid)
            good = (len(shown) == 1 and shown[0]["page"] == page and shown[0]["focused"] == focused
                    and shown[0]["floating"] and shown[0]["size"] == size)
            return (shown[0] if good else None), shown

        keyboard = "with" if focused else "without"
        window = wait_until(f"{page} alone, {keyboard} the keyboard, floating at {size[0]} x {size[1]} after {after}",
                            settled)
        print(f"{after}: {page} {keyboard} the keyboard, floating at {size[0]} x {size[1]}")
        return window

    def stops(self, page):
        """The page's tab stops, in order; a group of radio buttons is one."""
        stops = []
        for control in self.geometry[page]["tabOrder"]:
            if stop_of(control) not in stops:
                stops.append(stop_of(control))
        return stops

    def move_focus(self, page, control):
        stops = self.stops(page)
        here = self.focus.get(page, self.geometry[page]["tabOrder"][0])
        steps = stops.index(stop_of(control)) - stops.index(stop_of(here))
        press(*(["Tab"] * steps if steps > 0 else ["shift+Tab"] * -steps))
        # Into the group, the focus goes to the chosen button, else the first.
        if stop_of(control) != GROUP:
            self.focus[page] = control
        elif stop_of(here) != GROUP:
            self.focus[page] = self.chosen or f"{RADIO}1"

    def push(self, page, button, key="space"):
        self.move_focus(page, button)
        press(key)

    def choose(self, exercise):
        """Selects the exercise's radio button on Form2: into the group,
        then the arrows, which move the selection with the focus."""
        self.move_focus("Form2", f"{RADIO}1")
        here = int(self.focus["Form2"][len(RADIO):])
        if self.chosen is None:
            press("space")
        steps = exercise - here
        press(*(["Down"] * steps if steps > 0 else ["Up"] * -steps))
        self.chosen = self.focus["Form2"] = f"{RADIO}{exercise}"

    def launch(self, exercise):
        self.choose(exercise)
        self.push("Form2", "Button2")
        page = f"Form{exercise + 2}"
        self.expect_alone(page, f"Řešení příkladu with exercise {exercise}")
        return page

    def expect_end(self, after):
        try:
            code = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs {TIMEOUT:.0f} s after {after}") from None
        if code != 0:
            raise AssertionError(f"the program ended with {code} after {after}")
        print(f"{after}: the program ended with 0")

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def close(window):
    command(window, "kill")


def command(window, action):
    subprocess.run(["swaymsg", f"[con_id={window['id']}] {action}"], check=True, stdout=subprocess.DEVNULL)


def keyboard_round(path, geometry, new_windows_focused):
    """Where new windows get no keyboard by appearing, the student first
    clicks Form1, which the compositor's focus stands in for."""
    other = Program(path, geometry)
    program = None
    try:
        other.expect_alone("Form1", "another program's start")
        program = Program(path, geometry)
        start = "the start, with another program's window focused"
        if not new_windows_focused:
            command(program.expect_alone("Form1", start, focused=False), "focus")
            start = "a click on Form1"
        program.expect_alone("Form1", start)
        program.push("Form1", "Button2")
        program.expect_alone("Form2", "Příklady k procvičení")
        program.launch(1)
        program.push("Form3", "Button2")
        program.expect_alone("Form2", "Zpět na zadání příkladů")
        program.push("Form2", "Button1")
        program.expect_alone("Form1", "Zpět na hlavní stránku")
        program.push("Form1", "Button1", key="Return")
        program.expect_end("Enter on Konec")
    finally:
        for started in (program, other):
            if started:
                started.end()


def closing_round(path, geometry):
    program = Program(path, geometry)
    try:
        program.expect_alone("Form1", "the start")
        program.push("Form1", "Button2")
        close(program.expect_alone("Form2", "Příklady k procvičení"))
        program.expect_alone("Form1", "Form2 closed by the compositor")
        for exercise in range(1, 7):
            program.push("Form1", "Button2")
            program.expect_alone("Form2", "Příklady k procvičení")
            page = program.launch(exercise)
            close(windows(program.process.pid)[0])
            program.expect_alone("Form1", f"{page} closed by the compositor")
        close(windows(program.process.pid)[0])
        program.expect_end("Form1 closed by the compositor")
    finally:
        program.end()


def main(path, geometry_file, desktop):
    with open(geometry_file, encoding="utf-8") as file:
        geometry = json.load(file)
    start = time.monotonic()
    keyboard_round(path, geometry, new_windows_focused=desktop != "activation only")
    closing_round(path, geometry)
    print(f"both rounds passed in {time.monotonic() - start:.1f} s")


if __name__ == "__main__":
    main(*sys.argv[1:])
