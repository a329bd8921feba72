"""The release zip as a user gets it: what it holds, what the executable needs and says about
itself, and that the unpacked program shows its skinned main window in a Wine prefix made for
this run alone. Started by run_check.sh, which makes the prefix's directory and the display.

The skinned window is told from an unskinned one by the title strip: every row of it, across a
stretch of the caption free of text and buttons, must have the colour of that row of the skin's
own top-border picture (read from the packed skin, not from the program). The same probe is made
on a copy of the executable whose skin is switched off, and must fail there.
"""
import argparse
import os
import pathlib
import re
import struct
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import paint_icon  # noqa: E402  (the icon the build painted into the executable)

CAPTION = "Korvel系统优化软件 V0.6Pellani版"
DESKTOP = "KorvelPackage"
RUNTIME_DLL = re.compile(r"^lib.*\.dll$", re.I)  # libstdc++-6, libgcc_s_dw2-1, libwinpthread-1
WINE_ENV = dict(os.environ, LC_ALL="zh_CN.UTF-8")

failures = []


def check(condition, what):
    print(("ok     " if condition else "FAILED ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


# ---- the zip ---------------------------------------------------------------------------------

def check_contents(zip_path, built_exe, folder, unpack_to):
    with zipfile.ZipFile(zip_path) as z:
        names = sorted(n for n in z.namelist() if not n.endswith("/"))
        catalogues = sorted(p.name for p in (built_exe.parent / "view").glob("*.txt"))
        expected = sorted([f"{folder}/Korvel.exe", f"{folder}/说明.txt"] +
                          [f"{folder}/view/{name}" for name in catalogues])
        check(len(catalogues) == 4, f"the build has the four catalogue files ({catalogues})")
        check(names == expected, f"the zip holds the program, view\\ and the read-me, nothing else: {names}")
        stripped = unpack_to.parent / "built-stripped.exe"
        # As scripts/package.sh strips it: the header's time stamp is the build's.
        subprocess.run(["i686-w64-mingw32-strip", "-o", str(stripped), str(built_exe)], check=True, timeout=60,
                       env=dict(os.environ, SOURCE_DATE_EPOCH=str(int(built_exe.stat().st_mtime))))
        check(z.read(f"{folder}/Korvel.exe") == stripped.read_bytes(),
              "the zip's Korvel.exe is the one just built, stripped (the package is not stale)")
        readme = z.read(f"{folder}/说明.txt")
        check(readme.startswith(b"\xef\xbb\xbf"), "the read-me starts with a UTF-8 byte-order mark")
        text = readme[3:].decode("utf-8", errors="replace")
        check("\ufffd" not in text and "Korvel.exe" in text and "view" in text and "\r\n" in text,
              "the read-me is UTF-8 text with CR LF that names the program and view\\")
        z.extractall(unpack_to)
    return unpack_to / folder


def check_imports(exe):
    dump = subprocess.run(["i686-w64-mingw32-objdump", "-p", str(exe)], capture_output=True, text=True,
                          timeout=60).stdout
    dlls = [line.split(":", 1)[1].strip() for line in dump.splitlines() if "DLL Name:" in line]
    check({"kernel32.dll", "user32.dll"} <= {d.lower() for d in dlls}, f"the import table was read: {dlls}")
    check(not [d for d in dlls if RUNTIME_DLL.match(d)], f"no MinGW runtime DLL is imported: {dlls}")


# ---- the version resource --------------------------------------------------------------------

def read_version_block(data, offset):
    """One node of a VS_VERSIONINFO tree: (key, value, children)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    size = value_length * 2 if value_type == 1 else value_length
    raw = data[value_at:value_at + size]
    value = raw.decode("utf-16-le").rstrip("\0") if value_type == 1 else raw
    children = []
    child = (value_at + size + 3) & ~3
    while child + 6 <= end:
        child_length, = struct.unpack_from("<H", data, child)
        if child_length == 0:
            break
        children.append(read_version_block(data, child))
        child = (child + child_length + 3) & ~3
    return key, value, children


def check_version(exe):
    data = exe.read_bytes()
    at = data.find("VS_VERSION_INFO\0".encode("utf-16-le"))
    if not check(at >= 6, "Korvel.exe carries a version resource"):
        return
    key, fixed, children = read_version_block(data, at - 6)
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    check(signature == 0xFEEF04BD, "the version resource has its fixed part")
    check((file_ms, file_ls, product_ms, product_ls) == (6, 0, 6, 0),
          f"file and product version are 0.6.0.0 ({file_ms >> 16}.{file_ms & 0xFFFF}.{file_ls >> 16}."
          f"{file_ls & 0xFFFF})")
    blocks = {k: c for k, _, c in children}
    tables = {k: dict((sk, sv) for sk, sv, _ in c) for k, _, c in blocks.get("StringFileInfo", [])}
    check(list(tables) == ["080404b0"], f"one string table, Chinese (PRC) in Unicode: {list(tables)}")
    strings = tables.get("080404b0", {})
    for name, expected in (("ProductName", "Korvel"), ("ProductVersion", "0.6"), ("FileVersion", "0.6.0.0"),
                           ("OriginalFilename", "Korvel.exe"), ("FileDescription", "Korvel 系统优化工具")):
        check(strings.get(name) == expected, f"{name} is {expected!r} ({strings.get(name)!r})")
    check(all(strings.get(n) for n in ("CompanyName", "LegalCopyright")), "CompanyName and LegalCopyright are set")
    translation = {k: v for k, v, _ in blocks.get("VarFileInfo", [])}.get("Translation", b"")
    check(translation == struct.pack("<HH", 0x0804, 1200), f"the translation is 0x0804, 1200 ({translation.hex()})")


# ---- the skin's own picture ------------------------------------------------------------------

def read_bmp(path):
    """Rows of (r, g, b), top row first, of a 24- or 32-bit uncompressed BMP."""
    data = path.read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    assert bits in (24, 32) and compression in (0, 3), f"{path.name}: {bits}-bit, compression {compression}"
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * stride:offset + y * stride + width * step]
        rows.append([(row[x * step + 2], row[x * step + 1], row[x * step]) for x in range(width)])
    return rows[::-1] if height > 0 else rows


def title_rows(skinpack, skin, work):
    """For each frame of the skin's top border (active, inactive), its rows' colours in the middle."""
    folder = work / "skin"
    subprocess.run([str(skinpack), "unpack", str(skin), str(folder)], check=True, timeout=60,
                   stdout=subprocess.DEVNULL)
    top = read_bmp(folder / "top.bmp")
    frame_height = len(top) // 2
    middle = len(top[0]) // 2
    return [[top[f * frame_height + y][middle] for y in range(frame_height)] for f in (0, 1)]


# ---- the screen ------------------------------------------------------------------------------

def window_ids(title, *where):
    """Ids of the X windows named `title` in the tree below `where` (xwininfo's -root or -id ID)."""
    tree = subprocess.run(["xwininfo", *where, "-tree"], capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=20).stdout
    return [line.split()[0] for line in tree.splitlines() if f'"{title}"' in line]


def find_window(title, deadline):
    """(x, y, width, height) of the window with this title on this run's Wine desktop (not on the
    desktop of the other tests' prefix, if one shows), once it is mapped."""
    while time.monotonic() < deadline:
        for desktop in window_ids(f"{DESKTOP} - Wine desktop", "-root"):
            for window_id in window_ids(title, "-id", desktop):
                info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True,
                                      timeout=20).stdout
                fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(\S+)", info, re.M))
                if fields.get("Map State") == "IsViewable":
                    return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                                          "Width", "Height"))
        time.sleep(0.2)
    return None


