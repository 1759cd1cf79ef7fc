#include "VoviZ_TvarKce.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_RadaBodu.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_ReportValues.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "VoviZ_Dlg_1_TvarKce.h"
#include "VoviZ_Supp.h"
#include "Vovi_Base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace velt;
using velt::vovi::SetColourButton;
using velt::vovi::UnitFormatInto;

namespace {

constexpr double kSymbolSize = 2.0;      // mm, marks and labels
constexpr double kHighlightWidth = 0.8;  // mm, the current point
constexpr double kNormalWidth = 0.1;     // mm
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Vovi_TvarKce::StaticClass());
  return true;
}();

// A face point as drawn: x the abscissa X, y the depth Z.
TXYPt Drawn(const TQLRadaBodu& Row, std::int32_t I) {
  const TBodRady p = Row.GetPoint(I);
  return TXYPt{p.Y, p.X};
}

std::uint8_t State(const TQLRadaBodu& Row, std::int32_t I) { return Row.GetPoint(I).Marks; }

void SetState(TQLRadaBodu& Row, std::int32_t I, std::uint8_t Value) {
  TBodRady p = Row.GetPoint(I);
  p.Marks = Value;
  Row.PutPoint(I, p);
}

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

// --- TLayer_Vovi_TvarKce --------------------------------------------------------------------------

TLayer_Vovi_TvarKce::TLayer_Vovi_TvarKce(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVovi_TvarKce>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Vovi_TvarKce::~TLayer_Vovi_TvarKce() = default;

std::int32_t TLayer_Vovi_TvarKce::GetItemCount() {
  return Document ? Document->GetGeometrie().GetBody().GetCount() + 1 : 0;
}

bool TLayer_Vovi_TvarKce::OwnColours() const { return Active() || KreslitZadani; }

void TLayer_Vovi_TvarKce::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TQLRadaBodu& row = Document->GetGeometrie().GetBody();
  const std::int32_t n = row.GetCount();
  const bool own = OwnColours();
  World->SetPenColor(own ? Settings->BarvaKonstrukce : ColorSleepZadavani);
  World->SetPenWidth(TUnitsValue{Settings->TlCary, unMM});
  World->SetPenStyle(psSolid);
  World->SetTextHeight(TUnitsValue{kSymbolSize, unMM});
  World->SetTextFont(SharedTextFont(kNoteFont));
  if (Item == 0) {
    for (std::int32_t k = 1; k < n; ++k) World->LineXY(dfPen, Drawn(row, k), Drawn(row, k + 1), true);
    return;
  }
  if (Item < 1 || Item > n) return;
  const std::uint8_t state = State(row, Item);
  const bool current = (state & kVoviBodAktualni) && !KreslitZadani;
  TSymbolColors colours = MakeSymbolColors(ColorSleepZadavani);
  if (own) {
    if (current) {
      World->SetPenWidth(TUnitsValue{kHighlightWidth, unMM});
    } else {
      World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kNormalWidth, unMM});
    }
    if (!KreslitZadani && (state & kVoviBodVybrany))
      colours = MakeSymbolColors(kSelectionColour);
    else if (!KreslitZadani && (state & kVoviBodMazany))
      colours = MakeSymbolColors(kDeletionColour);
    else
      colours = MakeSymbolColors4(Settings->BarvaZnackyBodu, Settings->BarvaPopisBodu, colours.Spare,
                                  Settings->BarvaCislaBodu);
  }
  std::uint8_t parts = 0;
  if (IsDrawn(Settings->ZnackyBodu)) parts |= 1;
  if (Active() || (KreslitZadani && Settings->PopisBodu.Always)) parts |= 4;
  if (IsDrawn(Settings->CislaBodu)) parts |= 32;
  // The two-line label "[X;" / "Z]" in the length format; the symbol splits it at '#'.
  const TXYPt p = Drawn(row, Item);
  std::string label = XYPtToText(p, 2);
  if (const auto cr = label.find('\r'); cr != std::string::npos) label.replace(cr, 1, "#\r\n");
  const TUnitsValue arm{kSymbolSize, unMM};
  if (parts) DrawPointSymbol(*World, p, Item, arm, arm, parts, colours, label, true, 0);
}

bool TLayer_Vovi_TvarKce::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (Document && World && Item >= 1 && Item <= Document->GetGeometrie().GetBody().GetCount()) {
    const TXYPt p = Drawn(Document->GetGeometrie().GetBody(), Item);
    // About three pixels of the screen.
    return std::hypot(Pt.X - p.X, Pt.Y - p.Y) <= World->MMToWorld(0.8);
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Vovi_TvarKce::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (!Frame || Item < 1) return true;
  Frame->FocusRow(Item - 1);
  return false;
}

