#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and patches the PE files of the Windows build, with pefile (Debian's python3-pefile): the one place
where the release tooling looks inside a PE file.

  pe.py set-load-config PROGRAM.exe LINKER.map
      Points the load configuration entry of a linked PE32+ program's data directory at the structure
      _load_config_used (windows/loadconfig.cpp), whose address the linker's map gives, and sets the header's
      checksum again. GNU ld (binutils 2.40) links the structure in but leaves the entry empty, so without this
      step Windows would never read the structure's DependentLoadFlags. Run after every link (app/CMakeLists.txt).
  pe.py load-config PROGRAM.exe
      The load configuration, "size=0x70 directory-size=0x70 dependent-load-flags=0x800" (nothing when the data
      directory has no such entry).
  pe.py resource PROGRAM.exe TYPE NAME
      The raw bytes of the resource TYPE/NAME, numbers (24 1 is the application manifest), first language.
  pe.py imports PROGRAM.exe
      The DLLs the program imports statically (its import directory, not the delay-loaded ones), one a line.
  pe.py hardening PROGRAM.exe
      The protections scripts/check-hardening.sh looks for in a PE program, one "  ok: ..." or "  MISSING: ..."
      line each; exits 1 when one is missing.

Every command refuses a file that is not a PE32+ program. windows/installer-stub.py opens NSIS's stub, a PE32
program, with Image(path, plus=False) and puts its texts in Chinese with replace_in_sections().
"""

import re
import sys

import pefile

LOAD_CONFIG = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"]
RESOURCE = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]
IMPORT = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]
BASERELOC = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]


class PeError(Exception):
    pass


class Image:
    """A PE file read whole: its bytes and pefile's view of its headers (the data directories are parsed on
    demand). Changes go through pefile's structures and reach the bytes with bytes()."""

    def __init__(self, path, plus=True):
        self.path = path
        with open(path, "rb") as f:
            data = f.read()
        try:
            self.pe = pefile.PE(data=data, fast_load=True)
        except pefile.PEFormatError as e:
            raise PeError(f"{path}: not a PE file ({e.value})") from None
        if plus and self.pe.PE_TYPE != pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS:
            raise PeError(f"{path}: not PE32+")

    def directory(self, index):
        """The data directory's entry (pefile's structure: VirtualAddress, Size), None when the header has none."""
        entries = self.pe.OPTIONAL_HEADER.DATA_DIRECTORY
        return entries[index] if index < min(len(entries), self.pe.OPTIONAL_HEADER.NumberOfRvaAndSizes) else None

    def parse(self, index):
        self.pe.parse_data_directories(directories=[index])

    def raw_section(self, rva, length):
        """The section whose bytes in the file hold LENGTH bytes at RVA, None when there is none."""
        for section in self.pe.sections:
            if section.VirtualAddress <= rva and rva + length <= section.VirtualAddress + section.SizeOfRawData:
                return section
        return None

    def set_checksum(self):
        """The header's checksum, computed again over the bytes with every change made to the headers."""
        self.pe.OPTIONAL_HEADER.CheckSum = self.pe.generate_checksum()

    def __bytes__(self):
        return bytes(self.pe.write())

    def save(self):
        """Writes the bytes back in place (the same file, the same length)."""
        with open(self.path, "r+b") as f:
            f.write(bytes(self))
            f.truncate()


# ---------------------------------------------------------------------------------------------------------------
# The load configuration


def map_address(map_path, symbol):
    """The address a GNU ld map gives the symbol (its line "  0x... symbol" in the section listing)."""
    line = re.compile(r"^\s+0x([0-9a-f]+)\s+" + re.escape(symbol) + r"\s*$")
    with open(map_path, encoding="utf-8", errors="replace") as f:
        for text in f:
            m = line.match(text)
            if m:
                return int(m.group(1), 16)
    raise PeError(f"{map_path}: no {symbol}")


def set_load_config(exe_path, map_path):
    image = Image(exe_path)
    rva = map_address(map_path, "_load_config_used") - image.pe.OPTIONAL_HEADER.ImageBase
    entry = image.directory(LOAD_CONFIG)
    if entry is None:
        raise PeError(f"{exe_path}: no load configuration entry in the data directory")
    if image.raw_section(rva, 4) is None:
        raise PeError(f"{exe_path}: _load_config_used lies in no section")
    entry.VirtualAddress = rva
    # The structure's own first field is its size.
    entry.Size = image.pe.get_dword_at_rva(rva)
    image.set_checksum()
    image.save()


def dependent_load_flags_offset():
    """Where DependentLoadFlags lies in the 64-bit structure, from pefile's own description of it (pefile 2023.2.7
    calls the field by its earlier name in Windows' headers, Reserved1)."""
    fields = pefile.PE.__IMAGE_LOAD_CONFIG_DIRECTORY64_format__[1]
    offset = 0
    for field in fields:
        kind, name = field.split(",")
        if name in ("DependentLoadFlags", "Reserved1"):
            return name, offset
        offset += pefile.STRUCT_SIZEOF_TYPES[kind]
    raise PeError("pefile describes no DependentLoadFlags in IMAGE_LOAD_CONFIG_DIRECTORY64")


