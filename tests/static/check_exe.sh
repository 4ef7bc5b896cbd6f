#!/usr/bin/env bash
# Static checks of one wandrel.exe, read with mingw-w64's binutils:
#   check_exe.sh EXE x86_64|i686
# a GUI program; its version block; ASLR and DEP (and 64-bit ASLR on
# x86_64); no debug information; and no DLL but those that come with
# Windows, so that the program runs from a bare folder.
set -uo pipefail
exe=${1:?usage: check_exe.sh EXE x86_64|i686}
arch=${2:?usage: check_exe.sh EXE x86_64|i686}
objdump=$arch-w64-mingw32-objdump
objcopy=$arch-w64-mingw32-objcopy
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*" >&2; }

[ -f "$exe" ] || { echo "FAIL: no program at $exe" >&2; exit 1; }
headers=$("$objdump" -p "$exe") || { echo "FAIL: $objdump cannot read $exe" >&2; exit 1; }

# --- Subsystem 2 is the Windows GUI; 3 would open a console window.
subsystem=$(awk '$1 == "Subsystem" { print $2 }' <<<"$headers")
if [ "$subsystem" = 00000002 ]; then pass "GUI subsystem"; else fail "subsystem is '$subsystem', expected 00000002 (Windows GUI)"; fi

# --- DllCharacteristics: DYNAMIC_BASE 0x40, NX_COMPAT 0x100,
# HIGH_ENTROPY_VA 0x20 (meaningful for 64-bit images only).
flags=$((16#$(awk '$1 == "DllCharacteristics" { print $2 }' <<<"$headers")))
required=("DYNAMIC_BASE 0x40" "NX_COMPAT 0x100")
[ "$arch" = x86_64 ] && required+=("HIGH_ENTROPY_VA 0x20")
for row in "${required[@]}"; do
  read -r name bit <<<"$row"
  if (( flags & bit )); then pass "$name"; else fail "DllCharacteristics $(printf '0x%04x' "$flags") lacks $name"; fi
done

# --- No debug information or symbol table: they stay in a file beside it.
debug=$("$objdump" -h "$exe" | awk '$2 ~ /^\.debug/ { print $2 }' | tr '\n' ' ')
if [ -z "$debug" ]; then pass "no debug sections"; else fail "debug sections: $debug"; fi
symbols=$(awk '$1 == "NumberOfSymbols" { print $2 }' <<<"$headers")
if [ "$((16#${symbols:-0}))" -eq 0 ]; then pass "no symbol table"; else fail "$((16#$symbols)) symbols in the symbol table"; fi

# --- Imports: system DLLs only. The C and C++ runtimes are linked in
# statically; msvcrt.dll and the api-ms-win-* sets are part of Windows.
allowed=' advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msimg32.dll msvcrt.dll ole32.dll oleaut32.dll shell32.dll shlwapi.dll ucrtbase.dll user32.dll uxtheme.dll version.dll winmm.dll '
mapfile -t dlls < <(awk '/DLL Name:/ { print tolower($3) }' <<<"$headers")
[ ${#dlls[@]} -gt 0 ] || fail "no imported DLL found: is this a Windows program?"
for dll in "${dlls[@]}"; do
  case "$allowed" in
    *" $dll "*) pass "imports $dll" ;;
    *) case "$dll" in
         api-ms-win-*) pass "imports $dll" ;;
         *) fail "imports $dll, which does not come with Windows (libstdc++, libgcc and winpthread must be linked statically)" ;;
       esac ;;
  esac
done

# --- Version block: each key of the string table followed by its value,
# in UTF-16LE as the resource compiler stores them. Between a key's final
# NUL and its value there is padding to a 4-byte boundary: one more NUL
# character or none. The section is compared as 16-bit words.
rsrc=$(mktemp)
trap 'rm -f "$rsrc"' EXIT
if ! "$objcopy" -O binary --only-section=.rsrc "$exe" "$rsrc" 2>/dev/null || [ ! -s "$rsrc" ]; then
  fail "no resource section (.rsrc)"
else
  words=" $(od -An -v -tx2 "$rsrc" | tr -s ' \n' '  ') "
  utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx2 | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
  for row in "ProductName=Wandrel" "InternalName=wandrel" "OriginalFilename=wandrel.exe" \
             "FileVersion=0.00.0002" "ProductVersion=0.00.0002"; do
    key=${row%%=*} value=${row#*=}
    if grep -Eq " $(utf16 "$key") 0000( 0000)? $(utf16 "$value") 0000 " <<<"$words"; then
      pass "version string $key \"$value\""
    else
      fail "version string $key \"$value\" not in the resource section"
    fi
  done
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed for $exe" >&2; exit 1; }
