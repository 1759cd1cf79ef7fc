/*
 * Draws the micropile and lets its geometry be edited from two sides: dimensions typed into the
 * drawing, and a form with five number fields and buttons for the tube. Both sides write straight
 * into the document's geometry, then call UpdatePoints, GeometrieChanged and a schema refresh, in
 * that order. A typed dimension also refills the form, and the Updating flag keeps that refill
 * from being taken for user input. The table kFields gives both sides their captions and ranges.
 * The tube is replaced here as a whole object, never altered in place.
 */
#include "MPZ_Geometrie.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "MP_Base.h"
#include "PrurView.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "TubeSection.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VeltVystup.h"
#include "VglLoad.h"
#include "WRStream.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "MPZ_Geometrie";

// Registers the settings class and the layer class once, during static initialisation. Reset
// mentions the flag so that it counts as used.
const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveniMP_Geometrie::StaticClass());
  RegisterGDESchemaLayer(TLayer_MP_Geometrie::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

constexpr int kMillimetres = 5;

// The geometry frame's fields: their captions (a label and a symbol) and ranges, which the
// drawing's dimensions of the same values take too.
struct TGeometryField {
  const char* Name;
  const char* Label;
  const char* Symbol;
  bool Angle;
  TEntryRange Range;
};
// These are indices into kFields, so they have to follow its rows. The list of edits in the form's
// constructor depends on the same order.
enum : std::size_t { kFieldLp, kFieldLk, kFieldDk, kFieldAlfa, kFieldX };
constexpr TGeometryField kFields[] = {
    {"FE_DelkaZivira", "Délka mikrozivira", "lp", false, TMPGeometrie::kLpRange},
    {"FE_DelkaKorene", "Délka kořene", "lk", false, TMPGeometrie::kLkRange},
    {"FE_PrumerKorene", "Průměr kořene", "dk", false, TMPGeometrie::kDkRange},
    {"FE_Alfa", "Sklon mikrozivira", "α", true, TMPGeometrie::kAlfaRange},
    {"FE_Vysazeni", "Vysazení", "x", false, TMPGeometrie::kXRange},
};
// The field of each dimension of the drawing (the first, the whole length, is not edited).
constexpr std::size_t kDimensionFields[] = {kFieldLp, kFieldLp, kFieldLk, kFieldX, kFieldDk};

}  // namespace

// --- TNastaveniMP_Geometrie -----------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniMP_Geometrie, TQelNastaveni)

void TNastaveniMP_Geometrie::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Checked before any field is changed, so a wrong scheme number leaves the settings as they
  // were.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 3);
  CelkoveKoty = PodrobneKoty = {true, true};
  ZnackyBodu = PopisBodu = {false, false};
  Teren = {true, false};
  // Scheme 1 takes the lighter set, for instance white for the overall dimension where scheme 2
  // takes black. The ground line's colour and the line width are the same in both.
  const bool dark = Scheme == 1;
  BarvaKonstrukce = dark ? 0xFF00FF : 0xFF0000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaZnacekBodu = dark ? 0x00FF00 : 0x008000;
  BarvaPopisuBodu = dark ? 0x808000 : 0x800000;
  BarvaTerenu = 0x0000FF;
  TloustkaCary = 0.8;
}

// The order is the format: version, five pairs of drawing flags, six colours, then the width.
// LoadSettings reads back exactly this sequence, so a new field has to enter both lists at the
// same place.
void TNastaveniMP_Geometrie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &ZnackyBodu, &PopisBodu, &Teren}) WriteDrawFlags(Stream, *f);
  for (std::int32_t c : {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaZnacekBodu, BarvaPopisuBodu, BarvaTerenu})
    WriteInteger(Stream, c);
  WriteDouble(Stream, TloustkaCary);
}

void TNastaveniMP_Geometrie::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &ZnackyBodu, &PopisBodu, &Teren}) *f = ReadDrawFlags(Stream);
  for (std::int32_t* c :
       {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaZnacekBodu, &BarvaPopisuBodu, &BarvaTerenu})
    *c = ReadInteger(Stream);
  TloustkaCary = ReadDouble(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TloustkaCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}

// --- TLayer_MP_Geometrie --------------------------------------------------------------------------

