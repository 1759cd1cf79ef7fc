/*
 * Draws the ground surface of a stage and lets it be edited, either in a side panel or through
 * dimensions on the drawing. The surface is level, sloped, or broken upwards or downwards, and its
 * figures live in the active stage, which layer and panel look up anew instead of keeping a
 * pointer. A panel edit goes through RecalculateSlope, StoreControls and UpdateControls and ends
 * in a repaint. An edited dimension is written to the stage first, then loaded into the panel,
 * recalculated and stored back. The Updating flag keeps values set by code from being taken for
 * user edits.
 */
#include "TLZ_Riruz.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_UnitLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "ScopedFlag.h"
#include "TL_Base.h"
#include "TL_ReportValues.h"
#include "VGLWorld.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>

#include <cmath>
#include <numbers>

using namespace velt;

namespace {

// Goes with the number of each internal error raised here. The numbers are distinct, so a reported
// one identifies the place that raised it; a new check needs a number of its own.
constexpr char kUnit[] = "TLZ_Riruz";
// Multiplying turns radians into degrees, dividing turns degrees into radians: pi/4 * kDeg = 45
// and 45 / kDeg = pi/4. The angle field and Beta hold degrees.
constexpr double kDeg = 180.0 / std::numbers::pi;

// Runs during static initialisation, so the layer and its settings class are registered without an
// explicit call.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Riruz::StaticClass());
  RegisterPersistentClasses({TNastaveniRiruz::StaticClass()});
  return true;
}();

// Picture name endings in the order of the type buttons in SetDocument. HelpImageName repeats the
// same order for its codes 1 to 4, so a reordering has to be made in all three places.
const char* const kSuffix[] = {"TERENROVNY", "TERENZALOMNAHORU", "TERENZALOMDOLU", "TERENSIKMY"};

std::string DimensionText(int Quantity, double Value) { return tl::QuantityText(Quantity, Value); }

// The bank's fields in the order of its dimensions on the drawing (height, length, slope, angle):
// the captions their refusals name, and their quantities.
const char* const kCaptions[] = {"v :", "Délka náspu            d :", "1:s", "\\Sb\\N :"};
const int kQuantities[] = {ql_unit::kMainLength, ql_unit::kMainLength, ql_unit::kRatio2, ql_unit::kAngle};

// A bank's length and height are a structure's dimensions; its slope and angle are within their
// quantity's bound. None is 0 or less.
TFieldRange TerrainRange(int Quantity) {
  // Zero is excluded because RecalculateSlope divides by the height, the length and the slope: a
  // height of 0 would make the slope d / v infinite.
  return {0, Quantity == ql_unit::kMainLength ? kMaxFieldLength : QuantityLimit(Quantity), false, true};
}

// The result points into the active stage and is not owned. It is null without a document or an
// active stage, so callers test it first, and it should not be kept, since another stage may
// become active.
TTLRiruz* StageTerrain(TTLBase* Document) {
  return Document && Document->GetAktFaze() ? &Document->GetAktFaze()->GetRiruz() : nullptr;
}

}  // namespace

// Not an owning pointer. It may be null, which ApplyChanges checks before asking for a repaint.
TLayer_Riruz* LayerRiruz = nullptr;

// Declared at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void InitTerrainResources();

// The pictures live in this library's resources, which a static library registers by hand.
void EnsureTerrainResources() {
  // The initialiser of a static local runs once, so later calls cost next to nothing and callers
  // may ask for the resources as often as they like.
  static const bool resources = [] {
    InitTerrainResources();
    return true;
  }();
  (void)resources;
}

// Kinds 1 and 10 share one set of pictures. An unlisted kind gives an empty prefix, which is not
// an error here but becomes internal error 14 in SetDocument and 16 in HelpImageName.
std::string TerrainPicturePrefix(std::int32_t Kind) {
  switch (Kind) {
    case 1: case 10: return "ZIRER";
    case 2: return "DUVU";
    case 3: return "RIVO";
    case 7: return "ZAR1";
    case 8: return "DUD2";
    case 11: return "VIZIV";
    case 15: return "ZARURO";
    case 25: return "SVAHOVKY";
    case 26: return "VADA";
    default: return {};
  }
}

