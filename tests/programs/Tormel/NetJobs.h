#pragma once
// Tormel's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

// The floating pile by the limit states of the pile standard: design values φd = φ/1.4 (φ > 12°),
// cd = c/2; Nd = tan²(45° + φd/2)·e^(π tan φd), Nc = (Nd − 1) cot φd, Nb = 1.5 (Nd − 1) tan φd;
// Rd = (1 + sin φd)·γ̄·D·Nd + 1.2 cd Nc + 0.7 γ (d/2) Nb, Ubd = K1·As·Rd, Lp = Nd^(2/3)·d/4; the shaft
// from the finished ground down to the toe less Lp, fs = σ̄·tan φd + cd/γR2 (γR2 1.3, 1.2, 1.1 in the
// first three metres), Ufdi = π d t fs. The end-bearing pile: Uvd = π d²/4 · Rbd · 1000 · k (k 0.6 dry,
// 0.5 under water or slurry), s = L·Iwp·Vd/(A·E).
inline const bool kTormelNetJobs = Register("Tormel", [] {
  return std::vector<TNetJob>{
      // L = 4 m, d = 1.3 m, the finished ground 2 m down, the head 0.5 m above it (head at 1.5 m,
      // toe at 5.5 m, D = 3.5 m); clay (0°, 50 kPa, 20/10 kN/m³) to 4 m over sand (32°, 19/11), water
      // at 3 m; N = 900 kN.
      {"rich.qpi",
       {},
       {// The toe in sand: φd = 22.857°, Nd = 8.535, Nc = 17.876, Nb = 4.765.
        {"Součinitel únosnosti               Nc =", 17.88, 0.005},
        {"Součinitel únosnosti               Nd =", 8.54, 0.005},
        {"Součinitel únosnosti               Nb =", 4.76, 0.005},
        // γ̄ over 2–5.5 m = (1·20 + 1·10 + 1.5·11)/3.5 = 13.286; Rd = (1 + sin φd)·13.286·3.5·8.535
        // + 0.7·11·0.65·4.765 = 551.05 + 23.85 = 574.90 kPa; As = π·1.3²/4 = 1.3273 m².
        {"Výpočtová únosnost na patě zivira  Rd =", 574.90, 0.005},
        {"Plocha příčného řezu zivira        As =", 1.33, 0.005},
        // Lp = 8.535^(2/3)·1.3/4 = 1.357 m: the shaft ends at 5.5 − 1.357 = 4.143 m. 2–3 m clay:
        // 25/1.3 = 19.23 kPa, π·1.3·19.23 = 78.54 kN; 3–4 m: 25/1.2 = 20.83, 85.08 kN; 4–4.143 m sand:
        // σ̄ = (30 + 31.57)/2 = 30.78, fs = 30.78·tan 22.857° = 12.98, π·1.3·0.143·12.98 = 7.56 kN.
        {"Zkrácení účinné délky zivira   Lp [m] =", 1.36, 0.005},
        {"Únosnost zivira na plášti     Ufd =", 171.18, 0.005},
        // K1 = 1.05 (2 ≤ D ≤ 4): Ubd = 1.05·1.3273·574.90 = 801.23 kN; Uvd = 972.42 kN.
        {"Součinitel únosnosti               K1 =", 1.05, 0.005},
        {"Únosnost zivira v patě        Ubd =", 801.23, 0.005},
        {"Únosnost zivira               Uvd =", 972.42, 0.005},
        // End-bearing, concreted in the dry: 1.3273·11.5·1000·0.6 = 9158.53 kN; Es = 15 MPa along
        // the pile, E/Es = 1800, L/d = 3.08: Iwp = 1.00; s = 4·1.00·900/(1.3273·27 000) = 0.10 mm.
        {"Únosnost zivira          Uvd =", 9158.53, 0.005},
        {"Příčinkový součinitel sedání   Iwp =", 1.00, 0.005},
        {"Sednutí zivira                 s   =", 0.10, 0.005}},
       {"Svislá únosnost plovoucí zivira  VYHOVUJE", "Svislá únosnost opřené zivira  VYHOVUJE"}},
      // The same profile, a pile of L = 6 m and d = 0.8 m from the terrain (no finished ground below
      // it, no protrusion), N = 500 kN; the end-bearing record concreted under slurry.
      {"bored-pile-6m.qpi",
       {},
       {// γ̄ over 0–6 m = (3·20 + 1·10 + 2·11)/6 = 15.333; Rd = (1 + sin φd)·15.333·6·8.535
        // + 0.7·11·0.4·4.765 = 1090.26 + 14.67 = 1104.93 kPa; K1 = 1.10 (4 < D ≤ 6);
        // Ubd = 1.10·0.50265·1104.93 = 610.94 kN.
        {"Součinitel únosnosti               K1 =", 1.10, 0.005},
        {"Výpočtová únosnost na patě zivira  Rd =", 1104.93, 0.005},
        {"Únosnost zivira v patě        Ubd =", 610.94, 0.005},
        // Lp = 8.535^(2/3)·0.8/4 = 0.835 m, the shaft down to 5.165 m: clay 25/1.3, 25/1.2, 25/1.1 and
        // 25/1.0 kPa on the first four metres: π·0.8·(19.23 + 20.83 + 22.73 + 25.00) = 48.33 + 52.36
        // + 57.12 + 62.83; sand 4–5.165 m: σ̄ = (70 + 82.81)/2, fs = 76.41·tan 22.857° = 32.21,
        // π·0.8·1.165·32.21 = 94.28 kN; Ufd = 314.92, Uvd = 925.86 kN.
        {"Zkrácení účinné délky zivira   Lp [m] =", 0.84, 0.005},
        {"Únosnost zivira na plášti     Ufd =", 314.92, 0.005},
        {"Únosnost zivira               Uvd =", 925.86, 0.005},
        // Under slurry: π·0.8²/4·11.5·1000·0.5 = 2890.27 kN; L/d = 7.5, E/Es = 1800: Iwp between
        // the rows 5 (0.988) and 10 (0.976) = 0.982; s = 6·0.982·500/(0.50265·27 000) = 0.22 mm.
        {"Únosnost zivira          Uvd =", 2890.27, 0.005},
        {"Příčinkový součinitel sedání   Iwp =", 0.98, 0.005},
        {"Sednutí zivira                 s   =", 0.22, 0.005}},
       {"   5.16     1.16    22.86     0.00    11.00     1.00    32.21     94.28",
        "Typ zivira : pilota betonovaná pod vodou nebo jílovitou suspenzí."}},
  };
});

}  // namespace velt::test::net
