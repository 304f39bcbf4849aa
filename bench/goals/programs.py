"""Runs the game, playtest and the bare window, and reads what the system knows of them."""

import contextlib
import json
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

# The dummy driver decodes and mixes sound like any other.
ENVIRONMENT = os.environ | {"SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11", "LANGUAGE": "en"}
LOBBY = "await ScreenLobby\nawait-gone ScreenLoader\n"
PATIENCE_SECONDS = 60

# The last harbour with everything open and everyone hired, upgraded as far as a player would take it.
FILL_LEVEL_3 = (
    "console SetGlobalLevel 3\nwait 1\nconsole SetReputationLevel 10\nconsole AddCurrency Soft 1e30\n"
    "console UnlockAllProductionPoints\nconsole UnlockAllRecipes\nconsole UnlockAllManagers\n"
    + "console UnlockNextCook\nconsole UnlockNextCarrier\n" * 6
    + "console UnlockTransport Ship\nconsole UnlockTransport Truck\n" * 4
    # In short spells, since autoplay would take the first, starved minutes of such a kitchen for a dead end.
    + "autoplay 240\n" * 5
    + "".join(
        f"expect-profile /Main/CurrentLevel/{last}/Unlocked == true\n"
        for last in ("RestaurantData/Cooks/5", "RestaurantData/Carriers/4", "ShipTransporters/3", "TruckTransporters/3")
    )
)


class Programs:
    def __init__(self, binaries, scratch):
        self.binaries = Path(binaries)
        self.scratch = Path(scratch)
        self.late_profile = self.scratch / "late"
        self._playtest(f"{LOBBY}console SkipTutorial\nwait 1\n{FILL_LEVEL_3}", self.late_profile)

    def play(self, script, *options):
        """Plays on from the late profile's lobby; returns a dictionary for each print-stats."""
        lines = self._playtest(LOBBY + script, self._copy_profile(), *options).splitlines()
        return [json.loads(line) for line in lines if line.startswith('{"frames"')]

    def bare_frame_ms(self, triangles):
        offscreen = ENVIRONMENT | {"SDL_VIDEODRIVER": "offscreen"}
        return float(subprocess.check_output([self.binaries / "bare_window", str(triangles)], env=offscreen))

    @contextlib.contextmanager
    def bare_window(self):
        """A Window, once it has shown its frame."""
        with Window([self.binaries / "bare_window"], stdin=subprocess.PIPE, stdout=subprocess.PIPE) as window:
            window.await_ready(window.stdout.readline)
            yield window

    @contextlib.contextmanager
    def game_window(self):
        """A Window, once the late profile's lobby takes taps."""
        folder = self._copy_profile()
        command = [self.binaries / "nerilo", "--data-dir", folder]
        with Window(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT) as window:
            window.await_ready(lambda: any(b"The loader is closed" in log.read_bytes() for log in folder.glob("*.log")))
            yield window

    def _copy_profile(self):
        folder = Path(tempfile.mkdtemp(dir=self.scratch))
        return shutil.copytree(self.late_profile, folder, ignore=shutil.ignore_patterns("*.log"), dirs_exist_ok=True)

    def _playtest(self, script, folder, *options):
        command = [self.binaries / "playtest", "--data-dir", folder, *options, "-"]
        run = subprocess.run(command, input=script, text=True, env=ENVIRONMENT, capture_output=True)
        if run.returncode != 0:
            raise RuntimeError(f"playtest failed: {run.stderr}")
        return run.stdout


class Window(subprocess.Popen):
    """A running program, the only one with a window on the display."""

    def __init__(self, command, **streams):
        self.started = time.perf_counter()
        self.launch_seconds = None
        super().__init__(command, env=ENVIRONMENT, **streams)

    def __exit__(self, *error):
        self.terminate()
        super().__exit__(*error)

    def await_ready(self, is_ready):
        while not is_ready():
            if self.poll() is not None or time.perf_counter() - self.started > PATIENCE_SECONDS:
                raise RuntimeError(f"{self.args[0]} did not start")
            time.sleep(0.005)
        self.launch_seconds = time.perf_counter() - self.started

    def peak_mib(self):
        status = Path(f"/proc/{self.pid}/status").read_text().split()
        return int(status[status.index("VmHWM:") + 1]) / 1024

    def cpu_seconds(self):
        """Of all its threads."""
        threads = Path(f"/proc/{self.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    def xdotool(self, words):
        subprocess.run(["xdotool", "search", "--name", "^Nerilo$", *words.split()], check=True)

    def quit(self):
        """Returns all that it has printed."""
        self.terminate()
        return self.communicate()[0].decode()
