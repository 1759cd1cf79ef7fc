// The vertical capacity of a pile record: the floating pile from bearing-capacity factors and
// shaft friction layer by layer, the limit load-settlement curve from regression coefficients,
// and the end-bearing pile on incompressible subsoil; their ratings and reports.
#include "Pilota_Base.h"

#include "ComUtils.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_NumSupp.h"
#include "QL_ReportItem.h"
#include "QL_Vrstva_1D.h"
#include "QL_Vystup_Supp.h"
#include "String_Common.h"
#include "gg_geom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using velt::report::IVeltVystup;
using velt::com::ComPtr;
constexpr double kPi = std::numbers::pi;

// N is the number listed in PilotaBaseCzechTexts, so B(15) is " kN". V reads the list of
// PilotaVypoctySvIncCzechTexts in the same way, and renumbering either list changes the lines
// written here.
std::string B(std::int32_t N) { return velt::ReportText(PilotaBaseTextBase + N); }
std::string V(std::int32_t N) { return velt::ReportText(PilotaVypoctySvIncTextBase + N); }
std::string F(std::int32_t Width, std::int32_t Decimals, double X) { return velt::FloatToFixedStr(Width, Decimals, X); }

void Line(IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }
void Warning(IVeltVystup* Doc, const std::string& Text) { WriteOutputWarning(Doc, Text); }

// The returned ComPtr holds the new section for the caller. Callers still test it before writing,
// so a null section only drops that part of the report.
ComPtr<IVeltVystup> Section(IVeltVystup* Doc, const std::string& Title, std::int32_t Kind) {
  ComPtr<IVeltVystup> section;
  velt::com::OleCheck(Doc->AddSection(Title.c_str(), Kind, section.Put()));
  return section;
}

// There is one column per sample string, so the rows that follow need as many cells as Samples has
// entries. The caller ends the table.
void BeginTable(IVeltVystup* Doc, const std::vector<const char*>& Samples) {
  velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
  velt::com::OleCheck(Doc->SetColumnCount(static_cast<std::int32_t>(Samples.size())));
  for (std::size_t c = 0; c < Samples.size(); ++c)
    velt::com::OleCheck(Doc->SetColumn(static_cast<std::int32_t>(c), Samples[c], velt::report::AlignRight, 0));
}

// The pile's concrete: design compressive strength and modulus [MPa].
velt::materials::OwnMaterialValues Concrete(const TPilotaBase& Document) {
  return velt::materials::ValuesOf(Document.GetMaterial().Beton.Get());
}

// One limit-curve point: the load at settlement S [mm].
double CurveLoad(const TPilota_SvislaUnos& R, double S) {
  // Beyond sy the curve is a straight line from (sy, Qyu) to (25, Qpu), before it a parabola. With
  // sy 5, Qyu 1000 and Qpu 1500, S 15 gives 1000 + 500 / 20 * 10 = 1250 and S 1.25 gives
  // sqrt(0.25) * 1000 = 500.
  if (S > R.sy) return R.Qyu + (R.Qpu - R.Qyu) / (25.0 - R.sy) * (S - R.sy);
  return R.sy > 0 ? std::sqrt(S / R.sy) * R.Qyu : 0.0;
}

}  // namespace

// ---- Factors -----------------------------------------------------------------------------------

