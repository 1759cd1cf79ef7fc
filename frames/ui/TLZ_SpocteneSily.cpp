/*
 * Draws a list of computed forces as arrows with a pair of x and z axes, and edits the colours and
 * switches of that drawing on a settings page. The layer keeps its own copies of the forces and
 * their coefficients, multiplies them once into a cache with the largest and smallest magnitude,
 * and takes the arrow lengths from there. Painting and the box calculation share one arrow
 * builder, so both see the same arrows. Setting new lists drops the cache. The page works directly
 * on the layer's settings: each paint loads the controls from them, and a click writes back,
 * redraws and marks the document as modified.
 */
#include "TLZ_SpocteneSily.h"

#include "Dlg_Barvy.h"
#include "HXGeom2D.h"
#include "KVNumber.h"
#include "KVTypes.h"
#include "QLZ_GrSupp.h"
#include "ScopedFlag.h"
#include "TL_Base.h"
#include "TL_SpoctenaSila.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "gg_geom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <numbers>

using namespace velt;

TLayer_SpocteneSily* LayerSpocteneSily = nullptr;

namespace {

// Runs during static initialisation, so the layer class is registered without anyone having to
// call into this unit; the constant exists only to carry that side effect.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_SpocteneSily::StaticClass());
  return true;
}();

constexpr TColor kLime = 0x00FF00;

// Keeps the base index of the source, because coefficients are looked up with the index of the
// force. Each value passes through a double, which lets one routine serve both the float and the
// double list.
std::unique_ptr<TFloatList> CopyCoefficients(const TCustomDataVector& Source) {
  auto copy = std::make_unique<TFloatList>();
  copy->SetBaseIndex(Source.GetBaseIndex());
  for (std::int32_t i = Source.GetBaseIndex(); i <= Source.GetLastIndex(); ++i) {
    double v = 0;
    Source.GetItemTo(i, &v);
    copy->Add(&v);
  }
  return copy;
}

// 0.1 mm of paper on printers and pictures, the thinnest line on screen.
TUnitsValue BasePenWidth(const TWorld& World) {
  return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unPixels};
}

}  // namespace

// In the fallback a non-zero size is raised to at least MinSize with its sign kept: Size -0.4 with
// MinSize 1 gives -1, Size 5 stays 5. Zero stays zero, so an absent symbol does not grow to the
// minimum.
double ZoomedSymbolSize(TWorld& World, double Size, double MinSize) {
  try {
    return World.ZoomedSize(Size, 1, MinSize);
  } catch (const EVGLException&) {
    // A view that keeps no reference scale draws symbols at their paper size.
    return Size != 0 && std::fabs(Size) < MinSize ? std::copysign(MinSize, Size) : Size;
  }
}

