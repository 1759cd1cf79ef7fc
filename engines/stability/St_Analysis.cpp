// The analysis of one task of a slope-stability stage.
#include "Stab_Base.h"

#include "ComUtils.h"
#include "KVTypes.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Voda_2D.h"
#include "St_SarmaInc.h"
#include "St_Search.h"
#include "St_Slope.h"

#include <utility>
#include <vector>

namespace {

// The anchors' crossing marks and computed lengths go to the real stage's anchors, and the task
// lists the lengths.
void WriteAnchors(const velt::stab::TStabSlope& Slope, TStabFaze& Stage, TStabDataVypocet& Target) {
  TQLKotvaList& anchors = Stage.GetKotvy();
  std::size_t k = 0;
  // The slope's anchors pair with the stage's by position: k counts from 0 while i runs from the
  // list's own base index, and the loop ends with the shorter of the two.
  for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex() && k < Slope.Anchors.size(); ++i, ++k) {
    TQLKotva* anchor = anchors.GetKotva(i);
    anchor->SetFlag(Slope.Anchors[k].Crosses);
    anchor->Vysledky[0] = Slope.Anchors[k].Length;  // the computed length
  }
  TFloatList& lengths = Target.GetDelkyKotev();
  lengths.Clear();
  lengths.SetBaseIndex(1);
  // Runs over all the stage's anchors, not just those paired above, so the task's list has one
  // entry per anchor, numbered from 1.
  for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i)
    lengths.Add(&anchors.GetKotva(i)->Vysledky[0]);
}

// From and To must be different rows, because To is emptied before the first point is read.
void CopyRow(const TQLRadaBodu& From, TQLRadaBodu& To) {
  To.Clear();
  for (std::int32_t i = From.GetBaseIndex(); i <= From.GetLastIndex(); ++i) {
    const TBodRady p = From.GetPoint(i);
    To.Add(&p);
  }
}

// The copy's section as the mirror image of the real stage's: the slope then rises to the right.
void MirrorSection(const TStabFaze& Real, TStabFaze& Copy) {
  const TQLRozhrani2DList& from = Real.GetRozhrani();
  TQLRozhrani2DList& to = Copy.GetRozhrani();
  for (std::int32_t k = 0; k <= from.GetLastIndex() && k <= to.GetLastIndex(); ++k) {
    // Emptying a row forgets its soil; the mirrored interface keeps the real one's.
    velt::MirrorRow(*from.GetItem(k), *to.GetItem(k));
    to.GetItem(k)->Zemina = from.GetItem(k)->Zemina;
  }
  const TQLVoda2D& water = Real.GetVoda();
  TQLVoda2D& mirrored = Copy.GetVoda();
  for (auto [a, b] : {std::pair{water.RuIzolinie.get(), mirrored.RuIzolinie.get()},
                      std::pair{water.PorovaIzolinie.get(), mirrored.PorovaIzolinie.get()}}) {
    for (std::int32_t k = 0; k <= a->GetLastIndex() && k <= b->GetLastIndex(); ++k) {
      velt::MirrorRow(*a->GetItem(k), *b->GetItem(k));
      b->GetItem(k)->Hodnota = a->GetItem(k)->Hodnota;
    }
  }
  velt::MirrorRow(*water.HPV, *mirrored.HPV);
  // Works on the copy in place, unlike the rows above, which are rebuilt from the real stage. It
  // must therefore run once per copy.
  velt::MirrorAnchorsAndSurcharges(Copy);
}

// Negating the angles reverses their order, so Alfa1 and Alfa2 also change places: a centre at x =
// -12 with angles 50 and -20 becomes x = 12 with 20 and -50. The radius is unaffected.
SmPlochaKruh UserCircle(const SmPlochaKruh& Working, bool Mirrored) {
  if (!Mirrored) return Working;
  SmPlochaKruh k = Working;
  k.Stred.X = -Working.Stred.X;
  k.Alfa1 = -Working.Alfa2;
  k.Alfa2 = -Working.Alfa1;
  return k;
}

// Moves the row's points to new coordinates while keeping their other data, which is why they are
// saved before Clear. With 3 old points and 5 new ones, the last two are made afresh; with fewer
// new points the surplus old ones are dropped.
void SetRow(TQLRadaBodu& Row, const std::vector<velt::TXYPt>& Points) {
  std::vector<TBodRady> old;
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) old.push_back(Row.GetPoint(i));
  Row.Clear();
  for (std::size_t i = 0; i < Points.size(); ++i) {
    TBodRady p = i < old.size() ? old[i] : MakeBodRady(i == 0, 0, 0);
    p.X = Points[i].X;
    p.Y = Points[i].Y;
    Row.Add(&p);
  }
}

}  // namespace

