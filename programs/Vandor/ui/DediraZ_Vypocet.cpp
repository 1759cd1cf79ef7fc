/*
 * Draws the computed results of the beam: a sketch with supports and reactions just above the
 * beam's level, and below it a stack of bands, one per diagram switched on. DiagramCount gives the
 * number of bands, DediraBandLayout turns it and the beam's length into sizes, and BandRect places
 * each band. ItemDraw then fills the bands once per result set, so the minimum and maximum courses
 * share the same bands. GetItemCount holds the drawing back until the document has valid results.
 * The form itself just keeps the document and its layout.
 */
#include "DediraZ_Vypocet.h"

#include "DediraZ_Geometrie.h"
#include "DediraZ_Podpory.h"
#include "Dedira_Base.h"
#include "DediraZ_GrSupp.h"
#include "Dedira_Vypocet.h"
#include "QLZ_GrSupp.h"
#include "KVSysUtils.h"
#include "QL_NumSupp.h"
#include "QL_Units.h"
#include "ScopedFlag.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

// Reactions no larger than this in absolute value are not written, which hides the rounding noise
// of the computation.
constexpr double kReactionTol = 1e-6;
constexpr double kSupportSymbol = 6.0;  // mm, as the supports' symbols

// Registers the layer class during static initialisation; the constant exists to carry that call.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_DediraVypocet::StaticClass());
  return true;
}();

using TKresby = TDediraNastaveniKresby;

// The quantity objects of the diagrams' values: deflection in millimetres, forces, moments,
// contact stress, C1 and C2.
constexpr int kDeformation = 5;
constexpr int kForce = ql_unit::kForce;
constexpr int kMoment = ql_unit::kMoment;
constexpr int kStress = ql_unit::kStress;
constexpr int kSubsoilC1 = 36;
constexpr int kSubsoilC2 = ql_unit::kSubsoilShear;

// The six diagrams in their order: flag, colour, quantity.
struct TDiagram {
  TKresby::Flag Flag;
  TKresby::Color Color;
  int Quantity;
};
// The order is binding: the index picks the course in Course and the title text, and an index
// below 4 means a diagram taken from a result set, while 4 and 5 are the subsoil courses.
constexpr std::array<TDiagram, 6> kDiagrams{{{TKresby::kDeformace, TKresby::clDeformace, kDeformation},
                                             {TKresby::kPosouvajici, TKresby::clPosouvajici, kForce},
                                             {TKresby::kMoment, TKresby::clMoment, kMoment},
                                             {TKresby::kNapeti, TKresby::clNapeti, kStress},
                                             {TKresby::kC1, TKresby::clC1, kSubsoilC1},
                                             {TKresby::kC2, TKresby::clC2, kSubsoilC2}}};

// The first four courses belong to the given set and are null without one. C1 and C2 belong to the
// results as a whole, so they are the same for both sets.
const TQLRadaBodu* Course(const TDediraVysledkyList& Results, const TVystupy_MKP* Set, std::size_t Diagram) {
  switch (Diagram) {
    case 0: return Set ? Set->Deformace.get() : nullptr;
    case 1: return Set ? Set->Posouvajici.get() : nullptr;
    case 2: return Set ? Set->Moment.get() : nullptr;
    case 3: return Set ? Set->Napeti.get() : nullptr;
    case 4: return Results.C1.get();
    default: return Results.C2.get();
  }
}

// Points are numbered from 1; a missing or empty course gives 0.
double LargestAbs(const TQLRadaBodu* Row) {
  double m = 0;
  if (Row)
    for (std::int32_t i = 1; i <= Row->GetCount(); ++i) m = std::max(m, std::fabs(Row->GetY(i)));
  return m;
}

double ListAt(const TDoubleList* List, std::int32_t I) {
  return List && I < List->GetCount() ? List->GetValue(List->GetBaseIndex() + I) : 0.0;
}

}  // namespace

// --- TSubForm_DediraVypocet -----------------------------------------------------------------------

