#!/usr/bin/env python3
"""Checks the programs that ship.

    ship_check.py SHIP_DIR FOLDER...

Each program (*.exe) in SHIP_DIR must carry no symbol table and hold none of the FOLDERs (the
build's and the sources'), neither as written (in UTF-8 or UTF-16) nor as a symbol name spells a
path (each "/", "." and "-" a "_", as the delay-load libraries' names have it).
"""
import pathlib
import struct
import sys


def symbol_table(program: bytes) -> tuple[int, int]:
    """The COFF header's pointer to the symbol table and its count of symbols."""
    pe = struct.unpack_from("<I", program, 0x3C)[0]
    if program[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    return struct.unpack_from("<II", program, pe + 4 + 8)


def spellings(folder: str) -> list[bytes]:
    mangled = folder.translate(str.maketrans("/.-", "___"))
    return [folder.encode(), folder.encode("utf-16-le"), mangled.encode()]


def check(ship: pathlib.Path, folders: list[str]) -> list[str]:
    programs = sorted(ship.glob("*.exe"))
    if not programs:
        return [f"no program in {ship}"]
    faults = []
    for program in programs:
        data = program.read_bytes()
        pointer, count = symbol_table(data)
        if pointer or count:
            faults.append(f"{program.name} keeps {count} symbols")
        for folder in folders:
            for spelling in spellings(folder.rstrip("/")):
                if spelling in data:
                    faults.append(f"{program.name} holds the path {spelling!r}")
    return faults


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(pathlib.Path(sys.argv[1]), sys.argv[2:])
    for f in faults:
        print(f"ship: {f}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
