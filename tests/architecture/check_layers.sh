#!/usr/bin/env bash
# Fails when a source file includes a project header from a layer it may not see.
# Scene folders never see each other; nothing below content/ sees content/.
# Every library has all of src/ on its include path, so this script is the
# check: quoted and angle-bracket includes alike.
set -euo pipefail
root=${1:-.}
cd "$root"

allowed() {
  case "$1" in
    src/platform/core/*) echo "platform/core" ;;
    src/platform/*) echo "platform" ;;
    src/framework/*) echo "platform framework" ;;
    src/data/*) echo "platform framework data" ;;
    src/analytics/*) echo "platform framework data analytics" ;;
    src/rendering/*) echo "platform framework data rendering" ;;
    src/title/*) echo "platform framework data analytics title" ;;
    src/backpack/*) echo "platform framework data analytics backpack" ;;
    src/battle/*) echo "platform framework data analytics rendering battle" ;;
    src/debug/*) echo "platform framework data analytics rendering title backpack battle debug" ;;
    content/*) echo "platform framework data analytics rendering title backpack battle debug content" ;;
    *) echo "*" ;;
  esac
}

status=0
while IFS= read -r file; do
  permitted=$(allowed "$file")
  [ "$permitted" = "*" ] && continue
  while IFS= read -r included; do
    layer=${included%%/*}
    case "$layer" in
      platform|framework|data|analytics|rendering|title|backpack|battle|debug|content) ;;
      *) continue ;;
    esac
    ok=0
    for prefix in $permitted; do
      case "$included" in "$prefix"/*) ok=1 ;; esac
    done
    if [ $ok -eq 0 ]; then
      echo "$file includes \"$included\", which its layer may not see"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^">]*\)[">].*/\1/p' "$file")
done < <(find src content -name '*.h' -o -name '*.cpp' | sort)
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
