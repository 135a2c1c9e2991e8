"""The real program, started as a person would. TORVANE_PROGRAM names it."""

import contextlib
import ctypes
import os
import signal
import sqlite3
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from test_save_faults import Holder

PROGRAM = os.environ["TORVANE_PROGRAM"]
DRIVE = os.environ.get("TORVANE_DRIVE")
# Seconds to wait for the game to answer; a sanitized build on a busy machine is many times slower.
PATIENCE = float(os.environ.get("TORVANE_PATIENCE", 120))


def is_green(colour):
    red, green, blue = colour
    return green > red + 40 and green > blue + 40


def is_red(colour):
    red, green, blue = colour
    return red > green + 70 and red > blue + 70


def is_blue(colour):
    red, green, blue = colour
    return blue > red + 80 and blue > green + 20


def is_yellow(colour):
    red, green, blue = colour
    return red > 180 and green > 140 and blue < 90


def is_health(colour):
    red, green, blue = colour
    return green > 180 and red < 70 and blue < 70


def processor_seconds(process, main_thread_only=False):
    """The processor time that the game has used; or its own thread alone, without the driver's rendering threads."""
    stat = Path(f"/proc/{process.pid}/task/{process.pid}/stat" if main_thread_only else f"/proc/{process.pid}/stat")
    fields = stat.read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def ask_to_close(display, window):
    """Sends the window the message that a window manager sends when its close button is clicked."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("size", ctypes.c_long * 24)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    event = Event()
    event.message.type, event.message.window, event.message.format = 33, int(window), 32  # ClientMessage
    event.message.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", False)
    event.message.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(connection, int(window), False, 0, ctypes.byref(event))
    x11.XCloseDisplay(connection)


def wait_for(look, seconds=PATIENCE):
    deadline = time.monotonic() + seconds
    while not (seen := look()) and time.monotonic() < deadline:
        time.sleep(0.1)
    return seen


class HostCase(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "SDL_AUDIODRIVER": "no-such-driver",
        }

    def run_command(self, *command, env=None):
        environment = self.environment if env is None else env
        return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE)

    @contextlib.contextmanager
    def running(self, *command):
        pipes = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
        with subprocess.Popen(command, env=self.environment, text=True, **pipes) as process:
            try:
                yield process
            finally:
                process.terminate()

    def start_display(self):
        """An X server of 800 x 600 for the test, and the file in which it keeps its frame buffer. It does not start
        again each time that its last client leaves, which would refuse the next one for a moment."""
        frames = Path(self.enterContext(tempfile.TemporaryDirectory()))
        command = ("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-fbdir", str(frames))
        display = self.enterContext(self.running(*command))
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()
        return frames / "Xvfb_screen0"

    def find_window(self, game):
        """The game's window, once it shows; a game that ends first fails the test at once, with what it said."""

        def look():
            if game.poll() is not None:
                self.fail(f"the game ended with status {game.returncode} before its window showed:\n"
                          + game.stderr.read())
            return self.run_command("xdotool", "search", "--name", "^Torvane Skirmish$").stdout

        window = wait_for(look)
        self.assertTrue(window, "the game's window never showed")
        return window.strip()


