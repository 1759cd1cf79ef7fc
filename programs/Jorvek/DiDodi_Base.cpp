/*
 * Holds the rock-slope document, its stages and report items, and runs the analyses. A stage owns
 * the blocks with their slip surface, one wedge and two case lists: planar and polygonal cases
 * share Vypocty, wedge cases sit in SkVypocty. RunCase checks the input, works on a clone that it
 * mirrors when the slope falls to the right, builds outlines and then loads there, and writes the
 * results into the stage's own case. Editing paths reset cases through InvalidateCase, which also
 * marks the document modified. The report items reach the stages through a back pointer that must
 * be set again after loading.
 */
#include "DiDodi_Base.h"

#include "ComUtils.h"
#include "DiDodi_Vypocet.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "JobTitle.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

using velt::com::HRESULT;

// Offset that OutText adds to its text numbers; its address is handed to RegisterOutTextUnit
// below, so the texts depend on that registration.
std::int32_t DiDodiBaseTextBase = 0;

namespace {

constexpr char kUnit[] = "DiDodi_Base";

// Runs during static initialisation and registers the concrete persistent classes of this unit.
// The constructors below mention the constant for its sake.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDiDodiBaseTextUnit, &DiDodiBaseTextBase);
  RegisterPersistentClasses({TDiDodiFaze::StaticClass(), TDiDodiFazeList::StaticClass(), TDiDodiBase::StaticClass(),
                             TDiDodi_VystupRiruz::StaticClass(), TDiDodi_VystupDaridovuvVstupy::StaticClass(),
                             TDiDodi_VystupSkBlokVstupy::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(DiDodiBaseTextBase + N); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }
void Close(velt::report::IVeltVystup* Doc) { Line(Doc, ""); }

// Text serves as the printf format, so it must hold exactly one integer conversion. Results longer
// than 255 characters are cut.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

constexpr double kDeg = std::numbers::pi / 180.0;

// A point counts as set when neither coordinate is the unset marker; BuildBlocks uses that marker
// for joints that miss the terrain.
bool IsSet(const velt::TXYPt& P) { return !IsUnsetDouble(P.X) && !IsUnsetDouble(P.Y); }

// The x of a point equals a limit within the framework's comparison tolerance.
bool WithinRange(double X, double First, double Last) {
  return (X >= First || SameValueEps(X, First)) && (X <= Last || SameValueEps(X, Last));
}

// The computation's code as the case's state.
std::int32_t StateOf(std::int32_t Code, std::int32_t Kind) {
  switch (Code) {
    case 0: return 2;
    case -1: return 3;
    case -2: return 4;
    case -3: return Kind == KindPolygonalni ? 5 : 0;
    case -4: return Kind == KindPolygonalni ? 8 : 5;
    case -5: return Kind == KindPolygonalni ? 9 : 0;
    case -6: return Kind == KindSkalniBlok ? 6 : 0;
    default: return 0;
  }
}

}  // namespace

// ---- Stage ----------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDiDodiFaze, TQLFaze2D)

TDiDodiFaze::TDiDodiFaze(TQLBase2D* ABase)
    : TQLFaze2D(ABase),
      Bloky(std::make_unique<TDiDodiBlokList>()),
      SkalniBlok(std::make_unique<TDiDodiSkalniBlok>()),
      Vypocty(std::make_unique<TDiDodiDataVypocetList>()),
      SkVypocty(std::make_unique<TSkBlokDataVypocetList>()) {
  (void)registered;
  Tisknout = true;
}

// The case lists go first, then the wedge and the blocks, all before the base class is torn down.
TDiDodiFaze::~TDiDodiFaze() {
  SkVypocty.reset();
  Vypocty.reset();
  SkalniBlok.reset();
  Bloky.reset();
}

// Gives null when the stage has no document or belongs to one of another type.
TDiDodiBase* TDiDodiFaze::GetDiDodiBase() const { return dynamic_cast<TDiDodiBase*>(TQLFaze::GetBase()); }

// Reads in the order Store writes. The parts go into locals first and replace the members after
// all four have arrived, so a failed read leaves the old blocks, wedge and cases in place; the
// base class part has been read over by then.
void TDiDodiFaze::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const bool tisknout = ReadBoolean(Stream);
  auto bloky = velt::ReadObjectAs<TDiDodiBlokList>(Stream, Context);
  auto klin = velt::ReadObjectAs<TDiDodiSkalniBlok>(Stream, Context);
  auto vypocty = velt::ReadObjectAs<TDiDodiDataVypocetList>(Stream, Context);
  auto skVypocty = velt::ReadObjectAs<TSkBlokDataVypocetList>(Stream, Context);
  if (!bloky || !klin || !vypocty || !skVypocty)
    throw EReadError("Chyba čtení: fáze skalního svahu bez bloků, klínu nebo případů");
  Tisknout = tisknout;
  Bloky = std::move(bloky);
  SkalniBlok = std::move(klin);
  Vypocty = std::move(vypocty);
  SkVypocty = std::move(skVypocty);
}

void TDiDodiFaze::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Bloky.get(), Context);
  WriteObject(Stream, SkalniBlok.get(), Context);
  WriteObject(Stream, Vypocty.get(), Context);
  WriteObject(Stream, SkVypocty.get(), Context);
}

