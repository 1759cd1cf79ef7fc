/*
 * Draws the rock wedge in two views and lets the user enter its points, strength parameters and
 * loads. The stage of the document holds the data: the form's SetDocument copies it into the
 * edits, and StoreEdits writes changed edits back, drops the block's computed cases and has the
 * schema redrawn, which brings the layer's ItemDraw to the new values. Layer and form point at
 * each other, and each clears the other's pointer when destroyed. WedgeDrawingRect gives the
 * extent of the same two views for fitting the canvas, so its arithmetic has to match the
 * drawing's.
 */
#include "DiDodiZ_SkalniBlok.h"

#include "DiDodi_Base.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Obrys.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "String_Common.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// Where this unit's report texts begin. RegisterOutTextUnit is given its address, and OutText adds
// a text's number to it.
std::int32_t DiDodiZSkalniBlokTextBase = 0;

namespace velt::didodi {

// Set by TForm_Main::UpdateLayers; while it is true, ItemDraw uses the layer's own colours even if
// the layer is not active.
extern bool ShowAll;

namespace {

constexpr char kUnit[] = "DiDodiZ_SkalniBlok";

// The variable exists for its initializer: the registrations run during static initialization,
// without a call from elsewhere.
const bool unitStarted = [] {
  RegisterOutTextUnit(kDiDodiZSkalniBlokTextUnit, &DiDodiZSkalniBlokTextBase);
  RegisterPersistentClasses({TNastaveniSkalniBlok::StaticClass()});
  RegisterGDESchemaLayer(TLayer_SkalniBlok::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// N counts within this unit: 1 and 2 are the titles of the views, 3 to 5 the point names of the
// side view, 6 to 9 those of the front view.
std::string OutText(std::int32_t N) { return ReportText(DiDodiZSkalniBlokTextBase + N); }

std::string Coordinates(double A, double B) {
  return " [" + QuantityText(ql_unit::kMainLength, A) + "," + QuantityText(ql_unit::kMainLength, B) + "]";
}

}  // namespace

// --- TNastaveniSkalniBlok ---------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniSkalniBlok, TQelNastaveni)

TNastaveniSkalniBlok::TNastaveniSkalniBlok() { Reset(1); }

// Both schemes set the same flags and differ in the colours. A number other than 1 or 2 raises the
// internal error before a field is assigned.
void TNastaveniSkalniBlok::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 1);
  KreslitPopis = VyplnBloku = KreslitPocatek = {true, false};
  BarvaBloku = Scheme == 1 ? 0xFF00FF : 0x800000;
  BarvaPopisu = Scheme == 1 ? 0x00FFFF : 0xFF0000;
  BarvaVyplne = Scheme == 1 ? 0xFFFF00 : 0x808080;
  BarvaPocatku = Scheme == 1 ? 0xFFFF00 : 0x800000;
}

// The fields follow the version with no names between them, so LoadSettings has to read them in
// this very order. A new or moved field needs a new kVersion and a branch on it when reading, or
// older settings would be read out of step.
void TNastaveniSkalniBlok::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, VyplnBloku);
  WriteDrawFlags(Stream, KreslitPocatek);
  WriteInteger(Stream, BarvaBloku);
  WriteInteger(Stream, BarvaPopisu);
  WriteInteger(Stream, BarvaVyplne);
  WriteInteger(Stream, BarvaPocatku);
}

void TNastaveniSkalniBlok::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitPopis = ReadDrawFlags(Stream);
  VyplnBloku = ReadDrawFlags(Stream);
  KreslitPocatek = ReadDrawFlags(Stream);
  BarvaBloku = ReadInteger(Stream);
  BarvaPopisu = ReadInteger(Stream);
  BarvaVyplne = ReadInteger(Stream);
  BarvaPocatku = ReadInteger(Stream);
}