class HostTest(HostCase):
    def test_a_bad_option_gets_one_line_and_status_2(self):
        for options in (["--colour"], ["--size", "wide"], ["--size", "0x0"], ["--language", "de"], ["--ads"]):
            with self.subTest(options):
                result = self.run_command(PROGRAM, *options)
                self.assertEqual((result.returncode, len(result.stderr.splitlines())), (2, 1), result.stderr)

    def test_help_and_version(self):
        result = self.run_command(PROGRAM, "--help")
        self.assertEqual(result.returncode, 0)
        for words in ("--size WxH", "--fullscreen", "--save-dir DIR", "--language ar|en|fa", "--ads house|none",
                      "--version", "Controls:", "Escape"):
            self.assertIn(words, result.stdout)
        self.assertEqual(self.run_command(PROGRAM, "--version").stdout, "Torvane Skirmish 1.0.0\n")

    def test_without_a_display_it_says_so(self):
        result = self.run_command(PROGRAM)
        self.assertEqual(result.returncode, 1)
        self.assertIn("no display", result.stderr)

    def test_without_opengl_es_it_says_so(self):
        self.start_display()
        for missing in ({"LIBGL_DRIVERS_PATH": str(self.home)}, {"SDL_VIDEO_EGL_DRIVER": "no-such-library.so"}):
            with self.subTest(missing):
                result = self.run_command(PROGRAM, env=self.environment | missing)
                self.assertEqual(result.returncode, 1)
                self.assertIn("no OpenGL ES 2", result.stderr)

    def test_full_screen_fills_the_display(self):
        self.start_display()
        with self.running(PROGRAM, "--fullscreen") as game:
            self.assertIn("800x600", self.run_command("xdotool", "getwindowgeometry", self.find_window(game)).stdout)

    def test_a_resized_window_letterboxes_and_a_lost_focus_stops_the_game(self):
        saves = self.home / "saves"
        frames = self.start_display()
        with self.running(PROGRAM, "--size", "640x360", "--save-dir", str(saves)) as game:
            window = self.find_window(game)
            self.run_command("xdotool", "windowmove", "--sync", window, "0", "0")
            self.run_command("xdotool", "windowsize", "--sync", window, "640", "480")
            # The picture keeps its 16:9 and is centred, so 60 pixels are bare above and below.
            screen, black = Screen(frames, (0, 0), (640, 480)), (0, 0, 0)
            self.assertTrue(wait_for(lambda: screen.grab()(320, 65) != black), "no picture")
            pixel = screen.grab()
            for y in (5, 55, 425, 475):
                self.assertEqual(pixel(320, y), black, y)

            self.run_command("xdotool", "windowfocus", "--sync", window)
            time.sleep(1)
            start = processor_seconds(game, main_thread_only=True)
            time.sleep(2)
            self.assertLess(processor_seconds(game, main_thread_only=True) - start, 1, "the loop spins")
            root = self.run_command("xdotool", "search", "--maxdepth", "0", "--name", "").stdout.split()[0]
            self.run_command("xdotool", "windowfocus", root)
            time.sleep(1)
            start = processor_seconds(game)
            time.sleep(2)
            self.assertLessEqual(processor_seconds(game) - start, 0.05, "it goes on in the background")
            game.terminate()
            log = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertTrue((saves / "MyDatabase.db3").exists())

    def test_it_opens_its_window_runs_silent_and_saves_when_closed(self):
        self.start_display()
        with self.running(PROGRAM, "--size", "640x360", "--language", "fa") as game:
            self.assertIn("640x360", self.run_command("xdotool", "getwindowgeometry", self.find_window(game)).stdout)
            game.terminate()
            log = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertEqual(log.count("No sound device"), 1, log)
        with contextlib.closing(sqlite3.connect(self.home / ".local/share/torvane/MyDatabase.db3")) as save:
            self.assertEqual(save.execute("SELECT _value FROM Master WHERE _id = 'currentLanguage'").fetchone(), ("1",))

    def test_a_second_copy_on_the_same_save_says_so_and_the_first_plays_on_untouched(self):
        saves = self.home / "saves"
        saves.mkdir()
        with contextlib.closing(sqlite3.connect(saves / "MyDatabase.db3")) as save, save:
            save.execute("CREATE TABLE Master (_id TEXT PRIMARY KEY, _value TEXT)")
            save.executemany("INSERT INTO Master VALUES (?, ?)", [("version", "4"), ("coins", "3056")])
        game = (PROGRAM, "--size", "640x360", "--save-dir", str(saves))
        self.start_display()
        with self.running(*game) as first:
            self.find_window(first)
            # Stopped, the first copy writes nothing while the others try: the folder is then as the first left it.
            first.send_signal(signal.SIGSTOP)
            try:
                before = {file.name: file.read_bytes() for file in saves.iterdir()}
                others = [game] + ([(DRIVE, "--save-dir", str(saves), "--seconds", "1")] if DRIVE else [])
                for command in others:
                    with self.subTest(command[0]):
                        second = self.run_command(*command)
                        self.assertEqual(second.returncode, 1, second.stderr)
                        self.assertEqual(len(second.stderr.splitlines()), 1, second.stderr)
                        self.assertIn(f"the save folder {saves} is in use by another copy of the game", second.stderr)
                self.assertEqual({file.name: file.read_bytes() for file in saves.iterdir()}, before)
            finally:
                first.send_signal(signal.SIGCONT)
            time.sleep(1)
            self.assertIsNone(first.poll(), "the first copy plays on")
            # A crash leaves nothing locked.
            first.kill()
            first.wait(PATIENCE)

        window_left = lambda: not self.run_command("xdotool", "search", "--name", "^Torvane Skirmish$").stdout
        self.assertTrue(wait_for(window_left))
        with self.running(*game) as third:
            self.find_window(third)
            third.terminate()
            log = third.communicate(timeout=PATIENCE)[1]
        self.assertEqual(third.returncode, 0, log)
        self.assertNotIn("in use", log)
        with contextlib.closing(sqlite3.connect(saves / "MyDatabase.db3")) as save:
            self.assertEqual(save.execute("SELECT _value FROM Master WHERE _id = 'coins'").fetchone(), ("3056",))

    def test_a_second_copy_is_refused_whatever_became_of_the_lock_file(self):
        # Root opens a file whatever its mode, so there both copies play as another user, as a player's game would.
        player = ("setpriv", "--reuid=65534", "--regid=65534", "--clear-groups") if os.geteuid() == 0 else ()
        self.home.chmod(0o755)
        self.start_display()
        window_left = lambda: not self.run_command("xdotool", "search", "--name", "^Torvane Skirmish$").stdout
        saved = lambda saves: {file.name: file.read_bytes() for file in saves.iterdir() if file.name != "torvane.lock"}
        # Each breaks the lock file before the first copy starts, or while it plays.
        breaks = (
            ("left unreadable by another user", lambda lock: lock.touch(mode=0), False),
            ("a link into a folder since removed", lambda lock: lock.symlink_to(self.home / "gone" / lock.name), False),
            ("deleted while the first copy plays", Path.unlink, True),
        )
        for case, break_lock, while_playing in breaks:
            with self.subTest(case):
                saves = self.home / case.replace(" ", "-")
                saves.mkdir()
                with contextlib.closing(sqlite3.connect(saves / "MyDatabase.db3")) as save, save:
                    save.execute("CREATE TABLE Master (_id TEXT PRIMARY KEY, _value TEXT)")
                    save.executemany("INSERT INTO Master VALUES (?, ?)", [("version", "4"), ("coins", "3056")])
                if player:
                    for path in (saves, saves / "MyDatabase.db3"):
                        os.chown(path, 65534, 65534)
                lock = saves / "torvane.lock"
                if not while_playing:
                    break_lock(lock)
                game = (*player, PROGRAM, "--size", "640x360", "--save-dir", str(saves))
                with self.running(*game) as first:
                    self.find_window(first)
                    if while_playing:
                        break_lock(lock)
                    first.send_signal(signal.SIGSTOP)
                    try:
                        before = saved(saves)
                        second = self.run_command(*game)
                        self.assertEqual(second.returncode, 1, second.stderr)
                        self.assertEqual(len(second.stderr.splitlines()), 1, second.stderr)
                        self.assertIn(f"the save folder {saves} is in use by another copy of the game", second.stderr)
                        self.assertEqual(saved(saves), before)
                    finally:
                        first.send_signal(signal.SIGCONT)
                    first.terminate()
                    log = first.communicate(timeout=PATIENCE)[1]
                self.assertEqual(first.returncode, 0, log)
                self.assertNotIn("cannot be locked", log)
                with contextlib.closing(sqlite3.connect(saves / "MyDatabase.db3")) as save:
                    self.assertEqual(save.execute("SELECT _value FROM Master WHERE _id = 'coins'").fetchone(),
                                     ("3056",))
                self.assertTrue(wait_for(window_left))


    def test_a_game_closed_while_its_start_waits_for_a_held_save_ends_at_once_and_leaves_the_save_as_it_was(self):
        saves = self.home / "saves"
        saves.mkdir()
        file = saves / "MyDatabase.db3"
        with contextlib.closing(sqlite3.connect(file)) as save, save:
            save.execute("CREATE TABLE Master (_id TEXT PRIMARY KEY, _value TEXT)")
            save.executemany("INSERT INTO Master VALUES (?, ?)", [("version", "4"), ("coins", "3056")])
        saved = lambda: {entry.name: entry.read_bytes() for entry in saves.iterdir() if entry.name != "torvane.lock"}
        before = saved()
        frames = self.start_display()
        ends = {
            "SIGTERM": lambda game, window: game.send_signal(signal.SIGTERM),
            "SIGINT": lambda game, window: game.send_signal(signal.SIGINT),
            "the window's close": lambda game, window: ask_to_close(self.environment["DISPLAY"], window),
        }
        for case, end in ends.items():
            with self.subTest(case):
                # The start waits up to 30 s for the save.
                holder = Holder(file, "write", 45)
                try:
                    with self.running(PROGRAM, "--size", "640x360", "--save-dir", str(saves)) as game:
                        # The window has its title and the logo while it waits.
                        window = self.find_window(game)
                        geometry = self.run_command("xdotool", "getwindowgeometry", "--shell", window).stdout
                        place = dict(line.split("=") for line in geometry.split())
                        screen = Screen(frames, (int(place["X"]), int(place["Y"])), (640, 360))
                        self.assertTrue(wait_for(screen.shows_the_logo, 10), "no logo")
                        ended = time.monotonic()
                        end(game, window)
                        wait_for(lambda: game.poll() is not None, 10)
                        ended = time.monotonic() - ended
                        log = game.communicate(timeout=PATIENCE)[1]
                finally:
                    holder.let_go()
                self.assertEqual(game.returncode, 0, log)
                self.assertLess(ended, 10, "it ends well before the save is let go")
                self.assertIn("the file is left as it was", log, "the wait still went on when the window was seen")
                self.assertEqual(saved(), before)


