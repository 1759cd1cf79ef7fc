#pragma once
// Zarvok's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kZarvokNetJobs = Register("Zarvok", [] {
  return std::vector<TNetJob>{
      // A centric footing 2.0 x 1.6 x 0.4 m (23 kN/m³, factor 1.1) under a column 0.4 x 0.4 m, its
      // base 1.2 m below the finished terrain, overburden 20 kN/m³ (factor 1.3), on a gravel-sand
      // cushion; ZS1 N = 600 kN, Hx = 20 kN.
      {"rich.qpa",
       {},
       {// G = 2.0·1.6·0.4·23·1.1 = 32.38 kN; Gz = (3.2 − 0.16)·(1.2 − 0.4)·20·1.3 = 63.23 kN.
        {"Vlastní tíha patky                   G  =", 32.38, 0.005},
        {"Tíha nadloží                         Gz =", 63.23, 0.005},
        // V = 600 + 32.38 + 63.23 = 695.62 kN, M = Hx·t = 8 kNm, e = 0.0115 m, L' = 2 − 2e = 1.977 m:
        // σ = 695.62/(1.977·1.6) = 219.91 kPa.
        {"Napětí v základové spáře         sigma =", 219.91, 0.005},
        // At rest beside the footing (1.6–2.0 m, K0 = 1 − sin 30° = 0.5): S = 0.4·(14.4 + 21.6)/2·0.5·1.6
        // = 5.76 kN, Sd = S/1.3 = 4.43 kN; against the cushion's gravel φs = 38° (φd = 34°), a = 5 kPa:
        // Rh = 695.62·tan 34° + 1.977·1.6·2.5 + 4.43 = 469.20 + 7.91 + 4.43 = 481.54 kN.
        {"Výpočtový zemní odpor              Sd =", 4.43, 0.005},
        {"Vodorovná únosnost základu         Rh =", 481.54, 0.005},
        // Punching: the cone through t = 0.4 m at 45° carries 600/3.2·(0.4 + 2·0.4)² = 270 kN; F = 330 kN
        // over u = 4·0.8 = 3.2 m: 103.13 kN/m.
        {"Síla přenesená kuželem protlačení   =", 270.00, 0.005},
        {"Síla protlačení                  F  =", 330.00, 0.005},
        {"Posouvající síla na jednotku délky Qd    =", 103.13, 0.005}},
       // The settlement's record takes the loads without their factors: G = 29.44, Gz = 48.64 kN.
       {"Vlastní tíha patky                   G  =  29.44 kN", "Tíha nadloží                         Gz =  48.64 kN"}},
      // The same footing on the sand alone (30°, 5 kPa, 18 kN/m³), no water, no cushion, no surcharge,
      // ZS1 without its horizontal force.
      {"homogeneous-sand.qpa",
       {},
       {// Rd by the standard's formula, φd = 30 − 4 = 26°, cd = 2.5, d = 1.2, B = 1.6, L = 2.0, δ = 0:
        // Nd = 11.854, Nc = 22.254, Nb = 7.941; dc = 1 + 0.1·sqrt(1.2/1.6) = 1.0866,
        // dd = 1 + 0.1·sqrt(sin 52°·0.75) = 1.0769; sc = 1.16, sd = 1 + sin 26°·0.8 = 1.3507, sb = 0.76;
        // Rd = 2.5·22.254·1.16·1.0866 + 18·1.2·11.854·1.3507·1.0769 + 18·0.8·7.941·0.76
        //    = 70.13 + 372.43 + 86.91 = 529.47 kPa.
        {"Únosnost základové půdy             Rd =", 529.47, 0.005},
        // σ = (600 + 32.38 + 63.23)/(2.0·1.6) = 217.38 kPa.
        {"Napětí v základové spáře         sigma =", 217.38, 0.005},
        // Rh = 695.62·tan 26° + 3.2·2.5 + 4.43 = 339.28 + 8.00 + 4.43 = 351.71 kN.
        {"Výpočtový zemní odpor              Sd =", 4.43, 0.005},
        {"Vodorovná únosnost základu         Rh =", 351.71, 0.005},
        {"Síla protlačení                  F  =", 330.00, 0.005}},
       {"Zemina pod základem je homogenní.", "Úhel tření základ-zemina        fi_s =   30.00 °"}},
  };
});

}  // namespace velt::test::net