def load_config(image):
    """(the structure's own size, the directory entry's size, DependentLoadFlags), None when there is no entry.
    A structure too short to hold DependentLoadFlags has none (0)."""
    entry = image.directory(LOAD_CONFIG)
    if entry is None or not entry.VirtualAddress:
        return None
    image.parse(LOAD_CONFIG)
    if not hasattr(image.pe, "DIRECTORY_ENTRY_LOAD_CONFIG"):
        raise PeError(f"{image.path}: the load configuration at 0x{entry.VirtualAddress:x} cannot be read")
    config = image.pe.DIRECTORY_ENTRY_LOAD_CONFIG.struct
    name, offset = dependent_load_flags_offset()
    flags = getattr(config, name) if config.Size >= offset + 2 else 0
    return config.Size, entry.Size, flags


# ---------------------------------------------------------------------------------------------------------------
# Resources and imports


def resource(image, kind, name):
    """The bytes of the resource with the numeric type KIND and numeric name NAME, in its first language."""
    entry = image.directory(RESOURCE)
    if entry is None or not entry.VirtualAddress:
        raise PeError(f"{image.path}: no resources")
    image.parse(RESOURCE)

    def numbered(directory, number):
        for e in directory.entries:
            if e.name is None and e.id == number:
                return e
        raise PeError(f"{image.path}: no resource {kind}/{name}")

    names = numbered(image.pe.DIRECTORY_ENTRY_RESOURCE, kind)
    languages = numbered(names.directory, name)
    data = languages.directory.entries[0].data.struct
    return image.pe.get_data(data.OffsetToData, data.Size)


def imports(image):
    """{DLL name: [imported function names]} of the import directory, in its order."""
    entry = image.directory(IMPORT)
    if entry is None or not entry.VirtualAddress:
        return {}
    image.parse(IMPORT)
    return {
        d.dll.decode("ascii", "replace"): [i.name.decode("ascii", "replace") for i in d.imports if i.name]
        for d in getattr(image.pe, "DIRECTORY_ENTRY_IMPORT", [])
    }


# ---------------------------------------------------------------------------------------------------------------
# The protections


def hardening(image):
    """[(passed, what)] for the protections of cmake/Hardening.cmake that a linked program shows."""
    results = []
    header = image.pe.OPTIONAL_HEADER
    for flag in ("DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT"):
        passed = header.DllCharacteristics & pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_" + flag]
        results.append((bool(passed), flag if passed else f"{flag} (DllCharacteristics)"))
    relocations = image.directory(BASERELOC)
    stripped = image.pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_RELOCS_STRIPPED"]
    if relocations is not None and relocations.Size and not stripped:
        results.append((True, "relocations (.reloc)"))
    else:
        results.append((False, "relocations: no .reloc section, so ASLR cannot move the program"))
    # libssp's handlers print these when a check fails; the linker keeps them only when code calls them (the
    # program is stripped, so their messages are what shows them, unless a DLL brings them).
    data = image.pe.__data__
    functions = {f for names in imports(image).values() for f in names}
    if "__stack_chk_fail" in functions or b"stack smashing detected" in data:
        results.append((True, "stack protector (__stack_chk_fail)"))
    else:
        results.append((False, "stack protector: no __stack_chk_fail (-fstack-protector-strong)"))
    if "__chk_fail" in functions or b"buffer overflow detected" in data:
        results.append((True, "fortified calls (__chk_fail)"))
    else:
        results.append((False, "fortified calls: no __chk_fail (-D_FORTIFY_SOURCE=2)"))
    return results


# ---------------------------------------------------------------------------------------------------------------
# Texts in a PE's sections


def replace_in_sections(image, old, new):
    """Puts NEW (of OLD's length) in place of every OLD that lies in a section's bytes in the file; the number
    replaced. Nothing else moves."""
    if len(new) != len(old):
        raise PeError("a replacement must be as long as what it replaces")
    count = 0
    for section in image.pe.sections:
        start = section.PointerToRawData
        end = start + section.SizeOfRawData
        at = image.pe.__data__.find(old, start, end)
        while at >= 0:
            image.pe.set_bytes_at_offset(at, new)
            count += 1
            at = image.pe.__data__.find(old, at + len(old), end)
    return count


# ---------------------------------------------------------------------------------------------------------------


def main(argv):
    usage = "usage: pe.py set-load-config PROGRAM.exe LINKER.map | load-config PROGRAM.exe | " \
            "resource PROGRAM.exe TYPE NAME | imports PROGRAM.exe | hardening PROGRAM.exe"
    commands = {"set-load-config": 2, "load-config": 1, "resource": 3, "imports": 1, "hardening": 1}
    if len(argv) < 2 or commands.get(argv[1]) != len(argv) - 2:
        print(usage, file=sys.stderr)
        return 2
    command, args = argv[1], argv[2:]
    if command == "set-load-config":
        set_load_config(*args)
        return 0
    image = Image(args[0])
    if command == "load-config":
        config = load_config(image)
        if config:
            print("size=0x%x directory-size=0x%x dependent-load-flags=0x%x" % config)
    elif command == "resource":
        try:
            kind, name = int(args[1], 0), int(args[2], 0)
        except ValueError:
            raise PeError("TYPE and NAME are numbers") from None
        sys.stdout.buffer.write(resource(image, kind, name))
    elif command == "imports":
        for dll in imports(image):
            print(dll)
    else:
        results = hardening(image)
        for passed, what in results:
            print(f"  {'ok' if passed else 'MISSING'}: {what}")
        return 0 if all(passed for passed, _ in results) else 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (PeError, OSError) as e:
        print(f"pe.py: {e}", file=sys.stderr)
        sys.exit(1)
