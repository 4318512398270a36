#!/usr/bin/env python3
"""The translation catalogues: every message translated, and every file up to date.

usage: check_catalogues.py LUPDATE TRANSLATIONS_DIR LUPDATE_PROJECT.cmake...

For each catalogue whose lupdate project is given (the .cmake file Qt writes for it), the
Qt Linguist files named in it are checked:
- lupdate run over the catalogue's sources changes nothing: no text of the programs is
  missing from the file, and none is left that the programs no longer have;
- every message is translated (finished, no empty form), and its translation keeps the
  source's %1 to %9, its accelerator (one "&"), its line breaks and its blanks at the ends,
  which the programs join texts by;
- every catalogue has every language that any of them has.
Exits 1 and lists every problem when there is one.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

problems = []


def cmake_list(project_text, name):
    match = re.search(r'set\(%s "([^"]*)"\)' % name, project_text)
    return [item for item in match.group(1).split(";") if item] if match else []


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def placeholders(text):
    return sorted(re.findall(r"%L?[1-9]", text))


def ends(text):
    return (len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" ")))


def text_of(element):
    """The whole text of a source or translation: Qt Linguist writes a carriage return as
    <byte value="xd"/>, which splits the element's text."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def check_message(ts_name, context, message):
    source = text_of(message.find("source"))
    translation = message.find("translation")
    where = f"{ts_name}: {context}: {source!r}"
    if translation is None:
        problems.append(f"{where}: no translation")
        return
    kind = translation.get("type")
    if kind in ("unfinished", "vanished", "obsolete"):
        problems.append(f"{where}: {kind}")
        return
    forms = [text_of(f) for f in translation.findall("numerusform")]
    if message.get("numerus") != "yes":
        forms = [text_of(translation)]
    for form in forms:
        if not form.strip():
            problems.append(f"{where}: empty translation")
            continue
        shown = f"{where} -> {form!r}"
        if placeholders(form) != placeholders(source) and message.get("numerus") != "yes":
            problems.append(f"{shown}: the placeholders differ")
        if accelerators(form) != accelerators(source):
            problems.append(f"{shown}: the accelerators differ")
        if form.count("\n") != source.count("\n") and source.count("\n") <= 1:
            problems.append(f"{shown}: the line breaks differ")
        if ends(form) != ends(source) and (ends(source)[0] or ends(source)[1]):
            problems.append(f"{shown}: the blanks at the ends differ")


def check_file(ts):
    root = ET.parse(ts).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            check_message(ts.name, name, message)


def check_current(lupdate, project, ts_files):
    text = project.read_text()
    sources = [s for s in cmake_list(text, "lupdate_sources") if Path(s).exists()]
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                                  *sources, "-ts", str(copy)], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{ts.name}: lupdate failed: {run.stderr.strip()}")
            elif copy.read_bytes() != ts.read_bytes():
                problems.append(f"{ts.name}: not up to date with the sources; run "
                                "cmake --build build --target update_translations")


def main():
    lupdate, folder, *projects = sys.argv[1:]
    checked = set()
    for project in map(Path, projects):
        ts_files = [Path(t) for t in cmake_list(project.read_text(), "lupdate_translations")]
        check_current(lupdate, project, ts_files)
        checked.update(t.resolve() for t in ts_files)
    files = sorted(Path(folder).glob("*.ts"))
    for ts in files:
        if ts.resolve() not in checked:
            problems.append(f"{ts.name}: no catalogue of that name")
        check_file(ts)
    # A language is spoken by every catalogue or by none: a program half in one language
    # is worse than one in English.
    catalogues = {ts.stem.rsplit("_", 1)[0] for ts in files}
    languages = {ts.stem.rsplit("_", 1)[1] for ts in files}
    for catalogue in sorted(catalogues):
        for language in sorted(languages):
            if not (Path(folder) / f"{catalogue}_{language}.ts").exists():
                problems.append(f"{catalogue}_{language}.ts is missing: the catalogue "
                                f"{catalogue} has no {language}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
