#!/usr/bin/env python3
"""Writes the site: the static files of web/site, the program (its .js and
.wasm), each edition's seven pictures as one file (pictures/<key>.bin, as
form/pictures.h reads it), the start-up glue with the editions' keys, the
regular face subset to the letters the texts and Polish need and the bold
face to the letters of the index's heading, as WOFF2, the site's icons as
PNG for the manifest and the page, the licences, and the service
worker with the list of every file and a cache name that changes with their
contents. The same inputs give the same bytes."""
import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

from fontTools import subset

POLISH = "ĄąĆćĘęŁłŃńÓóŚśŹźŻż"
# Besides the texts: every printable ASCII letter, which a learner may type
# too, and the typographic quotes and dashes. The answers are Polish: any
# other letter typed is drawn in the browser's own face, and is wrong.
EXTRA = "".join(chr(c) for c in range(0x20, 0x7F)) + "–—‘’‚“”„…"


def packed_picture(data):
    """A picture as the pictures file holds it (form/pictures.h): each 16-bit
    word less the word two before, the low bytes of all, then the high
    bytes, then an odd last byte."""
    words = [data[i] | data[i + 1] << 8 for i in range(0, len(data) - 1, 2)]
    differences = [(word - (words[i - 2] if i >= 2 else 0)) & 0xFFFF for i, word in enumerate(words)]
    return (bytes(d & 0xFF for d in differences) + bytes(d >> 8 for d in differences)
            + (data[-1:] if len(data) % 2 else b""))


def letters_of(paths):
    found = set(POLISH + EXTRA)
    for path in paths:
        with open(path, encoding="utf-8") as source:
            for literal in re.findall(r'U"((?:[^"\\]|\\.)*)"', source.read()):
                found.update(literal)
    return "".join(sorted(found))


def index_heading(paths):
    """The index's heading, the one text the page shows in the bold face:
    the window draws its bold texts from the outlines built into the
    program."""
    for path in paths:
        with open(path, encoding="utf-8") as source:
            found = re.search(r'EditionsIndexTitle = U"([^"\\]*)"', source.read())
        if found:
            return found.group(1)
    sys.exit("no EditionsIndexTitle in the texts")


def subset_face(face, letters, target):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    # Light hinting, as the desktop programs have, is the rasterizer's own.
    options.hinting = False
    options.recalc_timestamp = False
    font = subset.load_font(face, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=letters)
    subsetter.subset(font)
    subset.save_font(font, target, options)


# The manifest's PNG icons, the smaller the page's own too: (file, side).
PNG_ICONS = [
    ("site-192.png", 192),
    ("site-512.png", 512),
]


