// The anchors' internal stability on the deep slip line: for every anchor the soil block between
// the wall, the terrain, a fictitious vertical wall through the anchor's root and the straight
// slip line from the wall toe to the root; its equilibrium gives the largest anchor force the
// block carries, and that force over the anchor's force is the anchor's degree of stability.
#include "Dud2_Base.h"

#include "OutputStyles.h"
#include "QL_Vrstva_1D.h"
#include "QL_Vystup_Supp.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::string StabText(std::int32_t N) { return velt::ReportText(Dud2StabTextBase + N); }
constexpr double kDeg = std::numbers::pi / 180;
double Tan(double Deg) { return std::tan(Deg * kDeg); }

struct TLayer {
  double Top, Thickness, Fi, Gama;
};

// The block checks on the stage's layers, water and terrain.
struct TBlockCheck {
  std::vector<TLayer> L;  // from the top, index 0 = layer 1
  double H = 0;
  std::int32_t WaterKind = 0;
  double H1 = 0;
  std::int32_t TerrainKind = 0;
  double N = 0, Hb = 0, Lb = 0;
  const TQLPritizeniList* Surcharges = nullptr;

  // The deepest layer (0-based) whose top is not below Depth.
  std::size_t LayerAt(double Depth) const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < L.size(); ++i)
      if (L[i].Top <= Depth + 1e-12) n = i;
    return n;
  }

  double MeanFrictionAngle(double D1, double D2) const {
    if (D1 < 0 || D2 < 0) velt::RaiseInternalError("Dud2_VnitrStab", 1, "záporná hloubka");
    const double b = std::max(D1, D2), a = std::min(D1, D2);
    std::size_t n = LayerAt(b);
    if (b - a < 1e-6) return L[n].Fi;
    double S = (b - L[n].Top) * Tan(L[n].Fi);
    while (a < L[n].Top && n > 0) {
      --n;
      S += L[n].Thickness * Tan(L[n].Fi);
    }
    S -= (a - L[n].Top) * Tan(L[n].Fi);
    return std::atan(S / (b - a)) / kDeg;
  }

  double SliceWeight(std::size_t I, bool Surcharge, double X0, double X, double HA, double HB) const {
    if (X0 < 0 || X < 0) velt::RaiseInternalError("Dud2_VnitrStab", 2, "záporná souřadnice x");
    const double hmax = std::max(HA, HB), hmin = std::min(HA, HB), w = X - X0;
    double W = L[I].Gama * w * (hmax + hmin) / 2;
    for (std::size_t n = 0; n < I; ++n) W += L[n].Gama * L[n].Thickness * w;
    const double top = L[I].Top;
    if (WaterKind != 0 && WaterKind != 4 && top + hmax > H1) {
      if (top + hmin > H1) {
        W -= 10 * w * (top + (hmax + hmin) / 2 - H1);
      } else {
        const double A = top + hmax - H1;
        W -= 10 * A * (w / (hmax - hmin) * A) / 2;
      }
    }
    const double g1 = L.empty() ? 0.0 : L[0].Gama;
    if (TerrainKind == 1) {
      const double a = N != 0 ? X0 / N : 0.0, b = N != 0 ? X / N : 0.0;
      W += g1 * w * (a + b) / 2;
    } else if (TerrainKind == 2) {
      if (X0 >= Lb) {
        W += g1 * w * Hb;
      } else {
        const double C = Hb * X0 / Lb;
        if (X > Lb)
          W += g1 * ((C + Hb) / 2 * (Lb - X0) + (X - Lb) * Hb);
        else
          W += g1 * w * (C + Hb * X / Lb) / 2;
      }
    }
    if (Surcharge && Surcharges) W += Surcharges->Vyslednice(X0, X);
    return W;
  }
};

struct TAnchorRow {
  bool Assessed = false;
  double E = 0, E1 = 0, G = 0;
  std::string Counted;
};

std::string Num(double V) { return velt::FloatToFixedStr(3, 2, V); }

}  // namespace

// The side of Q against the line through A and B: -1, 0 or 1.
std::int32_t Dud2SideOfLine(const TXYPt& Q, const TXYPt& A, const TXYPt& B) {
  if (A.X == B.X && A.Y == B.Y) velt::RaiseInternalError("Dud2_VnitrStab", 3, "splývající body přímky");
  const double u = (A.Y - B.Y) * Q.X + (B.X - A.X) * Q.Y + A.Y * (A.X - B.X) - A.X * (A.Y - B.Y);
  return u < 0 ? -1 : (u > 0 ? 1 : 0);
}

