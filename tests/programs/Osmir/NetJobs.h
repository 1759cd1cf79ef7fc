#pragma once
// Osmir's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"
#include "BrenzoZ_Main.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_VystupyZapis.h"

#include <cstdlib>
#include <string>

namespace velt::test::net {

// The solver module registered in the test's registry, once, as an installation has it.
inline bool SolverRegistered() {
  static const bool registered =
      std::system((std::string(VELT_BIN_DIR) + "/veltregsvr " + VELT_BIN_DIR + "/libSolvra.so > /dev/null").c_str()) == 0;
  return registered;
}

// "Výpočet" pressed in every stage in turn, from the first, as the user computes a job.
inline void ComputeEveryStage(TProgramWindow& Window) {
  // The result sections are written by the writers the program's start installs.
  velt::fem::InstallBrenzoReport();
  if (!SolverRegistered()) return;
  auto* form = dynamic_cast<brenzo::TForm_Main*>(&Window);
  if (!form || !form->GetDocument()) return;
  TBrenzoBase& doc = *form->GetDocument();
  if (doc.GetStages().GetCount() > 0 && !doc.SitData->MeshValid) return;
  form->TB_FazeBud->click();
  for (std::int32_t s = doc.GetStages().GetBaseIndex(); s <= doc.GetStages().GetLastIndex(); ++s) {
    doc.SetCurrentStage(doc.GetFaze(s));
    form->StageChanged();
    form->ModeClick(brenzo::kModeVypocet);
    if (auto* frame = dynamic_cast<::TSubForm_Vypocet*>(form->CurrentFrame())) frame->BB_PocitejClick();
  }
}

// Two columns of ground 10 m wide between the automatic edge supports (rollers at the sides, the
// base fixed), so that every load is confined compression; stage 1 takes the geostatic stress by
// the K0 procedure (a stored setting), which leaves no displacement. The six-node triangles hold a
// linear stress field and a uniform strain exactly: stresses within the print's rounding (0.01 kPa),
// σx within 0.02 kPa for the K0 the solver is written with (ν/(1−ν) to three decimals), displacements
// within 0.01 mm. Eoed = E(1−ν)/((1+ν)(1−2ν)). The tables repeat their rows stage after stage: each
// value names the stage it is read in.
inline constexpr char kStage1[] = "Fáze budování číslo 1:";
inline constexpr char kStage2[] = "Fáze budování číslo 2:";

inline const bool kOsmirNetJobs = Register("Osmir", [] {
  // One clay layer 10 m thick (γ 20 kN/m³, E 10 MPa, ν 0.30: K0 = 0.4286, written 0.429;
  // Eoed = 10·0.7/(1.3·0.4) = 13.462 MPa); stage 2 a surcharge of 100 kPa over the whole width.
  // Node 114 lies on the base at x 5, node 43 on the terrain at x 5.
  const std::string base = " 114       1     5.00   -10.00", top = "  43       1     5.00     0.00";
  TNetJob column{"sloupec_pritizeni.qmk", ComputeEveryStage,
                 {
                     {base, -200.00, 0.01, 3, kStage1},  // σz = −γ·h = −20·10
                     {base, -85.80, 0.02, 2, kStage1},   // σx = K0·σz = 0.429·(−200)
                     {top, 0.00, 0.01, 1, kStage1},      // the K0 procedure moves nothing
                     {top, -74.29, 0.01, 1, kStage2},    // s = q·h/Eoed = 100·10/13462 m = 74.29 mm down
                     {top, -100.00, 0.01, 3, kStage2},   // σz = −q
                     {top, -42.86, 0.01, 2, kStage2},    // σx = ν/(1−ν)·σz = 0.4286·(−100)
                     {base, -300.00, 0.01, 3, kStage2},  // σz = −(γ·h + q) = −(200 + 100)
                     {base, -128.66, 0.02, 2, kStage2},  // σx = −85.80 − 42.86
                 },
                 {"Výpočet napjatosti proveden Ko procedurou."}};
  // A loam layer 4 m thick (γ 18, E 10 MPa, ν 0.30) on sand 10 m thick (γ 20, E 20 MPa, ν 0.25:
  // K0 = 1/3, written 0.333; Eoed = 20·0.75/(1.25·0.5) = 24 MPa); stage 2 digs the loam out
  // (region 1 inactive). Nodes 64 (loam) and 83 (sand) lie on the layer boundary at x 5, node 168 on
  // the base.
  const std::string deep = " 168       2     5.00   -14.00", loam = "  64       1     5.00    -4.00",
                    sand = "  83       2     5.00    -4.00";
  TNetJob dig{"vykop_vrstvy.qmk", ComputeEveryStage,
              {
                  {loam, -72.00, 0.01, 3, kStage1},    // σz = −18·4
                  {sand, -72.00, 0.01, 3, kStage1},    // the same below the boundary: the loam's weight
                  {deep, -272.00, 0.01, 3, kStage1},   // σz = −(18·4 + 20·10)
                  {deep, -90.58, 0.02, 2, kStage1},    // σx = 0.333·(−272)
                  {sand, 30.00, 0.01, 1, kStage2},     // heave = 72·10/24000 m = 30.00 mm up
                  {sand, 0.00, 0.01, 3, kStage2},      // the dug face carries nothing
                  {deep, -200.00, 0.01, 3, kStage2},   // σz = −20·10
                  {deep, -66.58, 0.02, 2, kStage2},    // σx = −90.58 + (1/3)·72
              },
              {"   1          NE         Hlina"}};
  return std::vector<TNetJob>{column, dig};
});

}  // namespace velt::test::net
