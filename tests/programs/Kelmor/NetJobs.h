#pragma once
// Kelmor's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

// The tube 108 x 16 (d = 76 mm) of S 235 (Rs 210, Es 210 000 MPa) filled with B 20 (Rb 11.5,
// Eb 27 000 MPa): n = Es/Eb = 7.778, As = π/4·(108² − 76²) = 4624.42 mm², Ac = π/4·76² = 4536.46 mm²,
// Is = π/64·(108⁴ − 76⁴) = 5 040 623 mm⁴.
inline const bool kKelmorNetJobs = Register("Kelmor", [] {
  return std::vector<TNetJob>{
      // 100 kN of compression, pin–pin in k = 100 MN/m³; the root 1 m long, 0.2 m thick, below a
      // micropile of 5 m at 20° whose head stands 1 m above the terrain; sand (30°, 18/8 kN/m³)
      // to 3 m over clay (22°, 12 kPa, 20/10), water at 2 m; Bažant's root.
      {"rich.qmp",
       {},
       {// A = Ac/n + As = 583.26 + 4624.42; I = Is + π·76⁴/(64 n) = 5 040 623 + 210 557.
        {"Plocha ideálního průřezu A =", 5207.68, 0.01},
        {"Moment setrvačnosti ideálního průřezu I =", 5251179, 1},
        // L = lp + lk/2 = 5.5 m, kD = 0.108·100 = 10.8 MN/m², EI = 210 000·5.2512e-6 = 1.10275 MNm²:
        // m = sqrt(L²·sqrt(kD/EI)/π²) = 3.097, so m1 = 3, m2 = 4;
        // Ncr(3) = 9π²·1000·EI/L² + 1000·kD·L²/(9π²) = 3238.12 + 3677.96 = 6916.08 kN (Ncr(4) = 5756.66 + 2068.85 = 7825.51);
        // Lcr = sqrt(π²·1000·EI/Ncr) = 1.254 m.
        {"Počet půlvln m =", 3.10, 0.005},
        {"Kritická síla Ncr =", 6916.08, 0.01},
        {"Vzpěrná délka Lcr =", 1.25, 0.005},
        // λ = 1000·Lcr/sqrt(I/A) = 1254.46/31.755 = 39.50; Q = (93/λ)² = 5.542, H = (1.26 + Q)/2,
        // χ = H − sqrt(H² − Q) = 0.9465; u = 100 000/((210·4624.42 + 11.5·4536.46)·χ) = 10.33 %.
        {"Štíhlost lambda =", 39.50, 0.005},
        {"Součinitel vzpěrnosti chi =", 0.946, 0.0005},
        {"Využití průřezu:", 10.33, 0.005},
        // zm = cos 20°·(5 + 0.5) − 1 = 4.168 m: σ = 2·18 + 1·8 + 1.168·10 = 55.68 kPa; the root from
        // z1 = 3.698 to z2 = 4.638 m lies in the clay, φ = 22°; S = π·0.2·1 = 0.6283 m²;
        // F = S·σ·tan φ = 0.6283·55.68·0.4040 = 14.14 kN.
        {"Svislé napětí ve středu kořene sigma =", 55.68, 0.005},
        {"Únosnost kořene F =", 14.14, 0.005}},
       {"14.14 < 100.00 NEVYHOVUJE"}},
      // The same tube and profile, 150 kN of tension; the micropile vertical, 6 m to a root 3 m long
      // and 0.15 m thick, its head 0.5 m above the terrain; the root by Bowles, Lizzi (q = 120 kPa)
      // and Zweck.
      {"tension-three-root-methods.qmp",
       {},
       {// In tension the grout is left out: u = 150 000/(210·4624.42) = 15.45 %.
        {"Využití průřezu:", 15.45, 0.005},
        // zm = 6 + 1.5 − 0.5 = 7.0 m: σ = 2·18 + 1·8 + 4·10 = 84.00 kPa; the root from 5.5 to 8.5 m in
        // the clay (22°, 12 kPa); S = π·0.15·3 = 1.4137 m².
        {"Svislé napětí ve středu kořene sigma =", 84.00, 0.005},
        // Bowles: S σ (1 − sin φ) tan φ + 0.8 S c = 30.006 + 13.572 = 43.58 kN.
        {"Únosnost kořene F =", 43.58, 0.005}},
       {// Lizzi: ψ(0.15) = 0.90, F = 1.4137·120·0.90 = 152.68 kN.
        "Součinitel průměru kořene psi =  0.90", "152.68 > 150.00 VYHOVUJE",
        // Zweck: S σ tan φ (2 − sin φ)/2 = 1.4137·84·0.4040·1.6254/2 = 38.99 kN.
        "38.99 < 150.00 NEVYHOVUJE", "Tah: zálivka se neuvažuje."}},
  };
});

}  // namespace velt::test::net
