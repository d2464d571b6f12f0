#!/usr/bin/env python3
# Writes the notices of the Qt parts a Windows package ships, from what the Qt build recorded
# (record-qt-notices.py) and the DLLs and plugins deployed beside the program:
#   write-qt-notices.py NOTICES PACKAGE FOLDER
# NOTICES is the Qt prefix's notices folder, PACKAGE the deployed program's folder, FOLDER where
# the notices go. FOLDER receives Qt's own licence (the LGPL and the GPL it builds on) and, for
# every third-party part that qtbase's qt_attribution.json files name and that is compiled into
# a shipped DLL or plugin, its licence text; THIRD-PARTY.txt lists those parts: name, version,
# licence, copyright, the DLLs that hold it and the files of the licence.
#
# A part is in a DLL when one of its files is among those the DLL was compiled from: the files
# its entry names ("Files", in the entry's folder), or the file or folder of its "Path", or, when
# it names neither, any file of its folder.
import json
import os
import shutil
import sys

notices, package, folder = (os.path.abspath(arg) for arg in sys.argv[1:4])
texts = os.path.join(notices, "texts")

shipped = {}
for root, _, files in os.walk(package):
    for name in files:
        record = os.path.join(notices, "sources", name + ".txt")
        if name.lower().endswith(".dll") and os.path.isfile(record):
            with open(record, encoding="utf-8") as file:
                shipped[name] = set(file.read().split("\n")) - {""}
if not any(name.startswith("Qt6Core") for name in shipped):
    sys.exit(f"write-qt-notices.py: no Qt6Core DLL recorded in {notices} is in {package}")


def part_files(entry, sources):
    base = entry["Dir"]
    if "Files" in entry:
        names = {os.path.normpath(os.path.join(base, name)) for name in entry["Files"].split()}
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
    dlls = sorted(name for name, sources in shipped.items() if part_files(entry, sources))
    if not dlls:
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
        f"  In: {', '.join(dlls)}, from qtbase's {entry['Dir']}",
        *([f"  Version: {entry['Version']}"] if "Version" in entry else []),
        f"  Licence: {entry.get('License', entry.get('LicenseId', ''))}",
        *(f"  {line.strip()}" for line in entry.get("Copyright", "").splitlines()),
        # A part in the public domain names no licence file.
        *([f"  Licence text: {', '.join(names)}"] if names else []),
        "",
    ]
with open(os.path.join(folder, "THIRD-PARTY.txt"), "w", encoding="utf-8", newline="\r\n") as file:
    file.write("Third-party parts compiled into Qt's DLLs and plugins in this package, as\n"
               "qtbase's qt_attribution.json files name them\n\n")
    file.write("\n".join(lines))
print(f"Notices of {lines.count('')} Qt parts written in {folder}")