// Copies by writing the stage to memory and reading it back, so whatever Store leaves out is not
// copied. The document pointer is set separately, before Loaded runs. The copy is not in the
// document's stage list and belongs to the caller.
std::unique_ptr<TVeltObject> TDiDodiFaze::Clone(std::int32_t Context) const {
  TMemoryStream stream;
  WriteObject(stream, this, Context);
  // Writing leaves the position at the end; without the rewind the read would find nothing.
  stream.SetPosition(0);
  auto copy = velt::ReadObjectAs<TDiDodiFaze>(stream, Context);
  if (!copy) throw EReadError("Chyba čtení: kopie fáze neobsahuje fázi");
  copy->SetBase(TQLFaze::GetBase());
  copy->Loaded();
  return copy;
}

std::unique_ptr<TDiDodiFaze> TDiDodiFaze::CloneFaze() const {
  return std::unique_ptr<TDiDodiFaze>(static_cast<TDiDodiFaze*>(Clone(0).release()));
}

// Fits the slip surface to a changed terrain and then rebuilds the blocks. Without a slip surface
// or terrain points it returns early and the blocks stay as they were.
void TDiDodiFaze::RebuildRozhrani() {
  TQLFaze2D::RebuildRozhrani();
  TQLRadaBodu& slip = Bloky->GetSmykovaPlocha();
  if (slip.GetCount() == 0 || GetRozhrani().GetCount() == 0) return;
  const TQLRadaBodu& terrain = *GetRozhrani().GetItem(0);
  if (terrain.GetCount() == 0) return;
  // A slip surface reaching past either end of the terrain is given up as a whole, not trimmed:
  // with terrain from 0 to 100, one from 20 to 105 goes.
  if (slip.FirstX() < terrain.FirstX() || slip.LastX() > terrain.LastX()) {
    Bloky->SetSmykovaPlocha(nullptr);
  } else {
    // The two end points keep their x and take the terrain's height there, because the first and
    // last block have no joint to close them at the ends. Inner points are not moved.
    for (const std::int32_t i : {slip.GetBaseIndex(), slip.GetLastIndex()}) {
      TBodRady p = slip.GetPoint(i);
      p.Y = terrain.YAt(p.X);
      slip.PutPoint(i, p);
    }
  }
  BuildBlocks();
}

void TDiDodiFaze::UpdateVoda() { InvalidateSlipCases(); }

// Both kinds lead to the same list, so a case is reset whichever analysis last filled it. Wedge
// cases are left alone.
void TDiDodiFaze::InvalidateSlipCases() {
  for (std::int32_t i = Vypocty->GetBaseIndex(); i <= Vypocty->GetLastIndex(); ++i) {
    InvalidateCase(i, KindRovinna);
    InvalidateCase(i, KindPolygonalni);
  }
}

void TDiDodiFaze::InvalidateBlockCases() {
  for (std::int32_t i = SkVypocty->GetBaseIndex(); i <= SkVypocty->GetLastIndex(); ++i)
    InvalidateCase(i, KindSkalniBlok);
}

// Offers the polygon of the active case, if it has one, and otherwise leaves the answer to the
// base class. First then points into the case itself, so it must not be kept beyond the life of
// that case or its polygon.
std::int32_t TDiDodiFaze::GetSlipSurface(const void*& First, const void*& Second) const {
  const std::int32_t active = Vypocty->AktualniVypocet;
  if (active != -1 && Vypocty->ValidIndex(active) && Vypocty->GetCase(active)->GetPolygon().GetCount() > 0) {
    First = &Vypocty->GetCase(active)->GetPolygon();
    Second = nullptr;
    return 2;
  }
  return TQLFaze2D::GetSlipSurface(First, Second);
}

// Returns an empty text when the analysis can run, otherwise the message for the user. Falls has
// meaning only with an empty text and stays false for a wedge. The index is ignored because the
// checked input belongs to the stage, not to a single case.
std::string TDiDodiFaze::CheckCase(std::int32_t /*Index*/, std::int32_t Kind, bool& Falls) {
  static const std::string kError = "Chyba zadání : \r";
  Falls = false;
  switch (Kind) {
    case KindRovinna:
    case KindPolygonalni: {
      const TQLRadaBodu& slip = Bloky->GetSmykovaPlocha();
      if (slip.GetCount() < 2) return kError + "Není zadána smyková plocha.";
      if (GetRozhrani().GetCount() == 0 || GetRozhrani().GetItem(0)->GetCount() < 2)
        return kError + "Není zadán terén.";
      const TQLRadaBodu& terrain = *GetRozhrani().GetItem(0);
      std::int32_t n = 0;
      // Side 1 means that terrain point n lies below the slip surface, side 2 that slip point n
      // lies above the terrain; other values pass.
      const std::int32_t side = terrain.FindPointOnSide(slip, false, n);
      if (side == 1) return kError + std::to_string(n) + ". bod terénu leží pod smykovou plochou.";
      if (side == 2) return kError + std::to_string(n) + ". bod smykové plochy leží nad terénem.";
      double left = 0, right = 0;
      const TQLBase2D* base = GetBase();
      // The heights are compared at the document's limits, or at the terrain's own ends when the
      // stage has no document.
      const double xMin = base ? base->XMin : terrain.FirstX(), xMax = base ? base->XMax : terrain.LastX();
      if (!terrain.TryYAt(xMin, left) || !terrain.TryYAt(xMax, right))
        return kError + "Není zadán terén.";
      // The end heights decide the orientation, so they must differ by at least 0.01: 12.000 and
      // 12.005 are refused, while 15 on the left and 12 on the right set Falls to true.
      if (std::fabs(left - right) < 0.01)
        return kError + "Levý krajní bod svahu má stejnou výšku jako pravý krajní bod.\r" +
               "Nelze určit orientaci smykové plochy.";
      Falls = !(left < right);
      // Friction of 90 degrees and more has no tangent (a file may hold what the dialog refuses).
      const TDiDodiBlokList& blocks = *Bloky;
      for (std::int32_t i = blocks.GetBaseIndex(); i <= blocks.GetLastIndex(); ++i) {
        const TDiDodiBlok& b = *blocks.GetBlok(i);
        // Joint values sit in the block to the left of the joint, so the last block has none to
        // check.
        const bool joint = i < blocks.GetLastIndex();
        // Written as a negated comparison so that a NaN is refused as well.
        if (!(b.Fi < 90) || (joint && !(b.FiSpary < 90)))
          return kError + "Úhel vnitřního tření " + std::to_string(i - blocks.GetBaseIndex() + 1) +
                 ". bloku musí být menší než 90°.";
      }
      return {};
    }
    case KindSkalniBlok: {
      if (!SkalniBlok->JeGeometrieZadana()) return "Data geometrie skalního bloku nejsou dostatečně zadána!\rOpravte zadání!";
      // Consistency is tested after completeness, and the text that KontrolaGeometrie fills in
      // goes into the middle of the message.
      std::string text;
      if (!SkalniBlok->KontrolaGeometrie(text))
        return "Data geometrie skalního bloku nejsou správně zadána!\r" + text + "\rOpravte zadání!";
      return {};
    }
    default: RaiseInternalError(kUnit, 3);
  }
}

