#!/usr/bin/env python3
# Which Qt parts write-qt-notices.py names, on a small recorded Qt: for the static libraries and
# objects a program links (the site), and for the DLLs in a package's folder (Windows). Each case
# is a part whose files are compiled into some artefacts and not others; the linked list and the
# package folder decide which parts THIRD-PARTY.txt names, with which artefacts, and which
# licence texts lie beside it.
#   write-qt-notices-test.py
import json
import os
import subprocess
import sys
import tempfile

writer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "write-qt-notices.py")

# Name, folder and entry keys; the files of the folder that the artefacts below were compiled from.
parts = [
    # "Files" parted by commas, as qtbase's DejaVu entry does: the first file alone is linked.
    ("Fonts", "src/3rdparty/fonts", {"Files": "Sans.ttf, Mono.ttf", "LicenseFile": "LICENSE"}),
    ("Cbor", "src/3rdparty/cbor", {"LicenseFile": "LICENSE"}),
    ("Easing", "src/3rdparty/easing", {"Files": "easing.cpp", "LicenseFile": "LICENSE"}),
    ("Hash", "src/3rdparty/hash", {"Path": "sha3", "LicenseFiles": ["COPYING"]}),
    ("Public", "src/3rdparty/public", {}),
    # In a library the program does not link.
    ("Jpeg", "src/3rdparty/jpeg", {"LicenseFile": "LICENSE"}),
    # Its folder is compiled from, but not the file it names.
    ("Unnamed", "src/3rdparty/unnamed", {"Files": "unused.c", "LicenseFile": "LICENSE"}),
]
records = {
    "libQt6Core.a": ["src/corelib/global.cpp", "src/3rdparty/cbor/cborparser.c",
                     "src/3rdparty/easing/easing.cpp", "src/3rdparty/hash/sha3/sha3.c",
                     "src/3rdparty/unnamed/used.c", "src/3rdparty/public/qt_attribution.json"],
    "libQt6Gui.a": ["src/gui/image.cpp", "src/3rdparty/easing/easing.cpp",
                    "src/3rdparty/public/public.c"],
    "libqjpeg.a": ["src/3rdparty/jpeg/jpeg.c"],
    "QWasmIntegrationPlugin_resources_1/qrc_wasmfonts.cpp.o": ["src/3rdparty/fonts/Sans.ttf"],
    "Qt6Core.dll": ["src/3rdparty/cbor/cborparser.c"],
    # A DLL's record holds those of the DLLs it links, whole.
    "Qt6Gui.dll": ["src/3rdparty/cbor/cborparser.c", "src/3rdparty/public/public.c"],
    "qjpeg.dll": ["src/3rdparty/jpeg/jpeg.c"],
}
linked = [
    "/qt/lib/objects-Release/QWasmIntegrationPlugin_resources_1/.rcc/qrc_wasmfonts.cpp.o",
    "/qt/lib/libQt6Gui.a",
    "/qt/./lib/libQt6Core.a",
]

failures = []


def check(what, condition):
    if not condition:
        failures.append(what)


def make_notices(root):
    notices = os.path.join(root, "notices")
    texts = os.path.join(notices, "texts")
    entries = []
    for name, folder, keys in parts:
        entries.append({"Id": name.lower(), "Name": name, "License": "Free", "Dir": folder, **keys})
        for text in [*keys.get("LicenseFiles", []), keys.get("LicenseFile")]:
            if text:
                os.makedirs(os.path.join(texts, folder), exist_ok=True)
                with open(os.path.join(texts, folder, text), "w") as file:
                    file.write(f"{name}'s licence\n")
    os.makedirs(os.path.join(texts, "LICENSES"))
    for licence in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
        with open(os.path.join(texts, "LICENSES", licence), "w") as file:
            file.write(licence + "\n")
    with open(os.path.join(notices, "attributions.json"), "w") as file:
        json.dump(entries, file)
    for name, sources in records.items():
        record = os.path.join(notices, "sources", name + ".txt")
        os.makedirs(os.path.dirname(record), exist_ok=True)
        with open(record, "w") as file:
            file.write("".join(source + "\n" for source in sources))
    return notices


