# Installs, with apt-get, the Debian packages the build needs and the machine lacks.
# Sourced by scripts/play and scripts/test.
hm_install_missing() {
  local need=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
  done
  if ((${#need[@]} == 0)); then return 0; fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${need[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
}
HM_BUILD_PACKAGES=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core)
HM_TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang libclang-rt-dev)

# The arm64 check: Debian's cross compiler, qemu's user mode and the arm64
# SDL2 packages beside the host's (multiarch). Multi-Arch "same" packages must
# match the host's versions, so apt may upgrade a few host libraries (libc6,
# zlib1g...) in step; it never removes any (--no-remove). This set installs
# cleanly on Debian 12; no package of it needs holding back.
HM_CROSS_PACKAGES=(g++-aarch64-linux-gnu qemu-user libsdl2-dev:arm64 libsdl2-ttf-dev:arm64
                   libsdl2-image-dev:arm64)
hm_install_cross() {
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
  fi
  local need=() p
  for p in "${HM_CROSS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
  done
  if ((${#need[@]} == 0)); then return 0; fi
  echo "Installing: ${need[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-remove "${need[@]}"
}
