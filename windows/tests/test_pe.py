#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""windows/pe.py and windows/installer-stub.py, run as the build and the checks run them, on PE files built here
(CTest gives their paths: windows/CMakeLists.txt) and on NSIS's own stub. What they read and write is compared
with what binutils' objdump reads and with the PE checksum computed here in its own way (16-bit words)."""

import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

WINDOWS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PE = os.path.join(WINDOWS, "pe.py")
STUB_TOOL = os.path.join(WINDOWS, "installer-stub.py")
# The stub CPack's installer starts from: Unicode, solid LZMA (windows/CMakeLists.txt).
NSIS_STUB = "/usr/share/nsis/Stubs/lzma_solid-x86-unicode"


def run(*args):
    return subprocess.run(args, capture_output=True)


def objdump(path):
    return run("x86_64-w64-mingw32-objdump", "-p", path).stdout.decode()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def checksum(data):
    """The PE checksum: the file's 16-bit words added with the carries folded in, the checksum field read as
    zero, plus the file's length."""
    at = struct.unpack_from("<I", data, 0x3C)[0] + 24 + 64
    data = data[:at] + bytes(4) + data[at + 4 :]
    padded = data + bytes(len(data) % 2)
    total = sum(struct.unpack("<%dH" % (len(padded) // 2), padded))
    while total > 0xFFFF:
        total = (total & 0xFFFF) + (total >> 16)
    return total + len(data)


class Tools(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="morvela-pe-")
        self.addCleanup(shutil.rmtree, self.work)

    def copy(self, path, name=None):
        target = os.path.join(self.work, name or os.path.basename(path))
        shutil.copyfile(path, target)
        return target

    def test_set_load_config_points_the_header_at_the_structure(self):
        probe = self.copy(os.environ["MORVELA_PE_PROBE"])
        before = read(probe)
        self.assertEqual(run(PE, "load-config", probe).stdout, b"", "the linker left the entry empty")

        result = run(PE, "set-load-config", probe, os.environ["MORVELA_PE_PROBE_MAP"])
        self.assertEqual(result.returncode, 0, result.stderr)
        after = read(probe)

        headers = objdump(probe)
        image_base = int(re.search(r"^ImageBase\s+([0-9a-f]+)$", headers, re.M).group(1), 16)
        with open(os.environ["MORVELA_PE_PROBE_MAP"]) as f:
            address = int(re.search(r"^\s+0x([0-9a-f]+)\s+_load_config_used$", f.read(), re.M).group(1), 16)
        entry = re.search(r"^Entry a ([0-9a-f]+) ([0-9a-f]+) Load Configuration Directory$", headers, re.M)
        rva, size = int(entry.group(1), 16), int(entry.group(2), 16)
        self.assertEqual(rva, address - image_base)
        self.assertGreaterEqual(size, 0x50, "too short for DependentLoadFlags")
        # LOAD_LIBRARY_SEARCH_SYSTEM32, in a structure whose own size is the entry's.
        self.assertEqual(run(PE, "load-config", probe).stdout.decode(),
                         f"size=0x{size:x} directory-size=0x{size:x} dependent-load-flags=0x800\n")

        stored = int(re.search(r"^CheckSum\s+([0-9a-f]+)$", headers, re.M).group(1), 16)
        self.assertEqual(stored, checksum(after))
        self.assertNotEqual(stored, checksum(before), "the checksum was not set again")
        # The entry (8 bytes) and the checksum (4) changed, nothing else.
        self.assertEqual(len(after), len(before))
        changed = [i for i in range(len(after)) if after[i] != before[i]]
        self.assertLessEqual(len(changed), 12)
        self.assertLess(max(changed), 0x200, "a change outside the headers")

        # Once more: the same bytes.
        self.assertEqual(run(PE, "set-load-config", probe, os.environ["MORVELA_PE_PROBE_MAP"]).returncode, 0)
        self.assertEqual(read(probe), after)

    def test_set_load_config_refuses(self):
        probe = self.copy(os.environ["MORVELA_PE_PROBE"])
        with open(os.environ["MORVELA_PE_PROBE_MAP"]) as f:
            text = f.read()
        no_symbol = os.path.join(self.work, "other.map")
        with open(no_symbol, "w") as f:
            f.write(re.sub(r"_load_config_used", "_other_symbol", text))
        stub = self.copy(NSIS_STUB)
        cases = [
            (probe, no_symbol, "no _load_config_used"),
            (stub, os.environ["MORVELA_PE_PROBE_MAP"], "not PE32+"),
            (no_symbol, os.environ["MORVELA_PE_PROBE_MAP"], "not a PE file"),
        ]
        for exe, linker_map, message in cases:
            with self.subTest(message):
                before = read(exe)
                result = run(PE, "set-load-config", exe, linker_map)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr.decode())
                self.assertEqual(read(exe), before, "a refused file was changed")

    def test_program(self):
        program = os.environ["MORVELA_PE_PROGRAM"]
        self.assertRegex(run(PE, "load-config", program).stdout.decode(), r"dependent-load-flags=0x800\n$")
        self.assertEqual(run(PE, "resource", program, "24", "1").stdout, read(os.environ["MORVELA_PE_MANIFEST"]))
        missing = run(PE, "resource", program, "24", "99")
        self.assertEqual(missing.returncode, 1)
        self.assertIn("no resource 24/99", missing.stderr.decode())
        listed = re.findall(r"^\s*DLL Name: (\S+)$", objdump(program), re.M)
        self.assertTrue(listed)
        self.assertEqual(run(PE, "imports", program).stdout.decode().split(), listed)

    def test_hardening(self):
        protections = ["DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT", "relocations", "stack protector",
                       "fortified calls"]
        for variable, code, word in (("MORVELA_PE_PROGRAM", 0, "ok"), ("MORVELA_PE_UNPROTECTED", 1, "MISSING")):
            with self.subTest(variable):
                result = run(PE, "hardening", os.environ[variable])
                self.assertEqual(result.returncode, code, result.stdout.decode())
                lines = result.stdout.decode().splitlines()
                self.assertEqual(len(lines), len(protections))
                for line, protection in zip(lines, protections):
                    self.assertTrue(line.startswith(f"  {word}: {protection}"), line)
        self.assertEqual(run(PE, "load-config", os.environ["MORVELA_PE_UNPROTECTED"]).stdout, b"")

    def test_installer_stub(self):
        stub = self.copy(NSIS_STUB)
        before = read(stub)
        # (the start of NSIS's English text, the Chinese text in its place, how often the stub holds it)
        texts = [
            ("NSIS Error", "安装程序错误", 1),
            ("Error launching installer", "无法启动安装或卸载程序。", 2),
            ("unpacking data: %d%%", "正在解压数据：%d%%", 1),
            ("verifying installer: %d%%", "正在校验安装程序：%d%%", 1),
            ("Installer integrity check has failed",
             "安装程序的完整性检查失败。常见的原因是下载不完整或存储介质损坏。\n请向安装程序的作者索取一份新的副本。", 1),
            ("Error writing temporary file", "无法写入临时文件。请确认临时文件夹可以使用。", 2),
        ]
        places = {}
        for english, _, count in texts:
            places[english] = [m.start() for m in re.finditer(re.escape(english.encode("utf-16-le")), before)]
            self.assertEqual(len(places[english]), count, english)

        result = run(STUB_TOOL, stub)
        self.assertEqual(result.returncode, 0, result.stderr)
        after = read(stub)
        self.assertEqual(len(after), len(before))
        replaced = bytearray(len(before))
        for english, chinese, _ in texts:
            self.assertFalse(english.encode("utf-16-le") in after, f"{english} is left")
            for at in places[english]:
                # The English text with its closing NUL holds the Chinese one, ended and padded by NULs.
                end = at
                while before[end : end + 2] != b"\0\0":
                    end += 2
                text = after[at : end + 2].decode("utf-16-le")
                self.assertEqual(text.rstrip("\0"), chinese)
                self.assertEqual(text, chinese + "\0" * (len(text) - len(chinese)))
                replaced[at : end + 2] = b"\1" * (end + 2 - at)
        # Nothing else moved.
        self.assertEqual([i for i in range(len(after)) if after[i] != before[i] and not replaced[i]], [])

        # Its texts are gone now: a stub that is not the one the list was made for is refused, unchanged.
        again = run(STUB_TOOL, stub)
        self.assertEqual(again.returncode, 1)
        self.assertIn("found 0 times in the stub", again.stderr.decode())
        self.assertEqual(read(stub), after)


if __name__ == "__main__":
    unittest.main(verbosity=2)
