# shellcheck shell=bash
# Sourced by the commands.

# Builds the preset $2 of the checkout $1 into its build folder.
build_preset() {
  local checkout=$1 preset=$2
  local folder=$checkout/build/$preset
  # A build folder is tied to the place of its checkout, so one that has moved starts afresh.
  if [[ ! -f $folder/build.ninja ]] ||
    ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$checkout" "$folder/CMakeCache.txt"; then
    rm -rf -- "$folder"
    cmake -S "$checkout" --preset "$preset" --log-level=WARNING >/dev/null
  fi
  cmake --build "$folder"
}
