# shellcheck shell=bash
# The packages that the project needs, and their installation. Sourced by the commands.

# shellcheck disable=SC2034
BUILD_PACKAGES=(g++ cmake ninja-build libncurses-dev)
TEST_PACKAGES=(libgtest-dev libvterm-dev locales)
LINT_PACKAGES=(clang-format clang-tidy)

# Installs those of the named Debian packages that are missing. Other systems only get their names.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This needs what Debian calls: $*" >&2
    return
  fi

  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing the missing packages${as_root[*]:+, with sudo}: ${missing[*]}" >&2
  # One source that cannot be reached need not stop the others from serving.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}
