# Sourced by tools/run and tools/test: installs what is missing, once, quietly.
# Debian 12, as root. Packages that are already there are left alone.

wandrel_packages=(
  cmake g++ make pkg-config libgtest-dev libcairo2-dev libfreetype-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64 fonts-wine
  xvfb xdotool x11-utils imagemagick
)

source "$(dirname "${BASH_SOURCE[0]}")/wine32.sh"

wandrel_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# apt-get, quiet unless it fails. Other users of this machine may be
# installing too: it waits for dpkg's lock rather than failing.
wandrel_apt() {
  local sudo=() log status=0
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  log=$(mktemp)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -q -o DPkg::Lock::Timeout=600 "$@" >"$log" 2>&1 || status=$?
  [ $status -eq 0 ] || { cat "$log" >&2; echo "apt-get $* failed" >&2; }
  rm -f "$log"
  return $status
}

wandrel_install_missing() {
  local missing=() p
  for p in "${wandrel_packages[@]}"; do
    wandrel_installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  wandrel_apt update
  wandrel_apt install -y --no-install-recommends "${missing[@]}"
}

# 32-bit Wine, for the i686 builds, run by qemu-user (see wine32.sh). In this
# order: qemu must be in place and handling i386 programs before wine32 is
# installed, or the `wine` command stops working for 64-bit programs too.
# Debian 12's own qemu-user (7.2) ignores MAP_FIXED_NOREPLACE, which makes a
# 32-bit Wine start take minutes; the one in the backports suite of the same
# archive takes seconds. Where the kernel's handler cannot be made (no root),
# says so and installs no wine32: the 32-bit tests are then skipped.
wandrel_setup_wine32() {
  local codename backports archive qemu_version wine_version why renew= updated=
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  backports=$codename-backports

  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture"
    wandrel_as_root dpkg --add-architecture i386
  fi
  qemu_version=$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null) || qemu_version=
  if ! wandrel_installed qemu-user || dpkg --compare-versions "$qemu_version" lt 1:10; then
    if ! apt-get indextargets --format '$(RELEASE)' | grep -qx "$backports"; then
      # The suite sits beside the release in the archive the machine uses.
      archive=$(apt-get indextargets --format '$(REPO_URI)' "Release: $codename" "Target-Of: deb" | head -n 1)
      [ -n "$archive" ] || { echo "no apt source for $codename, so no $backports" >&2; return 1; }
      echo "Adding the $backports suite"
      printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
        "$archive" "$backports" /usr/share/keyrings/debian-archive-keyring.gpg |
        wandrel_as_root tee /etc/apt/sources.list.d/wandrel-backports.sources >/dev/null
    fi
    echo "Installing qemu-user from $backports"
    wandrel_apt update
    updated=1
    wandrel_apt install -y --no-install-recommends "qemu-user/$backports"
    renew=renew
  fi

  if ! why=$(wandrel_binfmt_i386 $renew 2>&1); then
    echo "32-bit Wine is not set up, so the 32-bit tests will be skipped: $why" >&2
    return 0
  fi

  wine_version=$(dpkg-query -W -f='${Version}' wine64)
  if [ "$(dpkg-query -W -f='${Status} ${Version}' wine32:i386 2>/dev/null)" != "install ok installed $wine_version" ]; then
    echo "Installing wine32:i386 $wine_version"
    [ -n "$updated" ] || wandrel_apt update
    wandrel_apt install -y --no-install-recommends "wine32:i386=$wine_version"
  fi
}

# Configures (first time only) and builds one preset, or only the targets
# named after it; quiet unless it fails.
wandrel_build() {
  local preset=$1 dir=build/$1 log
  shift
  log=$(mktemp)
  if { [ -f "$dir/CMakeCache.txt" ] || cmake --preset "$preset" >"$log" 2>&1; } &&
     cmake --build --preset "$preset" -j"$(nproc)" ${1:+--target "$@"} >"$log" 2>&1; then
    rm -f "$log"
  else
    cat "$log" >&2; rm -f "$log"
    echo "build $preset failed" >&2
    return 1
  fi
}
