#!/bin/sh
# A tree of four files: geometry includes a graphics header by bare name (upward), graphics
# includes a geometry header (downward) and a program includes both. The check must name the
# upward include alone and fail; without it the tree must pass.
check="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/geometry" "$dir/graphics/world" "$dir/programs/Demo"
printf '#include "VGLWorld.h"\n' > "$dir/geometry/Shape.h"
printf '#include "Shape.h"\n' > "$dir/graphics/world/VGLWorld.h"
printf '#include "Shape.h"\n#include "VGLWorld.h"\n' > "$dir/programs/Demo/Main.cpp"
out="$(/usr/bin/python3 "$check" "$dir" 2>/dev/null)" && { echo "an upward include passed"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "expected one fault, got: $out"; exit 1; }
case "$out" in geometry/Shape.h:1:*VGLWorld.h*) ;; *) echo "wrong fault: $out"; exit 1 ;; esac
printf '// nothing above\n' > "$dir/geometry/Shape.h"
/usr/bin/python3 "$check" "$dir" || { echo "a tree without upward includes failed"; exit 1; }
echo "ok"