void DrawForceAxes(TWorld& World, TXYPt Origin, double Length) {
  TArrowPoints points;
  DrawForce(World, 1, Origin, TUnitsValue{Length, unWorld}, TUnitsValue{3, unMM}, 0, 20, 0, "", false, points);
  // The tip is resolved before the second call because that call fills the same points array
  // again.
  const TXYPt xTip = World.ResolveWorldPt(points[1]);
  DrawForce(World, 1, Origin, TUnitsValue{Length, unWorld}, TUnitsValue{3, unMM}, 90, 20, 0, "", false, points);
  const TXYPt zTip = World.ResolveWorldPt(points[1]);
  // With zero length there is no direction to tell which end of a caption faces the tip, so the
  // captions are left out.
  if (std::fabs(Length) <= 0) return;
  World.SetTextAngle(0);
  // A caption 1.5 mm off its axis (clear of the head's strokes), ending at the tip's level along
  // it: on the first side where nothing written or drawn before stands, else on the first side.
  const double gap = World.MMToWorld(1.5);
  const auto caption = [&](const std::string& Text, TXYPt Tip, bool AlongX) {
    struct TPlace {
      TXYPt At;
      TTextAlign Align;
    };
    // Up to eight places are tried: two sides of the axis, each with two horizontal and two
    // vertical alignments. The positive side comes first, so it wins whenever it is free.
    std::vector<TPlace> places;
    for (const double side : {1.0, -1.0})
      for (const std::int32_t h : {0, 2})
        for (const std::int32_t v : {0, 4}) {
          const TXYPt at = AlongX ? TXYPt{Tip.X, Tip.Y + side * gap} : TXYPt{Tip.X + side * gap, Tip.Y};
          // The alignment must be set before measuring, since the text rectangle is wanted for the
          // caption as it would be written with that alignment.
          World.SetTextAlign(TextAlign(h, v));
          const TXYRect r = NormalizeXYRect(World.TextRectXY(at, Text));
          // Wholly on the one side of the axis and ending at the tip: across the axis the caption
          // would lie on its line, beyond the tip on the line it follows.
          const bool off = AlongX ? (side > 0 ? r.Y1 >= Tip.Y : r.Y2 <= Tip.Y) : (side > 0 ? r.X1 >= Tip.X : r.X2 <= Tip.X);
          const double lo = AlongX ? r.X1 : r.Y1, hi = AlongX ? r.X2 : r.Y2;
          const double tip = AlongX ? Tip.X : Tip.Y, origin = AlongX ? Origin.X : Origin.Y;
          // The caption's edge farther from the origin has to coincide with the tip: for an x axis
          // from 0 to 10 the rectangle must end at 10, for one from 0 to -10 it must start at -10.
          // The tolerance grows with the axis and caption size, so rounding does not reject a good
          // place at large coordinates.
          const bool ends = std::fabs((tip > origin ? hi : lo) - tip) <= 1e-6 * (std::fabs(Length) + hi - lo);
          if (off && ends) places.push_back({at, TextAlign(h, v)});
        }
    if (places.empty()) return;
    // The first place is the fallback, so a caption is still written when every place collides
    // with something.
    const TPlace* chosen = &places.front();
    for (const TPlace& p : places) {
      World.SetTextAlign(p.Align);
      const TXYRect r = World.TextRectXY(p.At, Text);
      if (!World.RunsIntoText(r, World.WrittenTexts()) && !World.StrikesText(r)) {
        chosen = &p;
        break;
      }
    }
    // The search leaves the alignment of the last place tried in the world, so that of the chosen
    // place is set again before writing.
    World.SetTextAlign(chosen->Align);
    World.TextOutXY(chosen->At, Text, false);
  };
  caption("+x", xTip, true);
  caption("+z", zTip, false);
}

TLayer_SpocteneSily::TLayer_SpocteneSily(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniSpocteneSily>()) {}

TLayer_SpocteneSily::~TLayer_SpocteneSily() {
  // The global pointer is cleared only if it refers to this layer; another layer registered there
  // meanwhile stays untouched.
  if (LayerSpocteneSily == this) LayerSpocteneSily = nullptr;
}

// Both lists are copied, so the caller keeps its own and later changes to them do not reach the
// layer. A null forces list empties the layer; null coefficients leave the forces unscaled. The
// cache goes first because it was computed from the old lists.
void TLayer_SpocteneSily::SetForces(const TTLSpoctenaSilaList* AForces, const TFloatList* ACoefficients) {
  scaled_.reset();
  Coefficients.reset();
  Forces.reset();
  if (AForces) Forces = AForces->CloneList();
  if (ACoefficients) Coefficients = CopyCoefficients(*ACoefficients);
}

// Works as SetForces does, for coefficients held as doubles; they are stored in the same float
// list, so the rest of the layer does not distinguish the two.
void TLayer_SpocteneSily::SetForcesDoubles(const TTLSpoctenaSilaList* AForces, const TDoubleList* ACoefficients) {
  scaled_.reset();
  Coefficients.reset();
  Forces.reset();
  if (AForces) Forces = AForces->CloneList();
  if (ACoefficients) Coefficients = CopyCoefficients(*ACoefficients);
}