static void InitTerrainResources() { Q_INIT_RESOURCE(tl); }

// Renders the named SVG resource at the wanted pixel size. A name that cannot be loaded gives a
// null image, and the caller decides whether that is an error: SetDocument raises one,
// UpdateControls just shows no picture.
QImage TerrainPicture(const std::string& Name, QSize Size) {
  EnsureTerrainResources();
  QSvgRenderer svg(QStringLiteral(":/tl/") + QString::fromStdString(Name));
  if (!svg.isValid()) return {};
  QImage image(Size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is filled before painting; the white also shows
  // wherever the SVG is transparent.
  image.fill(Qt::white);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

// --- TLayer_Riruz ---------------------------------------------------------------------------------


TLayer_Riruz::TLayer_Riruz(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Range(std::make_unique<TFloatRangeAttr>()), Settings(std::make_unique<TNastaveniRiruz>()) {}

// Clears the global pointer only if it still refers to this layer, so destroying an old layer does
// not disconnect one that has taken its place.
TLayer_Riruz::~TLayer_Riruz() {
  if (LayerRiruz == this) LayerRiruz = nullptr;
}

// Draws the surface in one of two ways. With SkutecnyTvar the line follows the stored figures;
// otherwise it uses the points of the document's GetSlopeLabel, which can leave out a stretch of
// the slope. Without an active stage only the inherited drawing takes place.
void TLayer_Riruz::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  TTLRiruz* t = StageTerrain(Document);
  if (!t) return;
  const TNastaveniRiruz& s = *Settings;
  World->SetPenColor(Active() || KreslitZadani ? s.BarvaRiruz : ColorSleepZadavani);
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{s.TlCary, unMM});
  const double size = Document->DrawingSize();
  if (t->SkutecnyTvar) {
    const std::unique_ptr<TXYPtList> line = t->GetPolyline();
    const TXYPt p1{0, 0};
    switch (t->Typ) {
      case TTLRiruz::kRovny:
        World->LineXY(dfPen, p1, TXYPt{2 * size, 0}, false);
        break;
      case TTLRiruz::kSklon:
        // Heights are negated to become drawing coordinates. The line spans two drawing sizes:
        // with a size of 10 it ends at x = 20, at minus the height there.
        World->LineXY(dfPen, p1, TXYPt{2 * size, -t->HeightAt(2 * size)}, false);
        break;
      case TTLRiruz::kNasep:
      case TTLRiruz::kVykop: {
        // The list does not have to start at index 0, hence the base index. Its second point is
        // where the slope ends; from there the surface runs level for one drawing size, so a break
        // at x = 4 with a size of 10 ends at x = 14.
        const TXYPt p2 = line->GetPoint(line->GetBaseIndex() + 1);
        World->LineXY(dfPen, p1, p2, false);
        World->LineXY(dfPen, p2, TXYPt{p2.X + size, p2.Y}, false);
        break;
      }
      default:
        RaiseInternalError(kUnit, 23);
    }
    return;
  }
  // Reached only for the distorted form, since the branch above has returned.
  if (!IsDrawn(s.KreslitRiruz)) return;
  const TTLBase::TSlopeLabel l = Document->GetSlopeLabel();
  // Visible means that a stretch is left out: the line then stops at Q1 and resumes at Q2 instead
  // of running straight from P0 to P1. The level part from P1 to P2 is drawn in both cases.
  if (!l.Visible) {
    World->LineXY(dfPen, l.P0, l.P1, false);
  } else {
    World->LineXY(dfPen, l.P0, l.Q1, false);
    World->LineXY(dfPen, l.Q2, l.P1, false);
    // A break tick across the line at each end of the left-out stretch, 2 mm of paper each side
    // (the construction answers 0 when it succeeded).
    const double mm2 = World->ToWorld(TUnitsValue{2.0, unMM});
    TXYPt a, b;
    if (PerpendicularOffsetPoints(l.Q1, l.P0, 0, mm2, mm2, a, b) == 0) World->LineXY(dfPen, a, b, false);
    if (PerpendicularOffsetPoints(l.Q2, l.P1, 0, mm2, mm2, a, b) == 0) World->LineXY(dfPen, a, b, false);
  }
  World->LineXY(dfPen, l.P1, l.P2, false);
}

// Shows the figures the user enters and hides the derived ones. An embankment given by its slope
// shows dimensions 1 and 2, length and slope; a sloped terrain given by its angle shows only
// dimension 3. Level terrain has none and returns before the index is checked.
bool TLayer_Riruz::IsDimensionShown(std::int32_t Item, std::int32_t Index) {
  if (Item != 0) RaiseInternalError(kUnit, 6);
  TTLRiruz* t = StageTerrain(Document);
  if (!t) return false;
  switch (t->Typ) {
    case TTLRiruz::kRovny:
      return false;
    case TTLRiruz::kSklon:
      if (Index < 0 || Index > 3) RaiseInternalError(kUnit, 10);
      return (Index == 2 && t->ZadanySklon) || (Index == 3 && t->ZadanyUhel);
    default:
      if (Index < 0 || Index > 3) RaiseInternalError(kUnit, 9);
      return (Index == 0 && t->ZadanaVyska) || Index == 1 || (Index == 2 && t->ZadanySklon) ||
             (Index == 3 && t->ZadanyUhel);
  }
}

bool TLayer_Riruz::IsDimensionEditable(std::int32_t, std::int32_t) { return (Attributes() & laMouseButton) != 0; }

// One range object, owned by the layer, serves all four dimensions and is refilled on each call.
// The returned pointer therefore describes the dimension asked for last and must not be kept
// across calls.
TFloatRangeAttr* TLayer_Riruz::GetDimensionRange(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || Index < 0 || Index > 3) RaiseInternalError(kUnit, 4);
  SetFieldRange(Range.get(), TerrainRange(kQuantities[Index]));
  return Range.get();
}