// Marks the document modified even when the index is not valid, in which case nothing else
// happens. A wedge case loses only its state here; its numbers remain and must not be read as
// results while Stav is 0.
void TDiDodiFaze::InvalidateCase(std::int32_t Index, std::int32_t Kind) {
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
  switch (Kind) {
    case KindRovinna:
    case KindPolygonalni:
      if (Vypocty->ValidIndex(Index)) Vypocty->GetCase(Index)->Invalidate();
      break;
    case KindSkalniBlok:
      if (SkVypocty->ValidIndex(Index)) SkVypocty->GetCase(Index)->Stav = 0;
      break;
    default: RaiseInternalError(kUnit, 4);
  }
}

// Reads from this stage and writes into Copy, which must be a clone of it so that interfaces and
// blocks correspond. Block outlines in the copy are out of date afterwards until BuildBlocks has
// run.
void TDiDodiFaze::MirrorInto(TDiDodiFaze& Copy) const {
  const TQLRozhrani2DList& from = GetRozhrani();
  TQLRozhrani2DList& to = Copy.GetRozhrani();
  for (std::int32_t k = 0; k <= from.GetLastIndex() && k <= to.GetLastIndex(); ++k) {
    velt::MirrorRow(*from.GetItem(k), *to.GetItem(k));
    to.GetItem(k)->Zemina = from.GetItem(k)->Zemina;
  }
  velt::MirrorAnchorsAndSurcharges(Copy);
  TDiDodiBlokList& blocks = Copy.GetBloky();
  velt::MirrorRow(Bloky->GetSmykovaPlocha(), blocks.GetSmykovaPlocha());
  TDoubleList& angles = blocks.GetUhlySpar();
  const TDoubleList& own = Bloky->GetUhlySpar();
  // The joints in the mirrored order: the angle of the j-th inner point from the left becomes
  // the angle of the j-th from the right, its sign turned.
  const std::int32_t inner = blocks.GetSmykovaPlocha().GetCount() - 2;
  angles.SetCount(0);
  for (std::int32_t j = 1; j <= inner; ++j) {
    // With three inner points and angles 10, 20 and -5 the sources are the third, second and
    // first, giving 5, -20 and -10. An angle missing from the list becomes 0, a vertical joint.
    const std::int32_t source = own.GetBaseIndex() + inner - j;
    angles.Add(own.ValidIndex(source) ? -own.GetValue(source) : 0.0);
  }
  // The blocks in the mirrored order as well, so that each keeps its own parameters.
  std::vector<std::unique_ptr<TVeltObject>> reversed;
  // The blocks are cloned before the list is cleared, since they are themselves the source of the
  // reversed order.
  for (std::int32_t i = blocks.GetLastIndex(); i >= blocks.GetBaseIndex(); --i)
    reversed.push_back(blocks.GetBlok(i)->Clone(0));
  blocks.Clear();
  for (auto& block : reversed) blocks.Add(std::move(block));
}

