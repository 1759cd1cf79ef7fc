/*
 * Draws the active stage's surcharges as load symbols with dimensions and lists the same
 * surcharges in a side-panel grid. A drawing item and a grid row share one zero-based number;
 * adding the list's base index turns it into a position in the stage's list. Focus, selection and
 * pending deletion live as bits in each surcharge's Flags: the panel's grid events write them, the
 * layer picks pen and colour from them. Changes to an item are bracketed by an invalidation before
 * and a refresh after, so both its old and its new look are repainted. Editing goes through the
 * surcharge dialogs, or through the dimension values of the drawing.
 */
#include "QLZ_Pritizeni.h"

#include "ComUtils.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_Dlg_1Pritizeni.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QL_Units.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLSchem.h"
#include "VglLoad.h"
#include "WRStream.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

using namespace velt;

namespace {

// Passed with a number to RaiseInternalError; the number tells which method met the impossible
// value.
constexpr char kUnit[] = "QLZ_Pritizeni";
constexpr double kReferenceHeight = 10.0;  // mm of paper for the largest magnitude
constexpr double kLowerBound = 0.0;

// The variable exists only for its initialiser, which runs while the program loads and registers
// both classes. Dropping it as unused would drop the registration with it.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Pritizeni::StaticClass());
  RegisterPersistentClasses({TNastaveniPritizeni::StaticClass()});
  return true;
}();

// The drawing-settings mode of the main window: its frame is shown.
bool DesktopMode() { return LayerCommon && LayerCommon->Frame; }

// The unit's name and number format of a geotechnical quantity.
std::string UnitName(int Quantity) {
  // Stays empty when the quantity has no unit, so a heading built from it then reads "[]".
  std::string name;
  if (const auto unit = QLUnit(Quantity)) unit->GetUnitName(&name);
  return name;
}

// y orientation of the world: +1 up, -1 down, any other mode the given internal error.
double Orientation(TWorld* World, int Error) {
  switch (World->GetAxisModeA()) {
    case 0: return 1.0;
    case 1: return -1.0;
    default: RaiseInternalError(kUnit, Error);
  }
}

// Angle is in degrees and a negative Length moves backwards: with angle 270 and length -4 the
// point goes up by 4 in y.
TXYPt Moved(TXYPt P, double Angle, double Length) {
  const double a = Angle * M_PI / 180.0;
  return TXYPt{P.X + Length * std::cos(a), P.Y + Length * std::sin(a)};
}

// Inside or on a simple quadrilateral (either orientation).
bool InQuad(const std::array<TXYPt, 4>& Q, TXYPt P) {
  // The cross product of each edge with the point has the same sign all round when the point is
  // inside. In the unit square (0.5, 0.5) gives 0.5 four times, while (2, 0.5) gives a -1 at the
  // right edge and falls out. Products within 1e-12 count for neither side, which lets points on
  // an edge in. The test needs a convex shape; ItemContainsPt passes a parallelogram.
  int pos = 0, neg = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const TXYPt a = Q[i], b = Q[(i + 1) % 4];
    const double c = (b.X - a.X) * (P.Y - a.Y) - (b.Y - a.Y) * (P.X - a.X);
    if (c > 1e-12) ++pos;
    if (c < -1e-12) ++neg;
  }
  return pos == 0 || neg == 0;
}

// Logical columns, in the order of the definitions in the panel's constructor. The plain numbers
// in SetKinds rely on the same order, and the load-case columns must stay last because SetKinds
// finds them with >= kZS1.
enum TColumnNo { kTyp, kNazev, kVel1, kVel2, kX, kDelka, kSirka, kHloubka, kSklon, kZS1, kZS2, kZS3 };

}  // namespace

// The kind numbers 0 to 3 are also the positions in the grid's kind list, which the panel's
// constructor fills by calling this for each.
std::string SurchargeKindName(std::int32_t Kind) {
  switch (Kind) {
    case 0: return "Celoplošné";
    case 1: return "Pásové";
    case 2: return "Lichoběžníkové";
    case 3: return "Bodové";
    default: RaiseInternalError(kUnit, 20);
  }
}

// ---- Drawing settings ------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniPritizeni, TQelNastaveni)

void TNastaveniPritizeni::Reset(std::int32_t Scheme) {
  // Only colour schemes 1 and 2 exist here; the check comes first so that a wrong number leaves
  // the settings untouched.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 19);
  KreslitPritizeni = KreslitPritHodnoty = KreslitPritKoty = TDrawFlags{true, true};
  BarvaPritizeni = Scheme == 1 ? 0x00FFFF : 0x800000;
  BarvaKotyPritizeni = Scheme == 1 ? 0xFFFF00 : 0x000000;
}

// The values go out without names, so their order is the format. LoadSettings has to read the same
// fields in the same order, and a change to one needs the same change in the other.
void TNastaveniPritizeni::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitPritizeni);
  WriteDrawFlags(Stream, KreslitPritHodnoty);
  WriteDrawFlags(Stream, KreslitPritKoty);
  WriteInteger(Stream, BarvaPritizeni);
  WriteInteger(Stream, BarvaKotyPritizeni);
}

void TNastaveniPritizeni::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitPritizeni = ReadDrawFlags(Stream);
  KreslitPritHodnoty = ReadDrawFlags(Stream);
  KreslitPritKoty = ReadDrawFlags(Stream);
  BarvaPritizeni = ReadInteger(Stream);
  BarvaKotyPritizeni = ReadInteger(Stream);
}

