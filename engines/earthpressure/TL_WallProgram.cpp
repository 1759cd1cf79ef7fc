/*
 * Implements the shared stage and document of the wall programs and the joint checks of block
 * walls. A stage runs the earth pressure computation for a verification or design record, sums the
 * resulting forces with design coefficients and offers its parts as children of a report tree; the
 * document puts its active stage on top of that tree. Output runs in three steps: PrepareOutput
 * computes each record into an in-memory report while the stage works on a cloned force list,
 * PrepareOutput2 applies these reports, and FinishOutput takes them back and restores the forces.
 * The block wall functions work on passed-in values: weight and uplift become one own-weight
 * force, the forces are summed about the joint, and the sums give eccentricity, stress and
 * utilisation.
 */
#include "TL_WallProgram.h"

#include "ComUtils.h"
#include "gg_geom.h"
#include "HXOPoly.h"
#include "JobTitle.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_NumSupp.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "StreamAdapter.h"
#include "TL_Vrstva.h"
#include "TL_ZedInc.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

}  // namespace

// Title goes into the document's properties, while Heading is written as its first text, followed
// by a blank line. The caller holds the returned reference and passes the raw pointer on to the
// computation.
velt::com::ComPtr<velt::report::IVeltMemVystup> velt::tl::NewRecordOutput(const std::string& Title, std::int32_t Kind,
                                                                          const std::string& Heading) {
  velt::com::ComPtr<velt::report::IVeltMemVystup> output = velt::report::NewMemVystup();
  output->SetTitle(Title.c_str());
  output->SetKind(Kind);
  WriteOutputTitle(output.Get(), Heading);
  output->WriteLine("");
  return output;
}


// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLWallFaze, TTLFaze)

TTLWallFaze::TTLWallFaze(TQLBase* ABase) : TTLFaze(ABase) {}

void TTLWallFaze::AnalyseStage(std::int32_t Record, velt::report::IVeltVystup* Report, void*) {
  ComputeEarthPressure(Record, Report);
}

void TTLWallFaze::GetXLimits(double& Min, double& Max) {
  const TXYPtList& outline = GetKonstrukce().GetObrys();
  // Both limits start at 0, so the range contains X = 0 even when the whole outline lies to one
  // side: points from 0.5 to 2.0 give 0 to 2.0. An empty outline gives 0 to 0.
  Min = 0.0;
  Max = 0.0;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) {
    Min = std::min(Min, outline.GetPoint(i).X);
    Max = std::max(Max, outline.GetPoint(i).X);
  }
}

void TTLWallFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TTLFaze::FillVrstva(Layers, Index, Soil);
  // The base method fills the layer first, then the soil's own delta is written over it. Without a
  // soil the layer keeps what the base gave it.
  if (Soil) velt::tl::Delta(*Layers.GetVrstva(Index)) = Soil->delta;
}

// The depth passed in is ignored. The base formula gets the height of the resistance in front of
// the wall, or 0 when that resistance is not considered, which is also the state TJointCheckGuard
// sets.
double TTLWallFaze::SeepageGradient(double) const {
  const TTLOdporNaLici& resistance = GetOdporNaLici();
  return TTLFaze::SeepageGradient(resistance.Typ == TTLOdporNaLici::kNeuvazovan ? 0.0 : resistance.Vyska);
}

void TTLWallFaze::SumSectionForces(const TFloatList& Coefficients, double& M, double& N, double& Q) const {
  const TTLSpoctenaSilaList& forces = GetSpocteneSily();
  M = N = Q = 0;
  for (std::int32_t i = 1; i <= forces.GetCount(); ++i) {
    const TTLSpoctenaSila& f = *forces.GetSila(forces.GetBaseIndex() + i - 1);
    double c = 1.0;
    // A force beyond the end of the list counts with 1.0. The list itself is left as it is, unlike
    // in SumJointForces, which extends it.
    if (Coefficients.ValidIndex(i)) Coefficients.GetItemTo(i, &c);
    M += c * f.M;
    N += c * f.N;
    Q += c * f.Q;
  }
}