namespace velt::pilota {

// PhiD is in radians. For 30 degrees Nd = 3 * exp(1.814) = 18.4, Nc = 17.4 / 0.577 = 30.1 and Nb =
// 1.5 * 17.4 * 0.577 = 15.1.
TFaktoryUnosnosti FaktoryUnosnosti(double PhiD) {
  TFaktoryUnosnosti f;
  // Without friction the factors are exact: N_d 1, N_c pi + 2, N_b 0 (the general formulas leave
  // rounding residues there, such as an N_b of -0.00 in the report).
  if (PhiD == 0.0) {
    // Only Nc is set; the other two factors keep the values the struct starts with. Returning here
    // also avoids the division by t, which is zero for this angle.
    f.Nc = kPi + 2;
    return f;
  }
  const double t = std::tan(PhiD);
  f.Nd = std::pow(std::tan(kPi / 4 + PhiD / 2), 2) * std::exp(kPi * t);
  f.Nc = (f.Nd - 1) / t;
  f.Nb = 1.5 * (f.Nd - 1) * t;
  return f;
}

// Phi is in degrees, and 12 itself still takes the larger divisor: 12 becomes 12 / 1.5 = 8.
double GamaFi(double Phi) { return Phi > 12.0 ? 1.4 : 1.5; }

// The limits are not alike: exactly 6 gives 1.1 and exactly 4 gives 1.05, but exactly 2 already
// gives 1.05.
double K1(double D) {
  if (D > 6) return 1.15;
  if (D > 4) return 1.1;
  if (D >= 2) return 1.05;
  return 1.0;
}

// Depth is the lower edge of a slice below the finished ground. FloatingPile splits its layers at
// 1, 2 and 3 m so that one factor holds for a whole slice.
double GamaR2(double Depth) {
  if (Depth <= 1) return 1.3;
  if (Depth <= 2) return 1.2;
  if (Depth <= 3) return 1.1;
  return 1.0;
}

double CurveI1(double Lambda) {
  static constexpr std::array<std::array<double, 2>, 5> p{{{1, 0.4}, {2, 0.3}, {5, 0.2}, {15, 0.1}, {25, 0.07}}};
  // The last point is only approached: just under 25 the result is near 0.07, from 25 on it is 0.
  // LoadSettlementCurve stops at that slenderness before it uses the factor.
  if (Lambda >= 25) return 0.0;
  // The search finds the segment whose right end is not below Lambda. For 10 it stops at k = 3,
  // between (5, 0.2) and (15, 0.1), which gives 0.15.
  std::size_t k = 1;
  while (k + 1 < p.size() && Lambda > p[k][0]) ++k;
  return velt::LinearInterpolate(p[k - 1][0], p[k][0], Lambda, p[k - 1][1], p[k][1]);
}

// Each row of y belongs to the class at the same place in classes, each column to the depth ratio
// in x. For class 10 and Hr 1.6 the segment is 1.5 to 1.75, so the result is 0.68 + 0.1 * 0.1 /
// 0.25 = 0.72.
double CurveRh(std::int32_t Class, double Hr) {
  static constexpr std::array<double, 8> x{1.0, 1.125, 1.25, 1.5, 1.75, 2.0, 4.0, 8.0};
  static constexpr std::array<std::array<double, 8>, 5> y{{{0.0, 0.07, 0.12, 0.3, 0.38, 0.44, 0.75, 1.0},
                                                          {0.1, 0.2, 0.3, 0.48, 0.57, 0.62, 0.8, 1.0},
                                                          {0.2, 0.4, 0.5, 0.65, 0.72, 0.78, 0.88, 1.0},
                                                          {0.25, 0.45, 0.56, 0.68, 0.78, 0.82, 0.92, 1.0},
                                                          {0.3, 0.54, 0.6, 0.77, 0.84, 0.86, 0.94, 1.0}}};
  static constexpr std::array<std::int32_t, 5> classes{1, 2, 5, 10, 25};
  if (Hr >= 8) return 1.0;
  const auto row = std::find(classes.begin(), classes.end(), Class);
  // A class without a row must not reach the indexing below, where classes.end() would mean row 5
  // of a table with rows 0 to 4. CurveBetweenClasses passes only the five listed classes.
  if (row == classes.end()) RaiseInternalError("Pilota_VypoctySvInc", 1);
  const std::array<double, 8>& o = y[static_cast<std::size_t>(row - classes.begin())];
  // Bounded: a depth that is no number (a damaged file) takes the last segment.
  std::size_t k = 1;
  while (k + 1 < x.size() && !(x[k] > Hr)) ++k;
  // A ratio below 1 would give a negative step; the max holds it at the row's first value. With
  // 0.0 as the first argument, std::max also turns a NaN step into 0, so the result is then o[k -
  // 1].
  return o[k - 1] + std::max(0.0, (Hr - x[k - 1]) * (o[k] - o[k - 1]) / (x[k] - x[k - 1]));
}

double CurveRk(std::int32_t Class, double K) {
  using Points = std::vector<std::array<double, 2>>;
  // The rows have different lengths, hence vectors, built once on the first call. Each row starts
  // at 100 and ends at 10000, the range to which K is held.
  static const std::array<Points, 5> points{
      Points{{100, 1.0}, {10000, 1.0}},
      Points{{100, 1.08}, {250, 1.0}, {10000, 1.0}},
      Points{{100, 1.18}, {200, 1.13}, {500, 1.07}, {1500, 1.0}, {10000, 1.0}},
      Points{{100, 1.3}, {200, 1.24}, {500, 1.15}, {1000, 1.04}, {1500, 1.0}, {10000, 1.0}},
      Points{{100, 1.8}, {200, 1.6}, {300, 1.4}, {500, 1.3}, {1500, 1.18}, {2000, 1.12}, {5000, 1.0}, {10000, 1.0}}};
  static constexpr std::array<std::int32_t, 5> classes{1, 2, 5, 10, 25};
  if (K >= 10000) return 1.0;
  // A smaller ratio takes the value at 100, so the first segment is not extended to the left.
  K = std::max(K, 100.0);
  const auto row = std::find(classes.begin(), classes.end(), Class);
  if (row == classes.end()) RaiseInternalError("Pilota_VypoctySvInc", 2);
  const Points& p = points[static_cast<std::size_t>(row - classes.begin())];
  // For class 25 and K 400 the search stops at k = 3, between (300, 1.4) and (500, 1.3), and the
  // result is 1.35.
  std::size_t k = 1;
  while (k + 1 < p.size() && K > p[k][0]) ++k;
  return velt::LinearInterpolate(p[k - 1][0], p[k][0], K, p[k - 1][1], p[k][1]);
}

// Factor is evaluated for the two classes around Lambda and the results are mixed linearly. With
// CurveRh, Lambda 7 and Value 2.0, classes 5 and 10 give 0.78 and 0.82, so the result is 0.78 +
// 0.4 * 0.04 = 0.796. Outside 1 to 25 the formula would extrapolate, so LoadSettlementCurve
// returns before calling it there.
double CurveBetweenClasses(double Lambda, double (*Factor)(std::int32_t, double), double Value) {
  std::int32_t low = 10, high = 25;
  if (Lambda < 2) low = 1, high = 2;
  else if (Lambda < 5) low = 2, high = 5;
  else if (Lambda < 10) low = 5, high = 10;
  const double a = Factor(low, Value), b = Factor(high, Value);
  return a + (Lambda - low) / (high - low) * (b - a);
}

double EndBearingIwp(double Lambda, double K, std::int32_t& Code) {
  // Code 4 is the ordinary result, 2 means that K was raised to 100, and 1 that Lambda is above
  // 25. The slenderness test comes last, so 1 replaces 2 when both hold. WriteSvislaUnos chooses
  // its text by this code.
  Code = 4;
  if (K < 100) {
    K = 100;
    Code = 2;
  }
  if (Lambda > 25) Code = 1;
  // Code has to be set before this return. A slenderness below 1 continues the first table row,
  // which is 1.0 throughout.
  if (K > 10000 || Lambda < 1) return 1.0;
  TTable2DKeys rows{1, 3, 5, 10, 25}, columns{100, 200, 500, 1000, 2000, 5000, 10000};
  TTable2DValues values{{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
                        {0.92, 0.97, 0.99, 1.0, 1.0, 1.0, 1.0},
                        {0.88, 0.92, 0.97, 0.98, 0.99, 1.0, 1.0},
                        {0.75, 0.84, 0.92, 0.96, 0.98, 1.0, 1.0},
                        {0.4, 0.57, 0.75, 0.84, 0.92, 0.97, 0.99}};
  std::int32_t column_flag = 0, row_flag = 0;
  // Rows go by slenderness, columns by K; Lambda 10 and K 500 meet at 0.92. A Lambda above 25
  // takes the last row, but Code 1 keeps the writer from printing the result.
  return InterpolateTable2D(column_flag, row_flag, rows, 7, 5, values, columns, K, std::min(Lambda, 25.0));
}

// A load equal to Qpu is still on the curve, at 25 mm. The analysis and the writer both ask here,
// so a printed settlement and the warning exclude each other.
bool LoadBeyondCurve(const TPilota_SvislaUnos& R) { return R.Vd > R.Qpu; }

}  // namespace velt::pilota

// ---- Analysis ----------------------------------------------------------------------------------

void TPilotaFaze::ComputeSvislaUnos(std::int32_t Index, IVeltVystup* Summary, IVeltVystup* Report) {
  TPilotaBase* document = GetPilotaBase();
  if (!document) return;
  // Index counts from 1. The static_cast checks nothing, so the list must hold TPilota_SvislaUnos
  // records.
  auto& record = static_cast<TPilota_SvislaUnos&>(*SvislaUnos->At(Index - 1));
  // Vd has to be known before the switch: the settlements in LoadSettlementCurve and
  // EndBearingPile are computed from it.
  record.Vd = DesignVerticalForce(record.ZatezStav);
  switch (record.TypVypoctu) {
    case TPilota_SvislaUnos::kTeorieMS: FloatingPile(record, Report); break;
    case TPilota_SvislaUnos::kZatezovaciKrivka: LoadSettlementCurve(record, Report); break;
    case TPilota_SvislaUnos::kOprena: EndBearingPile(record); break;
    default: return;
  }
  // The limit curve sets no Uvd, so it gets no rating. For the other two types the rating must
  // come before the writing, which prints Vyhovuje.
  if (record.TypVypoctu != TPilota_SvislaUnos::kZatezovaciKrivka)
    velt::UtilisationPercent(record.Vyuziti, record.Vyhovuje, record.Vd, record.Uvd);
  if (Report) {
    if (record.TypVypoctu == TPilota_SvislaUnos::kOprena) {
      // EndBearingPile writes no intermediate section, so its results go straight into the report.
      // The other types open a results section after their intermediate values.
      WriteSvislaUnos(record, Report, true);
    } else {
      ComPtr<IVeltVystup> results = Section(Report, B(58), 21);
      if (results) WriteSvislaUnos(record, results.Get(), true);
    }
  }
  if (Summary) WriteSvislaUnos(record, Summary, false);
}

// The base is computed first because the shaft needs Lp, which follows from the base factor Nd.
// The intermediate values are written along the way, and only when Report gives a section.
void TPilotaFaze::FloatingPile(TPilota_SvislaUnos& R, IVeltVystup* Report) {
  using namespace velt::pilota;
  const TPilotaGeometrie& g = GetPilotaBase()->GetGeometrie();
  const double zh = g.HlavaHloubka(), zp = g.PataHloubka(), D = g.DelkaVZemi(), ht = g.hz;
  const double d = g.PrumerZivira, db = g.PrumerVPate;
  ComPtr<IVeltVystup> mez;
  if (Report) mez = Section(Report, V(27), 20);

  // Base resistance from the soil below the toe.
  std::unique_ptr<TQLVrstva1DList> base = CreateVrstvyToDepth(ht, 1000.0);
  // With a boundary at the toe each slice lies wholly above or below it, so the mean weight
  // further down takes no part of a layer that runs past the toe.
  base->SplitAt(zp);
  base->SplitAt(zh);
  // If there are no layers these stay 0; gbar is then 0 too, and with it Rd and the base
  // resistance.
  double phi = 0, c = 0, gama = 0;
  if (base->GetCount() > 0) {
    const std::int32_t at = std::min(base->IndexAtDepth(zp), base->GetLastIndex());
    const TQLVrstva1D& toe = *base->GetVrstva(at);
    phi = toe.Fi, c = toe.C, gama = toe.Gama;
  }
  // The design angle is turned from degrees into radians here: 30 / 1.4 = 21.43 degrees = 0.374.
  // The shaft loop keeps its angle in degrees for the table.
  const double phid = phi / GamaFi(phi) * kPi / 180, cd = c / 2.0, gamad = gama / 1.0;
  const TFaktoryUnosnosti n = FaktoryUnosnosti(phid);
  double sum_t = 0, sum_tg = 0;
  for (std::int32_t i = base->GetBaseIndex(); i <= base->GetLastIndex(); ++i)
    if (base->MidInRange(i, zp, ht)) {
      const TQLVrstva1D& l = *base->GetVrstva(i);
      sum_t += l.Mocnost;
      sum_tg += l.Mocnost * l.Gama;
    }
  // The mean weight is weighted by thickness: 2 m of 18 and 3 m of 20 give 96 / 5 = 19.2.
  const double gbar = sum_t > 0 ? sum_tg / sum_t : 0.0;
  const double Rd = (1 + std::sin(phid)) * gbar * D * n.Nd + 1.2 * cd * n.Nc + 0.7 * gamad * (d / 2) * n.Nb;
  // The shaft area counts in full, the widening at the toe by 60 %. For d 1 and db 1.5 this is
  // 0.785 + 0.6 * 0.982 = 1.374.
  const double As = kPi * d * d / 4 + 0.6 * (kPi * db * db / 4 - kPi * d * d / 4);
  const double k1 = K1(D);
  R.Ubd = k1 * As * Rd;
  // Friction is left out over this length above the toe. Nd 18.4 and d 1 give 6.97 / 4 = 1.74 m.
  const double Lp = std::pow(n.Nd, 2.0 / 3.0) * d / 4;
  if (mez) {
    IVeltVystup* m = mez.Get();
    WriteOutputHeading(m, V(1));
    Line(m, V(2));
    Line(m, V(3) + F(6, 2, n.Nc));
    Line(m, V(4) + F(6, 2, n.Nd));
    Line(m, V(5) + F(6, 2, n.Nb));
    Line(m, V(6) + F(6, 2, k1));
    Line(m, V(7) + F(6, 2, Rd) + V(8));
    Line(m, V(9) + F(6, 2, As) + V(10));
    Line(m, "");
    Line(m, V(11));
    Line(m, V(12) + F(6, 2, Lp) + V(13));
    Line(m, "");
    // This table stays open for the shaft loop, which adds the rows, and is ended after it.
    BeginTable(m, {"1234567", "1234567", "1234567", "1234567", "1234567", "1234567", "1234567", "12345687"});
    velt::WriteReportRow(m, velt::kOutputBlue, {V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21)});
    velt::WriteReportRow(m, velt::kOutputBlue, {V(22), V(22), V(23), V(24), V(25), " [-]  ", V(24), V(26)});
  }

