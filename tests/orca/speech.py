"""Listens to what Orca says while exercise 1 is solved from the keyboard
alone, on the X server of $DISPLAY, and checks it:
  - each page is announced by its name as it opens;
  - a box is read with its name, its row and its state, and a box that its
    row cleared reads as cleared;
  - a check is followed by the count of right rows and, once all are
    right, by the results, after what is said of the focus moving;
  - flat review of the page shows the verdicts and the results of a second
    check, which were hidden when Orca first met the page.

Usage: run.sh /usr/bin/python3 speech.py PROGRAM ANSWER_KEY
(ANSWER_KEY: the answer_key tool's file)
"""

import json
import subprocess
import sys

from listening import Keyboard, Orca, contains_in_order, review_page


def where_am_i(keys, orca, *phrases):
    """Asks Orca what has the focus (KP_Enter) and checks what it says. The
    focus is asked for rather than waited for: a newer Orca that learns of a
    key press after the program has already moved the focus takes the new
    focus in silently."""
    orca.rest()
    keys.press("KP_Enter")
    orca.says(*phrases)


def main(program, key_path):
    with open(key_path, encoding="utf-8") as file:
        exercise = json.load(file)["exercises"]["1"]
    first_row = exercise["rows"][0]
    rows = [row["row"] for row in exercise["rows"]]
    results = exercise["results"]
    orca = Orca()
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
        where_am_i(keys, orca, first_row["boxes"][0], "zaškrtávací políčko", "nezaškrtnuto", rows[0])
        keys.press("Tab")
        where_am_i(keys, orca, first_row["right"], "zaškrtávací políčko", "nezaškrtnuto", rows[0])
        keys.press("space")
        orca.says("zaškrtnuto")
        # Ticking the first box clears the second, and the reader knows it.
        keys.press("Shift_L+Tab")
        keys.press("space")
        orca.says("zaškrtnuto")
        keys.press("Tab")
        where_am_i(keys, orca, first_row["right"], "zaškrtávací políčko", "nezaškrtnuto")
        keys.press("space")
        orca.says("zaškrtnuto")

        # CheckBox3 … CheckBox30, then the check button.
        keys.press("Tab", 29)
        where_am_i(keys, orca, "Kontrola řešení příkladu", "tlačítko")
        keys.press("Return")
        orca.says("oznámení", f"Správně 1 řádek, špatně 5: {', '.join(rows[1:])}.")
        contains_in_order(review_page(keys, orca), f"{rows[0]}: SPRÁVNĚ", f"{rows[1]}: ŠPATNĚ", f"{rows[-1]}: ŠPATNĚ")

        # Button1, Button2, Memo1, CheckBox1 … CheckBox10, and so on.
        for tabs in (13, 3, 4, 5, 6):
            keys.press("Tab", tabs)
            keys.press("space")
            orca.says("zaškrtnuto")
        keys.press("Tab", 3)
        where_am_i(keys, orca, "Kontrola řešení příkladu", "tlačítko")
        keys.press("Return")
        # The results, and nothing after them that would cut them short.
        orca.says("oznámení", "Správně všech 6 řádků. Výsledky: " + " ".join(results))
        after = orca.rest()
        assert not after, f"something cut the results short: {after}"
        contains_in_order(review_page(keys, orca), f"{rows[0]}: SPRÁVNĚ", f"{rows[-1]}: SPRÁVNĚ", "Výsledky", *results)
        print("passed: Orca announced the pages, the boxes, both checks and the results, and reviewed them")
    finally:
        student.kill()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
