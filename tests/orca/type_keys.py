"""Types, for each line of standard input, the keys it names as a student
does ("Tab", "Insert+a", "Down 3" for three presses), on the X server of
$DISPLAY, and answers "ok" on a line of its own when they are typed.

Usage: run.sh ... (started by a test): /usr/bin/python3 type_keys.py
"""

import sys

from listening import Keyboard

keys = Keyboard()
for line in sys.stdin:
    name, *times = line.split()
    keys.press(name, int(times[0]) if times else 1)
    print("ok", flush=True)
