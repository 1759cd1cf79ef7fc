#include "BrenzoZ_LineChoice.h"

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_Base.h"
#include "Brenzo_VolneLinie.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "ScopedFlag.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace velt::brenzo {

TLineChoice::TLineChoice(QWidget* Parent, const char* Unit, int SegmentError, int FreeLineError,
                         std::function<void()> Changed)
    : QObject(Parent), FUnit(Unit), FSegmentError(SegmentError), FFreeLineError(FreeLineError),
      FChanged(std::move(Changed)) {
  IL_Linie = new QLabel(QStringLiteral("Linie :"), Parent);
  CX_Linie = new QComboBox(Parent);
  CX_Linie->setObjectName(QStringLiteral("CX_Linie"));
  CX_Linie->setFixedWidth(334);
  auto changed = [this](int Row) {
    if (Updating) return;
    FLine = Row;
    if (FChanged) FChanged();
  };
  list_grid::TEvents segments;
  segments.Read = [this](int Row, int Column) {
    if (Column < 0 || Column > 3) RaiseInternalError(FUnit, FSegmentError);
    return SegmentGridCell(Document, CX_Linie, Row, Column);
  };
  segments.Focus = changed;
  CG_Linie = CreateSegmentGrid(Parent, std::move(segments));
  list_grid::TEvents lines;
  lines.Read = [this](int Row, int Column) {
    if (Column != 0 && Column != 1) RaiseInternalError(FUnit, FFreeLineError);
    return FreeLineGridCell(Document, Row, Column);
  };
  lines.Focus = changed;
  CG_VolneLinie = CreateFreeLineGrid(Parent, std::move(lines));
  QObject::connect(CX_Linie, &QComboBox::currentIndexChanged, this, [this] {
    if (Updating) return;
    // The new source's table focuses the line of the same number, as far as it has one.
    IO_Linie_Rec same;
    same.Nositel = FLine;
    FillGrid(same);
    if (FChanged) FChanged();
  });
}

bool TLineChoice::HasFreeLines() const { return ModelHasFreeLines(Document); }

bool TLineChoice::FreeLinesChosen() const { return brenzo::FreeLinesChosen(Document, CX_Linie); }

std::int32_t TLineChoice::GetInterfaceIndex() const { return ChosenInterface(Document, CX_Linie); }

std::int32_t TLineChoice::RowCount() const { return Document ? ChosenLineCount(Document, CX_Linie) : 0; }

TCellGrid* TLineChoice::ShownGrid() const { return FreeLinesChosen() ? CG_VolneLinie : CG_Linie; }

void TLineChoice::Load(IO_Linie_Rec& Record) {
  const velt::ScopedFlag updatingGuard(Updating);
  CX_Linie->clear();
  const bool free = HasFreeLines();
  if (free) CX_Linie->addItem(QStringLiteral("volné linie"));
  const std::int32_t n = Document ? Document->GetRozhrani()->GetCount() : 0;
  for (std::int32_t i = 0; i < n; ++i)
    CX_Linie->addItem(i == 0 ? QStringLiteral("rozhraní číslo 0 (terén)") : QStringLiteral("rozhraní číslo %1").arg(i));
  if (Document) {
    const TQLRozhrani2DList& interfaces = *Document->GetRozhrani();
    const std::int32_t shift = free ? 1 : 0;
    if (Record.CelaNaVolne && free) {
      CX_Linie->setCurrentIndex(0);
    } else if (!Record.CelaNaVolne && interfaces.ValidIndex(Record.ZacRozhrani)) {
      CX_Linie->setCurrentIndex(Record.ZacRozhrani - interfaces.GetBaseIndex() + shift);
    } else {
      Record.CelaNaVolne = false;
      Record.Nositel = 0;
      // The terrain's first segment, or the free lines of a model without interfaces.
      CX_Linie->setCurrentIndex(interfaces.GetCount() > 0 ? shift : (free ? 0 : -1));
    }
  }
}

void TLineChoice::FillGrid(const IO_Linie_Rec& Record) {
  const velt::ScopedFlag updatingGuard(Updating);
  const bool free = FreeLinesChosen();
  list_grid::Widget(CG_VolneLinie)->setVisible(free);
  list_grid::Widget(CG_Linie)->setVisible(!free);
  FLine = Record.Nositel;
  const std::int32_t n = RowCount();
  list_grid::SetRowCount(ShownGrid(), n);
  if (n > 0) list_grid::SetFocusedRow(ShownGrid(), std::clamp(Record.Nositel, 0, n - 1));
  list_grid::Repaint(ShownGrid());
}

void TLineChoice::Store(IO_Linie_Rec& Record) const {
  const std::int32_t n = RowCount();
  if (n <= 0) return;
  const std::int32_t r = std::clamp(list_grid::FocusedRow(ShownGrid()), 0, n - 1);
  if (FreeLinesChosen()) {
    const TBrenzo_VolnaLinieList& list = *Document->GetVolneLinie();
    LineToRecord(list, list.GetBaseIndex() + r, Record);
    Record.CelaNaVolne = true;
    return;
  }
  const std::int32_t f = GetInterfaceIndex();
  const TQLRozhrani2D* row = Document->GetRozhrani()->GetItem(f);
  const std::int32_t k = row->GetBaseIndex() + r;
  const TBodRady a = row->GetPoint(k), b = row->GetPoint(k + 1);
  InitLineRecord(Record, TBrenzo_LinieBase::kUsecka, false, false, f, f, k, k + 1, r, TXYPt{0, 0},
                 Record.PolomerOblouku, Record.Smer, TXYPt{a.X, a.Y}, TXYPt{b.X, b.Y});
  Record.CelaNaVolne = false;
}

void TLineChoice::Lock() {
  DisableControls({IL_Linie, CX_Linie, list_grid::Widget(CG_Linie), list_grid::Widget(CG_VolneLinie)});
}

}  // namespace velt::brenzo
