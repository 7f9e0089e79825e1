"""Runs Orca with its informational messages, every utterance among them,
written to the file named, line by line, so that a test can read what it
says while it runs. Orca refuses to start beside another Orca of the same
user, even one in another test's session; each session here has its own.

Usage: logged_orca.py LOG
"""

import runpy
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