// Runs a full wall verification on a temporary record and reads its stress result, so no record of
// the stage's verification list receives the values. No report is passed.
double TTLWallFaze::ContactStress(const TFloatList& Coefficients) {
  TTLPosouzeni temporary;
  // Cleared first so that the copied coefficients start at the first position and keep matching
  // the forces by order.
  temporary.Koeficienty->Clear();
  for (std::int32_t i = Coefficients.GetBaseIndex(); i <= Coefficients.GetLastIndex(); ++i) {
    double c = 1.0;
    Coefficients.GetItemTo(i, &c);
    temporary.Koeficienty->Add(&c);
  }
  velt::tl::VerifyWall(*this, temporary, nullptr, nullptr);
  return temporary.Vysledky[TTLPosouzeni::vSigma];
}

void TTLWallFaze::CheckData(std::string& Text) {
  TTLFaze::CheckData(Text);
  // The shape is checked only when the base found no problem, so the first message is kept. The
  // check is skipped when the document is not a TTLWallBase.
  if (!Text.empty()) return;
  if (const auto* document = dynamic_cast<const TTLWallBase*>(TQLFaze::GetBase())) Text = document->CheckShape();
}

void TTLWallFaze::PrepareOutput() {
  TTLFaze::PrepareOutput();
  std::string text;
  CheckData(text);
  // Data that fail the check get no reports here, and the stage's forces are not swapped.
  if (!text.empty()) return;
  const TQLBase* document = TQLFaze::GetBase();
  const std::string job = document ? document->JobName : std::string();
  // The computations below overwrite the stage's forces, so they work on a clone while the current
  // list is kept for FinishOutput. The test keeps the list saved first if this runs again before
  // FinishOutput; otherwise results of an output run would replace it.
  if (!ForcesBeforeOutput) ForcesBeforeOutput = SwapSpocteneSily(GetSpocteneSily().CloneList());
  TTLPosouzeniList& checks = GetVerificationList();
  for (std::int32_t i = 1; i <= checks.GetCount(); ++i) {
    // Records are numbered from 1 for texts and computation, but their list position starts at the
    // list's base index: with base 0 the third record has i = 3 and at = 2.
    const std::int32_t at = checks.GetBaseIndex() + i - 1;
    TTLPosouzeni& record = *checks.GetPosouzeni(at);
    record.Vystup = velt::tl::NewRecordOutput(FormatNumber(StageText(3), i), 8, FormatNumber(velt::JobTitle(StageText(4), job), i));
    const TItemStandIn copy(checks, at, record.CloneRecord());
    ComputeEarthPressure(i, record.Vystup.Get());
  }
  TTLDimenzaceList& designs = GetDesignList();
  for (std::int32_t j = 1; j <= designs.GetCount(); ++j) {
    const std::int32_t at = designs.GetBaseIndex() + j - 1;
    TTLDimenzace& record = *designs.GetRecord(at);
    record.Vystup = velt::tl::NewRecordOutput(FormatNumber(StageText(5), j), 9, FormatNumber(StageText(6) + job + ")", j));
    const TItemStandIn copy(designs, at, record.Clone(0));
    CheckSection(j, nullptr, record.Vystup.Get());
  }
}

void TTLWallFaze::PrepareOutput2() {
  GetVerificationList().ApplyOutputs();
  GetDesignList().ApplyOutputs();
}

void TTLWallFaze::FinishOutput() {
  GetVerificationList().TakeOutputs();
  GetDesignList().TakeOutputs();
  // PrepareOutput may have returned before saving any forces; then there is nothing to put back.
  if (ForcesBeforeOutput) SwapSpocteneSily(std::move(ForcesBeforeOutput));
}

velt::com::HRESULT TTLWallFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLFaze::QueryInterface(iid, object);
}

velt::com::HRESULT TTLWallFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 9 + OwnChildCount();
  return velt::com::S_OK;
}

// K counts from 0: the construction comes first, then the material, which needs a document. Any
// other K gives null.
velt::com::IUnknown* TTLWallFaze::OwnChild(std::int32_t K) {
  TTLBase* base = GetBase();
  if (K == 0) return velt::tl::ReportChild(&GetKonstrukce());
  return K == 1 && base ? velt::tl::ReportChild(&base->GetMaterial()) : nullptr;
}

