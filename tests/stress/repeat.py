"""The same script and seed give the same profile, drawn or not."""

from rig import LOAD, STARTS, require, stored_text


def compare(rig, start, seed, script, options):
    profiles = []
    for each in ([], options):
        data = rig.folder(like=start)
        rig.play(LOAD + script, data, seed, ["--size", "180x320", *each])
        profiles.append(stored_text(data).splitlines())
    differences = [lines for lines in zip(*profiles) if lines[0] != lines[1]]
    require(profiles[0] == profiles[1], f"the profiles differ: {differences[:3]}")


def run(rig):
    starts = {name: rig.saved_game(name) if name != "new" else None for name in STARTS}
    cases = {}
    for name, start in starts.items():
        for seed in range(rig.seed, rig.seed + (10 if rig.long else 1)):
            cases[f"seed {seed}, {name} game"] = (start, seed, "monkey 200\nrelaunch\n" + LOAD + "monkey 100\n", [])
        if rig.long or name == "middle":
            cases[f"{name} game, drawn"] = (start, rig.seed, f"monkey {90 if rig.long else 16}\n", ["--draw"])
    return f"{len(rig.each(cases, lambda case: compare(rig, *case)))} pairs of runs alike"
