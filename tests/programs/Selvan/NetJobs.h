#pragma once
// Selvan's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

#include <QApplication>
#include <QRadioButton>
#include <QToolButton>

#include <stdexcept>
#include <string>

namespace velt::test::net {

namespace selvan {

// Presses the window's widget of that name, a mode button or a radio button of the shown frame.
template <class TButton>
inline void Press(TProgramWindow& W, const char* Name) {
  auto* button = W.findChild<TButton*>(QString::fromLatin1(Name));
  if (!button) throw std::runtime_error(std::string("no button ") + Name);
  button->click();
  QApplication::processEvents();
}

// "Nastavení": "Uživatelské součinitele", then "Klasická teorie" again, then "Výpočet".
inline void ClickTheMethodAndCompute(TProgramWindow& W) {
  Press<QToolButton>(W, "TB_Nastaveni");
  Press<QRadioButton>(W, "RB_Uzivatelsky");
  Press<QRadioButton>(W, "RB_Klasika");
  Press<QToolButton>(W, "TB_Vypocet");
}

// A user's job of the classical theory whose settings keep the standard's factors 1.10 / 1.40 /
// 0.90, its results stored as a generation that reduced with them computed them (13.38 kPa at 2 m,
// Max. M 22.14). A cantilever wall 5 m (reinforced concrete 0.5 m: EI = 27 000 MPa · 0.5³ / 12 =
// 281 250 kNm²), the pit 2 m, a sand phi 30°, gamma 18, no friction on the wall, Kh 0 to 10 MN/m³
// on both sides; entering the modes computes it (the stored results are forgotten on opening).
inline std::vector<TNetValue> ClassicalTheoryValues() {
  return {
      // Rankine: Ka = tan²(45° - 30°/2) = 1/3; 18 · 2 / 3 = 12.00 kPa behind at the pit bottom.
      {"  2.00          0.00          0.00          0.00", 12.00, 0.005},
      // At rest behind K0 = 1 - sin 30° = 0.5: 0.5 · 18 · 2 = 18.00 kPa.
      {"  2.00          0.00          0.00          0.00", 18.00, 0.005, 1},
      // At the pit bottom, nothing in front above it: Q = 12 · 2 / 2 = 12.00 kN/m (printed with the
      // wall's sign), M = 12.00 · 2 / 3 = 8.00 kNm/m.
      {"  2.00       0.00       0.00", -12.00, 0.005, 2},
      {"  2.00       0.00       0.00", 8.00, 0.005, 3},
      // The beam on elasto-plastic springs, solved apart from the program with 500 Hermite beam
      // elements (active behind where the wall leaves the soil, passive 3 · 18 · (z - 2) in front
      // down to 2.7 m, springs 2z MN/m³ below): Max. M 18.31 kNm/m at 3.10 m, Max. Q 15.16 kN/m;
      // the program's 30 divisions give 18.25 and 15.13, the values of this job before the stored
      // factors were carried in.
      {"Maximální moment =", 18.25, 0.06},
      {"Maximální posouvající síla =", 15.13, 0.04},
  };
}

}  // namespace selvan

inline const bool kSelvanNetJobs = Register("Selvan", [] {
  const std::vector<std::string> classical{"Výpočet proveden dle klasické teorie bez redukce vstupních parametrů zemin."};
  return std::vector<TNetJob>{
      {"classical-theory-stored-user-factors.qp2", {}, selvan::ClassicalTheoryValues(), classical},
      {"classical-theory-stored-user-factors.qp2", selvan::ClickTheMethodAndCompute, selvan::ClassicalTheoryValues(),
       classical},
      // A backfill unloads an anchor (Dud2DataFile.ABackfillsAnchorForceSavesAndOpensAgain wrote the
      // job): a wall 10 m, sand phi 30°, c 5 kPa, gamma 19, Kh 20 MN/m³; stage 1 a pit of 4 m with an
      // anchor at 1 m (8 m, a bar of 32 mm, 210 000 MPa) prestressed with 0 kN, stage 2 filled back
      // to 2 m. Both stages are stored computed.
      {"backfill-unloads-anchor.qp2",
       {},
       {
           // Rankine with cohesion: 19 · 4 / 3 - 2 · 5 / sqrt 3 = 25.33 - 5.77 = 19.56 kPa behind at 4 m
           // in stage 1, 19 · 2 / 3 - 5.77 = 6.89 kPa at 2 m in stage 2 (the first rows of their depths).
           {"  4.00          0.00          0.00          0.00", 19.56, 0.005},
           {"  2.00          0.00          0.00          0.00", 6.89, 0.005},
           // The tension crack to 2c / (gamma sqrt Ka) = 10 / (19 / sqrt 3) = 0.91 m, where the active
           // pressure is 0 and the pressure at rest 0.5 · 19 · 0.91 = 8.66 kPa.
           {"  0.91           -             -             -", 0.00, 0.005},
           {"  0.91           -             -             -", 8.66, 0.01, 1},
           // The anchor: its prestress 0 in stage 1, where it is a load. In stage 2 a spring:
           // F = F_prev + (D_prev - D) · k, k = E A / L = 210 000 · pi · 0.032² / 4 / 8 = 21.11 kN/mm,
           // with the printed deflections at 1 m (-7.20 mm, then -6.68 mm): (-7.20 + 6.68) · 21.11 =
           // -10.98 kN, within the deflections' rounding (± 0.01 mm · 21.11 = ± 0.21 kN); pressed, as
           // the wall moved back against the fill.
           {"  1.00      -7.20", 0.00, 0.005},
           {"  1.00      -6.68", -10.98, 0.22},
       }},
  };
});

}  // namespace velt::test::net