  // Shaft resistance layer by layer below the finished ground, down to the shortened length.
  std::unique_ptr<TQLVrstva1DList> shaft = CreateVrstvyToDepth(ht, zp - Lp);
  // The head, the steps of GamaR2 and the 10 m limit of the weight factor become slice boundaries,
  // so each slice has one value of each.
  for (double z : {zh, ht + 1, ht + 2, ht + 3, ht + 10}) shaft->SplitAt(z);
  double sigma = 0, sigma_prev = 0, depth = 0;
  R.Ufd = 0;
  for (std::int32_t i = shaft->GetBaseIndex(); i <= shaft->GetLastIndex(); ++i) {
    const TQLVrstva1D& l = *shaft->GetVrstva(i);
    // Slices above the finished ground are skipped before depth and sigma grow, so both are
    // counted from that ground.
    if (!(l.Stred > ht)) continue;
    const double fid = l.Fi / GamaFi(l.Fi), cdl = l.C / 2.0;
    depth += l.Mocnost;
    // The slices below 10 m count with 1.2 times their weight: 2 m of 20 add 48 instead of 40.
    sigma += l.Gama * l.Mocnost * (depth > 10 ? 1.2 : 1.0);
    const double gr2 = GamaR2(depth);
    // Above a head sunk below the ground the soil adds to sigma but touches no pile, so it gives
    // no friction.
    const bool friction = l.Stred > std::max(zh, ht);
    // The stress is the mean of the slice's top and bottom. With 20 and 60, fid 20, Koef_k 1, cdl
    // 10 and gr2 1.2, fs = 40 * 0.364 + 8.33 = 22.9.
    const double fs =
        friction ? (sigma + sigma_prev) / 2 * std::tan(fid * kPi / 180 / R.Koef_k) + cdl / gr2 : 0.0;
    const double ufdi = kPi * d * l.Mocnost * fs;
    R.Ufd += ufdi;
    // This is kept for slices without friction too, so that the first one with friction starts
    // from the stress at its top.
    sigma_prev = sigma;
    if (mez && friction)
      velt::WriteReportRow(mez.Get(), velt::kOutputBlack,
                           {F(3, 2, depth), F(3, 2, l.Mocnost), F(3, 2, fid), F(3, 2, cdl), F(3, 2, l.Gama),
                            F(3, 2, gr2), F(3, 2, fs), F(3, 2, ufdi)});
  }
  if (mez) {
    velt::com::OleCheck(mez->EndTable());
    Line(mez.Get(), "");
  }
  R.Uvd = R.Ufd + R.Ubd;
}