// Index must be valid in the list that belongs to Kind, as the cases are fetched without a test.
// Input that CheckCase refuses resets the case and ends the run without a message; a caller that
// wants the text has to call CheckCase itself.
void TDiDodiFaze::RunCase(std::int32_t Index, std::int32_t Kind) {
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
  bool falls = false;
  if (!CheckCase(Index, Kind, falls).empty()) {
    InvalidateCase(Index, Kind);
    return;
  }
  // Mirroring, outlines and loads all overwrite block data, so they are done on a clone and the
  // stage keeps its own.
  std::unique_ptr<TDiDodiFaze> copy = CloneFaze();
  if (Kind == KindRovinna || Kind == KindPolygonalni) {
    // A block spans two neighbouring slip points, so five points need exactly four blocks.
    const std::int32_t n = copy->GetBloky().GetSmykovaPlocha().GetCount() - 1;
    // A block list that does not fit the slip surface cannot be analysed.
    if (copy->GetBloky().GetCount() != n) {
      InvalidateCase(Index, Kind);
      return;
    }
    // The analyses expect a slope rising to the right. Falls is set for slip kinds alone, so a
    // wedge run is never mirrored.
    if (falls) MirrorInto(*copy);
  }
  // The order matters: the loads are shared out by the x ranges of the outlines, which are built
  // first and, for a falling slope, from the mirrored points.
  copy->BuildBlocks();
  copy->CalcBlockLoads();
  const TDiDodiBlokList& blocks = copy->GetBloky();

  switch (Kind) {
    case KindRovinna: {
      TDiDodiDataVypocet& c = *Vypocty->GetCase(Index);
      c.BlokA = c.BlokB = -1;
      c.Invalidate();
      // CheckCase demands two slip points and the count test above a block for each segment, so a
      // first block exists. The planar analysis uses no other.
      const TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex());
      double f = 0, t = 0;
      std::int32_t flag = 0;
      // Options that are switched off go in as 0: the required factor when no anchor force is to
      // be found, and the water forces when their flags are not set.
      const std::int32_t code = VypocetRovinneSmykovePlochy(
          b.SklonSmyku, b.C, b.Fi, b.Plocha * b.Gama, b.P, b.Beta, c.KotevniSila, c.SklonKotevniSily,
          c.DopocitatKotevniSilu ? c.PozadovanyStupen : 0.0, b.VodaNaSmykovouPlochu ? b.U : 0.0,
          b.VodaVTrhline ? b.UT : 0.0, b.DelkaSmyku, f, t, flag, &c.BezHnaciSily);
      if (code == 0) {
        c.StupenBezpecnosti = f;
        c.NutnaKotevniSila = t;
      }
      // The state is stored for failures too, while the factor and the force above are taken over
      // for code 0 alone.
      c.Stav = StateOf(code, Kind);
      if (flag != 0 && flag != 1) RaiseInternalError(kUnit, 12);
      c.Varovani = flag;
      break;
    }
    case KindPolygonalni: {
      TDiDodiDataVypocet& c = *Vypocty->GetCase(Index);
      const std::int32_t n = blocks.GetCount();
      // Eleven rows with one column per block. Rows 6 to 9 describe the joint to the right of a
      // block and stay 0 in the last column, where there is no joint.
      std::vector<std::vector<double>> a(11, std::vector<double>(static_cast<std::size_t>(n), 0.0));
      for (std::int32_t k = 0; k < n; ++k) {
        const TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex() + k);
        const std::size_t i = static_cast<std::size_t>(k);
        a[0][i] = b.SklonSmyku;
        // Strength goes in multiplied by the length it acts on: a length of 10 and a C of 5 give
        // 50. Row 7 does the same for the joint.
        a[1][i] = b.DelkaSmyku * b.C;
        a[2][i] = b.Fi;
        a[3][i] = b.Plocha * b.Gama;
        a[4][i] = b.P;
        a[5][i] = b.Beta;
        a[10][i] = b.VodaNaSmykovouPlochu ? b.U : 0.0;
        if (k + 1 < n) {
          a[6][i] = b.SklonSpary;
          a[7][i] = b.DelkaSpary * b.CSpary;
          a[8][i] = b.FiSpary;
          a[9][i] = b.VodaMeziBloky ? b.Fv : 0.0;
        }
      }
      c.Invalidate();
      // The polygonal run clears the request for an anchor force, so the setting does not survive
      // in the case.
      c.DopocitatKotevniSilu = false;
      c.BlokA = c.BlokB = -1;
      TPolygonalInput in{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]};
      // The tension crack lies behind the top block, the last of the rising copy.
      if (const std::int32_t top = blocks.HorniBlok(); top == blocks.GetLastIndex()) {
        const TDiDodiBlok& b = *blocks.GetBlok(top);
        in.VodaTrhliny = b.VodaVTrhline ? b.UT : 0.0;
      }
      // Four blocks have three joints; the test keeps the size from wrapping round when there is
      // no block.
      std::vector<double> forces(static_cast<std::size_t>(n > 0 ? n - 1 : 0)), angles(forces.size());
      double f = 0;
      std::int32_t blokA = -1, blokB = -1, flag = 0;
      const std::int32_t code = VypocetPolygonalniSmykovePlochy(n, in, f, forces, angles, blokA, blokB, flag);
      // The copy of a slope falling to the right counts its joints and blocks from the other end
      // and turns the horizontal: the results go back to the stage's own order and sense.
      if (falls) {
        std::reverse(forces.begin(), forces.end());
        std::reverse(angles.begin(), angles.end());
        // Mirrors a direction about the vertical and keeps it below 360: 30 becomes 150, and 200
        // becomes 340.
        for (double& angle : angles) angle = std::fmod(540.0 - angle, 360.0);
        if (blokA != -1 && blokB != -1) {
          // Block numbers count from 1 here. With five blocks the pair 2 and 3 becomes 3 and 4;
          // the two are crossed over so that the smaller number still comes first.
          const std::int32_t a = n + 1 - blokB, b = n + 1 - blokA;
          blokA = a;
          blokB = b;
        }
      }
      if (code == 0) {
        c.StupenBezpecnosti = f;
        for (std::size_t j = 0; j < forces.size(); ++j) {
          c.GetSilySpar().Add(forces[j]);
          c.GetUhlySpar().Add(angles[j]);
        }
      } else if (code == -1) {
        c.BlokA = blokA;
        c.BlokB = blokB;
      }
      c.Stav = StateOf(code, Kind);
      if (flag != 0 && flag != 1) RaiseInternalError(kUnit, 11);
      c.Varovani = flag;
      break;
    }
    case KindSkalniBlok: {
      TSkBlokDataVypocet& c = *SkVypocty->GetCase(Index);
      // The wedge is read from the stage itself, as nothing in the clone's preparation concerns
      // it.
      const TDiDodiSkalniBlok& w = *SkalniBlok;
      // Moves the origin to point C and puts Y before X. With C at X 1, Y 2, Z 3, a point at 4, 6,
      // 3 becomes 4, 3, 0, and C itself becomes all zeros.
      auto relative = [&](const TDiDodiSkalniBlok::TBod& p) {
        return std::array<double, 3>{p[TDiDodiSkalniBlok::Y] - w.C[TDiDodiSkalniBlok::Y],
                                     p[TDiDodiSkalniBlok::X] - w.C[TDiDodiSkalniBlok::X],
                                     p[TDiDodiSkalniBlok::Z] - w.C[TDiDodiSkalniBlok::Z]};
      };
      const auto pa = relative(w.A), pb = relative(w.B), pc = relative(w.C), pd = relative(w.D);
      // Works in both directions: the required factor, or 0, goes in and the computed one comes
      // back.
      double f = c.DopocitatKotevniSilu ? c.PozadovanyStupen : 0.0;
      TWedgeResult out;
      const std::int32_t code =
          VypocetSkalnihoKlinu(pa.data(), pb.data(), pc.data(), pd.data(), w.Gama, w.Fi1, w.Fi2, c.SklonKotevniSily, w.C1,
                               w.C2, c.KotevniSila, w.AlfaF, w.F, w.FH, f, out, &c.BezHnaciSily);
      // For other codes the earlier numbers stay in the case, and Stav alone tells that they do
      // not hold.
      if (code == 0) {
        c.StupenBezpecnosti = f;
        c.UhelS = out.S;
        c.UhelR = out.R;
        c.Psi1 = out.Psi1;
        c.Psi2 = out.Psi2;
        c.PsiI = out.PsiI;
        c.Tau = out.Tau;
        c.Tiha = out.W;
        c.NutnaKotevniSila = out.Kotva;
      }
      c.Stav = StateOf(code, Kind);
      break;
    }
    default: RaiseInternalError(kUnit, 3);
  }
}