bool TLayer_Vovi_TvarKce::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                            TXYPt) {
  if (!Frame || Button != Qt::LeftButton || Item < 1) return true;
  if (Item == 1) {
    Error("Souřadnice počátku konstrukce nelze měnit.");
    return true;
  }
  Frame->ShowPointDialog(2, Item);
  return false;
}

void TLayer_Vovi_TvarKce::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Vovi_TvarKce::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

std::int32_t TLayer_Vovi_TvarKce::GetDimensionCount(std::int32_t) { return 1; }
bool TLayer_Vovi_TvarKce::IsDimensionShown(std::int32_t, std::int32_t) { return true; }
bool TLayer_Vovi_TvarKce::IsDimensionEditable(std::int32_t, std::int32_t) { return false; }

void TLayer_Vovi_TvarKce::DrawItemDimension(std::int32_t Item, std::int32_t) {
  if (!Document) return;
  const TQLRadaBodu& row = Document->GetGeometrie().GetBody();
  const std::int32_t n = row.GetCount();
  if (n < 1 || Item != n || !IsDrawn(Settings->CelkoveKoty)) return;
  double xmin = Drawn(row, 1).X;
  for (std::int32_t k = 2; k <= n; ++k) xmin = std::min(xmin, Drawn(row, k).X);
  const TColor colour = OwnColours() ? Settings->BarvaCelkoveKoty : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  TDimensionGeometry g;
  Dimension()->DrawDimension(TXYPt{xmin, 0.0}, TXYPt{xmin, row.LastX()},
                             FormatFloatByAttr(Dimension()->AttrFormat(), true, row.LastX()), 1, 0, true, g);
}

// --- TSubForm_Vovi_TvarKce ------------------------------------------------------------------------

TSubForm_Vovi_TvarKce::TSubForm_Vovi_TvarKce(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vovi_TvarKce"));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(650, 140);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  CG_GeometrieKce = new TCellGrid(this);
  CG_GeometrieKce->setObjectName(QStringLiteral("CG_GeometrieKce"));
  CG_GeometrieKce->SetMode(cmListbox);
  CG_GeometrieKce->Appereance().SetHeaderRowCount(1);
  FC_Y = new TFloatEditCell(this);
  FC_X = new TFloatEditCell(this);
  const QString unit = QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity));
  for (TFloatEditCell* cell : {FC_Y, FC_X}) {
    UnitFormatInto(cell->AttrFormat(), ql_unit::kMainLength);
    cell->AttrFormat()->SetPlaces(11);
    cell->AttrRange()->SetMin(-1e99);
    cell->AttrRange()->SetMax(1e99);
    cell->AttrRange()->SetAllowEmpty(false);
    TColumn* column = CG_GeometrieKce->Columns().Add();
    column->SetCell(cell);
    column->SetEnabled(false);
    column->SetWidth(120);
    column->Header().Row0()->SetCaption((cell == FC_Y ? QStringLiteral("Hloubka ") : QStringLiteral("Pořadnice X ")) +
                                        unit);
  }
  CG_GeometrieKce->SetScrollbars(ssVertical);
  CG_GeometrieKce->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_GeometrieKce->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_GeometrieKce->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_GeometrieKce->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TQLRadaBodu* row = Body();
    if (!row || Row < 0 || Row >= row->GetCount()) return;
    const TBodRady p = row->GetPoint(Row + 1);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  CG_GeometrieKce->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (Updating) return;
    HighlightPoint(Row);
    UpdateButtons();
  };
  CG_GeometrieKce->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TQLRadaBodu* row = Body();
    if (!row || Row < 0 || Row >= row->GetCount()) return;
    // The origin and the toe are never deleted, so they cannot be selected.
    if (Selected && (Row == 0 || Row == row->GetCount() - 1)) {
      CG_GeometrieKce->Rows().SetLSelected(Row, false);
      return;
    }
    SetRowMarks(*row, Row + 1, kVoviBodVybrany, Selected);
    RedrawItem(Row + 1);
  };
  CG_GeometrieKce->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_GeometrieKce, 1);

  const TPointRowButtons buttons = MakePointRowButtons(
      this, [this] { BB_PridatClick(); }, [this] { BB_EditovatClick(); }, [this] { BB_OdstranitClick(); });
  BB_Pridat = buttons.Pridat;
  BB_Editovat = buttons.Editovat;
  BB_Odstranit = buttons.Odstranit;
  QVBoxLayout* side = buttons.Column;
  auto* thickness = new QHBoxLayout;
  thickness->addWidget(new QLabel(QString::fromUtf8("Tloušťka bet. krytu :"), this));
  FE_TlBetKrytu = new TFloatEdit(this);
  FE_TlBetKrytu->setObjectName(QStringLiteral("FE_TlBetKrytu"));
  UnitFormatInto(FE_TlBetKrytu->AttrFormat(), ql_unit::kMainLength);
  FE_TlBetKrytu->AttrFormat()->SetPlaces(11);
  FE_TlBetKrytu->AttrFormat()->SetDecPlaces(2);
  FE_TlBetKrytu->AttrRange()->SetMin(0.05);
  FE_TlBetKrytu->AttrRange()->SetMax(10);
  FE_TlBetKrytu->AttrRange()->SetAllowEmpty(false);
  FE_TlBetKrytu->setFixedWidth(80);
  thickness->addWidget(FE_TlBetKrytu);
  thickness->addWidget(new QLabel(unit, this));
  side->addLayout(thickness);
  side->addStretch();
  layout->addLayout(side);
  FE_TlBetKrytu->OnChangedValue = [this](TCustomTextEdit*) { FE_TlBetKrytuChangedValue(); };
  UpdateButtons();
}

