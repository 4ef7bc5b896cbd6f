# Sourced by tools/deps.sh and by the 32-bit Wine tests: lets this machine
# run 32-bit Wine although its kernel runs no 32-bit code.
#
# The kernel of the machines this project builds on has its 32-bit support
# switched off at boot, so a 32-bit ELF program fails with "Exec format
# error". binfmt_misc can hand such programs to qemu's user-mode emulator
# instead. The handler is kernel state: a reboot loses it, so it is checked
# (and made again) before every use of 32-bit Wine, not only at install.

WANDREL_QEMU_I386=/usr/bin/qemu-i386
WANDREL_WINE32=/usr/lib/wine/wine
WANDREL_BINFMT=/proc/sys/fs/binfmt_misc

# The header of an i386 ELF executable or shared object, and which of its
# bits to compare (the OS/ABI byte and the low bit of the type are free).
wandrel_i386_magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
wandrel_i386_mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

wandrel_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

# Makes sure the kernel hands i386 programs to qemu-i386. With "renew" the
# handler is made again even if it is there: flag F opens the emulator once,
# when the handler is made, so a handler made before qemu was upgraded still
# runs the old one. Quiet when all is in place; otherwise prints why it
# cannot be and returns 1.
wandrel_binfmt_i386() {
  local entry=$WANDREL_BINFMT/qemu-i386
  [ -x "$WANDREL_QEMU_I386" ] || { echo "no $WANDREL_QEMU_I386 (package qemu-user)" >&2; return 1; }
  if [ "${1:-}" != renew ] && [ -f "$entry" ] && grep -qx enabled "$entry" && grep -q '^flags: .*F' "$entry"; then
    return 0
  fi
  if [ ! -f "$WANDREL_BINFMT/register" ] &&
     ! wandrel_as_root mount -t binfmt_misc binfmt_misc "$WANDREL_BINFMT" 2>/dev/null; then
    echo "binfmt_misc cannot be mounted at $WANDREL_BINFMT (it needs root)" >&2
    return 1
  fi
  if [ -f "$entry" ]; then
    echo -1 | wandrel_as_root tee "$entry" >/dev/null 2>&1 ||
      { echo "cannot remove the old handler $entry (it needs root)" >&2; return 1; }
  fi
  printf ':qemu-i386:M::%s:%s:%s:F' "$wandrel_i386_magic" "$wandrel_i386_mask" "$WANDREL_QEMU_I386" |
    wandrel_as_root tee "$WANDREL_BINFMT/register" >/dev/null 2>&1 ||
    { echo "cannot register an i386 handler in $WANDREL_BINFMT (it needs root)" >&2; return 1; }
}

# Whether 32-bit Wine runs here, with the handler made again if a reboot
# lost it: its loader, an i386 program, answers. Prints why not and returns 1
# otherwise.
wandrel_wine32_ready() {
  [ -x "$WANDREL_WINE32" ] || { echo "32-bit Wine is not installed (package wine32:i386)" >&2; return 1; }
  wandrel_binfmt_i386 || return 1
  "$WANDREL_WINE32" --version >/dev/null 2>&1 ||
    { echo "$WANDREL_WINE32, an i386 program, does not run" >&2; return 1; }
}
