# Sourced by tools/run and tools/test: installs what is missing, once, quietly.
# Debian 12, as root. Packages that are already there are left alone.

wandrel_packages=(
  cmake g++ make pkg-config libgtest-dev libcairo2-dev libfreetype-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64 fonts-wine
  xvfb xdotool x11-utils imagemagick
)

wandrel_install_missing() {
  local missing=() p
  for p in "${wandrel_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq >/dev/null
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures (first time only) and builds one preset; quiet unless it fails.
wandrel_build() {
  local preset=$1 dir=build/$1 log
  log=$(mktemp)
  if { [ -f "$dir/CMakeCache.txt" ] || cmake --preset "$preset" >"$log" 2>&1; } &&
     cmake --build --preset "$preset" -j"$(nproc)" >"$log" 2>&1; then
    rm -f "$log"
  else
    cat "$log" >&2; rm -f "$log"
    echo "build $preset failed" >&2
    return 1
  fi
}