// ---- Layer -------------------------------------------------------------------------------------


TLayer_Pritizeni::TLayer_Pritizeni(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniPritizeni>()), Range(std::make_unique<TFloatRangeAttr>()) {}

TLayer_Pritizeni::~TLayer_Pritizeni() = default;

void TLayer_Pritizeni::SetDocument(TQLBase* Value) {
  // Invalidated twice on purpose: first for what the old document shows, then for what the new one
  // shows.
  Invalidate();
  Document = Value;
  Invalidate();
}

// Null without a document or an active stage. Item counts from 0 while the list counts from its
// base index, so with a base index of 1 item 2 is list position 3.
TQLPritizeni* TLayer_Pritizeni::Surcharge(std::int32_t Item) const {
  if (!Document || !Document->GetAktFaze()) return nullptr;
  TQLPritizeniList& list = Document->GetAktFaze()->GetPritizeni();
  return list.GetPritizeni(list.GetBaseIndex() + Item);
}

// A stage that ignores its surcharges reports none, which also keeps them out of the scan that
// sets the symbol scale.
std::int32_t TLayer_Pritizeni::GetItemCount() {
  if (!Document || !Document->GetAktFaze() || Document->GetAktFaze()->SurchargesIgnored()) return 0;
  return Document->GetAktFaze()->GetPritizeni().GetCount();
}

bool TLayer_Pritizeni::ShowsInput() const { return Active() || DesktopMode(); }

double TLayer_Pritizeni::Terrain(double X) const {
  TQLFaze* stage = Document ? Document->GetAktFaze() : nullptr;
  return stage ? stage->TerrainNearestAt(X) : 0.0;
}

// Finds the extremes from which HeightOf scales the symbols. Stresses (kinds 0 to 2) and the
// forces of kind 3 are kept apart because their magnitudes are not comparable. A group without a
// member keeps its start values, so its maximum stays below its minimum.
void TLayer_Pritizeni::ScanMagnitudes() {
  maxQ_ = maxF_ = -1e38;
  minQ_ = minF_ = 1e38;
  const std::int32_t n = GetItemCount();
  for (std::int32_t i = 0; i < n; ++i) {
    const TQLPritizeni* p = Surcharge(i);
    switch (p->Typ) {
      case 0:
      case 1:
        maxQ_ = std::max(maxQ_, p->Velikost), minQ_ = std::min(minQ_, p->Velikost);
        break;
      case 2:
        maxQ_ = std::max({maxQ_, p->Velikost, p->VelikostVpravo});
        minQ_ = std::min({minQ_, p->Velikost, p->VelikostVpravo});
        break;
      case 3:
        maxF_ = std::max(maxF_, p->Velikost), minF_ = std::min(minF_, p->Velikost);
        break;
      default: RaiseInternalError(kUnit, 9);
    }
  }
}

// Paper height in mm, proportional to the largest magnitude of the group: with a maximum of 50 and
// some smaller value present, 20 gives 10 * 20 / 50 = 4 mm. When all magnitudes of the group are
// equal there is nothing to compare and each gets the full 10 mm. ScanMagnitudes must have filled
// the extremes beforehand.
double TLayer_Pritizeni::HeightOf(double Q, bool Concentrated, bool Bounded) const {
  const double mx = Concentrated ? maxF_ : maxQ_, mn = Concentrated ? minF_ : minQ_;
  if (mx - mn <= 1e-5) return kReferenceHeight;
  // A largest magnitude of zero or below scales nothing up: such symbols get no height.
  if (mx <= 0) return 0.0;
  // A bounded height stops at 0, so a negative magnitude draws no body. Unbounded, -25 against a
  // maximum of 50 gives -5 mm, which puts that end on the other side of the base line.
  const double h = kReferenceHeight * Q / mx;
  return Bounded ? std::max(h, kLowerBound) : h;
}

void TLayer_Pritizeni::SymbolHeights(std::int32_t Item, double& Start, double& End) const {
  const TQLPritizeni* p = Surcharge(Item);
  Start = End = 0;
  if (!p) return;
  // Only a trapezoid has two magnitudes. Its ends stay unbounded so that a change of sign along
  // the load remains visible.
  if (p->Typ == 2) {
    Start = HeightOf(p->Velikost, false, false);
    End = HeightOf(p->VelikostVpravo, false, false);
  } else {
    Start = End = HeightOf(p->Velikost, p->Typ == 3, true);
  }
}

// Gives the two ends of the symbol's base line in world coordinates. Terrain heights are turned to
// the world's y direction by r, and only y is multiplied by NasobitelVysky, so x stays true to
// scale. Error is the internal error number to raise for an unknown axis mode.
void TLayer_Pritizeni::BasePoints(TWorld* World, const TQLPritizeni& P, bool HitTest, TXYPt& A, TXYPt& B,
                                  int Error) {
  const double r = Orientation(World, Error), e = NasobitelVysky();
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  if (P.Typ == 0) {
    double start = 0, extent = 0;
    Document->GetAktFaze()->GetTerrainExtent(start, extent);
    x1 = HitTest ? 0.0 : start;
    x2 = HitTest ? extent - start : extent;
    // The base line over the whole terrain is horizontal, at the higher of its two end heights.
    y1 = y2 = r * std::max(Terrain(start), Terrain(extent));
  } else {
    // A length the kind does not use is stored empty; it spans nothing.
    x1 = P.PoradniceX;
    x2 = P.PoradniceX + (IsUnsetDouble(P.Delka) ? 0.0 : P.Delka);
    if (P.GetNaPovrchu()) {
      // A surface load also gets a horizontal base: ends at terrain heights 1.0 and 1.5 put both
      // at 1.5. A load at a depth instead follows the terrain at each end separately.
      y1 = y2 = r * std::max(Terrain(x1), Terrain(x2));
    } else {
      // The sign of the depth comes from the program kind, that of the terrain from the world's
      // axis mode, and the two must agree. At terrain 1 and depth 2 a cross-section program with y
      // up gets 1 - 2 = -1, another program with y down gets -1 + 2 = 1; both lie 2 below the
      // terrain.
      const double d = IsCrossSectionOffer(Kinds) ? -P.Hloubka : P.Hloubka;
      y1 = r * Terrain(x1) + d;
      y2 = r * Terrain(x2) + d;
    }
  }
  A = TXYPt{x1, y1 * e};
  B = TXYPt{x2, y2 * e};
}

