#!/usr/bin/env python3
# Keeps, beside a Qt built from source, what the third-party notices of a program built with it
# are made from, before the build folder is removed:
#   record-qt-notices.py SOURCE BUILD PREFIX PATTERN...
# PATTERN names the build's artefacts that programs use, relative to BUILD, as glob patterns
# ("**" matches any depth). A static Qt's are its libraries and plugins ("lib/*.a",
# "plugins/**/*.a") and the objects that CMake links beside them
# ("src/**/*_resources_*.dir/.rcc/*.o" for the compiled-in resources, "src/**/*_init.dir/*.o"
# for the plugins' importers). Writes into PREFIX/notices
#   attributions.json   every entry of the source's qt_attribution.json files, as strict JSON,
#                       each with "Dir", the folder of its file relative to the source
#   texts/...           the licence and copyright files those entries name, at their places in
#                       the source, and the source's LICENSES folder
#   sources/NAME.txt    for each artefact, every file of the source compiled into it or included
#                       by what was, one a line, as the build's own dependency records have them.
#                       NAME is a library's file name (libQt6Core.a); an object's is its target's
#                       and its own (Gui_resources_1/qrc_qpdf.cpp.o), as Qt installs it in
#                       lib/objects-Release/Gui_resources_1/.rcc/qrc_qpdf.cpp.o
# Which entries a program needs is decided when it is made, from the artefacts it uses
# (write-qt-notices.py).
#
# A shared Qt's artefacts are its DLLs and plugins ("bin/*.dll", "plugins/**/*.dll"). A DLL's
# list holds, through the import libraries it links, the files of the DLLs it uses as well.
import glob
import json
import os
import shutil
import subprocess
import sys

if len(sys.argv) < 5:
    sys.exit("usage: record-qt-notices.py SOURCE BUILD PREFIX PATTERN...")
source, build, prefix = (os.path.abspath(arg) for arg in sys.argv[1:4])
patterns = sys.argv[4:]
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
if not entries:
    sys.exit(f"record-qt-notices.py: no qt_attribution.json in {source}")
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


# The patterns name only the folders Qt installs from: the build folder holds other artefacts of
# its configure tests.
def artifact_name(relative):
    name = os.path.basename(relative)
    if not name.endswith(".o"):
        return name
    targets = [part for part in relative.split(os.sep) if part.endswith(".dir")]
    return f"{targets[-1][:-len('.dir')]}/{name}" if targets else name


artifacts = {}
for pattern in patterns:
    for path in sorted(glob.glob(os.path.join(build, pattern), recursive=True)):
        relative = os.path.relpath(path, build)
        name = artifact_name(relative)
        if artifacts.get(name, relative) != relative:
            sys.exit(f"record-qt-notices.py: two artefacts named {name}: {artifacts[name]} and "
                     f"{relative}")
        artifacts[name] = relative
if not artifacts:
    sys.exit(f"record-qt-notices.py: nothing in {build} matches {' '.join(patterns)}")


def in_build(path):
    return not os.path.isabs(path) or path.startswith(build + os.sep)


# What an artefact is made of: the explicit and implicit inputs of the commands that make it and,
# through the files the build generates (an object's source, a resource's data), of theirs. The
# order-only inputs are left out: they are the targets a target needs built first, such as the
# libraries a static library is used with, which are not in it.
def made_from(artifact):
    found = set()
    frontier = [artifact]
    while frontier:
        queried = []
        for start in range(0, len(frontier), 500):
            queried += ninja("-t", "query", *frontier[start:start + 500]).splitlines()
        frontier = []
        inputs = False
        # "TARGET:", "  input: RULE" and then its inputs one a line, indented by four, the
        # implicit ones after "| ", the order-only ones after "|| "; then "  outputs:" and theirs.
        for line in queried:
            if not line.startswith("    "):
                inputs = line.startswith("  input:")
                continue
            item = line.strip()
            if not inputs or item.startswith("||"):
                continue
            item = item.removeprefix("| ")
            if item not in found:
                found.add(item)
                if in_build(item):
                    frontier.append(item)
    return found


for name, artifact in sorted(artifacts.items()):
    inputs = made_from(artifact)
    objects = [path for path in [artifact, *sorted(inputs)] if path.endswith((".obj", ".o"))]
    used = {in_source(path) for path in inputs}
    # "OBJECT: #deps N, ..." and then the object's dependencies, indented, one a line.
    for start in range(0, len(objects), 500):
        for line in ninja("-t", "deps", *objects[start:start + 500]).splitlines():
            if line.startswith("    "):
                used.add(in_source(line.strip()))
    used.discard(None)
    # An object may be made of generated code alone, such as a plugin's importer; a library never.
    if not used and not artifact.endswith(".o"):
        sys.exit(f"record-qt-notices.py: no source file recorded for {artifact}")
    target = os.path.join(notices, "sources", name + ".txt")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as file:
        file.write("".join(path + "\n" for path in sorted(used)))
print(f"Notices recorded for {len(artifacts)} artefacts, {len(entries)} attributions")
