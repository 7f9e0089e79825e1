"""Closes the real program's pages the way a window manager's close button
does, with the ICCCM WM_DELETE_WINDOW message to the page's X window, and
clicks its buttons with the mouse (XTest), on the X server of $DISPLAY.

Every round starts the program and then, with a delay after each page
appeared that the round draws anew:
  - opens the list and closes it by its frame: the main page comes back;
  - launches each of the six exercises and closes its page by its frame:
    the main page comes back;
  - sends a close request together with a click that leaves the page, both
    ways round, as when the student clicks while the program is still busy:
    the page that the first of them leads to stays alone;
  - so too on the main page: a close request behind the click on Příklady
    k procvičení leads nowhere (the request, if it comes first, ends the
    program);
  - closes the main page by its frame: the program ends with code 0.
After every close, exactly the expected page must be on screen and stay so.

Usage: close_by_frame.py PROGRAM GEOMETRY.json ROUNDS SEED
(GEOMETRY.json is what the build's page_geometry tool writes.)
"""

import json
import os
import random
import subprocess
import sys
import time

from Xlib import X, display, protocol
from Xlib.error import BadWindow
from Xlib.ext import xtest

PAGES = [f"Form{n}" for n in range(1, 9)]

# The controls that the rounds click: page and name.
TO_EXERCISES = ("Form1", "Button2")  # Příklady k procvičení
LAUNCH = ("Form2", "Button2")  # Řešení příkladu


def radio(exercise):
    return "Form2", f"RadioButton{exercise}"


def back_to_list(exercise):
    """Zpět na zadání příkladů on the exercise's page."""
    return f"Form{exercise + 2}", "Button2"


# How long a page must stay as it is to count as settled.
SETTLE = 1.0
TIMEOUT = 20.0