QString TLayer_Riruz::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  return Index >= 0 && Index <= 3 ? LabelCaption(QString::fromUtf8(kCaptions[Index]), true) : QString();
}

// Answers 0 without an active stage, while an unknown index is internal error 8. The values come
// straight from the terrain, so they are the stored figures even when the drawing is distorted.
double TLayer_Riruz::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  if (Item != 0) RaiseInternalError(kUnit, 5);
  TTLRiruz* t = StageTerrain(Document);
  if (!t) return 0;
  switch (Index) {
    case 0: return t->H;
    case 1: return t->D;
    case 2: return t->S;
    case 3: return t->Beta;
    default: RaiseInternalError(kUnit, 8);
  }
}

// Writes one figure and brings the others into line with it. With the height given as 2, changing
// the length from 6 to 8 makes the slope 8 / 2 = 4 and the angle atan(2 / 8), about 14.04 degrees.
void TLayer_Riruz::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  if (Item != 0) return;
  TTLRiruz* t = StageTerrain(Document);
  if (!t) return;
  Invalidate();
  switch (Index) {
    case 0: t->H = Value; break;
    case 1: t->D = Value; break;
    case 2: t->S = Value; break;
    case 3: t->Beta = Value; break;
    default: RaiseInternalError(kUnit, 11);
  }
  if (Frame) {
    // The order matters. LoadControls carries the new value into the panel, RecalculateSlope
    // derives the dependent ones there, and StoreControls writes them all back and notifies the
    // stage. Storing first would overwrite the new value with the panel's old one.
    Frame->LoadControls();
    Frame->RecalculateSlope();
    Frame->StoreControls();
  } else {
    Document->GetAktFaze()->DataChanged();
  }
  if (TCustomGDESchema* schema = GetSchema()) schema->Refresh();
}

