/*
 * Runs a modal form for the dimensions of one of six plate-beam types, with a sketch that follows
 * the input. Setup spreads the record over up to five generic edit rows and a section panel,
 * chosen by FTyp; ControlsToRecord makes the same mapping backwards, so the two must change
 * together. An edited value, a new section or a resized view ends in RedrawSketch, and the
 * schema's item callback calls DrawSketch. DrawSketch and done both depend on CheckInput: on a
 * message the first draws sample dimensions and the second keeps the dialog open. FT1 and FT2
 * decide which sides of the plate exist.
 */
#include "DS_Dlg_DeskovyDedira.h"
#include "DS_Dlg_1Item.h"

#include "ComUtils.h"
#include "DS_DlgSupp.h"
#include "DS_Styles.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "OutsideEditors.h"
#include "PrurDraw.h"
#include "QL_FormSupp.h"
#include "Ql_Material.h"
#include "Dalvoss_Beton_Startup.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "VGLSchem.h"
#include "VGLViewD.h"
#include "VKota.h"
#include "VeltGB.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velt::plate {

namespace {

QString Q(const std::string& S) { return QString::fromStdString(S); }

// The colours are written with blue in the high byte and red in the low one: 0x0000FF is red, and
// 0x808000, which has no red part, is teal.
constexpr TColor kLightGrey = 0xD0D0D0;
constexpr TColor kTeal = 0x808000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlack = 0x000000;
// A beam section's dimension [m] within what a building holds.
constexpr double kUpperBound = kBeamDimensionRange.Max;

// Without a length unit the pointer stays empty, so the callers test it before they assign from
// it.
com::ComPtr<format::IFloatFormatAttr> LengthFormat() {
  com::ComPtr<format::IFloatFormatAttr> f;
  if (units::IFU_Base* unit = LengthUnit()) unit->GetFormat(f.Put());
  return f;
}

std::string LengthText(double Value) { return FormatInUnit(LengthUnit(), Value); }
std::string LengthUnitName() { return UnitNameOf(LengthUnit()); }

// Zero by the length unit's smallest value of interest; an exact zero counts even when the unit's
// format has no smallest value.
bool IsZeroLength(double Value) { return Value == 0 || IsZeroIn(LengthUnit(), Value); }
// A dimension that must lie above zero: zero (by the length unit) or negative is invalid.
bool InvalidPositive(double Value) { return IsZeroLength(Value) || Value < 0; }

std::string SectionName(IPrurez_Base* Section) {
  std::string name;
  if (Section) com::OleCheck(Section->GetNazev(&name));
  return name;
}

// A length answer of the section in metres; the value not given when it cannot answer.
double SectionLength(IPrurez_Base* Section, com::HRESULT (IPrurez_Base::*Query)(std::int32_t, double*)) {
  double value = UnsetDouble();
  // A NaN or infinite answer counts as no answer too, so a caller needs just one test with
  // IsUnsetDouble before it calculates with the value.
  if (!Section || com::FAILED((Section->*Query)(0, &value)) || !std::isfinite(value)) return UnsetDouble();
  return value;
}

std::string Printf(const char* Pattern, const std::string& A, const std::string& B = {},
                   const std::string& C = {}) {
  // The pattern's own length still counts its "%s" marks, so the sum is an upper bound for the
  // text and nothing is cut off; the 1 is for the closing zero. Arguments that the pattern does
  // not use are empty by default, and snprintf ignores them.
  std::vector<char> text(Pattern ? std::char_traits<char>::length(Pattern) + A.size() + B.size() + C.size() + 1 : 1);
  std::snprintf(text.data(), text.size(), Pattern, A.c_str(), B.c_str(), C.c_str());
  return text.data();
}

// Strokes every edge of a closed outline except the vertical ones whose both ends lie on one of
// the cut x positions (the plate strip's ends).
void StrokeEdges(TWorld& World, const std::vector<TXYPt>& Outline, const std::vector<double>& CutX) {
  const std::size_t n = Outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo joins the last point back to the first, so outlines are passed without repeating
    // their first point.
    const TXYPt a = Outline[i], b = Outline[(i + 1) % n];
    bool cut = false;
    // The comparison is exact on purpose of no tolerance: callers must pass the very values they
    // built the outline from, as in -1.5 * b for both. A value computed in another way could
    // differ in the last bit, and the cut end would then get a line.
    for (double x : CutX) cut = cut || (a.X == x && b.X == x);
    if (!cut) World.LineXY(dfPen, a, b, true);
  }
}

void FillOutline(TWorld& World, const std::vector<TXYPt>& Outline) {
  World.PolygonPts(dfBrush, Outline, true);
}

void HatchOutline(TWorld& World, const std::vector<TXYPt>& Outline) {
  const std::unique_ptr<TFill> fill = DiagonalCross1();
  World.FillPolygonPts(0, *fill, Outline, true);
}

}  // namespace

// --- The dialog ------------------------------------------------------------------------------------

