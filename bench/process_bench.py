#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the clock costs as a process, next to a bare Qt window (the floor).

Each run starts a fresh Xvfb with no window manager and one program in it,
then measures:
  start-up   from just before fork/exec to the MapNotify of the program's
             window, as seen by `xev -root -event substructure`, to the
             first frame drawn in it, and to the first complete frame: the
             first frame that no later tick changes;
  stopped    CPU seconds over the measuring window with no game on;
  running    CPU seconds over the measuring window after a real click, by
             xdotool, on the Start button (the floor is clicked in the same
             place, where it has nothing to click);
  peak RSS   VmHWM from /proc/PID/status at the end of the run.
CPU time is the first field of /proc/PID/task/*/schedstat (nanoseconds of
run time), summed over the threads. The figures are medians over the runs;
each is printed with the ratio clock / floor and PASS or FAIL by its target.

Builds nothing: give the two programs' paths, or build the release preset.
"""

import argparse
import ctypes
import ctypes.util
import math
import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time
from dataclasses import dataclass
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DEFAULT_TAVROLO = REPO / "build/release/src/tavrolo"
DEFAULT_FLOOR = REPO / "build/release/bench/floor/tavrolo_floor"

SCREEN = "1280x1024x24"
TWIPS_PER_PIXEL = 15
# The Start button inside the clock's client area, in twips.
START_LEFT, START_TOP, START_WIDTH, START_HEIGHT = 120, 6960, 2535, 615

# Highest ratio clock / floor that passes, per figure.
TARGETS = {"stopped_cpu_s": 1.1, "running_cpu_s": 2.0, "peak_rss_mib": 1.15, "startup_ms": 1.2,
           "first_complete_ms": 1.2}
# Figures whose ratio is taken against another figure of the floor: the
# clock's first complete frame against the floor's first frame, since the
# floor's first frame is already its complete one.
AGAINST = {"first_complete_ms": "first_frame_ms"}
LABELS = {
    "startup_ms": "start-up to window mapped (ms)",
    "first_frame_ms": "start-up to first frame drawn (ms)",
    "first_complete_ms": "start-up to first complete frame (ms)",
    "stopped_cpu_s": "CPU with no game on (s)",
    "running_cpu_s": "CPU with a countdown running (s)",
    "peak_rss_mib": "peak RSS, VmHWM (MiB)",
    "server_stopped_cpu_s": "X server CPU, no game on (s)",
    "server_running_cpu_s": "X server CPU, countdown running (s)",
}
MAP_TIMEOUT_S = 20
# How long after the first frame the window is watched for changes. Five
# ticks of the clock; the floor's label first changes a second after the
# floor starts, well after this.
STEADY_S = 0.5
SAMPLE_S = 0.5


def thread_times(pid):
    """Run time of every live thread of `pid`, in nanoseconds, by thread id."""
    times = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            times[task.name] = int((task / "schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # The thread ended between listing and reading.
    return times


def cpu_between(before, after):
    """CPU seconds from one reading of thread_times to a later one; a thread
    that began in between counts from zero."""
    return sum(t - before.get(tid, 0) for tid, t in after.items()) / 1e9


def peak_rss_mib(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    kib = int(re.search(r"^VmHWM:\s+(\d+) kB", status, re.M).group(1))
    return kib / 1024


class Xvfb:
    """A private X server; its display number is taken from -displayfd.

    -noreset, as in the tests: a server that resets when its last client
    leaves refuses a client that connects meanwhile."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", SCREEN,
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as r:
            number = r.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        stop(self.proc)


class SessionBus:
    """A private session bus, as a desktop gives the program one. The
    caller's own bus may hold a running clock, which a measured start would
    hand over to and then end."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_end}"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as r:
            self.address = r.readline().strip()
        if not self.address:
            raise RuntimeError("dbus-daemon did not start")

    def close(self):
        stop(self.proc)


class MapWatcher:
    """Stamps, on arrival, each MapNotify of a top-level window."""

    def __init__(self, display):
        self.proc = subprocess.Popen(
            ["xev", "-display", display, "-root", "-event", "substructure"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.maps = []  # (monotonic ns, window id)
        self.cond = threading.Condition()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        # xev selects its events right after connecting and says nothing;
        # give it that moment before anything is started.
        time.sleep(0.3)

    def _read(self):
        in_map = False
        for line in self.proc.stdout:
            stamp = time.monotonic_ns()
            if line.startswith("MapNotify event"):
                in_map = True
            elif in_map:
                in_map = False
                m = re.search(r"window (0x[0-9a-f]+)", line)
                if m:
                    with self.cond:
                        self.maps.append((stamp, int(m.group(1), 16)))
                        self.cond.notify_all()

    def wait_for(self, belongs, timeout):
        """The first mapped window for which `belongs(id)` holds, and when."""
        deadline = time.monotonic() + timeout
        seen = 0
        with self.cond:
            while True:
                while seen < len(self.maps):
                    stamp, wid = self.maps[seen]
                    seen += 1
                    if belongs(wid):
                        return stamp, wid
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError("no window was mapped")
                self.cond.wait(left)

    def close(self):
        stop(self.proc)


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def x(env, *args):
    return subprocess.run(args, env=env, check=True, capture_output=True, text=True).stdout


def window_pid(env, wid):
    out = subprocess.run(["xprop", "-id", str(wid), "_NET_WM_PID"], env=env,
                         capture_output=True, text=True).stdout
    m = re.search(r"= (\d+)", out)
    return int(m.group(1)) if m else None


def window_size(env, wid):
    out = x(env, "xwininfo", "-id", str(wid))
    return (int(re.search(r"Width:\s+(\d+)", out).group(1)),
            int(re.search(r"Height:\s+(\d+)", out).group(1)))


def client_origin(env, wid):
    """Top-left corner of the window's client area on the screen, pixels."""
    out = x(env, "xwininfo", "-id", str(wid))
    left = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", out).group(1))
    top = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", out).group(1))
    return left, top


class Snapshot:
    """Pixels of a window region, through libX11, to see that a click took."""

    class _XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                    ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int)]

    def __init__(self, display):
        name = ctypes.util.find_library("X11")
        self.lib = ctypes.CDLL(name) if name else None
        if self.lib is None:
            return
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XGetImage.restype = ctypes.POINTER(self._XImage)
        self.lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        self.lib.XFree.argtypes = [ctypes.c_void_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # Xlib's own handler ends the process on any error; a failed grab
        # only means the click cannot be checked.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._on_error = handler_type(lambda dpy, event: 0)
        self.lib.XSetErrorHandler(self._on_error)
        self.dpy = self.lib.XOpenDisplay(display.encode())

    def available(self):
        return self.lib is not None and bool(self.dpy)

    def grab(self, wid, left, top, width, height):
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        img = self.lib.XGetImage(self.dpy, wid, left, top, width, height, all_planes, z_pixmap)
        if not img:
            return None
        data = ctypes.string_at(img.contents.data, img.contents.bytes_per_line * height)
        self.lib.XFree(img.contents.data)
        self.lib.XFree(img)
        return data

    def close(self):
        if self.available():
            self.lib.XCloseDisplay(self.dpy)


def start_button_pixels():
    """The Start button's rectangle in pixels, and its centre."""
    rect = tuple(round(v / TWIPS_PER_PIXEL)
                 for v in (START_LEFT, START_TOP, START_WIDTH, START_HEIGHT))
    centre = ((START_LEFT + START_WIDTH // 2) // TWIPS_PER_PIXEL,
              (START_TOP + START_HEIGHT // 2) // TWIPS_PER_PIXEL)
    return rect, centre


def cpu_over(seconds, *pids):
    """CPU seconds each of `pids` uses over the next `seconds`. The threads
    are read every SAMPLE_S and each keeps its last reading, so a thread
    that ends in the window (Qt's pooled threads end after 30 s idle) loses
    at most its last SAMPLE_S."""
    before = [thread_times(pid) for pid in pids]
    latest = [dict(b) for b in before]
    end = time.monotonic() + seconds
    while (left := end - time.monotonic()) > 0:
        time.sleep(min(SAMPLE_S, left))
        for pid, seen in zip(pids, latest):
            seen.update(thread_times(pid))
    return [cpu_between(b, seen) for b, seen in zip(before, latest)]


def frames(snap, wid, width, height, timeout):
    """Monotonic ns of the first frame drawn, the first moment the window
    shows more than one colour, and of the first complete frame: the start
    of the stretch of unchanged pixels that lasts until STEADY_S after the
    first frame. The pixels are read every millisecond."""
    deadline = time.monotonic() + timeout
    first = since = shown = None
    while True:
        pixels = snap.grab(wid, 0, 0, width, height)
        now = time.monotonic_ns()
        if first is None:
            if pixels and pixels.count(pixels[:4]) * 4 != len(pixels):
                first = since = now
                shown = pixels
            elif time.monotonic() > deadline:
                raise RuntimeError("the window showed nothing")
        else:
            if pixels is not None and pixels != shown:
                since = now
                shown = pixels
            if now - first >= STEADY_S * 1e9:
                return first, since
        time.sleep(0.001)


@dataclass
class Run:
    startup_ms: float
    first_frame_ms: float
    first_complete_ms: float
    stopped_cpu_s: float
    running_cpu_s: float
    peak_rss_mib: float
    server_stopped_cpu_s: float
    server_running_cpu_s: float
    click_seen: object  # True, False, or None when it could not be looked at


def measure_once(binary, seconds, settle, check_click, focus, startup_only):
    server = Xvfb()
    bus = SessionBus()
    watcher = MapWatcher(server.display)
    snap = Snapshot(server.display)
    env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb",
               DBUS_SESSION_BUS_ADDRESS=bus.address)
    env.pop("WAYLAND_DISPLAY", None)
    proc = None
    nan = float("nan")
    try:
        forked = time.monotonic_ns()
        proc = subprocess.Popen([str(binary)], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped, wid = watcher.wait_for(lambda w: window_pid(env, w) == proc.pid, MAP_TIMEOUT_S)
        startup_ms = (mapped - forked) / 1e6
        first_frame_ms = first_complete_ms = nan
        if snap.available():
            w, h = window_size(env, wid)
            first, complete = frames(snap, wid, w, h, MAP_TIMEOUT_S)
            first_frame_ms = (first - forked) / 1e6
            first_complete_ms = (complete - forked) / 1e6
        if startup_only:
            return Run(startup_ms, first_frame_ms, first_complete_ms, nan, nan,
                       peak_rss_mib(proc.pid), nan, nan, None)
        # Only now: a focused text box's cursor blinks, and no frame would
        # stay complete.
        if focus:
            x(env, "xdotool", "windowfocus", "--sync", str(wid))

        time.sleep(settle)
        stopped, server_stopped = cpu_over(seconds, proc.pid, server.proc.pid)

        left, top = client_origin(env, wid)
        (bx, by, bw, bh), (cx, cy) = start_button_pixels()
        x(env, "xdotool", "mousemove", "--sync", str(left + cx), str(top + cy))
        time.sleep(0.2)
        before = snap.grab(wid, bx, by, bw, bh) if check_click and snap.available() else None
        x(env, "xdotool", "click", "1")
        time.sleep(settle)
        after = snap.grab(wid, bx, by, bw, bh) if before is not None else None
        click_seen = None if before is None or after is None else before != after

        running, server_running = cpu_over(seconds, proc.pid, server.proc.pid)
        if proc.poll() is not None:
            raise RuntimeError(f"{binary} ended during the run")
        return Run(startup_ms, first_frame_ms, first_complete_ms, stopped, running,
                   peak_rss_mib(proc.pid), server_stopped, server_running, click_seen)
    finally:
        if proc is not None:
            stop(proc)
        snap.close()
        watcher.close()
        bus.close()
        server.close()


def report(name, i, r):
    line = (f"  {name} run {i + 1}: mapped {r.startup_ms:.1f} ms, first frame "
            f"{r.first_frame_ms:.1f} ms, first complete frame {r.first_complete_ms:.1f} ms")
    if not math.isnan(r.stopped_cpu_s):
        line += (f", stopped {r.stopped_cpu_s:.4f} s, running {r.running_cpu_s:.4f} s, "
                 f"X server {r.server_stopped_cpu_s:.4f} / {r.server_running_cpu_s:.4f} s")
    line += f", VmHWM {r.peak_rss_mib:.1f} MiB"
    if r.click_seen is not None:
        line += f", Start click seen: {r.click_seen}"
    print(line, flush=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--tavrolo", type=Path, default=DEFAULT_TAVROLO, help="the clock's program")
    p.add_argument("--floor", type=Path, default=DEFAULT_FLOOR, help="the bare Qt window")
    p.add_argument("--runs", type=int, default=5, help="runs of each program; medians reported")
    p.add_argument("--seconds", type=float, default=30, help="length of each CPU window")
    p.add_argument("--settle", type=float, default=2,
                   help="wait after the window maps and after the click, before measuring")
    p.add_argument("--focus", action="store_true",
                   help="give each window the input focus once it maps, as a window manager "
                        "would; without one the window is never active and no text cursor "
                        "blinks")
    p.add_argument("--startup-only", action="store_true",
                   help="measure the start-up alone, without the CPU windows and the click")
    p.add_argument("--floor-only", action="store_true",
                   help="measure the floor alone, e.g. to check the method")
    args = p.parse_args()

    programs = [("floor", args.floor, False)]
    if not args.floor_only:
        programs.insert(0, ("tavrolo", args.tavrolo, True))
    for _, path, _ in programs:
        if not os.access(path, os.X_OK):
            sys.exit(f"no program at {path}; build the release preset or give its path")

    what = ("start-up only" if args.startup_only else
            f"{args.seconds:g} s per CPU window, {args.settle:g} s settling")
    print(f"{args.runs} run(s) each, the programs in turn, {what}"
          + (", windows focused" if args.focus else ""), flush=True)
    # The programs take turns, so that both see the same load on the machine.
    results = {name: [] for name, _, _ in programs}
    for i in range(args.runs):
        for name, path, check_click in programs:
            r = measure_once(path, args.seconds, args.settle, check_click, args.focus,
                             args.startup_only)
            report(name, i, r)
            results[name].append(r)
    figures = {name: {k: statistics.median(getattr(r, k) for r in runs) for k in LABELS}
               for name, runs in results.items()}
    for name, _, check_click in programs:
        if check_click and False in (r.click_seen for r in results[name]):
            print(f"  WARNING: the Start click changed nothing on {name} in some runs; "
                  "its running figure may be a stopped one", flush=True)

    print()
    floor = figures["floor"]
    clock = figures.get("tavrolo")
    failed = False
    print(f"{'median':38} {'tavrolo':>10} {'floor':>10} {'ratio':>7} {'target':>7}")
    for key, label in LABELS.items():
        f = floor[key]
        if math.isnan(f):
            continue
        if clock is None:
            print(f"{label:38} {'-':>10} {f:10.4f}")
            continue
        t = clock[key]
        base = floor[AGAINST.get(key, key)]
        ratio = t / base if base > 0 else float("inf")
        line = f"{label:38} {t:10.4f} {f:10.4f} {ratio:7.2f}"
        if key in TARGETS:
            ok = ratio <= TARGETS[key]
            failed |= not ok
            line += f" {'<= ' + format(TARGETS[key], 'g'):>7} {'PASS' if ok else 'FAIL'}"
        if key in AGAINST:
            line += f"  (ratio against the floor's {LABELS[AGAINST[key]].split(' (')[0]})"
        print(line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