void TLayer_Riruz::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  TTLRiruz* t = StageTerrain(Document);
  if (Item != 0 || !t || !IsDrawn(Settings->KreslitKoty)) return;
  TWorld* world = Dimension()->World();
  if (world)
    world->SetPenWidth(world->Tag() == 1 || world->Tag() == 3 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  const double size = Document->DrawingSize();
  TXYPt p0{0, 0}, p1, p2;
  // Picks the same points as ItemDraw in either form, so the dimensions meet the drawn line; a
  // change to one method's geometry has to be made in the other. p1 ends the slope and p2 ends the
  // level part; without a break they coincide.
  if (t->SkutecnyTvar) {
    switch (t->Typ) {
      case TTLRiruz::kRovny:
      case TTLRiruz::kSklon:
        p1 = p2 = TXYPt{2 * size, -t->HeightAt(2 * size)};
        break;
      case TTLRiruz::kNasep:
      case TTLRiruz::kVykop: {
        const std::unique_ptr<TXYPtList> line = t->GetPolyline();
        p1 = line->GetPoint(line->GetBaseIndex() + 1);
        p2 = TXYPt{p1.X + size, p1.Y};
        break;
      }
      default:
        RaiseInternalError(kUnit, 24);
    }
  } else {
    const TTLBase::TSlopeLabel l = Document->GetSlopeLabel();
    p0 = l.P0, p1 = l.P1, p2 = l.P2;
  }
  const TColor colour = Active() || KreslitZadani ? Settings->BarvaRiruzKoty : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  const bool cut = t->Typ == TTLRiruz::kVykop;
  TDimensionGeometry g;
  switch (Index) {
    // Measured at p2 from the level y = 0. As with the other dimensions, the text comes from the
    // stored figure and not from the distance between the points, so a distorted drawing still
    // states the real height. A cut passes its ends in the opposite order.
    case 0: {
      TXYPt a{p2.X, 0}, b = p2;
      if (cut) std::swap(a, b);
      Dimension()->DrawVertical(a, b, DimensionText(ql_unit::kMainLength, t->H), 1.0, 0, false, g);
      break;
    }
    // Measured at the level of p1, back to x = 0.
    case 1: {
      TXYPt a = p1, b{0, p1.Y};
      if (cut) std::swap(a, b);
      Dimension()->DrawHorizontal(a, b, DimensionText(ql_unit::kMainLength, t->D), 1.0, 0, false, g);
      break;
    }
    case 2:
      Dimension()->DrawSlope(p0, p1, "1: " + DimensionText(ql_unit::kRatio2, t->S), 1.0, false, g);
      break;
    case 3: {
      // The angle is attached to a level segment one world unit long that starts at p0, not to the
      // slope itself.
      const TXYPt q{p0.X + 1, p0.Y};
      const std::string text = "Beta: " + DimensionText(ql_unit::kRatio2, t->Beta);
      if (t->Beta < 0 || t->H < 0 || cut)
        Dimension()->DrawSlope(p0, q, text, 1.0, false, g);
      else
        Dimension()->DrawSlope(q, p0, text, 1.0, false, g);
      break;
    }
    default:
      break;
  }
}

// --- TSubForm_Riruz -------------------------------------------------------------------------------

