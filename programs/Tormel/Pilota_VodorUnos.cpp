// The horizontal capacity of the pile: the pile as a beam on a subgrade of modulus Kh under the
// main loads at its head, solved by the frame solver, with envelopes over several loads and the
// check of its reinforced circular section.
#include "Pilota_Base.h"

#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "Pilota_Prurez.h"
#include "QL_Beton.h"
#include "QL_MKP.h"
#include "QL_NumSupp.h"
#include "QL_PrubehTabulka.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "Sed_Zatizeni.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using velt::report::IVeltVystup;

std::string B(std::int32_t N) { return velt::ReportText(PilotaBaseTextBase + N); }
std::string F(std::int32_t Width, std::int32_t Decimals, double V) { return velt::FloatToFixedStr(Width, Decimals, V); }
void Line(IVeltVystup* O, const std::string& Text) { velt::com::OleCheck(O->WriteLine(Text.c_str())); }

// First marks the earlier of two points that share one x, which is how a row holds a jump in
// value. A layer's lower end is therefore added marked and the next layer's upper end, at the same
// x, unmarked.
void AddPoint(TQLRadaBodu& Row, double X, double Y, bool First) {
  const TBodRady p = MakeBodRady(First, X, Y);
  Row.Add(&p);
}

// The main loads of a foundation load: (M1, H1) the moment and the force in its bending plane,
// (H2, M2) the force and the moment bending in its plane.
struct TMainLoads {
  // Filled by MainLoads. ComputeVodorUnos copies the values into the record and analyses each pair
  // as a separate load on the beam's head.
  double M1 = 0, H1 = 0, M2 = 0, H2 = 0;
};
// The two calls pass their arguments in opposite order. The first gives the forces before the
// moments and receives M1, then H1; the second gives the moments first and receives H2, then M2.
// Swapping the outputs of either call would exchange a force with a moment without any compile
// error. My enters both calls with its sign reversed.
TMainLoads MainLoads(const TSedZatizeni& Load) {
  TMainLoads m;
  velt::ResolveMainLoad(0, Load.Hy, Load.Hx, Load.Mx, -Load.My, m.M1, m.H1);
  velt::ResolveMainLoad(1, Load.Mx, -Load.My, Load.Hy, Load.Hx, m.H2, m.M2);
  return m;
}

// The report symbols of a design standard: ratio, minimum, maximum, N, M, Nu, Mu.
std::array<std::string, 7> Symbols(std::int32_t Norma) {
  // The position in the array matters, as WriteReinforcement picks the symbols by index 0 to 6. A
  // standard not listed gets blanks, so the lines still print, only without symbols.
  switch (Norma) {
    case 0: return {" nyst ", " nyst,min", " nyst,max", " Nd   ", " Md   ", " Nu   ", " Mu   "};
    case 1:
    case 4:
    case 5: return {" ro  ", " ro,min", " ro,max", " Nsd ", " Msd ", " Nrd ", " Mrd "};
    case 2: return {" ro  ", " ro,min", " ro,max", " N   ", " M   ", " Nrd ", " Mrd "};
    default: return {"      ", "         ", "         ", "      ", "      ", "      ", "      "};
  }
}

}  // namespace

// Index counts from 1 whatever base the list uses: it is turned into a list index for the check
// and into a zero-based position for At. The cast is unchecked, so the list may hold only
// TPilota_VodorUnos objects. The reference is writable although the method is const.
TPilota_VodorUnos& TPilotaFaze::VodorRecord(std::int32_t Index) const {
  if (!VodorUnos->ValidIndex(VodorUnos->GetBaseIndex() + Index - 1))
    RaiseInternalError("Pilota_Base", 12, "takový záznam vodorovné únosnosti neexistuje");
  return static_cast<TPilota_VodorUnos&>(*VodorUnos->At(Index - 1));
}