class Screen:
    def __init__(self, geometry):
        self.geometry = geometry
        self.display = display.Display()
        self.root = self.display.screen().root
        self.wm_protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.display.intern_atom("WM_DELETE_WINDOW")

    def _clients(self, window):
        """The program's page windows under `window`, by caption."""
        found = {}
        try:
            children = window.query_tree().children
        except BadWindow:
            return found
        for child in children:
            try:
                name = child.get_wm_name()
            except BadWindow:
                continue
            if name in PAGES:
                found[name] = child
            else:
                found.update(self._clients(child))
        return found

    def windows(self):
        return self._clients(self.root)

    def window(self, caption):
        """The page's window. A walk of the tree can miss it while a window
        manager moves it between its frame and the root, so look again."""
        found = {}

        def look():
            found.update(self.windows())
            return caption in found

        wait_until(f"the window of {caption}", look)
        return found[caption]

    def managed(self):
        """Whether a window manager runs: clicks then pass through it, and
        a click and a close request sent at once may reach the program in
        either order."""
        check = self.display.intern_atom("_NET_SUPPORTING_WM_CHECK")
        return self.root.get_full_property(check, X.AnyPropertyType) is not None

    def shown(self):
        """The captions of the pages that are mapped and viewable."""
        shown = []
        for name, window in self.windows().items():
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    shown.append(name)
            except BadWindow:
                pass
        return sorted(shown)

    def click(self, caption, control):
        """Clicks the centre of the page's control, where the page_geometry
        tool reports it in the page's client area."""
        left, top, width, height = self.geometry[caption]["controls"][control]
        window = self.window(caption)
        origin = window.translate_coords(self.root, 0, 0)
        x, y = left + width // 2 - origin.x, top + height // 2 - origin.y
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def close(self, caption):
        window = self.window(caption)
        message = protocol.event.ClientMessage(
            window=window, client_type=self.wm_protocols,
            data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.sync()


def wait_until(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.02)
    raise AssertionError(f"timed out waiting for {what}")


def expect_alone(screen, caption, after, alternatives=()):
    """`caption` (or one of `alternatives`) alone on screen, and still so a
    moment later. Returns the page that stays."""
    allowed = [caption, *alternatives]
    shown = []

    def alone():
        shown[:] = screen.shown()
        return len(shown) == 1 and shown[0] in allowed

    try:
        wait_until(f"{' or '.join(allowed)} alone on screen", alone)
    except AssertionError:
        raise AssertionError(f"after {after}: {shown} on screen, not {' or '.join(allowed)} alone") from None
    settled = shown[0]
    deadline = time.monotonic() + SETTLE
    while time.monotonic() < deadline:
        now = screen.shown()
        if now != [settled]:
            raise AssertionError(f"after {after}: {now} on screen where {settled} was")
        time.sleep(0.05)
    return settled


def close_after(screen, caption, delay):
    time.sleep(delay)
    screen.close(caption)


def show_list(screen):
    if screen.shown() != ["Form2"]:
        screen.click(*TO_EXERCISES)
        wait_until("Form2", lambda: screen.shown() == ["Form2"])


def launch(screen, exercise):
    page = f"Form{exercise + 2}"
    show_list(screen)
    screen.click(*radio(exercise))
    screen.click(*LAUNCH)
    wait_until(page, lambda: screen.shown() == [page])
    return page


def queued_requests(screen, exercise, log):
    """Close requests that reach the program together with a click. Without
    a window manager they arrive in the order sent; with one, either may come
    first, and the page that the first leads to must stay alone."""
    either = screen.managed()

    def otherwise(caption):
        return [caption] if either else []

    page = launch(screen, exercise)
    log(f"click Zpět na zadání příkladů on {page} and close it at once")
    screen.click(*back_to_list(exercise))
    screen.close(page)
    expect_alone(screen, "Form2", f"leaving {page} and closing it at once", otherwise("Form1"))

    log("click Řešení příkladu on Form2 and close it at once")
    show_list(screen)
    screen.click(*radio(exercise))
    screen.click(*LAUNCH)
    screen.close("Form2")
    if expect_alone(screen, page, "launching and closing Form2 at once", otherwise("Form1")) != page:
        launch(screen, exercise)

    log(f"close {page} and click its Zpět na zadání příkladů at once")
    screen.close(page)
    screen.click(*back_to_list(exercise))
    if expect_alone(screen, "Form1", f"closing {page} and leaving it at once", otherwise("Form2")) != "Form1":
        screen.close("Form2")
        expect_alone(screen, "Form1", "closing Form2")


def main_page_left_and_closed(screen, process, log):
    """A close request that reaches the main page after its click on
    Příklady k procvičení finds it off screen and leads nowhere; with a
    window manager the request may come first and end the program. Returns
    whether the program runs on, back on its main page."""
    log("click Příklady k procvičení on Form1 and close it at once")
    screen.click(*TO_EXERCISES)
    screen.close("Form1")
    if screen.managed():
        wait_until("Form2 or the end of the program",
                   lambda: process.poll() is not None or screen.shown() == ["Form2"])
        if process.poll() is not None:
            return False
    expect_alone(screen, "Form2", "leaving Form1 and closing it at once")
    screen.close("Form2")
    expect_alone(screen, "Form1", "closing Form2")
    return True


def play_round(program, geometry, rng, log):
    environment = dict(os.environ, LC_ALL="cs_CZ.UTF-8")
    process = subprocess.Popen([program], env=environment)
    try:
        screen = Screen(geometry)
        expect_alone(screen, "Form1", "start")

        screen.click(*TO_EXERCISES)
        expect_alone(screen, "Form2", "Příklady k procvičení")
        delay = rng.choice([0.0, 0.05, rng.uniform(0.3, 1.5)])
        log(f"close Form2 {delay:.2f} s after it appeared")
        close_after(screen, "Form2", delay)
        expect_alone(screen, "Form1", "closing Form2")

        for exercise in rng.sample(range(1, 7), 6):
            page = launch(screen, exercise)
            delay = rng.choice([0.0, 0.05, rng.uniform(0.3, 1.5)])
            log(f"close {page} {delay:.2f} s after it appeared")
            close_after(screen, page, delay)
            expect_alone(screen, "Form1", f"closing {page}")

        queued_requests(screen, rng.randint(1, 6), log)

        if main_page_left_and_closed(screen, process, log):
            delay = rng.choice([0.0, rng.uniform(0.3, 1.5)])
            log(f"close Form1 {delay:.2f} s after it appeared")
            close_after(screen, "Form1", delay)
        code = process.wait(timeout=10)
        assert code == 0, f"the program ended with {code}"
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main(program, geometry_file, rounds, seed):
    with open(geometry_file, encoding="utf-8") as file:
        geometry = json.load(file)
    rng = random.Random(seed)
    for number in range(1, rounds + 1):
        actions = []
        try:
            play_round(program, geometry, rng, actions.append)
        except Exception:
            print(f"round {number} (seed {seed}) failed after:", *actions, sep="\n  ")
            raise
        print(f"round {number}: {len(actions)} closes, all as expected")


if __name__ == "__main__":
    main(os.path.realpath(sys.argv[1]), sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
