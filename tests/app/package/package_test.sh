#!/usr/bin/env bash
# The Debian package holds the game, and the installed game runs on its own:
# built with CPack, unpacked into a scratch prefix, started from another folder
# without KRO_ASSETS, it finds its sheets beside itself and plays a floor.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/kro_*.deb)
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
status=0
for wanted in ./usr/bin/kro ./usr/share/kro/master/items.csv ./usr/share/kro/master/enemies.csv \
              ./usr/share/kro/fonts/DejaVuSans.ttf ./usr/share/applications/kro.desktop \
              ./usr/share/icons/hicolor/256x256/apps/kro.png; do
  if grep -qx -- "$wanted" <<<"$listing"; then echo "ok   the package holds $wanted"
  else echo "FAIL the package lacks $wanted"; status=1; fi
done
head -c 8 <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/icons/hicolor/256x256/apps/kro.png) | grep -q PNG \
  && echo "ok   the icon is a PNG" || { echo "FAIL the icon is not a PNG"; status=1; }

dpkg-deb -x "$deb" "$scratch/root"
mkdir -p "$scratch/elsewhere"
output=$(cd "$scratch/elsewhere" && env -u KRO_ASSETS -u KRO_FONT -u DISPLAY -u WAYLAND_DISPLAY \
         "$scratch/root/usr/bin/kro" autoplay --floors 1 --data-dir "$scratch/data" 2>&1) || {
  echo "FAIL the installed game does not play a floor:"; echo "$output" | tail -5; exit 1; }
if grep -q "^autoplay: assets from $scratch/root/usr/share/kro$" <<<"$output"; then
  echo "ok   the installed game reads the sheets beside itself"
else echo "FAIL the installed game reads its sheets elsewhere: $(grep 'assets from' <<<"$output")"; status=1; fi
if grep -q "1 floors" <<<"$output"; then echo "ok   the installed game plays autoplay --floors 1"
else echo "FAIL autoplay did not finish a floor: $(tail -1 <<<"$output")"; status=1; fi
exit $status
