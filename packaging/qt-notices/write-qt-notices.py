#!/usr/bin/env python3
# Writes the notices of the Qt parts a program carries, from what the Qt build recorded
# (record-qt-notices.py) and the Qt artefacts the program uses:
#   write-qt-notices.py NOTICES PACKAGE FOLDER
# NOTICES is the Qt prefix's notices folder, FOLDER where the notices go. PACKAGE is either a
# Windows package's folder, whose DLLs and plugins are those deployed beside the program, or a
# file that lists, one a line, the static Qt libraries and objects a program links (the paths of
# its link line that lie in the Qt prefix). FOLDER receives Qt's own licence (the LGPL and the GPL
# it builds on) and, for every third-party part that qtbase's qt_attribution.json files name and
# that is compiled into one of those artefacts, its licence text; THIRD-PARTY.txt lists those
# parts: name, version, licence, copyright, the artefacts that hold it and the files of the
# licence.
#
# A part is in an artefact when one of its files is among those the artefact was compiled from:
# the files its entry names ("Files", in the entry's folder), or the file or folder of its "Path",
# or, when it names neither, any file of its folder.
import json
import os
import re
import shutil
import sys

notices, package, folder = (os.path.abspath(arg) for arg in sys.argv[1:4])
texts = os.path.join(notices, "texts")


def read_record(name):
    with open(os.path.join(notices, "sources", name + ".txt"), encoding="utf-8") as file:
        return set(file.read().split("\n")) - {""}


# A static library is recorded under its file name, an object under its CMake target's name and
# its own: lib/objects-Release/Gui_resources_1/.rcc/qrc_qpdf.cpp.o is recorded as
# Gui_resources_1/qrc_qpdf.cpp.o.
def linked_name(path):
    parts = path.split("/")
    if path.endswith(".o"):
        below = [index for index, part in enumerate(parts) if part.startswith("objects-")]
        if below and below[-1] + 1 < len(parts):
            return f"{parts[below[-1] + 1]}/{parts[-1]}"
    return parts[-1]


shipped = {}
linked = os.path.isfile(package)
if linked:
    with open(package, encoding="utf-8") as file:
        for path in file.read().split("\n"):
            if not path:
                continue
            name = linked_name(path)
            if not os.path.isfile(os.path.join(notices, "sources", name + ".txt")):
                sys.exit(f"write-qt-notices.py: {path} is linked, but nothing is recorded for it "
                         f"in {notices}")
            shipped[name] = read_record(name)
else:
    for root, _, files in os.walk(package):
        for name in files:
            record = os.path.join(notices, "sources", name + ".txt")
            if name.lower().endswith(".dll") and os.path.isfile(record):
                shipped[name] = read_record(name)
    # The Windows build's records follow a DLL's link through the import libraries of the DLLs it
    # links, so its list holds theirs whole. A part is told as in the DLLs that compile it: the
    # files of every other shipped DLL whose list lies within this one's are left out of it.
    whole = dict(shipped)
    for name, sources in whole.items():
        for other, theirs in whole.items():
            if other != name and theirs < sources:
                shipped[name] = shipped[name] - theirs
if not any(name.removeprefix("lib").startswith("Qt6Core") for name in shipped):
    sys.exit(f"write-qt-notices.py: no Qt6Core library recorded in {notices} is in {package}")


def part_files(entry, sources):
    base = entry["Dir"]
    if "Files" in entry:
        # Some entries part their files with commas as well as spaces.
        names = {os.path.normpath(os.path.join(base, name))
                 for name in re.split(r"[,\s]+", entry["Files"]) if name}
        return names & sources
    prefix = os.path.normpath(os.path.join(base, entry.get("Path", ".")))
    return {path for path in sources
            if (path == prefix or path.startswith(prefix + "/")) and
            not path.endswith("qt_attribution.json")}


def licence_files(entry):
    named = list(entry.get("LicenseFiles", []))
    named += [entry[key] for key in ("LicenseFile", "CopyrightFile") if key in entry]
    return [os.path.normpath(os.path.join(entry["Dir"], name)) for name in named]


with open(os.path.join(notices, "attributions.json"), encoding="utf-8") as file:
    entries = json.load(file)
os.makedirs(folder, exist_ok=True)
for licence in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
    shutil.copyfile(os.path.join(texts, "LICENSES", licence), os.path.join(folder, licence))

lines = []
copied = {}
for entry in sorted(entries, key=lambda entry: entry["Name"].lower()):
    holders = sorted(name for name, sources in shipped.items() if part_files(entry, sources))
    if not holders:
        continue
    names = []
    for relative in licence_files(entry):
        if not os.path.isfile(os.path.join(texts, relative)):
            sys.exit(f"write-qt-notices.py: {entry['Id']} names {relative}, which was not kept")
        # Texts are named after the part, as licence files share a few names (LICENSE, COPYING).
        if relative not in copied:
            copied[relative] = f"{entry['Id']}-{os.path.basename(relative)}"
            shutil.copyfile(os.path.join(texts, relative), os.path.join(folder, copied[relative]))
        names.append(copied[relative])
    lines += [
        entry["Name"],
        f"  In: {', '.join(holders)}, from qtbase's {entry['Dir']}",
        *([f"  Version: {entry['Version']}"] if "Version" in entry else []),
        f"  Licence: {entry.get('License', entry.get('LicenseId', ''))}",
        *(f"  {line.strip()}" for line in entry.get("Copyright", "").splitlines()),
        # A part in the public domain names no licence file.
        *([f"  Licence text: {', '.join(names)}"] if names else []),
        "",
    ]
if linked:
    heading = ("Third-party parts compiled into the static Qt libraries and objects that the game\n"
               "links, as qtbase's qt_attribution.json files name them\n\n")
else:
    heading = ("Third-party parts compiled into Qt's DLLs and plugins in this package, as\n"
               "qtbase's qt_attribution.json files name them\n\n")
# Windows' own editors want CRLF; the site's text is read in browsers, where LF serves.
with open(os.path.join(folder, "THIRD-PARTY.txt"), "w", encoding="utf-8",
          newline="\n" if linked else "\r\n") as file:
    file.write(heading)
    file.write("\n".join(lines))
print(f"Notices of {lines.count('')} Qt parts written in {folder}")
