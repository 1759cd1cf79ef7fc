#!/bin/sh
# A program folder split into its engine (the top) and its window side (ui/): a top file that
# includes a widgets header, one that includes the program's ui/, one that reaches the widgets
# through a shared frame's header, a plate model that includes the plate's views and a source file
# in a folder of no layer are faults, each named once; the module's source may include both sides.
# Moved to where they belong, the tree must pass.
check="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/geotech/frames" "$dir/plate/model" "$dir/plate/ui" "$dir/programs/Demo/ui" "$dir/notes"
printf '#include <QWidget>\n' > "$dir/geotech/frames/Layer.h"
printf '#include "Layer.h"\n' > "$dir/programs/Demo/ui/Frame.h"
printf '#include <vector>\n' > "$dir/programs/Demo/Doc.h"
printf '#include "Doc.h"\n#include "Frame.h"\n' > "$dir/programs/Demo/Calc.cpp"
printf '#include <QDialog>\n' > "$dir/programs/Demo/Panel.h"
printf '#include "Layer.h"\n' > "$dir/programs/Demo/Shape.h"
printf '#include "Doc.h"\n#include "Frame.h"\nVELT_PROGRAM_MODULE(Declare)\n' > "$dir/programs/Demo/DemoModule.cpp"
printf '#include "View.h"\n' > "$dir/plate/model/Model.h"
printf '#include "Model.h"\n' > "$dir/plate/ui/View.h"
printf '// a sketch\n' > "$dir/notes/Sketch.cpp"
out="$(/usr/bin/python3 "$check" "$dir" 2>/dev/null)" && { echo "a tree with faults passed"; exit 1; }
expect() {
  printf '%s\n' "$out" | grep -q "$1" || { echo "missing fault $1 in: $out"; exit 1; }
}
expect '^programs/Demo/Calc.cpp:2: includes Frame.h (programs/Demo/ui/Frame.h, a program.s window side)'
expect '^programs/Demo/Panel.h:1: includes <QDialog> (Qt widgets)'
expect '^programs/Demo/Shape.h:1: includes Layer.h, which brings in Qt widgets (<QWidget>)'
expect '^plate/model/Model.h:1: includes View.h (plate/ui/View.h, input frames) from engines/modules/fem'
expect '^notes/Sketch.cpp: stands in no layer'
[ "$(printf '%s\n' "$out" | wc -l)" -eq 5 ] || { echo "expected five faults, got: $out"; exit 1; }
sed -i '2d' "$dir/programs/Demo/Calc.cpp"
mv "$dir/programs/Demo/Panel.h" "$dir/programs/Demo/Shape.h" "$dir/programs/Demo/ui/"
printf '// nothing above\n' > "$dir/plate/model/Model.h"
rm -r "$dir/notes"
/usr/bin/python3 "$check" "$dir" || { echo "a split tree failed"; exit 1; }
echo "ok"