TLayer_MP_Geometrie::TLayer_MP_Geometrie(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniMP_Geometrie>()),
      FRange(std::make_unique<TFloatRangeAttr>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_MP_Geometrie::~TLayer_MP_Geometrie() = default;

// When this is false, the drawing and its dimensions both fall back to the single colour
// ColorSleepZadavani, which sets the pile behind the layer being worked on.
bool TLayer_MP_Geometrie::OwnColours() const { return Active() || KreslitZadani; }

// The whole pile is one item, so the item number goes unused in the dimension methods below.
std::int32_t TLayer_MP_Geometrie::GetItemCount() { return Document ? 1 : 0; }

void TLayer_MP_Geometrie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  TMPGeometrie& g = Document->GetGeometrie();
  const TNastaveniMP_Geometrie& s = *Settings;
  const bool own = OwnColours();
  const TColor konstrukce = own ? s.BarvaKonstrukce : ColorSleepZadavani;
  const TColor teren = own ? s.BarvaTerenu : ColorSleepZadavani;
  const TColor znacky = own ? s.BarvaZnacekBodu : ColorSleepZadavani;
  const TColor popis = own ? s.BarvaPopisuBodu : ColorSleepZadavani;
  const TXYPt& h = g.Body[TMPGeometrie::bH];
  const TXYPt& a = g.Body[TMPGeometrie::bA];
  const TXYPt& b = g.Body[TMPGeometrie::bB];

  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{s.TloustkaCary, unMM});
  World->SetPenColor(konstrukce);
  World->LineXY(dfPen, h, a, false);
  // The head plate across the axis, and the stub above it.
  const double w = std::max(0.2, g.X / 10);
  TXYPt left, right;
  if (PerpendicularOffsetPoints(h, a, 0, w, w, left, right) <= 1) World->LineXY(dfPen, left, right, false);
  TXYPt above;
  if (PointAlongLine(h, a, above, 0, -w / 2) <= 1) World->LineXY(dfPen, above, h, false);
  World->SetPenWidth(TUnitsValue{2 * s.TloustkaCary, unMM});
  // The corners go round the outline. C2 and C4 are the two ends of one diameter, as the dimension
  // for Dk shows, so taking the corners in numerical order would cross the rectangle along its
  // diagonals.
  const std::array<TXYPt, 4> root{g.Body[TMPGeometrie::bC1], g.Body[TMPGeometrie::bC3], g.Body[TMPGeometrie::bC4],
                                  g.Body[TMPGeometrie::bC2]};
  World->PolygonPts(dfPen, root, false);
  if (IsDrawn(s.Teren)) {
    World->SetPenColor(teren);
    World->SetPenWidth(TUnitsValue{0.8, unMM});
    // The ground lies at height 0 and runs one unit past the right edge of the soil profile.
    World->LineXY(dfPen, TXYPt{-4, 0}, TXYPt{Document->GetProfilRect().X2 + 1, 0}, false);
  }
  // Bit 1 asks for the marks and bit 2 for the letters, so either can be shown alone; with
  // neither, the symbols are skipped altogether.
  std::uint8_t parts = 0;
  if (IsDrawn(s.ZnackyBodu)) parts |= 1;
  if (IsDrawn(s.PopisBodu)) parts |= 2;
  if (parts) {
    World->SetPenWidth(TUnitsValue{0, unWorld});
    const TSymbolColors colours = MakeSymbolColors4(znacky, popis, 0x000080, popis);
    const TUnitsValue arm{2.0, unMM};
    DrawPointSymbol(*World, a, 1, arm, arm, parts, colours, "A", true, 0);
    DrawPointSymbol(*World, b, 2, arm, arm, parts, colours, "B", true, 0);
  }
}

// The index means the same in all the dimension methods: 0 the whole length, 1 Lp, 2 Lk, 3 X, 4
// Dk. A further dimension needs this count, the bound checks, each switch and kDimensionFields
// changed together.
std::int32_t TLayer_MP_Geometrie::GetDimensionCount(std::int32_t) { return Document ? 5 : 0; }

bool TLayer_MP_Geometrie::IsDimensionShown(std::int32_t, std::int32_t Index) {
  if (Index < 0 || Index > 4) RaiseInternalError(kUnit, 1);
  return true;
}

double TLayer_MP_Geometrie::GetDimensionValue(std::int32_t, std::int32_t Index) {
  const TMPGeometrie& g = Document->GetGeometrie();
  switch (Index) {
    // The whole length cannot be edited, so no value is offered for it; DrawItemDimension works
    // out Lp + Lk for its text by itself.
    case 0: return 0;
    case 1: return g.Lp;
    case 2: return g.Lk;
    case 3: return g.X;
    case 4: return g.Dk;
    default: RaiseInternalError(kUnit, 1);
  }
}