// Angle in which the load acts. A vertical load points down the screen in both worlds: slope 0
// with y up gives 270, slope 90 with y down gives 90. Kind 0 ignores the slope and is drawn
// vertical.
double TLayer_Pritizeni::Direction(TWorld* World, const TQLPritizeni& P, int Error) const {
  const bool up = Orientation(World, Error) > 0;
  if (P.Typ == 0) return up ? 270.0 : 90.0;
  return up ? 270.0 - P.Sklon : P.Sklon;
}

void TLayer_Pritizeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  // Called only for its check: an axis mode other than 0 or 1 raises error 1 before anything is
  // drawn.
  Orientation(World, 1);
  // Scanned again for every item, since a changed magnitude of one surcharge can change the height
  // of all the others.
  ScanMagnitudes();
  TQLPritizeni* p = Surcharge(Item);
  if (!p || !IsDrawn(Settings->KreslitPritizeni)) return;
  const bool input = ShowsInput(), desktop = DesktopMode();
  const TUnitsValue thin = World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
  World->SetPenWidth(thin);
  World->SetPenStyle(psSolid);
  TColor color = ColorSleepZadavani;
  // Outside input the symbol keeps the thin pen and the sleeping colour. During input the deletion
  // mark is tested last and so wins over the selection; in the drawing-settings mode the marks and
  // the thick focus pen are left out and the chosen colour shows as it is.
  if (input) {
    World->SetPenWidth(TUnitsValue{(p->Flags & c_PritizeniFocus) && !desktop ? 0.8 : 0.1, unMM});
    color = Settings->BarvaPritizeni;
    if (!desktop && (p->Flags & c_PritizeniSelect)) color = 0x00FF00;
    if (!desktop && (p->Flags & c_PritizeniToDelete)) color = 0x0000FF;
  }
  World->SetPenColor(color);
  World->SetTextColor(color);
  World->SetTextFontColor(color);
  const bool values = IsDrawn(Settings->KreslitPritHodnoty) && input;
  auto text = [&](double Q) { return values ? FloatToStrWD(0, 2, true, Q) : std::string(); };

  TQelLayer::ItemDraw(World, Item, UpdateRect);  // the dimension lines first
  // Set again because the dimensions just drawn have a colour of their own and the symbol must not
  // depend on the pen they leave.
  World->SetPenColor(color);

  double h1 = 0, h2 = 0;
  SymbolHeights(Item, h1, h2);
  const TUnitsValue H1{World->ZoomedSize(h1, 1, 0), unMM}, H2{World->ZoomedSize(h2, 1, 0), unMM};
  static constexpr int kErrors[] = {3, 2, 4, 5};
  // Has to stand before kErrors is indexed with the kind, otherwise an unknown kind would read
  // outside the array.
  if (p->Typ < 0 || p->Typ > 3) RaiseInternalError(kUnit, 10);
  TXYPt A, B;
  BasePoints(World, *p, false, A, B, kErrors[p->Typ]);
  const double dir = Direction(World, *p, kErrors[p->Typ]);
  const double tol = LoadSymbolSettings().ZeroTolerance;
  switch (p->Typ) {
    case 0:
    case 1:
    case 2: {
      // Kinds 0 and 1 are uniform, so their end height equals the start height and they carry a
      // single label, passed as the end text. The trapezoid labels both ends.
      const TUnitsValue end = p->Typ == 2 ? H2 : H1;
      // A load symbol of no height is only its base line.
      if (std::fabs(H1.Value) <= tol && std::fabs(end.Value) <= tol) {
        World->LineXY(dfPen, A, B, false);
        break;
      }
      DrawLineLoadCore(*World, 0, 5, A, B, H1, end, TUnitsValue{3.0, unMM}, TUnitsValue{3.0, unMM},
                       TUnitsValue{0.0, unMM}, dir, 20.0, true, 1, p->Typ == 2 ? text(p->Velikost) : "",
                       p->Typ == 2 ? text(p->VelikostVpravo) : text(p->Velikost), false);
      break;
    }
    case 3: {
      TArrowPoints points;
      // The force acts in the middle of the loaded length: x 2 and length 1 put the arrow at 2.5.
      // The length itself is drawn below as a thick line.
      DrawForce(*World, 0, TXYPt{(A.X + B.X) / 2, A.Y}, H1, TUnitsValue{3.0, unMM}, dir, 20.0, 1, text(p->Velikost),
                false, points);
      const TUnitsValue width = World->GetPenWidth();
      World->SetPenWidth(TUnitsValue{0.5, unMM});
      World->SetPenColor(input ? Settings->BarvaPritizeni : ColorSleepZadavani);
      World->LineXY(dfPen, A, TXYPt{B.X, A.Y}, false);
      // The width is put back for whatever is drawn next; the colour needs no such step, as each
      // ItemDraw begins by setting its own.
      World->SetPenWidth(width);
      break;
    }
  }
}