// Builds the course of the subgrade modulus along the beam, which AnalyseBeam then takes as its
// bedding and WriteVodorUnos prints. The x of the course runs from the pile head, so depths below
// ground are shifted by hv and the free length above ground has zero modulus.
void TPilotaFaze::ComputeKh(std::int32_t Index) {
  TPilotaBase* document = GetPilotaBase();
  if (!document) return;
  TPilota_VodorUnos& r = VodorRecord(Index);
  document->SyncPileLayers(r.GetVrstvy());
  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(1000);
  const TPilotaGeometrie& g = document->GetGeometrie();
  const double d = g.PrumerZivira, L = g.DelkaZivira, hv = g.Vysazeni, ht = g.hz;
  // Used only by the linear type. With d = 1 and L = 10 it is 0.1584 + 0.308 = 0.4664.
  const double c = 1.584 * d / L + 0.308;
  TQLRadaBodu& kh = r.GetKhPrubeh();
  kh.Clear();
  // With the head at the finished ground the start (0, 0) is the point (h_v, 0) itself: a row
  // keeps at most two points at one x, the first of them marked.
  if (hv > 1e-9) AddPoint(kh, 0, 0, false);
  if (r.TypVypoctu == TPilota_VodorUnos::kKhUzivatelske) {
    const TQLRadaBodu& given = r.GetKh();
    AddPoint(kh, hv, 0, true);
    for (std::int32_t i = given.GetBaseIndex(); i <= given.GetLastIndex(); ++i) {
      TBodRady p = given.GetPoint(i);
      // The marked point (hv, 0) has just been added, so the first given point must be the
      // unmarked second one of that pair. The given points keep their own x; unlike the layer
      // depths below, they are not shifted by hv.
      if (i == given.GetBaseIndex()) p.First = 0;
      kh.Add(&p);
    }
  } else {
    AddPoint(kh, hv, 0, true);
    const TVrstvyPilotList& pile = r.GetVrstvy();
    for (std::int32_t i = pile.GetBaseIndex(); i <= pile.GetLastIndex(); ++i) {
      const TVrstvaZivira& v = *pile.GetVrstva(i);
      const TQLZemina* soil = nullptr;
      if (layers && layers->GetCount() > 0) {
        // Pile layer depths are shifted by ht to look up the soil profile. The small addition
        // moves a depth that lies exactly on a boundary into the layer beneath it, and the
        // clamping to the last and first index gives a depth outside the profile its nearest
        // layer.
        const std::int32_t at = std::min(layers->IndexAtDepth(ht + v.Od + 1e-6), layers->GetLastIndex());
        soil = layers->GetVrstva(std::max(at, layers->GetBaseIndex()))->Zemina;
      }
      // Without a soil both values are zero, so the types that use E give zero modulus, while the
      // linear type still works with the angle divided by 1.5.
      const double phi = soil ? soil->fi : 0.0, E = soil ? soil->Edef : 0.0;
      // Beta is reduced by a divisor that depends on phi and converted to radians. For phi = 30
      // and Beta = 14 the angle is 10 degrees, and with d = 1 the width below becomes 1 + 2 *
      // tan(10°), about 1.353.
      const double betad = (phi > 12 ? v.Beta / 1.4 : v.Beta / 1.5) * M_PI / 180;
      const double width = d + 2 * d * std::tan(betad);
      // Here z is the depth below ground, not the x of the beam. Each formula is constant or
      // linear in z, so the two ends of a layer describe it exactly. In the last branch, with d =
      // 1, a cohesive layer with E = 6 gives 4 at each depth, and another layer with Nh = 5 gives
      // 10 at z = 2.
      auto at = [&](double z) {
        switch (r.TypVypoctu) {
          case TPilota_VodorUnos::kKhLinearni: return v.K * c * z / (width * L);
          case TPilota_VodorUnos::kKhKonstantni: return 3 * E / (2 * width);
          default: return v.Soudrzna ? 2 * E / (3 * d) : v.Nh * z / d;
        }
      };
      // With hv = 0.5 a layer from 0 to 2 m runs from x = 0.5 to x = 2.5. Its end is marked
      // because the next layer, or the closing point, may follow at the same x.
      AddPoint(kh, hv + v.Od, at(v.Od), false);
      AddPoint(kh, hv + v.Do, at(v.Do), true);
    }
  }
  // Closes the course at the toe. When the last layer ends there, this is the unmarked second
  // point of the pair and drops the modulus to zero.
  AddPoint(kh, L, 0, false);
}

