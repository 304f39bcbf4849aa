"""Writes the C++ names of resources (from packs.json) and of labels (from the label tables)."""

import argparse
import json
import sys
from pathlib import Path

from job import BakeError, find_sources
from kinds import localization

NOTICE = "// Written by tools/bake/generate_maps.py. Do not edit.\n"
ATLAS_MAPS = ("SpriteToAtlasMap", "MultipleSpritesMap")


def read_packs(path):
    try:
        packs = json.loads(path.read_bytes())
        names = [name for pack in packs.values() for name in pack["Resources"]]
    except (ValueError, KeyError) as error:
        raise BakeError(path, repr(error)) from None
    for name in names:
        if names.count(name) > 1:
            raise BakeError(path, f"{name} is listed twice")
    return packs


def available_names(source, kind, languages):
    if kind == "localization":
        return {localization.dictionary_name(language) for language in languages}
    return {path.stem for path in find_sources(source / kind)}


def check_sources(source, packs, languages):
    """One missing resource would fail the loading of its whole pack."""
    for name, pack in packs.items():
        available = available_names(source, pack["Kind"], languages)
        if missing := [resource for resource in pack["Resources"] if resource not in available]:
            raise BakeError(source / "packs.json", f"{name} has no source in {pack['Kind']}/ for {', '.join(missing)}")


def constants(names):
    return "".join(f'    static constexpr const char* {name} = "{name}";\n' for name in names)


def in_namespace(includes, body):
    lines = "".join(f"#include {include}\n" for include in includes)
    return f"{lines}\nnamespace Generated {{\n\n{body}\n}} // namespace Generated\n"


def header(includes, summary, name, members):
    return "#pragma once\n\n" + in_namespace(includes, f"/// {summary}\nstruct {name} {{\n{members}}};\n")


def resource_map_header(packs):
    members = "".join(
        f"{constants(pack['Resources'])}    static const std::vector<std::string> {name};\n\n"
        for name, pack in packs.items()
    )
    members += "".join(f"    static const std::map<std::string, std::string> {name};\n" for name in ATLAS_MAPS)
    return header(["<map>", "<string>", "<vector>"], "The name of every resource, by pack.", "ResourceMap", members)


def resource_map_source(packs):
    body = ""
    for name, pack in packs.items():
        entries = "".join(f"    {entry},\n" for entry in pack["Resources"])
        body += f"const std::vector<std::string> ResourceMap::{name} = {{\n{entries}}};\n"
    body += "".join(f"const std::map<std::string, std::string> ResourceMap::{name};\n" for name in ATLAS_MAPS)
    return in_namespace(['"generated/resource_map.h"'], body)


def labels_map_header(keys):
    entries = "".join(f"        {key},\n" for key in keys)
    every = f"\n    static constexpr std::array<const char*, {len(keys)}> All = {{\n{entries}    }};\n"
    return header(["<array>"], "The key of every label.", "LabelsMap", constants(keys) + every)


def generate(source):
    """{file name: text}"""
    packs = read_packs(source / "packs.json")
    columns, labels = localization.read_labels(source / "localization")
    check_sources(source, packs, columns[1:])
    return {
        "resource_map.h": resource_map_header(packs),
        "resource_map.cpp": resource_map_source(packs),
        "labels_map.h": labels_map_header([row[0] for row in labels]),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    try:
        arguments.output.mkdir(parents=True, exist_ok=True)
        for name, text in generate(arguments.source).items():
            path = arguments.output / name
            # An untouched header recompiles nothing.
            if not path.exists() or path.read_text() != NOTICE + text:
                path.write_text(NOTICE + text)
    except (BakeError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