TSubForm_DediraVypocet::TSubForm_DediraVypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_DediraVypocet"));
  setWindowTitle(QString::fromUtf8("Výpočet"));
  setMinimumSize(500, 200);
}

void TSubForm_DediraVypocet::SetDocument(TQLBase* Value) {
  const velt::ScopedFlag aligningGuard(Aligning);
  Document = dynamic_cast<TDediraBase*>(Value);
}

void TSubForm_DediraVypocet::Refresh() {
  // A refresh that comes back while the document is being set or the geometry updated is dropped,
  // which stops the recursion.
  if (Aligning) return;
  const velt::ScopedFlag aligningGuard(Aligning);
  updateGeometry();
}

// --- Bands ----------------------------------------------------------------------------------------------

TDediraBands DediraBandLayout(double L, std::int32_t N, double Level) {
  TDediraBands b;
  // Without bands there is nothing to divide the length by.
  if (N <= 0) return b;
  // The bands together are as high as the beam is long, however many there are. For L = 12, N = 3
  // and Level = 0: pitch U = 4, gap G = 0.4, band height T = 3.6, and the sketch stands from A =
  // 0.4 with height S = 0.4.
  b.U = L / N;
  b.G = b.U / 10;
  b.T = b.U - b.G;
  b.A = Level + b.G;
  b.S = L / 30;
  return b;
}

// --- TLayer_DediraVypocet --------------------------------------------------------------------------------