std::int32_t TLayer_SpocteneSily::GetItemCount() { return Forces ? Forces->GetCount() : 0; }

double TLayer_SpocteneSily::Coefficient(std::int32_t I) const {
  // A list shorter than the forces (or none) leaves the forces it lacks unscaled rather than
  // reading past its end.
  if (!Coefficients || !Coefficients->ValidIndex(I)) return 1.0;
  double v = 1.0;
  Coefficients->GetItemTo(I, &v);
  return v;
}

// Built on first use and kept until new lists are set, so a change made to Forces in place would
// not show here. The returned reference is valid only until then.
const TLayer_SpocteneSily::Scaled& TLayer_SpocteneSily::ScaledForces() {
  if (!scaled_) {
    scaled_ = std::make_unique<Scaled>();
    if (Forces)
      for (std::int32_t i = Forces->GetBaseIndex(); i <= Forces->GetLastIndex(); ++i) {
        const TTLSpoctenaSila& s = *Forces->GetSila(i);
        // The coefficient is looked up with the force's own index, not its position: if forces
        // start at 1 and coefficients at 0, the first force takes the second coefficient.
        const double k = Coefficient(i);
        const TXYPt f{s.Fx * k, s.Fz * k};
        // F is filled from zero whatever the base index of Forces, so F[Item] belongs to the force
        // at Item plus the base index.
        scaled_->F.push_back(f);
        const double m = std::hypot(f.X, f.Y);
        scaled_->Max = std::max(scaled_->Max, m);
        scaled_->Min = std::min(scaled_->Min, m);
      }
  }
  return *scaled_;
}

// Maps the magnitude linearly onto 5 to 10 mm between the smallest and largest force. With Min 20
// and Max 100, a force of 60 gets 5 + 5 * 40 / 80 = 7.5 mm. Item counts from zero; outside the
// list the result is 0.
double TLayer_SpocteneSily::ArrowLengthMM(std::int32_t Item) {
  const Scaled& s = ScaledForces();
  if (Item < 0 || Item >= static_cast<std::int32_t>(s.F.size())) return 0;
  const double m = std::hypot(s.F[Item].X, s.F[Item].Y);
  // Forces of practically equal size all get the full 10 mm, which also keeps the division below
  // away from zero.
  if (std::fabs(s.Max - s.Min) <= 1e-5) return 10;
  return 5 + (10 - 5) * (m - s.Min) / (s.Max - s.Min);
}

// Forces must not be null here; Arrows and ItemDraw check that before they call.
TXYPt TLayer_SpocteneSily::ReferencePoint() const {
  // Forces not yet referred to a footing base have no reference point: they stand where they are.
  return {tl::Coordinate(Forces->RefBod.X), tl::Coordinate(Forces->RefBod.Y)};
}

// Returns no arrow for an item out of range or a negligible force, one arrow for a whole force,
// and two when components are drawn. Item counts from zero. The z component of a force is handled
// as the Y of the drawing.
std::vector<TLayer_SpocteneSily::TArrow> TLayer_SpocteneSily::Arrows(TWorld& W, std::int32_t Item) {
  std::vector<TArrow> arrows;
  if (!Forces || Item < 0 || Item >= Forces->GetCount()) return arrows;
  const Scaled& scaled = ScaledForces();
  const TTLSpoctenaSila& force = *Forces->GetSila(Item + Forces->GetBaseIndex());
  const TXYPt f = scaled.F[Item];
  const double m = std::hypot(f.X, f.Y);
  if (m <= 1e-6) return arrows;
  const TXYPt ref = ReferencePoint();
  // Points of a force are stored relative to the reference point, so it has to be added before
  // anything is drawn in world coordinates.
  const TXYPt anchor{ref.X + force.Bod.X, ref.Y + force.Bod.Y};
  const double length = ZoomedSymbolSize(W, ArrowLengthMM(Item), 1);
  const double theta = AngleDeg(f.X, f.Y);
  const bool values = IsDrawn(Settings->KreslitHodnota);
  auto text = [values](double V) { return values ? FloatToStrWD(0, 2, true, V) : std::string(); };
  if (IsDrawn(Settings->KreslitSlozkySil)) {
    const double rad = theta * std::numbers::pi / 180;
    // Components share the anchor and split the symbol length by the direction. A force of 3 and 4
    // with a 10 mm symbol gives arrows of 6 mm and 8 mm, labelled with 3 and 4. A negative
    // component gets a negative length at the same angle, which turns the arrow round.
    arrows.push_back({anchor, std::cos(rad) * length, 0, text(f.X)});
    arrows.push_back({anchor, std::sin(rad) * length, 90, text(f.Y)});
  } else {
    arrows.push_back({anchor, length, theta, text(m)});
  }
  return arrows;
}

