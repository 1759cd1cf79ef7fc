#pragma once
// Lorvin's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

// The trough's closed forms: σ = q + γn·r + Σ γi·ti at the axis, K0 = ν/(1 − ν), p = σ(1 + K0)/2,
// z the axis's depth below the top of the lowest layer; uc = (1 + ν)(p/E)·r·(z + (1 − 2ν) r)/(z − r),
// uf = −(1 + ν)(p/E)·r·(z − (1 − 2ν) r)/(z + r), V = (1 − ν²)(p/E)·4r²z/(z² − r²) (with an entered
// crown displacement u0: V = 4 u0 r z (1 − ν)/((z + r)(z + r − 2νr))); L = 2·sqrt(z² − r²); B = L, or
// L + g0·tan(45° − φ/2) in layered ground; i = B/k; S_max = V in one layer, Limanov's π·V·(L/2)/B in
// layers; the Gauss shape S(x) = S_max·e^(−x²/(2i²)), Averšin's S_max·(1 − x/B)⁴·e^(4x/B).
inline const bool kLorvinNetJobs = Register("Lorvin", [] {
  return std::vector<TNetJob>{
      // Two openings of r = 1.5 m, their crowns 3 m down, axes 5 m apart (d = 2 m, s = d/2 + r =
      // 2.5 m); loam (25°, 20 kN/m³) to 1.5 m over sand (19 kN/m³); E = 25 MPa, ν = 0.3; surcharge
      // q = 25 kPa; Limanov, Gauss, k = 3; the second analysis with u0 = 12 mm entered.
      {"rich.qvy",
       {},
       {// σ = 25 + 19·1.5 + 20·1.5 + 19·1.5 = 112; K0 = 0.429; σx = 48; p = 80; z = 4.5 − 1.5 = 3.
        {"Svislé geostatické napětí v ose výrubu σz :", 112.00, 0.005},
        {"Součinitel bočního tlaku v klidu K0 :", 0.429, 0.0005},
        {"Průměrné napětí v okolí výrubu p :", 80.00, 0.005},
        // uc = 1.3·3.2·1.5·3.6/1.5 = 14.976; uf = −1.3·3.2·1.5·2.4/4.5 = −3.328 mm.
        {"Posun líce výrubu u stropu uc :", 14.98, 0.005},
        {"Posun líce výrubu u dna uf :", -3.33, 0.005},
        // L = 2·sqrt(9 − 2.25) = 5.196; B = 5.196 + 1.5·tan 32.5° = 6.152, i = 2.051;
        // V = 0.91·3.2·4·2.25·3/6.75 = 11.648 mm.
        {"Vzdálenost inflexního bodu od osy i :", 2.05, 0.005},
        {"Pokles na horní hraně nejnižší vrstvy V :", 11.65, 0.005},
        {"Šířka kotliny na horní hraně nejnižší vrstvy L :", 5.20, 0.005},
        // One opening: S_max = π·11.648·2.598/6.152 = 15.45 mm. The two superposed at the 21 points
        // x = (B + s)/20·n, each trough read linearly between its own 21 points: the largest,
        // at x = 2.163, S(−0.337) + S(4.663) = 15.233 + 1.172 = 16.40 mm; B = 6.152 + 2.5 = 8.65 m.
        {"Maximální pokles terénu Smax :", 16.40, 0.005},
        {"Polovina šířky poklesové kotliny B :", 8.65, 0.005}},
       {// Above the axis (x = 2.5): S(0) + S(5.0) = 15.45 + 0.80 (read between the points).
        "     2.50      16.25",
        // The second analysis: V = 4·12·1.5·3·0.7/(4.5·(4.5 − 0.9)) = 9.333; S_max by the same
        // superposition 13.14 mm.
        "Zadaný posun líce výrubu u stropu u0 :  12.00 mm", "Pokles na horní hraně nejnižší vrstvy V :   9.33 mm",
        "Maximální pokles terénu Smax :  13.14 mm"}},
      // The same job made one opening of r = 2 m under h = 5 m in the loam alone (20 kN/m³), E = 40 MPa,
      // ν = 0.25; q = 10 kPa, Gauss, k = 2.5; the second analysis u0 = 20 mm entered, Averšin, k = 3.
      {"one-opening-homogeneous.qvy",
       {},
       {// σ = 20·5 + 10 + 20·2 = 150; K0 = 1/3, σx = 50, p = 100; z = 7 m.
        {"Svislé geostatické napětí v ose výrubu σz :", 150.00, 0.005},
        {"Průměrné napětí v okolí výrubu p :", 100.00, 0.005},
        // uc = 1.25·2.5·2·(7 + 0.5·2)/(7 − 2) = 10.00; uf = −1.25·2.5·2·(7 − 1)/(7 + 2) = −4.17 mm.
        {"Posun líce výrubu u stropu uc :", 10.00, 0.005},
        {"Posun líce výrubu u dna uf :", -4.17, 0.005},
        // L = B = 2·sqrt(49 − 4) = 13.416 m, i = B/2.5 = 5.367 m; S_max = V = 0.9375·2.5·4·4·7/45 = 5.833 mm.
        {"Vzdálenost inflexního bodu od osy i :", 5.37, 0.005},
        {"Maximální pokles terénu Smax :", 5.83, 0.005},
        {"Polovina šířky poklesové kotliny B :", 13.42, 0.005}},
       {// Gauss at x = i: 5.833·e^(−1/2) = 3.54; at x = B: 5.833·e^(−2.5²/2) = 0.26 mm.
        "     5.37       3.54", "    13.42       0.26",
        // Entered u0: V = 4·20·2·7·0.75/(9·(9 − 1)) = 11.667 = S_max; i = 13.416/3 = 4.47 m.
        "Zadaný posun líce výrubu u stropu u0 :  20.00 mm", "Vzdálenost inflexního bodu od osy i :   4.47 m",
        "Maximální pokles terénu Smax :  11.67 mm",
        // Averšin at x = B/2: 11.667·(1/2)⁴·e² = 5.39 mm.
        "     6.71       5.39"}},
  };
});

}  // namespace velt::test::net
