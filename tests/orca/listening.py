"""Listening to Orca and typing as a student does, on the X server of
$DISPLAY, for the tests that run in run.sh's session."""

import os
import re
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

# How long the speech must pause before it counts as finished.
QUIET = 1.5
TIMEOUT = 20.0

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*[\[{]")


class Orca:
    """What the Orca of the session (run.sh) says, read from its log."""

    def __init__(self, log=None):
        self.log = log or os.environ["ORCA_LOG"]
        self.heard = 0

    def utterances(self):
        try:
            with open(self.log, encoding="utf-8") as lines:
                return [m.group(1) for m in map(UTTERANCE.search, lines) if m]
        except FileNotFoundError:
            return []

    def says(self, *phrases):
        """Waits until Orca has said the phrases, in this order, since what
        was last heard, and returns what it said up to the last of them."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            said = self.utterances()[self.heard:]
            end = _find_in_order(said, phrases)
            if end is not None:
                self.heard += end
                return said[:end]
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not say {phrases!r}; it said:\n" + "\n".join(said))
            time.sleep(0.1)

    def rest(self):
        """What Orca says from now until it falls silent."""
        said = self.utterances()
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < QUIET:
            time.sleep(0.1)
            if self.utterances() != said:
                said, quiet_since = self.utterances(), time.monotonic()
        fresh = said[self.heard:]
        self.heard = len(said)
        return fresh


def _find_in_order(said, phrases):
    """The number of utterances up to the one that holds the last phrase,
    when all are there in order; else None."""
    index = 0
    for phrase in phrases:
        while index < len(said) and phrase not in said[index]:
            index += 1
        if index == len(said):
            return None
        index += 1 if phrase == phrases[-1] else 0
    return index


class Keyboard:
    def __init__(self):
        self.display = display.Display()

    def press(self, keys, times=1):
        """Presses the keys together ("Insert+KP_Home") so many times, as a
        student who knows the way does."""
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(k)) for k in keys.split("+")]
        for _ in range(times):
            for code in codes:
                xtest.fake_input(self.display, X.KeyPress, code)
            for code in reversed(codes):
                xtest.fake_input(self.display, X.KeyRelease, code)
            self.display.sync()
            time.sleep(0.2)


def review_page(keys, orca):
    """Everything flat review reads of the window, line by line from its top
    until it reads the same line again at the bottom."""
    orca.rest()
    keys.press("Insert+KP_Home")
    lines = orca.rest()
    for _ in range(40):
        keys.press("KP_Page_Up")
        line = orca.rest()
        if not line or line[-1] == lines[-1]:
            break
        lines += line
    return lines


def contains_in_order(said, *phrases):
    assert _find_in_order(said, phrases) is not None, f"{phrases!r} not in:\n" + "\n".join(said)