// Gives one box per arrow in world coordinates, label included, or none while the forces are not
// drawn. With components on, an item contributes two boxes, so box positions do not match force
// indices.
std::vector<TXYRect> TLayer_SpocteneSily::ForceBoxes(TWorld& W) {
  std::vector<TXYRect> boxes;
  if (!Forces || !IsDrawn(Settings->KreslitSpocteneSily) || !GetVisible()) return boxes;
  for (std::int32_t item = 0; item < Forces->GetCount(); ++item)
    for (const TArrow& a : Arrows(W, item)) {
      // The arrow ends at its anchor; its label starts at the tail and runs on away from it.
      const TXYPt u = UnitVectorOfAngle(a.Theta);
      const TXYPt tail =
          W.ResolveWorldPt(SubWorldPts(WorldPt(a.Anchor), PaperPt(TXYPt{u.X * a.LengthMM, u.Y * a.LengthMM}, unMM)));
      const double dx = tail.X - a.Anchor.X, dy = tail.Y - a.Anchor.Y, d = std::hypot(dx, dy);
      // The label width as a fraction of the arrow length, used to extend the arrow beyond its
      // tail: a tail 10 units from the anchor with a label 4 wide gives 0.4 and an end 14 units
      // away. A zero-length arrow gets no extension, as it has no direction.
      const double run = a.Text.empty() || d <= 0 ? 0 : std::fabs(W.TextWidth(a.Text)) / d;
      const TXYPt end{tail.X + dx * run, tail.Y + dy * run};
      // Half the text height is added on all four sides, so the label fits in whatever direction
      // the arrow runs. Without a label the box is the bare span of the arrow.
      const double h = a.Text.empty() ? 0 : std::fabs(W.TextHeight(a.Text)) / 2;
      boxes.push_back(TXYRect{std::min(a.Anchor.X, end.X) - h, std::min(a.Anchor.Y, end.Y) - h,
                              std::max(a.Anchor.X, end.X) + h, std::max(a.Anchor.Y, end.Y) + h});
    }
  return boxes;
}

