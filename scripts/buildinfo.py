#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The release's build information (morvela-<version>.buildinfo), in the spirit of Debian's .buildinfo files.

  buildinfo.py write TRACE SOURCE WINDOWS_BUILD RELEASE_FOLDER [FILES_LIST]
      writes RELEASE_FOLDER/morvela-<version>.buildinfo: the commit of the source tree SOURCE, SOURCE_DATE_EPOCH,
      the SHA-256 of the Qt-for-MinGW tarball the Windows build in WINDOWS_BUILD was configured with, the sums of
      the release files (as RELEASE_FOLDER/SHA256SUMS has them), and every Debian package that took part in the build with its exact version and
      architecture. Those packages are read from TRACE, strace's record of the build (scripts/build-release.sh):
      each program the build started and each file it read is looked up in dpkg's file lists (what dpkg -S
      reads), and the packages found are completed with what they depend on as installed (Depends and
      Pre-Depends, as dpkg-query shows them): Debian's Installed-Build-Depends. FILES_LIST, if given, gets each
      file used and its package, for whoever wants to know why a package is named.
  buildinfo.py compare NAME_A A NAME_B B
      compares two buildinfos of one commit: the commit, SOURCE_DATE_EPOCH and the Qt tarball must be the same,
      and every package both name must have the same version; says which differ (and which packages only one of
      them names, which is no failure: the bytes are compared apart). Exit status 1 when something differs.
  buildinfo.py older BUILDINFO
      prints, one a line, the packages (name:arch) the buildinfo names that are installed here at an older version.

Nothing in a buildinfo depends on the machine's folders or the time of the build: two builds of one commit with
the same packages installed give the same bytes.
"""

import glob
import hashlib
import os
import re
import subprocess
import sys

DPKG_INFO = "/var/lib/dpkg/info"
# A successful call that started a program or opened a file by its absolute name, as strace -f writes it.
TRACE_LINE = re.compile(r'^(\d+) +(execve|execveat|open|openat|openat2)\((?:AT_FDCWD, |\d+, )?"(/[^"]*)"(?:, \[(.*?)\])?')
# pkg-config (pkgconf) reads every .pc file of its search path whatever it is asked: of those, only the modules
# named on its command line count.
PKG_CONFIG = ("/usr/bin/pkg-config", "/usr/bin/pkgconf", "/usr/bin/x86_64-linux-gnu-pkg-config")


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def used_files(trace):
    """The regular files the traced build started or opened, by the names it used."""
    names = set()
    asked = {}  # a pkg-config process -> the words of its command line
    with open(trace, encoding="utf-8", errors="surrogateescape") as f:
        for line in f:
            match = TRACE_LINE.match(line)
            if not match or "\\" in match.group(3):
                continue
            pid, call, path, argv = match.groups()
            if call.startswith("execve"):
                if path in PKG_CONFIG:
                    asked[pid] = set(re.findall(r'"([^"]*)"', argv or ""))
                else:
                    asked.pop(pid, None)
            elif pid in asked and path.endswith(".pc") and os.path.basename(path)[:-3] not in asked[pid]:
                continue
            if not path.startswith(("/proc/", "/sys/", "/dev/")):
                names.add(os.path.normpath(path))
    return sorted(n for n in names if os.path.isfile(n))


def owners_of_files():
    """Every file dpkg installed, and the package (name, architecture) that holds it."""
    owners = {}
    for listing in glob.glob(os.path.join(DPKG_INFO, "*.list")):
        package = os.path.basename(listing)[: -len(".list")]
        with open(listing, encoding="utf-8", errors="surrogateescape") as f:
            for line in f:
                owners.setdefault(line.rstrip("\n"), []).append(package)
    return owners


def aliases(path):
    """The names one file may be listed under: as used, with its links resolved, and with or without /usr (a
    merged /usr system lists some files under /lib or /bin). A Python module compiled on installation
    (__pycache__/NAME.cpython-311.pyc, which Python reads instead of the source) stands for its source, NAME.py."""
    found = []
    compiled = re.match(r"^(.*)/__pycache__/([^/.]+)\.[^/]*\.pyc$", path)
    for name in (path, os.path.realpath(path)) + ((f"{compiled.group(1)}/{compiled.group(2)}.py",) if compiled else ()):
        found.append(name)
        parts = name.split("/")
        if len(parts) > 2 and parts[1] == "usr" and re.match(r"^(bin|sbin|lib.*)$", parts[2]):
            found.append("/" + "/".join(parts[2:]))
        elif len(parts) > 1 and re.match(r"^(bin|sbin|lib.*)$", parts[1]):
            found.append("/usr" + name)
    return found


def installed_packages():
    """The installed packages: (name, architecture) -> version, dependencies, what they provide."""
    fields = "${Package}\t${Architecture}\t${Version}\t${db:Status-Status}\t${Multi-Arch}\t${Pre-Depends}\t${Depends}\t${Provides}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fields], check=True, capture_output=True, text=True).stdout
    packages = {}
    for line in out.splitlines():
        name, arch, version, status, multiarch, predepends, depends, provides = line.split("\t")
        if status == "installed":
            packages[(name, arch)] = {
                "version": version,
                "multiarch": multiarch,
                "depends": ", ".join(d for d in (predepends, depends) if d),
                "provides": [p.split("(")[0].strip() for p in provides.split(",") if p.strip()],
            }
    return packages


def package_key(listed, packages, native):
    """dpkg's name of a file list (name or name:arch) as (name, architecture)."""
    name, _, arch = listed.partition(":")
    if arch:
        return (name, arch)
    for candidate in ((name, native), (name, "all")):
        if candidate in packages:
            return candidate
    return next((k for k in sorted(packages) if k[0] == name), None)