TLayer_DediraVypocet::TLayer_DediraVypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDediraVypocet>()) {
  (void)unitStarted;
  // Added to the attributes already set, so the layer also gets mouse buttons and movement.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

TLayer_DediraVypocet::~TLayer_DediraVypocet() = default;

void TLayer_DediraVypocet::SetDocument(TDediraBase* Value) {
  Document = Value;
  // Settings must follow the same document as the layer.
  Settings->Document = Value;
}

std::int32_t TLayer_DediraVypocet::GetItemCount() {
  if (!Document || !Document->VypocetOK || Document->GetVysledky().GetCount() == 0) return 0;
  // The whole drawing is one item, so a hit anywhere in it counts as item 0.
  return 1;
}

std::int32_t TLayer_DediraVypocet::DiagramCount() const {
  if (!Document) return 0;
  const TKresby& s = Document->GetNastaveniKresby();
  std::int32_t n = 0;
  for (const TDiagram& d : kDiagrams) {
    // This must stay the same test as the one in ItemDraw; if they differed, the bands drawn would
    // not match the number the layout was made for.
    const TDediraKreslit& k = s.Kreslit[d.Flag];
    n += IsDrawn(TDrawFlags{k.Vzdy != 0, k.Aktivni != 0}) ? 1 : 0;
  }
  return n;
}

// K counts the drawn diagrams from 0, not positions in kDiagrams. With U = 4, G = 0.4 and level 0,
// band 0 runs from -0.6 down to -4.2 and band 1 from -4.6 to -8.2, leaving a gap of G between
// them.
TXYRect TLayer_DediraVypocet::BandRect(std::int32_t K) const {
  const TDediraUsekList& useky = Document->GetUseky();
  const double level = useky.Pocatek.Y;
  const TDediraBands b = DediraBandLayout(std::fabs(useky.EndX - useky.StartX), DiagramCount(), level);
  // Left, top, right, bottom.
  const double bottom = level - b.G / 2 - (K + 1) * b.U;
  return TXYRect{useky.StartX, bottom + b.T, useky.EndX, bottom};
}

void TLayer_DediraVypocet::ItemDraw(TWorld* World, std::int32_t, const TXYRect&) {
  if (!World || !Document) return;
  const TKresby& s = Document->GetNastaveniKresby();
  auto drawn = [&](TKresby::Flag F) {
    const TDediraKreslit& k = s.Kreslit[F];
    return IsDrawn(TDrawFlags{k.Vzdy != 0, k.Aktivni != 0});
  };
  const std::int32_t n = DiagramCount();
  // With no diagram switched on the sketch of the beam is left out as well.
  if (n == 0) return;
  const TUnitsValue thin = World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
  World->SetPenStyle(psSolid);
  World->SetPenWidth(thin);
  World->SetTextAngle(0);
  World->SetTextAlign(TextAlign(0, 0));
  const double label = s.VelikostPopisu;
  const TDediraUsekList& useky = Document->GetUseky();
  const double x0 = useky.StartX, x1 = useky.EndX, level = useky.Pocatek.Y;
  const TDediraBands b = DediraBandLayout(std::fabs(x1 - x0), n, level);
  const TDediraVysledkyList& results = Document->GetVysledky();
  const TVystupy_MKP* first = results.Min.get();
  const TVystupy_MKP* second = results.Max.get();
  const bool envelope = s.Obalka;

  // The switches are nested: supports appear just with the structure, and reactions just with the
  // supports.
  if (drawn(TKresby::kKonstrukce)) {
    World->SetPenColor(s.Barvy[TKresby::clKonstrukce]);
    World->SetPenWidth(TUnitsValue{0.5, unMM});
    World->RectangleXY(dfPen, TXYRect{x0, b.A, x1, b.A + b.S}, true);
    World->SetPenWidth(thin);
    if (drawn(TKresby::kPodpory)) {
      World->SetPenColor(s.Barvy[TKresby::clPodpory]);
      World->SetBrushColor(s.Barvy[TKresby::clPodpory]);
      const TDediraPodporyList& supports = Document->GetPodpory();
      for (std::int32_t i = supports.GetBaseIndex(); i <= supports.GetLastIndex(); ++i) {
        const std::int32_t kind = SupportSymbolKind(*supports.GetPodpora(i));
        // A negative kind means the support has no symbol.
        if (kind >= 0)
          DrawSupportSymbol(*World, TXYPt{x0 + supports.GetPodpora(i)->X, b.A}, kind, 180, std::string(), true);
      }
      if (drawn(TKresby::kReakce) && first && first->Seznam1) {
        SetLabelFont(*World, label, s.Barvy[TKresby::clReakce]);
        World->SetTextAngle(0);
        const double step = World->MMToWorld(label);
        // The three lists run in parallel: entry i of Seznam1 is the position along the beam, of
        // Seznam2 the force and of Seznam3 the moment.
        for (std::int32_t i = 0; i < first->Seznam1->GetCount(); ++i) {
          const double p = ListAt(first->Seznam1.get(), i);
          const TXYPt anchor{x0 + p, b.A - World->MMToWorld(kSupportSymbol + 2)};
          // Both sets write at the same anchor and differ in alignment, so the two values of an
          // envelope do not cover each other.
          auto write = [&](const TVystupy_MKP* Set, bool Right) {
            TXYPt at = anchor;
            World->SetTextAlign(TextAlign(Right ? 2 : 0, 0));
            const double m = ListAt(Set->Seznam3.get(), i), f = ListAt(Set->Seznam2.get(), i);
            const std::string blank = Right ? " " : "";
            if (std::fabs(m) > kReactionTol) {
              World->TextOutXY(at, QuantityText(kMoment, m) + " " + QuantityUnit(kMoment) + blank, true);
              // The line moves down just after a written moment, so a force without a moment takes
              // the first line.
              at.Y -= step;
            }
            if (std::fabs(f) > kReactionTol)
              World->TextOutXY(at, QuantityText(kForce, f) + " " + QuantityUnit(kForce) + blank, true);
          };
          write(first, false);
          if (envelope && second) write(second, true);
        }
      }
    }
  }
  if (drawn(TKresby::kPopis)) {
    World->SetTextFont(SharedTextFont(kNoteFont));
    World->SetTextAngle(0);
    World->SetTextAlign(TextAlign(0, 4));
    World->SetTextFontColor(s.Barvy[TKresby::clPopis]);
    World->TextOutXY(TXYPt{x0, b.A + b.S}, s.Popis, true);
  }

  // A dragged view shows the structure and its labels only, so that it follows the mouse.
  if (World->Simplified()) return;
  const std::array<const TVystupy_MKP*, 2> sets{first, second};
  // Without a second set there is a single pass over the diagrams.
  const std::int32_t count = second ? 2 : 1;
  for (std::int32_t set = 0; set < count; ++set) {
    const TVystupy_MKP* current = sets[static_cast<std::size_t>(set)];
    if (!current) continue;
    // Tells DrawBeamDiagram which set it gets: 3 for a single set, 2 for the first of two, 1 for
    // the second.
    const std::int32_t kind = count == 1 ? 3 : set == 0 ? 2 : 1;
    std::int32_t k = 0;
    for (std::size_t d = 0; d < kDiagrams.size(); ++d) {
      if (!drawn(kDiagrams[d].Flag)) continue;
      // k grows for drawn diagrams alone and starts from 0 again for the second set, so both sets
      // land in the same bands.
      const TXYRect band = BandRect(k++);
      // Zkresleni shrinks the diagram about the middle of its band: with T = 3.6 and a value of 2,
      // half is 0.9 and the diagram takes the middle 1.8.
      const double centre = (band.Y1 + band.Y2) / 2, half = (b.T / 2) / s.Zkresleni;
      const TXYRect shown{band.X1, centre + half, band.X2, centre - half};
      const TQLRadaBodu* row = Course(results, current, d);
      double scale = LargestAbs(row);
      // In an envelope both sets get the larger peak as their scale, so their curves can be
      // compared: peaks of 30 and 50 both use 50. C1 and C2 need no such step, as both passes read
      // the same course.
      if (envelope && d < 4) scale = std::max(LargestAbs(Course(results, first, d)), LargestAbs(Course(results, second, d)));
      // Rounded up so that the peak still fits into the shown height.
      scale = RoundUpToScaleStep(scale);
      const TColor colour = s.Barvy[kDiagrams[d].Color];
      World->SetPenColor(colour);
      World->SetPenWidth(drawn(TKresby::kSilne) ? TUnitsValue{0.8, unMM} : TUnitsValue{0.1, unMM});
      SetLabelFont(*World, label, colour);
      const int quantity = kDiagrams[d].Quantity;
      // A missing course leaves out the curve, while the band keeps its title.
      if (row)
        DrawBeamDiagram(*World, shown, *row, kind, s.Barvy[TKresby::clOsa],
                        [quantity](double V) { return QuantityText(quantity, V); }, true, drawn(TKresby::kHodnoty),
                        drawn(TKresby::kSrafovat), scale);
      // The subsoil's unit names may carry the index markup of the edits' labels.
      std::string name = QuantityUnit(quantity);
      if (d >= 4) name = StripTextFormatCodes(name);
      const std::string unit = "[" + name + "]  ";
      DrawBandTitle(*World, band, ReportText(DediraVypocetTextBase + static_cast<std::int32_t>(d) + 1), 3, colour,
                    unit);
      if (drawn(TKresby::kMeritka)) {
        SetLabelFont(*World, label, colour);
        // The first four diagrams have both signs, so their bar spans 2 * scale over the full
        // height. The subsoil bars span one scale over half of it. Both come to the same ratio:
        // 100 over 1.8 equals 50 over 0.9.
        if (d < 4)
          DrawScaleBar(*World, TXYPt{x1 + 2 * b.G, centre}, true, true, 21, 90, colour, name, false,
                       2 * scale, shown.Y1 - shown.Y2);
        else
          DrawScaleBar(*World, TXYPt{x1 + 2 * b.G, centre}, false, true, 11, -90, colour, name, false,
                       scale, (shown.Y1 - shown.Y2) / 2);
      }
      // Undoes the diagram's pen width before the next band.
      World->SetPenWidth(thin);
    }
  }
}

void TLayer_DediraVypocet::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_DediraVypocet::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  // Sets the plain arrow, not the cursor that was there before the item was entered.
  if (Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}
