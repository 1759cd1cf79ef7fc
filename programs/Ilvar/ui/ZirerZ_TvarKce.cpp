#include "ZirerZ_TvarKce.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_RadaBodu.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_ReportValues.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "ZirerZ_Dlg_1_TvarKce.h"
#include "Zirer_Base.h"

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

namespace {

constexpr double kSymbolSize = 2.0;     // mm, markers and labels
constexpr double kHighlightWidth = 0.8;  // mm, the current point
constexpr double kNormalWidth = 0.1;     // mm
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Zirer_TvarKce::StaticClass());
  return true;
}();

// A shape point as drawn: x the horizontal coordinate X, y the depth z.
TXYPt Drawn(const TQLRadaBodu& Row, std::int32_t I) {
  const TBodRady p = Row.GetPoint(I);
  return TXYPt{p.Y, p.X};
}

QString ColourStyle(TColor C) {
  return QStringLiteral("background-color: #%1%2%3;")
      .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

void SetColourStyle(QPushButton* Button, TColor C) {
  const QString style = ColourStyle(C);
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
  Button->setProperty("Tag", static_cast<int>(C));
}

}  // namespace

std::uint8_t TvarKceState(const TQLRadaBodu& Row, std::int32_t I) { return Row.GetPoint(I).Marks; }

void SetTvarKceState(TQLRadaBodu& Row, std::int32_t I, std::uint8_t State) {
  TBodRady p = Row.GetPoint(I);
  p.Marks = State;
  Row.PutPoint(I, p);
}

// --- TLayer_Zirer_TvarKce ------------------------------------------------------------------------

TLayer_Zirer_TvarKce::TLayer_Zirer_TvarKce(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniZirer_TvarKce>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Zirer_TvarKce::~TLayer_Zirer_TvarKce() = default;

std::int32_t TLayer_Zirer_TvarKce::GetItemCount() { return Document ? Document->GetTvarKce().GetCount() + 1 : 0; }

bool TLayer_Zirer_TvarKce::OwnColours() const { return Active() || KreslitZadani; }

void TLayer_Zirer_TvarKce::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World) return;
  const TQLRadaBodu& row = Document->GetTvarKce();
  const std::int32_t n = row.GetCount();
  const bool own = OwnColours();
  World->SetPenColor(own ? Settings->BarvaKonstrukce : ColorSleepZadavani);
  World->SetPenWidth(TUnitsValue{Settings->TlCary, unMM});
  World->SetPenStyle(psSolid);
  World->SetTextHeight(TUnitsValue{kSymbolSize, unMM});
  // The labels are written in the drawings' common font, sized in paper millimetres, so that
  // they keep their size whatever font the item drawn before left in the world.
  World->SetTextFont(SharedTextFont(kNoteFont));
  if (Item == 0) {
    for (std::int32_t k = 1; k < n; ++k) World->LineXY(dfPen, Drawn(row, k), Drawn(row, k + 1), true);
  } else if (Item >= 1 && Item <= n) {
    const std::uint8_t state = TvarKceState(row, Item);
    const bool current = (state & kTvarKceAktualni) && !KreslitZadani;
    TSymbolColors colours = MakeSymbolColors(ColorSleepZadavani);
    if (own) {
      World->SetPenWidth(TUnitsValue{current ? kHighlightWidth : kNormalWidth, unMM});
      if (!KreslitZadani && (state & kTvarKceVybrany))
        colours = MakeSymbolColors(kSelectionColour);
      else if (!KreslitZadani && (state & kTvarKceMazany))
        colours = MakeSymbolColors(kDeletionColour);
      else
        colours = MakeSymbolColors4(Settings->BarvaZnackyBodu, Settings->BarvaPopisBodu, colours.Spare,
                                    Settings->BarvaCislaBodu);
    } else {
      World->SetPenWidth(TUnitsValue{kNormalWidth, unMM});
    }
    std::uint8_t parts = 0;
    if (IsDrawn(Settings->KreslitZnackyBodu)) parts |= 1;
    if (IsDrawn(Settings->KreslitPopisBodu) || current) parts |= 4;
    if (IsDrawn(Settings->KreslitCislaBodu)) parts |= 32;
    // The two-line label "[X;" / "z]" in the length format; the symbol splits it at '#'.
    const TXYPt p = Drawn(row, Item);
    std::string label = XYPtToText(p, 2);
    if (const auto cr = label.find('\r'); cr != std::string::npos) label.replace(cr, 1, "#\r\n");
    const TUnitsValue arm{kSymbolSize, unMM};
    if (parts) DrawPointSymbol(*World, p, Item, arm, arm, parts, colours, label, true, 0);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

bool TLayer_Zirer_TvarKce::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (Document && World && Item >= 1 && Item <= Document->GetTvarKce().GetCount()) {
    const TXYPt p = Drawn(Document->GetTvarKce(), Item);
    return std::hypot(Pt.X - p.X, Pt.Y - p.Y) <= World->MMToWorld(3.0);
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Zirer_TvarKce::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (Frame && Item >= 1) Frame->FocusRow(Item - 1);
  return false;
}

bool TLayer_Zirer_TvarKce::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                             TXYPt) {
  if (!Frame || Button != Qt::LeftButton || Item < 1) return true;
  if (Item == 1) {
    AppMessageDlg("Souřadnice počátku konstrukce nelze měnit.", mkError, mbOK, 0, -1);
    return true;
  }
  Frame->OpenDialog(2, Item);
  return false;
}