// A point hits the item when it lies in the symbol's body or when the base class accepts it. An
// unknown kind raises nothing here and is left to the base class.
bool TLayer_Pritizeni::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  TQLPritizeni* p = Surcharge(Item);
  if (p && p->Typ >= 0 && p->Typ <= 3) {
    TXYPt A, B;
    BasePoints(World, *p, true, A, B, 6);
    const double dir = Direction(World, *p, 6);
    double h1 = 0, h2 = 0;
    SymbolHeights(Item, h1, h2);
    // The taller end counts for the whole body, so a trapezoid also catches clicks in the empty
    // corner over its lower end. The paper height is converted to world units at the current zoom.
    const double h = World->ToWorld(TUnitsValue{World->ZoomedSize(std::max(h1, h2), 1, 0), unMM});
    // The body stands against the direction of the load, hence the minus: for direction 270 and
    // height 4 the top edge lies 4 above the base.
    const std::array<TXYPt, 4> quad{A, Moved(A, dir, -h), Moved(B, dir, -h), B};
    if (InQuad(quad, Pt)) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Pritizeni::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                      TShiftState Shift, TXYPt Pt) {
  if (Frame) Frame->SetCurrentRow(Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Pritizeni::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                         TShiftState Shift, TXYPt Pt) {
  if (!Frame) return TQelLayer::ItemMouseDblClick(Root, Item, Button, Shift, Pt);
  // The row is focused first so that grid and dialog stand at the same surcharge. The dialog takes
  // a list position, hence the base index added below.
  Frame->SetCurrentRow(Item);
  TQLPritizeniList* list = Frame->List();
  if (list) ShowEditSurchargeDialog(Frame, list->GetBaseIndex() + Item, Frame->Kinds);
  return false;
}

void TLayer_Pritizeni::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Pritizeni::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// Dimension 0 is the distance x, 1 the length and 2 the depth, which exists only for a load below
// the surface. The other dimension methods use the same numbering.
std::int32_t TLayer_Pritizeni::GetDimensionCount(std::int32_t Item) {
  const TQLPritizeni* p = Surcharge(Item);
  if (!p) return 0;
  switch (p->Typ) {
    case 0: return 0;
    case 1:
    case 2:
    case 3: return p->GetNaPovrchu() ? 2 : 3;
    default: RaiseInternalError(kUnit, 14);
  }
}

bool TLayer_Pritizeni::IsDimensionShown(std::int32_t, std::int32_t) { return !IsCrossSectionOffer(Kinds); }

bool TLayer_Pritizeni::IsDimensionEditable(std::int32_t, std::int32_t) { return Attributes() & laMouseButton; }

void TLayer_Pritizeni::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  const TQLPritizeni* p = Surcharge(Item);
  TWorld* world = Dimension()->World();
  if (!p || !world || p->Typ < 1 || p->Typ > 3) return;
  if (!IsDrawn(Settings->KreslitPritKoty) || !ShowsInput()) return;
  Dimension()->Attr.Color = Settings->BarvaKotyPritizeni;
  Dimension()->Attr.Font.Color = Settings->BarvaKotyPritizeni;
  TXYPt A, B;
  BasePoints(world, *p, false, A, B, 8);
  TDimensionGeometry g;
  switch (Index) {
    // The distance is measured from x = 0 of the world, at the height of the base line.
    case 0: Dimension()->DrawHorizontal(TXYPt{0, A.Y}, A, "", 2.0, 0, false, g); break;
    case 1: Dimension()->DrawHorizontal(A, TXYPt{B.X, A.Y}, "", 2.0, 0, false, g); break;
    case 2:
      Dimension()->DrawVertical(TXYPt{A.X, -Terrain(p->PoradniceX) * NasobitelVysky()}, A, "", 1.0, 0, false, g);
      break;
    default: break;
  }
}

// Reading a value also moves the grid to the item's row, so the panel shows the surcharge whose
// dimension is being used. Index is checked only for kinds 1 to 3, as kind 0 has no dimensions and
// returns 0.
double TLayer_Pritizeni::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  const TQLPritizeni* p = Surcharge(Item);
  if (!p) return 0.0;
  if (p->Typ < 0 || p->Typ > 3) RaiseInternalError(kUnit, 13);
  if (Frame) Frame->SetCurrentRow(Item);
  if (p->Typ == 0) return 0.0;
  switch (Index) {
    case 0: return p->PoradniceX;
    case 1: return p->Delka;
    case 2: return p->Hloubka;
    default: RaiseInternalError(kUnit, 15);
  }
}