// Bounding box of the two views side by side. The points repeat the arithmetic of
// TLayer_SkalniBlok::ItemDraw; change both together, or the fitted view no longer encloses the
// drawing. Without given geometry it returns false and leaves Rect as it was.
bool WedgeDrawingRect(const TDiDodiSkalniBlok& W, TXYRect& Rect) {
  if (!W.JeGeometrieZadana()) return false;
  enum { X = 0, Y = 1, Z = 2 };
  const auto &A = W.A, &B = W.B, &C = W.C, &D = W.D;
  // The front view starts 1.4 widths of the side view to the right, a gap of 0.4 widths. With A =
  // (1, 10, 8), B = (5, 6, 7), C = (0, 0, 0) and D = (-5, 6, 7), s2 is 14. The side view has (0,
  // 0), (10, 8) and (6, 7); the front view has C at (19, 0), B at (24, 7), D at (14, 7) and A at
  // (20, 8). Rect becomes 0, 0, 24, 8.
  const double s2 = 1.4 * (A[Y] - C[Y]);
  const TXYPt points[] = {{0, 0},
                          {A[Y] - C[Y], A[Z] - C[Z]},
                          {(B[Y] + D[Y]) / 2 - C[Y], (B[Z] + D[Z]) / 2 - C[Z]},
                          {C[X] - D[X] + s2, 0},
                          {B[X] - D[X] + s2, B[Z] - C[Z]},
                          {s2, D[Z] - C[Z]},
                          {A[X] - D[X] + s2, A[Z] - C[Z]}};
  Rect = TXYRect{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const TXYPt& p : points)
    Rect = TXYRect{std::min(Rect.X1, p.X), std::min(Rect.Y1, p.Y), std::max(Rect.X2, p.X), std::max(Rect.Y2, p.Y)};
  return true;
}

// --- TLayer_SkalniBlok ------------------------------------------------------------------------------

TLayer_SkalniBlok::TLayer_SkalniBlok(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniSkalniBlok>()) {
  // Adds to the attributes the base class has set instead of replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_SkalniBlok::~TLayer_SkalniBlok() {
  // Either of the pair may be destroyed first. The frame's pointer is cleared only if it still
  // leads here, so a frame already tied to another layer keeps that one.
  if (Frame && Frame->Layer == this) Frame->Layer = nullptr;
}

// The whole wedge, both views together, is item 0. Without a document, a stage or given geometry
// there is no item, and ItemDraw makes the same tests again before it reads the points.
std::int32_t TLayer_SkalniBlok::GetItemCount() {
  TDiDodiFaze* stage = Document ? Document->GetAktDiDodiFaze() : nullptr;
  return stage && stage->GetSkalniBlok().JeGeometrieZadana() ? 1 : 0;
}

bool TLayer_SkalniBlok::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) {
  return true;
}

void TLayer_SkalniBlok::DrawAxes(TWorld& World, std::int32_t View, TXYPt Origin, TColor Colour) {
  if (View != 1 && View != 2) RaiseInternalError(kUnit, 2);
  const std::string first = View == 1 ? "Y" : "X";
  const std::string unit = "[" + QuantityUnit(ql_unit::kMainLength) + "]";
  // The arrows cross 25 mm below the view's origin, not at it, which keeps them off the triangle.
  // Their lengths are converted from millimetres too, so they do not grow with the wedge.
  const TXYPt o{Origin.X, Origin.Y - World.MMToWorld(25)};
  const double size = World.MMToWorld(10), head = World.MMToWorld(2);
  World.SetPenColor(Colour);
  World.SetPenStyle(psSolid);
  World.SetTextFontColor(Colour);
  World.SetTextHeight(TUnitsValue{2.5, unMM});
  World.SetTextAngle(0);
  // The horizontal axis, then the vertical one, each an arrow with its name.
  const TXYPt h{o.X + size, o.Y}, v{o.X, o.Y + size};
  World.LineXY(dfPen, o, h, true);
  World.LineXY(dfPen, h, TXYPt{h.X - head, h.Y + head / 2}, true);
  World.LineXY(dfPen, h, TXYPt{h.X - head, h.Y - head / 2}, true);
  World.LineXY(dfPen, o, v, true);
  World.LineXY(dfPen, v, TXYPt{v.X - head / 2, v.Y - head}, true);
  World.LineXY(dfPen, v, TXYPt{v.X + head / 2, v.Y - head}, true);
  World.TextOutXY(TXYPt{h.X + head, h.Y}, first + unit, true);
  World.TextOutXY(TXYPt{v.X + head, v.Y + head}, "Z" + unit, true);
  World.SetTextHeight(TUnitsValue{6, unMM});
  // View doubles as the number of its title text, which is why the views count from 1.
  World.TextOutXY(TXYPt{Origin.X, Origin.Y - World.MMToWorld(20)}, OutText(View), true);
}

