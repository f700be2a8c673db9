#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installer's upgrade and uninstallation cut off at every moment, and a full disk, under Wine.

    scripts/test-installer-kills.py BUILD_DIR

Run by scripts/package-windows.sh once CPack has made BUILD_DIR/Morvela-<version>-win64.exe. It makes an earlier
version, 0.9.0, from the same NSIS script CPack wrote (its morvela.exe different in its bytes, one file more), in a
Wine prefix of its own (BUILD_DIR/installer-kills/prefix, a Chinese Windows on a virtual X display of its own):

- a clean upgrade from 0.9.0 and a clean uninstallation, each watched with inotifywait: every file created, renamed
  or deleted in the installation folder is an event, in order;
- for each event of the upgrade and of the uninstallation, a run cut off at that event, once by SIGKILL of the
  installer's (or uninstaller's) process and once by `wineserver -k` (all of the prefix's Windows at once, as a
  power cut); then the state is read (every file and its SHA-256, every value of the uninstall entry, the
  shortcut's target, the folders above, the uninstaller's record) and must be one of: the old or the new
  version whole (its entry, its shortcut naming its program, exactly its files), an upgrade's switch under way
  (its journal whole, every file whole, old or new, the program and the uninstaller there), or nothing that
  points anywhere (no entry, no shortcut, and what is left recorded for the installer's next run), in each
  case with at most the staged files and the journal beside; then a second run (the installer again; the
  uninstallation by the entry again, or, without an entry, the installer and then the uninstallation) must
  leave exactly the new version whole or exactly nothing, the MadeFolder of the first installation kept;
- a full disk (a tmpfs mounted and linked as drive M: in the prefix) under an installed 0.9.0: too little room
  up front (silent: exit code 4; interactive: the Chinese box, cancelled, then retried once room is made), room
  that goes while the files are staged (exit code 4), and a disk that fills while morvela.exe itself is written
  (NSIS stops by itself: exit code 5); each leaves 0.9.0 whole and nothing staged.

After SIGKILL, Wine leaves processes behind that nothing ends for a while: the menu builder the shortcut started
(winemenubuilder.exe) and the uninstaller's clean-up command processor (cmd.exe, which waits up to five minutes
for a file to go). The test ends them by process id, only those of its own prefix, and says how many it ended.
Prints the kill moments tried and the states seen, and the upgrade's time.
"""

import glob
import hashlib
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-windows"))
WORK = os.path.join(BUILD, "installer-kills")
PREFIX = os.path.join(WORK, "prefix")
KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvela"
RECORD = r"Software\MorvelaSetup"
OLD_VERSION = "0.9.0"
# Mounting the small disk needs root: through sudo when this is not root.
AS_ROOT = [] if os.geteuid() == 0 else ["sudo"]


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr, flush=True)
    sys.exit(1)


def say(message):
    print(message, flush=True)


ENV = dict(os.environ)
ENV.update(WINEPREFIX=PREFIX, WINEARCH="win64", WINEDEBUG="-all", LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8",
           WINEDLLOVERRIDES="mscoree,mshtml=")
ENV.pop("LANGUAGE", None)


def wine(*args, **kwargs):
    return subprocess.Popen(["wine", *args], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)


def start_server():
    """Starts the prefix's wine server to stay (not ended when its last program ends), so that each program the
    test runs does not start Windows anew."""
    subprocess.run(["wineserver", "-p"], env=ENV, check=False)


def stop_server():
    subprocess.run(["wineserver", "-k"], env=ENV, check=False, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=ENV, check=False)


def run(*args):
    """Runs a Windows program and waits for it, and for the menu builder Wine starts when a shortcut is written (it
    runs in the installation folder, which no one can remove while it does); the program's exit code."""
    code = wine(*args).wait()
    wait_for_menu_builder()
    return code


def wait_for_menu_builder():
    deadline = time.monotonic() + 60
    while any("winemenubuilder" in line for _, line in prefix_processes()):
        if time.monotonic() > deadline:
            fail("Wine's menu builder did not end within 60 s")
        time.sleep(0.1)


def output(*args):
    """What a Windows program writes (in the console's code page, 936). Through a file, not a pipe: the processes
    Wine starts with the first program of a session (its services) would hold a pipe open."""
    with tempfile.TemporaryFile() as f:
        subprocess.run(["wine", *args], env=ENV, stdout=f, stderr=subprocess.DEVNULL, check=False)
        f.seek(0)
        return f.read().decode("gbk", "replace").replace("\r", "")