// The layer owns the one range object and rewrites it on each call, so the returned pointer
// describes only the dimension asked for last.
TFloatRangeAttr* TLayer_MP_Geometrie::GetDimensionRange(std::int32_t, std::int32_t Index) {
  if (Index < 0 || Index > 4) RaiseInternalError(kUnit, 4);
  // Index 0 borrows the row of Lp, which keeps the lookup valid although that dimension is not
  // edited.
  const TGeometryField& field = kFields[kDimensionFields[Index]];
  FRange->SetAllowEmpty(false);
  FRange->SetIncludeMin(true);
  FRange->SetIncludeMax(true);
  FRange->SetMin(field.Range.Min);
  // A root of more than 1 m across is not drawn to be typed: the drawing keeps to 1 m.
  FRange->SetMax(Index == 4 ? std::min(field.Range.Max, 1.0) : field.Range.Max);
  return FRange.get();
}

QString TLayer_MP_Geometrie::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  // An unknown index gives an empty caption here, while the range and the value raise an internal
  // error. Index 2 gives "Délka kořene lk".
  if (Index < 0 || Index > 4) return {};
  const TGeometryField& field = kFields[kDimensionFields[Index]];
  return Q(field.Label) + u' ' + Q(field.Symbol);
}

// Stores the typed number as it comes; the limits are those handed out by GetDimensionRange. Index
// 0 ends in the internal error, as the whole length has no field of its own.
void TLayer_MP_Geometrie::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  TMPGeometrie& g = Document->GetGeometrie();
  switch (Index) {
    case 1: g.Lp = Value; break;
    case 2: g.Lk = Value; break;
    case 3: g.X = Value; break;
    case 4: g.Dk = Value; break;
    default: RaiseInternalError(kUnit, 2);
  }
  // The form follows the drawing. FillEdits raises Updating while it writes, so its changes do not
  // come back through ValueChanged.
  if (Frame) Frame->FillEdits();
  // The points in Body are derived from the lengths, the diameter and the angle, and the drawing
  // uses only them for its lines. They have to be renewed before the document is told and the
  // layers are redrawn.
  g.UpdatePoints();
  Document->GeometrieChanged();
  // The other layers stand on the pile too (its head, its root in the soils): all are drawn again.
  if (TCustomGDESchema* schema = GetSchema()) schema->Refresh();
}

void TLayer_MP_Geometrie::DrawItemDimension(std::int32_t, std::int32_t Index) {
  if (!Document) return;
  const bool total = Index == 0;
  // The whole length has its own switch and colour, so it can be hidden while the partial
  // dimensions stay, and the other way round.
  if (!IsDrawn(total ? Settings->CelkoveKoty : Settings->PodrobneKoty)) return;
  const TMPGeometrie& g = Document->GetGeometrie();
  const TColor colour = OwnColours() ? (total ? Settings->BarvaCelkoveKoty : Settings->BarvaPodrobneKoty)
                                     : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  const TXYPt& h = g.Body[TMPGeometrie::bH];
  const TXYPt& a = g.Body[TMPGeometrie::bA];
  const TXYPt& b = g.Body[TMPGeometrie::bB];
  TDimensionGeometry geometry;
  std::string text;
  switch (Index) {
    case 0:
      text = FormatFloatByAttr(Dimension()->AttrFormat(), true, g.Lp + g.Lk);
      Dimension()->DrawDimension(h, b, text, 4.0, 0, true, geometry);
      break;
    case 1:
      Dimension()->DrawDimension(h, a, FormatFloatByAttr(Dimension()->AttrFormat(), true, g.Lp), 2.6, 0, true, geometry);
      break;
    case 2:
      Dimension()->DrawDimension(a, b, FormatFloatByAttr(Dimension()->AttrFormat(), true, g.Lk), 2.6, 0, true, geometry);
      break;
    case 3: {
      // The vertical dimension stands at whichever end of the pile lies farther right, so it keeps
      // clear of the axis for either direction of slope. It starts at the level of the head and
      // spans X.
      const double x = std::max(h.X, b.X);
      Dimension()->DrawVertical(TXYPt{x, h.Y}, TXYPt{x, h.Y + g.X}, FormatFloatByAttr(Dimension()->AttrFormat(), true, g.X),
                                1.5, 0, true, geometry);
      break;
    }
    case 4:
      Dimension()->DrawDimension(g.Body[TMPGeometrie::bC2], g.Body[TMPGeometrie::bC4],
                                 FormatFloatByAttr(Dimension()->AttrFormat(), true, g.Dk), 2.0, 0, true, geometry);
      break;
    default: RaiseInternalError(kUnit, 1);
  }
}