// The order is interfaces, soils, an empty place, the own children, then six fixed parts. With two
// own children the own ones take 3 and 4, the fixed ones 5 to 10, and GetCount gives 11.
velt::com::HRESULT TTLWallFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using velt::tl::ReportChild;
    TTLBase* base = GetBase();
    const std::int32_t own = OwnChildCount();
    // Index 2 passes this test but matches no branch below, so it succeeds with a null item.
    // Callers must accept null children.
    if (Index < 0 || Index >= 9 + own) {
      NoSuchChild(Index);
    } else if (Index == 0) {
      *Item = ReportChild(&GetRozhrani());
    } else if (Index == 1) {
      if (base) *Item = ReportChild(&base->GetZeminy());
    } else if (Index >= 3 && Index < 3 + own) {
      *Item = OwnChild(Index - 3);
    } else if (Index >= 3 + own) {
      // Brings the index back to 0 to 5 behind the own children. The default branch is therefore
      // reached only by 5, the settings.
      switch (Index - 3 - own) {
        case 0: *Item = ReportChild(&GetRiruz()); break;
        case 1: *Item = ReportChild(&GetVoda()); break;
        case 2: *Item = ReportChild(&GetPritizeni()); break;
        case 3: *Item = ReportChild(&GetOdporNaLici()); break;
        case 4: *Item = ReportChild(&GetZadaneSily()); break;
        default:
          if (base) *Item = ReportChild(&base->GetNastaveni());
          break;
      }
    }
  });
}

velt::com::HRESULT TTLWallFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = StageText(1); });
}

velt::com::HRESULT TTLWallFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    TQLBase* base = TQLFaze::GetBase();
    WriteOutputTitle(Doc, velt::JobTitle(StageText(2), base ? base->JobName : std::string()));
    Doc->WriteLine("");
    if (base) base->WriteProjectInfo(Doc);
  });
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLWallBase, TTLBase)

TTLWallBase::TTLWallBase(std::unique_ptr<TTLFazeList> FazeList) : TTLBase(std::move(FazeList)) {}

// Clear runs before the report columns, the surcharge kinds and the program kinds are set, so it
// cannot wipe them. The modified flag is reset last, so that this setup does not leave a new
// document marked as changed.
void TTLWallBase::StartDocument(TTLWallFaze* Stage) {
  GetFazeList().Add(Stage);
  AktFaze = Stage;
  Tisknout = true;
  Clear();
  SetSoilReportColumns();
  Stage->GetPritizeni().Druhy = 0xB87E;
  GetMaterial().ProgramKind = GetProgramKind();
  GetNastaveni().ProgramKind = GetProgramKind();
  SetModified(false);
}

void TTLWallBase::SetSoilReportColumns() {
  ZeminaParamSet& set = GetZeminy().ParamSet;
  const std::uint32_t bits = SoilReportColumns();
  // Splits the 32 bits into bytes, lowest first: 0x00012345 gives 45, 23, 01, 00 in hexadecimal.
  // The last two bytes of the set are always 0.
  for (int i = 0; i < 4; ++i) set.Bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  set.Bytes[4] = set.Bytes[5] = 0;
}

void TTLWallBase::Loaded() {
  TTLBase::Loaded();
  // Set again after the base has loaded, so the program's own columns win over whatever the loaded
  // data left in the set. TakeOverProfile does the same for soils taken from another task.
  SetSoilReportColumns();
}

void TTLWallBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TTLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetSoilReportColumns();
}

velt::com::HRESULT TTLWallBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLBase::QueryInterface(iid, object);
}

velt::com::HRESULT TTLWallBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 4;
  return velt::com::S_OK;
}

velt::com::HRESULT TTLWallBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using velt::tl::ReportChild;
    // The children depend on the active stage at the time of the call. If it is missing or not a
    // wall stage, the item stays null although GetCount still reports four.
    auto* stage = dynamic_cast<TTLWallFaze*>(AktFaze);
    if (!stage) return;
    switch (Index) {
      case 0: *Item = ReportChild(stage); break;
      case 1: *Item = ReportChild(&stage->GetVerificationList()); break;
      case 2: *Item = ReportChild(&stage->GetDesignList()); break;
      case 3: *Item = ReportChild(stage->GetStabTask(0)); break;
      default: break;
    }
  });
}

velt::com::HRESULT TTLWallBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = DocumentTitle(); });
}

// The document writes no text of its own; its content comes from the children.
velt::com::HRESULT TTLWallBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

// ---- Block walls -------------------------------------------------------------------------------