def write(notices, package, folder):
    return subprocess.run([sys.executable, writer, notices, package, folder],
                          capture_output=True, text=True)


def named_parts(folder):
    if not os.path.isfile(os.path.join(folder, "THIRD-PARTY.txt")):
        return "", {}
    with open(os.path.join(folder, "THIRD-PARTY.txt"), newline="") as file:
        text = file.read()
    blocks = text.replace("\r\n", "\n").split("\n\n")[1:]
    found = {}
    for block in filter(None, blocks):
        lines = block.split("\n")
        fields = dict(line.strip().split(": ", 1) for line in lines[1:] if ": " in line)
        found[lines[0]] = fields
    return text, found


with tempfile.TemporaryDirectory() as root:
    notices = make_notices(root)

    # The site: the libraries and objects of the link line.
    listed = os.path.join(root, "linked.txt")
    with open(listed, "w") as file:
        file.write("".join(path + "\n" for path in linked))
    site = os.path.join(root, "site")
    result = write(notices, listed, site)
    check(f"the linked list is written: {result.stderr}", result.returncode == 0)
    text, found = named_parts(site)
    expected = {
        "Cbor": "libQt6Core.a",
        "Easing": "libQt6Core.a, libQt6Gui.a",
        "Fonts": "QWasmIntegrationPlugin_resources_1/qrc_wasmfonts.cpp.o",
        "Hash": "libQt6Core.a",
        "Public": "libQt6Gui.a",
    }
    check(f"the site names {sorted(expected)}, not {sorted(found)}", set(found) == set(expected))
    for name, holders in expected.items():
        held = found.get(name, {}).get("In", "")
        check(f"{name} is in {holders}, not '{held}'", held.startswith(holders + ", from "))
    check("the site's THIRD-PARTY.txt has LF line ends", "\r" not in text)
    for name, fields in found.items():
        for text_name in filter(None, fields.get("Licence text", "").split(", ")):
            check(f"{name}'s {text_name} lies beside THIRD-PARTY.txt",
                  os.path.isfile(os.path.join(site, text_name)))
    check("a part in the public domain names no licence text",
          "Licence text" not in found.get("Public", {}))
    for licence in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
        check(f"the site carries {licence}", os.path.isfile(os.path.join(site, licence)))

    # A linked Qt artefact that nothing was recorded for, and a program without Qt6Core.
    for wrong, message in [(linked + ["/qt/lib/libQt6Svg.a"], "libQt6Svg.a is linked"),
                           (linked[:2], "no Qt6Core library")]:
        with open(listed, "w") as file:
            file.write("".join(path + "\n" for path in wrong))
        result = write(notices, listed, os.path.join(root, "wrong"))
        check(f"'{message}' is refused, not: {result.stderr.strip()}",
              result.returncode != 0 and message in result.stderr)

    # Windows: the DLLs of the package's folder, whichever lie beside them.
    package = os.path.join(root, "package")
    os.makedirs(os.path.join(package, "imageformats"))
    for name in ("Qt6Core.dll", "Qt6Gui.dll", "misere.exe", "imageformats/qjpeg.dll"):
        open(os.path.join(package, name), "w").close()
    result = write(notices, package, os.path.join(root, "windows"))
    check(f"the package is written: {result.stderr}", result.returncode == 0)
    text, found = named_parts(os.path.join(root, "windows"))
    expected = {"Cbor": "Qt6Core.dll", "Jpeg": "qjpeg.dll", "Public": "Qt6Gui.dll"}
    check(f"the package names {sorted(expected)}, not {sorted(found)}", set(found) == set(expected))
    # A part is in the DLL that compiles it, not in every DLL that links that one.
    for name, holders in expected.items():
        held = found.get(name, {}).get("In", "")
        check(f"{name} is in {holders}, not '{held}'", held.startswith(holders + ", from "))
    check("the package's THIRD-PARTY.txt has CRLF line ends", "\r\n" in text)

for failure in failures:
    print(f"FAIL: {failure}")
if failures:
    sys.exit(f"write-qt-notices-test.py: {len(failures)} checks failed")
print("write-qt-notices-test.py: the notices name what is linked and shipped, and nothing else")
