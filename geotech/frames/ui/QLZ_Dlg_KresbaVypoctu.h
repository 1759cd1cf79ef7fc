#pragma once
// The analysis-drawing dialog of the slope programs' analysis frames: one option, whether the
// structure is drawn according to the drawing settings of the desktop; the verdict labels of a
// verification frame filled from the shared verdict texts; a verification's output lines drawn on
// the canvas, and a soil's fill pattern shown in an image. Main thread only.

#include "RCWinGDI.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velt {
class TWorld;
namespace report {
struct IVeltStringList;
}
}  // namespace velt
struct TXYRect;

class TQLZ_Dlg_KresbaVypoctu : public QDialog {
  Q_OBJECT

 public:
  explicit TQLZ_Dlg_KresbaVypoctu(QWidget* Parent = nullptr);

  QCheckBox* CB_KreslitBarevne = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
};

// Shows the dialog with the flag; on OK (which closes only when the dialog's edits are valid) the
// flag takes the check box's state and the answer is true, Storno leaves it and answers false.
bool ShowCalcDrawingDialog(bool& Flag, QWidget* Parent = nullptr);

namespace velt {
// The verdict and percentage labels of a check of utilisation U [%] (texts and colours of the
// shared verdict helpers).
void ShowVerdict(bool Satisfied, QLabel* Verdict, QLabel* Percent, double U);
void ShowNotComputed(QLabel* Verdict, QLabel* Percent);

// The colours of the drawing-wide settings that screen output is drawn in.
struct TOutputTextColours {
  TColor Other = 0xFFFFFF;  // plain (comment) text
  TColor Green = 0x00FF00;  // satisfactory result values
  TColor Red = 0x0000FF;    // unsatisfactory result values
};

// Draws the lines of a verification's output on the canvas in a monospace font, each line led by
// a space, from the area's first corner on, one line height further in world Y per line. The
// font starts at 5.0 mm of paper and shrinks by 0.1 mm until the widest line fits the width the
// device shows right of the area's first corner, but never below 2.0 mm: a line still too wide is then drawn as it is. A line in
// the report's green (0x008000) takes the satisfactory colour, one in its red (0x0000FF) the
// unsatisfactory one, every other the plain one; bold, italic and underline follow the line.
void DrawOutputText(TWorld& World, const TXYRect& Area, report::IVeltStringList* Lines,
                    const TOutputTextColours& Colours);
// The same in the screen-output colours of the drawing-wide settings.
void DrawOutputText(TWorld& World, const TXYRect& Area, report::IVeltStringList* Lines);

// Shows the fill pattern Pattern of the graphic gallery in the image at the image's size, its
// strokes in the soil's colour on the paper colour Background (black strokes for a black soil).
// A pattern the gallery lacks leaves the image empty.
void LoadPatternImage(TColor Colour, const std::string& Pattern, QLabel* Image, TColor Background);
// The same on the drawing-wide paper colour.
void LoadPatternImage(TColor Colour, const std::string& Pattern, QLabel* Image);
}  // namespace velt