// Draws one force, with Item counting from zero; the axes come along with item 0 even if that
// force is too small to show.
void TLayer_SpocteneSily::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  TWorld& W = *World;
  const TUnitsValue pen = BasePenWidth(W);
  W.SetPenWidth(pen);
  if (!IsDrawn(Settings->KreslitSpocteneSily) || !GetVisible()) return;
  // The hook runs before the check of the list, so it is called even when there is no force to
  // draw.
  if (OnBeforeDraw) OnBeforeDraw(World);
  if (!Forces || Forces->GetCount() == 0 || Item < 0 || Item >= Forces->GetCount()) return;
  const TNastaveniSpocteneSily& S = *Settings;
  W.SetPenStyle(psSolid);
  W.SetPenWidth(pen);

  const bool lit = Active() || KreslitZadani;
  const TColor axes = lit ? S.BarvaOsy : ColorSleepZadavani;
  W.SetPenColor(axes);
  W.SetTextFontColor(axes);
  const TXYPt ref = ReferencePoint();
  // Without a document the length is zero, and DrawForceAxes then writes no captions.
  const double axisLength = Document ? Document->DrawingSize() / 2 : 0;
  TArrowPoints points;
  // The axes once, with the first force: drawn again with each, their captions would be moved off
  // the ones written before, a column of "+x" beside the axis.
  if (Item == 0) DrawForceAxes(W, ref, axisLength);

  const std::int32_t index = Item + Forces->GetBaseIndex();
  const TTLSpoctenaSila& force = *Forces->GetSila(index);

  // The dimmed colours are the starting point; they stay in place unless the layer is active or
  // KreslitZadani is set.
  TSymbolColors colours = MakeSymbolColors(ColorSleepZadavani);
  TColor penColour = ColorSleepZadavani, textColour = ColorSleepZadavani;
  if (lit) {
    // Focus and selection are shown independently: focus thickens the pen from 0.1 to 0.8 mm,
    // selection replaces the colours by lime.
    W.SetPenWidth(TUnitsValue{(force.Flags & TTLSpoctenaSila::kFocus) ? 0.8 : 0.1, unMM});
    if (force.Flags & TTLSpoctenaSila::kSelect) {
      penColour = textColour = kLime;
      colours = MakeSymbolColors(kLime);
    } else {
      penColour = S.BarvaSily;
      textColour = S.BarvaHodnota;
      colours = MakeSymbolColors4(S.BarvaZnackyBodu, S.BarvaPopisBodu, colours.Spare, S.BarvaCisloSily);
    }
  }
  W.SetPenColor(penColour);
  W.SetTextFontColor(textColour);
  const std::vector<TArrow> arrows = Arrows(W, Item);
  // A negligible force ends here, so it gets neither the wedge line nor a point symbol.
  if (arrows.empty()) return;
  for (const TArrow& a : arrows)
    DrawForce(W, 0, a.Anchor, TUnitsValue{a.LengthMM, unMM}, TUnitsValue{2, unMM}, a.Theta, 20, 0, a.Text, false, points);
  if (force.Typ == TTLSpoctenaSila::kTihaKlinu) {
    // The pen may still have the focus width and the force colour, so both are set anew for the
    // line between the second and third point.
    W.SetPenWidth(pen);
    W.SetPenColor(S.BarvaKlinu);
    W.Line(0, WorldPt(TXYPt{ref.X + force.Bod2.X, ref.Y + force.Bod2.Y}),
           WorldPt(TXYPt{ref.X + force.Bod3.X, ref.Y + force.Bod3.Y}), false);
  }
  // The switches are gathered into a bit mask for DrawPointSymbol, each bit turning on one part of
  // the symbol independently.
  std::uint8_t parts = 0;
  if (IsDrawn(S.KreslitZnackyBodu)) parts |= 1;
  if (IsDrawn(S.KreslitPopisBodu)) parts |= 2;
  if (IsDrawn(S.KreslitCisloSily)) parts |= 32;
  W.SetTextHeight(TUnitsValue{2, unMM});
  // Component arrows share one anchor, so the first is enough to place the symbol. The caption
  // shows the point as stored, relative to the reference point, and the number is the list index
  // including its base.
  DrawPointSymbol(W, arrows.front().Anchor, index, TUnitsValue{2, unMM}, TUnitsValue{2, unMM}, parts, colours,
                  XYPtToText(force.Bod, 1), false, 0);
}

// --- settings page ----------------------------------------------------------------------------------

namespace {

// The button itself holds its colour in a dynamic property. A button never given one reads as 0,
// so LoadControls must have run before StoreControls reads the colours back.
TColor ButtonColour(const QPushButton* B) { return B->property("Tag").toInt(); }
void SetButtonColour(QPushButton* B, TColor C) {
  B->setProperty("Tag", C);
  SetColorButtonGlyph(B, C);
}

}  // namespace