def satisfying(relation, of_arch, packages, by_name, providers):
    """The installed packages that satisfy one relation ("libc6 (>= 2.34)", "awk", "python3:any") of a package of
    the architecture of_arch: the package of that name (the depender's architecture or all first; any when
    qualified with :any or when that one is Multi-Arch: foreign or allowed), else what provides the name."""
    name = relation.split("(")[0].split("[")[0].strip()
    name, _, qualifier = name.partition(":")
    real = by_name.get(name, [])
    if qualifier and qualifier != "any":
        real = [k for k in real if k[1] == qualifier]
    elif not qualifier:
        same = [k for k in real if k[1] in (of_arch, "all")]
        real = same or [k for k in real if packages[k]["multiarch"] in ("foreign", "allowed")]
    if real:
        return real[:1]
    return [k for k in providers.get(name, []) if qualifier or k[1] in (of_arch, "all")] or providers.get(name, [])[:1]


def closure(used, packages):
    """The packages used and everything they depend on, as installed: for a choice (a | b) the first one that is
    installed."""
    providers, by_name = {}, {}
    for key in sorted(packages):
        by_name.setdefault(key[0], []).append(key)
        for virtual in packages[key]["provides"]:
            providers.setdefault(virtual, []).append(key)
    seen = set()
    todo = sorted(used)
    while todo:
        key = todo.pop()
        if key in seen:
            continue
        seen.add(key)
        for group in packages[key]["depends"].split(","):
            for alternative in group.split("|"):
                found = satisfying(alternative, key[1], packages, by_name, providers) if alternative.strip() else []
                if found:
                    todo.extend(k for k in found if k not in seen)
                    break
    return seen


def qt_tarball(windows_build):
    """The name and SHA-256 of the Qt-for-MinGW tarball whose unpacked tree the Windows build was configured with
    (scripts/build-windows.sh writes the tarball's name into the tree it unpacks); None for a tree given as it is."""
    with open(os.path.join(windows_build, "CMakeCache.txt"), encoding="utf-8") as f:
        cache = f.read()
    toolchain = re.search(r"^CMAKE_TOOLCHAIN_FILE:[A-Z]+=(.*)$", cache, re.M).group(1)
    tree = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(toolchain))))
    source = os.path.join(tree, ".morvela-source")
    if not os.path.isfile(source):
        return None
    with open(source, encoding="utf-8") as f:
        tarball = f.read().strip()
    if not os.path.isfile(tarball):
        return None
    return os.path.basename(tarball), sha256(tarball)