// Solves the beam for one load and overwrites Vystupy[0] and Zprava, so a caller that needs
// several loads must collect each result before the next call. ComputeKh must have filled the
// modulus course first. H and M are ignored when the record is loaded by deformation.
void TPilotaFaze::AnalyseBeam(std::int32_t Index, double H, double M) {
  TPilotaBase* document = GetPilotaBase();
  if (!document) return;
  TPilota_VodorUnos& r = VodorRecord(Index);
  const TPilotaGeometrie& g = document->GetGeometrie();
  const double d = g.PrumerZivira, L = g.DelkaZivira;
  const velt::materials::OwnMaterialValues concrete = velt::materials::ValuesOf(document->GetMaterial().Beton.Get());
  TQLMKP model;
  // Ties the element length to the pile, for example 0.5 m for a pile of 10 m.
  model.MaxDelkaPrvku = L / 20;
  auto section = std::make_unique<TQLUsek>();
  section->Delka = L;
  section->E = concrete.modulus;
  section->G = concrete.shear;
  // Area and second moment are those of the full concrete circle, without the bars: for d = 1
  // about 0.785 and 0.0491.
  section->A = M_PI * d * d / 4;
  section->I = M_PI * d * d * d * d / 64;
  section->B = d;
  model.Useky->Add(std::unique_ptr<TVeltObject>(std::move(section)));
  if (r.VetknutaVPate) {
    auto toe = std::make_unique<TQLOkrajovaPodminka>();
    toe->X = L;
    toe->TypPosunu = 1;
    toe->TypPootoceni = 0;
    model.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(toe)));
  }
  if (r.ZatizenDeformaci()) {
    auto head = std::make_unique<TQLOkrajovaPodminka>();
    head->X = 0;
    // Type 2 goes with a given value and type 0 with none, so displacement and rotation of the
    // head can be prescribed independently. This condition takes the place of the head force and
    // moment.
    head->TypPosunu = r.DeformaceHlavy ? 2 : 0;
    head->Posun = r.DeformaceHlavy ? r.Deformace : 0.0;
    head->TypPootoceni = r.PootoceniHlavy ? 2 : 0;
    head->Pootoceni = r.PootoceniHlavy ? r.Pootoceni : 0.0;
    model.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(head)));
  } else {
    auto load = std::make_unique<TQLZatizeniBodove>();
    load->X = 0;
    load->Sila = H;
    load->Moment = M;
    model.RariruZatizeni->Add(std::unique_ptr<TVeltObject>(std::move(load)));
  }
  // The model gets its own copy, because the record's course is needed again for later loads and
  // for the report tables.
  model.RadaC1 = r.GetKhPrubeh().CloneRow();
  model.RadaZatizeni->Clear();
  model.RadaC2->Clear();
  std::string message;
  // Starting from an error state means that only a returned Ok counts as success; an exception
  // ends in the same message as a failed solution.
  TQLMKPStav state = TQLMKPStav::ChybaPodepreni;
  try {
    state = model.Compute(message);
  } catch (const std::exception&) {
    state = TQLMKPStav::ChybaPodepreni;
  }
  // The rows are copied whatever the state, so Vystupy[0] may be read as a result only when Zprava
  // is empty.
  TVystupy_MKP& current = *r.Vystupy[0];
  current.Deformace = model.RadaW->CloneRow();
  // Only the deflection changes sign; the other courses keep the sign of the solver.
  current.Deformace->ScaleY(-1);
  current.Pootoceni = model.RadaFi->CloneRow();
  current.Posouvajici = model.RadaQ->CloneRow();
  current.Moment = model.RadaM->CloneRow();
  current.Napeti = model.RadaSigma->CloneRow();
  // The extremes are taken only from rows that have points, and an empty row gives zero. This one
  // is an absolute value, whereas MaxMoment and MinMoment keep their signs.
  current.ExtDeformace = current.Deformace->GetCount() > 0 ? current.Deformace->MaxAbsY() : 0.0;
  current.ExtPosouvajici = current.Posouvajici->GetCount() > 0 ? current.Posouvajici->MaxAbsY() : 0.0;
  current.MaxMoment = current.Moment->GetCount() > 0 ? current.Moment->MaxY() : 0.0;
  current.MinMoment = current.Moment->GetCount() > 0 ? current.Moment->MinY() : 0.0;
  current.MaxAbsMoment = current.Moment->GetCount() > 0 ? current.Moment->MaxAbsY() : 0.0;
  r.Zprava = state == TQLMKPStav::Ok ? std::string() : velt::ReportText(PilotaVypoctyVdIncTextBase + 1);
}

