#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quizzano need.
# Does nothing when every package is already there; uses sudo when not run as root.
set -euo pipefail

packages=(
  # build
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6 libgl-dev
  # the programs read the font configuration ahead while they start
  libfontconfig-dev
  # translations: lupdate and lrelease, and Qt's own texts in the other languages
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # QTI content packages are zip archives
  libzip-dev
  # tests and benchmarks (xdotool waits for a window to appear in the start-up benchmark)
  xvfb xauth libbenchmark-dev xdotool
  # printing: the tests read the PDFs back as text and as pictures
  poppler-utils
  # a window manager, for the exam's keyboard test on a real desktop
  openbox x11-utils
  # exported files are read back with xmllint and unzip
  libxml2-utils unzip
  # the accessibility bus and its Python client: the tests read the windows as a screen reader
  at-spi2-core python3-pyatspi dbus-daemon
  # fuzzing and sanitizers
  clang libclang-rt-14-dev
  # desktop integration (file-type registration on freedesktop desktops); mimetype and gio
  # let the tests read the registration back as the desktop does
  shared-mime-info xdg-utils desktop-file-utils libfile-mimeinfo-perl file libglib2.0-bin
  # installing and the Debian package: CPack's dependency search, Debian's and AppStream's
  # checks, the manual pages as lintian reads them; the programs under a Wayland compositor
  dpkg-dev lintian appstream man-db weston qt6-wayland
  # the Windows registrar, cross-built and tested under Wine
  g++-mingw-w64-x86-64-posix wine wine64
  # fonts the windows are drawn with; fonts-wine holds a metric-compatible Tahoma, the face
  # the windows are laid out for
  fonts-dejavu-core fonts-wine
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
