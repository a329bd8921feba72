#!/usr/bin/env bash
# The release package: builds, then writes build/package/Korvel-<version>.zip, a folder
# "Korvel-<version>" holding Korvel.exe (statically linked, stripped; the skin is inside it), the
# catalogue files in view\ and a read-me in Simplified Chinese. Prints the path of the zip.
#   --no-build   package what build/win holds (the test command has just built it)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ "${1:-}" = "--no-build" ] || "$repo/scripts/build.sh" >&2

version=$(sed -n 's/^set(KORVEL_VERSION \([0-9.]*\))$/\1/p' "$repo/CMakeLists.txt")
[ -n "$version" ] || { echo "package: no KORVEL_VERSION in CMakeLists.txt" >&2; exit 1; }
bin="$repo/build/win/bin"
exe="$bin/Korvel.exe"
[ -f "$exe" ] || { echo "package: $exe is not built" >&2; exit 1; }

# Nothing may be needed on the target but Windows itself: refuse an executable that imports a
# MinGW runtime DLL (libstdc++, libgcc, libwinpthread) or anything else that Windows lacks.
system_dlls='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|ole32|oleaut32|msvcrt|msimg32|uxtheme|version|shlwapi|winmm|ws2_32)\.dll$|^api-ms-win-'
imports=$(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
foreign=$(printf '%s\n' "$imports" | tr 'A-Z' 'a-z' | grep -Ev "$system_dlls" || true)
if [ -n "$foreign" ]; then
  echo "package: Korvel.exe imports DLLs that Windows does not have: $(echo $foreign)" >&2
  exit 1
fi

out="$repo/build/package"
mkdir -p "$out"
zip="$out/Korvel-$version.zip"
# Without its symbols and debugging information the program is half the size. The header's time
# stamp stays the build's, so that the same build always gives the same package.
stripped="$out/Korvel.exe"
SOURCE_DATE_EPOCH=$(stat -c %Y "$exe") i686-w64-mingw32-strip -o "$stripped" "$exe"
python3 - "$zip" "Korvel-$version" "$stripped" "$bin/view" <<'EOF'
import pathlib
import sys
import zipfile

zip_path, folder, exe, view = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3]), pathlib.Path(sys.argv[4])
readme = """Korvel 系统优化工具 {version}

一个小巧的 Windows 系统设置工具：在主窗口中选择类别（系统设置、个性设置、系统优化、IE管理），
双击列表中的项目即可修改对应的系统设置。

使用方法
  解压整个文件夹，双击 Korvel.exe 运行，无需安装。
  view 文件夹中是项目列表，请与 Korvel.exe 放在同一目录下。
  界面皮肤已包含在 Korvel.exe 中。

注意
  修改系统设置前，建议先用“系统设置”中的“备份注册表”导出注册表。
  部分设置需要管理员权限，或在重新登录、重启后生效。

适用于 Windows 7 及以上版本（32 位与 64 位均可）。
""".format(version=folder.split("-", 1)[1])
# Notepad takes a byte-order mark and CR LF line ends.
readme_bytes = "\ufeff".encode("utf-8") + readme.replace("\n", "\r\n").encode("utf-8")

tmp = pathlib.Path(zip_path + ".part")
with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as z:
    z.write(exe, f"{folder}/Korvel.exe")
    for catalogue in sorted(view.glob("*.txt")):
        z.write(catalogue, f"{folder}/view/{catalogue.name}")
    info = zipfile.ZipInfo(f"{folder}/说明.txt", date_time=zipfile.ZipInfo.from_file(exe).date_time)
    info.external_attr = 0o644 << 16
    z.writestr(info, readme_bytes, zipfile.ZIP_DEFLATED)
tmp.replace(zip_path)
EOF
rm -f "$stripped"
echo "$zip"
