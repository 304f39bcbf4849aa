"""Random play must raise no error, and must leave a game that can be played on."""

from rig import LOAD, LOBBY, STARTS, balance, printed_profiles, require

# The profile is saved at least every 15 seconds.
STILL_WORKS = "wait 16\nprint-profile\nwait 150\nprint-profile\n"


def output(profile):
    """A dish can take minutes when supplies are short, so what the cooks have gathered counts too."""
    cooks = profile["Main"]["CurrentLevel"]["RestaurantData"]["Cooks"]
    return balance(profile, "Soft"), [cook["IngredientsContainer"] for cook in cooks]


def play(rig, start, seed):
    if not rig.long:
        rig.play(STARTS[start] + "monkey 40\n" + LOBBY, seed=seed)
        return 40
    script = STARTS[start] + "monkey 360\ncrash\n" + LOAD + "monkey 360\n" + LOBBY + STILL_WORKS
    before, after = printed_profiles(rig.play(script, seed=seed))
    require(output(after) != output(before), "the restaurant has come to a standstill")
    return 720


def run(rig):
    starts = list(STARTS)
    seeds = range(rig.seed, rig.seed + (rig.share_of(51) if rig.long else 3))
    cases = {f"seed {seed}, {starts[seed % 3]} game": (starts[seed % 3], seed) for seed in seeds}
    seconds = rig.each(cases, lambda case: play(rig, *case))
    return f"{len(seconds)} seeds, {sum(seconds.values()) / 3600:.2f} h of random play"