// Tells whether the result is an envelope in Vystupy[1] and Vystupy[2] or a single solution in
// Vystupy[0]. With all loads selected and at least two of them the answer is yes whatever their
// values; for a single load it depends on whether its two main pairs differ. It reads M1, H1, M2
// and H2 from the record, so these must be stored before the call.
bool TPilotaFaze::HasTwoResults(std::int32_t Index) const {
  const TPilota_VodorUnos& r = VodorRecord(Index);
  if (r.ZatizenDeformaci()) return false;
  if ((r.ZatezStav != 0 || GetZatizeni().GetCount() < 2) && std::fabs(r.M1 - r.M2) < 0.001 &&
      std::fabs(r.H1 - r.H2) < 0.001)
    return false;
  return true;
}

// Checks the section for the largest moment together with the smallest and the largest normal
// force. The work is done in units a thousand times larger than those of the loads, and the record
// is scaled back before the method ends.
void TPilotaFaze::CheckReinforcement(std::int32_t Index, double Mmax) {
  TPilotaBase* document = GetPilotaBase();
  if (!document) return;
  TPilota_VodorUnos& r = VodorRecord(Index);
  const TSedZatizeniList& loads = GetZatizeni();
  r.Nmin = 1e10;
  r.Nmax = -1e10;
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
    // The sign is reversed and kept so in the record: a load N of -500000 becomes 500. The range
    // covers all foundation loads, even when ZatezStav selects one.
    const double n = -loads.GetItem(i)->N / 1000;
    r.Nmin = std::min(r.Nmin, n);
    r.Nmax = std::max(r.Nmax, n);
  }
  r.M = std::fabs(Mmax) / 1000;
  const velt::materials::OwnMaterialValues concrete = velt::materials::ValuesOf(document->GetMaterial().Beton.Get());
  const velt::materials::OwnMaterialValues steel =
      velt::materials::ValuesOf(document->GetMaterial().OcelPodelna.Get());
  r.fcd = concrete.compressive;
  r.fctd = concrete.tensile;
  r.Ec = concrete.modulus;
  r.fyd = steel.tensile;
  r.fycd = steel.compressive;
  r.Es = steel.modulus;
  const double d = document->GetGeometrie().PrumerZivira;
  const velt::TBetonLimits limits = BetonDesignValues(document->Norma, r.fcd, r.fctd, r.fyd, r.fycd, d);
  r.RoMin = limits.RhoMin;
  r.RoMax = limits.RhoMax;
  // The factor is handed to the section check as Alpha. Standard 2 keeps 1.0 but raises the
  // minimum ratio to at least 0.002, so a limit of 0.0015 becomes 0.002.
  double factor = 1.0;
  switch (document->Norma) {
    case 0: factor = limits.Alpha; break;
    case 1: factor = 0.95; break;
    case 2: r.RoMin = std::max(r.RoMin, 0.002); break;
    case 4:
    case 5: factor = 0.85; break;
    default: break;
  }
  // This is half the area of all bars over the area of the pile; Profil is in millimetres and d in
  // metres. Ten bars of 20 mm in a pile with d = 1 give 10 * 0.0004 / 2 = 0.002.
  r.Ro = (r.Pocet * M_PI * std::pow(r.Profil / 1000, 2) / 4) / (M_PI * d * d / 4) / 2;
  velt::UtilisationPercent(r.StupenVyztuzeni, r.VyhovujeVyztuzeni, r.RoMin, r.Ro);
  // The call above compares only with the minimum, so exceeding the maximum has to override its
  // verdict afterwards.
  if (r.Ro > r.RoMax) {
    r.VyhovujeVyztuzeni = false;
    r.StupenVyztuzeni = 1000;
  }
  // Keeps the moment given to the section check above zero. After scaling back, the record and the
  // report show at least 10.
  if (r.M < 0.01) r.M = 0.01;
  // Both runs share the moment and the section and differ only in the normal force. Cover and bar
  // diameter are converted from millimetres to metres.
  auto check = [&](double N, double& Nu, double& Mu, std::int32_t& Code) {
    velt::pilota::TSectionInput in;
    in.NEd = N;
    in.MEd = r.M;
    in.Ec = r.Ec;
    in.fcd = r.fcd;
    in.Es = r.Es;
    in.fyd = r.fyd;
    in.fycd = r.fycd;
    in.Alpha = factor;
    in.d = d;
    in.Cover = r.Kryti / 1000;
    in.n = r.Pocet;
    in.Phi = r.Profil / 1000;
    const velt::pilota::TSectionResult result = velt::pilota::CheckCircularSection(in);
    Nu = result.NRd;
    Mu = result.MRd;
    Code = result.Code;
  };
  check(r.Nmin, r.NRdMin, r.MRdMin, r.KodMin);
  check(r.Nmax, r.NRdMax, r.MRdMax, r.KodMax);
  // Must come after both checks, which need the scaled values, and before the early return,
  // because the report prints the forces even when a check has failed.
  for (double* v : {&r.Nmin, &r.Nmax, &r.M, &r.NRdMin, &r.MRdMin, &r.NRdMax, &r.MRdMax}) *v *= 1000;
  // One failed run is enough to fail the capacity; -1 stands for a utilisation that could not be
  // determined.
  if (r.KodMin != 0 || r.KodMax != 0) {
    r.VyhovujeUnosnost = false;
    r.VyuzitiUnosnost = -1;
    return;
  }
  double u1 = 0, u2 = 0;
  bool ok1 = false, ok2 = false;
  if (r.M > 1)
    velt::UtilisationPercent(u1, ok1, r.M, r.MRdMin);
  else
    velt::UtilisationPercent(u1, ok1, r.Nmin, r.NRdMin);
  if (r.M > 1)
    velt::UtilisationPercent(u2, ok2, r.M, r.MRdMax);
  else
    velt::UtilisationPercent(u2, ok2, r.Nmax, r.NRdMax);
  // The less favourable of the two normal forces decides the utilisation, and both must pass.
  r.VyuzitiUnosnost = std::max(u1, u2);
  r.VyhovujeUnosnost = ok1 && ok2;
}

