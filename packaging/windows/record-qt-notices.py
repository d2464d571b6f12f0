#!/usr/bin/env python3
# Keeps, beside a Qt built from source, what the third-party notices of a package are made from,
# before the build folder is removed:
#   record-qt-notices.py SOURCE BUILD PREFIX
# writes into PREFIX/notices
#   attributions.json   every entry of the source's qt_attribution.json files, as strict JSON,
#                       each with "Dir", the folder of its file relative to the source
#   texts/...           the licence and copyright files those entries name, at their places in
#                       the source, and the source's LICENSES folder
#   sources/NAME.txt    for each DLL and plugin built (Qt6Core.dll, qwindows.dll...), every file
#                       of the source compiled into it or included by what was, one a line, as
#                       the build's own dependency records have them; through the libraries it
#                       links, a DLL's list holds theirs too
# Which entries a package needs is decided when it is made, from the DLLs and plugins it ships.
import glob
import json
import os
import shutil
import subprocess
import sys

source, build, prefix = (os.path.abspath(arg) for arg in sys.argv[1:4])
notices = os.path.join(prefix, "notices")
texts = os.path.join(notices, "texts")


def copy_text(relative):
    target = os.path.join(texts, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(os.path.join(source, relative), target)


# qtbase's attribution files break lines inside strings and repeat keys such as "Files", of
# which the last one holds the value; Python's parser reads them so when not strict.
def read_attributions(path):
    with open(path, encoding="utf-8") as file:
        data = json.loads(file.read(), strict=False)
    return data if isinstance(data, list) else [data]


entries = []
for folder, subfolders, files in os.walk(source):
    subfolders.sort()
    if "qt_attribution.json" not in files:
        continue
    relative_folder = os.path.relpath(folder, source)
    for entry in read_attributions(os.path.join(folder, "qt_attribution.json")):
        entry["Dir"] = relative_folder
        named = list(entry.get("LicenseFiles", []))
        named += [entry[key] for key in ("LicenseFile", "CopyrightFile") if key in entry]
        for name in named:
            relative = os.path.normpath(os.path.join(relative_folder, name))
            if os.path.isfile(os.path.join(source, relative)):
                copy_text(relative)
        entries.append(entry)
os.makedirs(notices, exist_ok=True)
with open(os.path.join(notices, "attributions.json"), "w", encoding="utf-8") as file:
    json.dump(entries, file, indent=1, ensure_ascii=False)
for licence in glob.glob(os.path.join(source, "LICENSES", "*")):
    copy_text(os.path.relpath(licence, source))


def ninja(*arguments):
    return subprocess.run(["ninja", "-C", build, *arguments], check=True,
                          capture_output=True, text=True).stdout


def in_source(path):
    path = os.path.normpath(os.path.join(build, path))
    return os.path.relpath(path, source) if path.startswith(source + os.sep) else None


artifacts = {}
# The DLLs and plugins Qt installs; the build folder holds others of its configure tests.
for path in glob.glob(os.path.join(build, "bin", "*.dll")) + \
        glob.glob(os.path.join(build, "plugins", "**", "*.dll"), recursive=True):
    name = os.path.basename(path)
    if name in artifacts:
        sys.exit(f"record-qt-notices.py: two DLLs named {name}: {artifacts[name]} and {path}")
    artifacts[name] = os.path.relpath(path, build)
if not artifacts:
    sys.exit(f"record-qt-notices.py: no DLL in {build}/bin or {build}/plugins")
for name, artifact in sorted(artifacts.items()):
    inputs = ninja("-t", "inputs", artifact).split()
    objects = [path for path in inputs if path.endswith((".obj", ".o"))]
    used = {in_source(path) for path in inputs}
    if objects:
        # "OBJECT: #deps N, ..." and then the object's dependencies, indented, one a line.
        for line in ninja("-t", "deps", *objects).splitlines():
            if line.startswith("    "):
                used.add(in_source(line.strip()))
    used.discard(None)
    if not used:
        sys.exit(f"record-qt-notices.py: no source file recorded for {artifact}")
    target = os.path.join(notices, "sources", name + ".txt")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as file:
        file.write("".join(path + "\n" for path in sorted(used)))
print(f"Notices recorded for {len(artifacts)} DLLs and plugins, {len(entries)} attributions")
