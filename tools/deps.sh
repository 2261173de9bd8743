#!/bin/sh
# Installs the Debian packages that are missing. "run" needs what the program
# needs; "test" adds the tools the tests use.
set -eu
kind=${1:-run}
pkgs="cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-charts-dev qt6-translations-l10n
      libqt6multimedia6 fonts-liberation2 libsodium-dev libgl-dev libcups2-dev
      libhunspell-dev hunspell-fr qt6-base-private-dev qt6-wayland libwayland-dev libwayland-bin
      wayland-protocols qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
      speech-dispatcher speech-dispatcher-espeak-ng espeak-ng fonts-ecolier-court fonts-opendyslexic"
if [ "$kind" = test ]; then
  pkgs="$pkgs ccache faketime libfaketime xvfb xauth hunspell hunspell-fr cups cups-bsd printer-driver-cups-pdf poppler-utils
        desktop-file-utils appstream lintian mythes-fr xdotool dpkg-dev file librsvg2-bin imagemagick
        openbox x11-utils dbus-daemon at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
        openssh-server openssh-client sshfs fuse3 ntfs-3g util-linux weston"
fi
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq $missing
fi