// The layer owns the returned object and refills the same one at each call. A caller that needs
// the range of two dimensions must copy the first before asking for the second. Null means that
// the item has no dimensions.
TFloatRangeAttr* TLayer_Pritizeni::GetDimensionRange(std::int32_t Item, std::int32_t Index) {
  const TQLPritizeni* p = Surcharge(Item);
  if (!p) return nullptr;
  if (p->Typ < 0 || p->Typ > 3) RaiseInternalError(kUnit, 12);
  if (p->Typ == 0) return nullptr;
  if (Index < 0 || Index > 2) RaiseInternalError(kUnit, 18);
  // The surcharge dialog's ranges: a wall's surcharge starts behind it, an abutment's anywhere;
  // its length and depth above 0; all within what a drawing shows.
  const TPritizeniOffer offer = Frame ? Frame->Kinds : Kinds;
  Range->SetMin(Index == 0 && offer == pritizeni_offer::kAbutment ? -kLengthLimit : 0.0);
  Range->SetMax(kLengthLimit);
  // The lower bound itself is allowed for x only: a load may start at 0, but a length or depth of
  // 0 is refused.
  Range->SetIncludeMin(Index == 0);
  Range->SetIncludeMax(true);
  return Range.get();
}

QString TLayer_Pritizeni::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  static const char* const captions[] = {"x", "Délka", "V hloubce"};
  return Index >= 0 && Index <= 2 ? QString::fromUtf8(captions[Index]) : QString();
}

void TLayer_Pritizeni::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TQLPritizeni* p = Surcharge(Item);
  if (!p) return;
  // Must come before the change, while the item still has its old geometry. RefreshItem at the end
  // then covers the new one.
  InvalidateItem(Item);
  if (p->Typ < 0 || p->Typ > 3) RaiseInternalError(kUnit, 17);
  switch (Index) {
    case 0: p->PoradniceX = Value; break;
    case 1: p->Delka = Value; break;
    case 2: p->Hloubka = Value; break;
    default: RaiseInternalError(kUnit, 16);
  }
  TQLPritizeniList& list = Document->GetAktFaze()->GetPritizeni();
  // Tells the stage which surcharge changed; assigning the fields directly does not go through any
  // of its operations.
  Document->GetAktFaze()->PritizeniChanged(list.GetBaseIndex() + Item);
  if (Frame) Frame->RepaintRow(Item);
  RefreshItem(Item);
}

// ---- Side panel --------------------------------------------------------------------------------