TSubForm_Riruz::TSubForm_Riruz(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Riruz"));
  setWindowTitle(QStringLiteral("Vuver"));
  setMinimumSize(640, 193);
  // Connects to clicked, which Qt emits for a user's click but not for setChecked, so pressing a
  // button from code in SetDocument does not store anything.
  auto push = [this](const char* Name, int Left) {
    auto* b = new TPushRadioButton(this);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(Left, 4, 50, 50);
    connect(b, &QRadioButton::clicked, this, [this] {
      if (!Updating) ApplyChanges();
    });
    return b;
  };
  RB_Rovny = push("RB_Rovny", 4);
  RB_ZalomNahoru = push("RB_ZalomNahoru", 56);
  RB_ZalomDolu = push("RB_ZalomDolu", 108);
  RB_Sikmy = push("RB_Sikmy", 160);
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setGeometry(0, 58, 640, 2);

  GB_HelpRiruz = new QGroupBox(QString::fromUtf8("Schéma parametrů"), this);
  GB_HelpRiruz->setGeometry(4, 62, 122, 130);
  IM_HelpRiruz = new QLabel(GB_HelpRiruz);
  IM_HelpRiruz->setGeometry(6, 16, 110, 110);

  GB_ParametryTerenu = new QGroupBox(QString::fromUtf8("Parametry terénu"), this);
  GB_ParametryTerenu->setGeometry(132, 62, 260, 120);
  // Builds a number field with its unit label, which is returned through the reference parameter
  // into the panel's member. The range is the one the same quantity has as a dimension on the
  // drawing, so both ways of editing accept the same values.
  auto edit = [this](const char* Name, int Top, TIndexLabel*& UnitLabel, int Quantity) {
    auto* e = new TFloatEdit(GB_ParametryTerenu);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(150, Top, 70, 21);
    e->AttrFormat()->SetPlaces(11);
    e->AttrFormat()->SetDecPlaces(2);
    UnitLabel = new TIndexLabel(GB_ParametryTerenu);
    UnitLabel->setGeometry(224, Top + 3, 34, 17);
    QuantityEntry(e, Quantity, {.UnitLabel = UnitLabel, .Range = TerrainRange(Quantity)});
    e->SetExitChecks(ecFormat | ecRange);
    // The dependent values have to be worked out before ApplyChanges stores the fields. The test
    // stops the handler from re-entering when RecalculateSlope or LoadControls sets a field.
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (Updating) return;
      RecalculateSlope();
      ApplyChanges();
    };
    return e;
  };
  // Qt makes radio buttons exclusive among siblings of one parent. These three share the parameter
  // group box, the type buttons the panel and the two display buttons their own box, so moving a
  // button to another parent would change which ones release each other.
  auto radio = [this](const char* Name, const char* Caption, int Top) {
    auto* b = new QRadioButton(QString::fromUtf8(Caption), GB_ParametryTerenu);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(8, Top, 100, 19);
    // Choosing another given quantity changes no number by itself. It stores the choice and
    // enables the matching row; the next edited value is then recalculated from the new choice.
    connect(b, &QRadioButton::clicked, this, [this] {
      if (!Updating) ApplyChanges();
    });
    return b;
  };
  auto label = [this](const char* Caption, int Top) {
    auto* l = new QLabel(QString::fromUtf8(Caption), GB_ParametryTerenu);
    l->setGeometry(110, Top + 3, 38, 17);
    return l;
  };
  LA_DelkaNaspu = new QLabel(QString::fromUtf8(kCaptions[1]), GB_ParametryTerenu);
  LA_DelkaNaspu->setGeometry(8, 21, 140, 17);
  FE_DelkaNaspu = edit("FE_DelkaNaspu", 18, IL_U_DelkaNaspu, ql_unit::kMainLength);
  RB_VyskaNaspu = radio("RB_VyskaNaspu", "Výška náspu", 44);
  LA_VyskaNaspu = label(kCaptions[0], 42);
  FE_VyskaNaspu = edit("FE_VyskaNaspu", 42, IL_U_VyskaNaspu, ql_unit::kMainLength);
  RB_Sklon = radio("RB_Sklon", "Sklon", 68);
  LA_Sklon = label(kCaptions[2], 66);
  LA_Sklon->setStyleSheet(QStringLiteral("color: blue"));
  FE_Sklon = edit("FE_Sklon", 66, IL_U_Sklon, ql_unit::kRatio2);
  RB_UhelSklonu = radio("RB_UhelSklonu", "Úhel sklonu", 92);
  LA_UhelSklonu = new TIndexLabel(GB_ParametryTerenu);
  LA_UhelSklonu->SetCaption(QString::fromUtf8(kCaptions[3]));
  LA_UhelSklonu->setGeometry(110, 93, 38, 17);
  FE_UhelSklonu = edit("FE_UhelSklonu", 90, IL_U_UhelSklonu, ql_unit::kAngle);

  GB_ZobrazeniTerenu = new QGroupBox(QString::fromUtf8("Zobrazení terénu"), this);
  GB_ZobrazeniTerenu->setGeometry(398, 62, 238, 70);
  RB_RiruzZkresleny = new QRadioButton(QString::fromUtf8("K&reslit zkreslený terén"), GB_ZobrazeniTerenu);
  RB_RiruzZkresleny->setObjectName(QStringLiteral("RB_RiruzZkresleny"));
  RB_RiruzZkresleny->setGeometry(8, 20, 226, 19);
  RB_RiruzZkresleny->setChecked(true);
  RB_RiruzSkutecny = new QRadioButton(QString::fromUtf8("Kreslit skutečný tvar terénu"), GB_ZobrazeniTerenu);
  RB_RiruzSkutecny->setObjectName(QStringLiteral("RB_RiruzSkutecny"));
  RB_RiruzSkutecny->setGeometry(8, 44, 226, 19);
  for (QRadioButton* b : {RB_RiruzZkresleny, RB_RiruzSkutecny})
    connect(b, &QRadioButton::clicked, this, [this] {
      if (!Updating) ApplyChanges();
    });
}