void TPilotaFaze::LoadSettlementCurve(TPilota_SvislaUnos& R, IVeltVystup* Report) {
  using namespace velt::pilota;
  TPilotaBase& document = *GetPilotaBase();
  // The record's layers are matched to the pile before they are read; the sums below rely on them.
  document.SyncPileLayers(R.GetVrstvy());
  const TPilotaGeometrie& g = document.GetGeometrie();
  const TVrstvyPilotList& layers = R.GetVrstvy();
  const double L = g.DelkaZivira, d = g.PrumerZivira, db = g.PrumerVPate, ht = g.hz, zp = g.PataHloubka();
  // A head standing above the ground shortens the length, a sunk one does not lengthen it: L 10
  // gives 8.5 for Vysazeni 1.5 and 10 for -2.
  const double l = std::min(L, L - g.Vysazeni);
  const double lambda = l / d;
  // The results are cleared first, so that an early return leaves no values of a previous run
  // behind its code.
  R.Qsu = R.q0 = R.qs = R.Beta = R.I1 = R.Rk = R.Rh = R.Es = 0;
  R.Qyu = R.sy = R.Qbu = R.Qpu = R.SVd = 0;
  R.KrivkaS.fill(0);
  R.KrivkaR.fill(0);
  // A pile that does not reach into the ground has no slenderness to speak of.
  if (!(l > 0) || layers.GetCount() == 0) {
    R.Vysledek = 0;
    return;
  }
  double sum_q = 0, sum_e = 0;
  for (std::int32_t i = 0; i < layers.GetCount(); ++i) {
    const TVrstvaZivira& layer = *layers.At(i);
    const double z = ht + (layer.Od + layer.Do) / 2;
    // The friction falls with the diameter and rises with depth: a 60, b 30, d 1 and z 2 give 45.
    // At or above level zero the depth term is dropped, which avoids dividing by z, and a negative
    // value counts as none.
    const double q = z > 0 ? std::max(0.0, layer.KoefA - layer.KoefB * d / z) : std::max(0.0, layer.KoefA);
    sum_q += layer.Mocnost * q;
    sum_e += layer.Mocnost * layer.Es;
  }
  R.qs = sum_q / l;
  // Without friction Beta would be 1, or 0 / 0 when q0 is 0 as well, and Qyu could not be divided
  // by 1 - Beta.
  if (R.qs < 1e-6) {
    R.Vysledek = 3;
    return;
  }
  R.Es = sum_e / l;
  // Es divides in Rk and in sy, so it must not be zero.
  if (R.Es < 1e-6) {
    R.Vysledek = 5;
    return;
  }
  const double zb = ht + layers.At(layers.GetCount() - 1)->Do;
  R.q0 = std::max(0.0, R.e - db * R.f / zb);
  // Beta is the share of the load carried by the base. With q0 900, qs 50, zb 9 and db 1 it is 900
  // / (900 + 1800) = 1/3, so Qyu is 1.5 times Qsu.
  R.Beta = R.q0 / (R.q0 + 4 * zb * R.qs / db);
  // sum_q already contains the thicknesses, so only the circumference is missing.
  R.Qsu = 0.7 * kPi * d * sum_q;
  R.Qyu = R.Qsu / (1 - R.Beta);
  R.I1 = CurveI1(lambda);
  // Both slenderness limits come before CurveBetweenClasses, whose classes run from 1 to 25. Qsu,
  // Qyu and Beta are set by now, while sy and the curve stay 0.
  if (lambda < 1) {
    R.Vysledek = 0;
    return;
  }
  if (lambda >= 25) {
    R.Vysledek = 1;
    return;
  }
  const TSedVoda& water = GetVoda();
  // Without JeNP the ratio 100 lies beyond the table of CurveRh, so Rh becomes 1.
  const double hr = water.JeNP ? water.HloubkaNP / zp : 100.0;
  R.Rh = CurveBetweenClasses(lambda, CurveRh, hr);
  R.Rk = CurveBetweenClasses(lambda, CurveRk, Concrete(document).modulus / R.Es);
  // With kN, m and MPa the quotient comes out in mm. I1 0.15, Rh 1, Rk 1.1, Qyu 2000, d 1 and Es
  // 20 give 16.5 mm.
  R.sy = R.I1 * R.Rh * R.Rk * R.Qyu / (d * R.Es);
  // The base load Beta * Qyu at sy is scaled in proportion to 25 mm. Beta 0.2, Qyu 2000 and sy
  // 16.5 give 400 * 25 / 16.5 = 606.
  R.Qbu = R.sy > 0 ? R.Beta * R.Qyu * 25 / R.sy : 0.0;
  R.Qpu = R.Qbu + R.Qsu;
  // The curve ends at the total capacity (25 mm, Qpu): a heavier load has no settlement on it, and
  // without base resistance (e, f giving no base stress) the capacity is the yield load itself.
  if (LoadBeyondCurve(R))
    R.SVd = 0;
  else if (R.Vd >= R.Qyu)
    R.SVd = R.Qpu > R.Qyu ? R.sy + (R.Vd - R.Qyu) / (R.Qpu - R.Qyu) * (25 - R.sy) : R.sy;
  else
    R.SVd = R.Qyu > 0 ? (R.Vd / R.Qyu) * (R.Vd / R.Qyu) * R.sy : 0.0;
  // The points lie 0.625 mm apart, so point 40 falls on 25 mm.
  for (std::int32_t i = 0; i < TPilota_SvislaUnos::kBodyKrivky; ++i) {
    R.KrivkaS[static_cast<std::size_t>(i)] = 25.0 * i / 40;
    R.KrivkaR[static_cast<std::size_t>(i)] = CurveLoad(R, 25.0 * i / 40);
  }
  R.Vysledek = 4;
  if (!Report) return;

  if (ComPtr<IVeltVystup> input = Section(Report, V(28), 25)) {
    IVeltVystup* o = input.Get();
    WriteOutputHeading(o, V(29));
    Line(o, "");
    BeginTable(o, {"123456", "1234567", "1234567", "1234567", "1234567", "1234567890", "1234567890"});
    velt::WriteReportRow(o, velt::kOutputBlue, {V(30), V(31), V(32), V(15), V(33), V(34), V(34)});
    velt::WriteReportRow(o, velt::kOutputBlue, {V(35), V(22), V(36), V(22), V(37), V(38), V(39)});
    for (std::int32_t i = 0; i < layers.GetCount(); ++i) {
      const TVrstvaZivira& layer = *layers.At(i);
      velt::WriteReportRow(o, velt::kOutputBlack,
                           {std::to_string(i + 1) + "  ", F(3, 2, layer.Od) + " ", F(3, 2, layer.Do) + " ",
                            F(3, 2, layer.Mocnost) + " ", F(3, 2, layer.Es), F(3, 2, layer.KoefA) + "  ",
                            F(3, 2, layer.KoefB) + "  "});
    }
    velt::com::OleCheck(o->EndTable());
    Line(o, V(40) + F(7, 1, R.e));
    Line(o, V(41) + F(7, 1, R.f));
    Line(o, "");
  }
  if (ComPtr<IVeltVystup> mez = Section(Report, V(27), 20)) {
    IVeltVystup* o = mez.Get();
    WriteOutputHeading(o, V(43));
    Line(o, V(44) + F(8, 2, R.Qsu) + V(45));
    Line(o, V(46) + F(8, 2, R.q0) + V(8));
    Line(o, V(47) + F(8, 2, R.qs) + V(8));
    Line(o, V(48) + F(8, 2, R.Es) + V(49));
    Line(o, V(50) + F(8, 2, R.Beta));
    Line(o, "");
    Line(o, V(51));
    Line(o, V(52) + F(8, 2, R.I1));
    Line(o, V(53) + F(8, 2, R.Rk));
    Line(o, V(54) + F(8, 2, R.Rh));
    Line(o, "");
    WriteOutputHeading(o, V(55));
    BeginTable(o, {"1234567", "123456789"});
    velt::WriteReportRow(o, velt::kOutputBlue, {V(56), V(57)});
    velt::WriteReportRow(o, velt::kOutputBlue, {V(58), V(59)});
    // The eleven rows from 0 to 25 mm are computed afresh in steps of 2.5 mm and do not read the
    // stored points.
    for (int i = 0; i <= 10; ++i)
      velt::WriteReportRow(o, velt::kOutputBlack, {F(3, 1, 2.5 * i) + " ", F(3, 2, CurveLoad(R, 2.5 * i))});
    velt::com::OleCheck(o->EndTable());
    Line(o, "");
  }
}