// Derives outline, slopes, lengths and area of the blocks from the slip surface, the joint angles
// and the terrain. Block j stands on slip points j and j + 1. Nothing changes without blocks or
// with fewer than two slip points.
void TDiDodiFaze::BuildBlocks() {
  TDiDodiBlokList& blocks = *Bloky;
  if (blocks.GetCount() == 0) return;
  const TQLRadaBodu& slip = blocks.GetSmykovaPlocha();
  const std::int32_t first = slip.GetBaseIndex();
  const std::int32_t m = slip.GetCount() - 1;
  if (m < 1) return;
  const TQLRadaBodu* terrain =
      GetRozhrani().GetCount() > 0 && GetRozhrani().GetItem(0)->GetCount() > 1 ? GetRozhrani().GetItem(0) : nullptr;
  auto point = [&](std::int32_t j) { return GetRadaXYPt(slip, first + j); };

  // Joint tops: where the joint through each inner point meets the terrain.
  std::vector<velt::TXYPt> tops(static_cast<std::size_t>(m + 1), velt::TXYPt{UnsetDouble(), UnsetDouble()});
  for (std::int32_t j = 1; j < m; ++j) {
    const velt::TXYPt p = point(j);
    const double phi = blocks.UhelSpary(first + j);
    // The joint angle is measured from the vertical. At 0 the tangent would run off to infinity,
    // so a second point straight above is used; at 45 the second point lies 1 to the right and 1
    // up.
    const velt::TXYPt q = std::fabs(phi) <= 1e-6 ? velt::TXYPt{p.X, p.Y + 1}
                                                  : velt::TXYPt{p.X + 1, p.Y + std::tan((90.0 - phi) * kDeg)};
    velt::TXYPt top{0, 0};
    if (terrain && terrain->IntersectLine(p, q, top)) tops[static_cast<std::size_t>(j)] = top;
  }

  // Stops at the shorter of the two, so a block list that does not match the slip surface does no
  // harm here; RunCase refuses it later.
  for (std::int32_t j = 0; j < m && blocks.ValidIndex(blocks.GetBaseIndex() + j); ++j) {
    TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex() + j);
    const velt::TXYPt left = point(j), right = point(j + 1);
    const velt::TXYPt leftTop = tops[static_cast<std::size_t>(j)], rightTop = tops[static_cast<std::size_t>(j + 1)];
    const bool firstBlock = j == 0, lastBlock = j == m - 1;
    // A block whose joint misses the terrain keeps the outline it had.
    const bool shaped = (firstBlock || IsSet(leftTop)) && (lastBlock || IsSet(rightTop));
    if (shaped) {
      // The corners go left top, left, right, right top, and the terrain points follow from right
      // to left to close the outline. CalcBlockLoads finds the block's edges by this order, so
      // both methods must change together.
      velt::THXPolygon& shape = b.GetTvar();
      shape.SetCount(0);
      if (!firstBlock) shape.Add(leftTop);
      shape.Add(left);
      shape.Add(right);
      if (!lastBlock) shape.Add(rightTop);
      if (terrain) {
        // Both limits are taken before terrain points are added, because the last point of the
        // outline changes as it grows.
        const double xFirst = shape.GetPoint(shape.GetBaseIndex()).X, xLast = shape.GetPoint(shape.GetLastIndex()).X;
        for (std::int32_t i = terrain->GetLastIndex(); i >= terrain->GetBaseIndex(); --i) {
          const velt::TXYPt t = GetRadaXYPt(*terrain, i);
          if (WithinRange(t.X, xFirst, xLast)) shape.Add(t);
        }
      }
    }
    const double direction = velt::PtAngle(left, right);
    // A base that descends to the right gets a negative slope, so a direction of 330 becomes -30.
    b.SklonSmyku = right.Y < left.Y ? direction - 360.0 : direction;
    if (lastBlock) {
      b.SklonSpary = 0;
      b.DelkaSpary = 0;
    } else {
      // Turns the angle from the vertical into one from the horizontal, 10 into 80, for the joint
      // at the block's right point.
      b.SklonSpary = 90.0 - blocks.UhelSpary(first + j + 1);
      b.DelkaSpary = IsSet(rightTop) ? velt::PtDistance(right, rightTop) : 0.0;
    }
    // Uses the outline just built, or the kept one when the block could not be shaped.
    b.Plocha = b.GetTvar().Area();
    b.DelkaSmyku = velt::PtDistance(left, right);
  }
}

