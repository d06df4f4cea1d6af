#!/usr/bin/env python3
"""Plays the demo from outside, as a screen reader sees it: over the accessibility bus of a
private D-Bus session, with the real window on a virtual X display. Run it inside
dbus-run-session. Prints what it saw; exits 1 with the reason when the game does not show it.

usage: screen_reader_demo.py QUILLET DEMO_DIR WORK_DIR
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)  # the action calls' old names are the ones 2.46 has

TIMEOUT = 90  # seconds for any one thing to show; a slow machine types slowly
FIRST_PAGE = "灯りの森"
NARRATION = "夕暮れの丘を、風が渡っていく。"
CHOICES = ["　▶ 光を追いかける", "　▶ 来た道を引き返す"]
TAKEN = "選んだ選択肢：" + CHOICES[0]


class Failed(Exception):
    pass


def pump():
    ctx = GLib.MainContext.default()
    while ctx.iteration(False):
        pass


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None  # an object went away while it was read: look again
        if found:
            return found
        time.sleep(0.1)
    raise Failed(f"not seen within {timeout} s: {what}")


def children(obj):
    return [c for c in (obj.get_child_at_index(i) for i in range(obj.get_child_count())) if c]


def find(obj, test, depth=0):
    if test(obj):
        return obj
    if depth > 12:
        return None
    for c in children(obj):
        hit = find(c, test, depth + 1)
        if hit:
            return hit
    return None


def app():
    desktop = Atspi.get_desktop(0)
    for a in children(desktop):
        if a.get_name() == "Quillet":
            return a
    return None


def screen():
    a = app()
    return a and find(a, lambda o: o.get_role_name() == "filler" and o.get_name() == "ゲーム画面")


def items():
    """The page and the choices the game screen shows: (role, name, object)."""
    s = screen()
    if not s:
        return []
    return [(c.get_role_name(), c.get_name(), c) for c in children(s)
            if c.get_role_name() in ("label", "push button") and c.get_name()]


def press(obj):
    if obj.get_n_actions() < 1 or obj.get_action_name(0) != "Press":
        raise Failed(f"no Press action on {obj.get_name()!r}")
    obj.do_action(0)


def die_with_parent():
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def start(argv, procs):
    quillet, demo, work = argv
    game = os.path.join(work, "demo")
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(demo, game)
    env = dict(os.environ)
    for d in ("config", "data", "runtime"):
        os.makedirs(os.path.join(work, d), mode=0o700)
    # The virtual display picks a free number and says which.
    read, write = os.pipe()
    # Its output goes nowhere: holding the test's pipe, it would keep the test waiting if this
    # script died; and it dies with this script.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
    procs.append(xvfb)
    os.close(write)
    with os.fdopen(read) as f:
        display = ":" + f.readline().strip()
    env.update(DISPLAY=display, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"), QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
               LC_ALL="ja_JP.UTF-8")  # the names looked for are the Japanese interface's
    os.environ["DISPLAY"] = display
    accessibility_bus_up()
    procs.insert(0, subprocess.Popen([quillet, "--root", game], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     preexec_fn=die_with_parent))


def accessibility_bus_up():
    """Starts the session's accessibility bus and its registry, as a desktop does before any
    program: a program that starts first finds no bus to register on, and two launchers racing
    for the bus's name may leave the game and the reader on different buses."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, TIMEOUT * 1000, None)
    wait_for("the accessibility registry", lambda: Atspi.get_desktop(0) is not None and
             Atspi.get_desktop(0).get_child_count() >= 0)


def play():
    focused = []

    def on_focus(event):
        if event.detail1:
            focused.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")

    wait_for("the game's window on the bus", app)
    first = wait_for("the first page", lambda: [n for r, n, _ in items()
                                                  if r == "label" and FIRST_PAGE in n])
    print("first page:", first[0].replace("\n", " / "))
    pages = []
    for _ in range(80):
        now = wait_for("a page or choices", items)
        buttons = [(n, o) for r, n, o in now if r == "push button"]
        if buttons:
            break
        page = [(n, o) for r, n, o in now if r == "label"][0]
        pages.append(page[0])
        press(page[1])
        wait_for("the page after " + repr(page[0]),
                 lambda: [1 for r, n, _ in items() if (r, n) != ("label", page[0])])
    else:
        raise Failed("no choices within 80 pages")
    print(f"pages read by their action: {len(pages)}")
    # The choices are typed one after the other: the set is whole once it has them all.
    buttons = wait_for("every choice", lambda: len(CHOICES) <= len(
        [1 for r, _, _ in items() if r == "push button"]) and [
        (n, o) for r, n, o in items() if r == "push button"])
    if NARRATION not in "\n".join(pages):
        raise Failed(f"the narration {NARRATION!r} was never a page")
    names = [n for n, _ in buttons]
    print("choices:", names)
    if names != CHOICES:
        raise Failed(f"choices {names} instead of {CHOICES}")
    question = [n for r, n, _ in items() if r == "label"]
    press(buttons[0][1])
    after = wait_for("the page after the choice",
                     lambda: [n for r, n, _ in items() if r == "label" and n not in question])
    if [1 for r, _, _ in items() if r == "push button"]:
        raise Failed("the choices stayed after one was taken")
    print("after the choice:", after[0].replace("\n", " / "))
    pump()
    announced = [n for n in focused if n]
    if not any(NARRATION in n for n in announced):
        raise Failed(f"no page took the focus with the narration; focus went to {announced}")
    print(f"focus events on pages and choices: {len(announced)}")

    history = wait_for("the backlog's entry in the menus", lambda: find(
        app(), lambda o: o.get_role_name() == "menu item" and o.get_name().startswith("履歴")))
    press(history)
    backlog = wait_for("the backlog as a list", lambda: find(
        app(), lambda o: o.get_role_name() == "list" and o.get_name() == "履歴"
        and o.get_child_count() > 0))
    lines = [c.get_name() for c in children(backlog)]
    print(f"backlog: {len(lines)} entries")
    for line in (NARRATION, TAKEN):
        if line not in lines:
            raise Failed(f"the backlog lacks {line!r}: {lines}")
    if any(c.get_role_name() != "list item" for c in children(backlog)):
        raise Failed("the backlog's entries are not list items")


def main(argv):
    procs = []
    try:
        start(argv, procs)
        play()
        print("screen reader's view: all seen")
        return 0
    except Failed as e:
        print("FAIL:", e)
        return 1
    finally:
        for p in procs:
            p.terminate()
        for p in procs:
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
