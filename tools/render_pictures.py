#!/usr/bin/env python3
"""Renders each <svg id="NAME.png"> in a folder of SVG sheets to a file of that name.

librsvg does not follow references into other folders, so every picture is first gathered into one
self-contained document. The hash of that document tells whether the picture has changed.
"""

import argparse
import copy
import functools
import hashlib
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as xml
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
HREFS = ("href", "{http://www.w3.org/1999/xlink}href")
URL = re.compile(r"url\(([^)]+)\)")


class BadSource(Exception):
    pass


class Sheet:
    """One SVG file: its elements by id, and the rules of the style sheet that it imports."""

    def __init__(self, path):
        self.path = path
        try:
            root = xml.parse(path).getroot()
        except (OSError, xml.ParseError) as error:
            raise BadSource(f"{path}: {error}") from error
        self.elements = {}
        for element in root.iterfind(".//*[@id]"):
            if self.elements.setdefault(element.get("id"), element) is not element:
                raise BadSource(f"{path}: two elements have the id {element.get('id')}")
        self.rules = {}
        for name in URL.findall(root.findtext(f"{SVG}style", "")):
            self.rules |= read_rules((path.parent / name).resolve())

    def pictures(self):
        return [name for name in self.elements if name.endswith(".png")]

    def style_of(self, element):
        classes = [f".{name}" for name in element.attrib.pop("class", "").split()]
        if unknown := set(classes) - self.rules.keys():
            raise BadSource(f"{self.path}: the palette has no {', '.join(sorted(unknown))}")
        rules = [rule for selector, rule in self.rules.items() if selector in classes]
        return ";".join(filter(None, [*rules, element.get("style")]))


open_sheet = functools.cache(Sheet)


@functools.cache
def read_rules(path):
    text = re.sub(r"/\*.*?\*/", "", path.read_text(), flags=re.S)
    text = URL.sub(lambda url: f"url({path.parent / url[1]})", text)
    return {selector: body.strip().rstrip(";") for selector, body in re.findall(r"(\S+)\s*{(.*?)}", text, re.S)}


def gather(sheet, name):
    """Returns the picture and everything that it refers to, as one SVG document."""
    picture = sheet.elements[name]
    root = xml.Element(f"{SVG}svg", width=picture.get("width"), height=picture.get("height"))
    root.set("style", sheet.rules.get("svg", ""))
    definitions = xml.SubElement(root, f"{SVG}defs")
    new_ids = {}

    def link(source, reference):
        file, _, wanted = reference.strip("'\"").partition("#")
        target = open_sheet((source.path.parent / file).resolve()) if file else source
        if wanted not in target.elements:
            raise BadSource(f"{source.path}: nothing is called {reference}")
        if (target, wanted) not in new_ids:
            new_ids[target, wanted] = f"part{len(new_ids)}"
            definitions.append(adopt(target, target.elements[wanted]))
            definitions[-1].set("id", new_ids[target, wanted])
        return f"#{new_ids[target, wanted]}"

    def adopt(source, original):
        tree = copy.deepcopy(original)
        for element in tree.iter():
            element.attrib.pop("id", None)
            if style := source.style_of(element):
                element.set("style", style)
            for key, value in element.items():
                if key in HREFS:
                    element.set(key, link(source, value))
                elif "url(" in value:
                    element.set(key, URL.sub(lambda url: f"url({link(source, url[1])})", value))
        return tree

    root.append(adopt(sheet, picture))
    return xml.tostring(root)


def gather_all(sources, errors):
    documents = {}
    for path in sorted(sources.rglob("*.svg")):
        try:
            sheet = open_sheet(path.resolve())
            for name in sheet.pictures():
                if name in documents:
                    raise BadSource(f"{path}: {name} is also drawn in another sheet")
                documents[name] = gather(sheet, name)
        except BadSource as error:
            errors.append(str(error))
    return documents


def render(document, folders, name):
    for zoom, folder in folders.items():
        subprocess.run(["rsvg-convert", f"--zoom={zoom}", "-o", folder / name], input=document, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sources", type=Path, help="folder of SVG sheets")
    parser.add_argument("output", type=Path, help="folder for the pictures; double density goes into its 2x/")
    parser.add_argument("--single", action="store_true", help="leave out double density")
    options = parser.parse_args()

    errors = []
    documents = gather_all(options.sources, errors)
    # Else a mistyped folder would pass for one whose pictures have all gone, and they would be deleted.
    if not documents and not errors:
        parser.error(f"{options.sources} holds no SVG sheets that draw a picture")

    folders = {1: options.output} if options.single else {1: options.output, 2: options.output / "2x"}
    for folder in folders.values():
        folder.mkdir(parents=True, exist_ok=True)
    record = options.output / ".rendered.json"
    before = json.loads(record.read_text()) if record.exists() else {}
    now = {name: hashlib.sha1(document).hexdigest() for name, document in documents.items()}
    changed = [name for name in now
               if now[name] != before.get(name) or not all((folder / name).exists() for folder in folders.values())]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: render(documents[name], folders, name), changed))

    if errors:
        now = before | now
    for name in before.keys() - now.keys():
        for folder in folders.values():
            (folder / name).unlink(missing_ok=True)
    record.write_text(json.dumps(now))
    print(f"Rendered {len(changed)} of {len(documents)} pictures")
    sys.exit("\n".join(errors) or None)


if __name__ == "__main__":
    main()