TTLRiruz* TSubForm_Riruz::Terrain() const { return StageTerrain(Document); }

// Setting the same document again reloads everything from the stage that is active now.
void TSubForm_Riruz::Refresh() { SetDocument(Document); }

// Shows the active stage in the panel. A document of another class leaves Document null, and the
// method then returns with the controls as they were. LoadControls comes before UpdateControls
// because the latter enables rows by the radio buttons the former has set.
void TSubForm_Riruz::SetDocument(TQLBase* ADocument) {
  const velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TTLBase*>(ADocument);
  TTLRiruz* t = Terrain();
  if (!t) return;
  LoadControls();
  TPushRadioButton* buttons[] = {RB_Rovny, RB_ZalomNahoru, RB_ZalomDolu, RB_Sikmy};
  // An exclusive group refuses to release its pressed button, so exclusivity is lifted while each
  // one is cleared. The stage's type then presses the right one.
  for (TPushRadioButton* b : buttons) b->setAutoExclusive(false), b->setChecked(false), b->setAutoExclusive(true);
  switch (t->Typ) {
    case TTLRiruz::kRovny: RB_Rovny->setChecked(true); break;
    case TTLRiruz::kSklon: RB_Sikmy->setChecked(true); break;
    case TTLRiruz::kNasep: RB_ZalomNahoru->setChecked(true); break;
    case TTLRiruz::kVykop: RB_ZalomDolu->setChecked(true); break;
    default: break;
  }
  const std::string prefix = TerrainPicturePrefix(Document->GetProgramKind());
  for (int i = 0; i < 4; ++i) {
    // The name joins the button prefix, the program kind and the shape: kind 2 and the last button
    // give "RB_DUVU_TERENSIKMY". An unlisted kind and a picture that cannot be loaded both end in
    // internal error 14.
    const QImage picture = prefix.empty() ? QImage() : TerrainPicture("RB_" + prefix + "_" + kSuffix[i], QSize(46, 46));
    if (picture.isNull()) RaiseInternalError(kUnit, 14);
    buttons[i]->SetBitmap(picture);
  }
  UpdateControls();
}