class Screen:
    """The display as Xvfb keeps it in its frame-buffer file, seen through a window."""

    def __init__(self, file, window_origin, window_size):
        self.file, self.origin, self.size = file, window_origin, window_size

    def grab(self):
        data = self.file.read_bytes()
        fields = struct.unpack(">25I", data[:100])
        header_size, bytes_per_line, colours = fields[0], fields[12], fields[19]
        start = header_size + colours * 12
        return lambda x, y: tuple(
            data[start + (self.origin[1] + y) * bytes_per_line + (self.origin[0] + x) * 4 + byte] for byte in (2, 1, 0)
        )

    def shows(self, *looks):
        """Whether each (x, y, test) holds for a colour near that point of the window: a button's middle may be text."""
        pixel = self.grab()
        near = range(-8, 9, 2)
        return all(any(test(pixel(x + dx, y + dy)) for dx in near for dy in near) for x, y, test in looks)

    def shows_the_logo(self):
        """Whether a window of 640 x 360 shows the game's mark where the logo screen brings it to rest: its yellow
        letters across the upper half, and black all around."""
        pixel = self.grab()
        mark = [pixel(x, y) for x in range(120, 520, 4) for y in range(97, 178, 4)]
        around = [pixel(x, y) for x in range(0, 640, 8) for y in (*range(0, 90, 8), *range(186, 360, 8))]
        return sum(map(is_yellow, mark)) > len(mark) // 10 and max(map(max, around)) < 30

    def colours(self, *looks):
        """The colour at each (x, y, test) that `shows` looks near, for a message."""
        pixel = self.grab()
        return ", ".join(f"{pixel(x, y)} at {(x, y)}" for x, y, _ in looks)

    def strokes(self, left, top, right, bottom):
        """The points of a box that are outline, such as the strokes of the coin count."""
        pixel = self.grab()
        return {(x, y) for x in range(left, right) for y in range(top, bottom) if max(pixel(x, y)) < 90}

    def health_bar_height(self):
        """The row of the flying bird's health bar, found in the left part of the window."""
        pixel = self.grab()
        width, height = self.size
        rows = [y for y in range(height) if sum(is_health(pixel(x, y)) for x in range(0, width * 3 // 5, 2)) >= 10]
        return sum(rows) / len(rows) if rows else None


class PlayTest(HostCase):
    """Level 4 played in the real window with keys and clicks, by someone who has won the first three levels."""

    # Where things are in a window of 640 x 360.
    INTRO_SKIP = (597, 22)
    MEADOW = (90, 200)
    LEVEL_4 = (396, 135)
    GO = (608, 335)
    PAUSE = (29, 35)
    QUIT = (25, 25)
    LESSON_RIBBON = (313, 98)
    LESSON_OK = (313, 253)
    PAUSE_RIBBON = (320, 85)
    MAP_BUTTON = (204, 256)
    COIN_COUNT = (560, 6, 606, 30)

    def setUp(self):
        super().setUp()
        self.save = self.home / "save"
        self.save.mkdir()
        rows = {
            "version": 4,
            "stars": 9,
            "currentTutorialLevel": 3,
            "lastWonLevelZone0": 2,
            "hasShownIntro": 1,
            "isMainFirstTime": 0,
            "isUpgradeFirstTime": 0,
            "lastUpgradedStatTutorial": 3,
        }
        rows.update({f"levelStarStat-{level}-{star}": 1 for level in range(3) for star in range(3)})
        with contextlib.closing(sqlite3.connect(self.save / "MyDatabase.db3")) as save, save:
            save.execute("CREATE TABLE Master (_id TEXT PRIMARY KEY, _value TEXT)")
            save.executemany("INSERT INTO Master VALUES (?, ?)", [(key, str(value)) for key, value in rows.items()])

        frames = self.start_display()
        self.game = self.enterContext(self.running(PROGRAM, "--size", "640x360", "--save-dir", str(self.save)))
        self.window = self.find_window(self.game)
        geometry = self.run_command("xdotool", "getwindowgeometry", "--shell", self.window).stdout
        place = dict(line.split("=") for line in geometry.split())
        self.screen = Screen(frames, (int(place["X"]), int(place["Y"])), (640, 360))

    def xdotool(self, *arguments):
        self.assertEqual(self.run_command("xdotool", *arguments).returncode, 0)

    def click(self, place):
        self.xdotool("mousemove", "--window", self.window, *map(str, place), "click", "1")

    def hold(self, key, seconds):
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def fail_and_end(self, message):
        """Fails the test with the game's status and what it wrote, ending it first if it still runs."""
        if self.game.poll() is None:
            self.game.terminate()
        try:
            log = self.game.communicate(timeout=PATIENCE)[1]
        except subprocess.TimeoutExpired:
            self.game.kill()
            log = self.game.communicate()[1]
        self.fail(f"{message}\nThe game ended with status {self.game.returncode}, and wrote:\n{log}")

    def watch(self, look):
        """What `look` finds, once it finds something, or nothing once the patience is out; the test fails at once if
        the game ends first."""

        def watched():
            if self.game.poll() is not None:
                self.fail_and_end("The game ended in play.")
            return look()

        return wait_for(watched)

    def until(self, act, what, *looks, shown=True):
        """Acts now and then until the window shows each (x, y, test), or until it no longer shows them all; fails
        with what it shows there instead."""

        def acted():
            act()
            return wait_for(lambda: self.screen.shows(*looks) == shown, 2)

        if not self.watch(acted):
            self.fail_and_end(f"{what}: the window showed {self.screen.colours(*looks)}.")

    def see(self, what, *looks, shown=True):
        """Waits until the window shows each (x, y, test), or no longer shows them all."""
        self.until(lambda: None, what, *looks, shown=shown)

    def click_until(self, place, *looks):
        """Clicks there now and then until the window shows what the click leads to."""
        self.until(lambda: self.click(place), f"Clicks at {place} led nowhere", *looks)

    def test_the_bird_steers_fires_and_learns_to_switch_birds(self):
        self.see("No skip button on the intro", (*self.INTRO_SKIP, is_green))
        self.click_until(self.INTRO_SKIP, (*self.QUIT, is_red))
        self.click_until(self.MEADOW, (*self.LEVEL_4, is_blue))
        self.click_until(self.LEVEL_4, (*self.GO, is_green))
        self.click_until(self.GO, (*self.PAUSE, is_yellow))
        if not self.watch(self.screen.health_bar_height):
            self.fail_and_end("No health bar in the level.")
        # The enemies wait for the lesson. Those that come after fly under the coin count: they add strokes to it, and
        # only a new number takes away those of no coins.
        unpaid = self.screen.strokes(*self.COIN_COUNT)

        # The lesson: lift the steering finger, pick the second bird, and put the finger back. The finger slows time
        # only once the lesson's first picture has faded in, and the bird can be picked once the hand points at it.
        # Time runs again, and the pause button goes, only when the bird has been picked and the finger is back.
        self.until(lambda: self.hold("shift", 0.3), "Shift never brought the lesson's panel",
                   (*self.LESSON_RIBBON, is_red), (*self.LESSON_OK, is_green))
        time.sleep(1)
        self.click(self.LESSON_OK)
        self.see("The lesson's panel stayed after its OK", (*self.LESSON_RIBBON, is_red), shown=False)
        self.until(lambda: self.xdotool("key", "2"), "The second bird was never picked", (*self.PAUSE, is_yellow),
                   shown=False)
        self.hold("Right", 0.2)

        self.xdotool("keydown", "space")
        # The bar would leave the window with the bird at the very top. A held key speeds up: half a second goes about
        # a quarter of the way up.
        for key, seconds, rises in (("Up", 0.5, True), ("Down", 0.8, False), ("Up", 0.5, True)):
            before = self.screen.health_bar_height()
            self.hold(key, seconds)
            after = self.screen.health_bar_height()
            if not (before and after and (after < before) == rises):
                self.fail_and_end(f"{key} held for {seconds} s took the health bar from row {before} to {after}.")

        # The enemies come once the lesson has shown the finger going back; the coins of those shot change the count.
        sweeps = []

        def sweep_until_paid():
            self.hold("Down", 0.4)
            time.sleep(1)
            self.hold("Up", 0.4)
            time.sleep(1)
            strokes = self.screen.strokes(*self.COIN_COUNT)
            sweeps.append((len(unpaid - strokes), len(strokes)))
            return len(unpaid - strokes) > len(unpaid) // 3

        if not self.watch(sweep_until_paid):
            self.fail_and_end(f"The coin count kept its {len(unpaid)} strokes of no coins; each sweep saw (strokes "
                              f"gone, strokes in all): {sweeps}.")
        for _ in range(3):
            self.hold("Down", 0.4)
            time.sleep(1)
        self.xdotool("keyup", "space")

        self.xdotool("key", "Escape")
        self.see("No pause menu after Escape", (*self.PAUSE_RIBBON, is_red), (*self.MAP_BUTTON, is_yellow))
        self.click(self.MAP_BUTTON)
        self.see("No map after MAP", (*self.QUIT, is_red))
        self.game.terminate()
        log = self.game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(self.game.returncode, 0, log)

        with contextlib.closing(sqlite3.connect(self.save / "MyDatabase.db3")) as save:
            stored = dict(save.execute("SELECT _id, _value FROM Master"))
        self.assertEqual(stored["totalNumberOfGames"], "1", log)
        self.assertGreater(int(stored["enemyCoins"]), 0, f"the bird shot the enemies that the lesson held back\n{log}")
        self.assertEqual(stored["coins"], stored["enemyCoins"], log)