void TLayer_SkalniBlok::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  TDiDodiFaze* stage = Document ? Document->GetAktDiDodiFaze() : nullptr;
  if (!stage || Item != 0) return;
  const TDiDodiSkalniBlok& w = stage->GetSkalniBlok();
  if (!w.JeGeometrieZadana()) return;
  const TNastaveniSkalniBlok& s = *Settings;
  // Own colours when the layer is being worked on or everything is shown; otherwise the block is
  // drawn in the inactive colour and, as the next condition shows, without its filling.
  const bool full = Active() || ShowAll;
  const TColor block = full ? s.BarvaBloku : ColorSleepZadavani;
  const TColor text = full ? s.BarvaPopisu : ColorSleepZadavani;
  const TColor fillColour = full ? s.BarvaVyplne : ColorSleepZadavani;
  const TColor origin = full ? s.BarvaPocatku : ColorSleepZadavani;
  std::unique_ptr<TGraphicObject> pattern;
  if (full && IsDrawn(s.VyplnBloku))
    if (TGraphicGallery* gallery = GetGraphicGallery()) pattern = gallery->LoadObject(gkFill, kProfilHatchName);
  enum { X = 0, Y = 1, Z = 2 };
  const auto &A = w.A, &B = w.B, &C = w.C, &D = w.D;
  const bool labels = IsDrawn(s.KreslitPopis), axes = IsDrawn(s.KreslitPocatek);
  const double mark = World->MMToWorld(1), shift = World->MMToWorld(4);
  auto triangle = [&](const TXYPtList& Points) {
    World->SetPenColor(block);
    World->SetPenStyle(psSolid);
    World->SetPenWidth(ThinLine(*World));
    // With the filling off, no gallery or no such pattern, the pointer is null, the cast gives
    // null as well and just the outline is drawn.
    if (auto* fill = dynamic_cast<TFill*>(pattern.get())) {
      World->SetBrushColor(fillColour);
      World->SetTextColor(fillColour);
      World->FillPolygonXY(0, *fill, Points, true);
    }
    // The outline follows the filling, which would otherwise be painted over it.
    World->PolygonXY(dfPen, Points, true);
    // Its sides, kept as the world keeps its lines: the labels keep clear of them.
    const std::int32_t n = Points.GetCount(), base = Points.GetBaseIndex();
    // The modulo closes the triangle: with n = 3 the sides are 0-1, 1-2 and 2-0. The base is added
    // because the list's first index need not be 0.
    for (std::int32_t i = 0; i < n; ++i) World->RegisterLine(Points.GetPoint(base + i), Points.GetPoint(base + (i + 1) % n));
  };
  auto label = [&](TXYPt P, const std::string& Name, const std::string& Coords, double Dy) {
    // The point's mark after its labels: a label kept clear of the lines drawn before it is not
    // moved off its own point by the mark's strokes reaching into it.
    struct TMark {
      TWorld* World;
      TXYPt P;
      double Mark;
      TColor Colour;
      // Runs when label returns, after the texts of either branch below have been written.
      ~TMark() {
        World->SetPenColor(Colour);
        World->LineXY(dfPen, TXYPt{P.X - Mark, P.Y}, TXYPt{P.X + Mark, P.Y}, true);
        World->LineXY(dfPen, TXYPt{P.X, P.Y - Mark}, TXYPt{P.X, P.Y + Mark}, true);
      }
    } markAfter{World, P, mark, text};
    World->SetTextFontColor(text);
    World->SetTextHeight(TUnitsValue{2.5, unMM});
    World->SetTextAngle(0);
    // Points close on the drawing (the wedge's corners on one surface line, the two views side by
    // side) would write their labels over each other: each stands clear of those written before.
    const auto write = [&](TXYPt At, const std::string& Text) {
      World->TextOutXY(World->ClearTextPlace(At, Text, 4), Text, true);
    };
    // A zero Dy puts name and coordinates on one line; otherwise the name stands Dy above the
    // coordinates, here 4 mm for text 2.5 mm high.
    if (Dy == 0) {
      write(P, Name + Coords);
    } else {
      write(TXYPt{P.X, P.Y + Dy}, Name);
      write(P, Coords);
    }
  };

  // View 1: side view, y across and z up, from C.
  const TXYPt c1{0, 0}, a1{A[Y] - C[Y], A[Z] - C[Z]}, m1{(B[Y] + D[Y]) / 2 - C[Y], (B[Z] + D[Z]) / 2 - C[Z]};
  TXYPtList side;
  for (TXYPt p : {c1, a1, m1}) side.Add(p);
  triangle(side);
  if (labels) {
    label(c1, OutText(3), Coordinates(C[Y], C[Z]), 0);
    label(a1, OutText(4), Coordinates(A[Y], A[Z]), shift);
    label(m1, OutText(5), Coordinates((B[Y] + D[Y]) / 2, (B[Z] + D[Z]) / 2), shift);
  }
  if (axes) DrawAxes(*World, 1, c1, origin);

  // View 2: front view, x across and z up, beside the first.
  const double s2 = 1.4 * (A[Y] - C[Y]);
  auto front = [&](const TDiDodiSkalniBlok::TBod& P) { return TXYPt{P[X] - D[X] + s2, P[Z] - C[Z]}; };
  const TXYPt c2 = front(C), b2 = front(B), d2 = front(D), a2 = front(A);
  TXYPtList face;
  for (TXYPt p : {c2, b2, d2}) face.Add(p);
  // This also sets the pen back to the block's colour, which the labels and axes of the first view
  // have changed; the two edges from A below rely on it.
  triangle(face);
  World->LineXY(dfPen, a2, b2, true);
  World->LineXY(dfPen, a2, d2, true);
  if (labels) {
    // C is the foot of the wedge, so its name stays at the point and its coordinates go below it,
    // away from the face; the other three corners have both at the point or above it.
    label(c2, OutText(6), "", 0);
    World->TextOutXY(World->ClearTextPlace(TXYPt{c2.X, c2.Y - shift}, Coordinates(C[X], C[Z]), 4),
                     Coordinates(C[X], C[Z]), true);
    label(b2, OutText(7), Coordinates(B[X], B[Z]), shift);
    label(d2, OutText(8), Coordinates(D[X], D[Z]), shift);
    label(a2, OutText(9), Coordinates(A[X], A[Z]), shift);
  }
  // The axes stand under D's x at the height of C, that is at (s2, 0), level with those of the
  // first view.
  if (axes) DrawAxes(*World, 2, TXYPt{d2.X, c2.Y}, origin);
}