void TSubForm_Vovi_TvarKce::Refresh() { SetDocument(Document); }

TQLRadaBodu* TSubForm_Vovi_TvarKce::Body() const { return Document ? &Document->GetGeometrie().GetBody() : nullptr; }

void TSubForm_Vovi_TvarKce::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TVoviBase*>(Value);
  CG_GeometrieKce->Rows().SetCount(Body() ? Body()->GetCount() : 0);
  CG_GeometrieKce->Cells()->RefreshAll();
  if (Document) FE_TlBetKrytu->SetValue(Document->GetGeometrie().TloustkaKrytu);
  updatingGuard.Release();
  UpdateButtons();
}

void TSubForm_Vovi_TvarKce::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TQLRadaBodu* row = Body();
  if (!row) return;
  velt::ScopedFlag updatingGuard(Updating);
  ShowRowMarks(*row, *CG_GeometrieKce);
  updatingGuard.Release();
  HighlightPoint(FocusedRow());
  UpdateButtons();
}

std::int32_t TSubForm_Vovi_TvarKce::FocusedRow() const { return CG_GeometrieKce->Cells()->FocusedRow(); }

void TSubForm_Vovi_TvarKce::FocusRow(std::int32_t Row) {
  CG_GeometrieKce->Cells()->SetFocusedRow(Row);
  HighlightPoint(Row);
  UpdateButtons();
}

void TSubForm_Vovi_TvarKce::RedrawLayer() {
  if (Layer) Layer->Refresh();
}

void TSubForm_Vovi_TvarKce::RedrawItem(std::int32_t Point) {
  if (!Layer) return;
  Layer->InvalidateItem(Point);
  Layer->RefreshItem(Point);
}

void TSubForm_Vovi_TvarKce::HighlightPoint(std::int32_t Row) {
  if (TQLRadaBodu* row = Body()) MoveCurrentMark(*row, Row, [this](std::int32_t Point) { RedrawItem(Point); });
}

void TSubForm_Vovi_TvarKce::UpdateButtons() {
  const std::int32_t row = FocusedRow(), count = CG_GeometrieKce->Rows().Count();
  BB_Editovat->setEnabled(row > 0 && row < count);
  BB_Odstranit->setEnabled(row > 0 && row < count && count > 2);
}

void TSubForm_Vovi_TvarKce::RefreshRows() { CG_GeometrieKce->Cells()->RefreshAll(); }

void TSubForm_Vovi_TvarKce::GeometryChanged() {
  if (Layer) Layer->Invalidate();
  if (Document) Document->GeometryChanged();
  RedrawLayer();
}

void TSubForm_Vovi_TvarKce::FE_TlBetKrytuChangedValue() {
  if (Updating || !Document) return;
  bool valid = false;
  const double value = FE_TlBetKrytu->TextToValue(FE_TlBetKrytu->text(), &valid);
  if (!valid || value < 0.05 || value > 10) return;
  Document->GetGeometrie().TloustkaKrytu = value;
  GeometryChanged();
}