// Runs the calculation only while Spocteno is false, then writes whichever outputs were passed. A
// change of input therefore shows only after Spocteno has been cleared.
void TPilotaFaze::ComputeVodorUnos(std::int32_t Index, IVeltVystup* Summary, IVeltVystup* Report) {
  TPilotaBase* document = GetPilotaBase();
  if (!document) return;
  TPilota_VodorUnos& r = VodorRecord(Index);
  if (!r.Spocteno) {
    ComputeKh(Index);
    // The envelopes gather results over several calls, so values left from an earlier calculation
    // must go first. Vystupy[1] takes the lower bounds and Vystupy[2] the upper ones.
    r.Vystupy[1]->Reset();
    r.Vystupy[2]->Reset();
    TVystupy_MKP& current = *r.Vystupy[0];
    if (r.ZatizenDeformaci()) {
      AnalyseBeam(Index, 0, 0);
    } else {
      const TSedZatizeniList& loads = GetZatizeni();
      for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
        // ZatezStav is 0 for all loads, otherwise the number of one load counted from 1: with 2
        // only the second load passes.
        if (r.ZatezStav != 0 && i - loads.GetBaseIndex() + 1 != r.ZatezStav) continue;
        const TMainLoads m = MainLoads(*loads.GetItem(i));
        // Stored in the record because HasTwoResults and the report read them there. After a run
        // over all loads they hold the values of the last one analysed.
        r.M1 = m.M1, r.H1 = m.H1, r.M2 = m.M2, r.H2 = m.H2;
        AnalyseBeam(Index, r.H1, r.M1);
        // Going on would let the next analysis overwrite Zprava and hide the failure.
        if (!r.Zprava.empty()) break;
        if (!HasTwoResults(Index)) continue;
        current.Envelope(*r.Vystupy[1], *r.Vystupy[2]);
        // A second pair equal to the first would add nothing to the envelope, so it is not solved.
        if (std::fabs(r.M1 - r.M2) > 1e-6 || std::fabs(r.H1 - r.H2) > 1e-6) {
          AnalyseBeam(Index, r.H2, r.M2);
          if (!r.Zprava.empty()) break;
          current.Envelope(*r.Vystupy[1], *r.Vystupy[2]);
        }
      }
    }
    // Vystupy[0] still holds just the last solution, so its extremes are replaced by those of the
    // envelope; its rows stay as they are. A lowest moment of -300 and a highest of 120 give
    // MaxAbsMoment = 300, which the reinforcement check uses.
    if (HasTwoResults(Index)) {
      const TVystupy_MKP& lo = *r.Vystupy[1];
      const TVystupy_MKP& hi = *r.Vystupy[2];
      current.ExtDeformace = std::max(std::fabs(lo.ExtDeformace), hi.ExtDeformace);
      current.ExtPosouvajici = std::max(std::fabs(lo.ExtPosouvajici), hi.ExtPosouvajici);
      current.MaxMoment = hi.MaxMoment;
      current.MinMoment = lo.MinMoment;
      current.MaxAbsMoment = std::max(std::fabs(current.MaxMoment), std::fabs(current.MinMoment));
    }
    if (r.Zelezobeton && r.Zprava.empty()) {
      CheckReinforcement(Index, current.MaxAbsMoment);
    } else {
      r.VyuzitiUnosnost = -1;
      r.StupenVyztuzeni = -1;
    }
    // Set after a failed solution too, so the stored message is written again without a new
    // attempt.
    r.Spocteno = true;
  }
  if (Report) WriteVodorUnos(r, Report, true);
  if (Summary) WriteVodorUnos(r, Summary, false);
}

