#!/usr/bin/env bash
# Installs the Debian packages the project needs, if any are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  libnova-dev liblunar-date-dev libglib2.0-dev
  # A clock set far off, for the test of what the programs do then.
  faketime
  clang-14 libclang-rt-14-dev clang-tidy-14 clang-format-14
  fonts-dejavu-core xvfb xauth xdotool
  # localedef and the locale sources, for the tests under a Turkish locale.
  locales
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
  file man-db dpkg-dev lintian
  # The printed reading: a Simplified and a Traditional Chinese face (each
  # Chinese catalogue names its own), Noto's fonts of the other scripts a
  # name may be written in (Thai, Devanagari, Tibetan...) for Qt's font
  # fallback, and the PDF tools its tests read the documents with.
  fonts-wqy-microhei fonts-arphic-uming fonts-noto-core poppler-utils
  # The screen-reader test reads the running program through AT-SPI on a
  # session bus of its own.
  at-spi2-core python3-pyatspi dbus-x11
  # Translations: Qt's lupdate and lrelease, Qt's own translations for the
  # dialogs' buttons, and the fonts the Chinese windows are drawn in.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