void TPilotaFaze::EndBearingPile(TPilota_SvislaUnos& R) {
  TPilotaBase& document = *GetPilotaBase();
  document.SyncPileLayers(R.GetVrstvy());
  const TPilotaGeometrie& g = document.GetGeometrie();
  const velt::materials::OwnMaterialValues concrete = Concrete(document);
  const double Ab = kPi * g.PrumerVPate * g.PrumerVPate / 4;
  // The order follows BetonazZivira and texts 26 to 28: cast dry, cast under water or slurry,
  // steel casing left in place.
  static constexpr double factors[] = {0.6, 0.5, 0.8};
  // MPa times m2 is MN, hence the 1000 for kN. A 1 m toe with strength 10 and type 0 gives 0.785 *
  // 10 * 1000 * 0.6 = 4712. A type outside 0 to 2 gives no capacity and is kept out of the array.
  R.Uvd = R.BetonazZivira >= 0 && R.BetonazZivira <= 2
              ? Ab * concrete.compressive * 1000 * factors[R.BetonazZivira]
              : 0.0;
  R.Iwp = R.s = 0;
  double sum = 0;
  const TVrstvyPilotList& layers = R.GetVrstvy();
  for (std::int32_t i = 0; i < layers.GetCount(); ++i) sum += layers.At(i)->Es * layers.At(i)->Mocnost;
  // Es is a divisor below. Uvd is already set, but code 5 makes the writer print only the warning.
  if (sum < 1e-6) {
    R.Es = 0;
    R.Vysledek = 5;
    return;
  }
  R.Es = sum / g.DelkaVZemi();
  const double lambda = g.DelkaZivira / g.PrumerZivira;
  R.Iwp = velt::pilota::EndBearingIwp(lambda, concrete.modulus / R.Es, R.Vysledek);
  // The result is in mm: 10 m, Iwp 0.9, Vd 2000, Ab 0.785 and modulus 30000 give 18000 / 23562 =
  // 0.76.
  R.s = concrete.modulus > 0 ? g.DelkaZivira * R.Iwp * R.Vd / (Ab * concrete.modulus) : 0.0;
}

