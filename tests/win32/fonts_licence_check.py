"""Checks the typeface's licence that comes with the Windows programs
(FONTS-LICENSE.txt) against the faces built into one of them: it is headed
as the licence of Liberation Sans, holds every copyright line of the faces'
name table and the whole text of the licence that the name table names,
and none of the Debian package's words around them.

Usage: fonts_licence_check.py FONTS_LICENSE PROGRAM
"""
import re
import sys

# The words of the faces' name table that name a licence, and what that
# licence's text must hold to be there in full. Red Hat's licence grants
# the GPL 2, whose text must follow it.
LICENCES = {
    "Licensed under the SIL Open Font License, Version 1.1": [
        "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
        "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007", "PREAMBLE", "DEFINITIONS",
        "PERMISSION & CONDITIONS", "1) Neither the Font Software", "5) The Font Software, modified or unmodified",
        "TERMINATION", "DISCLAIMER", "OTHER DEALINGS IN THE FONT SOFTWARE."],
    "Licensed under the Liberation Fonts license": [
        "GNU General Public License v.2", "(a) As a special exception", "(b) As a further exception",
        "2. Intellectual Property Rights", "5. General.", "GNU GENERAL PUBLIC LICENSE Version 2, June 1991",
        "TERMS AND CONDITIONS FOR COPYING, DISTRIBUTION AND MODIFICATION", "END OF TERMS AND CONDITIONS"],
}
# What Debian's copyright file of fonts-liberation says of its package.
DEBIAN_WORDS = ["debianized", "Debian", "/usr/share/"]


def flat(text):
    return " ".join(text.split())


licence_path, program = sys.argv[1:]
text = open(licence_path, encoding="utf-8-sig").read()
strings = {match.decode("ascii") for match in re.findall(rb"[\x20-\x7e]{8,}", open(program, "rb").read())}

problems = []
if not text.startswith("Liberation Sans: the typeface's licence\n"):
    problems.append(f"the first line is not the typeface's: {text.splitlines()[0]!r}")
named = [name for name in LICENCES if any(name in line for line in strings)]
if len(named) != 1:
    problems.append(f"the faces in {program} name {len(named)} licences that the check knows")
for name in named:
    problems += [f"the licence text lacks: {part}" for part in LICENCES[name] if flat(part) not in flat(text)]
for line in strings:
    for year, who in re.findall(r"[Cc]opyright \([cC]\) (\d{4}) ([^.]+)", line):
        if f"{year} {who}" not in flat(text):
            problems.append(f"the faces say '(c) {year} {who}', the licence does not")
problems += [f"it holds the Debian package's words: {word}" for word in DEBIAN_WORDS if word in text]

for problem in problems:
    print(f"FONTS-LICENSE.txt: {problem}")
sys.exit(1 if problems else 0)