// Sums anchors and surcharges over the width of each block and stores the resultant as size P and
// direction Beta in degrees. Needs the outlines from BuildBlocks; a block with too few points gets
// a zero load.
void TDiDodiFaze::CalcBlockLoads() {
  TDiDodiBlokList& blocks = *Bloky;
  const std::int32_t count = blocks.GetCount();
  for (std::int32_t k = 0; k < count; ++k) {
    TDiDodiBlok& b = *blocks.GetBlok(blocks.GetBaseIndex() + k);
    const velt::THXPolygon& shape = b.GetTvar();
    double h = 0, v = 0;
    // Position of the right edge in the corner order of BuildBlocks: a single block has two
    // corners, an end block lacks one top and has three, and an inner block has four.
    const std::int32_t rightCorner = count == 1 ? 1 : (k == 0 || k == count - 1 ? 2 : 3);
    if (shape.GetCount() > rightCorner) {
      const double xLeft = shape.GetPoint(shape.GetBaseIndex()).X;
      const double xRight = shape.GetPoint(shape.GetBaseIndex() + rightCorner).X;
      const TQLKotvaList& anchors = GetKotvy();
      for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i) {
        const TQLKotva& a = *anchors.GetKotva(i);
        // The left edge belongs to the block and the right edge does not, so an anchor exactly on
        // a shared edge at 20 counts once, for the block that starts there.
        if (a.Pocatek.X < xLeft || a.Pocatek.X >= xRight) continue;
        // The force is spread over the spacing: 200 at a spacing of 2 counts as 100. With no
        // positive spacing the whole force is taken.
        const double f = a.VzdalMeziKotvami > 0 ? a.Sila / a.VzdalMeziKotvami : a.Sila;
        h += f * std::cos(a.Sklon * kDeg);
        v += f * std::sin(a.Sklon * kDeg);
      }
      const TQLPritizeniList& loads = GetPritizeni();
      for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
        const TQLPritizeni& q = *loads.GetPritizeni(i);
        const double x = q.PoradniceX, end = q.PoradniceX + q.Delka;
        if (q.Typ == TQLPritizeni::kCeloplosne) {
          // This type has no right end and ignores the slope. Starting at 12 with size 5, it puts
          // 5 * 8 = 40 on a block from 10 to 20.
          if (x < xRight) v += q.Velikost * (xRight - std::max(x, xLeft));
          continue;
        }
        // Loads that merely touch an edge of the block are skipped, so the overlap computed next
        // is positive.
        if (!(x < xRight && xLeft < end)) continue;
        const double from = std::max(x, xLeft), to = std::min(end, xRight);
        double e = 0;
        switch (q.Typ) {
          case TQLPritizeni::kPasove: e = q.Velikost * (to - from); break;
          case TQLPritizeni::kLichobeznikove: {
            // Interpolates the size along the load. From 10 to 20 over a length of 10 starting at
            // 0, a block from 5 to 15 gets the part from 5 to 10 with 15 and 20 at its ends, so 5
            // * 35 / 2 = 87.5.
            auto at = [&](double s) { return q.Delka > 0 ? q.Velikost + (q.VelikostVpravo - q.Velikost) * (s - x) / q.Delka : q.Velikost; };
            e = (to - from) * (at(from) + at(to)) / 2;
            break;
          }
          case TQLPritizeni::kBodove: {
            // The size is a total here and is spread over the length, then over a width above 1:
            // 100 on a length of 2 and a width of 4 gives 12.5 per unit of overlap.
            double intensity = q.Delka > 0 ? q.Velikost / q.Delka : 0.0;
            if (q.Sirka > 1) intensity /= q.Sirka;
            e = intensity * (to - from);
            break;
          }
          // Leaves the switch and goes on with the next load, so an unknown type adds nothing.
          default: continue;
        }
        // Slope 0 acts purely vertically; a positive slope below 180 turns part of the load
        // towards negative h.
        v += e * std::cos(q.Sklon * kDeg);
        h -= e * std::sin(q.Sklon * kDeg);
      }
    }
    b.P = std::hypot(h, v);
    // A purely vertical sum of 50 gives P 50 and Beta 90, and with no load at all both are 0.
    b.Beta = std::atan2(v, h) / kDeg;
  }
}

// Kinds below the wedge share the slip list. The kind is checked before the target, so a wrong one
// is reported even with a null target, while an index that is not valid writes nothing.
void TDiDodiFaze::WriteCaseResults(std::int32_t Index, velt::report::IVeltVystup* Target, std::int32_t Kind) const {
  if (Kind > KindSkalniBlok) RaiseInternalError(kUnit, 2);
  if (!Target) return;
  if (Kind == KindSkalniBlok) {
    if (SkVypocty->ValidIndex(Index)) SkVypocty->GetCase(Index)->WriteResult(Target);
  } else if (Vypocty->ValidIndex(Index)) {
    Vypocty->GetCase(Index)->WriteResult(Target);
  }
}