// Writes from the stored results. The full form has sections for the modulus, the courses and the
// results; the short form writes only the results, straight to Output.
void TPilotaFaze::WriteVodorUnos(const TPilota_VodorUnos& r, IVeltVystup* Output, bool Full) {
  using velt::com::OleCheck;
  TPilotaBase* document = GetPilotaBase();
  const TSedZatizeniList& loads = GetZatizeni();
  if (Full) {
    velt::com::ComPtr<IVeltVystup> s;
    OleCheck(Output->AddSection(B(99).c_str(), 22, s.Put()));
    // If no section was handed back, the text goes to the parent output.
    IVeltVystup* o = s ? s.Get() : Output;
    WriteOutputHeading(o, B(100));
    switch (r.TypVypoctu) {
      case TPilota_VodorUnos::kKhUzivatelske:
        Line(o, B(101));
        Line(o, "");
        break;
      case TPilota_VodorUnos::kKhLinearni: Line(o, B(105)); break;
      case TPilota_VodorUnos::kKhKonstantni: Line(o, B(102)); break;
      default: Line(o, B(107)); break;
    }
    if (r.TypVypoctu != TPilota_VodorUnos::kKhUzivatelske) {
      OleCheck(o->BeginTable(0, 0, 1, 1));
      OleCheck(o->SetColumnCount(6));
      const char* widths[6] = {"123456", "1234567", "1234567", "12345678", "12345678", "123456789"};
      for (std::int32_t c = 0; c < 6; ++c) OleCheck(o->SetColumn(c, widths[c], velt::report::AlignRight, 0));
      std::string x5 = B(103), x6 = B(106), u5 = B(104), u6 = B(88);
      if (r.TypVypoctu == TPilota_VodorUnos::kKhKonstantni) x6 = u6 = "";
      // The headings must match the cells pushed for each row below: Beta and K, Beta and a blank,
      // or the kind of soil and Nh.
      if (r.TypVypoctu == TPilota_VodorUnos::kKhCSN) x5 = B(108), x6 = B(109), u5 = B(110), u6 = B(111);
      velt::WriteReportRow(o, velt::kOutputBlue, {B(112), B(113), B(114), B(115), x5, x6});
      velt::WriteReportRow(o, velt::kOutputBlue, {B(116), B(117), B(118), B(117), u5, u6});
      OleCheck(o->EndHeader());
      const TVrstvyPilotList& pile = r.GetVrstvy();
      for (std::int32_t i = pile.GetBaseIndex(); i <= pile.GetLastIndex(); ++i) {
        const TVrstvaZivira& v = *pile.GetVrstva(i);
        std::vector<std::string> row{std::to_string(i - pile.GetBaseIndex() + 1) + "  ", F(3, 2, v.Od) + " ",
                                     F(3, 2, v.Do) + " ", F(3, 2, v.Mocnost) + "  "};
        if (r.TypVypoctu == TPilota_VodorUnos::kKhLinearni) {
          row.push_back(F(3, 2, v.Beta));
          row.push_back(F(3, 0, v.K) + "  ");
        } else if (r.TypVypoctu == TPilota_VodorUnos::kKhKonstantni) {
          row.push_back(F(3, 2, v.Beta));
          row.push_back("");
        } else if (v.Soudrzna) {
          row.push_back(B(119));
          // The modulus of a cohesive layer comes from E, so Nh has no part in it and a dash is
          // printed.
          row.push_back("   -   ");
        } else {
          row.push_back(B(120));
          row.push_back(F(3, 0, v.Nh) + "  ");
        }
        velt::WriteReportRow(o, velt::kOutputBlack, row);
      }
      OleCheck(o->EndTable());
    }
    Line(o, "");
    if (r.VetknutaVPate) {
      Line(o, B(121));
      Line(o, "");
    }
  }
  const TVystupy_MKP& current = *r.Vystupy[0];
  // Turns the record back into the number counted from 1 that HasTwoResults expects; r must
  // therefore be an element of VodorUnos itself, not a copy.
  const std::int32_t index = VodorUnos->IndexOf(&r) - VodorUnos->GetBaseIndex() + 1;
  const bool two = HasTwoResults(index);
  if (Full && r.Zprava.empty()) {
    velt::com::ComPtr<IVeltVystup> s;
    OleCheck(Output->AddSection(B(122).c_str(), 23, s.Put()));
    IVeltVystup* o = s ? s.Get() : Output;
    WriteOutputHeading(o, B(123));
    if (r.ZatizenDeformaci()) {
      Line(o, B(126));
      Line(o, B(127) + (r.DeformaceHlavy ? F(3, 2, r.Deformace) + B(35) : B(124)));
      Line(o, B(128) + (r.PootoceniHlavy ? F(3, 2, r.Pootoceni) + B(125) : B(124)));
      Line(o, "");
    } else if (r.ZatezStav > 0) {
      const std::int32_t at = loads.GetBaseIndex() + r.ZatezStav - 1;
      // The load number may lie outside the list, in which case the name stays empty.
      const std::string name = loads.ValidIndex(at) ? loads.GetItem(at)->Nazev : std::string();
      Line(o, B(12) + std::to_string(r.ZatezStav) + ".(" + name + ")");
    } else {
      Line(o, B(11));
    }
    Line(o, "");
    const std::array<std::string, 16> headers{B(80), B(81), B(82), B(83), B(84), B(85), B(86), "",
                                              B(87), B(88), B(89), B(90), B(91), B(92), B(93), ""};
    auto table = [&](const TVystupy_MKP& set) {
      WriteCourseTable(r.GetKhPrubeh(), set.Deformace.get(), set.Pootoceni.get(), o, true, headers, set.Napeti.get(),
                       set.Posouvajici.get(), set.Moment.get());
    };
    if (two) {
      // The two pairs are printed only when a single load lies behind the envelope. With several
      // loads the record holds just the last pairs, which would not explain the tables.
      if (r.ZatezStav != 0 || loads.GetCount() <= 1) {
        Line(o, B(129));
        Line(o, B(130) + F(5, 2, r.M1) + B(131) + F(6, 2, r.H1) + B(15));
        Line(o, B(132) + F(5, 2, r.M2) + B(133) + F(6, 2, r.H2) + B(15));
        Line(o, "");
      }
      Line(o, B(134));
      table(*r.Vystupy[2]);
      Line(o, B(135));
      table(*r.Vystupy[1]);
    } else if (!r.ZatizenDeformaci()) {
      Line(o, B(129));
      Line(o, B(130) + F(5, 2, r.M1) + B(131) + F(6, 2, r.H1) + B(15));
      Line(o, "");
      Line(o, B(136));
      table(current);
    } else {
      Line(o, B(136));
      table(current);
    }
  }
  velt::com::ComPtr<IVeltVystup> results;
  if (Full) OleCheck(Output->AddSection(B(58).c_str(), 24, results.Put()));
  IVeltVystup* o = Full && results ? results.Get() : Output;
  if (!r.Zprava.empty()) {
    WriteOutputWarning(o, r.Zprava);
    Line(o, "");
    return;
  }
  WriteOutputHeading(o, B(94));
  // The head deflection is the first point of the row. It is left out for an envelope, because
  // Vystupy[0] then holds only the last solution.
  if (!two && current.Deformace && current.Deformace->GetCount() > 0)
    Line(o, B(95) + F(7, 2, current.Deformace->GetY(current.Deformace->GetBaseIndex())) + B(35));
  Line(o, B(96) + F(7, 2, current.ExtDeformace) + B(35));
  Line(o, B(97) + F(7, 2, current.ExtPosouvajici) + B(15));
  Line(o, B(98) + F(7, 2, current.MaxAbsMoment) + B(73));
  Line(o, "");
  if (r.Zelezobeton && document) WriteReinforcement(r, o);
}