// ---- Result writer -----------------------------------------------------------------------------

void TPilotaFaze::WriteLoadLine(const TPilota_SvislaUnos& R, IVeltVystup* Output) {
  if (R.ZatezStav == 0) {
    Line(Output, B(11));
    return;
  }
  const TSedZatizeniList& loads = GetZatizeni();
  // ZatezStav counts from 1 and 0 means automatic choice, so the number is shifted to the base of
  // the list. A number that is no longer in the list prints with empty brackets.
  const std::int32_t index = loads.GetBaseIndex() + R.ZatezStav - 1;
  const std::string name = loads.ValidIndex(index) ? loads.GetItem(index)->Nazev : std::string();
  Line(Output, B(12) + std::to_string(R.ZatezStav) + ".(" + name + ")");
}

void TPilotaFaze::WriteSvislaUnos(const TPilota_SvislaUnos& R, IVeltVystup* O, bool Full) {
  // The capacity against the force with the decimals at which the two part in the verdict's order
  // (up to six for a pass; a pass that ties further reads as equal), the sign read off the printed
  // values, so that the line is true as printed and agrees with the verdict below it.
  const auto comparison = [&](std::int32_t Label) {
    std::int32_t d = velt::ComparisonDecimals(R.Uvd, R.Vd, R.Vyhovuje, 2);
    if (R.Vyhovuje && d > 6) d = 2;
    const std::string sign = velt::PrintedComparisonSign(R.Uvd, R.Vd, d);
    // Texts 20 and 22 hold the unit and the sign together; any other sign is joined to the bare
    // unit.
    const std::string between = sign == " > " ? B(20) : sign == " < " ? B(22) : B(15) + sign;
    Line(O, B(Label) + F(8, d, R.Uvd) + between + F(8, d, R.Vd) + B(21));
  };
  switch (R.TypVypoctu) {
    case TPilota_SvislaUnos::kTeorieMS:
      WriteOutputHeading(O, B(Full ? 9 : 10));
      if (Full) {
        WriteLoadLine(R, O);
        Line(O, B(13) + F(8, 2, R.Koef_k));
      }
      Line(O, "");
      Line(O, B(14) + F(8, 2, R.Ufd) + B(15));
      Line(O, B(16) + F(8, 2, R.Ubd) + B(15));
      Line(O, "");
      Line(O, B(17) + F(8, 2, R.Uvd) + B(15));
      Line(O, B(18) + F(8, 2, R.Vd) + B(15));
      Line(O, "");
      comparison(19);
      Line(O, "");
      velt::SetVerdictText(O, B(23), R.Vyhovuje);
      Line(O, "");
      break;
    case TPilota_SvislaUnos::kZatezovaciKrivka: {
      WriteOutputHeading(O, B(44));
      // The short form puts a blank line between heading and warnings; the full form does not.
      const auto message = [&](std::initializer_list<std::int32_t> Texts) {
        if (!Full) Line(O, "");
        for (std::int32_t t : Texts) Warning(O, B(t));
        Line(O, "");
      };
      // These codes come from LoadSettlementCurve: 0 and 1 for a slenderness outside the curves, 3
      // for no friction, 5 for no modulus, 4 for a finished curve.
      switch (R.Vysledek) {
        case 0: message({53, 52}); break;
        case 1: message({42, 52}); break;
        case 3:
          if (Full) message({54, 55, 56});
          else message({54, 55, 56, 57});
          break;
        case 5: message({40, 41}); break;
        case 4:
          Line(O, B(45) + F(8, 2, R.Qyu) + B(15));
          Line(O, B(46) + F(8, 2, R.sy) + B(35));
          Line(O, "");
          Line(O, B(47));
          Line(O, B(48) + F(8, 2, R.Qbu) + B(15));
          Line(O, B(49) + F(8, 2, R.Qpu) + B(15));
          Line(O, "");
          if (velt::pilota::LoadBeyondCurve(R)) {
            Warning(O, B(63) + F(5, 1, R.Vd) + B(64) + F(8, 2, R.Qpu) + B(15) + ",");
            Warning(O, B(66));
            // With q0 at 0 Beta and Qbu are 0 as well, so Qpu is only the shaft load; this line
            // gives that reason.
            if (R.q0 <= 0) Warning(O, B(70));
            Line(O, "");
          } else if (R.Vd > 1) {
            // Loads of 1 kN or less get no settlement line.
            Line(O, B(50) + F(5, 1, R.Vd) + B(51) + F(4, 1, R.SVd) + B(35));
            Line(O, "");
          }
          break;
        default: break;
      }
      break;
    }
    case TPilota_SvislaUnos::kOprena:
      WriteOutputHeading(O, B(Full ? 24 : 25));
      if (!Full) Line(O, "");
      // Here the codes are those of EndBearingIwp, and 1 means a slenderness above 25 only.
      // Capacity and settlement were computed but are not printed.
      if (R.Vysledek == 1) {
        Warning(O, B(42));
        Warning(O, B(43));
      } else if (R.Vysledek == 2 || R.Vysledek == 4) {
        if (Full) WriteLoadLine(R, O);
        // The type is added to the text number: 0 gives text 26, 2 gives text 28.
        if (R.BetonazZivira >= 0 && R.BetonazZivira <= 2) Line(O, B(26 + R.BetonazZivira));
        Line(O, "");
        Line(O, B(29) + F(5, 2, R.Es) + B(30));
        if (Full && R.Vysledek == 2) {
          Warning(O, B(31));
          Warning(O, B(32));
        }
        Line(O, B(33) + F(5, 2, R.Iwp));
        Line(O, B(34) + F(5, 2, R.s) + B(35));
        Line(O, "");
        Line(O, B(36) + F(8, 2, R.Uvd) + B(15));
        Line(O, B(37) + F(8, 2, R.Vd) + B(15));
        Line(O, "");
        comparison(38);
        Line(O, "");
        velt::SetVerdictText(O, B(39), R.Vyhovuje);
        Line(O, "");
      } else if (R.Vysledek == 5) {
        Warning(O, B(40));
        Warning(O, B(41));
      }
      break;
    default: break;
  }
}
