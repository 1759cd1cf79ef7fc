/*
 * Draws a cross-section unrotated, rotated or both, with labelled axis arrows from the origin. The
 * view passes its settings to the schema; on each painting ItemDraw draws the sections back to
 * front and then the axes over them. Kotovani is shared by both sections and also supplies the
 * font of the axis labels. The schema reads the view's dimension attributes while drawing, so the
 * two must be separated before the view is destroyed.
 */
#include "PrurView.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "VglLoad.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

namespace velt {

// ---------------------------------------------------------------------------------------------
// TPrurezSchema

TPrurezSchema::TPrurezSchema(QObject* Owner) : TCustomStaticSchema(Owner), Kotovani(std::make_unique<TKotovani>()) {}

TPrurezSchema::~TPrurezSchema() = default;

// Worlds tagged 0 and 1 are fitted to the picture itself. Tags 2 and 3 take over the visible
// rectangle of the view's world; without a view they are left unfitted, as are worlds with other
// tags.
void TPrurezSchema::InitializeWorld(TWorld* World) {
  if (!World) return;
  switch (World->Tag()) {
    case 0:
    case 1: InitializeWorldMapping(World, 0, 0); break;
    case 2:
    case 3: {
      // An exported picture shows what the screen shows at that moment.
      TWorld* screen = View() ? View()->GetWorld() : nullptr;
      if (screen) World->FitWorldRect(screen->GetWorldRect(), 0, 0, nullptr, nullptr);
      break;
    }
    default: break;
  }
}

// No geometry counts as an empty section. A failing count raises an exception, which ends in
// ItemDraw's catch.
bool TPrurezSchema::HasElements() {
  if (!Geometry) return false;
  std::int32_t count = 0;
  com::OleCheck(Geometry->ElementCount(&count));
  return count > 0;
}

void TPrurezSchema::ItemDraw(TWorld* World, std::int32_t, std::int32_t, const TXYRect&) {
  // Called outside the try block, so an exception from this handler is not swallowed and nothing
  // is drawn.
  if (OnBeforePrurezDraw) OnBeforePrurezDraw(World);
  try {
    if (HasElements()) {
      // What is drawn later covers what was drawn before, so the section meant to be in front
      // comes second.
      switch (Poradi) {
        case porNatocenyVpredu:
          DrawSection(World, Nenatoceny, 0);
          DrawSection(World, Natoceny, Natoceni);
          break;
        case porNenatocenyVpredu:
          DrawSection(World, Natoceny, Natoceni);
          DrawSection(World, Nenatoceny, 0);
          break;
        default: RaiseInternalError("PrurView", 1);
      }
    }
    // Stands outside the test for elements: the axes are drawn even when there is no section.
    if (AxesPrurez.Kreslit || AxesDilec.Kreslit) DrawAxes(World);
  } catch (...) {
    // A section that cannot be drawn leaves the rest of the dialog usable.
  }
  if (OnAfterPrurezDraw) OnAfterPrurezDraw(World);
}

void TPrurezSchema::DrawSection(TWorld* World, const TSettPrurez& S, double Angle) {
  if (!S.Kreslit) return;
  // The conditional binds more weakly than && and |, so the outline is drawn in both cases and the
  // brush is added only for a filled section in a world with tag 0.
  const std::uint8_t flags = S.Vypln && World->Tag() == 0 ? dfPen | dfBrush : dfPen;
  TKotovani* dimensioning = nullptr;
  if (S.Kotovat) {
    // Set up anew for each section, as both share the object. The world's font and colour come
    // first, so the view's attributes can replace them; under another kind of view they remain. A
    // null pointer below means no dimensions.
    Kotovani->SetWorld(World);
    Kotovani->Attr.Font = World->GetTextFont();
    Kotovani->Attr.Color = World->GetPenColor();
    if (auto* view = dynamic_cast<TPrurezView*>(View())) Kotovani->AssignAttr(view->DimensionAttr());
    dimensioning = Kotovani.get();
  }
  const TColor paper = View() ? View()->GetPaperColor() : clWhite;
  DrawCrossSection(World, flags, Geometry.Get(), TXYPt{0, 0}, Angle, 1, S.LineColor, paper, dimensioning, 0, "", "",
                   S.LineType, false, false, true);
}

namespace {

struct AxisLabel {
  double Angle;
  std::string Text;
};

// Two arrows in one direction share one arrow with both labels.
void AddAxisLabel(std::vector<AxisLabel>& Labels, double Angle, const std::string& Text) {
  // With both sets in the style so_RightUp and no rotation, the arrows read "Y=2" and "Z=3".
  // Turned by 90 degrees, Y points where 3 does and they share the arrow "Y=3".
  for (AxisLabel& l : Labels)
    if (l.Angle == Angle) {
      l.Text += "=" + Text;
      return;
    }
  Labels.push_back(AxisLabel{Angle, Text});
}

// The directions of the horizontal and the vertical arrow of a set.
std::pair<double, double> AxisDirections(TAxeStyle Style, int Error) {
  switch (Style) {
    case so_RightUp: return {0, 90};
    case so_LeftDown: return {180, 270};
    case so_RightDown: return {0, 270};
    case so_LeftUp: return {180, 90};
  }
  RaiseInternalError("PrurView", Error);
}

}  // namespace

void TPrurezSchema::DrawAxes(TWorld* World) {
  std::vector<AxisLabel> labels;
  if (AxesPrurez.Kreslit) {
    // The section's axes turn with the rotated section.
    const auto [h, v] = AxisDirections(AxesPrurez.Style, 2);
    // With so_RightUp and a rotation of 30 degrees, the arrows point to 30 and 120.
    AddAxisLabel(labels, h + Natoceni, AxesPrurez.HPopis);
    AddAxisLabel(labels, v + Natoceni, AxesPrurez.VPopis);
  }
  if (AxesDilec.Kreslit) {
    const auto [h, v] = AxisDirections(AxesDilec.Style, 3);
    AddAxisLabel(labels, h, AxesDilec.HPopis);
    AddAxisLabel(labels, v, AxesDilec.VPopis);
  }

  // Each arrow reaches a tenth beyond the box of every section drawn.
  std::vector<double> lengths(labels.size(), 0.0);
  if (HasElements() && (Nenatoceny.Kreslit || Natoceny.Kreslit)) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    com::OleCheck(Geometry->Extent(&minX, &maxX, &minY, &maxY));
    const double size = std::max(std::fabs(maxX - minX), std::fabs(maxY - minY));
    std::unique_ptr<TXYPtList> crossings = std::make_unique<TXYPtList>();
    // Turns the box's corners by Angle, then lengthens every arrow that needs it. For a box from
    // -100 to 100 by -150 to 150, the arrow at 0 degrees gets 1.1 * 100 = 110; if the section
    // turned by 90 degrees is drawn too, it grows to 165.
    auto Measure = [&](double Angle, int Error) {
      THXPolygon box;
      for (const TXYPt& c : {TXYPt{minX, minY}, TXYPt{maxX, minY}, TXYPt{maxX, maxY}, TXYPt{minX, maxY}})
        box.Add(RotatePoint(c, TXYPt{0, 0}, Angle));
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const double a = DegToRad(labels[i].Angle);
        const TXYPt end{size * std::cos(a), size * std::sin(a)};
        const std::uint8_t result = LinePolygonIntersections(box, TXYPt{0, 0}, end, 0, crossings, 0);
        // From an origin inside the box the ray is expected to leave it exactly once. Any other
        // result raises the error, and the arrows are then missing, because nothing has been drawn
        // yet.
        if (result != 0 || !crossings || crossings->GetCount() != 1) RaiseInternalError("PrurView", Error);
        lengths[i] = std::max(lengths[i], 1.1 * PtDistance(TXYPt{0, 0}, crossings->GetPoints()[0]));
      }
    };
    if (Nenatoceny.Kreslit) Measure(0, 4);
    if (Natoceny.Kreslit) Measure(Natoceni, 5);
  } else {
    // There is no box to measure, so every arrow is one world unit long.
    std::fill(lengths.begin(), lengths.end(), 1.0);
  }

  World->SetTextFont(Kotovani->Attr.Font);
  SetDefaultSymbolColors(AxesColor);
  // The arrows and their labels are stroked with the world's pen and text colour, which the
  // sections left in their own colours.
  World->SetPenColor(AxesColor);
  World->SetTextFontColor(AxesColor);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    TArrowPoints unused;
    // The length is given in world units because it was measured on the section, so the arrows
    // scale with it.
    DrawForceDefault(*World, 1, TXYPt{0, 0}, labels[i].Angle, TUnitsValue{lengths[i], unWorld}, labels[i].Text, true,
                     unused);
  }
}

