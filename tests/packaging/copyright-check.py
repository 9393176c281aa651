"""Checks the installed copyright file against what the package carries.

Usage: copyright-check.py COPYRIGHT LICENSE PROGRAM... -- FACES_STANZA...

The file must parse as Debian's machine-readable format (python3-debian, in
its strict mode), and name every licence with its text. The project's
paragraph holds LICENSE's copyright line and permission text. The faces'
paragraph holds the licence that the faces built into each PROGRAM name in
their own name table, and every copyright line found there. Each stanza
file under packaging/copyright (FACES_STANZA) must hold its licence in full,
also those that the faces of this machine do not need.
"""
import re
import sys

from debian import copyright as dep5

FACES = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}
# What each licence's text must contain to be there in full, and the words
# of the faces' name table that choose it.
LICENCES = {
    "OFL-1.1": {
        "named": "Licensed under the SIL Open Font License, Version 1.1",
        "parts": ["SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007", "PREAMBLE", "DEFINITIONS",
                  "PERMISSION & CONDITIONS", "1) Neither the Font Software", "2) Original or Modified Versions",
                  "3) No Modified Version", "4) The name(s) of the Copyright Holder(s)",
                  "5) The Font Software, modified or unmodified", "TERMINATION", "DISCLAIMER",
                  "OTHER DEALINGS IN THE FONT SOFTWARE."],
    },
    "GPL-2 with Font exception": {
        "named": "Licensed under the Liberation Fonts license",
        "parts": ["GNU General Public License v.2", "(a) As a special exception", "(b) As a further exception",
                  "2. Intellectual Property Rights", "3. Limited Warranty", "4. Limitation of Remedies",
                  "5. General.", "/usr/share/common-licenses/GPL-2"],
    },
}

problems = []


def flat(text):
    return " ".join(text.split())


def missing_parts(synopsis, text):
    if synopsis not in LICENCES:
        return [f"a licence the check does not know: {synopsis}"]
    return [part for part in LICENCES[synopsis]["parts"] if flat(part) not in flat(text)]


def printable_strings(path):
    data = open(path, "rb").read()
    return {match.decode("ascii") for match in re.findall(rb"[\x20-\x7e]{8,}", data)}


arguments = sys.argv[1:]
split = arguments.index("--")
copyright_path, licence_path, *programs = arguments[:split]
stanzas = arguments[split + 1:]

try:
    parsed = dep5.Copyright(open(copyright_path, encoding="utf-8"), strict=True)
except Exception as error:  # every parse error of python3-debian
    sys.exit(f"{copyright_path} is not in the machine-readable format: {error}")
if parsed.header.format != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
    problems.append(f"Format is {parsed.header.format!r}")
standalone = {paragraph.license.synopsis: paragraph.license.text for paragraph in parsed.all_license_paragraphs()}
paragraphs = list(parsed.all_files_paragraphs())
for paragraph in paragraphs:
    if not paragraph.copyright or not paragraph.license:
        problems.append(f"Files: {' '.join(paragraph.files)} lacks Copyright or License")
    elif not (paragraph.license.text or standalone.get(paragraph.license.synopsis)):
        problems.append(f"the licence {paragraph.license.synopsis} has no text")

# The project: LICENSE's words, in the paragraph for every file.
licence = open(licence_path, encoding="utf-8").read()
holder = re.search(r"^Copyright \(c\) (.+)$", licence, re.M).group(1)
permission = licence[licence.index("Permission is hereby granted"):]
project = [paragraph for paragraph in paragraphs if paragraph.files == ("*",)]
if len(project) != 1 or project[0] is not paragraphs[0]:
    problems.append("the first paragraph is not the one for every file (Files: *)")
else:
    if project[0].license.synopsis != "Expat" or flat(project[0].license.text) != flat(permission):
        problems.append("the project's paragraph does not hold LICENSE's permission text as Expat")
    if project[0].copyright != holder:
        problems.append(f"the project's copyright is {project[0].copyright!r}, LICENSE says {holder!r}")

# The faces: the licence and copyright lines that the embedded faces carry.
faces = [paragraph for paragraph in paragraphs if FACES <= set(paragraph.files)]
if len(faces) != 1:
    problems.append(f"{len(faces)} paragraphs name both faces, {sorted(FACES)}")
else:
    face = faces[0]
    synopsis = face.license.synopsis
    text = face.license.text or standalone.get(synopsis, "")
    for part in missing_parts(synopsis, text):
        problems.append(f"the faces' licence {synopsis} lacks: {part}")
    for program in programs:
        strings = printable_strings(program)
        named = [name for name, facts in LICENCES.items() if any(facts["named"] in line for line in strings)]
        if named != [synopsis]:
            problems.append(f"{program}: its faces name the licences {named}, the copyright file {synopsis}")
        for line in strings:
            for year, who in re.findall(r"[Cc]opyright \([cC]\) (\d{4}) ([^.]+)", line):
                if f"{year} {who}" not in flat(face.copyright):
                    problems.append(f"{program}: its faces say '(c) {year} {who}', the copyright file does not")

# Every stanza the build may choose is well formed and holds its licence in full.
for stanza in stanzas:
    header = f"Format: {parsed.header.format}\n\n"
    try:
        alone = dep5.Copyright((header + open(stanza, encoding="utf-8").read()).splitlines(True), strict=True)
        paragraph, = alone.all_files_paragraphs()
    except Exception as error:
        problems.append(f"{stanza}: not one well-formed files paragraph: {error}")
        continue
    if not FACES <= set(paragraph.files):
        problems.append(f"{stanza}: does not name both faces")
    for part in missing_parts(paragraph.license.synopsis, paragraph.license.text):
        problems.append(f"{stanza}: the licence {paragraph.license.synopsis} lacks: {part}")

for problem in sorted(set(problems)):
    print(problem)
if problems:
    sys.exit(1)
print(f"{copyright_path}: machine-readable; the project under Expat, the faces under {faces[0].license.synopsis}")
