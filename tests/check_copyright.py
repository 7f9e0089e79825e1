#!/usr/bin/env python3
"""debian/copyright and THIRD-PARTY-NOTICES.md state the same facts: every
Files pattern names files of the source tree, every copyright line of
others' work is in the notices, every licence named is named there, and a
licence text given in full is the notices' text of it, word for word.

    check_copyright.py SOURCE-FOLDER
"""
import fnmatch
import os
import re
import sys

# DEP-5's short names of licences, and the names the notices give them.
NOTICES_NAME = {
    "GPL-3+": "GPL-3.0-or-later",
    "Apache-2.0": "Apache-2.0",
    "GUST-Font-License": "GUST Font License",
}
COMMON_LICENSES = "/usr/share/common-licenses/"


def paragraphs(text):
    """The copyright file's paragraphs as dictionaries of field to value
    lines (a continuation's leading space taken off, "." an empty line)."""
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t"):
                fields[name].append("" if line.strip() == "." else line[1:])
            else:
                name, _, value = line.partition(":")
                fields[name] = [value.strip()] if value.strip() else []
        yield fields


def flat(text):
    """Text with dashes, © signs and runs of white space made alike."""
    text = text.replace("\u2013", "-").replace("\u00a9", "")
    return " ".join(text.split())


def main(source):
    notices = open(os.path.join(source, "THIRD-PARTY-NOTICES.md"), encoding="utf-8").read()
    copyright_file = open(os.path.join(source, "debian/copyright"), encoding="utf-8").read()
    notice_texts = {flat(t) for t in re.findall(r"```text\n(.*?)\n```", notices, re.S)}
    flat_notices = flat(notices)
    files = [os.path.relpath(os.path.join(folder, name), source)
             for folder, dirs, names in os.walk(source)
             for name in names if "/." not in os.path.join(folder, name)[len(source):]]
    vendor = re.search(r'set\(TARSILO_VENDOR (.*)\)',
                       open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8").read()).group(1)
    faults = []
    for fields in paragraphs(copyright_file):
        if "Files" in fields:
            patterns = " ".join(fields["Files"]).split()
            for pattern in patterns:
                if pattern != "*" and not fnmatch.filter(files, pattern):
                    faults.append(f"Files: {pattern} names no file")
            for line in fields["Copyright"]:
                holder = re.sub(r"^[0-9, -]+", "", line)
                if holder != vendor and flat(line) not in flat_notices:
                    faults.append(f"Copyright {line!r} is not in the notices")
            for name in re.split(r" and | or ", fields["License"][0]):
                notices_name = NOTICES_NAME.get(name)
                if notices_name is None or notices_name not in flat_notices:
                    faults.append(f"{patterns}: the notices do not name the licence {name}")
        elif "License" in fields and len(fields["License"]) > 1:
            name, text = fields["License"][0], "\n".join(fields["License"][1:])
            if COMMON_LICENSES not in text and flat(text) not in notice_texts:
                faults.append(f"the text of {name} is not the notices' text")
    for fault in faults:
        print("FAIL copyright:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(os.path.realpath(sys.argv[1])))