void TDud2Faze::ComputeInternalStability(velt::report::IVeltVystup* Direct, velt::report::IVeltVystup* Report) {
  TDud2Base* document = GetDud2Base();
  if (!document) velt::RaiseInternalError("Dud2_Base", 4, "fáze nemá dokument");
  document->GetGeometrie().CalcRohy();
  const double H = document->GetGeometrie().DelkaSteny;
  TQLKotvaList& anchors = GetKotvy();
  std::vector<TQLKotva*> a;
  for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i)
    a.push_back(static_cast<TQLKotva*>(anchors.GetItem(i)));
  const std::size_t N = a.size();
  std::vector<TAnchorRow> rows(N);

  if (N > 0 && H > 0) {
    TBlockCheck b;
    std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(H);
    for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
      const TQLVrstva1D& l = *layers->GetVrstva(i);
      b.L.push_back({l.Horni, l.Mocnost, l.Fi, l.Gama});
    }
    if (b.L.empty()) b.L.push_back({0, H, 0, 0});
    b.H = H;
    b.WaterKind = GetVoda().Typ;
    b.H1 = GetVoda().HladinaZa;
    b.TerrainKind = GetRiruz().Typ;
    b.N = GetRiruz().S;
    b.Hb = GetRiruz().H;
    b.Lb = GetRiruz().D;
    b.Surcharges = &GetPritizeni();

    // The resultants in classical theory without reduction; the document's settings stay as they were.
    TTLNastaveni& settings = document->GetNastaveni();
    const std::int32_t method = settings.Metoda;
    const double factors[] = {settings.GamaMFi, settings.GamaMC, settings.GamaMNy, settings.GamaMGamaPred,
                              settings.GamaMGamaZa};
    try {
      settings.SetMethod(1);
      for (TQLKotva* k : a) {
        k->CalcKonec();
        double v = 0, h = 0;
        PressureOnVerticalSection(0, v, true, h, std::max(k->Konec1.X, 0.0), k->Konec1.Y);
        k->Vysledky2[2] = h;
        k->Vysledky2[3] = v;
        PressureOnVerticalSection(0, v, true, h, 0.0, H);
        k->Vysledky2[0] = h;
        k->Vysledky2[1] = v;
      }
    } catch (...) {
      settings.Metoda = method;
      settings.GamaMFi = factors[0], settings.GamaMC = factors[1], settings.GamaMNy = factors[2];
      settings.GamaMGamaPred = factors[3], settings.GamaMGamaZa = factors[4];
      throw;
    }
    settings.Metoda = method;
    settings.GamaMFi = factors[0], settings.GamaMC = factors[1], settings.GamaMNy = factors[2];
    settings.GamaMGamaPred = factors[3], settings.GamaMGamaZa = factors[4];

    std::vector<double> xk(N), zk(N), fik(N);
    for (std::size_t k = 0; k < N; ++k) {
      xk[k] = a[k]->Delka * std::cos(a[k]->Sklon * kDeg);
      zk[k] = a[k]->Pocatek.Y + a[k]->Delka * std::sin(a[k]->Sklon * kDeg);
      fik[k] = b.MeanFrictionAngle(0, std::max(zk[k], 0.0));
    }
    const double fiH = b.MeanFrictionAngle(0, H);
    const double Lw = H / Tan(45 + fiH / 2);
    for (std::size_t k = 0; k < N; ++k) {
      TQLKotva& ak = *a[k];
      // A vertical anchor or a root at or above the top forms no block: it is not assessed.
      if (!(xk[k] > 0 && zk[k] > 0) || !(xk[k] * H > Lw * (H - zk[k]))) {
        ak.Vysledky2[4] = 0;
        ak.Vysledky2[5] = 0;
        continue;
      }
      TAnchorRow& row = rows[k];
      row.Assessed = true;
      const double EX = ak.Vysledky2[0], EZ = ak.Vysledky2[1], E1X = ak.Vysledky2[2], E1Z = ak.Vysledky2[3];
      row.E = std::hypot(EX, EZ);
      row.E1 = std::hypot(E1X, E1Z);
      const double delta = EX <= 0.0001 ? 90.0 : std::atan(EZ / EX) / kDeg;
      const double delta1 = E1X <= 0.0001 ? 90.0 : std::atan(E1Z / E1X) / kDeg;
      const double theta = std::atan((H - zk[k]) / xk[k]) / kDeg;
      const double fis = b.MeanFrictionAngle(zk[k], H);
      double sumH = 0, sumV = 0;
      for (std::size_t j = 0; j < N; ++j) {
        if (j == k) continue;
        bool counts;
        if (j < k)
          counts = zk[k] * (Tan(45 - fik[k] / 2) * (zk[k] - zk[j]) - (xk[j] - xk[k])) >= 0;
        else
          counts = zk[j] * ((xk[k] - xk[j]) - Tan(45 - fik[j] / 2) * (zk[j] - zk[k])) >= 0;
        if (!counts) continue;
        if (!row.Counted.empty()) row.Counted += ",";
        row.Counted += std::to_string(j + 1);
        const double s = a[j]->VzdalMeziKotvami > 0 ? a[j]->VzdalMeziKotvami : 1.0;
        sumH += a[j]->Sila * std::cos(a[j]->Sklon * kDeg) / s;
        sumV += a[j]->Sila * std::sin(a[j]->Sklon * kDeg) / s;
      }
      const bool surcharge = theta >= fis;
      double G = 0;
      if (theta >= 0) {
        double X = 0;
        std::size_t i = b.LayerAt(H);
        while (b.L[i].Top > zk[k] && i > 0) {
          const double X0 = X;
          const double h = X0 == 0 ? H - b.L[i].Top : b.L[i].Thickness;
          X = X0 + h / Tan(theta);
          G += b.SliceWeight(i, surcharge, X0, X, h, 0);
          --i;
        }
        const double X0 = X;
        const double h = X0 == 0 ? H - b.L[i].Top : b.L[i].Thickness;
        G += b.SliceWeight(i, surcharge, X0, xk[k], h, zk[k] - b.L[i].Top);
      } else {
        double X = xk[k];
        std::size_t i = b.LayerAt(zk[k]);
        while (b.L[i].Top > H && i > 0) {
          const double X1 = X;
          const double h = X1 == xk[k] ? zk[k] - b.L[i].Top : b.L[i].Thickness;
          X = X1 + h / Tan(theta);
          G += b.SliceWeight(i, surcharge, X, X1, 0, h);
          --i;
        }
        const double X1 = X;
        const double h = X1 == xk[k] ? zk[k] - b.L[i].Top : b.L[i].Thickness;
        G += b.SliceWeight(i, surcharge, 0, X1, H - b.L[i].Top, h);
      }
      row.G = G;
      const double D = (fis - theta) * kDeg;
      const double s = ak.VzdalMeziKotvami > 0 ? ak.VzdalMeziKotvami : 1.0;
      double force = s *
                     (G * std::sin(D) + row.E * std::cos(delta * kDeg + D) - row.E1 * std::cos(delta1 * kDeg + D) -
                      sumH * std::cos(D) - sumV * std::sin(D)) /
                     std::cos(ak.Sklon * kDeg - D);
      if (force < 0) force = 0;
      ak.Vysledky2[4] = force;
      ak.Vysledky2[5] = ak.Sila <= 0.001 ? (force == 0 ? 1.0 : 1000.0) : force / ak.Sila;
    }
  }

  TDud2_VnitrStab& record = *VnitrStab;
  record.KotvaMin = 1;
  record.StupenMin = 1000000.0;
  for (std::size_t k = 0; k < N; ++k) {
    const double degree = a[k]->Vysledky2[5];
    a[k]->SetFlag(degree > 1.5);
    if (degree < record.StupenMin) {
      record.KotvaMin = static_cast<std::int32_t>(k) + 1;
      record.StupenMin = degree;
    }
  }
  record.Vyhovuje = record.StupenMin >= 1.5;

  auto blockTable = [&](velt::report::IVeltVystup* Doc) {
    WriteOutputHeading(Doc, StabText(1));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(5);
    const char* widths[] = {"12345", "12345678", "12345678", "12345678", "12345678912"};
    const std::int32_t align[] = {3, 3, 3, 3, 1};
    for (int c = 0; c < 5; ++c) Doc->SetColumn(c, widths[c], align[c], 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {StabText(2), StabText(3), "  E1   ", StabText(4), StabText(5)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {StabText(6), StabText(7), StabText(7), StabText(7), StabText(8)});
    Doc->EndHeader();
    for (std::size_t k = 0; k < N; ++k) {
      const TAnchorRow& r = rows[k];
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(k + 1) + "  ", r.Assessed ? Num(r.E) : "    -   ",
                            r.Assessed ? Num(r.E1) : "    -   ", r.Assessed ? Num(r.G) : "    -   ", "   " + r.Counted});
    }
    Doc->WriteLine("");
    Doc->EndTable();
  };
  auto forceTable = [&](velt::report::IVeltVystup* Doc) {
    WriteOutputHeading(Doc, StabText(9));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(3);
    for (int c = 0; c < 3; ++c) Doc->SetColumn(c, "12345678912345", 3, 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {StabText(10), StabText(11), StabText(12)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {StabText(13), StabText(14), StabText(15)});
    Doc->EndHeader();
    for (const TQLKotva* k : a)
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {Num(k->Sila) + "      ", Num(k->Vysledky2[4]) + "    ", Num(k->Vysledky2[5]) + "   "});
    Doc->WriteLine("");
    Doc->EndTable();
    velt::SetVerdictText(Doc, StabText(16), record.Vyhovuje);
  };
  if (Report) {
    velt::report::IVeltVystup* part = nullptr;
    if (velt::com::SUCCEEDED(Report->AddSection(StabText(17).c_str(), 37, &part)) && part) {
      blockTable(part);
      Report->EndSection();
      part->Release();
    }
    part = nullptr;
    if (velt::com::SUCCEEDED(Report->AddSection(StabText(18).c_str(), 38, &part)) && part) {
      forceTable(part);
      Report->EndSection();
      part->Release();
    }
  }
  if (Direct) {
    blockTable(Direct);
    forceTable(Direct);
  }
}