void TLayer_Zirer_TvarKce::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Zirer_TvarKce::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

std::int32_t TLayer_Zirer_TvarKce::GetDimensionCount(std::int32_t) { return 1; }
bool TLayer_Zirer_TvarKce::IsDimensionShown(std::int32_t, std::int32_t) { return true; }
bool TLayer_Zirer_TvarKce::IsDimensionEditable(std::int32_t, std::int32_t) { return false; }

void TLayer_Zirer_TvarKce::DrawItemDimension(std::int32_t Item, std::int32_t) {
  if (!Document) return;
  const TQLRadaBodu& row = Document->GetTvarKce();
  const std::int32_t n = row.GetCount();
  if (n < 1 || Item != n || !IsDrawn(Settings->KreslitCelkoveKoty)) return;
  double xmin = Drawn(row, 1).X;
  for (std::int32_t k = 2; k <= n; ++k) xmin = std::min(xmin, Drawn(row, k).X);
  const TColor colour = OwnColours() ? Settings->BarvaCelkoveKoty : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  const double length = Document->GetAktZirerFaze() ? Document->GetAktZirerFaze()->GetKonstrukce().H : row.LastX();
  TDimensionGeometry g;
  // The dimension is part of the picture the view is fitted to.
  Dimension()->DrawDimension(TXYPt{xmin, 0.0}, TXYPt{xmin, row.LastX()},
                             FormatFloatByAttr(Dimension()->AttrFormat(), true, length), 1, 0, true, g);
}

// --- TSubForm_Zirer_TvarKce ----------------------------------------------------------------------

namespace {

void LengthFormatInto(TFloatFormatAttr* Format) {
  if (const auto unit = QLUnit(ql_unit::kMainLength)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Format->AssignFromIntf(format.Get());
  }
}

QString LengthUnitCaption() { return QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity)); }

}  // namespace

TSubForm_Zirer_TvarKce::TSubForm_Zirer_TvarKce(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Zirer_TvarKce"));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(400, 150);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  CG_GeometrieKce = new TCellGrid(this);
  CG_GeometrieKce->setObjectName(QStringLiteral("CG_GeometrieKce"));
  CG_GeometrieKce->SetMode(cmListbox);
  CG_GeometrieKce->Appereance().SetHeaderRowCount(1);
  FC_Y = new TFloatEditCell(this);
  FC_X = new TFloatEditCell(this);
  const QString unit = LengthUnitCaption();
  const struct {
    TFloatEditCell* cell;
    QString caption;
  } columns[] = {{FC_Y, QStringLiteral("Hloubka ") + unit}, {FC_X, QStringLiteral("Pořadnice X ") + unit}};
  for (const auto& c : columns) {
    LengthFormatInto(c.cell->AttrFormat());
    c.cell->AttrFormat()->SetPlaces(11);
    c.cell->AttrRange()->SetMin(c.cell == FC_Y ? 0.0 : -kLengthLimit);
    c.cell->AttrRange()->SetMax(kLengthLimit);
    c.cell->AttrRange()->SetAllowEmpty(false);
    TColumn* column = CG_GeometrieKce->Columns().Add();
    column->SetCell(c.cell);
    column->SetEnabled(false);
    column->SetWidth(120);
    column->Header().Row0()->SetCaption(c.caption);
  }
  CG_GeometrieKce->SetScrollbars(ssVertical);
  CG_GeometrieKce->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_GeometrieKce->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_GeometrieKce->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_GeometrieKce->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TQLRadaBodu* row = Shape();
    if (!row || Row < 0 || Row >= row->GetCount()) return;
    const TBodRady p = row->GetPoint(Row + 1);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  CG_GeometrieKce->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (Updating) return;
    SetCurrentPoint(Row);
    UpdateButtons();
  };
  CG_GeometrieKce->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TQLRadaBodu* row = Shape();
    if (!row || Row < 0 || Row >= row->GetCount()) return;
    // The origin and the foot of the structure are never deleted, so they cannot be selected.
    if (Selected && (Row == 0 || Row == row->GetCount() - 1)) {
      CG_GeometrieKce->Rows().SetLSelected(Row, false);
      return;
    }
    SetRowMarks(*row, Row + 1, kTvarKceVybrany, Selected);
    RedrawItem(Row + 1);
  };
  CG_GeometrieKce->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_GeometrieKce, 1);

  const TPointRowButtons buttons = MakePointRowButtons(
      this, [this] { BB_PridatClick(); }, [this] { BB_EditovatClick(); }, [this] { BB_OdstranitClick(); });
  BB_Pridat = buttons.Pridat;
  BB_Editovat = buttons.Editovat;
  BB_Odstranit = buttons.Odstranit;
  buttons.Column->addStretch();
  layout->addLayout(buttons.Column);
  UpdateButtons();
}

