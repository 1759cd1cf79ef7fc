#pragma once
// The design standards of concrete and steel structures: a plain integer 0..5 kept by the
// document. This unit alone knows their names, the default of an installation's country, the
// order in which a combo box offers them, the code under which the material catalogue files
// each standard, and the catalogue materials that are each standard's defaults. It holds no state.

#include "ComPtr.h"
#include "KVSysUtils.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velt {

// The list part of a combo box that offers standards; the forms adapt their combo to it.
class INormaCombo {
 public:
  virtual void AddItem(const std::string& Text, std::int32_t Object) = 0;
  virtual int ItemCount() const = 0;
  virtual std::int32_t ItemObject(int Index) const = 0;

 protected:
  ~INormaCombo() = default;
};

}  // namespace velt

inline constexpr std::int32_t kNormaCount = 6;

// The base id of the unit's report texts, set from the report-text index.
extern std::int32_t NormaTextBase;

// The name of a standard: on screen, or (Report) as the report names it. Another number raises
// internal error 5 (screen) or 4 (report) of "QL_Norma".
std::string GetNormaName(std::int32_t Norma, bool Report);
// The default standard of a country; only the low 16 bits of the code count.
std::int32_t DefaultNormaForCountry(std::int32_t Country);
// Appends the standards 0, 1, 2, 4, then 3 only for the bridge-abutment program (kind 11), then 5.
void FillNormaCombo(velt::INormaCombo& Combo, std::int32_t ProgramKind);
// The index of the first item whose object is the standard, -1 when none.
int IndexOfNorma(std::int32_t Norma, const velt::INormaCombo& Combo);
// The catalogue filter of a standard: one catalogue standard code (1 for a number outside the table).
std::vector<std::int32_t> NormaToVariant(std::int32_t Norma);
std::vector<std::int32_t> NormaToReinforcementVariant(std::int32_t Norma);
// The catalogue filter of a reinforcing steel for a standard (the material frame's steel filter).
std::vector<std::int32_t> SteelNormaToVariant(std::int32_t Norma);
// The same for structural steel, which the catalogue files under two codes only.
std::vector<std::int32_t> NormaToSteelVariant(std::int32_t Norma);

// Replaces a material filed under another standard by its kind's default for Norma; an own
// material, filed under none, is replaced too. Answers whether the material was replaced.
bool MatchMaterialToNorma(velt::com::ComPtr<velt::com::IUnknown>& Material, std::int32_t Norma);

// New catalogue materials: the defaults of a standard or of a country. The out reference is
// cleared first, so a failing catalogue leaves it empty.
void DefaultConcreteForNorma(std::int32_t Norma, velt::com::ComPtr<velt::com::IUnknown>& Material);
void DefaultReinforcementForNorma(std::int32_t Norma, velt::com::ComPtr<velt::com::IUnknown>& Material);
void DefaultSteelForNorma(std::int32_t Norma, velt::com::ComPtr<velt::com::IUnknown>& Material);
void DefaultConcreteForCountry(std::int32_t Country, velt::com::ComPtr<velt::com::IUnknown>& Material);
void DefaultReinforcementForCountry(std::int32_t Country, velt::com::ComPtr<velt::com::IUnknown>& Material);
void DefaultSteelForCountry(std::int32_t Country, velt::com::ComPtr<velt::com::IUnknown>& Material);

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& NormaCzechTexts();
