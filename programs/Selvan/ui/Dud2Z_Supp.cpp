/*
 * Builds the unit captions, buttons, edits and grid columns that the input frames share, and
 * carries out their focus marks and row deletions. The functions keep no state of their own: an
 * item's marks live in a byte reached through a TItemFlags callback. MoveFocusMark changes the
 * focus bit alone, while TRowDeletion::Run sets the deletion mark but takes its choice of rows
 * from the grid's selection. Run uses a row number as the item number too, so grid and items must
 * stay in step.
 */
#include "Dud2Z_Supp.h"

#include "ComPtr.h"
#include "Dlg_Barvy.h"
#include "QLZ_LayerUi.h"
#include "QL_Base.h"
#include "KVNumber.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TL_ReportValues.h"
#include "VGLWorld.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace velt;

namespace dud2z {

std::string LengthUnitName() {
  const std::string unit = tl::QuantityUnit(tl::kLengthQuantity);
  return unit.empty() ? "m" : unit;
}

QString LengthCaption() { return QStringLiteral("[%1]").arg(QString::fromStdString(LengthUnitName())); }

std::string UnitName(int Quantity, const char* Fallback) {
  const std::string unit = tl::QuantityUnit(Quantity);
  return unit.empty() ? Fallback : unit;
}

QString UnitCaption(int Quantity, const char* Fallback, bool Raised) {
  const std::string name = Raised ? velt::RaisedUnit(Quantity, Fallback, false) : UnitName(Quantity, Fallback);
  return QStringLiteral("[%1]").arg(QString::fromStdString(name));
}

std::string MaterialName(com::IUnknown* Material) {
  std::string name;
  com::ComPtr<materials::IMaterialBase> base;
  // A null material, or one without this interface, leaves the name empty.
  if (Material && com::SUCCEEDED(Material->QueryInterface(materials::IMaterialBase::iid(), base.PutVoid())) && base)
    base->GetName(&name);
  return name;
}

void PlaceUnder(QWidget* Dialog, QWidget* Grid) {
  // Both points are in screen coordinates: the grid's lower left corner first, its upper left
  // corner as the alternative.
  PlaceFormAtPoint(Dialog, Grid->mapToGlobal(QPoint(0, Grid->height())), Grid->mapToGlobal(QPoint(0, 0)));
}

TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
}

void ItemCursor(QWidget* Root, bool Active, bool Entering) {
  if (Active && Root) Root->setCursor(Entering ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AddGridColumn(TCellGrid* Grid, TCell* Cell, const QString& Row0, const QString& Row1, int Width) {
  TColumn* column = Grid->Columns().Add();
  column->SetCell(Cell);
  // The grids show what the dialogs and the canvas change.
  column->SetEnabled(false);
  column->SetWidth(Width);
  column->Header().Row0()->SetCaption(Row0);
  if (!Row1.isEmpty()) column->Header().Row1()->SetCaption(Row1);
}

void AddButtons(QWidget* Parent, QBoxLayout* Into, std::initializer_list<TButtonSpec> Buttons) {
  for (const TButtonSpec& b : Buttons) {
    *b.Button = new QPushButton(QString::fromUtf8(b.Text), Parent);
    (*b.Button)->setObjectName(QLatin1String(b.Name));
    Into->addWidget(*b.Button);
    // The connection keeps its own copy of Click, so the list of specs may be a temporary. Parent
    // as the context ends the connection when Parent is destroyed.
    QObject::connect(*b.Button, &QPushButton::clicked, Parent, b.Click);
  }
  Into->addStretch();
}

TFloatEdit* NewFloatEdit(QWidget* Parent, const char* Name, int Quantity, int Decimals) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = Decimals});
  e->AttrRange()->SetAllowEmpty(false);
  e->SetCapturedEnter(true);
  return e;
}

void EditLayerColour(QWidget* Page, TQelLayer* Layer, TColor& Colour, TQLBase* Document,
                     const std::function<void()>& Reload) {
  // The dialog works on a copy, so cancelling leaves the live setting untouched.
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, Page)) return;
  Layer->Invalidate();
  Colour = c;
  Reload();
  Layer->Refresh();
  if (Document) Document->SetModified(true);
}

void MoveFocusMark(TQelLayer* Layer, std::int32_t Count, const TItemFlags& Flags, std::int32_t Focus) {
  auto change = [&](std::int32_t Item, bool On) {
    if (Layer) Layer->InvalidateItem(Item);
    std::uint8_t& f = Flags(Item);
    // The other bits survive: 3 (focus and select) becomes 2 when the focus goes.
    f = static_cast<std::uint8_t>(On ? f | kFocus : f & ~kFocus);
    if (Layer) {
      Layer->InvalidateItem(Item);
      Layer->RefreshItem(Item);
    }
  };
  // Clearing comes first, so at most one item holds the mark afterwards; with Focus at -1 none
  // does.
  for (std::int32_t i = 0; i < Count; ++i)
    if (Flags(i) & kFocus) change(i, false);
  if (Focus >= 0 && Focus < Count) change(Focus, true);
}

bool TRowDeletion::Run() {
  const std::int32_t count = Rows->Count();
  std::vector<std::uint8_t> kept;
  // The copy is indexed by row, which holds because restore runs only before anything is deleted.
  for (std::int32_t r = 0; r < count; ++r) kept.push_back(Flags(r));
  auto mark = [&](std::int32_t r) {
    // A focused, selected item goes from 3 to 5. Later passes ask Rows->LSelected again, so Redraw
    // must not alter the grid's selection.
    Flags(r) = static_cast<std::uint8_t>((Flags(r) | kToDelete) & ~kSelect);
    Redraw(r);
  };
  auto restore = [&](std::int32_t r) {
    Flags(r) = kept[static_cast<std::size_t>(r)];
    Redraw(r);
  };
  if (Rows->LSelectedCount() == 0) {
    if (FocusedRow < 0 || FocusedRow >= count) {
      AppMessageDlg(NoRowError, mkError, mbOK, 0, -1);
      return false;
    }
    mark(FocusedRow);
    if (AppMessageDlg(OneQuestion(FocusedRow), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      restore(FocusedRow);
      return false;
    }
    DeleteItem(FocusedRow);
    Rows->Delete(FocusedRow);
    return true;
  }
  const std::int32_t selected = Rows->LSelectedCount();
  for (std::int32_t r = 0; r < count; ++r)
    if (Rows->LSelected(r)) mark(r);
  char question[200];
  // The format must take two integers in this order; text beyond 199 bytes is cut.
  std::snprintf(question, sizeof question, ManyQuestion, selected, count);
  if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
    for (std::int32_t r = 0; r < count; ++r)
      if (Rows->LSelected(r)) restore(r);
    return false;
  }
  // Count is read anew each turn because deleting shortens the list. With rows 1 and 2 of 0..3
  // selected, row 1 goes, the old row 2 moves to 1 and goes too, then r passes the old row 3 and
  // stops at 2.
  std::int32_t r = 0;
  while (r < Rows->Count()) {
    if (Rows->LSelected(r)) {
      // The item goes while its row still exists, so DeleteItem must leave the grid row to the
      // next call.
      DeleteItem(r);
      Rows->Delete(r);
    } else {
      ++r;
    }
  }
  return true;
}

}  // namespace dud2z
