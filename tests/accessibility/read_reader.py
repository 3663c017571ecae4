#!/usr/bin/python3
"""Reads the running reader as a screen reader does, through the desktop's accessibility bus.

Run inside a private session bus (dbus-run-session) with DISPLAY set: starts that session's
accessibility bus and the reader, reads the reader's tree, acts on it the way a screen reader
user would, and prints what it read as one JSON document on standard output for the test to
check. Every wait is bounded, and everything it starts is ended before it returns.

Usage: read_reader.py PROGRAM WORKDIR HACKER_PAGE_TITLE ARTICLE_PAGE_TITLE
"""

import json
import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
APP_NAME = "Kwarx #1"
WHOLE_RUN_SECONDS = 150


class Failure(Exception):
    pass


def out_of_time(*_):
    raise Failure("out of time")


def log(*words):
    print("read_reader:", *words, file=sys.stderr, flush=True)


def wait_for(what, condition, seconds=15.0):
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = condition()
        except GLib.Error:
            result = None  # the object went away or is being rebuilt: ask again
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def bus_name_owned(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                          Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


def states_of(acc):
    return sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())


def actions_of(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text_of(acc):
    try:
        text = acc.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def describe(acc, depth=0):
    """One control and everything under it, as plain data."""
    role = acc.getRoleName()
    node = {
        "role": role,
        "name": acc.name,
        "description": acc.description,
        "states": states_of(acc),
        "actions": actions_of(acc),
    }
    if role == "text":
        node["text"] = text_of(acc)
    if role != "scroll bar" and depth < 12:
        node["children"] = [describe(child, depth + 1) for child in children(acc)]
    return node


def children(acc):
    found = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            found.append(child)
    return found


def find(root, role, name, showing=False):
    """The first control under root with this role and name, depth first; None if none."""
    if root.getRoleName() == role and root.name == name:
        if not showing or pyatspi.STATE_SHOWING in root.getState().getStates():
            return root
    if root.getRoleName() == "scroll bar":
        return None
    for child in children(root):
        hit = find(child, role, name, showing)
        if hit is not None:
            return hit
    return None


def the(root, role, name, showing=False):
    """As find, but a control that is not there fails the reading."""
    hit = find(root, role, name, showing)
    if hit is None:
        raise Failure("no %s named %r" % (role, name))
    return hit


def window(app, role, name):
    """The shown window with this role and name, else a hidden one, else None."""
    windows = [w for w in children(app) if w.getRoleName() == role and w.name == name]
    shown = [w for w in windows if showing(w)]
    return (shown or windows or [None])[0]


def showing(acc):
    return acc is not None and pyatspi.STATE_SHOWING in acc.getState().getStates()


def act(acc, action_name):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == action_name:
            return action.doAction(i)
    raise Failure("%s %r has no action %s" % (acc.getRoleName(), acc.name, action_name))


def reader_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == APP_NAME:
            # Ask the reader every time: states change as pages and windows come and go.
            app.set_cache_mask(0)
            return app
    return None


def key(name, over):
    """Moves the pointer over the control `over` (which gives its window the keys) and
    presses the key, with xdotool."""
    extents = over.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "key", name],
                   timeout=10, check=False)


def shown_window(app, role, name):
    found = window(app, role, name)
    return found if showing(found) else None


def scenario(titles, report):
    hacker_title, article_title = titles
    app = wait_for("the reader on the accessibility bus", reader_application, 30)
    main = wait_for("the main window", lambda: shown_window(app, "frame", APP_NAME))
    report["tree"] = describe(app)

    # A section button pressed through its action shows its page.
    act(the(main, "push button", "Hacker"), "Press")
    wait_for("the hacker page after pressing Hacker",
             lambda: find(main, "text", hacker_title, showing=True))
    report["after_hacker"] = describe(main)

    # A menu entry chosen through its action shows its page, with the menu closed.
    entry = the(the(main, "push button", "Artykuły"), "menu item", "Biologiczny procesor")
    act(entry, "Press")
    page = wait_for("the article page after its menu entry",
                    lambda: find(main, "text", article_title, showing=True))
    report["after_menu_entry"] = describe(main)

    # A menu button's action drops its menu, which Escape closes again.
    button = the(main, "push button", "Artykuły")
    act(button, "ShowMenu")
    menu = wait_for("the dropped menu", lambda: showing(button.getChildAtIndex(0)) and
                    button.getChildAtIndex(0))
    report["dropped_menu"] = describe(menu)
    key("Escape", menu)
    wait_for("the menu closed by Escape", lambda: not showing(menu))

    # The article's photo button opens the viewer, which Escape closes.
    photo = the(page.parent, "push button", "Zdjęcie", showing=True)
    act(photo, "Press")
    viewer = wait_for("the photo viewer", lambda: shown_window(app, "dialog", "Zdjęcie"))
    report["viewer"] = describe(viewer)
    key("Escape", viewer)
    wait_for("the photo viewer closed by Escape", lambda: not showing(viewer))

    # The credits, opened and closed through their buttons.
    act(the(main, "push button", "Redakcja"), "Press")
    credits = wait_for("the credits window", lambda: shown_window(app, "dialog", "Redakcja"))
    report["credits"] = describe(credits)
    act(the(credits, "push button", "Powrót"), "Press")
    wait_for("the credits window closed", lambda: not showing(credits))

    # The options window, opened with its key, read, one switch turned through its action.
    def options_window():
        key("F2", main)
        return wait_for("the options window", lambda: shown_window(app, "dialog", "Ustawienia"), 2)
    options = wait_for("the options window after F2", options_window, 20)
    report["options"] = describe(options)
    effects = the(options, "check box", "Odtwarzaj efekty dźwiękowe")
    act(effects, "Toggle")
    wait_for("the effects switch turned off",
             lambda: pyatspi.STATE_CHECKED not in effects.getState().getStates())
    report["options_after_toggle"] = describe(options)
    act(the(options, "push button", "Akceptuj"), "Press")
    wait_for("the options window closed", lambda: not showing(options))

    # The program ends through its caption bar's close button, writing its settings.
    act(the(main, "push button", "Zamknij"), "Press")


def main():
    program, workdir = sys.argv[1], sys.argv[2]
    # The last resort: never outlive the test, and end what was started on the way out.
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(WHOLE_RUN_SECONDS)
    report = {}
    started = []
    status = 1
    try:
        started.append(subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                        stdout=sys.stderr))
        wait_for("the accessibility bus", lambda: bus_name_owned("org.a11y.Bus"), 10)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_QPA_PLATFORM", None)
        reader = subprocess.Popen([program], cwd=workdir, env=environment, stdout=sys.stderr)
        started.append(reader)
        scenario(sys.argv[3:5], report)
        report["exit_status"] = reader.wait(timeout=15)
        status = 0
    except Exception as error:  # whatever went wrong goes into the report for the test
        report["failure"] = "%s: %s" % (type(error).__name__, error)
        log(error)
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=5)
    json.dump(report, sys.stdout, ensure_ascii=False)
    return status


if __name__ == "__main__":
    sys.exit(main())