TSubForm_Pritizeni::TSubForm_Pritizeni(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QStringLiteral("Přitížení"));
  setMinimumSize(774, 163);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  TB_Pritizeni = new QToolBar(QStringLiteral("Přitížení"), this);
  TB_Pridat = TB_Pritizeni->addAction(QStringLiteral("Přidat"));
  TB_Vsunout = TB_Pritizeni->addAction(QStringLiteral("Vsunout"));
  TB_Editovat = TB_Pritizeni->addAction(QStringLiteral("Editovat"));
  TB_Odstranit = TB_Pritizeni->addAction(QStringLiteral("Odstranit"));
  // The toolbar starts hidden. Its actions call the same handlers as the buttons, and
  // UpdateButtons keeps both sets enabled alike.
  TB_Pritizeni->hide();
  outer->addWidget(TB_Pritizeni);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  BB_Pridat = new QPushButton(QStringLiteral("&Přidat"), this);
  BB_Vsunout = new QPushButton(QStringLiteral("&Vsunout"), this);
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), this);
  BB_Odstranit = new QPushButton(QStringLiteral("O&dstranit"), this);
  for (QPushButton* b : {BB_Pridat, BB_Vsunout, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  buttons->addStretch();

  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(TB_Pridat, &QAction::triggered, this, [this] { BB_PridatClick(); });
  connect(TB_Vsunout, &QAction::triggered, this, [this] { BB_VsunoutClick(); });
  connect(TB_Editovat, &QAction::triggered, this, [this] { BB_EditovatClick(); });
  connect(TB_Odstranit, &QAction::triggered, this, [this] { BB_OdstranitClick(); });

  // FormCreate: the twelve columns with their cells and the units' formats.
  using list_grid::TColumnDef;
  const QString stress = QString::fromStdString("[" + UnitName(ql_unit::kStress) + "]"),
                length = QString::fromStdString("[" + UnitName(ql_unit::kMainLength) + "]"),
                angle = QString::fromStdString("[" + UnitName(ql_unit::kAngle) + "]");
  // The position in this list is the kind number, which the Typ cell hands to the grid.
  QStringList kinds;
  for (int k = 0; k < 4; ++k) kinds << QString::fromStdString(SurchargeKindName(k));
  const auto F = TColumnDef::kFloat;
  // The order must follow TColumnNo, because the column map starts as the identity.
  const std::vector<TColumnDef> defs{
      {QStringLiteral("Typ"), {}, 90, TColumnDef::kKindList, 0, kinds},
      {QString::fromUtf8("Název přitížení"), {}, 120, TColumnDef::kText},
      {QStringLiteral("Vel. 1"), {}, 70, F, ql_unit::kStress},
      {QStringLiteral("Vel 2."), stress, 70, F, ql_unit::kStress},
      {QStringLiteral("x"), length, 50, F, ql_unit::kMainLength},
      {QString::fromUtf8("Délka"), length, 50, F, ql_unit::kMainLength},
      {QString::fromUtf8("Šířka"), length, 50, F, ql_unit::kMainLength},
      {QStringLiteral("Hloub."), length, 50, F, ql_unit::kMainLength},
      {QStringLiteral("Sklon"), angle, 50, F, ql_unit::kAngle},
      {QStringLiteral("ZS"), QStringLiteral("1"), 18, TColumnDef::kCheck},
      {QString(), QStringLiteral("2"), 18, TColumnDef::kCheck},
      {QString(), QStringLiteral("3"), 18, TColumnDef::kCheck}};
  list_grid::TEvents events;
  // The grid holds no surcharge data: it asks for each cell through Read, and reports focus and
  // selection back so that they reach the surcharge flags.
  events.Read = [this](int Row, int Column) { return CG_PritizeniDataRead(Row, Column); };
  events.Focus = [this](int Row) { CG_PritizeniLFocus(Row); };
  events.Select = [this](int Row, bool Selected) { CG_PritizeniLSelect(Row, Selected); };
  events.DoubleClick = [this] { CG_PritizeniLDblClick(); };
  CG_Pritizeni = list_grid::CreateGrid(this, QString::fromUtf8("Č. přitíž."), defs, std::move(events));
  row->insertWidget(0, list_grid::Widget(CG_Pritizeni), 1);
  list_grid::SpanHeader(CG_Pritizeni, kZS1, QStringLiteral("ZS"), 3);
  // Maps grid positions to logical columns. Until it is filled, CG_PritizeniDataRead answers each
  // cell with an empty value.
  for (int i = 0; i < 12; ++i) ColumnMap.push_back(i);
  UpdateButtons();
}

TSubForm_Pritizeni::~TSubForm_Pritizeni() = default;

// Grid and map must shrink together. After column 3 is removed, position 3 of both stands for kX.
void TSubForm_Pritizeni::RemoveColumn(int N) {
  list_grid::DeleteColumn(CG_Pritizeni, N);
  ColumnMap.erase(ColumnMap.begin() + N);
}

void TSubForm_Pritizeni::SetKinds(TPritizeniOffer Value) {
  Kinds = Value;
  namespace o = pritizeni_offer;
  // Ordered from right to left so that a removal does not shift the columns still to be tested.
  // Were 9 removed before 11, the last column would already stand at 10. The numbers fit only the
  // full twelve-column grid, so the panel is set up for one program kind once. Column 0 has no
  // rule and stays.
  const std::pair<int, int> rules[] = {{11, o::kZS3}, {10, o::kZS2}, {9, o::kZS1}, {8, o::kSklon},
                                       {7, o::kHloubkaColumn}, {6, o::kSirka}, {5, o::kDelka}, {4, o::kX},
                                       {3, o::kVelikost2}, {2, o::kVelikost1}, {1, o::kNazev}};
  for (auto [column, member] : rules)
    if (!HasOffer(Value, member) && column < static_cast<int>(ColumnMap.size())) RemoveColumn(column);
  // The settlement program's first magnitude is a stress, or the force of a point surcharge:
  // its heading names both units, so that a force is not read as kPa.
  if (Value == o::kSettlement)
    for (int i = 0; i < static_cast<int>(ColumnMap.size()); ++i)
      if (ColumnMap[i] == kVel1)
        CG_Pritizeni->Columns().Items(i)->Header().Row1()->SetCaption(
            QString::fromStdString("[" + UnitName(ql_unit::kStress) + "], F [" + UnitName(ql_unit::kForce) + "]"));
  // Whichever of the three load-case columns is left first carries the "ZS" heading over them.
  for (int i = 0; i < static_cast<int>(ColumnMap.size()); ++i)
    if (ColumnMap[i] >= kZS1) {
      // The span covers all that is left to the right: with ZS1 alone removed, ZS2 stands at 9 of
      // 11 columns and the heading spans 11 - 9 = 2.
      list_grid::SpanHeader(CG_Pritizeni, i, QStringLiteral("ZS"), static_cast<int>(ColumnMap.size()) - i);
      break;
    }
}

TQLFaze* TSubForm_Pritizeni::Stage() const { return Document ? Document->GetAktFaze() : nullptr; }

TQLPritizeniList* TSubForm_Pritizeni::List() const { return Stage() ? &Stage()->GetPritizeni() : nullptr; }

// Null for a row outside the list, including the -1 of a missing focus; callers use that as their
// test. The pointer belongs to the stage's list and should not be kept across a deletion or a
// change of stage.
TQLPritizeni* TSubForm_Pritizeni::SurchargeAt(std::int32_t Row) const {
  TQLPritizeniList* list = List();
  if (!list || Row < 0 || Row >= list->GetCount()) return nullptr;
  return list->GetPritizeni(list->GetBaseIndex() + Row);
}

std::int32_t TSubForm_Pritizeni::CurrentRow() const { return list_grid::FocusedRow(CG_Pritizeni); }

void TSubForm_Pritizeni::SetCurrentRow(std::int32_t Row) { list_grid::SetFocusedRow(CG_Pritizeni, Row); }

void TSubForm_Pritizeni::SetDocument(TQLBase* Value) {
  Document = Value;
  // While Updating is set the focus and selection handlers return at once, so filling the grid
  // cannot overwrite the flags it is being filled from.
  const velt::ScopedFlag updatingGuard(Updating);
  ReloadRows();
}

void TSubForm_Pritizeni::Refresh() {
  // Grid events are muted only while the panel is hidden; a visible panel lets them through to the
  // flags. showEvent loads the rows again when the panel appears.
  Updating = isHidden();
  ReloadRows();
  Updating = false;
}

void TSubForm_Pritizeni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ReloadRows();
}

void TSubForm_Pritizeni::ReloadRows() {
  TQLPritizeniList* list = List();
  const std::int32_t n = list ? list->GetCount() : 0;
  // The row count comes first: UpdateButtons reads it, and focus and selection can only be set on
  // rows that exist.
  list_grid::SetRowCount(CG_Pritizeni, n);
  UpdateButtons();
  for (std::int32_t row = 0; row < n; ++row) {
    const TQLPritizeni* p = SurchargeAt(row);
    if (p->Flags & c_PritizeniFocus) SetCurrentRow(row);
    list_grid::SetSelected(CG_Pritizeni, row, p->Flags & c_PritizeniSelect);
  }
  list_grid::Repaint(CG_Pritizeni);
}