// Copies figures and choices from the stage into the controls, but not the terrain type, whose
// buttons SetDocument sets. StoreControls reads the type from those buttons, so a document must
// have been set before a load is followed by a store.
void TSubForm_Riruz::LoadControls() {
  TTLRiruz* t = Terrain();
  if (!t) return;
  const velt::ScopedFlag updatingGuard(Updating);
  FE_DelkaNaspu->SetValue(t->D);
  FE_VyskaNaspu->SetValue(t->H);
  FE_Sklon->SetValue(t->S);
  FE_UhelSklonu->SetValue(t->Beta);
  RB_VyskaNaspu->setChecked(t->ZadanaVyska);
  RB_Sklon->setChecked(t->ZadanySklon);
  RB_UhelSklonu->setChecked(t->ZadanyUhel);
  // Both buttons are set because an exclusive button ignores setChecked(false) while it is the
  // pressed one. Going from real to distorted, the first call has no effect and the second presses
  // its button, which releases the other.
  RB_RiruzSkutecny->setChecked(t->SkutecnyTvar);
  RB_RiruzZkresleny->setChecked(!t->SkutecnyTvar);
}

// Writes every control back to the active stage, the derived values included, so RecalculateSlope
// has to come first after a number has changed.
void TSubForm_Riruz::StoreControls() {
  TTLRiruz* t = Terrain();
  if (!t) return;
  // Read before anything else is written: with no type button pressed, internal error 3 is raised
  // while the terrain is still unchanged.
  t->Typ = GetTerrainType();
  t->D = FE_DelkaNaspu->Value();
  t->H = FE_VyskaNaspu->Value();
  t->S = FE_Sklon->Value();
  t->Beta = FE_UhelSklonu->Value();
  t->ZadanaVyska = RB_VyskaNaspu->isChecked();
  t->ZadanySklon = RB_Sklon->isChecked();
  t->ZadanyUhel = RB_UhelSklonu->isChecked();
  t->SkutecnyTvar = RB_RiruzSkutecny->isChecked();
  // Comes last, so that the stage is told once, when all the fields agree.
  Document->GetAktFaze()->DataChanged();
}

std::int32_t TSubForm_Riruz::GetTerrainType() const {
  if (RB_Rovny->isChecked()) return TTLRiruz::kRovny;
  if (RB_ZalomNahoru->isChecked()) return TTLRiruz::kNasep;
  if (RB_ZalomDolu->isChecked()) return TTLRiruz::kVykop;
  if (RB_Sikmy->isChecked()) return TTLRiruz::kSklon;
  RaiseInternalError(kUnit, 3);
}

// Keeps height v, slope s and angle in agreement for the length d, by s = d / v and tan(angle) = v
// / d. The pressed radio button names the given value and the other two are derived: d = 6 and v =
// 2 give a slope of 3 and an angle of about 18.43 degrees. Only the fields change; StoreControls
// must follow to reach the stage.
void TSubForm_Riruz::RecalculateSlope() {
  const velt::ScopedFlag updatingGuard(Updating);
  const double d = FE_DelkaNaspu->Value();
  if (RB_VyskaNaspu->isChecked()) {
    const double v = FE_VyskaNaspu->Value();
    FE_Sklon->SetValue(d / v);
    FE_UhelSklonu->SetValue(std::atan(v / d) * kDeg);
  } else if (RB_Sklon->isChecked()) {
    // The length cancels out of the angle: a slope of 2 with d = 10 gives v = 5 and atan(0.5),
    // about 26.57 degrees, as any other length would. A sloped terrain, whose length is disabled,
    // can use the same formulas, but the length field must still not be 0.
    const double v = d / FE_Sklon->Value();
    FE_VyskaNaspu->SetValue(v);
    FE_UhelSklonu->SetValue(std::atan(v / d) * kDeg);
  } else if (RB_UhelSklonu->isChecked()) {
    // The inverse case: 45 degrees with d = 6 gives v = 6 and a slope of 1.
    const double v = d * std::tan(FE_UhelSklonu->Value() / kDeg);
    FE_VyskaNaspu->SetValue(v);
    FE_Sklon->SetValue(d / v);
  } else {
    RaiseInternalError(kUnit, 1);
  }
}