void TStabFaze::ComputeTask(std::int32_t Index) {
  TStabBase* base = GetStabBase();
  // Set before the check, so a task that is refused and loses its results also counts as a change.
  if (base) base->SetModified(true);
  bool mirrored = false;
  std::string text;
  CheckTask(Index, mirrored, text);
  if (!text.empty()) {
    ClearTaskResults(Index);
    return;
  }
  // Rigid bodies take their analysis strength in the slope's soil look-up, so that the analysis
  // leaves the document's records as they are.

  // The working copy lives in this scope only, also when the analysis raises.
  const std::unique_ptr<TStabFaze> copy = CloneFaze();
  double xmin = base ? base->XMin : 0, xmax = base ? base->XMax : 0;
  if (mirrored) {
    MirrorSection(*this, *copy);
    // Negation reverses the order of the limits, so they are swapped first: 2 and 30 become -30
    // and -2.
    std::swap(xmin, xmax);
    xmin = -xmin;
    xmax = -xmax;
  }
  // Done on the copy, after any mirroring and before the slope is built from it; the real stage's
  // isolines are not touched.
  copy->GetVoda().RuIzolinie->FixCrossings();
  copy->GetVoda().PorovaIzolinie->FixCrossings();

  TStabDataVypocet& working = *copy->GetVypocty().GetVypocet(Index);
  TStabDataVypocet& target = *Vypocty->GetVypocet(Index);
  velt::stab::TStabSlope slope(*copy, working, xmin, xmax);
  auto event = [base] {
    if (base && base->OnAnalysisProgress) base->OnAnalysisProgress();
  };

  if (working.Nastaveni.TypSmPlochy == 0) {
    if (mirrored) {
      // Only the centre is mirrored by hand; the end angles are recomputed from the copy's
      // terrain, which MirrorSection must already have turned. The message is not evaluated.
      working.Kruh.Stred.X = -working.Kruh.Stred.X;
      std::string message;
      velt::stab::SlipCircleTerrainAngles(working.Kruh.Stred, *copy->GetRozhrani().GetItem(0), working.Kruh.R,
                                          working.Kruh.Alfa1, working.Kruh.Alfa2, message);
    }
    // The target receives circle results only through this callback, in the real stage's
    // orientation. It refers to locals, so it may be called only while the search runs.
    auto write = [&] {
      target.Kruh = UserCircle(working.Kruh, mirrored);
      target.Bishop = working.Bishop;
      WriteAnchors(slope, *this, target);
    };
    velt::stab::SearchCircle(slope, working.Kruh, working.Bishop, working.Nastaveni.Optimalizovat, write, event);
    return;
  }

  if (mirrored) velt::MirrorRow(target.GetZadanaPlocha(), working.GetZadanaPlocha());
  std::vector<velt::TXYPt> points;
  const TQLRadaBodu& row = working.GetZadanaPlocha();
  for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i) points.push_back(GetRadaXYPt(row, i));
  velt::stab::TSarmaPolygon polygon(slope);
  auto write_rows = [&] {
    // With no polygon points the working rows stay as they are and are still copied to the target.
    if (polygon.Count() > 0) {
      SetRow(working.GetZadanaPlocha(), polygon.Points());
      SetRow(working.GetVyslednaPlocha(), polygon.Tops());
    }
    if (mirrored) {
      velt::MirrorRow(working.GetZadanaPlocha(), target.GetZadanaPlocha());
      velt::MirrorRow(working.GetVyslednaPlocha(), target.GetVyslednaPlocha());
    } else {
      CopyRow(working.GetZadanaPlocha(), target.GetZadanaPlocha());
      CopyRow(working.GetVyslednaPlocha(), target.GetVyslednaPlocha());
    }
    target.Sarma = working.Sarma;
    WriteAnchors(slope, *this, target);
  };
  // Stores a complete intermediate result before raising the event, so a progress handler finds
  // the factor, state and surface in agreement.
  auto improved = [&](double F) {
    working.Sarma.StupenSarma = F;
    working.Sarma.StavSarma = velt::stab::kSarmaComputed;
    write_rows();
    event();
  };
  double f = UnsetDouble();
  const std::int32_t code = polygon.Analyse(points, working.Nastaveni.Optimalizovat, improved, f);
  // An improvement may already have stored a factor; if the final code is not the computed one,
  // that factor is replaced by the unset value, and the last write carries this to the target.
  working.Sarma.StupenSarma = code == velt::stab::kSarmaComputed ? f : UnsetDouble();
  working.Sarma.StavSarma = code;
  write_rows();
}
