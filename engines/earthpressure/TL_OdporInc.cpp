#include "TL_OdporInc.h"

#include "QL_Zeminy.h"
#include "TL_Base.h"
#include "TL_Konstrukce.h"
#include "TL_OdporNaLici.h"
#include "TL_Riruz.h"
#include "TL_SpoctenaSila.h"
#include "TL_TlakDiagram.h"
#include "TL_Voda.h"
#include "TL_Vrstva.h"
#include "TL_ZemniKlin.h"
#include "gg_geom.h"

#include <cmath>
#include <memory>

namespace velt::tl {

namespace {

// The toe of an outline: its left-most point, or for kind 3 the first point after the deepest
// one that lies beside it.
TXYPt Toe(const TXYPtList& Outline, std::int32_t Kind, std::int32_t& Index) {
  TXYPt a{0, 0}, b{0, 0};
  double dist = 0, angle = 0, step = 0;
  std::int32_t ia = 0, ib = 0;
  PolylineSlopeInfo(Outline, a, b, dist, angle, step, ia, ib);
  Index = ia;
  if (Kind == 3) FootAfterDeepest(Outline, a, &Index);
  return a;
}

// Where the segment A-B crosses the horizontal line at depth Z; false when it does not.
bool LevelCrossing(const TXYPt& A, const TXYPt& B, double Z, TXYPt& At) {
  if ((A.Y - Z) * (B.Y - Z) > 0 || std::fabs(B.Y - A.Y) < 1e-12) return false;
  const double t = (Z - A.Y) / (B.Y - A.Y);
  At = TXYPt{A.X + t * (B.X - A.X), Z};
  return true;
}

}  // namespace

void ComputeFrontResistance(const TXYPtList& OriginalOutline, TXYPtList& Outline, const TTLOdporNaLici& Resistance,
                            const TTLVoda& Water, std::int32_t StructureKind, report::IVeltVystup* Report,
                            TTLStageWork& Work) {
  if (Resistance.Typ == TTLOdporNaLici::kNeuvazovan || !Resistance.Zemina) return;
  if (OriginalOutline.GetCount() < 3 || Outline.GetCount() < 3) return;
  std::int32_t original_index = 0, toe_index = 0;
  const TXYPt original_toe = Toe(OriginalOutline, StructureKind, original_index);
  const TXYPt toe = Toe(Outline, StructureKind, toe_index);
  const double a = original_toe.Y - Resistance.Vyska;
  const std::int32_t kind = Resistance.Typ == TTLOdporNaLici::kPasivni ? 1 : 2;

  // The fictitious profile: one layer of the resistance soil from the front surface to the toe.
  const double thickness = toe.Y - a;
  if (thickness < 1e-6) return;
  const TQLZemina& soil = *Resistance.Zemina;
  TQLVrstva1DList layers;
  auto* layer = new TQLVrstva1D;
  layer->Horni = 0;
  layer->Dolni = thickness;
  layer->Stred = thickness / 2;
  layer->Mocnost = thickness;
  layer->Fi = soil.fi;
  layer->C = soil.c;
  layer->Gama = soil.gama;
  layer->GamaSu = soil.gama - TTLVoda::kGamaW;
  layer->Zemina = const_cast<TQLZemina*>(&soil);
  Delta(*layer) = -Resistance.DeltaP;
  DeltaP(*layer) = -Resistance.DeltaP;
  // The soil in front resists at rest with K0 = 1 - sin(phi), not with a Poisson's ratio.
  SetKlidovy(*layer, true);
  layers.Add(layer);

  TTLRiruz terrain;
  terrain.Typ = std::fabs(Resistance.Sklon) <= 1e-4 ? TTLRiruz::kRovny : TTLRiruz::kSklon;
  terrain.Beta = terrain.Typ == TTLRiruz::kRovny ? 0.0 : Resistance.Sklon;

  TTLVoda water;
  if (Water.Typ != TTLVoda::kBezVody && Water.Typ != TTLVoda::kZaKonstrukci) {
    water.Typ = Water.Typ;
    water.HladinaZa = water.HladinaPred = Water.HladinaPred - a;
    water.Gradient = -Water.Gradient;
    if (Water.Typ == TTLVoda::kPorovyTlak) {
      water.RedukceTihy = Water.RedukceTihy;
      water.NasyceniZa = Water.NasyceniPred - a;
      water.NasyceniPred = Water.NasyceniZa - a;
    }
    layers.SplitAt(water.HladinaZa);
  }

  // The front face: the outline from the toe onwards (closing over its first point) up to the
  // front surface, turned to run from the surface down to the toe, in the profile's coordinates.
  TXYPtList around;
  for (std::int32_t i = toe_index; i <= Outline.GetLastIndex(); ++i) around.Add(Outline.GetPoint(i));
  around.Add(Outline.GetPoint(Outline.GetBaseIndex()));
  std::int32_t end_index = toe_index;
  for (std::int32_t i = around.GetBaseIndex(); i < around.GetLastIndex(); ++i) {
    TXYPt at;
    if (!LevelCrossing(around.GetPoint(i), around.GetPoint(i + 1), a, at)) continue;
    // The crossing becomes a point of the outline (unless it is one already).
    const std::int32_t outline_at = toe_index + (i - around.GetBaseIndex());
    const bool on_start = std::fabs(at.X - around.GetPoint(i).X) < 1e-9 && std::fabs(at.Y - around.GetPoint(i).Y) < 1e-9;
    if (on_start) {
      end_index = outline_at;
    } else if (outline_at + 1 <= Outline.GetLastIndex()) {
      Outline.InsertPoint(outline_at + 1, at);
      end_index = outline_at + 1;
    } else {
      Outline.Add(at);
      end_index = Outline.GetLastIndex();
    }
    break;
  }
  TXYPtList face;
  for (std::int32_t i = end_index; i >= toe_index; --i) {
    const TXYPt p = Outline.GetPoint(i);
    face.Add(TXYPt{p.X - toe.X, p.Y - a});
  }
  for (std::int32_t i = face.GetBaseIndex() + 1; i <= face.GetLastIndex(); ++i) {
    TXYPt p = face.GetPoint(i);
    if (std::fabs(p.Y - face.GetPoint(i - 1).Y) <= 1e-6) {
      p.Y += 0.00135;
      face.SetPoint(i, p);
    }
  }

  for (std::int32_t i = face.GetBaseIndex(); i < face.GetLastIndex(); ++i) {
    const TXYPt p = face.GetPoint(i), q = face.GetPoint(i + 1);
    layers.SplitAt(std::max(p.Y, q.Y));
    const double dz = std::fabs(q.Y - p.Y);
    const double alfa = dz <= 1e-6 ? 0.0 : std::atan((q.X - p.X) / dz);
    for (std::int32_t k = layers.GetBaseIndex(); k <= layers.GetLastIndex(); ++k)
      if (layers.MidInRange(k, std::max(p.Y, q.Y), std::min(p.Y, q.Y))) Alfa(*layers.GetVrstva(k)) = -alfa;
  }

  TTLBase* base = Work.Stage.GetBase();
  if (!base) return;
  TPressureEnvironment env{base->GetNastaveni(), base->GetOutputBusy(), {}};
  BuildPressureDiagrams(env, layers, Work.Forces, Report, 2, 1, SuffixInFront(), false, true, false,
                        base->GetNastaveni().GetOption2(), terrain, water, kind, face);
  TTLSpoctenaSila& force = *Work.Forces.GetSila(Work.Forces.GetLastIndex());
  const double x0 = face.GetCount() > 0 ? face.GetPoint(face.GetBaseIndex()).X : 0.0;
  force.Nazev = "Odpor na líci";
  force.Typ = TTLSpoctenaSila::kOdporNaLici;
  force.Fx = -force.Fx;
  if (!IsUnsetPoint(force.Bod)) {
    force.Bod.X = x0 - force.Bod.X + toe.X;
    force.Bod.Y += a;
  }
}

}  // namespace velt::tl
