#pragma once
// Pelvar's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kPelvarNetJobs = Register("Pelvar", [] {
  return std::vector<TNetJob>{
      // The plate the whole path enters through the window: 6 x 4 m, 0.2 m of B 20, free on all its
      // edges on C1 = 20 MN/m³, C2 = 5 MN/m; its self weight (25·0.2 = 5 kN/m²) and a uniform
      // 10 kN/m², one combination of both. A free plate under a uniform load sinks evenly: no
      // curvature, so no moment or shear, and C1·w = q: w = 5/20 000 = 0.25 mm, 10/20 000 = 0.50 mm,
      // together 0.75 mm; σ = q (5, 10, 15 kPa). Every element holds a rigid translation exactly, so
      // the printed values are exact (downwards negative).
      {"free-plate-on-subsoil.fds",
       {},
       {{"Zatěžovací stav 1  Max wz  [mm]", -0.250, 0.0005, 2},
        {"Zatěžovací stav 1  Max sigma[kN/m2]", -5.000, 0.0005, 2},
        {"Užitné        Max wz  [mm]", -0.500, 0.0005, 2},
        {"Užitné        Max sigma[kN/m2]", -10.000, 0.0005, 2},
        {"Kombinace 1     Max wz  [mm]", -0.750, 0.0005, 2},
        {"Kombinace 1     Max sigma[kN/m2]", -15.000, 0.0005, 2},
        // No moment and no shear anywhere.
        {"Zatěžovací stav 1 Max mx  [kNm/m]", 0.000, 0.0005, 2},
        {"Kombinace 1    Max mx  [kNm/m]", 0.000, 0.0005, 2},
        {"Max my  [kNm/m]", 0.000, 0.0005, 2},
        {"Max qx  [kN/m]", 0.000, 0.0005, 2}},
       {"                     Min wz  [mm]        5.000      3.000     -0.250",
        "                     Min wz  [mm]        5.000      3.000     -0.750",
        "                     Min sigma[kN/m2]      5.000      3.000    -10.000"}},
      // The simply supported square the second whole path enters: a = 4 m, t = 0.05 m of B 20
      // (E = 27 000 MPa, ν = E/(2G) − 1 = 0.2, D = E t³/(12 (1 − ν²)) = 292.97 kNm), no subsoil, the
      // sides held in w and free to turn, q = 10 kN/m², elements of 0.25 m. Navier's series
      // (Kirchhoff) at ν = 0.2: w = 16 q a⁴/(π⁶ D)·Σ (−1)^((m+n)/2−1)/(m n (m² + n²)²) = 35.497 mm at the
      // centre, m_x = m_y = 16 q a²/π⁴·Σ (…)(m² + ν n²)/(m n (m² + n²)²) = 7.072 kNm/m there, and the
      // shear at the middle of a side Q = 13.486 kN/m. The mesh of 16 elements a side converges at
      // second order: the margins (0.3 % for w, 1 % for the moment and the shear) hold its
      // discretisation error, which is the only difference; the shear deflection (t/a)² ≈ 10⁻⁴ is
      // below them.
      {"simply-supported-square.fds",
       {},
       {{"Min wz  [mm]", -35.50, 0.1, 2},
        {"Max mx  [kNm/m]", 7.07, 0.07, 2},
        {"Max my  [kNm/m]", 7.07, 0.07, 2},
        {"Max qx  [kN/m]", 13.49, 0.14, 2}},
       {// The reactions carry the load: along each side the nodes' line reactions times the length
        // each stands for (0.125 m at the corners, 0.25 m between) sum to
        // 0.25·(2·(6.366 + 10.276 + 12.782 + 14.576 + 15.826 + 16.654 + 17.127) + 17.281)
        // − 2·0.125·44.492 = 51.124 − 11.123 = 40.00 kN = q a²/4 (the corners hold the plate down).
        "    1             0.000         0.000         0.000       -44.492",
        "                  0.250         0.250         0.000         6.366",
        "                  0.500         0.500         0.000        10.276",
        "                  0.750         0.750         0.000        12.782",
        "                  1.000         1.000         0.000        14.576",
        "                  1.250         1.250         0.000        15.826",
        "                  1.500         1.500         0.000        16.654",
        "                  1.750         1.750         0.000        17.127",
        "                  2.000         2.000         0.000        17.281"}},
      // The program's rich job: a plate 3 x 3 m with the middle square an opening, on subsoil, held in w
      // along its left side and at node 1 (0, 0), on springs along its right side, a beam along its
      // bottom. Case "Užitné" (factor 1.4): 20 kN at node 3, 5 kN/m on the 3 m of the top side (15),
      // 3 kN/m² on the 8 m² of plate (24), a free 10 kN, a free 2 kN/m over 2 m (4) and a free
      // 1.5 kN/m² over 0.5 x 0.5 m (0.375): 73.375 kN in all. No moment of the plate can reach what
      // that whole load gives a simply supported strip of the plate's width and span under one force
      // at its middle, m = P L / (4 b) = 73.4 · 3 / (4 · 3) = 18.3 kNm/m, nor any shear the whole load
      // through one of its 3 m sides, 73.4 / 3 = 24.5 kN/m (a dart of its mesh beside the opening once
      // gave a node 126 kNm/m and 22 508 kN/m). Case "Pokles": node 1 sinks by its own 2 mm, the rest
      // of the left side (line 4 through it) by the line's 1 mm. The combination "Užitné a pokles",
      // 1.0 · Užitné + 0.5 · Pokles, at the far corner (3, 3), where Užitné sinks most (−2.531) and
      // Pokles lifts 0.406: in service −2.531 + 0.5 · 0.406 = −2.328, in the extreme set, Užitné at
      // its factor 1.4, 1.4 · (−2.531) + 0.5 · 0.406 = −3.340.
      {"rich.fds",
       {},
       {{"       Užitné       Max mx  [kNm/m]", 0, 18.3, 2},
        {"Min mx  [kNm/m]", 0, 18.3, 2},
        {"Max my  [kNm/m]", 0, 18.3, 2},
        {"Min my  [kNm/m]", 0, 18.3, 2},
        {"Min mxy [kNm/m]", 0, 18.3, 2},
        {"Max qx  [kN/m]", 0, 24.5, 2},
        {"Min qx  [kN/m]", 0, 24.5, 2},
        {"Max qy  [kN/m]", 0, 24.5, 2},
        {"Min qy  [kN/m]", 0, 24.5, 2}},
       {"                     Min wz  [mm]        0.000      0.000     -2.000",
        "       25             0.000        1.500      -1.000",
        "       22             0.000        3.000      -1.000",
        "                     Min wz  [mm]        3.000      3.000     -2.531",
        "       Pokles        Max wz  [mm]        3.000      3.000      0.406",
        "                     Min wz  [mm]        3.000      3.000     -2.328",
        "                     Min wz  [mm]        3.000      3.000     -3.340"}},
  };
});

}  // namespace velt::test::net
