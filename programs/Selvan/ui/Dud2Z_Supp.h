#pragma once
// What the sheeting check's input frames share: the number formats and unit captions of their
// quantities, the name of a material, the one-item dialog's place under the frame's grid, and the
// deletion of grid rows whose items carry a selection byte.

#include "FClasses.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Units.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

class QBoxLayout;
class QPushButton;
class QWidget;
class TCell;
class TCellGrid;
class TFloatEdit;
class TQLBase;
class TQelLayer;
class TRows;

namespace velt::com {
struct IUnknown;
}
namespace velt {
class TWorld;
struct TUnitsValue;
}

namespace dud2z {

// The name of the program's length unit ("m" before the quantity objects exist) and its "[m]".
std::string LengthUnitName();
QString LengthCaption();
// The quantity objects of the values the frames show in units of their own: a support's
// deformation in millimetres, the subgrade modulus, an anchor's force and a section's area and
// second moment of area.
inline constexpr int kDeformationUnit = 5;
inline constexpr int kModulusKhUnit = 36;
inline constexpr int kAnchorForceUnit = velt::ql_unit::kForce;
inline constexpr int kSectionAreaUnit = 16;
inline constexpr int kSectionInertiaUnit = velt::ql_unit::kSecondMoment;
// A line's width on the drawing is in millimetres of paper: no quantity object bounds it.
inline constexpr int kLineWidthUnit = -1;
// The unit name of a quantity object (Fallback before the objects exist), and "[name]", with
// Raised the power of a length written raised ("m2" as "m²").
std::string UnitName(int Quantity, const char* Fallback);
QString UnitCaption(int Quantity, const char* Fallback, bool Raised = false);
// The name of a material of the catalogue, "" for none.
std::string MaterialName(velt::com::IUnknown* Material);
// Places a dialog under the grid, or over it when the screen is too short.
void PlaceUnder(QWidget* Dialog, QWidget* Grid);

// A one-item dialog of a frame: made and prepared by Setup, placed under the grid and shown
// modally; true when it closed with OK, false also when anything inside raised.
template <class Dialog, class Frame>
bool ExecuteUnder(Frame* Owner, QWidget* Grid, const std::function<void(Dialog&)>& Setup) {
  try {
    Dialog dialog(Owner);
    Setup(dialog);
    PlaceUnder(&dialog, Grid);
    return dialog.exec() == Dialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}
// The thin pen of the lines an inactive layer draws: 0.1 mm on paper, the thinnest on the screen.
velt::TUnitsValue ThinPen(const velt::TWorld& World);

// The cursor over an item of an active layer: the hand on entering it, the arrow on leaving it.
void ItemCursor(QWidget* Root, bool Active, bool Entering);

// A column of the frame's read-only grid: its cell, two header rows and its width.
void AddGridColumn(TCellGrid* Grid, TCell* Cell, const QString& Row0, const QString& Row1, int Width);

// The frame's buttons, one under the other, each with its text, object name and action.
struct TButtonSpec {
  QPushButton** Button;
  const char* Text;
  const char* Name;
  std::function<void()> Click;
};
void AddButtons(QWidget* Parent, QBoxLayout* Into, std::initializer_list<TButtonSpec> Buttons);

// A float edit of quantity object Quantity (QL_Units) in 11 places with Decimals decimals, empty
// not allowed, Enter captured; the caller gives its own range by QuantityEntry.
TFloatEdit* NewFloatEdit(QWidget* Parent, const char* Name, int Quantity, int Decimals);

// A settings page's colour button: the colour dialog on Colour; when confirmed the layer is
// invalidated, the colour set, the page reloaded, the layer refreshed and the document modified.
void EditLayerColour(QWidget* Page, TQelLayer* Layer, TColor& Colour, TQLBase* Document,
                     const std::function<void()>& Reload);

// The bits of an item's selection byte.
inline constexpr std::uint8_t kFocus = 1u << 0;
inline constexpr std::uint8_t kSelect = 1u << 1;
inline constexpr std::uint8_t kToDelete = 1u << 2;

// Item flags by item number (from 0).
using TItemFlags = std::function<std::uint8_t&(std::int32_t Item)>;

// Every item carrying kFocus loses it and item Focus (none when outside 0..Count-1) gets it; each
// changed item is invalidated before and redrawn after the change.
void MoveFocusMark(TQelLayer* Layer, std::int32_t Count, const TItemFlags& Flags, std::int32_t Focus);

// The deletion of grid rows: the selected rows when any are, else the focused one. The items are
// marked for deletion and redrawn, the question is asked, and on "&Ano" the rows are deleted from
// the first, each with its item (DeleteItem of the row), the walk staying on the same row number;
// on "&Ne" every marked item gets its flags back. Answers whether anything was deleted.
struct TRowDeletion {
  TRows* Rows = nullptr;
  std::int32_t FocusedRow = -1;
  TItemFlags Flags;
  std::function<void(std::int32_t Row)> Redraw;
  std::function<void(std::int32_t Row)> DeleteItem;
  // The error when the focus bar stands on no row, the question for one row (given its row) and
  // the format of the question for the selection (selected rows, all rows).
  std::string NoRowError;
  std::function<std::string(std::int32_t Row)> OneQuestion;
  const char* ManyQuestion = "";
  bool Run();
};

}  // namespace dud2z