void TSubForm_Pritizeni::UpdateButtons() {
  const bool rows = list_grid::RowCount(CG_Pritizeni) > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
  for (QAction* a : {TB_Vsunout, TB_Editovat, TB_Odstranit}) a->setEnabled(rows);
  BB_Pridat->setEnabled(true);
  TB_Pridat->setEnabled(true);
}

void TSubForm_Pritizeni::Invalidate(std::int32_t Row) {
  if (Layer) Layer->InvalidateItem(Row);
}

void TSubForm_Pritizeni::RefreshItem(std::int32_t Row) {
  if (Layer) Layer->RefreshItem(Row);
}

// Moves the focus mark so that one surcharge at most carries it. The whole list is searched for
// old marks, and a Row outside the list only clears them.
void TSubForm_Pritizeni::SetFocusedSurcharge(std::int32_t Row) {
  TQLPritizeniList* list = List();
  if (!list) return;
  for (std::int32_t i = 0; i < list->GetCount(); ++i) {
    TQLPritizeni* p = list->GetPritizeni(list->GetBaseIndex() + i);
    if (!(p->Flags & c_PritizeniFocus)) continue;
    Invalidate(i);
    p->Flags &= static_cast<std::uint8_t>(~c_PritizeniFocus);
    RefreshItem(i);
  }
  if (TQLPritizeni* p = SurchargeAt(Row)) {
    Invalidate(Row);
    p->Flags |= c_PritizeniFocus;
    RefreshItem(Row);
  }
}

// Expects the surcharge to be in the list already, since a focus event for the new row looks it up
// there. With three rows the new one goes in at 3 and gets the focus.
void TSubForm_Pritizeni::RowAppended() {
  list_grid::InsertRow(CG_Pritizeni, list_grid::RowCount(CG_Pritizeni));
  SetCurrentRow(list_grid::RowCount(CG_Pritizeni) - 1);
  UpdateButtons();
}

void TSubForm_Pritizeni::RowInserted(std::int32_t Row) {
  // Read before the insertion, which may move the grid's focus. When a surcharge is inserted at
  // the focused row, putting the same number back leaves the focus on the new one.
  const std::int32_t current = CurrentRow();
  list_grid::InsertRow(CG_Pritizeni, Row);
  // The grid keeps its current row number; the selection marks follow the surcharges.
  for (std::int32_t r = 0; r < list_grid::RowCount(CG_Pritizeni); ++r)
    if (const TQLPritizeni* p = SurchargeAt(r)) list_grid::SetSelected(CG_Pritizeni, r, p->Flags & c_PritizeniSelect);
  if (current >= 0) SetCurrentRow(current);
  UpdateButtons();
}

void TSubForm_Pritizeni::RepaintRow(std::int32_t) { list_grid::Repaint(CG_Pritizeni); }

void TSubForm_Pritizeni::RedrawSchema() {
  // The whole drawing again, at once: an edited load may have changed its kind and its extent.
  if (Layer && Layer->GetSchema()) Layer->GetSchema()->Refresh();
}

// Supplies one cell. Position is translated through ColumnMap, since columns may have been
// removed, and a quantity that the kind does not use is returned as the unset number instead of a
// stored leftover.
list_grid::TCellValue TSubForm_Pritizeni::CG_PritizeniDataRead(int Row, int Column) {
  using V = list_grid::TCellValue;
  const TQLPritizeni* p = SurchargeAt(Row);
  if (!p || Column < 0 || Column >= static_cast<int>(ColumnMap.size())) return V{};
  const double none = UnsetDouble();
  const bool area = p->Typ == 0;
  auto number = [](double X) { return V{V::kNumber, 0, {}, X, false}; };
  auto check = [](bool C) { return V{V::kCheck, 0, {}, 0, C}; };
  switch (ColumnMap[Column]) {
    case kTyp: return V{V::kKind, p->Typ, {}, 0, false};
    case kNazev: return V{V::kText, 0, QString::fromStdString(p->Nazev), 0, false};
    case kVel1: return number(p->Velikost);
    // Only the trapezoid has a second magnitude.
    case kVel2: return number(p->Typ == 2 ? p->VelikostVpravo : none);
    case kX: return number(area ? none : p->PoradniceX);
    case kDelka: return number(area || (Kinds == 62 && p->Typ == 3) ? none : p->Delka);
    case kSirka: return number(p->Typ == 3 && Kinds != 62 ? p->Sirka : none);
    case kHloubka: return number(!area && !p->GetNaPovrchu() ? p->Hloubka : none);
    case kSklon: return number(p->Sklon);
    case kZS1: return check(p->GetZS1());
    case kZS2: return check(p->GetZS2());
    case kZS3: return check(p->GetZS3());
    default: return V{};
  }
}

void TSubForm_Pritizeni::CG_PritizeniLFocus(int Row) {
  if (Updating) return;
  SetFocusedSurcharge(Row);
}

void TSubForm_Pritizeni::CG_PritizeniLSelect(int Row, bool Selected) {
  if (Updating) return;
  TQLPritizeni* p = SurchargeAt(Row);
  if (!p) return;
  Invalidate(Row);
  // Changes the selection bit alone, so a focused row keeps its focus mark while it is selected or
  // deselected.
  p->Flags = static_cast<std::uint8_t>(Selected ? p->Flags | c_PritizeniSelect : p->Flags & ~c_PritizeniSelect);
  RefreshItem(Row);
}

