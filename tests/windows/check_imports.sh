#!/usr/bin/env bash
# The Windows program is one .exe: every DLL it imports is part of every
# Windows 10, so nothing needs to be shipped beside it.
set -euo pipefail
system_dlls="advapi32 authz comdlg32 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 mpr msvcrt
netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32"
allowed=" $(tr '\n' ' ' <<<"$system_dlls") "
imports=$(x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }')
[[ -n "$imports" ]] || { echo "FAIL: no imports read from $1"; exit 1; }
status=0
while read -r dll; do
    name=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
    name=${name%.dll}
    if [[ "$allowed" == *" $name "* || "$name" == api-ms-win-* ]]; then
        echo "ok: $dll"
    else
        echo "FAIL: $dll is not part of Windows"
        status=1
    fi
done <<<"$imports"
exit $status