HRESULT TDiDodiFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TQLFaze2D::QueryInterface(iid, object);
}

HRESULT TDiDodiFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(8) + std::to_string(GetFazeIndex()); });
}

HRESULT TDiDodiFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const TQLBase* base = TQLFaze::GetBase();
    const std::int32_t position = GetFazeIndex();
    // The first stage gets no title of its own; later ones get one with their number. The closing
    // empty line is written in both cases.
    if (base && position != base->GetFazeList().GetBaseIndex())
      WriteOutputTitle(Doc, velt::JobTitle(FormatNumber(OutText(9), position), base->JobName));
    Close(Doc);
  });
}

// ---- Stage list -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDiDodiFazeList, TQLFaze2DList)

TDiDodiFazeList::TDiDodiFazeList() { (void)registered; }

void TDiDodiFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2DList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TDiDodiFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---- Report items ---------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TDiDodiReportItem, TVeltObject)

void TDiDodiReportItem::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
}

void TDiDodiReportItem::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
}

HRESULT TDiDodiReportItem::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

// Adds the children interface to what the plain item answers. The explicit cast picks the right
// base subobject, whose address can differ from that of the node.
HRESULT TDiDodiReportNode::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TDiDodiReportItem::QueryInterface(iid, object);
}

VELT_DEFINE_ABSTRACT_CLASS(TDiDodiReportNode, TDiDodiReportItem)

VELT_DEFINE_CLASS(TDiDodi_VystupRiruz, TDiDodiReportItem)

TDiDodi_VystupRiruz::TDiDodi_VystupRiruz() { (void)registered; }

HRESULT TDiDodi_VystupRiruz::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

HRESULT TDiDodi_VystupRiruz::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    // The table shows the first interface of the active stage; with no document, stage or
    // interface a warning takes its place, so the section is not left blank.
    const TDiDodiFaze* stage = Base ? Base->GetAktDiDodiFaze() : nullptr;
    if (!stage || stage->GetRozhrani().GetCount() == 0)
      WriteOutputWarning(Doc, OutText(3));
    else
      stage->GetRozhrani().GetItem(0)->WriteTable(Doc, OutText(2), "");
    Close(Doc);
  });
}

VELT_DEFINE_CLASS(TDiDodi_VystupDaridovuvVstupy, TDiDodiReportNode)

TDiDodi_VystupDaridovuvVstupy::TDiDodi_VystupDaridovuvVstupy() { (void)registered; }

HRESULT TDiDodi_VystupDaridovuvVstupy::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(4); });
}

HRESULT TDiDodi_VystupDaridovuvVstupy::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(5));
    Close(Doc);
  });
}

HRESULT TDiDodi_VystupDaridovuvVstupy::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 4;
  return velt::com::S_OK;
}

// Indexes run from 0 to 3, in step with GetCount. An empty list or missing stage leaves the item
// null without raising an error, so callers must expect null among the counted children. Blocks,
// anchors and surcharges come from the first stage.
HRESULT TDiDodi_VystupDaridovuvVstupy::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TDiDodiFaze* first = Base ? Base->GetFirstFaze() : nullptr;
    switch (Index) {
      case 0:
        if (Base) *Item = velt::ReportNodeOf(&Base->GetVystupRiruz());
        break;
      case 1:
        if (first && first->GetBloky().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetBloky());
        break;
      case 2:
        if (first && first->GetKotvy().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetKotvy());
        break;
      case 3:
        if (first && first->GetPritizeni().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetPritizeni());
        break;
      default: RaiseInternalError(kUnit, 8);
    }
  });
}

VELT_DEFINE_CLASS(TDiDodi_VystupSkBlokVstupy, TDiDodiReportNode)

TDiDodi_VystupSkBlokVstupy::TDiDodi_VystupSkBlokVstupy() { (void)registered; }

HRESULT TDiDodi_VystupSkBlokVstupy::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(6); });
}

HRESULT TDiDodi_VystupSkBlokVstupy::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(7));
    Close(Doc);
  });
}

HRESULT TDiDodi_VystupSkBlokVstupy::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 1;
  return velt::com::S_OK;
}

HRESULT TDiDodi_VystupSkBlokVstupy::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    if (Index != 0) RaiseInternalError(kUnit, 9);
    // Takes the active stage, unlike the slip inputs above, and leaves the item null when there is
    // none.
    if (TDiDodiFaze* stage = Base ? Base->GetAktDiDodiFaze() : nullptr)
      *Item = velt::ReportNodeOf(&stage->GetSkalniBlok());
  });
}

// ---- Document -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDiDodiBase, TQLBase2D)

TDiDodiBase::TDiDodiBase()
    : TQLBase2D(std::make_unique<TDiDodiFazeList>()),
      VystupRiruz(std::make_unique<TDiDodi_VystupRiruz>()),
      VystupVstupy(std::make_unique<TDiDodi_VystupDaridovuvVstupy>()),
      VystupSkBlok(std::make_unique<TDiDodi_VystupSkBlokVstupy>()) {
  (void)registered;
  // A new document starts with one stage holding one slip case and one wedge case, so there is an
  // active stage from the outset. The stage list takes ownership of the raw pointer.
  auto* stage = new TDiDodiFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  ResetZeminaOutput();
  stage->GetPritizeni().Druhy = 0x00FE;
  stage->GetKotvy().Druhy = 0x00F6;
  stage->GetVypocty().Add(new TDiDodiDataVypocet());
  stage->GetSkVypocty().Add(new TSkBlokDataVypocet());
  Tisknout = true;
  BindReportItems();
}

TDiDodiBase::~TDiDodiBase() = default;