// --- TSubForm_SkalniBlok ----------------------------------------------------------------------------

TSubForm_SkalniBlok::TSubForm_SkalniBlok(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_SkalniBlok"));
  setWindowTitle(Q("Parametry skalního bloku"));
  setMinimumSize(700, 160);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PC_Data = new QTabWidget(this);
  layout->addWidget(PC_Data);
  // Makes one number entry with its unit, range and checks. The change handler is attached last,
  // so setting the entry up does not store anything. Empty is true for the coordinates alone: a
  // point may be left out, a parameter or load may not.
  auto edit = [this](QWidget* Page, const QString& Name, std::int32_t Unit, const TEntryRange& Range, bool Empty) {
    auto* e = new TFloatEdit(Page);
    e->setObjectName(Name);
    QuantityEntry(e, Unit, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(Range), .AllowEmpty = Empty});
    e->SetExitChecks(ecFormat | ecRange);
    e->setAlignment(Qt::AlignRight);
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Updating) StoreEdits();
    };
    return e;
  };
  auto unitLabel = [](QWidget* Page, std::int32_t Unit) {
    // A negative Unit selects the fixed caption for forces, as the rows of F and FH pass it.
    return new QLabel(Unit >= 0 ? QString::fromStdString(BracketedUnit(Unit)) : QStringLiteral("[kN]"), Page);
  };
  const QString length = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));

  auto* geometry = new QWidget(PC_Data);
  auto* g = new QGridLayout(geometry);
  const char* axes[] = {"X ", "Y ", "Z "};
  for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(QString::fromUtf8(axes[c]) + length, geometry), 0, c + 1);
  const char* points[] = {"A :", "B :", "C :", "D :"};
  const char* names = "ABCD";
  for (int p = 0; p < 4; ++p) {
    auto* label = new QLabel(Q(points[p]), geometry);
    g->addWidget(label, p + 1, 0);
    for (int c = 0; c < 3; ++c) {
      // The object name joins point and axis, so p = 1 and c = 2 gives FE_Bz.
      FE_Body[p][c] = edit(geometry, QStringLiteral("FE_%1%2").arg(QChar(names[p])).arg(QChar("xyz"[c])),
                           ql_unit::kMainLength, TDiDodiSkalniBlok::kBodRange, true);
      // Three edits on a line under the axes' headings: each is named by its point and axis.
      FE_Body[p][c]->setAccessibleName(
          QStringLiteral("Bod %1, souřadnice %2").arg(QChar(names[p])).arg(QChar("XYZ"[c])));
      g->addWidget(FE_Body[p][c], p + 1, c + 1);
    }
    label->setBuddy(FE_Body[p][0]);
    g->addWidget(new QLabel(length, geometry), p + 1, 4);
  }
  // Spans the four point rows in the column to the right of the units.
  g->addWidget(new QLabel(Q("Legenda: A, B a D na povrchu, C v patě klínu; AC průsečnice smykových ploch ABC a ACD"),
                          geometry),
               1, 5, 4, 1);
  PC_Data->addTab(geometry, Q("Geometrie"));

  auto row = [&](QWidget* Page, QGridLayout* Grid, int R, const char* Caption, TFloatEdit* E, std::int32_t Unit) {
    Grid->addWidget(new QLabel(Q(Caption), Page), R, 0);
    Grid->addWidget(E, R, 1);
    Grid->addWidget(unitLabel(Page, Unit), R, 2);
  };
  auto* params = new QWidget(PC_Data);
  auto* pg = new QGridLayout(params);
  FE_MernaTiha = edit(params, QStringLiteral("FE_MernaTiha"), ql_unit::kUnitWeight, TDiDodiSkalniBlok::kGamaRange, false);
  FE_Fi1 = edit(params, QStringLiteral("FE_Fi1"), ql_unit::kAngle, TDiDodiSkalniBlok::kFiRange, false);
  FE_Fi2 = edit(params, QStringLiteral("FE_Fi2"), ql_unit::kAngle, TDiDodiSkalniBlok::kFiRange, false);
  FE_c1 = edit(params, QStringLiteral("FE_c1"), ql_unit::kStress, TDiDodiSkalniBlok::kCRange, false);
  FE_c2 = edit(params, QStringLiteral("FE_c2"), ql_unit::kStress, TDiDodiSkalniBlok::kCRange, false);
  row(params, pg, 0, "Měrná tíha horniny :", FE_MernaTiha, ql_unit::kUnitWeight);
  row(params, pg, 1, "Úhel vnitř. tření na smyk. ploše  φ1 :", FE_Fi1, ql_unit::kAngle);
  row(params, pg, 2, "Úhel vnitř. tření na smyk. ploše  φ2 :", FE_Fi2, ql_unit::kAngle);
  row(params, pg, 3, "Soudržnost smyk. plochy c1 :", FE_c1, ql_unit::kStress);
  row(params, pg, 4, "Soudržnost smyk. plochy c2 :", FE_c2, ql_unit::kStress);
  PC_Data->addTab(params, Q("Parametry"));

  auto* loads = new QWidget(PC_Data);
  auto* lg = new QGridLayout(loads);
  // A surcharge within what any slope carries, pushing either way along the crest, at any angle.
  FE_Pritizeni = edit(loads, QStringLiteral("FE_Pritizeni"), ql_unit::kForce, TDiDodiSkalniBlok::kFRange, false);
  FE_UhelPritizeni = edit(loads, QStringLiteral("FE_UhelPritizeni"), ql_unit::kAngle, TDiDodiSkalniBlok::kAlfaFRange, false);
  FE_PritizeniVodorovne =
      edit(loads, QStringLiteral("FE_PritizeniVodorovne"), ql_unit::kForce, TDiDodiSkalniBlok::kFHRange, false);
  row(loads, lg, 0, "Přitížení bloku v ose spádnice         F :", FE_Pritizeni, -1);
  row(loads, lg, 1, "Úhel přitížení bloku od vodorovné   α :", FE_UhelPritizeni, ql_unit::kAngle);
  row(loads, lg, 2, "Vovorovné přitížení bloku             FH :", FE_PritizeniVodorovne, -1);
  PC_Data->addTab(loads, Q("Přitížení"));
  PC_Data->setCurrentIndex(0);
}