def prefix_processes():
    """Process id and command line of each process that runs in this prefix."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if f"WINEPREFIX={PREFIX}".encode() not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                found.append((int(pid), f.read().replace(b"\0", b" ").decode("utf-8", "replace")))
        except OSError:
            continue
    return found


def end_left_behind():
    """Ends by process id what Wine leaves running after a kill in this prefix: the menu builder and the
    uninstaller's clean-up command processor. Returns how many it ended."""
    ended = 0
    for pid, line in prefix_processes():
        if re.search(r"winemenubuilder|\\cmd\.exe|^cmd\b", line, re.IGNORECASE):
            try:
                os.kill(pid, signal.SIGKILL)
                ended += 1
            except ProcessLookupError:
                pass
    return ended


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def tree(folder):
    """Every file under FOLDER: relative path (Windows' backslashes) -> SHA-256; None when FOLDER is absent."""
    if not os.path.isdir(folder):
        return None
    files = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            files[os.path.relpath(path, folder).replace("/", "\\")] = sha256(path)
    return files


def unix_path(windows):
    return subprocess.run(["winepath", "-u", windows], env=ENV, capture_output=True, check=True,
                          text=True).stdout.strip()


def parse_values(text):
    values = {}
    for line in text.splitlines():
        m = re.match(r"^ +(\S+) +(REG_\w+) +(.*)$", line)
        if m:
            values[m.group(1)] = m.group(3)
    return values


class Layout:
    """Where the installation for the current user lives in the prefix."""

    def __init__(self):
        lines = output("cmd", "/c", "echo %LOCALAPPDATA%& echo %APPDATA%").split("\n")
        self.programs_win = lines[0].strip() + "\\Programs"
        self.dir_win = self.programs_win + "\\Morvela"
        self.programs = unix_path(self.programs_win)
        self.dir = unix_path(self.dir_win)
        self.shortcut = unix_path(lines[1].strip() + "\\Microsoft\\Windows\\Start Menu\\Programs\\Morvela.lnk")


def shortcut_target(path):
    """The program a shortcut names (the local path in its link information), None when there is none."""
    if not os.path.exists(path):
        return None
    data = open(path, "rb").read()
    m = re.search(rb"[A-Za-z]:\\[^\x00]*?\.exe", data)
    return m.group(0).decode("gbk") if m else ""


def snapshot(layout):
    """The state of the installation: files and hashes, entry, shortcut target, record, folders above."""
    text = output("cmd", "/c", f"reg query HKCU\\{KEY} /reg:64 & echo ---- & reg query HKCU\\{RECORD} /reg:64")
    entry_text, _, record_text = text.partition("----")
    entry = parse_values(entry_text) if "DisplayName" in entry_text else None
    record = parse_values(record_text) if "Removing" in record_text else None
    return {"files": tree(layout.dir), "entry": entry, "shortcut": shortcut_target(layout.shortcut),
            "record": record, "programs": os.path.isdir(layout.programs)}


LEFTOVER = re.compile(r"^~Morvela", re.IGNORECASE)


def split(files):
    """The files of an installation and the leftovers (staged files, the journal) among FILES."""
    core = {n: h for n, h in (files or {}).items() if not LEFTOVER.match(n)}
    return core, sorted(n for n in (files or {}) if LEFTOVER.match(n))


