"""An unkind machine. Its clock, its stalls and its window are in tests/scenarios/unkind_machine.play."""

import os
import random
import signal
import subprocess
import time

from rig import BUY_GEMS, LOAD, LOBBY, balance, log_of, require, stored_profile, stored_text

PLAY = LOAD + "monkey 60\n"


def full_disk(rig, start):
    """No file can grow beyond a limit. At the larger ones the store's ledger can still be written, but no save."""
    script = "allow-errors\n" + LOAD + LOBBY + "tap WidgetButtonShop\nwait 1\n" + BUY_GEMS + "wait 20\n"
    gems = balance(stored_profile(start), "Hard")
    for kibibytes in (0, 1, 32, 33, 48, 64, 128):
        data = rig.folder(like=start)
        limit = ["prlimit", f"--fsize={kibibytes * 1024}"]
        result = subprocess.run(limit + rig.command(data), input=script, text=True, capture_output=True,
                                restore_signals=False)
        refused = "preferences.db" in result.stderr and result.stderr.count("\n") == 1
        require(result.returncode == 0 or refused, f"at {kibibytes} KiB: {result.stderr}")
        rig.play(LOAD + "wait 2\n", data)
        require(refused or balance(stored_profile(data), "Hard") > gems, f"at {kibibytes} KiB the gems were lost")


def read_only_disk(rig, start):
    if subprocess.run(["unshare", "-Urm", "true"], capture_output=True).returncode != 0:
        print("read_only_disk is skipped: this machine gives no mount namespace")
        return
    mount = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"'
    data = rig.folder(like=start)
    result = subprocess.run(["unshare", "-Urm", "sh", "-c", mount, data, *real_game(rig, data)], env=NO_DEVICES,
                            text=True, capture_output=True, timeout=60)
    require(result.returncode == 1 and "cannot be written" in result.stderr, result.stderr)


NO_DEVICES = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "none"}


def real_game(rig, data):
    return [rig.bin / "nerilo", "--data-dir", data, "--size", "90x160"]


def no_sound_a_second_copy_and_a_stall(rig, start):
    """The shipped program, in real time."""
    data = rig.folder(like=start)
    with subprocess.Popen(real_game(rig, data), env=NO_DEVICES) as game:
        try:
            while "LoadGameTask completed" not in log_of(data):
                require(game.poll() is None and "[ERR]" not in log_of(data), f"it did not load: {log_of(data)}")
                time.sleep(0.1)
            second = subprocess.run(real_game(rig, data), env=NO_DEVICES, text=True, capture_output=True, timeout=60)
            require(second.returncode == 1 and "in use" in second.stderr, f"the second copy: {second.stderr}")
            game.send_signal(signal.SIGSTOP)
            time.sleep(60 if rig.long else 1)
            game.send_signal(signal.SIGCONT)
            time.sleep(2)
        finally:
            game.terminate()
    require(game.returncode == 0 and "[ERR]" not in log_of(data), log_of(data))


def damaged_database(rig, start):
    """It is either good enough to open, or refused and left as it is."""
    whole = (start / "preferences.db").read_bytes()
    chance = random.Random(rig.seed)
    for _ in range(200 if rig.long else 10):
        place = chance.randrange(1, len(whole))
        tails = [b"", chance.randbytes(len(whole) - place), bytes(1) + whole[place + 1:]]
        damaged = whole[:place] + chance.choice(tails)
        file = rig.folder() / "preferences.db"
        file.write_bytes(damaged)
        result = subprocess.run(rig.command(file.parent), input="allow-errors\nwait 20\nprint-tree\n", text=True,
                                errors="replace", capture_output=True)
        if result.returncode != 0:
            require("preferences.db" in result.stderr and file.read_bytes() == damaged, f"at {place}: {result.stderr}")
        elif "DialogSystemError" in result.stdout:
            original = rig.folder()
            (original / file.name).write_bytes(damaged)
            require(stored_text(file.parent) == stored_text(original), f"at {place}: the profile was overwritten")


def damaged_key(rig, start):
    """Only the index tells this from a folder with no profile yet."""
    damaged = (start / "preferences.db").read_bytes().replace(b"Profile{", b"Profjle{")
    file = rig.folder() / "preferences.db"
    file.write_bytes(damaged)
    result = subprocess.run(rig.command(file.parent), input=LOAD, text=True, capture_output=True)
    require("preferences.db" in result.stderr and file.read_bytes() == damaged, "a new game was started over it")


def require_no_difference(rig, start, surroundings):
    profiles = set()
    for variables in [{}, *surroundings]:
        data = rig.folder(like=start)
        rig.play(PLAY, data, env=os.environ | variables)
        profiles.add(stored_text(data))
    require(len(profiles) == 1, "the same play gave another profile")


def time_zones(rig, start):
    require_no_difference(rig, start, [{"TZ": zone} for zone in ("Pacific/Kiritimati", "America/St_Johns", "Nowhere")])


def decimal_commas(rig, start):
    locales = rig.folder()
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", locales / "de_DE.UTF-8"], check=True)
    require_no_difference(rig, start, [{"LOCPATH": str(locales), "LC_ALL": "de_DE.UTF-8"}])


def run(rig):
    start = rig.saved_game("middle")
    cases = [no_sound_a_second_copy_and_a_stall, damaged_database, damaged_key, full_disk, read_only_disk,
             time_zones, decimal_commas]
    return "survived " + ", ".join(rig.each({case.__name__: case for case in cases}, lambda case: case(rig, start)))