def write(trace, source, windows_build, release, files_list=None):
    native = subprocess.run(["dpkg", "--print-architecture"], check=True, capture_output=True, text=True).stdout.strip()
    git = ["git", "-C", source]
    commit = subprocess.run(git + ["rev-parse", "HEAD"], check=True, capture_output=True, text=True).stdout.strip()
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "")
    debs = sorted(glob.glob(os.path.join(release, "morvela_*_*.deb")))
    if len(debs) != 1:
        sys.exit(f"buildinfo.py: expected one morvela_*.deb in {release}, found {len(debs)}")
    version = os.path.basename(debs[0]).split("_")[1]
    with open(os.path.join(release, "SHA256SUMS"), encoding="utf-8") as f:
        sums = sorted((line.split()[1], line.split()[0]) for line in f if line.strip())

    packages = installed_packages()
    owners = owners_of_files()
    used = set()
    listing = []
    for path in used_files(trace):
        holders = next((owners[a] for a in aliases(path) if a in owners), [])
        keys = [package_key(h, packages, native) for h in holders]
        keys = [k for k in keys if k]
        used.update(keys)
        listing.append(f"{path}\t{', '.join(sorted(f'{n}:{a}' for n, a in keys)) or '-'}\n")
    if files_list:
        with open(files_list, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.writelines(listing)
    if not used:
        sys.exit(f"buildinfo.py: no file of a Debian package in the trace {trace}")
    everything = closure(used, packages)

    lines = [
        "Format: 1.0",
        "Source: morvela",
        f"Version: {version}",
        f"Commit: {commit}",
        f"Source-Date-Epoch: {epoch}",
        f"Build-Architecture: {native}",
    ]
    qt = qt_tarball(windows_build)
    if qt:
        lines += [f"Qt-MinGW-Tarball: {qt[0]}", f"Qt-MinGW-Tarball-SHA256: {qt[1]}"]
    else:
        lines += ["Qt-MinGW-Tarball: none (an unpacked tree was given)"]
    lines.append("Checksums-Sha256:")
    for name, digest in sums:
        lines.append(f" {digest} {os.path.getsize(os.path.join(release, name))} {name}")
    lines.append("Installed-Build-Depends:")
    entries = [f"{n}:{a} (= {packages[(n, a)]['version']})" for n, a in sorted(everything)]
    lines += [f" {e}," for e in entries[:-1]] + [f" {entries[-1]}"]
    out = os.path.join(release, f"morvela-{version}.buildinfo")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{os.path.basename(out)}: {len(everything)} packages ({len(used)} of them with files the build used)")


def parse(path):
    """A buildinfo's fields, and its packages as name:arch -> version."""
    fields, packages, field = {}, {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(" ") and field == "Installed-Build-Depends":
                match = re.match(r"^ (\S+) \(= ([^)]+)\),?$", line)
                if match:
                    packages[match.group(1)] = match.group(2)
            elif not line.startswith(" "):
                field, _, value = line.rstrip("\n").partition(":")
                fields[field] = value.strip()
    return fields, packages


def compare(name_a, a, name_b, b):
    fields_a, packages_a = parse(a)
    fields_b, packages_b = parse(b)
    status = 0
    for field in ("Commit", "Source-Date-Epoch", "Qt-MinGW-Tarball-SHA256", "Build-Architecture"):
        if fields_a.get(field) != fields_b.get(field):
            print(f"DIFFERS: {field}: {fields_a.get(field)} ({name_a}), {fields_b.get(field)} ({name_b})")
            status = 1
    for package in sorted(set(packages_a) & set(packages_b)):
        if packages_a[package] != packages_b[package]:
            print(f"DIFFERS: {package} {packages_a[package]} ({name_a}), {packages_b[package]} ({name_b})")
            status = 1
    for name, mine, theirs in ((name_a, packages_a, packages_b), (name_b, packages_b, packages_a)):
        only = sorted(set(mine) - set(theirs))
        if only:
            print(f"note: only {name} used: " + ", ".join(f"{p} {mine[p]}" for p in only))
    common = len(set(packages_a) & set(packages_b))
    if status == 0:
        print(f"same versions: the {common} packages both buildinfos name")
    return status


def older(path):
    _, named = parse(path)
    packages = installed_packages()
    for package, version in sorted(named.items()):
        name, _, arch = package.partition(":")
        here = packages.get((name, arch))
        if here and subprocess.run(["dpkg", "--compare-versions", here["version"], "lt", version]).returncode == 0:
            print(package)


def main():
    if len(sys.argv) in (6, 7) and sys.argv[1] == "write":
        write(*sys.argv[2:])
    elif len(sys.argv) == 6 and sys.argv[1] == "compare":
        sys.exit(compare(*sys.argv[2:]))
    elif len(sys.argv) == 3 and sys.argv[1] == "older":
        older(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
