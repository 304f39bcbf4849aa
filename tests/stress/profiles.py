"""Well-formed profiles with impossible values end in play or in the error dialog, never in a crash or a hang."""

import copy
import json
import random
import re
from collections import Counter

from rig import ROOT, STARTS, log_of, nodes, pointer, printed_profiles, require, store_text, stored_text

REMOVED = object()
UNKNOWN_KEY = object()
DOUBLED = object()
NAMES = {REMOVED: "removed", UNKNOWN_KEY: "with an unknown key", DOUBLED: "four times as long"}

# Any other key in a profile is an id or an index.
MEMBERS = set(re.findall(r"\w+", "".join(file.read_text() for file in (ROOT / "src/profile").glob("*.h"))))

SCRIPT = "allow-errors\nwait 20\nprint-tree\nmonkey 20\n"


def impossible_values(value):
    if isinstance(value, bool):
        return [not value]
    if isinstance(value, int):
        return [-2, 0, 99, 2**31 - 1, -2**31] + ([2**63 - 1, -2**63] if value > 10**9 else [])
    if isinstance(value, float):
        return [-1e30, 1e30, 1e308, "NaN", "Infinity"]
    if isinstance(value, str):
        return ["Unknown", ""]
    return [REMOVED, DOUBLED if isinstance(value, list) else UNKNOWN_KEY]


def edits(profile):
    """For each member of each kind of record, in the first record that has it."""
    seen = set()
    for path, value in nodes(profile):
        kind = tuple(key if key in MEMBERS else "*" for key in path)
        if kind not in seen:
            seen.add(kind)
            yield from ((path, odd) for odd in impossible_values(value))


def apply(profile, path, odd):
    holder = profile
    for key in path[:-1]:
        holder = holder[key]
    value = holder[path[-1]]
    if odd is REMOVED:
        del holder[path[-1]]
    elif odd is UNKNOWN_KEY:
        sample = next(iter(value), "")
        value["99" if sample.isdigit() else "Unknown"] = copy.deepcopy(value.get(sample, {}))
    else:
        holder[path[-1]] = value * 4 if odd is DOUBLED else odd


def play(rig, start, whole, edit):
    data = rig.folder(like=start)
    profile = copy.deepcopy(whole)
    apply(profile, *edit)
    store_text(data, json.dumps(profile))
    tree = rig.play(SCRIPT, data, timeout=60)
    if "LoadGameTask completed" not in log_of(data):
        require(stored_text(data) == json.dumps(profile), "it could not be loaded, and was overwritten")
    if "DialogSystemError" in tree:
        return "the error dialog"
    require("ScreenLobby" in tree and "ScreenLoader" not in tree, "neither the lobby nor the error dialog is shown")
    return "play"


def run(rig):
    start = rig.folder()
    moments = printed_profiles(rig.play(STARTS["late"] + "autoplay 20\nprint-profile\n" * 15, start))
    richest = max(moments, key=lambda profile: len(list(edits(profile))))
    chosen = list(edits(richest))
    chosen = random.Random(rig.seed).sample(chosen, rig.share_of(len(chosen)) if rig.long else 40)
    cases = {f"{pointer(path)} {NAMES.get(odd) or json.dumps(odd)}": (path, odd) for path, odd in chosen}
    endings = Counter(rig.each(cases, lambda edit: play(rig, start, richest, edit)).values())
    return ", ".join(f"{number} ended in {ending}" for ending, number in endings.items())