// ---------------------------------------------------------------------------------------------
// TPrurezView

TPrurezView::TPrurezView(QWidget* Parent)
    : TCustomStaticSchemaView(Parent), schema_(new TPrurezSchema(this)),
      dimensionAttr_(std::make_unique<TDimensionAttr>()) {
  SetSchema(schema_);
  // Gives the axis labels the view's font even if no section with dimensions is ever drawn. Later
  // changes of the attributes reach Kotovani when DrawSection draws dimensions.
  schema_->Kotovani->AssignAttr(*dimensionAttr_);
  SetPaperColor(clWhite);
  setFocusPolicy(Qt::ClickFocus);
}

TPrurezView::~TPrurezView() {
  // The schema draws with the view's dimension attributes: it lets go of the view before they go.
  ViewDestroying();
  // The schema is a Qt child, so the base class deletes it only after the members, dimensionAttr_
  // among them, are gone.
  SetSchema(nullptr);
}

void TPrurezView::SetGeometry(IGeometriePrurezu* Value) {
  schema_->Geometry = Value;
  schema_->ReinitializeWorld(GetWorld());
}

// Only redraws: unlike SetGeometry it does not reinitialize the world, so the mapping stays as it
// is.
void TPrurezView::SetNatoceni(double Value) {
  schema_->Natoceni = Value;
  schema_->RedrawView();
}