def screenshot(work, box):
    """The window's rectangle of the screen as rows of (r, g, b)."""
    x, y, w, h = box
    shot = work / "shot.ppm"
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", str(shot)],
                   check=True, timeout=30)
    data = shot.read_bytes()
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    sw, sh = int(header.group(1)), int(header.group(2))
    pixels = data[header.end():]
    return [[tuple(pixels[(r * sw + c) * 3:(r * sw + c) * 3 + 3]) for c in range(sw)] for r in range(sh)]


def skinned_columns(shot, frames):
    """Columns of the caption's free middle whose first rows are one frame of the skin's title
    strip, row for row."""
    width = len(shot[0])
    matching = 0
    for x in range(width // 2 - 40, width - 90):
        column = [shot[y][x] for y in range(len(frames[0]))]
        matching += any(column == rows for rows in frames)
    return matching


def icon_offset(shot, icon):
    """Where the 16-pixel icon's opaque pixels lie on the caption, or None."""
    opaque = [(x, y, (r, g, b)) for y, row in enumerate(icon) for x, (r, g, b, a) in enumerate(row) if a == 255]
    for oy in range(0, 14):
        for ox in range(0, 40):
            if all(max(abs(p - q) for p, q in zip(shot[oy + y][ox + x], colour)) <= 2 for x, y, colour in opaque):
                return ox, oy
    return None


def start(exe, folder):
    # In a Wine desktop window, which draws the frames itself: on a display without a window
    # manager Wine may take a captioned window's frame for the manager's to draw and show only
    # its client area. The desktop is asked for on the command line; the prefix stays as made.
    return subprocess.Popen(["wine", "explorer", f"/desktop={DESKTOP},1024x768", exe.name], cwd=folder,
                            env=WINE_ENV, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(process):
    process.kill()
    process.wait(timeout=30)
    subprocess.run(["wineserver", "-k"], timeout=30)
    subprocess.run(["wineserver", "-w"], timeout=30)


def run_skinned(folder, frames, work, shots):
    process = start(folder / "Korvel.exe", folder)
    try:
        box = find_window(CAPTION, time.monotonic() + 90)
        if not check(box is not None, "the unpacked program shows its main window within 90 s"):
            return
        # The window paints after it maps: poll the screen until the skin shows, for at most 30 s.
        deadline = time.monotonic() + 30
        while True:
            shot = screenshot(work, box)
            columns = skinned_columns(shot, frames)
            if columns >= 20 or time.monotonic() > deadline:
                break
            time.sleep(0.3)
        subprocess.run(["import", "-window", "root", "-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage",
                        str(shots / "package-main-window.png")], timeout=30)
        check(columns >= 20, f"the caption is the skin's title strip ({columns} columns match)")
        icon = paint_icon.paint(16)
        where = icon_offset(shot, icon)
        check(where is not None, f"the caption shows the program's icon (at {where})")
    finally:
        stop(process)


def run_unskinned(folder, frames, work, shots):
    """The same program with its skin switched off in its stored description: the probe must fail."""
    exe = (folder / "Korvel.exe").read_bytes()
    at = exe.find(b"SkinData1: TSkinData")
    switch = exe.find(b"Active = True", at)
    if not check(at >= 0 and switch > at, "the program's description switches its skin on (Active = True)"):
        return
    patched = folder / "KorvelNoSkin.exe"
    patched.write_bytes(exe[:switch] + b"Active=False " + exe[switch + 13:])
    process = start(patched, folder)
    try:
        box = find_window(CAPTION, time.monotonic() + 90)
        if not check(box is not None, "the program without its skin shows its main window"):
            return
        # Wait until two screenshots 0.5 s apart agree (the window has painted), at most 30 s.
        deadline = time.monotonic() + 30
        shot = screenshot(work, box)
        while time.monotonic() < deadline:
            time.sleep(0.5)
            again = screenshot(work, box)
            if again == shot and any(p != (0, 0, 0) for row in shot for p in row):
                break
            shot = again
        subprocess.run(["import", "-window", "root", "-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage",
                        str(shots / "package-main-window-unskinned.png")], timeout=30)
        columns = skinned_columns(shot, frames)
        check(columns == 0, f"without the skin the probe finds no title strip ({columns} columns match)")
    finally:
        stop(process)
        patched.unlink()


def main():
    parser = argparse.ArgumentParser()
    for name in ("work", "zip", "built-exe", "skin", "skinpack", "shots"):
        parser.add_argument("--" + name, type=pathlib.Path, required=True)
    args = parser.parse_args()
    if not check(args.zip.exists(), f"{args.zip} exists (scripts/package.sh made it)"):
        return 1
    folder = check_contents(args.zip, args.built_exe, args.zip.stem, args.work / "unpacked")
    check_imports(folder / "Korvel.exe")
    check_version(folder / "Korvel.exe")
    frames = title_rows(args.skinpack, args.skin, args.work)
    args.shots.mkdir(parents=True, exist_ok=True)

    started = time.monotonic()
    boot = subprocess.run(["wineboot", "-i"], env=WINE_ENV, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=240)
    subprocess.run(["wineserver", "-w"], timeout=120)
    check(boot.returncode == 0, f"a new Wine prefix is made ({time.monotonic() - started:.0f} s)")
    run_skinned(folder, frames, args.work, args.shots)
    run_unskinned(folder, frames, args.work, args.shots)
    print(f"{len(failures)} of the package checks failed" if failures else "every package check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
