#!/usr/bin/python3
"""Writes SITE/service-worker.js from packaging/web/service-worker.js: the files it keeps, every
file of the site but the compressed copies and the worker itself, and the copy's name, made of
their names and content, so that a site with any file changed has a worker of another name.

    write-service-worker.py SITE"""
import hashlib
import json
import os
import sys

TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                        "packaging", "web", "service-worker.js")


def kept_files(site):
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site)
            if not name.endswith((".br", ".gz")) and path != "service-worker.js":
                files.append(path.replace(os.sep, "/"))
    return sorted(files)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    files = kept_files(site)
    content = hashlib.sha256()
    for name in files:
        content.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as kept:
            content.update(hashlib.sha256(kept.read()).digest())
    with open(TEMPLATE, encoding="utf-8") as template:
        worker = template.read()
    # The site's address, "./", is its page too.
    worker = worker.replace("@MISERE_SITE_HASH@", content.hexdigest()[:16])
    worker = worker.replace("@MISERE_KEPT_FILES@", json.dumps(["./"] + files))
    with open(os.path.join(site, "service-worker.js"), "w", encoding="utf-8") as out:
        out.write(worker)


if __name__ == "__main__":
    main()
