"""Listens to what Orca says while exercise 1 is solved from the keyboard
alone, on the X server of $DISPLAY, and checks it:
  - each page is announced by its name as it opens;
  - a box is read with its name, its row and its state, and a box that its
    row cleared reads as cleared;
  - a check is followed by the count of right rows and, once all are
    right, by the results, after what is said of the focus moving;
  - flat review of the page shows the verdicts and the results of a second
    check, which were hidden when Orca first met the page.

Usage: speech.py PROGRAM LOG
"""

import re
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

# How long the speech must pause before it counts as finished.
QUIET = 1.5
TIMEOUT = 20.0

# Runs Orca with its informational messages, every utterance among them,
# written to the log line by line, so that they can be read while it runs.
# Orca refuses to start beside another Orca of the same user, even one in
# another test's session; each session here has its own.
ORCA = """
import runpy, sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
"""

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*[\[{]")


class Orca:
    def __init__(self, log):
        self.log = log
        self.heard = 0
        self.process = subprocess.Popen(["/usr/bin/python3", "-c", ORCA, log])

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

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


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


RESULTS = [
    "Střední doba bezporuchového provozu je 99499,1625 hodin.",
    "Zaručená doba bezporuchového provozu je 10483,2831 hodin.",
]


def where_am_i(keys, orca, *phrases):
    """Asks Orca what has the focus (KP_Enter) and checks what it says. The
    focus is asked for rather than waited for: a newer Orca that learns of a
    key press after the program has already moved the focus takes the new
    focus in silently."""
    orca.rest()
    keys.press("KP_Enter")
    orca.says(*phrases)


def main(program, log):
    orca = Orca(log)
    orca.says("Čtečka obrazovky zapnuta")
    student = subprocess.Popen([program])
    keys = Keyboard()
    try:
        orca.says("Hlavní stránka rám")
        keys.press("Tab")
        where_am_i(keys, orca, "Příklady k procvičení", "tlačítko")
        keys.press("space")
        orca.says("Zadání příkladů rám")
        keys.press("Tab", 8)
        where_am_i(keys, orca, "Zadání 1", "rádiové tlačítko")
        keys.press("space")
        keys.press("Tab", 3)
        where_am_i(keys, orca, "Řešení příkladu", "tlačítko")
        keys.press("Return")
        orca.says("Zadání 1 rám")

        # Button2, Memo1, then the boxes of the first row.
        keys.press("Tab", 3)
        where_am_i(keys, orca, "lambda, intenzita poruch", "zaškrtávací políčko", "nezaškrtnuto", "1000 hodin")
        keys.press("Tab")
        where_am_i(keys, orca, "t, čas", "zaškrtávací políčko", "nezaškrtnuto", "1000 hodin")
        keys.press("space")
        orca.says("zaškrtnuto")
        # Ticking the first box clears the second, and the reader knows it.
        keys.press("Shift_L+Tab")
        keys.press("space")
        orca.says("zaškrtnuto")
        keys.press("Tab")
        where_am_i(keys, orca, "t, čas", "zaškrtávací políčko", "nezaškrtnuto")
        keys.press("space")
        orca.says("zaškrtnuto")

        # CheckBox3 … CheckBox30, then the check button.
        keys.press("Tab", 29)
        where_am_i(keys, orca, "Kontrola řešení příkladu", "tlačítko")
        keys.press("Return")
        orca.says("oznámení", "Správně 1 řádek, špatně 5: 0,01, 0,90, 1. krok, 2. krok, 3. krok.")
        contains_in_order(review_page(keys, orca), "1000 hodin: SPRÁVNĚ", "0,01: ŠPATNĚ", "3. krok: ŠPATNĚ")

        # Button1, Button2, Memo1, CheckBox1 … CheckBox10, and so on.
        for tabs in (13, 3, 4, 5, 6):
            keys.press("Tab", tabs)
            keys.press("space")
            orca.says("zaškrtnuto")
        keys.press("Tab", 3)
        where_am_i(keys, orca, "Kontrola řešení příkladu", "tlačítko")
        keys.press("Return")
        # The results, and nothing after them that would cut them short.
        orca.says("oznámení", "Správně všech 6 řádků. Výsledky: " + " ".join(RESULTS))
        after = orca.rest()
        assert not after, f"something cut the results short: {after}"
        contains_in_order(review_page(keys, orca), "1000 hodin: SPRÁVNĚ", "3. krok: SPRÁVNĚ", "Výsledky", *RESULTS)
        print("passed: Orca announced the pages, the boxes, both checks and the results, and reviewed them")
    finally:
        student.kill()
        orca.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