void TSubForm_Pritizeni::CG_PritizeniLDblClick() {
  const std::int32_t row = CurrentRow();
  if (row >= 0 && row < list_grid::RowCount(CG_Pritizeni)) BB_EditovatClick();
}

void TSubForm_Pritizeni::BB_PridatClick() {
  // The focused surcharge serves as the pattern for the new one; with an empty grid the record
  // gets the defaults. The return value is not needed, because UpdateButtons looks at the rows
  // themselves.
  IO_Pritizeni_Rec rec = SurchargeToRecord(list_grid::RowCount(CG_Pritizeni) > 0 ? SurchargeAt(CurrentRow()) : nullptr,
                                           Document, Kinds);
  ShowNewSurchargeDialog(rec, this, Kinds);
  UpdateButtons();
}

void TSubForm_Pritizeni::BB_VsunoutClick() {
  TQLPritizeniList* list = List();
  if (!list || list_grid::RowCount(CG_Pritizeni) == 0) return;
  IO_Pritizeni_Rec rec = SurchargeToRecord(SurchargeAt(CurrentRow()), Document, Kinds);
  // Without a focused row the insertion goes to the start of the list, at the base index.
  ShowInsertSurchargeDialog(rec, this, list->GetBaseIndex() + std::max(CurrentRow(), 0), Kinds);
  UpdateButtons();
}

void TSubForm_Pritizeni::BB_EditovatClick() {
  TQLPritizeniList* list = List();
  if (!list || !SurchargeAt(CurrentRow())) return;
  ShowEditSurchargeDialog(this, list->GetBaseIndex() + CurrentRow(), Kinds);
}

// Deletes the selected rows, or the focused one when none is selected. The candidates are marked
// before the question so that the drawing shows what is meant, and a refusal puts the old flags
// back.
void TSubForm_Pritizeni::BB_OdstranitClick() {
  TQLPritizeniList* list = List();
  if (!list) return;
  const std::int32_t rows = list_grid::RowCount(CG_Pritizeni);
  const std::int32_t selected = list_grid::SelectedCount(CG_Pritizeni);
  std::vector<std::uint8_t> saved;
  // Indexed by row, so it is valid only while no row has been deleted; restore is called solely on
  // the two refusals, before any deletion.
  for (std::int32_t r = 0; r < rows; ++r) saved.push_back(SurchargeAt(r) ? SurchargeAt(r)->Flags : 0);
  auto mark = [&](std::int32_t Row) {
    TQLPritizeni* p = SurchargeAt(Row);
    Invalidate(Row);
    // Takes the selection bit off the surcharge only. The grid keeps its own selection, and the
    // deleting loop below goes by that.
    p->Flags = static_cast<std::uint8_t>((p->Flags & ~c_PritizeniSelect) | c_PritizeniToDelete);
    RefreshItem(Row);
  };
  auto restore = [&] {
    for (std::int32_t r = 0; r < rows; ++r) {
      TQLPritizeni* p = SurchargeAt(r);
      if (!p || p->Flags == saved[std::size_t(r)]) continue;
      Invalidate(r);
      p->Flags = saved[std::size_t(r)];
      RefreshItem(r);
    }
  };
  if (selected == 0) {
    const std::int32_t row = CurrentRow();
    if (row < 0 || row >= rows) {
      AppMessageDlg("Pozice pro zrušení přitížení v řádku není správně nastavena.\nKončím odstranění přitížení!",
                    mkError, mbOK, 0, -1);
      return;
    }
    mark(row);
    if (AppMessageDlg("Chcete odstranit přitížení: " + SurchargeAt(row)->Nazev, mkConfirmation, mbYesNo, 0, -1) !=
        mrYes) {
      restore();
      return;
    }
    // The stage's list and the grid lose the same row one after the other, which keeps their
    // numbering equal for the next lookup.
    Stage()->DeletePritizeni(list->GetBaseIndex() + row);
    list_grid::DeleteRow(CG_Pritizeni, row);
  } else {
    for (std::int32_t r = 0; r < rows; ++r)
      if (list_grid::Selected(CG_Pritizeni, r)) mark(r);
    char text[200];
    std::snprintf(text, sizeof text, "Chcete odstranit všechna vybraná přitížení (aktuální počet: %d z %d)", selected,
                  rows);
    if (AppMessageDlg(text, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      restore();
      return;
    }
    // The row number advances only past a row that stays, as a deletion moves the following rows
    // up. With rows 1 and 2 of 0 to 3 selected, row 1 is deleted, the old row 2 is now at 1 and
    // goes as well, then the old row 3 at 1 is kept. The bound is read anew each time because the
    // count falls.
    for (std::int32_t r = 0; r < list_grid::RowCount(CG_Pritizeni);) {
      if (list_grid::Selected(CG_Pritizeni, r)) {
        Stage()->DeletePritizeni(list->GetBaseIndex() + r);
        list_grid::DeleteRow(CG_Pritizeni, r);
      } else {
        ++r;
      }
    }
  }
  // Gives the focus mark to the row where the grid now stands. If no row is left, this finds no
  // surcharge and sets nothing.
  SetFocusedSurcharge(CurrentRow());
  RedrawSchema();
  UpdateButtons();
}
