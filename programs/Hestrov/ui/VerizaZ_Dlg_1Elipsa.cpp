/*
 * Lets the user enter an ellipse by its centre, semi-axes and number of divisions, while a
 * temporary layer in the schema previews it. Each edit goes through Read into SetEllipse, which
 * repaints the preview; an incomplete ellipse is not drawn. ExecuteEllipseDialog loads the case
 * into the dialog and writes the values back after acceptance. The layer lives as long as the
 * dialog, whose destructor removes it.
 */
#include "VerizaZ_Dlg_1Elipsa.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVBackstop.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "StabZ_NastaveniSmykPlocha.h"
#include "Veriza_DataVypocet.h"
#include "VglLoad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <optional>

namespace velt::veriza {

namespace {

const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Elipsa::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// A length that may stay empty, within the length's bound and Range where it has one.
TFloatEdit* LengthEdit(QWidget* Parent, const char* Name, std::optional<TFieldRange> Range = std::nullopt) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(Q(Name));
  // Emptiness is allowed here so that a half-filled dialog can be edited freely; accept is what
  // refuses missing values.
  QuantityEntry(e, ql_unit::kMainLength, {.DecPlaces = 2, .Range = Range, .AllowEmpty = true});
  e->AttrRange()->SetAllowEmpty(true);
  e->SetExitChecks(ecFormat | ecRange);
  return e;
}

// The edit's value, unset when it is empty or does not hold a number.
double ValueOf(const TFloatEdit* E) {
  if (E->text().trimmed().isEmpty()) return UnsetDouble();
  bool valid = false;
  const double v = E->TextToValue(E->text(), &valid);
  return valid ? v : UnsetDouble();
}

}  // namespace

bool TEllipseRecord::Complete() const {
  // Zero counts as entered. Whether a size is acceptable is left to the range checks of the edits.
  return !IsUnsetDouble(X) && !IsUnsetDouble(Z) && !IsUnsetDouble(A) && !IsUnsetDouble(B);
}

// ---- Layer -------------------------------------------------------------------------------------

TLayer_Elipsa::TLayer_Elipsa(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), own_(std::make_unique<TNastaveniSmykPlocha>()) {}

TLayer_Elipsa::~TLayer_Elipsa() = default;

// An ellipse with a missing value counts as no item.
std::int32_t TLayer_Elipsa::GetItemCount() { return Ellipse.Complete() ? 1 : 0; }

void TLayer_Elipsa::SetEllipse(const TEllipseRecord& Value) {
  // Invalidating before the assignment marks the area of the old ellipse; after it, the old
  // outline's place would no longer be known.
  Invalidate();
  Ellipse = Value;
  Refresh();
}

void TLayer_Elipsa::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (!Ellipse.Complete()) return;
  // The layer's own default settings stand in when the caller supplied none, so there is a colour
  // and style to draw with.
  const TNastaveniSmykPlocha& s = Settings ? *Settings : *own_;
  const TEllipseRecord& e = Ellipse;
  // A nonzero Tag selects the paper widths, which are thinner than those on screen for the
  // outline.
  const bool paper = World->Tag() != 0;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{paper ? 0.5 : 0.8, unMM});
  World->SetPenColor(s.BarvaSmykPlochy());
  constexpr int kSegments = 72;
  // Starts at angle 0, the right end of the horizontal axis. With centre (10, 5), A = 4 and B = 2
  // that is (14, 5); step 18 of 72 reaches a quarter turn at (10, 7), and step 72 returns to the
  // start and closes the outline. The segment count serves the drawing alone and is independent of
  // Deleni.
  TXYPt previous = XYPtToDisplay(TXYPt{e.X + e.A, e.Z});
  for (int i = 1; i <= kSegments; ++i) {
    const double t = 2 * std::numbers::pi * i / kSegments;
    const TXYPt p = XYPtToDisplay(TXYPt{e.X + e.A * std::cos(t), e.Z + e.B * std::sin(t)});
    World->LineXY(dfPen, previous, p, false);
    previous = p;
  }
  const TXYPt centre = XYPtToDisplay(TXYPt{e.X, e.Z});
  const bool coords = IsDrawn(s.KreslitSouradnice), mark = IsDrawn(s.KreslitZnackaBodu);
  // Bit 1 asks for the point mark and bit 4 for the coordinates; both together give 5, and 0 skips
  // the symbol.
  const std::uint8_t parts = (mark ? 1 : 0) | (coords ? 4 : 0);
  const TUnitsValue arm{2.0, unMM};
  if (parts)
    DrawPointSymbol(*World, centre, 0, arm, arm, parts,
                    MakeSymbolColors4(s.BarvaZnackaBodu, s.BarvaSouradnice, 0, 0),
                    coords ? XYPtToText(TXYPt{e.X, e.Z}, 2) : std::string(), false, 0);
  World->SetPenWidth(paper ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  World->SetPenStyle(psDot);
  World->LineXY(dfPen, centre, XYPtToDisplay(TXYPt{e.X + e.A, e.Z}), false);
  // The vertical semi-axis is drawn downwards from the centre, so its label goes to Z - B / 2,
  // turned by 90 degrees to run along the line.
  World->LineXY(dfPen, centre, XYPtToDisplay(TXYPt{e.X, e.Z - e.B}), false);
  World->SetTextFontColor(s.BarvaSmykPlochy());
  World->SetTextAlign(TextAlign(1, 2));
  World->SetTextAngle(0);
  World->TextOutXY(XYPtToDisplay(TXYPt{e.X + e.A / 2, e.Z}), QuantityText(ql_unit::kMainLength, e.A), false);
  World->SetTextAngle(std::numbers::pi / 2);
  World->TextOutXY(XYPtToDisplay(TXYPt{e.X, e.Z - e.B / 2}), QuantityText(ql_unit::kMainLength, e.B), false);
  // Angle, alignment and pen style are put back so that whatever is drawn next on this World does
  // not inherit them.
  World->SetTextAngle(0);
  World->SetTextAlign(TextAlign(0, 0));
  World->SetPenStyle(psSolid);
}

