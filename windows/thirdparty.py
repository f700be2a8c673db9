#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The bill of materials (SPDX 2.3 JSON) and the third-party notices of the static morvela.exe, made from data.

  thirdparty.py generate --map MAP --build-dir DIR --qt TREE --exe EXE --version VERSION --epoch SECONDS
                         --qt-debian-version V --mingw-headers-version V --qt-translation QM
                         --qt-translations-version V --sbom OUT.spdx.json --notices OUT.txt
  thirdparty.py check EXE SBOM

generate: what went into the program is read from the linker's map (-Wl,-Map): every archive member and object
file the link took. Each is traced to where it came from:
  - the build folder: Morvela itself;
  - the static Qt tree: the library, plugin or resource of Qt it is, in the tree's own SPDX bill of materials
    (sbom/*.spdx, tag:value), with the third-party sources Qt's bill says that part holds (their
    qt_attribution.json and licence files are under licenses/);
  - a Debian package of this machine (dpkg -S): the MinGW-w64 runtime, winpthreads and GCC's runtime libraries,
    with the package's version and its copyright file (DEP-5 where it is machine-readable).
An input of unknown origin stops the generation: nothing linked goes unlisted. The only time written is
SOURCE_DATE_EPOCH's (--epoch when the environment has none), and the document's namespace is derived from the
program's SHA-256, so the same program gives the same bytes.

check: the versions the program's own bytes carry (Qt's version string, libpng's) must be the bill's.
"""

import argparse
import datetime
import fnmatch
import hashlib
import json
import os
import re
import subprocess
import sys
import urllib.parse

# Licences Morvela does not take where a part is offered under a choice: Qt's commercial licence needs an
# agreement with The Qt Company. From "A OR B ..." the first other licence is the one used.
NOT_CHOSEN = {"LicenseRef-Qt-Commercial"}


class Failure(Exception):
    pass


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


# ---------------------------------------------------------------------------------------------------------------
# The linker's map


def linked_inputs(map_path, build_dir):
    """The files the link took something from: archives (with a member included) and object files.

    The map's headings are in the builder's language (ld translates them), so the sections are told by their
    shape: the map opens with the archive members the link included, one "archive(member)" per line, each followed
    by an indented line naming what needed it; the next heading ends that section. LOAD lines name every input."""
    archives, objects = set(), set()
    member = re.compile(r"^(\S.*)\(([^()]+)\)$")
    lines = read_text(map_path).splitlines()
    started = False
    for line in lines:
        if not line.strip() or line[0] in " \t":
            continue
        m = member.match(line)
        if m:
            archives.add(os.path.normpath(os.path.join(build_dir, m.group(1))))
            started = True
        elif started:
            break
    for line in lines:
        if line.startswith("LOAD "):
            path = os.path.normpath(os.path.join(build_dir, line[5:].strip()))
            if not path.endswith(".a") and os.path.isfile(path):
                objects.add(path)
    if not archives:
        raise Failure(f"{map_path}: no archive members listed: not a GNU ld map of the program?")
    return archives, objects


# ---------------------------------------------------------------------------------------------------------------
# Qt's bill of materials (tag:value)


def parse_tag_value(path):
    """Packages and files (dicts of tag -> list of values) and relationships (a, type, b) of an SPDX 2.3
    tag:value document."""
    packages, files, relationships = {}, {}, []
    current = None
    lines = read_text(path).splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if ": " not in line and not line.endswith(":"):
            continue
        tag, _, value = line.partition(": ")
        if value.startswith("<text>"):
            value = value[len("<text>"):]
            while "</text>" not in value:
                value += "\n" + lines[i]
                i += 1
            value = value[: value.index("</text>")]
        if tag == "PackageName":
            current = {"PackageName": [value]}
            continue
        if tag == "FileName":
            current = {"FileName": [value]}
            continue
        if tag == "SPDXID" and current is not None:
            current["SPDXID"] = [value]
            (files if "FileName" in current else packages)[value] = current
            continue
        if tag == "Relationship":
            a, kind, b = value.split()[:3]
            relationships.append((a, kind, b))
            continue
        if current is not None:
            current.setdefault(tag, []).append(value)
    return packages, files, relationships


def first(record, tag, default="NOASSERTION"):
    values = record.get(tag)
    return values[0] if values else default


class QtBill:
    def __init__(self, tree):
        self.tree = tree
        bills = sorted(f for f in os.listdir(os.path.join(tree, "sbom")) if f.endswith(".spdx"))
        if len(bills) != 1:
            raise Failure(f"{tree}/sbom: expected one .spdx bill of materials, found {bills}")
        self.path = os.path.join(tree, "sbom", bills[0])
        self.packages, self.files, self.relationships = parse_tag_value(self.path)
        self.by_name = {first(p, "PackageName"): p for p in self.packages.values()}
        self.file_owner = {}
        for a, kind, b in self.relationships:
            if kind == "CONTAINS" and b in self.files:
                self.file_owner[os.path.normpath(first(self.files[b], "FileName"))] = a
        self.top = self.packages[next(b for a, kind, b in self.relationships
                                      if a == "SPDXRef-DOCUMENT" and kind == "DESCRIBES")]

    def package_of(self, path):
        """The SPDXID of the part of Qt a file of the tree belongs to."""
        relative = os.path.normpath(os.path.relpath(path, self.tree))
        if relative in self.file_owner:
            return self.file_owner[relative]
        name = os.path.basename(path)
        # A library the bill lists by name only (libQt6EntryPoint.a: the package EntryPointPrivate).
        m = re.fullmatch(r"libQt6(\w+)\.a", name)
        if m:
            for candidate in (m.group(1), m.group(1) + "Private"):
                if candidate in self.by_name:
                    return first(self.by_name[candidate], "SPDXID")
        # A static plugin's registration or a library's resources: objects-<config>/<Target>_init/...,
        # objects-<config>/<Target>_resources_<n>/...
        parts = relative.split(os.sep)
        for i, part in enumerate(parts[:-1]):
            if part.startswith("objects-") and i + 1 < len(parts):
                target = re.sub(r"_(init|resources_\d+)$", "", parts[i + 1])
                for candidate in (target, target + "Private"):
                    if candidate in self.by_name:
                        return first(self.by_name[candidate], "SPDXID")
        raise Failure(f"{path}: a file of the Qt tree that its bill of materials {self.path} does not name")

    def attributions_of(self, spdxid):
        """The third-party sources Qt's bill says a part holds (packages of qt_attribution.json entries)."""
        found = []
        for a, kind, b in self.relationships:
            if a == spdxid and kind == "DEPENDS_ON" and b in self.packages and "-Attribution-" in b:
                found.append(b)
        return found

    def attribution_entry(self, spdxid):
        """The qt_attribution.json entry (and its folder under licenses/) a package was made from, or None."""
        comment = first(self.packages[spdxid], "PackageComment", "")
        m = re.search(r"Information extracted from:\s*(\S+qt_attribution\.json)\s*Entry index:\s*(\d+)", comment)
        if not m:
            return None
        source = m.group(1)
        # The tree keeps the attribution files of the source's src/ (one of util/ is not there: its part then has
        # the generic text of its licence only).
        if "/qtbase/src/" not in source:
            return None
        folder = os.path.join(self.tree, "licenses", "src", os.path.dirname(source.split("/qtbase/src/", 1)[1]))
        # Some of Qt's attribution files hold raw tabs in their strings.
        entries = json.loads(read_text(os.path.join(folder, "qt_attribution.json")), strict=False)
        if isinstance(entries, dict):
            entries = [entries]
        return entries[int(m.group(2))], folder


# ---------------------------------------------------------------------------------------------------------------
# Debian packages of the build machine


def dpkg_owner(path):
    for candidate in (path, os.path.realpath(path)):
        result = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if result.returncode == 0:
            line = result.stdout.splitlines()[0]
            return line.split(":")[0].split(",")[0].strip()
    raise Failure(f"{path}: linked into the program, but no Debian package owns it")


def dpkg_field(package, field):
    result = subprocess.run(["dpkg-query", "-W", "-f", "${" + field + "}", package], capture_output=True, text=True,
                            check=True)
    return result.stdout.strip()


def upstream_version(debian_version):
    version = debian_version.split(":", 1)[-1]
    return version.rsplit("-", 1)[0] if "-" in version else version


def copyright_file(package):
    path = f"/usr/share/doc/{package}/copyright"
    if not os.path.exists(path):
        raise Failure(f"{path} missing: Debian's copyright file of {package}")
    return path


class Dep5:
    """A machine-readable Debian copyright file: its Files paragraphs and its stand-alone License paragraphs."""

    def __init__(self, path):
        self.path = path
        self.stanzas, self.licences = [], {}
        for paragraph in re.split(r"\n\s*\n", read_text(path)):
            fields, tag = {}, None
            for line in paragraph.splitlines():
                if line.startswith("#"):
                    continue
                if line[:1] in (" ", "\t") and tag:
                    fields[tag].append(line)
                elif ":" in line:
                    tag, _, value = line.partition(":")
                    fields[tag] = [value.strip()] if value.strip() else []
            if "Files" in fields:
                patterns = " ".join(fields["Files"]).split()
                self.stanzas.append({"patterns": patterns, "paragraph": paragraph.strip("\n"), "fields": fields})
            elif "License" in fields and fields["License"]:
                self.licences[fields["License"][0]] = paragraph.strip("\n")
        if not self.stanzas:
            raise Failure(f"{path}: not a machine-readable (DEP-5) copyright file")

    def stanzas_under(self, prefixes, excluded=()):
        """The Files paragraphs for the files under the given folders (and the default "*" paragraph)."""
        chosen = []
        for stanza in self.stanzas:
            patterns = stanza["patterns"]
            if patterns == ["*"] or any(p.startswith(prefixes) and not p.startswith(excluded) for p in patterns):
                chosen.append(stanza)
        return chosen

    def stanzas_for(self, files):
        """The paragraph that governs each file (the last one whose pattern matches, as DEP-5 says)."""
        chosen = []
        for name in files:
            match = None
            for stanza in self.stanzas:
                if any(fnmatch.fnmatchcase(name, p) for p in stanza["patterns"]):
                    match = stanza
            if match is None:
                raise Failure(f"{self.path}: no paragraph for {name}")
            if match not in chosen:
                chosen.append(match)
        return chosen

    def licence_names(self, stanzas):
        names = []
        for stanza in stanzas:
            for name in re.split(r"\s+(?:and|or)\s+", stanza["fields"]["License"][0]):
                if name not in names:
                    names.append(name)
        return names

    def licence_text(self, name, stanzas):
        """The text of a licence: its stand-alone paragraph, or the text in a Files paragraph that names it."""
        if name in self.licences:
            return self.licences[name]
        for stanza in stanzas:
            fields = stanza["fields"]
            if fields["License"] and fields["License"][0] == name and len(fields["License"]) > 1:
                return "License: " + name + "\n" + "\n".join(fields["License"][1:])
        return None


# DEP-5's short names of common licences as SPDX identifiers; a name not here becomes a LicenseRef of its own.
DEP5_TO_SPDX = {
    "Apache-2.0": "Apache-2.0", "BSD-2-clause": "BSD-2-Clause", "BSD-3-clause": "BSD-3-Clause",
    "expat": "MIT", "Expat": "MIT", "ISC": "ISC", "MIT": "MIT", "Zlib": "Zlib", "ZPL-2.1": "ZPL-2.1",
    "GPL-2": "GPL-2.0-only", "GPL-2+": "GPL-2.0-or-later", "GPL-3": "GPL-3.0-only", "GPL-3+": "GPL-3.0-or-later",
    "LGPL-2": "LGPL-2.0-only", "LGPL-2+": "LGPL-2.0-or-later", "LGPL-2.1": "LGPL-2.1-only",
    "LGPL-2.1+": "LGPL-2.1-or-later", "LGPL-3": "LGPL-3.0-only", "LGPL-3+": "LGPL-3.0-or-later",
    "GPL-3 with Qt-1.0 exception": "GPL-3.0-only WITH Qt-GPL-exception-1.0",
}


def spdx_of_dep5(name, package):
    if name in DEP5_TO_SPDX:
        return DEP5_TO_SPDX[name]
    return "LicenseRef-" + re.sub(r"[^A-Za-z0-9.-]", "-", f"{package}-{name}")


# ---------------------------------------------------------------------------------------------------------------
# The components


class Component:
    def __init__(self, spdxid, name, version):
        self.spdxid, self.name, self.version = spdxid, name, version
        self.supplier = "NOASSERTION"
        self.download = "NOASSERTION"
        self.homepage = None
        self.concluded = "NOASSERTION"
        self.declared = "NOASSERTION"
        self.copyright = "NOASSERTION"
        self.refs = []  # (category, type, locator)
        self.comment = None
        self.purpose = "LIBRARY"
        self.linked = False  # a library or object of its own linked into the program (else: part of another)
        self.notice_header = []  # lines
        self.notice_texts = []  # (title, text)
        self.licence_documents = []  # keys of whole licence texts in the appendix


def chosen_licences(expression):
    """The licences used under an SPDX expression: every one of an AND, one of an OR (not one in NOT_CHOSEN)."""
    expression = expression.strip()
    if expression in ("NOASSERTION", "NONE", ""):
        return []
    # Plain expressions only (no parentheses in Qt's bill): OR binds weaker than AND.
    if "(" in expression:
        raise Failure(f"licence expression with parentheses not handled: {expression}")
    alternatives = [a.strip() for a in re.split(r"\s+OR\s+", expression)]
    usable = [a for a in alternatives if a not in NOT_CHOSEN]
    if not usable:
        raise Failure(f"no usable licence in {expression}")
    chosen = []
    for term in re.split(r"\s+AND\s+", usable[0]):
        licence, _, exception = term.partition(" WITH ")
        chosen.append(licence.strip())
        if exception:
            chosen.append(exception.strip())
    return chosen


def document_key(spdx_id):
    """One licence document may be known by several identifiers (GPL-3.0-only, GPL-3.0-or-later)."""
    return re.sub(r"-(only|or-later)$", "", spdx_id)


class Collector:
    def __init__(self, args):
        self.args = args
        self.tree = os.path.realpath(args.qt)
        self.build_dir = os.path.realpath(args.build_dir)
        self.qt = QtBill(self.tree)
        self.components = {}
        self.order = []
        self.relationships = []
        self.documents = {}  # key -> (title, text)
        self.extracted = {}  # LicenseRef -> (name, text)

    def add(self, component):
        if component.spdxid not in self.components:
            self.components[component.spdxid] = component
            self.order.append(component.spdxid)
        return self.components[component.spdxid]

    def relate(self, a, kind, b):
        if (a, kind, b) not in self.relationships:
            self.relationships.append((a, kind, b))

    def document(self, key, title, path):
        if key not in self.documents:
            self.documents[key] = (title, read_text(path))
        return key

    def qt_licence_texts(self, component, expression):
        for licence in chosen_licences(expression):
            path = os.path.join(self.tree, "licenses", "LICENSES", licence + ".txt")
            if not os.path.exists(path):
                # Qt's LICENSES/ lacks a few rare licences; the part's own licence file then holds the text.
                if component.notice_texts:
                    continue
                raise Failure(f"{path} missing: the text of {licence}, and {component.name} has no licence file")
            key = self.document(document_key(licence), document_key(licence), path)
            if key not in component.licence_documents:
                component.licence_documents.append(key)
            # The LGPL is a set of permissions added to the GPL of the same version: both texts go with it.
            if licence.startswith("LGPL-3.0"):
                key = self.document("GPL-3.0", "GPL-3.0",
                                    os.path.join(self.tree, "licenses", "LICENSES", "GPL-3.0-only.txt"))
                if key not in component.licence_documents:
                    component.licence_documents.append(key)
        for licence in re.findall(r"LicenseRef-[A-Za-z0-9.-]+", expression):
            path = os.path.join(self.tree, "licenses", "LICENSES", licence + ".txt")
            if os.path.exists(path):
                self.extracted[licence] = (licence, read_text(path))

    # -- Morvela ---------------------------------------------------------------------------------------------
    def morvela(self):
        c = self.add(Component("SPDXRef-Package-Morvela", "Morvela", self.args.version))
        c.supplier = "Person: 莫薇拉 (morvela@example.com)"
        c.concluded = c.declared = "GPL-3.0-or-later"
        c.copyright = f"Copyright {self.year} 莫薇拉 <morvela@example.com>"
        c.purpose = "APPLICATION"
        c.linked = True
        c.comment = "The program morvela.exe: Morvela for x86-64 Windows, linked statically."
        return c

    # -- Qt -----------------------------------------------------------------------------------------------------
    def qt_top(self):
        top = self.qt.top
        version = first(top, "PackageVersion")
        debian = self.args.qt_debian_version
        if upstream_version(debian).split("+")[0] != version:
            raise Failure(f"Qt's bill says qtbase {version}, the build script names qt6-base {debian}")
        c = self.add(Component(first(top, "SPDXID"), "qtbase", version))
        c.supplier = first(top, "PackageSupplier")
        c.download = f"https://snapshot.debian.org/package/qt6-base/{urllib.parse.quote(debian)}/"
        c.homepage = first(top, "PackageHomePage", None)
        c.copyright = first(top, "PackageCopyrightText")
        c.refs = [tuple(r.split(" ", 2)) for r in top.get("ExternalRef", [])]
        c.refs.append(("PACKAGE-MANAGER", "purl",
                       f"pkg:deb/debian/qt6-base@{urllib.parse.quote(debian)}?arch=source&distro=debian-13"))
        c.comment = (f"Qt {version}, built from Debian 13's source package qt6-base {debian} with Debian's patches "
                     "applied, as static libraries for MinGW-w64 (scripts/build-qt-mingw.sh; the changes are "
                     "listed in licenses/Qt/Qt.txt). Its parts linked into the program follow.")
        c.purpose = "FRAMEWORK"
        return c

    def qt_part(self, spdxid):
        if spdxid in self.components:
            return self.components[spdxid]
        p = self.qt.packages[spdxid]
        entry = self.qt.attribution_entry(spdxid)
        name = first(p, "PackageName")
        if entry and entry[0].get("Name"):
            name = f"{entry[0]['Name']} ({name})"
        elif "-qt-module-" in spdxid or "-qt-plugin-" in spdxid:
            name = f"Qt {name}"
        c = Component(spdxid, name, first(p, "PackageVersion"))
        c.supplier = first(p, "PackageSupplier")
        c.download = first(p, "PackageDownloadLocation")
        c.concluded = first(p, "PackageLicenseConcluded")
        c.declared = first(p, "PackageLicenseDeclared")
        c.copyright = first(p, "PackageCopyrightText")
        c.refs = [tuple(r.split(" ", 2)) for r in p.get("ExternalRef", [])]
        c.purpose = first(p, "PrimaryPackagePurpose", "LIBRARY")
        self.add(c)
        self.relate(first(self.qt.top, "SPDXID"), "CONTAINS", spdxid)
        if entry:
            data, folder = entry
            c.comment = data.get("QtUsage") or data.get("Description")
            files = data.get("LicenseFiles") or ([data["LicenseFile"]] if data.get("LicenseFile") else [])
            for licence_file in files:
                path = os.path.join(folder, licence_file)
                if not os.path.exists(path):
                    raise Failure(f"{path} missing: named by {folder}/qt_attribution.json")
                c.notice_texts.append((os.path.relpath(path, os.path.join(self.tree, "licenses")), read_text(path)))
        self.qt_licence_texts(c, c.concluded)
        return c

    def qt_input(self, spdxid):
        c = self.qt_part(spdxid)
        c.linked = True
        for attribution in self.qt.attributions_of(spdxid):
            self.qt_part(attribution)
            self.relate(spdxid, "CONTAINS", attribution)

    # -- Debian packages of the toolchain -----------------------------------------------------------------------
    def toolchain(self, paths):
        parts = {}
        for path in sorted(paths):
            package = dpkg_owner(path)
            name = os.path.basename(path)
            # libpthread.a is winpthreads under the name POSIX programs link.
            if package.startswith("mingw-w64-") and name in ("libwinpthread.a", "libpthread.a"):
                part = "winpthreads"
            elif package.startswith("mingw-w64-"):
                part = "MinGW-w64 runtime"
            elif package.startswith(("gcc-mingw-w64", "g++-mingw-w64")) and re.fullmatch(
                    r"lib(stdc\+\+|supc\+\+)\.a", name):
                part = "libstdc++"
            elif package.startswith(("gcc-mingw-w64", "g++-mingw-w64")) and re.fullmatch(r"libssp(_nonshared)?\.a", name):
                part = "libssp"
            elif package.startswith(("gcc-mingw-w64", "g++-mingw-w64")) and re.fullmatch(
                    r"libgcc(_eh)?\.a|crt(begin|end)\.o", name):
                part = "libgcc"
            else:
                raise Failure(f"{path} ({package}): linked into the program, but not known here as part of the "
                              "MinGW-w64 runtime, winpthreads or GCC's runtime libraries")
            parts.setdefault((part, package), []).append(name)
        for (part, package), names in sorted(parts.items()):
            if part in ("MinGW-w64 runtime", "winpthreads"):
                self.mingw_part(part, package, names)
            else:
                self.gcc_part(part, package, names)

    def debian_component(self, part, package):
        version = dpkg_field(package, "Version")
        source = dpkg_field(package, "source:Package")
        arch = dpkg_field(package, "Architecture")
        c = Component("SPDXRef-Package-" + re.sub(r"[^A-Za-z0-9.-]", "-", part.replace("+", "x")), part,
                      upstream_version(version))
        c.supplier = "Organization: Debian"
        source_version = dpkg_field(package, "source:Version")
        c.download = f"https://snapshot.debian.org/package/{source}/{urllib.parse.quote(source_version)}/"
        c.refs = [("PACKAGE-MANAGER", "purl",
                   f"pkg:deb/debian/{package}@{urllib.parse.quote(version)}?arch={arch}&distro=debian-12")]
        c.linked = True
        return c, version

    def mingw_part(self, part, package, names):
        c, version = self.debian_component(part, package)
        dep5 = Dep5(copyright_file(package))
        if part == "winpthreads":
            stanzas = dep5.stanzas_under(("mingw-w64-libraries/winpthreads/",),
                                         ("mingw-w64-libraries/winpthreads/tests",))
            stanzas = [s for s in stanzas if s["patterns"] != ["*"]]
        else:
            # The C runtime's sources; its profiling start-up (gcrt0, gmon) is linked only into programs built
            # for gprof.
            stanzas = dep5.stanzas_under(("mingw-w64-crt/",), ("mingw-w64-crt/profile/",))
        self.dep5_notices(c, dep5, stanzas, package)
        c.comment = (f"From Debian 12's package {package} {version} (source {dpkg_field(package, 'source:Package')}): "
                     + ", ".join(sorted(set(names))) + ".")
        copyrights = []
        for stanza in stanzas:
            for line in stanza["fields"].get("Copyright", []):
                line = line.strip()
                if line and line not in copyrights:
                    copyrights.append(line)
        c.copyright = "\n".join(copyrights) or "NOASSERTION"
        self.add(c)

    def dep5_notices(self, c, dep5, stanzas, package):
        names = dep5.licence_names(stanzas)
        expression = []
        for name in names:
            spdx = spdx_of_dep5(name, package)
            expression.append(spdx)
            text = dep5.licence_text(name, stanzas)
            if text is None:
                raise Failure(f"{dep5.path}: no text for the licence {name}")
            if spdx.startswith("LicenseRef-"):
                self.extracted[spdx] = (f"{name} ({package})", text)
            # A licence paragraph that points at Debian's copy of a long licence: that text goes along.
            for common in re.findall(r"/usr/share/common-licenses/([A-Za-z0-9.+-]+)", text):
                path = "/usr/share/common-licenses/" + common.rstrip(".")
                if os.path.exists(path):
                    key = document_key(spdx.split(" WITH ")[0]) if not spdx.startswith("LicenseRef-") else common
                    key = self.document(key, key, path)
                    if key not in c.licence_documents:
                        c.licence_documents.append(key)
        c.concluded = c.declared = " AND ".join(expression)
        where = dep5.path
        if os.path.realpath(where).startswith(self.tree + os.sep):
            where = "the Qt tree's " + os.path.relpath(os.path.realpath(where), self.tree)
        body = [f"From Debian's copyright file of {package} ({where}):", ""]
        for stanza in stanzas:
            body += [stanza["paragraph"], ""]
        for name in names:
            text = dep5.licence_text(name, stanzas)
            if name in dep5.licences:
                body += [text, ""]
        c.notice_texts.append((f"Debian's copyright file of {package}", "\n".join(body).rstrip("\n") + "\n"))

    def gcc_part(self, part, package, names):
        c, version = self.debian_component(part, package)
        text = read_text(copyright_file(package))
        start = text.find("GCC is Copyright (C)")
        end = text.find("The libbacktrace library is licensed")
        exception_start = text.find("GCC RUNTIME LIBRARY EXCEPTION")
        exception_end = text.find("requirements of the license of GCC.")
        if min(start, end, exception_start, exception_end) < 0 or not start < end:
            raise Failure(f"{copyright_file(package)}: GCC's licence statement or its runtime library exception "
                          "not found")
        statement = text[start:end].rstrip() + "\n"
        exception = text[exception_start:exception_end + len("requirements of the license of GCC.")] + "\n"
        library = {"libstdc++": "libstdc++-v3", "libgcc": "libgcc", "libssp": "libssp"}[part]
        if not re.search(r"GNU General Public License \(v3 or later\) with version 3\.1 of the GCC\s+Runtime "
                         r"Library Exception", statement) or not re.search(rf"^ - {re.escape(library)}\b",
                                                                               statement, re.M):
            raise Failure(f"{copyright_file(package)}: {library} is not listed under GPL-3.0-or-later with the GCC "
                          "Runtime Library Exception 3.1")
        c.concluded = c.declared = "GPL-3.0-or-later WITH GCC-exception-3.1"
        copyright_line = re.search(r"GCC is (Copyright \(C\).*?Free Software Foundation, Inc\.)", statement, re.S)
        c.copyright = re.sub(r"\s+", " ", copyright_line.group(1)) if copyright_line else "NOASSERTION"
        c.comment = (f"GCC's runtime library {library}, from Debian 12's package {package} {version} (source "
                     f"{dpkg_field(package, 'source:Package')}): " + ", ".join(sorted(set(names))) + ".")
        c.notice_texts.append((f"Debian's copyright file of {package}: GCC's licence", statement))
        c.notice_texts.append(("GCC Runtime Library Exception 3.1", exception))
        for common in re.findall(r"/usr/share/common-licenses/(GPL-3)\b", statement):
            key = self.document("GPL-3.0", "GPL-3.0", "/usr/share/common-licenses/" + common)
            if key not in c.licence_documents:
                c.licence_documents.append(key)
        self.add(c)

    def debian13_component(self, spdxid, name, source, package, version, copyright_path, files):
        """A part taken unchanged from Debian 13's architecture-independent package PACKAGE (of the source package
        SOURCE) at VERSION: the FILES named in its DEP-5 copyright file at COPYRIGHT_PATH give its copyright lines
        and notices."""
        dep5 = Dep5(copyright_path)
        stanzas = dep5.stanzas_for(files)
        c = Component(spdxid, name, upstream_version(version))
        c.supplier = "Organization: Debian"
        c.download = f"https://snapshot.debian.org/package/{source}/{urllib.parse.quote(version)}/"
        c.refs = [("PACKAGE-MANAGER", "purl",
                   f"pkg:deb/debian/{package}@{urllib.parse.quote(version)}?arch=all&distro=debian-13")]
        c.copyright = "\n".join(line.strip() for s in stanzas for line in s["fields"].get("Copyright", [])
                                if line.strip())
        self.dep5_notices(c, dep5, stanzas, package)
        return c

    # -- The UI Automation headers compiled into Qt's windows platform plugin -----------------------------------
    def uia_headers(self, windows_plugin):
        path = os.path.join(self.tree, "licenses", "debian-copyright-mingw-w64-common")
        if not os.path.exists(path):
            return
        version = self.args.mingw_headers_version
        headers = [f"mingw-w64-headers/include/{h}.h" for h in
                   ("uiautomation", "uiautomationcore", "uiautomationclient", "uiautomationcoreapi")]
        c = self.debian13_component("SPDXRef-Package-MinGW-w64-UI-Automation-headers",
                                    "MinGW-w64 UI Automation headers", "mingw-w64", "mingw-w64-common", version,
                                    path, headers)
        c.comment = ("The declarations of " + ", ".join(os.path.basename(h) for h in headers) + " from Debian 13's "
                     f"mingw-w64-common {version}, compiled into Qt's windows platform plugin (MinGW-w64 10 lacks "
                     "them).")
        self.add(c)
        self.relate(windows_plugin, "CONTAINS", c.spdxid)

    # -- Qt's own Chinese translation, built into the program as a resource ----------------------------------
    def qt_translation(self, morvela):
        path = os.path.realpath(self.args.qt_translation)
        if not path.startswith(self.tree + os.sep):
            raise Failure(f"{path}: the program's Qt translation is not the Qt tree's")
        copyright_path = os.path.join(self.tree, "licenses", "debian-copyright-qt6-translations-l10n")
        version = self.args.qt_translations_version
        c = self.debian13_component("SPDXRef-Package-qt6-translations-l10n", "Qt translations (qtbase_zh_CN.qm)",
                                    "qt6-translations", "qt6-translations-l10n", version, copyright_path,
                                    ["translations/" + os.path.basename(path)])
        with open(path, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        c.comment = (f"Qt's Simplified Chinese translation {os.path.basename(path)} (SHA-256 {digest}), unchanged "
                     f"from Debian 13's qt6-translations-l10n {version}, built into the program as a resource.")
        c.purpose = "FILE"
        self.add(c)
        self.relate(morvela.spdxid, "CONTAINS", c.spdxid)

    # -- Everything -------------------------------------------------------------------------------------------
    def collect(self):
        epoch = int(os.environ.get("SOURCE_DATE_EPOCH") or self.args.epoch)
        self.created = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)
        self.year = self.created.year
        archives, objects = linked_inputs(self.args.map, self.build_dir)
        morvela = self.morvela()
        qt_top = self.qt_top()
        self.relate(morvela.spdxid, "DEPENDS_ON", qt_top.spdxid)
        qt_parts, toolchain = set(), set()
        for path in sorted(archives | objects):
            real = os.path.realpath(path)
            if real.startswith(self.build_dir + os.sep):
                continue  # Morvela's own libraries and objects
            if real.startswith(self.tree + os.sep):
                qt_parts.add(self.qt.package_of(real))
            else:
                toolchain.add(path)
        for spdxid in sorted(qt_parts):
            self.qt_input(spdxid)
            self.relate(morvela.spdxid, "STATIC_LINK", spdxid)
        self.qt_translation(morvela)
        windows_plugin = next((s for s in qt_parts if first(self.qt.packages[s], "PackageName") ==
                               "QWindowsIntegrationPlugin"), None)
        if windows_plugin:
            self.uia_headers(windows_plugin)
        before = set(self.components)
        self.toolchain(toolchain)
        before.add("SPDXRef-Package-qt6-translations-l10n")
        for spdxid in self.order:
            if spdxid not in before:
                self.relate(morvela.spdxid, "STATIC_LINK", spdxid)

    # -- The SPDX document ------------------------------------------------------------------------------------
    def sbom(self, exe_sha1, exe_sha256):
        packages = []
        for spdxid in self.order:
            c = self.components[spdxid]
            package = {
                "SPDXID": c.spdxid,
                "name": c.name,
                "versionInfo": c.version,
                "supplier": c.supplier,
                "downloadLocation": c.download,
                "filesAnalyzed": spdxid == "SPDXRef-Package-Morvela",
                "licenseConcluded": c.concluded,
                "licenseDeclared": c.declared,
                "copyrightText": c.copyright,
                "primaryPackagePurpose": c.purpose,
            }
            if c.homepage:
                package["homepage"] = c.homepage
            if c.comment:
                package["comment"] = c.comment
            if c.refs:
                package["externalRefs"] = [{"referenceCategory": cat.replace("_", "-"), "referenceType": kind,
                                            "referenceLocator": locator} for cat, kind, locator in c.refs]
            if spdxid == "SPDXRef-Package-Morvela":
                package["hasFiles"] = ["SPDXRef-File-morvela.exe"]
                package["packageVerificationCode"] = {
                    "packageVerificationCodeValue": hashlib.sha1(exe_sha1.encode()).hexdigest()}
                package["licenseInfoFromFiles"] = ["NOASSERTION"]
            packages.append(package)
        relationships = [{"spdxElementId": "SPDXRef-DOCUMENT", "relationshipType": "DESCRIBES",
                          "relatedSpdxElement": "SPDXRef-Package-Morvela"},
                         {"spdxElementId": "SPDXRef-Package-Morvela", "relationshipType": "CONTAINS",
                          "relatedSpdxElement": "SPDXRef-File-morvela.exe"}]
        relationships += [{"spdxElementId": a, "relationshipType": kind, "relatedSpdxElement": b}
                          for a, kind, b in self.relationships]
        used_refs = set()
        for c in self.components.values():
            used_refs.update(re.findall(r"LicenseRef-[A-Za-z0-9.-]+", c.concluded + " " + c.declared))
        extracted = []
        for ref in sorted(used_refs):
            if ref not in self.extracted:
                raise Failure(f"no text for {ref}")
            name, text = self.extracted[ref]
            extracted.append({"licenseId": ref, "name": name, "extractedText": text})
        name = f"Morvela-{self.args.version}-win64"
        return {
            "spdxVersion": "SPDX-2.3",
            "dataLicense": "CC0-1.0",
            "SPDXID": "SPDXRef-DOCUMENT",
            "name": name,
            "documentNamespace": f"https://example.com/morvela/spdx/{name}-{exe_sha256}",
            "creationInfo": {
                "created": self.created.strftime("%Y-%m-%dT%H:%M:%SZ"),
                "creators": ["Person: 莫薇拉 (morvela@example.com)", "Tool: morvela-windows-thirdparty.py"],
                "comment": "Made when morvela.exe was linked, from the linker's map of the program, the bill of "
                           "materials of the static Qt it was linked with, and the Debian packages of the "
                           "MinGW-w64 toolchain.",
            },
            "documentDescribes": ["SPDXRef-Package-Morvela"],
            "packages": packages,
            "files": [{
                "SPDXID": "SPDXRef-File-morvela.exe",
                "fileName": "./morvela.exe",
                "fileTypes": ["BINARY", "APPLICATION"],
                "checksums": [{"algorithm": "SHA1", "checksumValue": exe_sha1},
                              {"algorithm": "SHA256", "checksumValue": exe_sha256}],
                "licenseConcluded": "NOASSERTION",
                "copyrightText": "NOASSERTION",
            }],
            "relationships": relationships,
            "hasExtractedLicensingInfos": extracted,
        }

    # -- The notices --------------------------------------------------------------------------------------------
    def notices(self):
        rule = "=" * 78
        out = ["Third-party software in morvela.exe", rule, "",
               f"morvela.exe (Morvela {self.args.version}, GPL-3.0-or-later, LICENSE.txt) has the software below "
               "linked into it.",
               "For each part: its version, its licence, and the copyright notices and licence texts it asks to "
               "be passed on.",
               "Where a part is offered under a choice of licences, the one Morvela uses is named.",
               "The whole licence texts follow at the end. morvela.spdx.json lists the same parts in SPDX 2.3.",
               "", "Contents:"]
        shown = [self.components[s] for s in self.order if s != "SPDXRef-Package-Morvela"]
        for n, c in enumerate(shown, 1):
            out.append(f"  {n:2}. {c.name} {c.version}")
        keys = []
        for c in shown:
            for key in c.licence_documents:
                if key not in keys:
                    keys.append(key)
        for key in keys:
            out.append(f"      Licence text: {self.documents[key][0]}")
        out.append("")
        printed = {}  # a notice several parts share is written out once, under the first of them
        for n, c in enumerate(shown, 1):
            out += [rule, f"{n}. {c.name} {c.version}", rule, ""]
            if c.concluded == "NOASSERTION":
                out.append("Licence: as given for each of its parts below.")
            else:
                out.append(f"Licence: {c.concluded}")
            used = chosen_licences(c.concluded)
            if " OR " in c.concluded:
                out.append(f"Used here under: {' AND '.join(used)}")
            if c.comment:
                out.append(c.comment)
            if c.download != "NOASSERTION":
                out.append(f"Source: {c.download}")
            if c.copyright not in ("NOASSERTION", ""):
                out += ["", c.copyright.strip()]
            for title, text in c.notice_texts:
                if (title, text) in printed:
                    out += ["", f"--- {title}: as under {printed[(title, text)]} above ---"]
                    continue
                printed[(title, text)] = f"{n}. {c.name}"
                out += ["", f"--- {title} ---", "", text.rstrip("\n")]
            if c.licence_documents:
                out += ["", "Licence texts: " + ", ".join(self.documents[k][0] for k in c.licence_documents)
                        + " (at the end)."]
            out.append("")
        for key in keys:
            title, text = self.documents[key]
            out += [rule, f"Licence text: {title}", rule, "", text.rstrip("\n"), ""]
        text = "\n".join(out).rstrip("\n") + "\n"
        text = re.sub(r"[ \t]+\n", "\n", text.replace("\r\n", "\n"))
        return text.replace("\n", "\r\n")


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".new", "wb") as f:
        f.write(data)
    os.replace(path + ".new", path)


def generate(args):
    collector = Collector(args)
    collector.collect()
    with open(args.exe, "rb") as f:
        exe = f.read()
    sbom = collector.sbom(hashlib.sha1(exe).hexdigest(), hashlib.sha256(exe).hexdigest())
    write_if_changed(args.sbom, (json.dumps(sbom, indent=2, ensure_ascii=False) + "\n").encode("utf-8"))
    write_if_changed(args.notices, collector.notices().encode("utf-8"))


# ---------------------------------------------------------------------------------------------------------------
# The check against the program's bytes


def check(args):
    with open(args.exe, "rb") as f:
        exe = f.read()
    with open(args.sbom, encoding="utf-8") as f:
        sbom = json.load(f)
    packages = sbom["packages"]

    def version_of(predicate, what):
        found = {p["versionInfo"] for p in packages if predicate(p)}
        if len(found) != 1:
            raise Failure(f"{args.sbom}: {what}: expected one version, found {sorted(found) or 'none'}")
        return found.pop()

    def purl(p):
        return " ".join(r["referenceLocator"] for r in p.get("externalRefs", []) if r["referenceType"] == "purl")

    # The bill's versions: Qt's (qtbase and every module of it), libpng's.
    qt = version_of(lambda p: p["name"] == "qtbase", "qtbase")
    png = version_of(lambda p: "pkg:github/pnggroup/libpng@" in purl(p), "libpng")
    failures = []
    # Qt writes its version into the program as qVersion()'s text and in its plugins' metadata; libpng as
    # png_libpng_ver and in its header version string "libpng version X".
    qt_found = sorted(set(m.decode() for m in re.findall(rb"Qt ([0-9]+\.[0-9]+\.[0-9]+)", exe)))
    png_found = sorted(set(m.decode() for m in re.findall(rb"libpng version ([0-9]+\.[0-9]+\.[0-9]+)", exe)))
    if qt_found != [qt]:
        failures.append(f"Qt: the bill says {qt}, the program carries {qt_found or 'no Qt version'}")
    if png_found != [png]:
        failures.append(f"libpng: the bill says {png}, the program carries {png_found or 'no libpng version'}")
    for p in packages:
        if p.get("versionInfo", "NOASSERTION") in ("", "NOASSERTION"):
            failures.append(f"{p['name']}: no version")
    sha256 = hashlib.sha256(exe).hexdigest()
    listed = [c["checksumValue"] for f in sbom.get("files", []) for c in f["checksums"] if c["algorithm"] == "SHA256"]
    if sha256 not in listed:
        failures.append(f"the program's SHA-256 {sha256} is not the one in the bill ({listed})")
    if failures:
        raise Failure("the bill of materials does not match the program:\n  " + "\n  ".join(failures))
    print(f"{os.path.basename(args.sbom)} matches {os.path.basename(args.exe)}: Qt {qt}, libpng {png}, "
          f"SHA-256 {sha256[:16]}..., {len(packages)} packages")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    g = commands.add_parser("generate")
    g.add_argument("--map", required=True)
    g.add_argument("--build-dir", required=True)
    g.add_argument("--qt", required=True)
    g.add_argument("--exe", required=True)
    g.add_argument("--version", required=True)
    g.add_argument("--epoch", required=True, help="the time written when SOURCE_DATE_EPOCH is not set")
    g.add_argument("--qt-debian-version", required=True)
    g.add_argument("--mingw-headers-version", required=True)
    g.add_argument("--qt-translation", required=True, help="the Qt translation built into the program")
    g.add_argument("--qt-translations-version", required=True)
    g.add_argument("--sbom", required=True)
    g.add_argument("--notices", required=True)
    c = commands.add_parser("check")
    c.add_argument("exe")
    c.add_argument("sbom")
    args = parser.parse_args()
    try:
        generate(args) if args.command == "generate" else check(args)
    except Failure as e:
        print(f"thirdparty.py: {e}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