bool TSubForm_Vovi_TvarKce::ShowPointDialog(std::int32_t Mode, std::int32_t Index) {
  bool confirmed = false;
  try {
    TVoviZ_Dlg_1TvarKce dialog(this);
    dialog.InitDialog(Mode, 0.0, 0.0, Index);
    const QPoint above = CG_GeometrieKce->mapToGlobal(QPoint(0, 0));
    const QPoint below = CG_GeometrieKce->mapToGlobal(QPoint(0, CG_GeometrieKce->height()));
    PlaceFormAtPoint(&dialog, below, above);
    confirmed = dialog.exec() == QDialog::Accepted;
    if (Mode == 2) FocusRow(dialog.Index - 1);
  } catch (const Exception&) {
    confirmed = false;
  }
  UpdateButtons();
  return confirmed;
}

void TSubForm_Vovi_TvarKce::BB_PridatClick() { ShowPointDialog(1, 0); }

void TSubForm_Vovi_TvarKce::BB_EditovatClick() {
  const std::int32_t row = FocusedRow();
  if (!Body() || row < 0 || row >= Body()->GetCount()) return;
  if (row == 0) {
    Error("Souřadnice počátku konstrukce nelze měnit.");
    return;
  }
  ShowPointDialog(2, row + 1);
}

void TSubForm_Vovi_TvarKce::BB_OdstranitClick() {
  TQLRadaBodu* row = Body();
  if (!row) return;
  TRows& rows = CG_GeometrieKce->Rows();
  const std::int32_t count = rows.Count();
  const std::int32_t focused = FocusedRow();
  if (focused == 0) {
    Error("První bod nelze vypustit.");
    return;
  }
  std::vector<std::uint8_t> before;
  for (std::int32_t i = 1; i <= row->GetCount(); ++i) before.push_back(State(*row, i));
  auto mark = [&](std::int32_t K) {
    SetState(*row, K, static_cast<std::uint8_t>((State(*row, K) | kVoviBodMazany) & ~kVoviBodVybrany));
    RedrawItem(K);
  };
  std::string msg;
  std::int32_t err = 0;
  if (rows.LSelectedCount() == 0) {
    if (focused < 0 || focused >= count) {
      Error("Pozice pro zrušení hodnoty v řádku není správně nastavena.");
      return;
    }
    const std::int32_t k = focused + 1;
    mark(k);
    const TBodRady p = row->GetPoint(k);
    const std::string unit = tl::QuantityUnit(tl::kLengthQuantity);
    const std::string question = "Chcete vypustit bod:\rX: " + FormatFloatByAttr(FC_X->AttrFormat(), true, p.Y) +
                                 unit + "\rZ: " + FormatFloatByAttr(FC_Y->AttrFormat(), true, p.X) + unit;
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      row->DeletePoint(k, err, msg);
      if (err == 0) {
        rows.Delete(focused);
        RefreshRows();
        GeometryChanged();
        UpdateButtons();
        return;
      }
      Error(msg);
    }
    SetState(*row, k, before[static_cast<std::size_t>(k - 1)]);
    RedrawItem(k);
    return;
  }
  const std::int32_t selected = rows.LSelectedCount();
  for (std::int32_t i = 1; i <= row->GetCount(); ++i)
    if (i - 1 < count && rows.LSelected(i - 1)) mark(i);
  char question[160];
  std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané vrcholy (aktuální počet: %d z %d)",
                selected, count);
  if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
    for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
      SetState(*row, i, before[static_cast<std::size_t>(i - 1)]);
      RedrawItem(i);
    }
    return;
  }
  // The flag bytes of the points that stay, in their order.
  std::vector<std::uint8_t> kept;
  velt::ScopedFlag updatingGuard(Updating);
  std::int32_t r = 0;
  while (r < rows.Count()) {
    if (rows.LSelected(r)) {
      row->DeletePoint(r + 1, err, msg);
      if (err != 0) {
        Error(msg);
        break;
      }
      rows.Delete(r);
      before.erase(before.begin() + r);
    } else {
      ++r;
    }
  }
  updatingGuard.Release();
  for (std::int32_t i = 1; i <= row->GetCount() && i <= static_cast<std::int32_t>(before.size()); ++i)
    SetState(*row, i, before[static_cast<std::size_t>(i - 1)]);
  RefreshRows();
  GeometryChanged();
  UpdateButtons();
}

// --- TSubForm_NastaveniVovi_TvarKce ---------------------------------------------------------------