TSubForm_NastaveniSpocteneSily::TSubForm_NastaveniSpocteneSily(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_NastaveniSpocteneSily"));
  GB_KresleniSpocteneSily = new QGroupBox(QString::fromUtf8("Kreslení spočtených sil"), this);
  GB_KresleniSpocteneSily->setObjectName(QStringLiteral("GB_KresleniSpocteneSily"));
  QWidget* g = GB_KresleniSpocteneSily;
  // The helpers below capture this by reference and place their controls at its current value, so
  // all controls of a row must be created before it is advanced by 24.
  int top = 20;
  auto row = [&](const char* Caption) {
    auto* l = new QLabel(QString::fromUtf8(Caption), g);
    l->setGeometry(8, top + 2, 120, 17);
  };
  auto colour = [&](const char* Name) {
    auto* b = new QPushButton(g);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(240, top, 40, 21);
    return b;
  };
  auto check = [&](const char* Name) {
    auto* c = new QCheckBox(QString::fromUtf8("Kreslit"), g);
    c->setObjectName(QString::fromLatin1(Name));
    c->setGeometry(130, top, 100, 21);
    return c;
  };
  RB_KreslitSpocteneSily = new QRadioButton(QString::fromUtf8("Kreslit síly"), g);
  RB_KreslitSpocteneSily->setObjectName(QStringLiteral("RB_KreslitSpocteneSily"));
  RB_KreslitSpocteneSily->setGeometry(8, top, 200, 21);
  BB_BarvaSily = colour("BB_BarvaSily");
  top += 24;
  RB_KreslitSlozkySil = new QRadioButton(QString::fromUtf8("Kreslit složky sil"), g);
  RB_KreslitSlozkySil->setObjectName(QStringLiteral("RB_KreslitSlozkySil"));
  RB_KreslitSlozkySil->setGeometry(8, top, 200, 21);
  top += 24;
  row("Hodnota :");
  BB_BarvaHodnota = colour("BB_BarvaHodnota");
  top += 24;
  row("Značky bodů :");
  CB_KreslitZnackyBodu = check("CB_KreslitZnackyBodu");
  CB_KreslitZnackyBodu->setChecked(true);
  BB_BarvaZnackyBodu = colour("BB_BarvaZnackyBodu");
  top += 24;
  row("Popis bodů :");
  CB_KreslitPopisBodu = check("CB_KreslitPopisBodu");
  BB_BarvaPopisBodu = colour("BB_BarvaPopisBodu");
  top += 24;
  row("Číslo síly :");
  CB_KreslitCisloSily = check("CB_KreslitCisloSily");
  BB_BarvaCisloSily = colour("BB_BarvaCisloSily");
  top += 24;
  row("Osy :");
  BB_BarvaOsy = colour("BB_BarvaOsy");
  // Six steps of 24 from 20 bring the last row to 164, so the box is 194 high.
  GB_KresleniSpocteneSily->setGeometry(4, 4, 300, top + 30);

  // The clicked signal comes from the user and not from setChecked, so loading the controls does
  // not start a store. For the radio pair only the button pressed sends it, so one choice is
  // handled once.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           RB_KreslitSpocteneSily, RB_KreslitSlozkySil, CB_KreslitZnackyBodu, CB_KreslitPopisBodu, CB_KreslitCisloSily})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_KreslitSpocteneSilyClick(); });
  const std::pair<QPushButton*, TColor TNastaveniSpocteneSily::*> colours[] = {
      {BB_BarvaSily, &TNastaveniSpocteneSily::BarvaSily},
      {BB_BarvaHodnota, &TNastaveniSpocteneSily::BarvaHodnota},
      {BB_BarvaZnackyBodu, &TNastaveniSpocteneSily::BarvaZnackyBodu},
      {BB_BarvaPopisBodu, &TNastaveniSpocteneSily::BarvaPopisBodu},
      {BB_BarvaCisloSily, &TNastaveniSpocteneSily::BarvaCisloSily},
      {BB_BarvaOsy, &TNastaveniSpocteneSily::BarvaOsy}};
  // The member pointer is copied into the handler, which outlives the loop, and tells EditColor
  // which colour field the button stands for.
  for (const auto& [button, member] : colours)
    connect(button, &QPushButton::clicked, this, [this, member = member] { EditColor(member); });
}

