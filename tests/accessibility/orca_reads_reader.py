#!/usr/bin/python3
"""A blind reader reads the issue with the real screen reader Orca, from the keyboard alone.

Run inside a private session bus (dbus-run-session), with DISPLAY set to an X server of the
caller's own. Starts the session's accessibility bus, a speech-dispatcher of its own whose
generic module writes every utterance to a file (its configuration, socket and logs in SCRATCH,
so it runs beside other copies), Orca with its debug file beside that, and the reader; presses
keys with xdotool, and checks what Orca said. Every wait is on the spoken log and bounded; everything it starts is
ended before it returns.

Usage: orca_reads_reader.py PROGRAM WORKDIR SCRATCH EXPECTED.json
Exit status: 0 all heard, 1 something not heard (the log's end is printed), 77 Orca cannot
start on this machine.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SKIP = 77
WHOLE_RUN_SECONDS = 420
# Speech-dispatcher's generic module now and then loses the end of an utterance under Orca's
# quick succession of them, and Orca then waits for it for ever: a reader whose speech stops
# presses say-all again, which goes on from the caret, where the reading had got to.
SILENCE_SECONDS = 10


class Failure(Exception):
    pass


class CannotStart(Exception):
    pass


def out_of_time(*_):
    raise Failure("out of time")


def log(*words):
    print("orca_reads_reader:", *words, file=sys.stderr, flush=True)


class SpokenLog:
    """What speech-dispatcher's generic module wrote, one utterance a line, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.seen = 0  # what the last wait matched is behind this offset

    def text(self):
        """The log with every run of blanks and line breaks as one blank: an utterance may end
        inside a line of the text, or hold two."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return " ".join(f.read().split())
        except FileNotFoundError:
            return ""

    def wait_for(self, what, phrases, seconds=30.0, ordered=False, when_silent=None):
        """Waits until every phrase is heard after what earlier waits matched: in any order, or
        one after the other. When Orca has said nothing for a while, `when_silent` (if any) is
        called, a few times at most."""
        phrases = [" ".join(p.split()) for p in phrases]
        deadline = time.monotonic() + seconds
        silent_since, heard_before, nudges = time.monotonic(), None, 0
        while True:
            heard = self.text()
            later = heard[self.seen:]
            end = self._match(later, phrases, ordered)
            if end is not None:
                self.seen += end
                return
            if heard != heard_before:
                silent_since, heard_before = time.monotonic(), heard
            elif when_silent and nudges < 5 and time.monotonic() - silent_since > SILENCE_SECONDS:
                log("nothing said for %d s while waiting for %s" % (SILENCE_SECONDS, what))
                when_silent()
                nudges += 1
                silent_since = time.monotonic()
            if time.monotonic() > deadline:
                missing = [p for p in phrases if p not in later]
                raise Failure("not heard %s: %r; heard since the last step:\n%s"
                              % (what, missing or phrases, later[-3000:]))
            time.sleep(0.1)

    @staticmethod
    def _match(heard, phrases, ordered):
        """Where the last phrase heard ends, or None while one is missing."""
        end = 0
        for phrase in phrases:
            at = heard.find(phrase, end if ordered else 0)
            if at < 0:
                return None
            end = max(end, at + len(phrase))
        return end

    def mark(self):
        """Later waits hear only what is said from now on."""
        self.seen = len(self.text())


def write_speech_configuration(scratch, spoken):
    config = os.path.join(scratch, "speechd")
    os.makedirs(os.path.join(config, "modules"), exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w") as f:
        # The generic module opens a sound device that it never uses: ALSA's null device.
        f.write('CommunicationMethod "unix_socket"\n'
                'AddModule "generic" "sd_generic" "generic.conf"\n'
                'DefaultModule generic\n'
                'DefaultLanguage "en"\n'
                'AudioOutputMethod "alsa"\n'
                'AudioALSADevice "null"\n')
    with open(os.path.join(config, "modules", "generic.conf"), "w") as f:
        # Every utterance one line of the log. The module quotes the text for single quotes.
        f.write('GenericExecuteSynth "printf \'%%s\\\\n\' \'$DATA\' >> %s"\n'
                'GenericLanguage "en" "en" "UTF-8"\n'
                'GenericLanguage "pl" "pl" "UTF-8"\n'
                'AddVoice "en" "MALE1" "en"\n'
                'AddVoice "pl" "MALE1" "pl"\n' % spoken)
    return config


def wait_for_file(path, seconds, process, what):
    deadline = time.monotonic() + seconds
    while not os.path.exists(path):
        if process.poll() is not None:
            raise CannotStart("%s ended with status %s" % (what, process.returncode))
        if time.monotonic() > deadline:
            raise CannotStart("%s did not start" % what)
        time.sleep(0.05)


def key(display, *names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], timeout=10, check=False,
                       env=dict(os.environ, DISPLAY=display))
        time.sleep(0.15)  # one key after the other, as a person presses them


def scenario(display, spoken, expected):
    # Out of the way: a menu dropped under the pointer would have its entry chosen by it.
    subprocess.run(["xdotool", "mousemove", "0", "0"], timeout=10, check=False,
                   env=dict(os.environ, DISPLAY=display))
    # The main window comes up with the focus on the first section button.
    spoken.wait_for("the main window and its first control", ["Kwarx #1 frame", "Index"], 60)

    # Tab to "Hacker" (the sixth section button), pressed with Return: the page's text has the
    # focus and its title is said; say-all reads it from its first line to its last.
    key(display, *["Tab"] * 5)
    spoken.wait_for("the Hacker button reached with Tab", ["Hacker push button"])
    key(display, "Return")
    spoken.wait_for("the hacker page's title", [expected["hacker_title"] + " read only text"])
    spoken.mark()
    key(display, "KP_Add")
    spoken.wait_for("the hacker page's first line", [expected["hacker_first_line"]])
    spoken.wait_for("the hacker page's last lines", expected["hacker_last_lines"], 240,
                    ordered=True, when_silent=lambda: key(display, "KP_Add"))
    time.sleep(0.5)

    # Back to the "Artykuły" button with Shift+Tab (the text, then the section buttons from the
    # last): its menu opens with Return on its first entry, the down arrow goes to the second,
    # the up arrow twice round to the last, and Return chooses it: the focus is on its page's
    # text, whose title is said.
    spoken.mark()
    key(display, *["shift+Tab"] * 8)
    spoken.wait_for("the Artykuły button reached with Shift+Tab", ["Artykuły push button"])
    key(display, "Return")
    spoken.wait_for("the menu's first entry", [expected["menu_first"]])
    key(display, "Down")
    spoken.wait_for("the menu's second entry", [expected["menu_second"]])
    key(display, "Up", "Up")
    spoken.wait_for("the menu's last entry", [expected["menu_last"]])
    key(display, "Return")
    spoken.wait_for("the entry's page title", [expected["menu_last_title"] + " read only text"])
    # The arrows read the text line by line (Orca says "blank" for an empty one).
    key(display, "Down")
    spoken.wait_for("the page's second line", [expected["menu_last_second_line"]])
    key(display, "Down")
    spoken.wait_for("the page's third line", [expected["menu_last_third_line"]])

    # F2 opens the options window; Space turns a switch; Escape leaves it.
    spoken.mark()
    key(display, "F2")
    spoken.wait_for("the options window", ["Ustawienia", "Odtwarzaj muzykę w tle check box"])
    key(display, "Tab")
    spoken.wait_for("the effects switch", ["Odtwarzaj efekty dźwiękowe check box"])
    spoken.mark()
    key(display, "space")
    spoken.wait_for("the effects switch's new state", ["not checked"])
    key(display, "Escape")
    spoken.wait_for("back on the page after Escape", [expected["menu_last_title"]])

    # The credits, opened with the keyboard from their section button, read whole; Escape
    # leaves them.
    spoken.mark()
    key(display, "shift+Tab")  # the tenth section button, "Redakcja", before the page text
    spoken.wait_for("the Redakcja button", ["Redakcja push button"])
    key(display, "Return")
    spoken.wait_for("the credits and their labels", expected["credits_labels"])
    spoken.mark()
    key(display, "Escape")
    spoken.wait_for("back in the main window after Escape", ["Redakcja push button"])

    # The page's photo: Tab to the text, Tab to "Zdjęcie", Return; the viewer says what the
    # photo shows, and Escape leaves it.
    key(display, "Tab")
    spoken.wait_for("the page's text", [expected["menu_last_title"] + " read only text"])
    key(display, "Tab")
    spoken.wait_for("the photo button", ["Zdjęcie push button"])
    spoken.mark()
    key(display, "Return")
    spoken.wait_for("the photo viewer", ["Zdjęcie dialog", expected["photo_description"]])
    spoken.mark()
    key(display, "Escape")
    spoken.wait_for("back on the photo button after Escape", ["Zdjęcie push button"])


def main():
    program, workdir, scratch, expected_file = sys.argv[1:5]
    with open(expected_file, encoding="utf-8") as f:
        expected = json.load(f)
    if shutil.which("orca") is None:
        print("SKIP: Orca is not installed", flush=True)
        return SKIP
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(WHOLE_RUN_SECONDS)
    os.makedirs(scratch, exist_ok=True)
    spoken_path = os.path.join(scratch, "spoken.log")
    orca_debug = os.path.join(scratch, "orca-debug.log")
    for stale in (spoken_path, orca_debug):
        if os.path.exists(stale):
            os.remove(stale)
    spoken = SpokenLog(spoken_path)
    home = os.path.join(scratch, "home")
    runtime = os.path.join(scratch, "runtime")
    for folder in (home, runtime):
        os.makedirs(folder, exist_ok=True)
    os.chmod(runtime, 0o700)
    socket = os.path.join(scratch, "speechd.sock")
    started = []
    status = 1
    try:
        display = os.environ["DISPLAY"]
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   SPEECHD_ADDRESS="unix_socket:" + socket, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   GTK_A11Y="atspi", NO_AT_BRIDGE="0")
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        started.append(subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        config = write_speech_configuration(scratch, spoken_path)
        if os.path.exists(socket):
            os.remove(socket)
        speechd = subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-C", config, "-c", "unix_socket", "-S",
             socket, "-L", scratch, "-P", os.path.join(scratch, "speechd.pid")],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(speechd)
        try:
            wait_for_file(socket, 20, speechd, "speech-dispatcher")
        except CannotStart as error:
            raise Failure(str(error))
        orca = subprocess.Popen(["orca", "-u", os.path.join(home, "orca"), "--debug-file",
                                 orca_debug], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        started.append(orca)
        try:
            # Orca greets the reader once it listens; a slow machine takes its time.
            spoken.wait_for("Orca's greeting", ["Screen reader on"], 90)
        except Failure as error:
            if orca.poll() is not None or not spoken.text():
                raise CannotStart("Orca did not start: %s" % error)
            raise
        reader = subprocess.Popen([program], cwd=workdir, env=env, stdout=subprocess.DEVNULL)
        started.append(reader)
        scenario(display, spoken, expected)
        # The reader ends as a keyboard user ends it, and ends well.
        key(display, "alt+F4")
        exit_status = reader.wait(timeout=30)
        if exit_status != 0:
            raise Failure("the reader ended with status %d" % exit_status)
        status = 0
        log("every phrase heard")
    except CannotStart as error:
        print("SKIP: %s" % error, flush=True)
        status = SKIP
    except Exception as error:
        log("%s: %s" % (type(error).__name__, error))
        log("Orca's debug log:", orca_debug)
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=5)
    return status


if __name__ == "__main__":
    sys.exit(main())
