#!/usr/bin/env python3
"""The window front end: without a display one line; under a virtual display --frames, pause, resize, quit, F11.

Usage: window_test.py KRO_BINARY. Exits 77 (skipped) with a message when no X server can be started.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwd  # noqa: E402

SKIP = 77
failures = []


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message, flush=True)
    if not condition:
        failures.append(message)


def start_display():
    """A virtual X server on a display number it picks itself, or (None, None)."""
    if shutil.which("Xvfb") is None:
        return None, None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number.isdigit():
        stop(server)
        return None, None
    return server, ":" + number


def stop(process):
    """Ends a process of ours so that it can clean up after itself (an X server removes its lock file)."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def tool(env, *args):
    return subprocess.run(list(args), env=env, capture_output=True, text=True, timeout=30)


def window_of(env):
    for _ in range(100):
        found = tool(env, "xdotool", "search", "--name", "^kro$")
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.1)
    return None


def grab(env, window, folder, name):
    path = os.path.join(folder, name + ".xwd")
    tool(env, "xwd", "-silent", "-id", window, "-out", path)
    return xwd.load(path)


def key(env, window, name):
    tool(env, "xdotool", "key", "--window", window, name)


def main():
    binary = os.path.abspath(sys.argv[1])
    # In a sanitizer build the desktop libraries (the session bus, the GL driver, loaded and unloaded at run
    # time) keep memory to the end, which the leak check would count against the program; our own code's
    # leaks are checked by the C++ suites. Every other sanitizer check stays on.
    os.environ["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    with tempfile.TemporaryDirectory(prefix="kro-nodisplay-") as folder:
        for display in (None, ":999"):  # none named, and one named that does not answer
            env = dict(os.environ)
            env.pop("WAYLAND_DISPLAY", None)
            env.pop("DISPLAY", None)
            if display:
                env["DISPLAY"] = display
            run = subprocess.run([binary, "play", "--frames", "3", "--data-dir", folder], env=env,
                                 capture_output=True, text=True, timeout=60)
            lines = (run.stdout + run.stderr).strip().splitlines()
            check(run.returncode == 1 and len(lines) == 1 and "autoplay" in lines[0],
                  "without a display (%s) play says so in one line and exits 1: %r" % (display, lines))
    if shutil.which("xdotool") is None or shutil.which("xwd") is None:
        print("skipped: xdotool or xwd is missing (scripts/bootstrap installs them)")
        return 1 if failures else SKIP
    server, display = start_display()
    if server is None:
        print("skipped: no X server can be started here (Xvfb missing or failing)")
        return 1 if failures else SKIP
    folder = tempfile.mkdtemp(prefix="kro-window-")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    game = None
    try:
        data = os.path.join(folder, "data")
        run = subprocess.run([binary, "play", "--frames", "30", "--silent", "--quiet", "--data-dir", data],
                             env=env, capture_output=True, text=True, timeout=120)
        check(run.returncode == 0, "play --frames 30 exits 0 (%d: %s)" % (run.returncode, run.stderr.strip()))

        # A fresh data folder starts the first floor at once: enemies move while the game runs.
        game = subprocess.Popen([binary, "play", "--silent", "--quiet", "--data-dir", data], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        window = window_of(env)
        check(window is not None, "the play window appears")
        if window is None:
            return 1
        time.sleep(3)
        running_a = grab(env, window, folder, "running-a")
        time.sleep(2)
        running_b = grab(env, window, folder, "running-b")
        check(running_a[2] != running_b[2], "while running, two pictures two seconds apart differ")

        key(env, window, "Escape")
        time.sleep(0.5)
        paused_a = grab(env, window, folder, "paused-a")
        time.sleep(2)
        paused_b = grab(env, window, folder, "paused-b")
        check(paused_a[2] == paused_b[2], "while paused, two pictures two seconds apart are identical")
        check(paused_a[2] != running_b[2], "the pause panel is shown")
        if os.environ.get("KRO_PAUSE_PICTURE"):
            xwd.write_png(os.environ["KRO_PAUSE_PICTURE"], *paused_a)
        key(env, window, "Escape")
        time.sleep(1)
        resumed = grab(env, window, folder, "resumed")
        check(resumed[2] != paused_b[2], "Escape again resumes")

        # A landscape window: the portrait picture keeps its aspect between black bars.
        tool(env, "xdotool", "windowmove", window, "0", "0")  # all of it on the virtual screen
        tool(env, "xdotool", "windowsize", window, "960", "540")
        time.sleep(1)
        width, height, rows = grab(env, window, folder, "landscape")
        if os.environ.get("KRO_WINDOW_PICTURES"):
            xwd.write_png(os.path.join(os.environ["KRO_WINDOW_PICTURES"], "landscape.png"), width, height, rows)
        check(width > height, "the window takes a landscape size (%dx%d)" % (width, height))
        picture_width = height * 540 // 960
        bar = (width - picture_width) // 2
        left_bar = all(rows[y][x] == (0, 0, 0) for y in range(0, height, 7) for x in range(0, bar - 2, 5))
        right_bar = all(rows[y][x] == (0, 0, 0) for y in range(0, height, 7) for x in range(width - bar + 2, width, 5))
        inside = any(rows[y][width // 2] != (0, 0, 0) for y in range(height))
        check(left_bar and right_bar and inside,
              "the picture is letterboxed at its own aspect (bars %s %s, picture %s)" % (left_bar, right_bar, inside))

        # The corner pause button, reached through the letterbox: the game pauses.
        unit = picture_width / 540.0
        tool(env, "xdotool", "mousemove", "--window", window, str(int(bar + 32 * unit)), str(int(height - 32 * unit)),
             "click", "1")
        time.sleep(0.5)
        clicked_a = grab(env, window, folder, "clicked-a")
        if os.environ.get("KRO_WINDOW_PICTURES"):
            xwd.write_png(os.path.join(os.environ["KRO_WINDOW_PICTURES"], "clicked.png"), *clicked_a)
        time.sleep(2)
        clicked_b = grab(env, window, folder, "clicked-b")
        check(clicked_a[2] == clicked_b[2], "a click on the corner button in a resized window pauses")

        # QUIT on the panel (still paused): the fifth button, laid out from the picture's height as the menu
        # lays it out.
        quit_y = (height - 530 * unit) / 2 + 434 * unit
        tool(env, "xdotool", "mousemove", "--window", window, str(width // 2), str(int(quit_y)), "click", "1")
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            game.kill()
        check(game.returncode == 0, "QUIT on the pause panel ends the game with 0 (%s)" % game.returncode)
        settings = open(os.path.join(data, "settings.json")).read()
        check('"windowWidth": %d' % width in settings, "the window size is kept in the settings")

        game = subprocess.Popen([binary, "play", "--silent", "--quiet", "--frames", "400", "--width", "360",
                                 "--height", "640", "--data-dir", data],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        window = window_of(env)
        time.sleep(1)
        size = grab(env, window, folder, "sized")[:2]
        check(size == (360, 640), "--width and --height size the window over the saved size (%dx%d)" % size)
        key(env, window, "F11")
        time.sleep(1)
        key(env, window, "F11")
        game.wait(timeout=60)
        check(game.returncode == 0, "F11 there and back does not crash (%s)" % game.returncode)
    finally:
        if game is not None:
            stop(game)
        stop(server)
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
