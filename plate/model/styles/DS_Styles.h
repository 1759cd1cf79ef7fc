#pragma once
// The hatches and line styles of the plate program's input and result drawings: the two patterned
// lines of the input view, the subsoil fill of macro-elements on subsoil, the hatches of loads and
// of selected and marked regions, the cross of concrete in the plate-beam sketch, and the cross
// hatch of a result drawing graded by value, and the program's eight text fonts. Sizes are
// millimetres on paper.
//
// Every style call builds a new object that the caller owns. Main thread only (drawing library).

#include "VGLFill.h"
#include "VGLLines.h"

#include <memory>

namespace velt::plate {

struct TValueHatch;

// The two patterned lines of the input view.
std::unique_ptr<TLine> LineStyleA();
std::unique_ptr<TLine> LineStyleB();

// Macro-elements on subsoil: rows 4 mm apart of a short zigzag pattern.
std::unique_ptr<TFill> SubsoilFill();
// Loads on macro-elements: plain rows 3 mm apart at 90, 135 or 0 degrees.
std::unique_ptr<TFill> Hatch90();
std::unique_ptr<TFill> Hatch135();
std::unique_ptr<TFill> Hatch0();
// Free area loads: dashed rows 2 mm apart at 90 degrees.
std::unique_ptr<TFill> Hatch90Dashed();
// Marked macro-elements and openings: a square cross hatch 4 mm apart.
std::unique_ptr<TFill> CrossHatch4();
// Selected macro-elements (45 degrees) and openings (135 degrees), rows 4 mm apart.
std::unique_ptr<TFill> Hatch45Wide();
std::unique_ptr<TFill> Hatch135Wide();
// The concrete parts of the plate-beam sketch: a diagonal cross 1 mm apart.
std::unique_ptr<TFill> DiagonalCross1();
// The cross hatch of a value between Min and Max (ValueCrossHatch gives its spacing and angle).
std::unique_ptr<TFill> ValueCrossHatchFill(double Max, double Min, double Value);
// The fill of a value's cross hatch.
std::unique_ptr<TFill> ValueHatchFill(const TValueHatch& Hatch);

// The program-wide text fonts, one for the screen and one for output of each use: the model font
// (model, load and axes drawings and the graphic printing), the mesh numbers, the colour scale
// (bold) and the result values. All are "Arial" in the East European character set, white (the
// drawing sets the colour before each text), their width left to the face; the program options
// set their heights, which start at 4, 3, 3, 2, 3.5, 3, 3.5 and 3 mm in the order below.
enum class TPlateFont {
  ModelScreen,
  ModelPrinter,
  MeshScreen,
  MeshPrinter,
  PaletteScreen,
  PalettePrinter,
  ResultsScreen,
  ResultsPrinter,
};
TTextFont& PlateFont(TPlateFont Which);

}  // namespace velt::plate
