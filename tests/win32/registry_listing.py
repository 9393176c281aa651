"""Prints a hive that Wine's server saved (system.reg, user.reg) as one line
per key and one per value, sorted, without the times that Wine stamps on
every key it saves: two listings of the same registry are then equal, line
for line, and a diff of two shows each key and value that differs:

    [Software\\Nazwij]
    [Software\\Nazwij] "DisplayName"="Nazwij"

Wine writes a key's own line only where the key has values or no subkeys,
so a key left empty shows as a line of its own.

Usage: registry_listing.py FILE.reg
"""
import sys

lines = []
key = None
value = ""
with open(sys.argv[1], encoding="utf-8", errors="surrogateescape") as registry:
    for line in registry:
        line = line.rstrip("\n")
        if value:
            # A long value goes on over lines that end with a backslash.
            value += line.strip()
        elif line.startswith("["):
            key = line[:line.rindex("]") + 1]
            lines.append(key)
            continue
        elif key is None or not line or line.startswith(("#time=", ";")):
            continue
        else:
            value = line
        if value.endswith("\\"):
            value = value[:-1]
            continue
        lines.append(f"{key} {value}")
        value = ""
for line in sorted(lines):
    print(line)