namespace {

// Ignores case and leaves Out untouched for any other text.
bool ReadBool(std::string_view Value, bool& Out) {
  auto Same = [](std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
             // std::tolower is undefined for negative values, which a plain char may hold, hence
             // the casts.
             return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
           });
  };
  if (Same(Value, "True")) return Out = true, true;
  // The comma operator assigns false and then returns true: the result says that the text was
  // understood, not what it says.
  if (Same(Value, "False")) return Out = false, true;
  return false;
}

}  // namespace

// The answer depends on the name alone: "Axes" with the value "yes" changes nothing and still
// gives true. The axis properties go to the section's axes; the member's axes are not touched.
bool TPrurezView::ReadLegacyProperty(std::string_view Name, std::string_view Value) {
  TPrurezSchema& s = *schema_;
  if (Name == "Axes") {
    ReadBool(Value, s.AxesPrurez.Kreslit);
  } else if (Name == "AxeHor") {
    s.AxesPrurez.HPopis = std::string(Value);
  } else if (Name == "AxeVert") {
    s.AxesPrurez.VPopis = std::string(Value);
  } else if (Name == "AxeStyle") {
    static constexpr std::pair<std::string_view, TAxeStyle> kStyles[] = {
        {"so_RightUp", so_RightUp}, {"so_LeftDown", so_LeftDown}, {"so_RightDown", so_RightDown}, {"so_LeftUp", so_LeftUp}};
    // Style names are compared exactly, unlike the booleans.
    for (const auto& [name, style] : kStyles)
      if (Value == name) s.AxesPrurez.Style = style;
  } else if (Name == "KreslitNatoceny") {
    ReadBool(Value, s.Natoceny.Kreslit);
  } else if (Name == "Dimension") {
    ReadBool(Value, s.Nenatoceny.Kotovat);
  } else {
    return false;
  }
  return true;
}

}  // namespace velt