void TSubForm_NastaveniSpocteneSily::LoadControls() {
  if (!Layer) return;
  const TNastaveniSpocteneSily& S = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  RB_KreslitSpocteneSily->setChecked(S.KreslitSpocteneSily.Always);
  // A checked radio button of an exclusive pair cannot be unchecked directly, so one of these two
  // calls may have no effect; the other checks its own button and thereby releases the first.
  RB_KreslitSlozkySil->setChecked(!S.KreslitSpocteneSily.Always);
  CB_KreslitZnackyBodu->setChecked(S.KreslitZnackyBodu.Always);
  CB_KreslitPopisBodu->setChecked(S.KreslitPopisBodu.Always);
  CB_KreslitCisloSily->setChecked(S.KreslitCisloSily.Always);
  SetButtonColour(BB_BarvaSily, S.BarvaSily);
  SetButtonColour(BB_BarvaHodnota, S.BarvaHodnota);
  SetButtonColour(BB_BarvaZnackyBodu, S.BarvaZnackyBodu);
  SetButtonColour(BB_BarvaPopisBodu, S.BarvaPopisBodu);
  SetButtonColour(BB_BarvaCisloSily, S.BarvaCisloSily);
  SetButtonColour(BB_BarvaOsy, S.BarvaOsy);
}

// Writes all controls at once, including the colours kept in the buttons, so they have to mirror
// the settings beforehand.
void TSubForm_NastaveniSpocteneSily::StoreControls() {
  if (!Layer) return;
  TNastaveniSpocteneSily& S = *Layer->Settings;
  S.KreslitSpocteneSily.Always = RB_KreslitSpocteneSily->isChecked();
  S.KreslitSlozkySil.Always = RB_KreslitSlozkySil->isChecked();
  S.KreslitZnackyBodu.Always = CB_KreslitZnackyBodu->isChecked();
  S.KreslitPopisBodu.Always = CB_KreslitPopisBodu->isChecked();
  S.KreslitCisloSily.Always = CB_KreslitCisloSily->isChecked();
  S.BarvaSily = ButtonColour(BB_BarvaSily);
  S.BarvaHodnota = ButtonColour(BB_BarvaHodnota);
  S.BarvaZnackyBodu = ButtonColour(BB_BarvaZnackyBodu);
  S.BarvaPopisBodu = ButtonColour(BB_BarvaPopisBodu);
  S.BarvaCisloSily = ButtonColour(BB_BarvaCisloSily);
  S.BarvaOsy = ButtonColour(BB_BarvaOsy);
  if (Layer->Document) Layer->Document->SetModified(true);
}

void TSubForm_NastaveniSpocteneSily::RB_KreslitSpocteneSilyClick() {
  if (Updating || !Layer) return;
  // The layer is invalidated while the old settings still hold and refreshed once the new ones are
  // stored; keep this order.
  Layer->Invalidate();
  StoreControls();
  Layer->Refresh();
}

// Changes a single field directly in the settings and then reloads the controls, so the button
// shows the new colour. If the dialog is not confirmed, neither the settings nor the document's
// modified state changes.
void TSubForm_NastaveniSpocteneSily::EditColor(TColor TNastaveniSpocteneSily::*Colour) {
  if (!Layer) return;
  TColor c = (*Layer->Settings).*Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  Layer->Invalidate();
  (*Layer->Settings).*Colour = c;
  LoadControls();
  Layer->Refresh();
  if (Layer->Document) Layer->Document->SetModified(true);
}

// Loading at each paint makes the page follow settings changed elsewhere, without a notification
// of its own.
void TSubForm_NastaveniSpocteneSily::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniSpocteneSily::resizeEvent(QResizeEvent* Event) {
  // The group box starts at 4, so taking 8 off the width leaves an equal margin on the right; its
  // height stays as the constructor set it.
  GB_KresleniSpocteneSily->resize(width() - 8, GB_KresleniSpocteneSily->height());
  QWidget::resizeEvent(Event);
}