// The items hold plain pointers back to the document. This must run again whenever the items are
// replaced, as Load does, or they would report without a document.
void TDiDodiBase::BindReportItems() {
  VystupRiruz->Base = this;
  VystupVstupy->Base = this;
  VystupSkBlok->Base = this;
}

void TDiDodiBase::Load(TStream& Stream, std::int32_t Context) {
  TQLBase2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const bool tisknout = ReadBoolean(Stream);
  auto riruz = velt::ReadObjectAs<TDiDodi_VystupRiruz>(Stream, Context);
  auto vstupy = velt::ReadObjectAs<TDiDodi_VystupDaridovuvVstupy>(Stream, Context);
  auto skBlok = velt::ReadObjectAs<TDiDodi_VystupSkBlokVstupy>(Stream, Context);
  // Checked before the members are touched, so the document keeps its existing items when one is
  // missing from the stream.
  if (!riruz || !vstupy || !skBlok) throw EReadError("Chyba čtení: dokument skalního svahu bez položek výstupu");
  Tisknout = tisknout;
  VystupRiruz = std::move(riruz);
  VystupVstupy = std::move(vstupy);
  VystupSkBlok = std::move(skBlok);
  BindReportItems();
}

void TDiDodiBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, VystupRiruz.get(), Context);
  WriteObject(Stream, VystupVstupy.get(), Context);
  WriteObject(Stream, VystupSkBlok.get(), Context);
}

void TDiDodiBase::Loaded() {
  // Every stage of a rock-slope document is a rock-slope stage; a stream that holds another is no
  // document of this program.
  const TQLFazeList& stages = GetFazeList();
  // These checks come before the base class goes to work, because GetDiDodiFaze and AddFaze count
  // on rock-slope stages and on at least one of them.
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i)
    if (!dynamic_cast<TDiDodiFaze*>(stages.GetFaze(i)))
      throw EReadError("Chyba čtení: dokument skalního svahu s fází jiného programu");
  if (stages.GetCount() == 0) throw EReadError("Chyba čtení: dokument skalního svahu bez fáze");
  TQLBase2D::Loaded();
  ResetZeminaOutput();
  BindReportItems();
}

void TDiDodiBase::Clear() {
  TQLBase2D::Clear();
  // Comes after the base class has cleared, so a freshly emptied document does not count as
  // modified.
  SetModified(false);
}

void TDiDodiBase::FazeChanged(std::int32_t Index) {
  TQLFazeList& stages = GetFazeList();
  // A change in one stage also resets the slip cases of the stages after it. An index below the
  // first is raised to it, so that all stages are covered.
  for (std::int32_t i = std::max(Index, stages.GetBaseIndex()); i <= stages.GetLastIndex(); ++i)
    GetDiDodiFaze(i)->UpdateVoda();
  TQLBase2D::FazeChanged(Index);
}

void TDiDodiBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TQLBase2D::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  // Repeated after the base class has applied the data, so that the output settings hold for
  // whatever it brought in.
  ResetZeminaOutput();
}

void TDiDodiBase::ResetZeminaOutput() {
  GetZeminy().ParamSet.Assign(0, 0);
  GetTuhaTelesa().ParamSet.Assign(0, 0);
}

// The new stage is a copy of the last one, with SetNasep and SetZarez called with null on it. The
// list owns it; the returned pointer is for use, not for deletion.
TDiDodiFaze* TDiDodiBase::AddFaze() {
  TQLFazeList& stages = GetFazeList();
  TDiDodiFaze* last = GetDiDodiFaze(stages.GetLastIndex());
  std::unique_ptr<TDiDodiFaze> copy = last->CloneFaze();
  std::string text;
  copy->SetNasep(nullptr, text);
  copy->SetZarez(nullptr, text);
  TDiDodiFaze* added = copy.get();
  stages.Add(copy.release());
  SetModified(true);
  // Linked once the copy is in the list and has its final place.
  velt::LinkStageCopies(*last, *added);
  return added;
}

void TDiDodiBase::DeleteLastFaze() {
  TQLFazeList& stages = GetFazeList();
  // The last remaining stage is never deleted, which keeps the document valid for Loaded and
  // AddFaze.
  if (stages.GetCount() < 2) return;
  TDiDodiFaze* before = GetDiDodiFaze(stages.GetLastIndex() - 1);
  // Links and the active pointer are taken off the last stage while it still exists; after AtClear
  // they would point to a destroyed object.
  velt::UnlinkStageCopies(*before);
  if (AktFaze == GetDiDodiFaze(stages.GetLastIndex())) AktFaze = before;
  stages.AtClear(stages.GetLastIndex());
  SetModified(true);
}

HRESULT TDiDodiBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLBase2D::QueryInterface(iid, object);
}

HRESULT TDiDodiBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(10); });
}

HRESULT TDiDodiBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 4;
  return velt::com::S_OK;
}

// The slip and wedge case lists are those of the first stage and are left out, as a null item,
// when empty. An index outside 0 to 3 is an internal error.
HRESULT TDiDodiBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TDiDodiFaze* first = GetFirstFaze();
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(VystupVstupy.get()); break;
      case 1:
        if (first && first->GetVypocty().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetVypocty());
        break;
      case 2: *Item = velt::ReportNodeOf(VystupSkBlok.get()); break;
      case 3:
        if (first && first->GetSkVypocty().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetSkVypocty());
        break;
      default: RaiseInternalError(kUnit, 10);
    }
  });
}

HRESULT TDiDodiBase::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputTitle(Doc, velt::JobTitle(OutText(11), JobName));
    Close(Doc);
    WriteProjectInfo(Doc);
  });
}