// ---- Dialog ------------------------------------------------------------------------------------

TVYZ_Dlg_1_Elipsa::TVYZ_Dlg_1_Elipsa(QWidget* Parent, TCustomGDESchema* Schema, TCustomGDEAdmin* Admin,
                                     const TNastaveniSmykPlocha* Settings)
    : QDialog(Parent) {
  setObjectName(QStringLiteral("TVYZ_Dlg_1_Elipsa"));
  setWindowTitle(Q("Elipsa"));
  // Without a schema Layer stays null and the dialog works without a preview; the other methods
  // test for this.
  if (Schema) {
    Layer = static_cast<TLayer_Elipsa*>(Schema->Layers().AddLayer(TLayer_Elipsa::StaticClass()));
    Layer->Settings = Settings;
  }
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(Q("Parametry elipsy"), this);
  auto* g = new QGridLayout(group);
  const QString length = Q(BracketedUnit(ql_unit::kMainLength));
  FE_StredX = LengthEdit(group, "FE_StredX", TVerizaDataVypocet::kElipsaStredRange);
  FE_StredZ = LengthEdit(group, "FE_StredZ", TVerizaDataVypocet::kElipsaStredRange);
  FE_A = LengthEdit(group, "FE_A", TVerizaDataVypocet::kElipsaARange);
  FE_B = LengthEdit(group, "FE_B", TVerizaDataVypocet::kElipsaBRange);
  IE_Deleni = new TIntEdit(group);
  IE_Deleni->setObjectName(QStringLiteral("IE_Deleni"));
  IntegerEntry(IE_Deleni, TVerizaDataVypocet::kElipsaDeleniRange);
  IE_Deleni->SetExitChecks(ecFormat | ecRange);
  int row = 0;
  auto line = [&](const char* Caption, QWidget* Edit, const QString& Unit) {
    g->addWidget(new QLabel(Q(Caption), group), row, 0);
    g->addWidget(Edit, row, 1);
    g->addWidget(new QLabel(Unit, group), row, 2);
    ++row;
  };
  line("Střed X :", FE_StredX, length);
  line("Střed Z :", FE_StredZ, length);
  line("Vodorovná poloosa   a :", FE_A, length);
  line("Svislá poloosa           b :", FE_B, length);
  line("Dělení elipsy :", IE_Deleni, Q(BracketedUnit(ql_unit::kRatio2)));
  layout->addWidget(group);
  auto* drawing = new QGroupBox(Q("Kresba"), this);
  auto* zoom = new QHBoxLayout(drawing);
  const struct {
    const char* Caption;
    const char* Hint;
    int Action;
  } buttons[] = {{"Vše", "Upraví měřítko tak, aby byly vidět všechny objekty", 0},
                 {"+", "Zvětší měřítko se zachováním středu výřezu", 1},
                 {"-", "Zmenší měřítko se zachováním středu výřezu", -1},
                 {"<", "Použije předchozí měřítko", 2}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(Q(b.Caption), drawing);
    button->setToolTip(Q(b.Hint));
    button->setEnabled(Admin != nullptr);
    zoom->addWidget(button);
    // The action is captured by value, because b is gone by the time of a click. The active client
    // is looked up on each click, as it may change while the dialog is open.
    connect(button, &QPushButton::clicked, this, [Admin, action = b.Action] {
      TCustomGDEClient* client = Admin ? Admin->ActiveClient() : nullptr;
      if (!client) return;
      if (action == 0)
        Admin->ZoomToAll(client);
      else if (action == 2)
        Admin->ZoomPrevious(client);
      else
        Admin->Zoom(client, nullptr, action == 1 ? 0 : 1);
    });
  }
  layout->addWidget(drawing);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  BB_OK->setDefault(true);
  bottom->addWidget(BB_OK);
  bottom->addWidget(BB_Storno);
  layout->addLayout(bottom);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  // Both signals are needed for the preview to follow typing as well as values set by other means.
  // The divisions are left out because the preview does not draw them.
  for (TFloatEdit* e : {FE_StredX, FE_StredZ, FE_A, FE_B}) {
    e->OnChangedValue = [this](TCustomTextEdit*) { ValuesChanged(); };
    connect(e, &QLineEdit::textEdited, this, [this] { ValuesChanged(); });
  }
}