void TSubForm_Zirer_TvarKce::Refresh() { SetDocument(Document); }

TQLRadaBodu* TSubForm_Zirer_TvarKce::Shape() const { return Document ? &Document->GetTvarKce() : nullptr; }

void TSubForm_Zirer_TvarKce::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TZirerBase*>(Value);
  CG_GeometrieKce->Rows().SetCount(Shape() ? Shape()->GetCount() : 0);
  CG_GeometrieKce->Cells()->RefreshAll();
  updatingGuard.Release();
  UpdateButtons();
}

void TSubForm_Zirer_TvarKce::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TQLRadaBodu* row = Shape();
  if (!row) return;
  velt::ScopedFlag updatingGuard(Updating);
  ShowRowMarks(*row, *CG_GeometrieKce);
  updatingGuard.Release();
  SetCurrentPoint(FocusedRow());
  UpdateButtons();
}

std::int32_t TSubForm_Zirer_TvarKce::FocusedRow() const { return CG_GeometrieKce->Cells()->FocusedRow(); }

void TSubForm_Zirer_TvarKce::FocusRow(std::int32_t Row) {
  CG_GeometrieKce->Cells()->SetFocusedRow(Row);
  // Focusing the focused row again makes its point current all the same.
  SetCurrentPoint(Row);
  UpdateButtons();
}

void TSubForm_Zirer_TvarKce::RedrawLayer() {
  if (Layer) Layer->Refresh();
}

void TSubForm_Zirer_TvarKce::RedrawItem(std::int32_t Point) {
  if (!Layer) return;
  Layer->InvalidateItem(Point);
  Layer->RefreshItem(Point);
}

void TSubForm_Zirer_TvarKce::SetCurrentPoint(std::int32_t Row) {
  if (TQLRadaBodu* row = Shape()) MoveCurrentMark(*row, Row, [this](std::int32_t Point) { RedrawItem(Point); });
}

void TSubForm_Zirer_TvarKce::UpdateButtons() {
  const std::int32_t row = FocusedRow(), count = CG_GeometrieKce->Rows().Count();
  BB_Editovat->setEnabled(row > 0 && row < count);
  BB_Odstranit->setEnabled(row > 0 && row < count - 1);
}

void TSubForm_Zirer_TvarKce::RefreshRows() { CG_GeometrieKce->Cells()->RefreshAll(); }

bool TSubForm_Zirer_TvarKce::InsertPoint(double Z, double X) {
  TQLRadaBodu* row = Shape();
  if (!row) return false;
  std::int32_t mode = 0;
  for (;;) {
    std::string msg;
    std::int32_t index = -1, result = -1;
    row->InsertPoint(TXYPt{Z, X}, mode, msg, index, result);
    switch (result) {
      case 0:
        CG_GeometrieKce->Rows().SetCount(row->GetCount());
        FocusRow(index - 1);
        return true;
      case 1: AppMessageDlg(msg, mkError, mbOK, 0, -1); return false;
      case 2:
        switch (AskLeftRight(msg)) {
          case kAnswerLeft: mode = 1; break;
          case kAnswerRight: mode = 2; break;
          default: return false;
        }
        break;
      default: return false;
    }
  }
}