def png_icons(render, convert, zopflipng, picture, folder, work):
    """Draws the site's icon picture with the build machine's metafile
    player, large enough for the largest icon, and writes each PNG icon,
    centred, without the chunks that hold a time, so that two builds give
    the same bytes. The service worker keeps them on the first visit, so
    their bytes count there."""
    drawn = os.path.join(work, "site-icon.png")
    subprocess.run([render, "--scale", "4", picture, drawn], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    for name, side in PNG_ICONS:
        reduced = os.path.join(work, name)
        subprocess.run([convert, drawn, "-background", "none", "-gravity", "center",
                        "-resize", f"{side}x{side}", "-extent", f"{side}x{side}",
                        # A palette of 32 colours is half the bytes of one of 256, with no
                        # difference to be seen: the pictures are flat colours, the
                        # palette's many shades went to their edges.
                        "-colors", "32", "-quality", "95", "-strip",
                        "-define", "png:exclude-chunks=date,time", reduced], check=True)
        # Zopfli's deflate, lossless, takes a further 1-2 %; it writes no time.
        subprocess.run([zopflipng, "-y", reduced, os.path.join(folder, name)], check=True,
                       stdout=subprocess.DEVNULL)
    os.remove(drawn)


def faces_licence(faces, copyright_dir):
    chosen = None
    for face in faces:
        with open(face, "rb") as data:
            text = data.read().decode("latin-1")
        if "Licensed under the SIL Open Font License, Version 1.1" in text:
            licence = "ofl-1.1"
        elif "Licensed under the Liberation Fonts license" in text:
            licence = "liberation-1"
        else:
            sys.exit(f"{face} names a licence that packaging/copyright has no text for")
        if chosen and chosen != licence:
            sys.exit("the two faces are under different licences")
        chosen = licence
    with open(os.path.join(copyright_dir, "faces-" + chosen), encoding="utf-8") as stanza:
        return stanza.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--static", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--face", required=True, help="the regular face")
    parser.add_argument("--heading-face", required=True, help="the bold face, for the index's heading")
    parser.add_argument("--copyright", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--site-icon", required=True, help="the metafile the PNG icons are drawn from")
    parser.add_argument("--render", required=True, help="the build machine's wmf-render")
    parser.add_argument("--convert", required=True, help="ImageMagick's convert")
    parser.add_argument("--zopflipng", required=True)
    parser.add_argument("--pictures", action="append", required=True, help="KEY=DIR of 1.wmf .. 7.wmf")
    parser.add_argument("--texts", action="append", required=True)
    arguments = parser.parse_args()

    out = arguments.out
    os.makedirs(out)
    for name in sorted(os.listdir(arguments.static)):
        if not name.endswith(".in"):
            shutil.copyfile(os.path.join(arguments.static, name), os.path.join(out, name))
    program = arguments.program
    shutil.copyfile(program, os.path.join(out, "nazwij.js"))
    shutil.copyfile(os.path.splitext(program)[0] + ".wasm", os.path.join(out, "nazwij.wasm"))

    os.makedirs(os.path.join(out, "pictures"))
    keys = []
    for pair in arguments.pictures:
        key, folder = pair.split("=", 1)
        keys.append(key)
        with open(os.path.join(out, "pictures", key + ".bin"), "wb") as target:
            for k in range(1, 8):
                with open(os.path.join(folder, f"{k}.wmf"), "rb") as picture:
                    data = picture.read()
                target.write(len(data).to_bytes(4, "little") + packed_picture(data))
    with open(os.path.join(arguments.static, "start.js.in"), encoding="utf-8") as template:
        start = template.read().replace("@EDITIONS@", ", ".join(f'"{key}"' for key in keys))
    with open(os.path.join(out, "start.js"), "w", encoding="utf-8") as target:
        target.write(start)

    os.makedirs(os.path.join(out, "fonts"))
    faces = [(arguments.face, letters_of(arguments.texts)),
             (arguments.heading_face, index_heading(arguments.texts))]
    for face, letters in faces:
        name = os.path.splitext(os.path.basename(face))[0] + ".woff2"
        subset_face(face, letters, os.path.join(out, "fonts", name))

    os.makedirs(os.path.join(out, "icons"))
    with tempfile.TemporaryDirectory() as work:
        png_icons(arguments.render, arguments.convert, arguments.zopflipng, arguments.site_icon, os.path.join(out, "icons"), work)

    with open(os.path.join(out, "FONTS-LICENSE.txt"), "w", encoding="utf-8") as licence:
        licence.write(faces_licence([face for face, _ in faces], arguments.copyright))
    shutil.copyfile(arguments.licence, os.path.join(out, "LICENSE.txt"))

    files = []
    digest = hashlib.sha256()
    for root, _, names in os.walk(out):
        for name in names:
            files.append(os.path.relpath(os.path.join(root, name), out))
    files.sort()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(out, name), "rb") as data:
            digest.update(data.read())
    with open(os.path.join(arguments.static, "sw.js.in"), encoding="utf-8") as template:
        worker = template.read()
    listed = ",\n".join(f'    "./{name}"' for name in ["", *files])
    worker = worker.replace("@CACHE@", "nazwij-" + digest.hexdigest()[:16]).replace("@FILES@", listed)
    with open(os.path.join(out, "sw.js"), "w", encoding="utf-8") as target:
        target.write(worker)


if __name__ == "__main__":
    main()