TDlg_DeskovyDedira::TDlg_DeskovyDedira(QWidget* Parent) : QDialog(Parent), FKotovani(std::make_unique<TKotovani>()) {
  setObjectName(QStringLiteral("TDlg_DeskovyDedira"));
  setWindowTitle(QStringLiteral("Parametry deskového nosníku"));
  setToolTip(QStringLiteral("Text lze vygenerovat tlačítkem vpravo"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  resize(440, 265);
  // Until Setup supplies the thicknesses both sides count as absent, since HasT1 and HasT2 test
  // for the value not given and the fields' initial 0 would pass as a thickness.
  SetUnsetDouble(FT1);
  SetUnsetDouble(FT2);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  LA_Nazev = new QLabel(QStringLiteral("Název průřezu:"), this);
  TE_Nazev = new TTextEdit(this);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  TE_Nazev->SetInactiveAlign(iaLeft);
  TE_Nazev->SetEditButton(true);
  TE_Nazev->OnEditButtonClick = [this](TCustomTextEdit*) { GenerateName(); };
  top->addWidget(LA_Nazev);
  top->addWidget(TE_Nazev, 1);
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  SS_Dedira = new TStaticSchema(this);
  // The schema's callbacks are set before SetSchema connects it to the view, so the view finds a
  // complete schema. One layer with one item is enough, because DrawSketch paints the whole
  // picture.
  SS_Dedira->OnInitializeWorld = [this](TCustomStaticSchema*, TWorld* World) {
    SS_Dedira->InitializeWorldMapping(World, 0, 0);
  };
  SS_Dedira->OnGetLayerCount = [](TCustomStaticSchema*, std::int32_t& Count) { Count = 1; };
  SS_Dedira->OnGetItemCount = [](TCustomStaticSchema*, std::int32_t, std::int32_t& Count) { Count = 1; };
  // Visible, with objects, rectangle and extent from the drawing; not printable.
  SS_Dedira->OnGetLayerAttributes = [](TCustomStaticSchema*, std::int32_t, TLayerAttributes& A) {
    A = laVisible | laObjects | laAutoGetRect | laAutoGetExtent;
  };
  SS_Dedira->OnItemDraw = [this](TCustomStaticSchema*, TWorld* World, std::int32_t, std::int32_t, const TXYRect&) {
    DrawSketch(World);
  };
  SSV_Dedira = new TSchemaView(this);
  SSV_Dedira->setObjectName(QStringLiteral("SSV_Dedira"));
  SSV_Dedira->SetPaperColor(0xFFFFFF);
  SSV_Dedira->setMinimumSize(200, 160);
  SSV_Dedira->SetSchema(SS_Dedira);
  // A new size of the view fits the whole sketch again.
  SSV_Dedira->installEventFilter(this);
  body->addWidget(SSV_Dedira, 1);

  GB_Parametry = new TVeltGroupBox(QStringLiteral("Parametry"), this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  auto* grid = new QGridLayout(GB_Parametry);
  // The rows have no fixed meaning here: Setup gives them symbols and values by type. The object
  // names count from 1, as the Row arguments do, while the arrays and the grid count from 0.
  for (int i = 0; i < 5; ++i) {
    LA[i] = new TIndexLabel(GB_Parametry);
    LA[i]->setObjectName(QStringLiteral("LA_%1").arg(i + 1));
    FE[i] = new TFloatEdit(GB_Parametry);
    FE[i]->setObjectName(QStringLiteral("FE_%1").arg(i + 1));
    FE[i]->AttrFormat()->SetDecPlaces(11);
    QuantityEdit(FE[i], LengthUnit(), kBeamDimensionRange);
    FE[i]->OnChangedValue = [this](TCustomTextEdit*) { RedrawSketch(); };
    LAU[i] = new TIndexLabel(GB_Parametry);
    LAU[i]->setObjectName(QStringLiteral("LAU_%1").arg(i + 1));
    grid->addWidget(LA[i], i, 0);
    grid->addWidget(FE[i], i, 1);
    grid->addWidget(LAU[i], i, 2);
  }
  PN_Prurez = new QWidget(GB_Parametry);
  PN_Prurez->setObjectName(QStringLiteral("PN_Prurez"));
  auto* section = new QGridLayout(PN_Prurez);
  section->setContentsMargins(0, 0, 0, 0);
  LA_Prurez = new QLabel(PN_Prurez);
  LA_Prurez->setObjectName(QStringLiteral("LA_Prurez"));
  QFont bold = LA_Prurez->font();
  bold.setBold(true);
  LA_Prurez->setFont(bold);
  section->addWidget(LA_Prurez, 0, 0, 1, 2);
  // B is a reference to the member pointer, so the helper both creates the button and fills the
  // member. The Text goes through fromUtf8 because the captions hold Czech letters.
  auto button = [&](QPushButton*& B, const char* Name, const char* Text, int Row, int Col) {
    B = new QPushButton(QString::fromUtf8(Text), PN_Prurez);
    B->setObjectName(QLatin1String(Name));
    section->addWidget(B, Row, Col);
  };
  button(BB_Valcovany, "BB_Valcovany", "&Válcovaný", 1, 0);
  button(BB_Svarovany, "BB_Svarovany", "&Svařovaný", 1, 1);
  button(BB_Slozeny, "BB_Slozeny", "&Složený", 2, 0);
  button(BB_Betonovy, "BB_Betonovy", "&Betonový", 2, 1);
  connect(BB_Valcovany, &QPushButton::clicked, this, [this] { NewSteelSection(0); });
  connect(BB_Svarovany, &QPushButton::clicked, this, [this] { NewSteelSection(1); });
  connect(BB_Slozeny, &QPushButton::clicked, this, [this] { NewSteelSection(2); });
  connect(BB_Betonovy, &QPushButton::clicked, this, [this] { NewConcreteSection(); });
  grid->addWidget(PN_Prurez, 5, 0, 1, 3);
  grid->setRowStretch(6, 1);
  body->addWidget(GB_Parametry);
  layout->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Result is captured by value because the connection outlives this constructor's locals. The
  // click goes through the dialog's own done, so the finishing button cannot bypass the input
  // check.
  auto bottom = [&](QPushButton*& B, const char* Name, const char* Text, int Result) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setObjectName(QLatin1String(Name));
    buttons->addWidget(B);
    connect(B, &QPushButton::clicked, this, [this, Result] { done(Result); });
  };
  bottom(BB_Predchozi, "BB_Predchozi", "&Předchozí", kBeamDialogPrevious);
  bottom(BB_OK, "BB_OK", "&Dokončit", kBeamDialogFinish);
  bottom(BB_Storno, "BB_Storno", "Storno", kBeamDialogCancel);
  BB_OK->setDefault(true);
  layout->addLayout(buttons);

  // The dimensioning of the sketch: Arial in the east-European set, 3.5 mm, black; the text
  // 1 mm from its line, the line 5 mm from the measured points, 1 mm gap, 2 mm overshoot.
  FKotovani->Attr = KotovaniAttrRec(MakeTextFont("Arial", 238, 0, UnitsValue(unMM, 3.5), UnitsValue(unMM, 0), kBlack),
                                    kBlack, UnitsValue(unMM, 1), UnitsValue(unMM, 5), UnitsValue(unMM, 1),
                                    UnitsValue(unMM, 2), true, tdAligned, ddAligned, kMarkLineBoth, tlBetween, clNone);
  // The dimension figures take the length unit's format, as the edit rows do in ShowParameterRow,
  // so the sketch and the form show lengths alike.
  if (com::ComPtr<format::IFloatFormatAttr> f = LengthFormat()) FKotovani->AttrFormat()->AssignFromIntf(f.Get());
}

// Defined here and not in the header, where TKotovani is just declared: the unique_ptr needs the
// complete type to delete it.
TDlg_DeskovyDedira::~TDlg_DeskovyDedira() = default;

bool TDlg_DeskovyDedira::HasT1() const { return !IsUnsetDouble(FT1); }
bool TDlg_DeskovyDedira::HasT2() const { return !IsUnsetDouble(FT2); }

// Parses the text now in the field instead of asking for its stored value, so the checks, the
// sketch, the name and the record all work from what the field shows. Row counts from 1.
// Unreadable or absent input gives 0, which the checks of b reject as not positive.
double TDlg_DeskovyDedira::RowValueOf(int Row) const {
  bool valid = false;
  const double v = FE[Row - 1]->TextToValue(FE[Row - 1]->text(), &valid);
  return valid && !IsUnsetDouble(v) ? v : 0;
}

// With thicknesses 0.2 and 0.3 the bound is 0.15; with the first side absent and the second 0.3 it
// is 0.15 as well. An absent side has to be sorted out first, as its marker value must not enter
// the maximum.
double TDlg_DeskovyDedira::HalfThicknessBound() const {
  if (!HasT1()) return FT2 / 2;
  if (!HasT2()) return FT1 / 2;
  return std::max(FT1 / 2, FT2 / 2);
}

// Row counts from 1 and Symbol is UTF-8. Setup calls this with a different Symbol for the same row
// depending on the type, so the caption is the user's sole hint to what the row means.
void TDlg_DeskovyDedira::ShowParameterRow(int Row, const char* Symbol, double Value) {
  const int i = Row - 1;
  LA[i]->SetCaption(QString::fromUtf8(Symbol) + QStringLiteral(" :"));
  if (com::ComPtr<format::IFloatFormatAttr> f = LengthFormat()) FE[i]->AttrFormat()->AssignFromIntf(f.Get());
  FE[i]->SetValue(Value);
  LAU[i]->SetCaption(Q("[" + LengthUnitName() + "]"));
  ShowControls({LA[i], FE[i], LAU[i]});
}

void TDlg_DeskovyDedira::HideParameterRow(int Row) { HideControls({LA[Row - 1], FE[Row - 1], LAU[Row - 1]}); }

// Fills the form from the record; to be called before the dialog is shown. FTyp, FT1 and FT2 are
// stored ahead of the rows, because the row choice, the checks and the sketch read them.
void TDlg_DeskovyDedira::Setup(const std::string& Description, const TDSDediraDopocet& Record, double T1, double T2) {
  TE_Nazev->setText(Q(Description));
  FTyp = Record.Typ;
  FT1 = T1;
  FT2 = T2;
  bool panel = false;
  // P1 to P5 keep their meaning b, h, z, b1, b2 in the record, but their rows shift: b1 is row 4
  // in type 2, row 3 in type 3 and row 2 in type 4. CheckInput, GenerateName, ControlsToRecord and
  // DrawSketch use these same row numbers.
  switch (FTyp) {
    case 0:
      ShowParameterRow(1, "b", Record.P1);
      ShowParameterRow(2, "h", Record.P2);
      for (int r = 3; r <= 5; ++r) HideParameterRow(r);
      break;
    case 1:
    case 5:
      for (int r = 1; r <= 5; ++r) HideParameterRow(r);
      panel = true;
      break;
    case 2:
      ShowParameterRow(1, "b", Record.P1);
      ShowParameterRow(2, "h", Record.P2);
      ShowParameterRow(3, "z", Record.P3);
      ShowParameterRow(4, "b1", Record.P4);
      ShowParameterRow(5, "b2", Record.P5);
      // The row of an absent side is filled first and hidden afterwards. ControlsToRecord reads
      // rows 4 and 5 whether or not they are shown, so they must hold the record's values.
      if (!HasT1()) HideParameterRow(4);
      if (!HasT2()) HideParameterRow(5);
      break;
    case 3:
      ShowParameterRow(1, "b", Record.P1);
      ShowParameterRow(2, "h", Record.P2);
      ShowParameterRow(3, "b1", Record.P4);
      ShowParameterRow(4, "b2", Record.P5);
      HideParameterRow(5);
      if (!HasT1()) HideParameterRow(3);
      if (!HasT2()) HideParameterRow(4);
      break;
    case 4:
      ShowParameterRow(1, "z", Record.P3);
      ShowParameterRow(2, "b1", Record.P4);
      ShowParameterRow(3, "b2", Record.P5);
      HideParameterRow(4);
      HideParameterRow(5);
      // The steel section's z may be zero: the section's top then touches the plate.
      FE[0]->AttrRange()->SetIncludeMin(true);
      if (!HasT1()) HideParameterRow(2);
      if (!HasT2()) HideParameterRow(3);
      panel = true;
      break;
    // The number tells the places apart: each switch over FTyp in this class reports its own one,
    // from 1 to 5.
    default: RaiseInternalError(kDeskovyDediraUnit, 1);
  }
  // The panel takes the place of the rows the type does not use.
  auto* grid = static_cast<QGridLayout*>(GB_Parametry->layout());
  grid->removeWidget(PN_Prurez);
  // Type 4 keeps its three rows z, b1 and b2 in grid rows 0 to 2, so the panel starts at row 3 and
  // spans the remaining two. Types 1 and 5 show no rows, and the panel starts at the top.
  grid->addWidget(PN_Prurez, FTyp == 4 ? 3 : 0, 0, FTyp == 4 ? 2 : 5, 3, Qt::AlignTop);
  PN_Prurez->setVisible(panel);
  if (FTyp == 1 || FTyp == 4 || FTyp == 5) {
    FTvar = Record.Tvar;
    ShowCrossSectionName();
  }
  RedrawSketch();
}

void TDlg_DeskovyDedira::ShowCrossSectionName() {
  LA_Prurez->setText(FTvar ? Q("Průřez: " + SectionName(FTvar.Get())) : QStringLiteral("Průřez: (neurčený)"));
}

void TDlg_DeskovyDedira::SetCrossSection(com::ComPtr<IPrurez_Base> Section) {
  // No section means that none was made, so the present one is kept, together with its caption and
  // sketch.
  if (!Section) return;
  FTvar = std::move(Section);
  ShowCrossSectionName();
  RedrawSketch();
}

// Which selects the kind: 0 rolled, 1 welded, anything else composite. If the steel module or its
// editor cannot be had, the method returns quietly and the present section stays.
void TDlg_DeskovyDedira::NewSteelSection(int Which) {
  com::ComPtr<com::IUnknown> editor;
  if (!GetDalvossOcel(editor) || !editor) return;
  com::ComPtr<editors::IVeltSteelSectionEditorEx> creator;
  com::OleCheck(editor->QueryInterface(editors::IVeltSteelSectionEditorEx::iid(), creator.PutVoid()));
  const std::vector<std::int32_t> none;
  com::ComPtr<IPrurez_Base> made;
  switch (Which) {
    case 0: com::OleCheck(creator->NewRolledSection(none, none, 0, made.Put())); break;
    case 1: com::OleCheck(creator->NewWeldedSection(none, made.Put())); break;
    default: com::OleCheck(creator->NewCompositeSection(none, none, 0, made.Put())); break;
  }
  SetCrossSection(std::move(made));
}

// Works like NewSteelSection, but the editor comes as a plain pointer from
// GetConcreteSectionEditor and needs no interface query.
void TDlg_DeskovyDedira::NewConcreteSection() {
  editors::IVeltConcreteSectionEditor* editor = GetConcreteSectionEditor();
  if (!editor) return;
  const std::vector<std::int32_t> none;
  com::ComPtr<IPrurez_Base> made;
  com::OleCheck(editor->NewConcreteSection(none, made.Put()));
  SetCrossSection(std::move(made));
}

// Lower is in metres, and both bounds are written through the length unit's format. The brackets
// are passed as arguments; for a lower bound shown as 0.25 the text begins "h není v rozsahu
// <0.25; ". A text longer than the buffer is cut by snprintf.
std::string TDlg_DeskovyDedira::RangeMessage(const std::string& Symbol, double Lower) {
  char text[512];
  std::snprintf(text, sizeof text, "%s není v rozsahu %s%s; %s%s", Symbol.c_str(), "<", LengthText(Lower).c_str(),
                LengthText(kUpperBound).c_str(), ")");
  return text;
}

// Tests in a fixed order and returns at the first failure, so the user gets one message at a time.
// It changes nothing, which lets DrawSketch call it on every drawing.
std::string TDlg_DeskovyDedira::CheckInput() const {
  switch (FTyp) {
    case 0:
      if (InvalidPositive(RowValue(1))) return RangeMessage("b", 0);
      if (InvalidPositive(RowValue(2))) return RangeMessage("h", 0);
      return {};
    case 1:
    case 5: return FTvar ? std::string() : std::string("Není zadán průřez!");
    case 2: {
      // The rib reaches from -z to h - z around the mid-plane and has to cover the thicker side's
      // plate on both faces. With m = 0.15 and z = 0.4 the height h must be at least 0.55, so that
      // the top h - z is not below 0.15.
      const double m = HalfThicknessBound();
      const double b = RowValue(1), h = RowValue(2), z = RowValue(3), b1 = RowValue(4), b2 = RowValue(5);
      if (z < m) return RangeMessage("z", m);
      if (InvalidPositive(b)) return RangeMessage("b", 0);
      if (h < z + m) return RangeMessage("h", z + m);
      // b1 is measured from the beam axis, so it must reach at least the rib's face: for b = 0.3 a
      // b1 of 0.15 passes and 0.14 fails. The test is skipped for an absent side.
      if (HasT1() && b / 2 > b1) return RangeMessage("b1", b / 2);
      if (HasT2() && b / 2 > b2) return RangeMessage("b2", b / 2);
      return {};
    }
    case 3: {
      const double b = RowValue(1), h = RowValue(2), b1 = RowValue(3), b2 = RowValue(4);
      if (InvalidPositive(b)) return RangeMessage("b", 0);
      if (InvalidPositive(h)) return RangeMessage("h", 0);
      if (HasT1() && b / 2 > b1) return RangeMessage("b1", b / 2);
      if (HasT2() && b / 2 > b2) return RangeMessage("b2", b / 2);
      return {};
    }
    case 4:
      // Here z is the gap between the plate's underside and the section's top, so 0 is accepted,
      // unlike for the dimensions checked by InvalidPositive.
      if (RowValue(1) < 0) return RangeMessage("z", 0);
      if (RowValue(2) < 0) return RangeMessage("b1", 0);
      if (RowValue(3) < 0) return RangeMessage("b2", 0);
      return FTvar ? std::string() : std::string("Není zadán průřez!");
    default: RaiseInternalError(kDeskovyDediraUnit, 4);
  }
}

// Overwrites the description with a text made from the current rows. It runs on the edit button
// and, from done, when the description is empty.
void TDlg_DeskovyDedira::GenerateName() {
  std::string name;
  switch (FTyp) {
    // In type 0 h is the projection of one rib, so the total height is two ribs and the plate: h =
    // 0.25 and a thickness of 0.2 give 0.7. The h of types 2 and 3 is written as entered.
    case 0: name = Printf("Symetrický %s x %s", LengthText(RowValue(1)), LengthText(2 * RowValue(2) + FT1)); break;
    case 2:
      name = Printf("Nesymetrický %s x %s, z = %s", LengthText(RowValue(1)), LengthText(RowValue(2)),
                    LengthText(RowValue(3)));
      break;
    case 3: name = Printf("Spodní %s x %s", LengthText(RowValue(1)), LengthText(RowValue(2))); break;
    case 1:
    case 4:
    case 5:
      // Without a section there is nothing to name, and the description stays as it is.
      if (!FTvar) return;
      if (FTyp == 1) name = Printf("Symetrický %s", SectionName(FTvar.Get()));
      if (FTyp == 4) name = Printf("Spodní %s, z = %s", SectionName(FTvar.Get()), LengthText(RowValue(1)));
      if (FTyp == 5) name = Printf("Mimo desku %s", SectionName(FTvar.Get()));
      break;
    default: RaiseInternalError(kDeskovyDediraUnit, 5);
  }
  TE_Nazev->setText(Q(name));
}

void TDlg_DeskovyDedira::ControlsToRecord(std::string& Description, TDSDediraDopocet& Record) const {
  Description = TE_Nazev->text().toStdString();
  // Starts from an empty record, so parameters that the type does not use come back as 0, and
  // types 0, 2 and 3 return no section even if the caller's record had one.
  Record = TDSDediraDopocet{};
  Record.Typ = FTyp;
  switch (FTyp) {
    case 0:
      Record.P1 = RowValue(1);
      Record.P2 = RowValue(2);
      break;
    case 2:
      Record.P1 = RowValue(1);
      Record.P2 = RowValue(2);
      Record.P3 = RowValue(3);
      Record.P4 = RowValue(4);
      Record.P5 = RowValue(5);
      break;
    case 3:
      // The mirror of Setup's rows for type 3: rows 3 and 4 go to P4 and P5, and P3 stays 0
      // because this type has no z.
      Record.P1 = RowValue(1);
      Record.P2 = RowValue(2);
      Record.P4 = RowValue(3);
      Record.P5 = RowValue(4);
      break;
    case 4:
      Record.P3 = RowValue(1);
      Record.P4 = RowValue(2);
      Record.P5 = RowValue(3);
      Record.Tvar = FTvar;
      break;
    case 1:
    case 5: Record.Tvar = FTvar; break;
    default: RaiseInternalError(kDeskovyDediraUnit, 2);
  }
}

// Every way of closing passes through here. The finishing result needs valid input; going back and
// cancelling are let through unchecked, so that a half-filled form can be left.
void TDlg_DeskovyDedira::done(int Result) {
  if (Result != kBeamDialogFinish) {
    // Qt's reject, sent for instance by the Escape key, arrives as 0 and is turned into
    // kBeamDialogCancel, so callers meet just the three results of this dialog.
    QDialog::done(Result == kBeamDialogPrevious ? kBeamDialogPrevious : kBeamDialogCancel);
    return;
  }
  const std::string message = CheckInput();
  if (!message.empty()) {
    AppMessageDlg(message, mkError, mbOK, 0, -1);
    // Returning without QDialog::done keeps the dialog open for a correction.
    return;
  }
  // A description typed by the user is kept. The name is generated after the check, so it is made
  // from valid dimensions.
  if (TE_Nazev->text().isEmpty()) GenerateName();
  QDialog::done(kBeamDialogFinish);
}

bool TDlg_DeskovyDedira::eventFilter(QObject* Watched, QEvent* Event) {
  // The filter sees the event before the view has handled it, so the redraw is queued and runs
  // when the view has its new size. The event is passed on, not consumed.
  if (Watched == SSV_Dedira && Event->type() == QEvent::Resize)
    QMetaObject::invokeMethod(this, [this] { RedrawSketch(); }, Qt::QueuedConnection);
  return QDialog::eventFilter(Watched, Event);
}

void TDlg_DeskovyDedira::RedrawSketch() {
  // The view may have no world yet, in which case there is no mapping to renew and the redraw
  // alone is requested.
  if (TWorld* world = SSV_Dedira->GetWorld()) SS_Dedira->ReinitializeWorld(world);
  SS_Dedira->RedrawView();
}

// --- The sketch ------------------------------------------------------------------------------------

void TDlg_DeskovyDedira::DrawSketch(TWorld* World) {
  // While the input is invalid, the types with dimensions are drawn with sample values, so the
  // user still sees what the symbols mean; the message is added at the end.
  const std::string message = CheckInput();
  const bool valid = message.empty();
  TWorld& w = *World;
  FKotovani->SetWorld(World);
  w.SetPenStyle(psSolid);
  w.SetPenColor(kBlack);
  w.SetPenWidthWorld(0);
  w.SetBrushStyle(bsSolid);
  w.SetBrushColor(kLightGrey);
  // The lines of fill patterns (the concrete hatch) take the world's text colour.
  w.SetTextColor(kTeal);

  const bool s1 = HasT1(), s2 = HasT2();
  const double t1 = FT1, t2 = FT2;
  TDimensionGeometry geometry;
  // Orientation 1 is horizontal and any other value vertical. Ext chooses at which of the two
  // points an extension line is drawn.
  auto dimension = [&](TXYPt P1, TXYPt P2, int Orientation, TMarkLineSet Ext, const char* Label, double Offset) {
    FKotovani->DrawDimensionAs(P1, P2, Orientation == 1 ? ddHorizontal : ddVertical, tlBetween, Ext,
                               Label ? std::string(Label) : std::string(), Offset, 0, true, geometry);
  };
  // Measures the plate across its mid-plane, from -T / 2 to T / 2. It stands directly at X, with
  // no offset and no extension lines.
  auto thickness = [&](double X, double T) { dimension({X, -T / 2}, {X, T / 2}, 2, 0, nullptr, 0); };
  const TMarkLineSet both = kMarkLineBoth, p1 = MarkLineBit(mlBegin), p2 = MarkLineBit(mlEnd);
  // Draws the section with its reference point at At. With no section, or one that yields no
  // geometry, it draws nothing and the rest of the sketch still appears.
  auto section = [&](TXYPt At) {
    if (!FTvar) return;
    com::ComPtr<editors::IGeometriePrurezu> g;
    if (com::SUCCEEDED(FTvar->GetGeometry(g.Put())) && g)
      DrawCrossSection(World, dfPen | dfBrush, g.Get(), At, 0, 1, w.GetPenColor(), SSV_Dedira->GetPaperColor(),
                       nullptr, 0, "", "", psSolid, false, false, true);
  };

  switch (FTyp) {
    case 0: {
      const double b = valid ? RowValue(1) : 0.3, h = valid ? RowValue(2) : 0.25, t = t1;
      // A cross: the plate strip from -1.5 b to 1.5 b with a rib of height h above and below it.
      // For b = 0.3 the strip ends at -0.45 and 0.45.
      const std::vector<TXYPt> outline = {
          {-1.5 * b, t / 2},      {-0.5 * b, t / 2},      {-0.5 * b, t / 2 + h}, {0.5 * b, t / 2 + h},
          {0.5 * b, t / 2},       {1.5 * b, t / 2},       {1.5 * b, -t / 2},     {0.5 * b, -t / 2},
          {0.5 * b, -t / 2 - h},  {-0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2},    {-1.5 * b, -t / 2}};
      // Fill, hatch and edges come in this order in the types with a hatch, because each paints
      // over the one before; edges drawn first would be covered by the grey.
      FillOutline(w, outline);
      HatchOutline(w, {{-0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2}, {0.5 * b, -t / 2}, {0.5 * b, -t / 2 - h}});
      HatchOutline(w, {{-0.5 * b, t / 2}, {-0.5 * b, t / 2 + h}, {0.5 * b, t / 2 + h}, {0.5 * b, t / 2}});
      StrokeEdges(w, outline, {-1.5 * b, 1.5 * b});
      dimension({0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2 - h}, 1, both, "b", 1);
      // Both h dimensions begin or end on a face of the plate, which already marks that point, so
      // the extension line is drawn just at the rib's free end.
      dimension({0.5 * b, -t / 2}, {0.5 * b, -t / 2 - h}, 2, p2, "h", 1);
      dimension({0.5 * b, t / 2 + h}, {0.5 * b, t / 2}, 2, p1, "h", 1);
      thickness(-b, t);
      break;
    }
    case 1: {
      const double t = t1;
      double H = SectionLength(FTvar.Get(), &IPrurez_Base::GetHeight);
      // The strip's length follows the section's height: 0.4 gives a strip from -0.6 to 0.6. With
      // no usable height the plate thickness takes its place, so the strip keeps a length.
      if (!FTvar || IsUnsetDouble(H)) H = t;
      const std::vector<TXYPt> outline = {{-1.5 * H, -t / 2}, {1.5 * H, -t / 2}, {1.5 * H, t / 2}, {-1.5 * H, t / 2}};
      FillOutline(w, outline);
      StrokeEdges(w, outline, {-1.5 * H, 1.5 * H});
      section({0, 0});
      thickness(0, t);
      break;
    }
    case 2: {
      const double m = HalfThicknessBound();
      const double b = valid ? RowValue(1) : 0.3;
      // The samples grow with the plate so that the rib sticks out on both faces: m = 0.1 gives z
      // = 0.3 and h = 0.54, hence a top at 0.24, above the plate's 0.1.
      const double z = valid ? RowValue(3) : 3 * m;
      const double h = valid ? RowValue(2) : 1.8 * z;
      const double b1 = valid ? RowValue(4) : 0.5, b2 = valid ? RowValue(5) : 0.5;
      // The strip runs 30 % past b1 and b2, so that the hatched part ends visibly inside it: b1 =
      // 0.5 puts the left end at -0.65. A wide rib takes over through b, which keeps the end
      // outside the rib's face at b / 2.
      const double XL = -std::max(b, 1.3 * b1), XR = std::max(b, 1.3 * b2);
      // Walks around the rib and inserts the plate's points on the sides that exist; without them
      // the rib's face closes as one straight edge. It serves for the whole strip and, with -b1
      // and b2, for the hatch. There b1 and b2 must be at least b / 2, as CheckInput demands, or
      // the outline would fold back into the rib.
      auto polygon = [&](double L, double R) {
        std::vector<TXYPt> p;
        if (s1) p.insert(p.end(), {{L, t1 / 2}, {-0.5 * b, t1 / 2}});
        p.insert(p.end(), {{-0.5 * b, h - z}, {0.5 * b, h - z}});
        if (s2) p.insert(p.end(), {{0.5 * b, t2 / 2}, {R, t2 / 2}, {R, -t2 / 2}, {0.5 * b, -t2 / 2}});
        p.insert(p.end(), {{0.5 * b, -z}, {-0.5 * b, -z}});
        if (s1) p.insert(p.end(), {{-0.5 * b, -t1 / 2}, {L, -t1 / 2}});
        return p;
      };
      const std::vector<TXYPt> outline = polygon(XL, XR);
      FillOutline(w, outline);
      HatchOutline(w, polygon(-b1, b2));
      StrokeEdges(w, outline, {XL, XR});
      dimension({0.5 * b, -z}, {-0.5 * b, -z}, 1, both, "b", 1);
      if (s1) dimension({-b1, h - z}, {0, h - z}, 1, both, "b1", 1);
      if (s2) dimension({0, h - z}, {b2, h - z}, 1, both, "b2", 1);
      dimension({0.5 * b, h - z}, {0.5 * b, -z}, 2, both, "h", 1);
      // The upper end lies on the beam axis, which is drawn across the view further down, so just
      // the lower end gets an extension line.
      dimension({-0.5 * b, -z}, {-0.5 * b, 0}, 2, p1, "z", 1);
      if (s1 && s2) {
        // Halfway between the hatch and the cut end, where the strip is plain grey: b1 = 0.5 and
        // XL = -0.65 give x = -0.575.
        thickness((XL - b1) / 2, t1);
        thickness((b2 + XR) / 2, t2);
      }
      break;
    }
    case 3: {
      const double b = valid ? RowValue(1) : 0.3, h = valid ? RowValue(2) : 0.2;
      const double b1 = valid ? RowValue(3) : 0.5, b2 = valid ? RowValue(4) : 0.5;
      const double XL = -std::max(b, 1.3 * b1), XR = std::max(b, 1.3 * b2);
      const double t = s1 ? t1 : t2;
      // Three outlines: plate on both sides, on the right alone, on the left alone. The top is
      // flush with the plate and the rib hangs h below its underside, so h does not include the
      // plate's thickness here.
      auto polygon = [&](double L, double R) -> std::vector<TXYPt> {
        if (s1 && s2)
          return {{L, t / 2},         {R, t / 2},          {R, -t / 2},        {0.5 * b, -t / 2},
                  {0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2}, {L, -t / 2}};
        if (!s1)
          return {{-0.5 * b, t / 2}, {R, t / 2}, {R, -t / 2}, {0.5 * b, -t / 2}, {0.5 * b, -t / 2 - h},
                  {-0.5 * b, -t / 2 - h}};
        return {{L, t / 2}, {0.5 * b, t / 2}, {0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2},
                {L, -t / 2}};
      };
      const std::vector<TXYPt> outline = polygon(XL, XR);
      FillOutline(w, outline);
      HatchOutline(w, polygon(-b1, b2));
      StrokeEdges(w, outline, {XL, XR});
      dimension({0.5 * b, -t / 2 - h}, {-0.5 * b, -t / 2 - h}, 1, both, "b", 1);
      if (s1) dimension({-b1, t / 2}, {0, t / 2}, 1, both, "b1", 1);
      if (s2) dimension({0, t / 2}, {b2, t / 2}, 1, both, "b2", 1);
      dimension({0.5 * b, -t / 2}, {0.5 * b, -t / 2 - h}, 2, both, "h", 1);
      thickness(s1 ? (XL - b1) / 2 : (b2 + XR) / 2, t);
      break;
    }
    case 4: {
      const double z = valid ? RowValue(1) : 0.2;
      const double b1 = valid ? RowValue(2) : 0.5, b2 = valid ? RowValue(3) : 0.5;
      // The section is asked for its size just when the input is valid. Otherwise the three values
      // are not given, and the branches for a missing width and an unknown position below apply.
      const double W = valid ? SectionLength(FTvar.Get(), &IPrurez_Base::GetWidth) : UnsetDouble();
      const double H = valid ? SectionLength(FTvar.Get(), &IPrurez_Base::GetHeight) : UnsetDouble();
      const double e = valid ? SectionLength(FTvar.Get(), &IPrurez_Base::GetReferenceHeight) : UnsetDouble();
      const bool noW = IsUnsetDouble(W);
      const double XL = noW ? -1.3 * b1 : -std::max(W, 1.3 * b1);
      const double XR = noW ? 1.3 * b2 : std::max(W, 1.3 * b2);
      const double t = s1 ? t1 : t2;
      // Where a side is absent, the plate ends above the section's edge at half its width, or at
      // the axis when the width is unknown.
      const double wEnd = noW ? 0 : 0.5 * W;
      const double L = s1 ? XL : -wEnd, R = s2 ? XR : wEnd;
      const double hL = s1 ? -b1 : -wEnd, hR = s2 ? b2 : wEnd;
      const std::vector<TXYPt> outline = {{L, t / 2}, {R, t / 2}, {R, -t / 2}, {L, -t / 2}};
      FillOutline(w, outline);
      HatchOutline(w, {{hL, t / 2}, {hR, t / 2}, {hR, -t / 2}, {hL, -t / 2}});
      // Just the ends of existing sides are cuts. The plate's end at an absent side is a real edge
      // and gets its line.
      std::vector<double> cuts;
      if (s1) cuts.push_back(XL);
      if (s2) cuts.push_back(XR);
      StrokeEdges(w, outline, cuts);
      const bool placed = !IsUnsetDouble(H) && !IsUnsetDouble(e);
      // Puts the section's top z below the plate's underside: H - e is the distance from the
      // reference point up to the top. With t = 0.2, H = 0.3, e = 0.15 and z = 0.05 the point lies
      // at -0.3 and the top at -0.15.
      section(placed ? TXYPt{0, -t / 2 - (H - e + z)} : TXYPt{0, 0});
      if (s1) dimension({-b1, t / 2}, {0, t / 2}, 1, both, "b1", 1);
      if (s2) dimension({0, t / 2}, {b2, t / 2}, 1, both, "b2", 1);
      // For z = 0 both points of the dimension would coincide, so it is left out.
      if (!IsZeroLength(z)) {
        const double xz = noW ? 0 : 0.5 * W;
        dimension({xz, -t / 2}, {xz, -t / 2 - z}, 2, both, "z", 1);
      }
      thickness(s1 ? (XL - b1) / 2 : (b2 + XR) / 2, t);
      break;
    }
    case 5: section({0, 0}); break;
    default: RaiseInternalError(kDeskovyDediraUnit, 3);
  }

  // The beam axis: the mid-plane across the whole visible width, dotted. It and the message follow
  // the visible area, so neither counts for the item's extent (the view's mapping).
  const TXYRect view = w.GetWorldRect();
  w.SetPenColor(kBlack);
  w.SetPenStyle(psDot);
  w.LineXY(dfPen, {view.X1, 0}, {view.X2, 0}, false);
  w.SetPenStyle(psSolid);

  if (!valid) {
    // A copy of the dimension font, so that the smaller height set for the message does not change
    // the dimensions of the next drawing.
    TTextFont font = FKotovani->Attr.Font;
    font.Height = UnitsValue(unMM, 3.0);
    w.SetTextFont(font);
    w.SetTextFontColor(kRed);
    w.SetTextColor(kRed);
    w.SetTextAngle(0);
    w.SetTextAlign(TextAlign(1, 4));
    w.TextOutXY({(view.X1 + view.X2) / 2, view.Y1}, message, false);
  }
}

int ShowPlateBeamDialog(std::string& Description, TDSDediraDopocet& Record, double T1, double T2, QWidget* Parent) {
  TDlg_DeskovyDedira dialog(Parent);
  dialog.Setup(Description, Record, T1, T2);
  const int result = dialog.exec();
  // Going back also writes the rows into Record, although done has not checked them, so that the
  // entries survive a return to the previous step. After that result the values may be incomplete.
  if (result == kBeamDialogFinish || result == kBeamDialogPrevious) {
    dialog.ControlsToRecord(Description, Record);
    return result;
  }
  return kBeamDialogCancel;
}

}  // namespace velt::plate