void TSubForm_Zirer_TvarKce::OpenDialog(std::int32_t Mode, std::int32_t Index) {
  TZirerZ_Dlg_1TvarKce dialog(this);
  dialog.Init(Mode, 0.0, 0.0, Index);
  const QPoint above = CG_GeometrieKce->mapToGlobal(QPoint(0, 0));
  const QPoint below = CG_GeometrieKce->mapToGlobal(QPoint(0, CG_GeometrieKce->height()));
  PlaceFormAtPoint(&dialog, below, above);
  dialog.exec();
  UpdateButtons();
}

void TSubForm_Zirer_TvarKce::BB_PridatClick() { OpenDialog(1, 0); }

void TSubForm_Zirer_TvarKce::BB_EditovatClick() {
  const std::int32_t row = FocusedRow();
  if (!Shape() || row < 0 || row >= Shape()->GetCount()) return;
  if (row == 0) {
    AppMessageDlg("Souřadnice počátku konstrukce nelze měnit.", mkError, mbOK, 0, -1);
    return;
  }
  OpenDialog(2, row + 1);
}

void TSubForm_Zirer_TvarKce::BB_OdstranitClick() {
  TQLRadaBodu* row = Shape();
  if (!row) return;
  TRows& rows = CG_GeometrieKce->Rows();
  const std::int32_t count = rows.Count();
  const std::int32_t focused = FocusedRow();
  std::string msg;
  std::int32_t err = 0;
  if (rows.LSelectedCount() == 0) {
    if (focused == 0 || focused == count - 1) {
      AppMessageDlg("První a poslední bod nelze vypustit.", mkError, mbOK, 0, -1);
      return;
    }
    if (focused < 0 || focused >= count) {
      AppMessageDlg("Pozice pro zrušení hodnoty v řádku není správně nastavena.", mkError, mbOK, 0, -1);
      return;
    }
    const std::int32_t k = focused + 1;
    const std::uint8_t before = TvarKceState(*row, k);
    SetTvarKceState(*row, k, static_cast<std::uint8_t>((before | kTvarKceMazany) & ~kTvarKceVybrany));
    RedrawItem(k);
    const TBodRady p = row->GetPoint(k);
    const std::string unit = tl::QuantityUnit(tl::kLengthQuantity);
    const std::string question = "Chcete vypustit bod:\rX: " + FormatFloatByAttr(FC_X->AttrFormat(), true, p.Y) +
                                 unit + "\rZ: " + FormatFloatByAttr(FC_Y->AttrFormat(), true, p.X) + unit;
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      SetTvarKceState(*row, k, before);
      RedrawItem(k);
      return;
    }
    if (Layer) Layer->Invalidate();
    row->DeletePointUnchecked(k, err, msg);
    rows.Delete(focused);
  } else {
    std::vector<std::uint8_t> before;
    const std::int32_t selected = rows.LSelectedCount();
    for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
      before.push_back(TvarKceState(*row, i));
      if (i - 1 < count && rows.LSelected(i - 1)) {
        SetTvarKceState(*row, i, static_cast<std::uint8_t>((before.back() | kTvarKceMazany) & ~kTvarKceVybrany));
        RedrawItem(i);
      }
    }
    char question[160];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané vrcholy (aktuální počet: %d z %d)",
                  selected, count);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
        SetTvarKceState(*row, i, before[static_cast<std::size_t>(i - 1)]);
        if (i - 1 < count && rows.LSelected(i - 1)) RedrawItem(i);
      }
      return;
    }
    if (Layer) Layer->Invalidate();
    const velt::ScopedFlag updatingGuard(Updating);
    std::int32_t r = 0;
    while (r < rows.Count()) {
      if (rows.LSelected(r)) {
        row->DeletePointUnchecked(r + 1, err, msg);
        rows.Delete(r);
      } else {
        ++r;
      }
    }
  }
  Document->InvalidateResults();
  RefreshRows();
  RedrawLayer();
  UpdateButtons();
}

// --- TSubForm_NastaveniZirer_TvarKce -------------------------------------------------------------

