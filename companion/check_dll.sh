#!/bin/sh
# Static checks of the i686 quabbet.dll: its headers, directories, sections,
# entry point and read-only data, as mingw-w64's objdump reads them.
# Usage: check_dll.sh path/to/quabbet.dll
set -u

dll=${1:?usage: check_dll.sh quabbet.dll}
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
banner='quabbet 0.00.0002, the companion library of Wandrel'
status=0

fail() {
  echo "check_dll: $*" >&2
  status=1
}

[ -f "$dll" ] || { echo "check_dll: no such file: $dll (build the windows-x86 preset)" >&2; exit 1; }
headers=$("$objdump" -p "$dll") || { echo "check_dll: $objdump -p failed" >&2; exit 1; }
sections=$("$objdump" -h "$dll")

has() { printf '%s\n' "$headers" | grep -Eq "$1"; }

# A 32-bit x86 library.
has 'file format pei-i386$' || fail "not a PE32 image for i386"
has '^Magic[[:space:]]+010b' || fail "not PE32"
has '^[[:space:]]+DLL$' || fail "not marked as a DLL"

# The export directory: the library's name, ordinal base 1, nothing exported.
has '^Entry 0 00000000 00000000' && fail "no export directory"
has '^Name[[:space:]]+[0-9a-f]+ quabbet\.dll$' || fail "export directory not named quabbet.dll"
has '^Ordinal Base[[:space:]]+1$' || fail "ordinal base is not 1"
counts=$(printf '%s\n' "$headers" | awk '/^Number in:/ { getline; print $NF; getline; print $NF }')
[ "$counts" = "00000000
00000000" ] || fail "exports functions or names: counts $(echo $counts)"

# No imports of any kind, no resources.
has '^Entry 1 00000000 00000000 Import Directory' || fail "has an import directory"
has '^Entry c 00000000 00000000' || fail "has an import address table"
has '^Entry d 00000000 00000000' || fail "has delay imports"
has '^Entry 2 00000000 00000000 Resource Directory' || fail "has a resource directory"

# ASLR and DEP, and the relocation table that lets the loader move the image.
has '^[[:space:]]+DYNAMIC_BASE$' || fail "not marked DYNAMIC_BASE"
has '^[[:space:]]+NX_COMPAT$' || fail "not marked NX_COMPAT"
reloc_size=$(printf '%s\n' "$headers" | awk '$1 == "Entry" && $2 == "5" { print $4 }')
[ -n "$reloc_size" ] && [ "$reloc_size" != 00000000 ] || fail "no base relocation table"

# No writable section: every section is read-only, code included.
writable=$(printf '%s\n' "$sections" |
  awk '/^ *[0-9]+ / { name = $2; getline; if ($0 !~ /READONLY/) print name }')
[ -z "$writable" ] || fail "writable sections: $(echo $writable)"
printf '%s\n' "$sections" | grep -q ' \.rsrc ' && fail "has a .rsrc section"

# The entry point is stdcall with three 4-byte arguments: it pops 12 bytes.
base=$(printf '%s\n' "$headers" | awk '$1 == "ImageBase" { print $2 }')
entry=$(printf '%s\n' "$headers" | awk '$1 == "AddressOfEntryPoint" { print $2 }')
if [ -z "$entry" ] || [ "$entry" = 00000000 ]; then
  fail "no entry point"
else
  start=$(printf '0x%x' $((0x$base + 0x$entry)))
  stop=$(printf '0x%x' $((0x$base + 0x$entry + 0x40)))
  first_ret=$("$objdump" -d --start-address="$start" --stop-address="$stop" "$dll" |
    grep -E '[[:space:]]ret[[:space:]]*' | head -n 1)
  printf '%s\n' "$first_ret" | grep -Eq 'ret[[:space:]]+\$0xc$' ||
    fail "entry point does not return with ret \$0xc: ${first_ret:-no ret}"
fi

# The read-only data: the 40-byte block (bytes 0 to 39), then the banner and
# its NUL, with nothing between them.
rdata=$("$objdump" -s -j .rdata "$dll" 2>/dev/null |
  awk '/^ [0-9a-f]+ / {
         hex = substr($0, length($1) + 3, 35); gsub(/ /, "", hex)
         for (i = 1; i < length(hex); i += 2) printf " %s", substr(hex, i, 2)
       }')
block=$(i=0; while [ $i -lt 40 ]; do printf ' %02x' $i; i=$((i + 1)); done)
text=$(printf '%s' "$banner" | od -An -v -tx1 | tr -s ' \n' ' ' | sed 's/ $//')
case "$rdata " in
  *"$block$text 00 "*) ;;
  *) fail "the block followed by the banner is not in .rdata" ;;
esac

[ $status -eq 0 ] && echo "check_dll: $dll ok"
exit $status