// --- TDlg_MP_Trubka -------------------------------------------------------------------------------

TDlg_MP_Trubka::TDlg_MP_Trubka(QWidget* Parent, const QString& Caption, double D, double T) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDlg_MP_Trubka"));
  setWindowTitle(Caption);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  FE_D = new TFloatEdit(this);
  FE_D->setObjectName(QStringLiteral("FE_D"));
  FE_T = new TFloatEdit(this);
  FE_T->setObjectName(QStringLiteral("FE_T"));
  // A tube's diameter and wall in millimetres (the shared displacement quantity), above 0.
  for (TFloatEdit* e : {FE_D, FE_T})
    QuantityEntry(e, kMillimetres,
                  {.Places = 11, .DecPlaces = 1, .Range = TFieldRange{0, editors::kMaxTubeDiameter, false}});
  FE_D->SetValue(D);
  FE_T->SetValue(T);
  grid->addWidget(new QLabel(Q("Vnější průměr D :"), this), 0, 0);
  grid->addWidget(FE_D, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("[mm]"), this), 0, 2);
  grid->addWidget(new QLabel(Q("Tloušťka stěny t :"), this), 1, 0);
  grid->addWidget(FE_T, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("[mm]"), this), 1, 2);
  LA_Chyba = new QLabel(this);
  LA_Chyba->setStyleSheet(QStringLiteral("color: red"));
  layout->addWidget(LA_Chyba);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BB_OK"));
  buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BB_Storno"));
  layout->addWidget(buttons);
  // The box's OK goes to the class's own accept, not straight to QDialog, so the values are
  // checked before the dialog can close.
  connect(buttons, &QDialogButtonBox::accepted, this, &TDlg_MP_Trubka::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TDlg_MP_Trubka::reject);
}

double TDlg_MP_Trubka::D() const { return FE_D->Value(); }
double TDlg_MP_Trubka::T() const { return FE_T->Value(); }

// Closes the dialog only when both entries are valid and the wall fits the tube. For D = 108 a
// wall of 54 still passes, as it just fills the tube, while 55 shows the message, moves the focus
// to the wall and leaves the dialog open.
void TDlg_MP_Trubka::accept() {
  if (!FE_D->CheckValid() || !FE_T->CheckValid()) return;
  if (T() > D() / 2) {
    LA_Chyba->setText(Q("Tloušťka stěny je větší než polovina průměru."));
    FE_T->setFocus();
    return;
  }
  QDialog::accept();
}

// --- TSubForm_MP_Geometrie ------------------------------------------------------------------------