def classify(state, versions, layout, uninstalling):
    """Names the state, or fails when it is none of those allowed (see the module's text)."""
    core, left = split(state["files"])
    entry = state["entry"]
    if entry is None:
        if state["shortcut"] is not None:
            fail(f"no entry, but the shortcut is there (naming {state['shortcut']}): {state}")
        if state["files"] is None and state["record"] is None:
            return "nothing"
        if state["record"] is None or state["record"].get("Removing") != layout.dir_win:
            fail(f"no entry, but files that no record names for the installer's next run: {state}")
        for name, h in core.items():
            if all(v["files"].get(name) != h for v in versions.values()):
                fail(f"no entry; {name} is no whole file of either version: {state}")
        return "nothing, its files recorded for the next run"
    version = entry.get("DisplayVersion")
    if version not in versions:
        fail(f"an entry of version {version}: {state}")
    expected = versions[version]
    for name, value in expected["entry"].items():
        if name != "EstimatedSize" and entry.get(name) != value:
            fail(f"the {version} entry's {name} is {entry.get(name)}, not {value}: {state}")
    if set(entry) != set(expected["entry"]):
        fail(f"the {version} entry holds {sorted(entry)}, not {sorted(expected['entry'])}")
    program = layout.dir_win + "\\morvela.exe"
    if state["shortcut"] is None and uninstalling and state["record"]:
        shortcut_note = ", its shortcut already gone"
    elif state["shortcut"] != program:
        fail(f"the shortcut names {state['shortcut']}, not {program}: {state}")
    else:
        shortcut_note = ""
    if "~Morvela.journal" in left:
        # A switch under way: every file whole, of one version or the other; the program and the uninstaller there.
        for name, h in core.items():
            if all(v["files"].get(name) != h for v in versions.values()):
                fail(f"during the switch, {name} is no whole file of either version: {state}")
        for name in ("morvela.exe", "Uninstall.exe"):
            if name not in core:
                fail(f"during the switch, {name} is missing: {state}")
        newest = versions[max(versions, key=lambda v: tuple(int(p) for p in v.split(".")))]
        return f"switching (entry {version}, {sum(core[n] == newest['files'].get(n) for n in core)} of " \
               f"{len(core)} files new)"
    if core != expected["files"]:
        fail(f"the {version} entry, but the folder holds {sorted(core)} (not exactly {version}'s files): {state}")
    return f"{version} whole{shortcut_note}" + (f" + {len(left)} leftover(s)" if left else "")


def check_exact(state, expected, layout, what):
    """Exactly a whole installation (EXPECTED) or, with EXPECTED None, exactly nothing."""
    if expected is None:
        if state["files"] is not None or state["entry"] or state["shortcut"] or state["record"] or state["programs"]:
            fail(f"{what}: not exactly nothing: {state}")
        return
    if state["files"] != expected["files"]:
        fail(f"{what}: the folder holds {state['files']}, not exactly {expected['files']}")
    if state["record"] is not None:
        fail(f"{what}: the uninstaller's record is left: {state['record']}")
    for name, value in expected["entry"].items():
        if name != "EstimatedSize" and (state["entry"] or {}).get(name) != value:
            fail(f"{what}: the entry's {name} is {(state['entry'] or {}).get(name)}, not {value}")
    if state["shortcut"] != layout.dir_win + "\\morvela.exe":
        fail(f"{what}: the shortcut names {state['shortcut']}")


