#!/bin/sh
# Builds the Debian package from this build tree and checks it with lintian
# as Debian's archive would: any error fails the test. Also checks that the
# package carries the documents a Debian system expects of it, and every
# plugin the program loads on first use.
set -u
build=$1
for tool in cpack lintian dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (tools/deps.sh test installs lintian and dpkg-dev)"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$build" || exit 1
cpack --config CPackConfig.cmake -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "no package was made"; cat "$out/cpack.log"; exit 1; }
status=0
for f in copyright changelog.gz guide.md guide.html; do
  dpkg-deb -c "$deb" | grep "usr/share/doc/clignomot/$f$" >/dev/null || { echo "missing /usr/share/doc/clignomot/$f"; status=1; }
done
plugins=$(find "$build" -maxdepth 4 -path '*/clignomot/libclignomot_*.so')
[ -n "$plugins" ] || { echo "no plugin in the library folder of $build"; status=1; }
for plugin in $plugins; do
  name=$(basename "$plugin")
  dpkg-deb -c "$deb" | grep "/usr/lib/.*clignomot/$name$" >/dev/null || { echo "the package lacks the plugin $name"; status=1; }
done
echo "lintian $(basename "$deb")"
lintian --fail-on error --tag-display-limit 0 "$deb" || status=1
exit $status