namespace velt::tl {

// Adds a negative weight at the centroid of the wet part, which shifts the centre of the weight as
// well as lowering it. Other water types leave Weight unchanged.
void SubtractUplift(TBlockWeight& Weight, const velt::THXPolygon& Outline, const TTLVoda& Water) {
  if (Water.Typ != TTLVoda::kProudeni && Water.Typ != TTLVoda::kNepropustne) return;
  std::unique_ptr<velt::THXPolygon> wet;
  // The wet part runs from the larger of the two water levels towards larger Y, so a strip wetted
  // on one side only gives no uplift.
  velt::ClipPolygonY(Outline, wet, std::max(Water.HladinaZa, Water.HladinaPred), 1000000.0);
  TXYPt c{0, 0};
  // Also covers a wall wholly above the water: nothing, or a degenerate piece without a usable
  // centroid, is left after clipping.
  if (!wet || wet->GetCount() <= 2 || wet->Centroid(c) != 0) return;
  Weight.Add(-TTLVoda::kGamaW * wet->Area(), c.X, c.Y);
}

bool SetBlockWeightForce(TTLSpoctenaSilaList& Forces, const TBlockWeight& Weight) {
  const double w = Weight.W;
  // Sx and Sy are weight moments, so dividing by the weight gives the centre. A weight near 0
  // takes the origin instead of dividing.
  const TXYPt centre = std::fabs(w) <= 1e-6 ? TXYPt{0, 0} : TXYPt{Weight.Sx / w, Weight.Sy / w};
  for (std::int32_t i = Forces.GetBaseIndex(); i <= Forces.GetLastIndex(); ++i) {
    TTLSpoctenaSila& f = *Forces.GetSila(i);
    // The engine marks its own-weight force by its kind; its caption follows the report language.
    if (f.Typ != TTLSpoctenaSila::kTiha) continue;
    f.Fz = w;
    f.Fx = 0;
    f.Bod = TXYPt{centre.X - Forces.RefBod.X, centre.Y - Forces.RefBod.Y};
    f.N = w;
    f.Q = 0;
    // Moment about the middle of the base: width 2, Bod.X 0.8 and weight 100 give (1 - 0.8) * 100
    // = 20. Bod must already be relative to RefBod here.
    f.M = (Forces.SirkaZakladu / 2 - f.Bod.X) * f.N - f.Bod.Y * f.Q;
    return true;
  }
  // False tells the caller that the list has no own-weight force and nothing was changed; when
  // there are several, only the first is set.
  return false;
}

TJointSums SumJointForces(const TTLSpoctenaSilaList& Forces, TFloatList& Coefficients) {
  TJointSums s;
  for (std::int32_t i = 1; i <= Forces.GetCount(); ++i) {
    const TTLSpoctenaSila& f = *Forces.GetSila(Forces.GetBaseIndex() + i - 1);
    // The caller's list is lengthened with 1.0 until it covers this force, so afterwards every
    // force has a coefficient at its own position.
    while (Coefficients.GetCount() < i) {
      const double one = 1.0;
      Coefficients.Add(&one);
    }
    double k = 1.0;
    Coefficients.GetItemTo(Coefficients.GetBaseIndex() + i - 1, &k);
    s.V += k * f.Fz;
    s.H += k * f.Fx;
    // Horizontal forces go into Movr and vertical ones into Mres whatever their sign, so a force
    // acting the other way reduces its own sum rather than moving to the other.
    s.Movr += k * f.Fx * Coordinate(f.Bod.Y);
    s.Mres += k * f.Fz * Coordinate(f.Bod.X);
    s.N += k * f.N;
    s.Q += k * f.Q;
    s.M += k * f.M;
  }
  return s;
}

std::string ShapeRefusal(const std::string& Dimension) {
  return "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr " +
         Dimension + ".";
}

bool SoundOutline(const TXYPtList& Outline) {
  std::vector<TXYPt> distinct;
  for (std::int32_t i = Outline.GetBaseIndex(); i <= Outline.GetLastIndex(); ++i) {
    const TXYPt p = Outline.GetPoint(i);
    // Tested before the comparison below, since NaN is not equal even to itself and would count as
    // a new point each time.
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
    const auto same = [p](const TXYPt& q) { return q.X == p.X && q.Y == p.Y; };
    // Repeated points count once, so a triangle closed by its first point has four points but
    // three distinct ones and passes. The comparison is exact, without tolerance.
    if (std::find_if(distinct.begin(), distinct.end(), same) == distinct.end()) distinct.push_back(p);
  }
  return distinct.size() >= 3 && !PolygonSelfIntersects(Outline);
}

void JointContact(double N, double Movr, double Mres, double Width, double& Eccentricity, double& Stress) {
  // Turns the moments about the joint's reference point into one about its centre. For N = 100,
  // Width = 2, Movr = 30 and Mres = 110, m = 20, the eccentricity is 0.2, the effective width 1.6
  // and the stress 62.5.
  const double m = Movr - Mres + N * Width / 2;
  // The resultant is as far off centre towards the back as towards the front.
  Eccentricity = std::fabs(N) < 1e-6 ? 0.0 : std::fabs(m / N);
  const double effective = Width - 2 * Eccentricity;
  // A resultant at or beyond the edge leaves no effective width; it is marked by -1 and, like a
  // negative N, ends as the fixed stress 10000 below.
  Stress = effective > 1e-12 ? N / effective : -1.0;
  if (Stress < 0) Stress = 10000;
}

void JointOverturningAndSliding(const TTLNastaveni& Settings, double Mres, double Movr, double Rs, double T,
                                double& Fovr, double& Fsl, double Utilisation[], bool Satisfied[]) {
  // Index 1 is overturning, index 2 sliding. Limit state methods leave Fovr and Fsl untouched, and
  // an unlisted method changes no output, so the caller must set initial values.
  switch (Settings.Metoda) {
    case TTLNastaveni::kMetodaCSN:
    case TTLNastaveni::kMetodaUzivatel:
      velt::UtilisationPercent(Utilisation[1], Satisfied[1], std::max(Movr, 0.0), Mres);
      velt::UtilisationPercent(Utilisation[2], Satisfied[2], std::max(T, 0.0), Rs);
      break;
    case TTLNastaveni::kMetodaKlasicka:
      // With almost no overturning moment the factor is set to 1000 instead of dividing; a
      // negative resisting moment gives 0. For Mres = 100 and Movr = 50 it is 2. Sliding follows
      // the same rule.
      Fovr = Movr > 0.001 ? std::max(Mres / Movr, 0.0) : 1000.0;
      Fsl = T > 0.001 ? std::max(Rs / T, 0.0) : 1000.0;
      velt::UtilisationPercent(Utilisation[1], Satisfied[1], Settings.FSPreklopeni, Fovr);
      velt::UtilisationPercent(Utilisation[2], Satisfied[2], Settings.FSPosunuti, Fsl);
      break;
    default: break;
  }
}

void WriteJointCheck(velt::report::IVeltVystup* Output, const std::function<std::string(std::int32_t)>& Text,
                     const std::array<std::int32_t, 6>& Texts, const TJointCheckValues& Values, bool Classical,
                     bool Satisfied) {
  // Texts holds text numbers in a fixed order: subheading, resistance label, action label, unit,
  // factor label, verdict. The factor label is read only for the classical method.
  const std::string unit = Text(Texts[3]);
  WriteOutputSubheading(Output, Text(Texts[0]));
  // By limit states the verdict compares the action with the resistance as they are printed: a
  // failure shows the decimals at which the action exceeds it.
  const std::int32_t d =
      Classical || Satisfied ? 2 : velt::ComparisonDecimals(std::max(Values.Action, 0.0), Values.Resistance, true);
  Output->WriteLine((Text(Texts[1]) + velt::FloatToFixedStr(7, d, Values.Resistance) + unit).c_str());
  Output->WriteLine((Text(Texts[2]) + velt::FloatToFixedStr(7, d, Values.Action) + unit).c_str());
  if (Classical) {
    Output->WriteLine("");
    Output->WriteLine((Text(Texts[4]) + velt::FactorComparison(Values.Factor, Values.Required, Satisfied)).c_str());
  }
  velt::SetVerdictText(Output, Text(Texts[5]), Satisfied);
}

TJointCheckGuard::TJointCheckGuard(TTLFaze& Stage, std::function<void()> RebuildOutline)
    : Stage_(Stage), Type_(Stage.GetOdporNaLici().Typ), Rebuild_(std::move(RebuildOutline)) {
  // The type was already saved in the initialiser list, so switching the front resistance off here
  // loses nothing. The stage is held by reference and must outlive the guard.
  Stage_.GetOdporNaLici().Typ = TTLOdporNaLici::kNeuvazovan;
}

TJointCheckGuard::~TJointCheckGuard() {
  // The type is restored before the rebuild, so the rebuild runs on the stage's own setting and
  // the setting returns even if the rebuild fails.
  Stage_.GetOdporNaLici().Typ = Type_;
  // An exception must not leave a destructor, as that would end the program.
  try {
    if (Rebuild_) Rebuild_();
  } catch (...) {
    // The outline is rebuilt from the blocks again by the next change or verification.
  }
}

}  // namespace velt::tl