class Watch:
    """inotifywait on FOLDER (and the folders made in it) and on the Start menu folder MENU, reporting each event
    as it comes: "EVENT path" (relative to FOLDER, or "menu/NAME")."""

    def __init__(self, folder, menu=None):
        self.proc = subprocess.Popen(
            ["inotifywait", "-m", "-r", "--format", "%e %w%f", "-e", "create", "-e", "moved_to", "-e",
             "moved_from", "-e", "delete", "-e", "delete_self", folder] + ([menu] if menu else []),
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
        self.folder = folder
        self.menu = menu
        ready = b""
        deadline = time.monotonic() + 20
        while b"Watches established" not in ready:
            if time.monotonic() > deadline or self.proc.poll() is not None:
                fail(f"inotifywait did not start: {ready!r}")
            if select.select([self.proc.stderr], [], [], 1)[0]:
                ready += os.read(self.proc.stderr.fileno(), 4096)
        self.buffer = b""

    def next_event(self, timeout):
        """The next event (\"EVENT relative/path\"), or None when none came within TIMEOUT seconds."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                return None
            data = os.read(self.proc.stdout.fileno(), 4096)
            if not data:
                return None
            self.buffer += data
        line, _, self.buffer = self.buffer.partition(b"\n")
        event, _, path = line.decode("utf-8", "replace").partition(" ")
        if self.menu and path.startswith(self.menu + "/"):
            return f"{event} menu/{os.path.relpath(path, self.menu)}"
        return f"{event} {os.path.relpath(path, self.folder) if path.startswith(self.folder) else path}"

    def stop(self):
        self.proc.kill()
        self.proc.wait()


def moment(event):
    """Whether EVENT is a moment of its own to cut a run off at: a rename shows as MOVED_FROM and then MOVED_TO (the
    same moment: the latter counts), a folder removed as DELETE_SELF and DELETE,ISDIR (the former counts)."""
    return not event.startswith(("MOVED_FROM", "DELETE,ISDIR"))


def watched_run(args, layout, until=None, kill=None):
    """Runs a Windows program watched on the installation folder and the Start menu folder. Without UNTIL: returns
    (exit code, moments, seconds, 0). With UNTIL (a moment's number, from 1): at that moment KILL ('sigkill' or
    'power') cuts it off; returns the same, and how many processes Wine left behind the test ended."""
    watch = Watch(layout.dir, os.path.dirname(layout.shortcut))
    start = time.monotonic()
    proc = wine(*args)
    events = []
    quiet_since = time.monotonic()
    while True:
        running = proc.poll() is None
        event = watch.next_event(0.02)
        if event is None:
            if not running:
                break
            if time.monotonic() - quiet_since > 120:
                fail(f"{args[0]} showed no event for 120 s")
            continue
        quiet_since = time.monotonic()
        if not moment(event):
            continue
        events.append(event)
        if until is not None and len(events) == until:
            if kill == "sigkill":
                os.kill(proc.pid, signal.SIGKILL)
            else:
                subprocess.run(["wineserver", "-k"], env=ENV, check=False)
            break
    code = proc.wait()
    seconds = time.monotonic() - start
    ended = 0
    if until is None:
        wait_for_menu_builder()
    else:
        ended = end_left_behind()
        if kill == "power":
            subprocess.run(["wineserver", "-w"], env=ENV, check=False)
            start_server()
    watch.stop()
    return code, events, seconds, ended


def wait_until(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while not predicate():
        if time.monotonic() > deadline:
            fail(f"{what} within {seconds} s")
        time.sleep(0.2)


def make_old_installer(nsi, staged):
    """The same installer at version 0.9.0: its morvela.exe carries 16 bytes more (still the same program),
    and one file more. Made with makensis from the script CPack wrote."""
    old_files = os.path.join(WORK, "files-0.9.0")
    shutil.rmtree(old_files, ignore_errors=True)
    shutil.copytree(staged, old_files)
    with open(os.path.join(old_files, "morvela.exe"), "ab") as f:
        f.write(b"Morvela 0.9.0\0\0\0")
    with open(os.path.join(old_files, "0.9.0-notes.txt"), "wb") as f:
        f.write("Morvela 0.9.0 的说明\r\n".encode())
    text = open(nsi, encoding="utf-8").read()
    installer = os.path.join(WORK, "Morvela-0.9.0-win64.exe")
    text = re.sub(r'(?m)^!define VERSION ".*"$', f'!define VERSION "{OLD_VERSION}"', text)
    text = re.sub(r'(?m)^!define INST_DIR ".*"$', lambda _: f'!define INST_DIR "{old_files}"', text)
    text = re.sub(r'(?m)^OutFile ".*"$', lambda _: f'OutFile "{installer}"', text)
    script = os.path.join(WORK, "old.nsi")
    open(script, "w", encoding="utf-8").write(text)
    result = subprocess.run(["makensis", "-INPUTCHARSET", "UTF8", "-V1", script], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"makensis could not make the 0.9.0 installer: {result.stdout}{result.stderr}")
    return installer, old_files


def start_xvfb():
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             # Not reset when its last client leaves: a program connecting then would fail.
                             "-noreset"],
                            pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write)
    if not select.select([read], [], [], 30)[0]:
        fail("Xvfb did not start within 30 s")
    ENV["DISPLAY"] = ":" + os.read(read, 64).decode().strip()
    # The pipe stays open while Xvfb runs: a write to a closed pipe would end it.
    proc.display_pipe = read
    return proc


def main():
    installers = [p for p in glob.glob(os.path.join(BUILD, "Morvela-*-win64.exe"))]
    if len(installers) != 1:
        fail(f"not one installer in {BUILD}: {installers}")
    installer = installers[0]
    nsi = os.path.join(BUILD, "_CPack_Packages", "win64", "NSIS", "project.nsi")
    staged = re.search(r'(?m)^!define INST_DIR "(.*)"$', open(nsi, encoding="utf-8").read()).group(1)
    for tool in ("inotifywait", "makensis", "Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            fail(f"no {tool}: scripts/install-deps.sh --windows installs it")
    if os.path.ismount(os.path.join(WORK, "disk-m")):
        # Left mounted by a run that was stopped.
        subprocess.run(AS_ROOT + ["umount", os.path.join(WORK, "disk-m")], check=False)
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    old_installer, old_files = make_old_installer(nsi, staged)
    xvfb = start_xvfb()
    try:
        subprocess.run(["wineboot", "--init"], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=False)
        start_server()
        layout = Layout()
        trials(layout, installer, old_installer, old_files, staged)
        full_disk(layout, installer, old_installer, staged)
    finally:
        stop_server()
        xvfb.kill()
        xvfb.wait()


def uninstaller(layout):
    """The command line of the entry's QuietUninstallString (the uninstaller in place, silent), the program named
    by its Unix path: named by a Windows path, Wine would start it from another process (start.exe), whose
    process id is not the uninstaller's."""
    return [os.path.join(layout.dir, "Uninstall.exe"), "/S", "_?=" + layout.dir_win]


def uninstall_in_place(layout):
    """The uninstallation as the entry runs it (in place); waits until its clean-up has removed it and the folders."""
    code = run(*uninstaller(layout))
    if code != 0:
        fail(f"the uninstaller ended with exit code {code}")
    wait_until(lambda: not os.path.exists(layout.dir) and snapshot(layout)["record"] is None, 30,
               "the uninstaller's clean-up did not end")


def trials(layout, installer, old_installer, old_files, staged):
    # The two versions as their clean runs leave them: the files (from the staged folders, and the uninstaller
    # each writes), the entry.
    if run(old_installer, "/S") != 0:
        fail("the 0.9.0 installer failed")
    old_state = snapshot(layout)
    old = {"files": tree(old_files), "entry": old_state["entry"]}
    old["files"]["Uninstall.exe"] = old_state["files"].get("Uninstall.exe")
    check_exact(old_state, old, layout, "0.9.0 installed")
    code, upgrade_moments, seconds, _ = watched_run([installer, "/S"], layout)
    if code != 0:
        fail(f"the upgrade ended with exit code {code}")
    new_state = snapshot(layout)
    new = {"files": tree(staged), "entry": new_state["entry"]}
    new["files"]["Uninstall.exe"] = new_state["files"].get("Uninstall.exe")
    check_exact(new_state, new, layout, "upgraded from 0.9.0")
    if new["entry"].get("MadeFolder") != layout.programs_win:
        fail(f"the entry's MadeFolder is {new['entry'].get('MadeFolder')}, not {layout.programs_win}")
    if new["files"]["morvela.exe"] == old["files"]["morvela.exe"]:
        fail("the two versions' programs are the same bytes: the test could not tell them apart")
    say(f"a clean upgrade from 0.9.0: {seconds:.2f} s, {len(upgrade_moments)} moments: " + ", ".join(upgrade_moments))
    start = time.monotonic()
    uninstall_in_place(layout)
    check_exact(snapshot(layout), None, layout, "uninstalled")
    say(f"a clean uninstallation, until its clean-up had removed everything: {time.monotonic() - start:.2f} s")
    if run(installer, "/S") != 0:
        fail("the installer failed")
    code, uninstall_moments, seconds, _ = watched_run(uninstaller(layout), layout)
    wait_until(lambda: not os.path.exists(layout.programs), 30, "the uninstaller's clean-up did not end")
    say(f"a clean uninstallation: {len(uninstall_moments)} moments: " + ", ".join(uninstall_moments))

    versions = {OLD_VERSION: old, new["entry"]["DisplayVersion"]: new}
    seen = {}
    tried = 0

    def record(action, k, kind, events, state, ended):
        nonlocal tried
        tried += 1
        seen.setdefault((action, state), []).append(f"{k}{'k' if kind == 'sigkill' else 'p'}")
        say(f"{action} cut off ({kind}) at moment {k} ({events[-1] if events else 'none'}): {state}"
            + (f"; ended {ended} process(es) Wine left behind (menu builder, clean-up cmd.exe)" if ended else ""))

    # Each moment of the upgrade once, and each of the uninstallation, cut off by SIGKILL and by a power cut in
    # turn (each kind at every other moment). An upgrade trial starts from 0.9.0 whole and ends, after the
    # installer's second run, with the new version whole: the uninstallation trial starts from there.
    kinds = ("sigkill", "power")
    for i in range(max(len(upgrade_moments), len(uninstall_moments))):
        if run(old_installer, "/S") != 0:
            fail("the 0.9.0 installer failed")
        if i < len(upgrade_moments):
            k, kind = i + 1, kinds[i % 2]
            _, events, _, ended = watched_run([installer, "/S"], layout, until=k, kill=kind)
            record("upgrade", k, kind, events, classify(snapshot(layout), versions, layout, False), ended)
        if run(installer, "/S") != 0:
            fail(f"the installer run again after the upgrade cut off at moment {i + 1} failed")
        check_exact(snapshot(layout), new, layout, f"the installer run again after the cut at moment {i + 1}")
        if i < len(uninstall_moments):
            k, kind = i + 1, kinds[(i + 1) % 2]
            _, events, _, ended = watched_run(uninstaller(layout), layout, until=k, kill=kind)
            state = snapshot(layout)
            record("uninstallation", k, kind, events, classify(state, versions, layout, True), ended)
            if state["entry"] is None:
                # Nothing points anywhere: the installer's next run removes what is left, keeping MadeFolder.
                if run(installer, "/S") != 0:
                    fail(f"the installer run after the uninstallation cut off at moment {k} failed")
                check_exact(snapshot(layout), new, layout, f"the installer run after the cut at moment {k}")
        uninstall_in_place(layout)
        check_exact(snapshot(layout), None, layout, "uninstalled again")
    say(f"{tried} kill moments tried (k: SIGKILL, p: power cut); states seen:")
    for (action, state), where in sorted(seen.items()):
        say(f"  {action}: {state}: at {' '.join(where)}")


class DiskLayout(Layout):
    """An installation into M:\\Morvela, M: a small tmpfs of its own."""

    def __init__(self, layout, mount):
        self.programs_win = "M:"
        self.programs = mount
        self.dir_win = "M:\\Morvela"
        self.dir = os.path.join(mount, "Morvela")
        self.shortcut = layout.shortcut


def free_bytes(folder):
    s = os.statvfs(folder)
    return s.f_bavail * s.f_frsize


def fill(folder, leave, pid=None):
    """Writes a file into FOLDER that leaves LEAVE bytes free on its disk; with PID, that process is stopped
    meanwhile (so that the room goes at the moment the event that called for it came, not some writes later)."""
    if pid:
        os.kill(pid, signal.SIGSTOP)
    size = free_bytes(folder) - leave
    if size > 0:
        with open(os.path.join(folder, "filler"), "ab") as f:
            os.posix_fallocate(f.fileno(), f.tell(), size)
    if pid:
        os.kill(pid, signal.SIGCONT)


def screenshot(name):
    path = os.path.join(WORK, name + ".png")
    subprocess.run(["import", "-window", "root", path], env=ENV, check=False)
    return path


def visible_windows():
    """The visible windows on the test's own display (only this prefix's programs show there), oldest first."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=ENV,
                            capture_output=True, text=True, check=False)
    return result.stdout.split()


def interactive(installer, mount, retry):
    """Runs the installer with its pages, driven with the keyboard (Enter on each page). As soon as the installer
    writes into the folder (it proves the folder writable, before it checks the room), most of the room goes.
    At the box that says so: Escape (cancel), or, with RETRY, the room made again and Enter (retry). Returns the
    exit code and a screenshot of the box."""
    watch = Watch(os.path.join(mount, "Morvela"))
    proc = wine(installer)
    filled = threading.Event()

    def take_room():
        while proc.poll() is None:
            event = watch.next_event(0.2)
            if event and event.startswith("CREATE") and event.endswith(".probe"):
                fill(mount, 4 << 20, proc.pid)
                filled.set()
                return

    taker = threading.Thread(target=take_room)
    taker.start()
    box = None
    shot = None
    deadline = time.monotonic() + 180
    while proc.poll() is None:
        if time.monotonic() > deadline:
            proc.kill()
            fail("the interactive installer did not finish within 180 s")
        windows = visible_windows()
        if filled.is_set() and len(windows) > 1 and box is None:
            box = windows[-1]
            time.sleep(0.5)
            shot = screenshot("full-disk-box-retry" if retry else "full-disk-box")
            subprocess.run(["xdotool", "windowfocus", "--sync", box], env=ENV, check=False)
            if retry:
                os.remove(os.path.join(mount, "filler"))
                subprocess.run(["xdotool", "key", "Return"], env=ENV, check=False)
            else:
                subprocess.run(["xdotool", "key", "Escape"], env=ENV, check=False)
        elif len(windows) == 1:
            subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], env=ENV, check=False)
            subprocess.run(["xdotool", "key", "Return"], env=ENV, check=False)
        time.sleep(1)
    taker.join()
    watch.stop()
    code = proc.wait()
    # The finish page starts the program: ended with the prefix.
    stop_server()
    start_server()
    if box is None:
        fail("no message box showed when the disk had no room")
    return code, shot


def full_disk(layout, installer, old_installer, staged):
    mount = os.path.join(WORK, "disk-m")
    os.makedirs(mount)
    # Room for 0.9.0, and room for the new files only while nothing else takes it.
    subprocess.run(AS_ROOT + ["mount", "-t", "tmpfs", "-o", "size=48m", "tmpfs", mount], check=True)
    link = os.path.join(PREFIX, "dosdevices", "m:")
    try:
        os.symlink(mount, link)
        disk = DiskLayout(layout, mount)

        def fresh_old():
            for name in os.listdir(mount):
                path = os.path.join(mount, name)
                shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
            if run(old_installer, "/S", "/D=M:\\Morvela") != 0:
                fail("the 0.9.0 installer failed on M:")
            return snapshot(disk)

        def still_old(before, what):
            after = snapshot(disk)
            if after != before:
                fail(f"{what}: 0.9.0 did not stay as it was: {before} -> {after}")

        old = fresh_old()
        fill(mount, 8 << 20)
        code = run(installer, "/S")
        if code != 4:
            fail(f"silent, too little room up front: exit code {code}, not 4")
        still_old(old, "silent, too little room up front")
        say("full disk, silent, too little room up front: exit code 4, 0.9.0 whole, nothing staged")

        old = fresh_old()
        watch = Watch(disk.dir)
        proc = wine(installer, "/S")
        while (event := watch.next_event(60)) is not None and not event.startswith("CREATE ~Morvela-1.new"):
            pass
        fill(mount, 4 << 20, proc.pid)
        code = proc.wait()
        watch.stop()
        if code != 4:
            fail(f"silent, room gone while staging: exit code {code}, not 4")
        os.remove(os.path.join(mount, "filler"))
        still_old(old, "silent, room gone while staging")
        say("full disk, silent, the room taken while the files are staged: exit code 4, 0.9.0 whole, nothing staged")

        # The disk fills while NSIS writes morvela.exe itself: NSIS stops by itself.
        old = fresh_old()
        # The number the installer stages morvela.exe under: its place among the files, sorted as bytes.
        program_number = sorted(tree(staged)).index("morvela.exe") + 1
        watch = Watch(disk.dir)
        proc = wine(installer, "/S")
        staged_program = None
        while (event := watch.next_event(60)) is not None:
            if event.startswith("CREATE ~Morvela-") and event.endswith(".new") and "~Morvela-0" not in event:
                staged_program = event
                if event == f"CREATE ~Morvela-{program_number}.new":
                    break
        fill(mount, 1 << 20, proc.pid)
        code = proc.wait()
        watch.stop()
        if code != 5:
            fail(f"silent, the disk filled while morvela.exe was written ({staged_program}): exit code {code}, not 5")
        os.remove(os.path.join(mount, "filler"))
        still_old(old, "silent, the disk filled while morvela.exe was written")
        say("full disk, silent, filled while morvela.exe itself is written: exit code 5, 0.9.0 whole, nothing staged")

        shot = interactive_part(installer, mount, fresh_old, still_old)
        state = snapshot(disk)
        if (state["entry"] or {}).get("DisplayVersion") == OLD_VERSION or "~Morvela.journal" in (state["files"] or {}):
            fail(f"interactive, retried: not the new version: {state}")
        say(f"full disk, interactive: room made, [重试] (screenshot {shot}): the new version installed")
        uninstall_in_place(disk)
    finally:
        stop_server()
        if os.path.islink(link):
            os.remove(link)
        subprocess.run(AS_ROOT + ["umount", mount], check=False)


def interactive_part(installer, mount, fresh_old, still_old):
    """The full disk interactively: the box cancelled, then the room made and the box answered [重试]."""
    old = fresh_old()
    code, shot = interactive(installer, mount, retry=False)
    if code != 4:
        fail(f"interactive, too little room, cancelled: exit code {code}, not 4")
    os.remove(os.path.join(mount, "filler"))
    still_old(old, "interactive, too little room, cancelled")
    say(f"full disk, interactive: the Chinese box (screenshot {shot}), cancelled: exit code 4, 0.9.0 whole")
    code, shot = interactive(installer, mount, retry=True)
    if code != 0:
        fail(f"interactive, too little room, room made and retried: exit code {code}, not 0")
    return shot


if __name__ == "__main__":
    main()