TVYZ_Dlg_1_Elipsa::~TVYZ_Dlg_1_Elipsa() {
  if (Layer) {
    // Marks the preview's area for repainting while the layer still exists to tell where it is.
    Layer->Invalidate();
    delete Layer;
  }
}

void TVYZ_Dlg_1_Elipsa::Load(const TEllipseRecord& Value) {
  // Setting the fields one by one would otherwise send mixtures of old and new values to the
  // preview. The flag is released after the last field, and the layer gets one update with the
  // whole ellipse.
  velt::ScopedFlag loadingGuard(loading_);
  FE_StredX->SetValue(Value.X);
  FE_StredZ->SetValue(Value.Z);
  FE_A->SetValue(Value.A);
  FE_B->SetValue(Value.B);
  IE_Deleni->SetValue(Value.Deleni);
  loadingGuard.Release();
  if (Layer) Layer->SetEllipse(Read());
}

TEllipseRecord TVYZ_Dlg_1_Elipsa::Read() const {
  bool valid = false;
  const std::int32_t divisions = IE_Deleni->TextToValue(IE_Deleni->text(), &valid);
  // A division count that is not a number becomes 8; empty or unreadable lengths become unset,
  // which makes the record incomplete.
  return {ValueOf(FE_StredX), ValueOf(FE_StredZ), ValueOf(FE_A), ValueOf(FE_B), valid ? divisions : 8};
}

void TVYZ_Dlg_1_Elipsa::ValuesChanged() {
  if (loading_ || !Layer) return;
  Layer->SetEllipse(Read());
}

void TVYZ_Dlg_1_Elipsa::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (Layer) Layer->Refresh();
  if (FE_StredX->isEnabled() && FE_StredX->isVisible())
    FE_StredX->setFocus();
  else
    BB_OK->setFocus();
}

void TVYZ_Dlg_1_Elipsa::accept() {
  // Format and ranges come first. Completeness needs its own test, since the length edits accept
  // empty fields as valid; on either failure the dialog stays open.
  if (!CheckControlsValid(this)) return;
  if (!Read().Complete()) {
    AppMessage(std::string("Elipsa není dostatečně zadána!") + "\r" + "Opravte zadání!", mkError, mbOK);
    return;
  }
  QDialog::accept();
}

bool ExecuteEllipseDialog(TVerizaDataVypocet& Case, QWidget* Beside, TCustomGDESchema* Schema, TCustomGDEAdmin* Admin,
                          const TNastaveniSmykPlocha* Settings, const std::function<int(QDialog&)>& Execute) {
  // An exception while the dialog is built or run returns false, the same answer as a cancelled
  // dialog.
  try {
    TVYZ_Dlg_1_Elipsa dialog(Beside, Schema, Admin, Settings);
    dialog.Load({Case.ElipsaStred.X, Case.ElipsaStred.Y, Case.ElipsaA, Case.ElipsaB, Case.ElipsaDeleni});
    if (Beside)
      PlaceFormAtPoint(&dialog, Beside->mapToGlobal(QPoint(Beside->width(), Beside->height())),
                       Beside->mapToGlobal(QPoint(Beside->width(), 0)));
    // Execute, when given, replaces the modal loop. Case is untouched up to here, so cancelling
    // leaves it as it was.
    if ((Execute ? Execute(dialog) : dialog.exec()) != QDialog::Accepted) return false;
    const TEllipseRecord e = dialog.Read();
    // The dialog's Z is the Y of the stored point, matching the way Load was filled above.
    Case.ElipsaStred = {e.X, e.Z};
    Case.ElipsaA = e.A;
    Case.ElipsaB = e.B;
    Case.ElipsaDeleni = e.Deleni;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace velt::veriza