TSubForm_MP_Geometrie::TSubForm_MP_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_MP_Geometrie"));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(663, 243);
  auto* layout = new QHBoxLayout(this);

  PV_1 = new TPrurezView(this);
  PV_1->setObjectName(QStringLiteral("PV_1"));
  PV_1->setMinimumSize(160, 160);
  PV_1->AxesPrurez().Kreslit = false;
  PV_1->AxesDilec().Kreslit = false;
  PV_1->Nenatoceny() = TSettPrurez{true, true, true, clBlack, psSolid};
  PV_1->Natoceny().Kreslit = false;
  layout->addWidget(PV_1);

  auto* prurez = new QGroupBox(Q("Průřez"), this);
  auto* pl = new QVBoxLayout(prurez);
  LA_PrurNazev = new QLabel(prurez);
  LA_PrurNazev->setObjectName(QStringLiteral("LA_PrurNazev"));
  QFont bold = LA_PrurNazev->font();
  bold.setBold(true);
  LA_PrurNazev->setFont(bold);
  pl->addWidget(LA_PrurNazev);
  // Button is a reference to the form's member, so creating the button through the table fills
  // that member; UpdateButtons later relies on it.
  const struct {
    QPushButton*& Button;
    const char* Name;
    const char* Caption;
    void (TSubForm_MP_Geometrie::*Click)();
  } buttons[] = {
      {BT_Svarovany, "BT_Svarovany", "Zadej svařovaný", &TSubForm_MP_Geometrie::BT_SvarovanyClick},
      {BT_Valcovany, "BT_Valcovany", "Zadej válcovaný", &TSubForm_MP_Geometrie::BT_ValcovanyClick},
      {BT_Edituj, "BT_Edituj", "Edituj", &TSubForm_MP_Geometrie::BT_EditujClick},
      {BT_Informace, "BT_Informace", "Informace", &TSubForm_MP_Geometrie::BT_InformaceClick},
  };
  for (const auto& b : buttons) {
    b.Button = new QPushButton(Q(b.Caption), prurez);
    b.Button->setObjectName(QLatin1String(b.Name));
    connect(b.Button, &QPushButton::clicked, this, b.Click);
    pl->addWidget(b.Button);
  }
  pl->addStretch();
  layout->addWidget(prurez);

  auto* geometrie = new QGroupBox(Q("Geometrie"), this);
  auto* grid = new QGridLayout(geometrie);
  const QString length = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  const QString angle = QString::fromStdString(BracketedUnit(ql_unit::kAngle));
  // Pointers to the form's members, row for row with kFields. If the two orders differed, an edit
  // would get another value's name, caption and range while FillEdits and ValueChanged still used
  // it under its own name.
  TFloatEdit** const edits[] = {&FE_DelkaZivira, &FE_DelkaKorene, &FE_PrumerKorene, &FE_Alfa, &FE_Vysazeni};
  std::int32_t line = 0;
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    const TGeometryField& row = kFields[i];
    TFloatEdit* const edit = *edits[i] = new TFloatEdit(geometrie);
    edit->setObjectName(QLatin1String(row.Name));
    QuantityEntry(edit, row.Angle ? ql_unit::kAngle : ql_unit::kMainLength,
                  {.DecPlaces = 2, .Range = FieldRange(row.Range)});
    edit->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
    grid->addWidget(new QLabel(Q(row.Label), geometrie), line, 0);
    grid->addWidget(new QLabel(Q(row.Symbol) + QStringLiteral(" ="), geometrie), line, 1);
    grid->addWidget(edit, line, 2);
    grid->addWidget(new QLabel(row.Angle ? angle : length, geometrie), line, 3);
    ++line;
  }
  grid->setRowStretch(line, 1);
  layout->addWidget(geometrie, 1);
  ShowSection();
  UpdateButtons();
}

// An object that is not a TMPBase becomes null here, and the form then shows no section and
// disables the buttons that need one. Updating is up while the edits are filled and is let go
// before the section is shown.
void TSubForm_MP_Geometrie::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TMPBase*>(Value);
  FillEdits();
  updatingGuard.Release();
  ShowSection();
  UpdateButtons();
}

void TSubForm_MP_Geometrie::FillEdits() {
  // Without a document the edits keep their last contents.
  if (!Document) return;
  const TMPGeometrie& g = Document->GetGeometrie();
  const velt::ScopedFlag updatingGuard(Updating);
  FE_DelkaZivira->SetValue(g.Lp);
  FE_DelkaKorene->SetValue(g.Lk);
  FE_PrumerKorene->SetValue(g.Dk);
  FE_Alfa->SetValue(g.Alfa);
  FE_Vysazeni->SetValue(g.X);
}

void TSubForm_MP_Geometrie::ValueChanged() {
  // Any change writes all five edits back, not just the one that changed. Without the Updating
  // check, FillEdits setting the first edit would therefore copy the old contents of the other
  // four over the document's new values before they were shown.
  if (Updating || !Document) return;
  TMPGeometrie& g = Document->GetGeometrie();
  g.Lp = FE_DelkaZivira->Value();
  g.Lk = FE_DelkaKorene->Value();
  g.Dk = FE_PrumerKorene->Value();
  g.Alfa = FE_Alfa->Value();
  g.X = FE_Vysazeni->Value();
  g.UpdatePoints();
  Document->GeometrieChanged();
  // The other layers stand on the pile too (its head, its root in the soils): all are drawn again.
  if (TCustomGDESchema* schema = Layer ? Layer->GetSchema() : nullptr) schema->Refresh();
}

// Shows the document's current tube, or the text for none. The raw pointer is only borrowed from
// the geometry for the length of the call; the interface asked from it is held by a ComPtr, which
// releases it at the end.
void TSubForm_MP_Geometrie::ShowSection() {
  editors::ITubeSection* tube = Document ? Document->GetGeometrie().Trubka.Get() : nullptr;
  if (!tube) {
    PV_1->SetGeometry(nullptr);
    LA_PrurNazev->setText(Q("průřez nezadán"));
    return;
  }
  com::ComPtr<IGeometriePrurezu> geometry;
  tube->QueryInterface(IGeometriePrurezu::iid(), reinterpret_cast<void**>(geometry.Put()));
  PV_1->SetGeometry(geometry.Get());
  std::string name;
  tube->GetName(&name);
  LA_PrurNazev->setText(QString::fromStdString(name));
}