TSubForm_SkalniBlok::~TSubForm_SkalniBlok() {
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

void TSubForm_SkalniBlok::Refresh() { SetDocument(Document); }

TDiDodiFaze* TSubForm_SkalniBlok::Stage() const { return Document ? Document->GetAktDiDodiFaze() : nullptr; }

// The twelve coordinates come first, point by point, then the parameters and the loads in the
// order of their pages.
std::vector<TFloatEdit*> TSubForm_SkalniBlok::AllEdits() const {
  std::vector<TFloatEdit*> edits;
  for (const auto& p : FE_Body)
    for (TFloatEdit* e : p) edits.push_back(e);
  for (TFloatEdit* e : {FE_MernaTiha, FE_Fi1, FE_Fi2, FE_c1, FE_c2, FE_Pritizeni, FE_UhelPritizeni,
                        FE_PritizeniVodorovne})
    edits.push_back(e);
  return edits;
}

void TSubForm_SkalniBlok::SetDocument(TQLBase* Value) {
  // SetValue can raise the change handler. Without the guard the first edit filled would run
  // StoreEdits, which would write the edits not yet filled over the stage's data and mark the
  // document modified.
  const velt::ScopedFlag updatingGuard(Updating);
  // Null or a document of another class gives null; there is then no stage, and the edits keep
  // what they showed.
  Document = dynamic_cast<TDiDodiBase*>(Value);
  if (TDiDodiFaze* stage = Stage()) {
    const TDiDodiSkalniBlok& w = stage->GetSkalniBlok();
    const TDiDodiSkalniBlok::TBod* points[] = {&w.A, &w.B, &w.C, &w.D};
    for (int p = 0; p < 4; ++p)
      for (int c = 0; c < 3; ++c) FE_Body[p][c]->SetValue((*points[p])[static_cast<std::size_t>(c)]);
    FE_MernaTiha->SetValue(w.Gama);
    FE_Fi1->SetValue(w.Fi1);
    FE_Fi2->SetValue(w.Fi2);
    FE_c1->SetValue(w.C1);
    FE_c2->SetValue(w.C2);
    FE_Pritizeni->SetValue(w.F);
    FE_UhelPritizeni->SetValue(w.AlfaF);
    FE_PritizeniVodorovne->SetValue(w.FH);
  }
}

// Any change stores every edit, not just the one changed. That does no harm to the others, since
// SetDocument has filled them from the same stage and a refused value is passed over.
void TSubForm_SkalniBlok::StoreEdits() {
  TDiDodiFaze* stage = Stage();
  if (!stage) return;
  TDiDodiSkalniBlok& w = stage->GetSkalniBlok();
  TDiDodiSkalniBlok::TBod* points[] = {&w.A, &w.B, &w.C, &w.D};
  // A value the edit refuses keeps the stored one; an empty coordinate is not given.
  auto value = [](TFloatEdit* E, double& Field) {
    if (E->PassesChecks(ecFormat | ecRange)) Field = E->Value();
  };
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < 3; ++c) value(FE_Body[p][c], (*points[p])[static_cast<std::size_t>(c)]);
  value(FE_MernaTiha, w.Gama);
  value(FE_Fi1, w.Fi1);
  value(FE_Fi2, w.Fi2);
  value(FE_c1, w.C1);
  value(FE_c2, w.C2);
  value(FE_Pritizeni, w.F);
  value(FE_UhelPritizeni, w.AlfaF);
  value(FE_PritizeniVodorovne, w.FH);
  // The cases were computed from the old input, so they are dropped whenever a value is stored.
  stage->InvalidateBlockCases();
  Document->SetModified(true);
  // The form also works without a layer, or with a layer that is in no schema; the values are then
  // stored with no redraw.
  if (Layer)
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->Refresh();
}

// --- TSubForm_NastaveniSkalniBlok -------------------------------------------------------------------

TSubForm_NastaveniSkalniBlok::TSubForm_NastaveniSkalniBlok(TNastaveniSkalniBlok& S, QWidget* Parent)
    : TDiDodiSettingsPage(Parent, QStringLiteral("Kreslení skalního bloku"),
                          {{"Skalní blok:", nullptr, &S.BarvaBloku, "BB_BarvaBlok"},
                           {"Popis:", &S.KreslitPopis, &S.BarvaPopisu, "BB_BarvaPopis"},
                           {"Výplň bloků:", &S.VyplnBloku, &S.BarvaVyplne, "BB_BarvaVypln"},
                           {"Počátek:", &S.KreslitPocatek, &S.BarvaPocatku, "BB_BarvaPocatek"}}) {
  // The rows handed to the base class carry addresses inside S, the settings of the layer itself,
  // so S has to outlive the page. The first row has no flag because the block's outline cannot be
  // switched off.
  setObjectName(QStringLiteral("TSubForm_NastaveniSkalniBlok"));
}

}  // namespace velt::didodi