TSubForm_NastaveniZirer_TvarKce::TSubForm_NastaveniZirer_TvarKce(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniZirer_TvarKce"));
  GB_KresleniKonstrukce = new QGroupBox(QStringLiteral("Kreslení konstrukce"), this);
  GB_KresleniKonstrukce->setGeometry(4, 4, 300, 160);
  auto* grid = new QGridLayout(GB_KresleniKonstrukce);
  auto button = [this](const char* Name) {
    auto* b = new QPushButton(GB_KresleniKonstrukce);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  auto check = [this](const char* Name) {
    auto* c = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniKonstrukce);
    c->setObjectName(QLatin1String(Name));
    return c;
  };
  grid->addWidget(new QLabel(QStringLiteral("Konstrukce:"), GB_KresleniKonstrukce), 0, 0);
  BB_BarvaKonstrukce = button("BB_BarvaKonstrukce");
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  auto* width = new QHBoxLayout;
  width->addWidget(new QLabel(QStringLiteral("Tl. čáry:"), GB_KresleniKonstrukce));
  FE_TlCary = new TFloatEdit(GB_KresleniKonstrukce);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  FE_TlCary->AttrRange()->SetMin(0);
  FE_TlCary->AttrRange()->SetIncludeMin(false);
  FE_TlCary->AttrRange()->SetMax(10);
  FE_TlCary->setFixedWidth(50);
  width->addWidget(FE_TlCary);
  width->addWidget(new QLabel(QStringLiteral("[mm]"), GB_KresleniKonstrukce));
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
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), GB_KresleniKonstrukce), r, 0);
    *row.check = check(row.checkName);
    grid->addWidget(*row.check, r, 1);
    *row.button = button(row.buttonName);
    grid->addWidget(*row.button, r, 2);
    connect(*row.check, &QCheckBox::clicked, this, [this] { CB_CelkoveKotyClick(); });
    ++r;
  }
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { CB_CelkoveKotyClick(); };
  const struct {
    QPushButton* button;
    TColor TNastaveniZirer_TvarKce::*colour;
  } colours[] = {{BB_BarvaKonstrukce, &TNastaveniZirer_TvarKce::BarvaKonstrukce},
                 {BB_BarvaCelkoveKoty, &TNastaveniZirer_TvarKce::BarvaCelkoveKoty},
                 {BB_BarvaZnackyBodu, &TNastaveniZirer_TvarKce::BarvaZnackyBodu},
                 {BB_BarvaPopisBodu, &TNastaveniZirer_TvarKce::BarvaPopisBodu},
                 {BB_BarvaCislaBodu, &TNastaveniZirer_TvarKce::BarvaCislaBodu}};
  for (const auto& c : colours) {
    const auto member = c.colour;
    connect(c.button, &QPushButton::clicked, this, [this, member] {
      if (Layer) EditColour(Layer->Settings.get()->*member);
    });
  }
}

void TSubForm_NastaveniZirer_TvarKce::Setup(TLayer_Zirer_TvarKce* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniZirer_TvarKce::LoadControls() {
  if (!Layer) return;
  const TNastaveniZirer_TvarKce& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  CB_CelkoveKoty->setChecked(s.KreslitCelkoveKoty.Always);
  CB_ZnackyBodu->setChecked(s.KreslitZnackyBodu.Always);
  CB_PopisBodu->setChecked(s.KreslitPopisBodu.Always);
  CB_CislaBodu->setChecked(s.KreslitCislaBodu.Always);
  SetColourStyle(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColourStyle(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColourStyle(BB_BarvaZnackyBodu, s.BarvaZnackyBodu);
  SetColourStyle(BB_BarvaPopisBodu, s.BarvaPopisBodu);
  SetColourStyle(BB_BarvaCislaBodu, s.BarvaCislaBodu);
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
}

void TSubForm_NastaveniZirer_TvarKce::StoreControls() {
  if (!Layer) return;
  TNastaveniZirer_TvarKce& s = *Layer->Settings;
  // Only the "always" switch belongs to the page; the one for the active layer stays.
  s.KreslitCelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.KreslitZnackyBodu.Always = CB_ZnackyBodu->isChecked();
  s.KreslitPopisBodu.Always = CB_PopisBodu->isChecked();
  s.KreslitCislaBodu.Always = CB_CislaBodu->isChecked();
  bool valid = false;
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  if (valid && width > 0 && width <= 10) s.TlCary = width;
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniZirer_TvarKce::CB_CelkoveKotyClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  StoreControls();
  Layer->Refresh();
}

void TSubForm_NastaveniZirer_TvarKce::EditColour(TColor& Colour) {
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  Layer->Invalidate();
  Colour = c;
  LoadControls();
  Layer->Refresh();
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniZirer_TvarKce::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniZirer_TvarKce::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  GB_KresleniKonstrukce->resize(std::max(0, width() - 8), GB_KresleniKonstrukce->height());
}