TSubForm_NastaveniVovi_TvarKce::TSubForm_NastaveniVovi_TvarKce(QWidget* Parent)
    : TVoviSettingsPage(Parent, "TSubForm_NastaveniVovi_TvarKce", QString::fromUtf8("Kreslení konstrukce"), 300, 160) {
  auto* grid = new QGridLayout(GB_Group);
  grid->addWidget(new QLabel(QStringLiteral("Konstrukce:"), GB_Group), 0, 0);
  BB_BarvaKonstrukce = ColourButton("BB_BarvaKonstrukce");
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  auto* width = new QHBoxLayout;
  width->addWidget(new QLabel(QString::fromUtf8("Tl. čáry:"), GB_Group));
  FE_TlCary = new TFloatEdit(GB_Group);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  FE_TlCary->AttrRange()->SetMin(0);
  FE_TlCary->AttrRange()->SetIncludeMin(false);
  FE_TlCary->AttrRange()->SetMax(10);
  FE_TlCary->setFixedWidth(50);
  width->addWidget(FE_TlCary);
  width->addWidget(new QLabel(QStringLiteral("[mm]"), GB_Group));
  grid->addLayout(width, 0, 3);
  const struct {
    const char* label;
    QCheckBox** check;
    const char* checkName;
    QPushButton** button;
    const char* buttonName;
  } rows[] = {{"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty"},
              {"Značky bodů:", &CB_ZnackyBodu, "CB_ZnackyBodu", &BB_BarvaZnackyBodu, "BB_BarvaZnackyBodu"},
              {"Popis bodů:", &CB_PopisBodu, "CB_PopisBodu", &BB_BarvaPopisBodu, "BB_BarvaPopisBodu"},
              {"Čísla bodů:", &CB_CislaBodu, "CB_CislaBodu", &BB_BarvaCislaBodu, "BB_BarvaCislaBodu"}};
  int r = 1;
  for (const auto& row : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), GB_Group), r, 0);
    *row.check = DrawCheck(row.checkName);
    grid->addWidget(*row.check, r, 1);
    *row.button = ColourButton(row.buttonName);
    grid->addWidget(*row.button, r, 2);
    ++r;
  }
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { CB_CelkoveKotyClick(); };
  const struct {
    QPushButton* button;
    TColor TNastaveniVovi_TvarKce::*colour;
  } colours[] = {{BB_BarvaKonstrukce, &TNastaveniVovi_TvarKce::BarvaKonstrukce},
                 {BB_BarvaCelkoveKoty, &TNastaveniVovi_TvarKce::BarvaCelkoveKoty},
                 {BB_BarvaZnackyBodu, &TNastaveniVovi_TvarKce::BarvaZnackyBodu},
                 {BB_BarvaPopisBodu, &TNastaveniVovi_TvarKce::BarvaPopisBodu},
                 {BB_BarvaCislaBodu, &TNastaveniVovi_TvarKce::BarvaCislaBodu}};
  for (const auto& c : colours) {
    const auto member = c.colour;
    connect(c.button, &QPushButton::clicked, this, [this, member] {
      if (Layer) EditColour(Layer->Settings.get()->*member);
    });
  }
}

void TSubForm_NastaveniVovi_TvarKce::Setup(TLayer_Vovi_TvarKce* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  PageLayer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniVovi_TvarKce::LoadControls() {
  if (!Layer) return;
  const TNastaveniVovi_TvarKce& s = *Layer->Settings;
  const velt::ScopedFlag loadingGuard(Loading);
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  CB_ZnackyBodu->setChecked(s.ZnackyBodu.Always);
  CB_PopisBodu->setChecked(s.PopisBodu.Always);
  CB_CislaBodu->setChecked(s.CislaBodu.Always);
  SetColourButton(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColourButton(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColourButton(BB_BarvaZnackyBodu, s.BarvaZnackyBodu);
  SetColourButton(BB_BarvaPopisBodu, s.BarvaPopisBodu);
  SetColourButton(BB_BarvaCislaBodu, s.BarvaCislaBodu);
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
}

void TSubForm_NastaveniVovi_TvarKce::StoreControls() {
  if (!Layer) return;
  TNastaveniVovi_TvarKce& s = *Layer->Settings;
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.ZnackyBodu.Always = CB_ZnackyBodu->isChecked();
  s.PopisBodu.Always = CB_PopisBodu->isChecked();
  s.CislaBodu.Always = CB_CislaBodu->isChecked();
  bool valid = false;
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  if (valid && width > 0 && width <= 10) s.TlCary = width;
}

void TSubForm_NastaveniVovi_TvarKce::CB_CelkoveKotyClick() {
  if (Loading || !Layer) return;
  Layer->Invalidate();
  StoreControls();
  SettingsChanged();
}
