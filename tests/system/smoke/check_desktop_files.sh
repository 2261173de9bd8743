#!/bin/sh
# Validates the desktop entry and the AppStream file as the desktops and the
# software centres will read them.
set -u
desktop=$1
metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (tools/deps.sh test installs desktop-file-utils and appstream)"
    exit 77
  fi
done
status=0
echo "desktop-file-validate $desktop"
# Its hints and warnings go to standard output with a zero status: any of them
# fails the test as well.
report=$(desktop-file-validate "$desktop" 2>&1) || status=1
[ -z "$report" ] || { echo "$report"; status=1; }
echo "appstreamcli validate --no-net $metainfo"
appstreamcli validate --no-net "$metainfo" || status=1
exit $status
