#pragma once
// The analysis cases of the rock wedge: the settings of each case, the results the wedge
// computation returns, and the list of the cases (the slip cases' list with other texts). The
// wedge analysis frame edits the settings; the stage's analysis stores the outputs. Main thread only.

#include "DiDodi_DataVypocet.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kSkBlokDataVypocetTextUnit[] = "OBI_SKBLOK_DATAVYPOCET_PAS";
extern std::int32_t SkBlokDataVypocetTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& SkBlokDataVypocetCzechTexts();

class TSkBlokDataVypocet : public TDiDodiCase {
  VELT_CLASS(TSkBlokDataVypocet)
  TSkBlokDataVypocet();

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  bool IsValid() const override { return Stav == 2 || Stav == 3 || Stav == 6; }
  void WriteResult(velt::report::IVeltVystup* Doc) const override;

  double StupenBezpecnosti = 1.0;  // result
  double SklonKotevniSily = 0.0;   // anchor inclination [deg]
  // Results of the wedge computation, not given until computed.
  double UhelS, UhelR;       // the angles at B and D of the face ABD [deg]
  double Psi1, Psi2;         // dips of the two slip planes [deg]
  double PsiI, Tau;          // plunge and trend of their line of intersection [deg]
  double Tiha;               // weight [kN]
  double NutnaKotevniSila = 0.0;  // result when the anchor force is computed [kN]
  double PozadovanyStupen = 1.0;  // required factor of safety
  double KotevniSila = 0.0;       // the given anchor force T [kN]
};

class TSkBlokDataVypocetList : public TDiDodiCaseList {
  VELT_CLASS(TSkBlokDataVypocetList)
  TSkBlokDataVypocetList();

  TSkBlokDataVypocet* GetCase(std::int32_t Index) const {
    return static_cast<TSkBlokDataVypocet*>(TWRCollection::GetItem(Index));
  }

  std::string CaseTitleText() const override;
  std::string CaseHeadingText() const override;
  std::string ListTitleText() const override;
  std::string ListHeadingText() const override;

 protected:
  TVeltClass CaseClass() const override { return TSkBlokDataVypocet::StaticClass(); }
};