// Only editing and information need an existing tube, so the two entry buttons stay enabled.
void TSubForm_MP_Geometrie::UpdateButtons() {
  const bool has = Document && Document->GetGeometrie().Trubka;
  BT_Edituj->setEnabled(has);
  BT_Informace->setEnabled(has);
}

bool TSubForm_MP_Geometrie::AskTube(const QString& Caption, double& D, double& T) {
  // A handler set here stands in for the dialog, and its answer is taken as it is. With the
  // dialog, D and T are changed only after OK, so a cancelled entry leaves the caller's numbers
  // alone.
  if (OnAskTube) return OnAskTube(Caption, D, T);
  TDlg_MP_Trubka dialog(this, Caption, D, T);
  if (dialog.exec() != QDialog::Accepted) return false;
  D = dialog.D();
  T = dialog.T();
  return true;
}

// Serves both the welded and the rolled button, which differ only in the caption. The dialog
// starts from the present tube, or from 108 x 16 mm when there is none. Cancelling, or a section
// that cannot be created, returns before the document is touched.
void TSubForm_MP_Geometrie::EnterTube(const char* Caption) {
  if (!Document) return;
  TMPGeometrie& g = Document->GetGeometrie();
  double d = 108, t = 16;
  if (g.Trubka) g.Trubka->GetDiameter(&d), g.Trubka->GetThickness(&t);
  if (!AskTube(Q(Caption), d, t)) return;
  com::ComPtr<editors::ITubeSection> tube = editors::CreateTubeSection(d, t);
  if (!tube) return;
  g.Trubka = tube;
  Document->GeometrieChanged();
  ShowSection();
  UpdateButtons();
}

void TSubForm_MP_Geometrie::BT_SvarovanyClick() { EnterTube("Zadej svařovaný"); }
void TSubForm_MP_Geometrie::BT_ValcovanyClick() { EnterTube("Zadej válcovaný"); }

void TSubForm_MP_Geometrie::BT_EditujClick() {
  if (!Document || !Document->GetGeometrie().Trubka) return;
  TMPGeometrie& g = Document->GetGeometrie();
  double d = 0, t = 0;
  g.Trubka->GetDiameter(&d);
  g.Trubka->GetThickness(&t);
  const double oldD = d, oldT = t;
  // Confirming unchanged numbers counts as no edit, so the document is not told of a change that
  // did not happen. The buttons need no update afterwards, because a tube was there before and
  // still is.
  if (!AskTube(Q("Edituj"), d, t) || (d == oldD && t == oldT)) return;
  com::ComPtr<editors::ITubeSection> tube = editors::CreateTubeSection(d, t);
  if (!tube) return;
  g.Trubka = tube;
  Document->GeometrieChanged();
  ShowSection();
}

// Writes the tube's name, dimensions, area and second moment into a new report, then shows it. The
// inner block ends the hold on the output before the preview is opened.
void TSubForm_MP_Geometrie::BT_InformaceClick() {
  editors::ITubeSection* tube = Document ? Document->GetGeometrie().Trubka.Get() : nullptr;
  if (!tube) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    std::string name;
    double d = 0, t = 0, as = 0, is = 0;
    tube->GetName(&name);
    tube->GetDiameter(&d);
    tube->GetThickness(&t);
    tube->GetArea(&as);
    tube->GetInertia(&is);
    char line[128];
    output->WriteLine(name.c_str());
    std::snprintf(line, sizeof line, "D = %.1f mm, t = %.1f mm", d, t);
    output->WriteLine(line);
    std::snprintf(line, sizeof line, "As = %.1f mm²", as);
    output->WriteLine(line);
    std::snprintf(line, sizeof line, "Is = %.4e mm⁴", is);
    output->WriteLine(line);
  }
  // A handler set here receives the finished preview in place of the window.
  if (OnShowPreview)
    OnShowPreview(preview.Get(), "Průřezové charakteristiky");
  else
    preview->Show("Průřezové charakteristiky", 350, 500);
}

// The section is read again each time the form appears, so a tube changed while it was hidden is
// shown correctly.
void TSubForm_MP_Geometrie::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ShowSection();
}
