"""What the suites share: running playtest, the games to start from, and the data folder seen from outside."""

import json
import os
import shutil
import sqlite3
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

LOAD = "await ScreenLoader\nawait-gone ScreenLoader\n"
LOBBY = "follow-tutorial\nreturn-to-lobby\n"


def cheats(*lines):
    return "".join(f"console {line}\n" for line in lines)


def harbour(level, *lines):
    """Cheats lay the ground, whatever the balance; autoplay then sets everyone to work."""
    return LOAD + cheats("SkipTutorial", f"SetGlobalLevel {level}") + "wait 2\n" + cheats(*lines) + "autoplay 45\n"


STARTS = {
    "new": LOAD,
    "middle": harbour(2, "SetReputationLevel 3", "AddCurrency Soft 3e5", "AddCurrency Hard 300",
                      "UnlockAllProductionPoints", "UnlockNextCook", "UnlockTransport Ship", "UnlockTransport Truck"),
    "late": harbour(3, "SetReputationLevel 8", "AddCurrency Soft 1e13", "AddCurrency Hard 1e5",
                    "AddCurrency ManagerUpgrade 1e5", "UnlockAllProductionPoints", "UnlockAllRecipes",
                    "UnlockAllManagers", *["UnlockNextCook", "UnlockNextCarrier", "UnlockTransport Ship",
                                           "UnlockTransport Truck"] * 4),
}

BUY_GEMS = """tap DialogShop/WidgetSimpleShopOfferView[0]/WidgetOfferButton
await StoreSheet
tap StoreSheet/ButtonConfirm
await DialogPurchaseSucceed
wait 1
tap DialogPurchaseSucceed/WidgetCloseButton
await-gone DialogPurchaseSucceed
"""


class Fault(Exception):
    """The game did not survive."""


def require(holds, problem):
    if not holds:
        raise Fault(problem)


class Rig:
    def __init__(self, options, scratch):
        self.bin = options.bin.resolve()
        self.long = options.long
        self.seed = options.seed
        self.faults = 0
        self._options = options
        self._scratch = scratch
        os.environ["LANGUAGE"] = "en"

    def share_of(self, amount):
        return max(1, round(amount * self._options.share))

    def folder(self, like=None):
        """A new folder, empty or a copy."""
        folder = Path(tempfile.mkdtemp(dir=self._scratch))
        if like:
            shutil.copytree(like, folder, dirs_exist_ok=True, ignore=shutil.ignore_patterns("*.log"))
        return folder

    def command(self, data, seed=1, options=()):
        return [self.bin / "playtest", "-", "--data-dir", data, "--seed", str(seed), *options]

    def play(self, script, data=None, seed=1, options=(), timeout=None, **process):
        """What the script printed. A failed step, a crash and a hang are faults."""
        try:
            result = subprocess.run(self.command(data or self.folder(), seed, options), input=script, text=True,
                                    errors="replace", capture_output=True, timeout=timeout, **process)
        except subprocess.TimeoutExpired:
            raise Fault(f"still running after {timeout} s") from None
        require(result.returncode == 0, result.stderr)
        return result.stdout

    def saved_game(self, start):
        data = self.folder()
        self.play(STARTS[start], data)
        return data

    def each(self, cases, attempt):
        """Tries the named cases side by side, and reports each fault. Returns the results of the others, by name."""
        def guarded(name):
            try:
                return attempt(cases[name])
            except Fault as fault:
                print(f"FAULT in {name}: {fault}", flush=True)
                return fault

        names = [name for name in cases if self._options.only in name]
        with ThreadPoolExecutor(self._options.jobs) as pool:
            results = dict(zip(names, pool.map(guarded, names)))
        survivors = {name: result for name, result in results.items() if not isinstance(result, Fault)}
        self.faults += len(results) - len(survivors)
        return survivors


def printed_profiles(output):
    """Those that print-profile got to finish."""
    texts = ("\n" + output).split("\n{\n")[1:]
    return [json.JSONDecoder().raw_decode("{" + text)[0] for text in texts if "\n}" in text]


def log_of(data):
    return "".join(file.read_text(errors="replace") for file in data.glob("*.log"))


def stored_text(data):
    with closing(sqlite3.connect(data / "preferences.db")) as database:
        database.text_factory = lambda text: text.decode(errors="surrogateescape")
        return database.execute("SELECT value FROM preferences WHERE key = 'Profile'").fetchone()[0]


def stored_profile(data):
    return json.loads(stored_text(data))


def store_text(data, text):
    with closing(sqlite3.connect(data / "preferences.db")) as database, database:
        database.execute("UPDATE preferences SET value = ? WHERE key = 'Profile'", [text])


def nodes(value, path=()):
    """Every value inside a JSON value, with its path."""
    members = value.items() if isinstance(value, dict) else enumerate(value) if isinstance(value, list) else ()
    for key, member in members:
        yield (*path, key), member
        yield from nodes(member, (*path, key))


def pointer(path):
    return "".join(f"/{key}" for key in path)


def balance(profile, currency):
    return profile["Common"]["Currencies"]["Currencies"][currency]["Value"]