// The first pass treats the smallest normal force and also writes the reinforcement data and its
// ratio; the second treats the largest and ends with the verdict. The values are those
// CheckReinforcement has already scaled back.
void TPilotaFaze::WriteReinforcement(const TPilota_VodorUnos& r, IVeltVystup* o) {
  TPilotaBase* document = GetPilotaBase();
  const std::array<std::string, 7> S = Symbols(document ? document->Norma : 0);
  // The reinforcement ratio against a bound in percent, with the decimals (three at least) at
  // which the two part in the order the check found them, the sign read off the printed values: a
  // ratio that equals its bound reads as equal, one just off it shows the decimal that decides.
  // A ratio within its bounds that ties with the lower one beyond the sixth decimal reads as equal.
  const auto ratio = [&](double Bound, bool Above, const std::string& Symbol, bool Within = false) {
    const double ro = r.Ro * 100, bound = Bound * 100;
    std::int32_t d = velt::ComparisonDecimals(ro, bound, Above, 3);
    if (Within && d > 6) d = 3;
    return B(221) + S[0] + " = " + F(4, d, ro) + " %" + velt::PrintedComparisonSign(ro, bound, d) + F(4, d, bound) +
           " % = " + Symbol;
  };
  for (int pass = 0; pass < 2; ++pass) {
    const double N = pass == 0 ? r.Nmin : r.Nmax;
    const double Nu = pass == 0 ? r.NRdMin : r.NRdMax, Mu = pass == 0 ? r.MRdMin : r.MRdMax;
    const std::int32_t code = pass == 0 ? r.KodMin : r.KodMax;
    const std::string load = B(222) + S[3] + " = " + F(8, 2, N) + B(71) + (N >= 0 ? B(69) : B(68)) + " ;" + S[4] + " = " +
                             F(8, 2, r.M) + B(73);
    if (pass == 0) {
      WriteOutputHeading(o, B(59));
      Line(o, B(60) + F(1, 0, r.Pocet) + B(61) + F(2, 1, r.Profil) + B(62) + F(1, 0, r.Kryti) + B(35));
      // Only a ratio outside its bounds is reported here; one within them is written further down,
      // and only if the section check of this pass succeeded.
      if (r.Ro < r.RoMin) {
        Line(o, ratio(r.RoMin, false, S[1]));
        WriteOutputWarning(o, B(65));
      } else if (r.Ro > r.RoMax) {
        Line(o, ratio(r.RoMax, true, S[2]));
        WriteOutputWarning(o, B(67));
        Line(o, "");
      }
    }
    if (code != 0) {
      Line(o, load);
      WriteOutputWarning(o, B(78));
      WriteOutputWarning(o, B(79));
      Line(o, "");
      // This also skips the verdict when the second pass fails. If only the first fails, the
      // verdict is still written, and it is negative because CheckReinforcement has set
      // VyhovujeUnosnost to false.
      continue;
    }
    if (pass == 0 && r.Ro >= r.RoMin && r.Ro <= r.RoMax) Line(o, ratio(r.RoMin, true, S[1], true));
    // When the two normal forces are practically equal, the second pass would repeat the same
    // lines, so only its verdict is written.
    if (pass == 0 || std::fabs(r.Nmin - r.Nmax) > 0.001) {
      Line(o, load);
      Line(o, B(223) + S[5] + " = " + F(8, 2, Nu) + B(75) + S[6] + " = " + F(8, 2, Mu) + B(73));
    }
    if (pass == 1) {
      velt::SetVerdictText(o, B(77), r.VyhovujeUnosnost && r.VyhovujeVyztuzeni);
      Line(o, "");
    }
  }
}