// Enables the rows that fit the terrain and shows the matching explanation picture. The type is
// taken from the stage and not from the buttons, so after a click StoreControls has to run first.
void TSubForm_Riruz::UpdateControls() {
  TTLRiruz* t = Terrain();
  if (!t) return;
  const velt::ScopedFlag updatingGuard(Updating);
  QWidget* const length[] = {LA_DelkaNaspu, FE_DelkaNaspu, IL_U_DelkaNaspu};
  QWidget* const height[] = {LA_VyskaNaspu, FE_VyskaNaspu, IL_U_VyskaNaspu};
  QWidget* const slope[] = {LA_Sklon, FE_Sklon, IL_U_Sklon};
  QWidget* const angle[] = {LA_UhelSklonu, FE_UhelSklonu, IL_U_UhelSklonu};
  // Number of the explanation picture for HelpImageName, 1 to 4 in the order of the type buttons;
  // it is not the value of Typ.
  int code = 0;
  switch (t->Typ) {
    case TTLRiruz::kRovny:
      code = 1;
      // Level terrain has no figures and looks the same in both display forms, so both boxes are
      // disabled.
      DisableControls({GB_ParametryTerenu, GB_ZobrazeniTerenu});
      for (TControlList row : {TControlList(length), TControlList(height), TControlList(slope), TControlList(angle)})
        DisableControls(row);
      break;
    case TTLRiruz::kNasep:
    case TTLRiruz::kVykop:
      code = t->Typ == TTLRiruz::kNasep ? 2 : 3;
      EnableControls({GB_ParametryTerenu, GB_ZobrazeniTerenu, RB_VyskaNaspu, RB_Sklon, RB_UhelSklonu});
      // A broken terrain needs its length whichever other value is given. Of the remaining three
      // rows, just the given one can be edited; the others show derived values.
      EnableControls(length);
      SetControlsEnabled(RB_VyskaNaspu->isChecked(), height);
      SetControlsEnabled(RB_Sklon->isChecked(), slope);
      SetControlsEnabled(RB_UhelSklonu->isChecked(), angle);
      break;
    case TTLRiruz::kSklon:
      code = 4;
      EnableControls({GB_ParametryTerenu, GB_ZobrazeniTerenu, RB_Sklon, RB_UhelSklonu});
      DisableControls(length);
      DisableControls({RB_VyskaNaspu});
      // A sloped terrain is never given by its height.
      if (RB_VyskaNaspu->isChecked()) RB_Sklon->setChecked(true);
      DisableControls(height);
      SetControlsEnabled(RB_Sklon->isChecked(), slope);
      SetControlsEnabled(RB_UhelSklonu->isChecked(), angle);
      break;
    default:
      RaiseInternalError(kUnit, 2);
  }
  // A missing picture leaves the label empty here, unlike the button pictures, where it is an
  // error.
  const QImage help = TerrainPicture(HelpImageName(code), QSize(110, 110));
  IM_HelpRiruz->setPixmap(QPixmap::fromImage(help));
}

// Common end of user edits in the panel. Storing comes first because UpdateControls reads the type
// back from the stage.
void TSubForm_Riruz::ApplyChanges() {
  StoreControls();
  UpdateControls();
  // The terrain shifts what other layers draw: the whole drawing is repainted.
  if (LayerRiruz)
    if (TCustomGDESchema* schema = LayerRiruz->GetSchema()) schema->Refresh();
}

// Builds names such as "IM_RIVO_TERENZALOMNAHORU" for kind 3 and code 2. Without a document, for
// an unlisted kind or for a code outside 1 to 4 it raises internal error 16, so the array below is
// not read out of bounds.
std::string TSubForm_Riruz::HelpImageName(int Code) const {
  const std::string prefix = Document ? TerrainPicturePrefix(Document->GetProgramKind()) : std::string();
  if (prefix.empty() || Code < 1 || Code > 4) RaiseInternalError(kUnit, 16);
  const char* const suffix[] = {"TERENROVNY", "TERENZALOMNAHORU", "TERENZALOMDOLU", "TERENSIKMY"};
  return "IM_" + prefix + "_" + suffix[Code - 1];
}
