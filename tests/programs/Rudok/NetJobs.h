#pragma once
// Rudok's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

#include "RiruzZ_Main.h"
#include "RiruzZ_Modes.h"
#include "RiruzZ_SubForm_GeneraceKubatur.h"

#include <QApplication>
#include <QPushButton>

namespace velt::test::net {

// The volumes computed again as the user does after opening: the volume mode's "Výpočet".
inline void RudokVolumes(TProgramWindow& W) {
  auto& form = dynamic_cast<riruz::TForm_Main&>(W);
  form.ModeButtons[static_cast<std::size_t>(riruz::kModeGeneraceKubatur)]->click();
  QApplication::processEvents();
  if (auto* volumes = qobject_cast<TSubForm_GeneraceKubatur*>(form.CurrentFrame())) volumes->BB_Generuj->click();
  QApplication::processEvents();
}

// The terrain of rich.qtr: the corners (±8, ±8) and the centre of a plane z = 300 + 0.1 x − 0.05 y
// (299.60, 301.20, 300.40, 298.80 and 300.00), a borehole of one 3 m layer at (3, −2) and the local
// system placed by (−5, −5) → (1000, 2000) and (5, 5) → (1010, 2010): a shift of (1005, 2005).
inline const bool kRudokNetJobs = Register("Rudok", [] {
  return std::vector<TNetJob>{
      {"rich.qtr",
       {},
       {// The borehole's head on the plane: 300 + 0.3 + 0.1 = 300.40; the road's points at (±5, 3):
        // 300 ∓ 0.5 − 0.15 = 299.35 and 300.35; the point structure "Patka" at (1, 1) (the position
        // table prints its Y and Z): 300 + 0.1 − 0.05 = 300.05.
        {"X = 3.00m, Y = -2.00m, Z =", 300.40, 0.005},
        {"X = 1008.00m, Y =", 2003.00, 0.005}},
       {"     1   Patka                      1.00      300.05",
        // (−8, −8) → (997, 1997), (8, 8) → (1013, 2013).
        "     1       -8.00       -8.00      299.60         997.00        1997.00",
        "     3        8.00        8.00      300.40        1013.00        2013.00",
        "     1       -5.00        3.00      299.35", "     2        5.00        3.00      300.35",
        "Kubatury nejsou spočteny."}},
      // The same terrain generated, taken over into the volumes and every point of the modified
      // terrain raised by 1 m, the volumes computed and saved; "Výpočet" again after opening. Both
      // surfaces are the same plane's triangles over the square of the points, so the fill is the
      // square's area times the rise: 16·16·1 = 256 m³, nothing cut from the layers.
      {"terrain-raised-by-1-m.qtr",
       RudokVolumes,
       {{"Celkem násypu:", 256.0, 0.05}},
       {"   102        3.00       -2.00      301.40        1008.00        2003.00",
        "     1   Zemina nepřiřazena                     0.0"}},
      // Every point of the modified terrain 4 m below the terrain's: the cut goes through the
      // borehole's 3 m layer into the one below it, 16·16·3 = 768 m³ and 16·16·1 = 256 m³, 1024 m³ in
      // all; no fill.
      {"terrain-lowered-by-4-m.qtr",
       RudokVolumes,
       {{"Celkem násypu:", 0.0, 0.05}},
       {"     1   Zemina nepřiřazena                   768.0", "     2   Zemina nepřiřazena                   256.0",
        "                                             1024.0"}},
  };
});

}  // namespace velt::test::net
