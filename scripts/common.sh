# What scripts/play and scripts/test share. Sourced with the project's root as the working folder.

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
  local section package missing=()
  for section in "$@"; do
    for package in $(sed -n "/^\[$section\]/,/^\[/{/^[a-z]/p}" scripts/packages.txt); do
      is_installed "$package" || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Going on in the hope that these are there under other names: ${missing[*]}" >&2
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing needs root. Run this as root once, or install sudo, or install by hand: ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo "${as_root[@]}")
  fi
  # Quiet enough to follow, but with apt's own progress, since a first install takes a while.
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

is_installed() {
  case $1 in
    nodejs) command -v node >/dev/null ;; # often installed by other means
    npm) command -v npm >/dev/null ;;
    *) [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]] ;;
  esac
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target} "$@"
}
