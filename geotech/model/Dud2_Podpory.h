#pragma once
// The supports of the sheeting-check program: depth, spacing, the wall's displacement there (forced
// or carried over from the previous stage) and the force the last analysis found.

#include "KVEntryRange.h"
#include "QL_ItemList.h"

#include <vector>

inline constexpr char kDud2PodporaTextUnit[] = "OBI_DUD2_PODPORY_PAS";
extern std::int32_t Dud2PodporaTextBase;

class TDud2_Podpora : public TVeltObject {
  VELT_CLASS(TDud2_Podpora)
  TDud2_Podpora() { SetDefaults(); }
  static constexpr std::int32_t kVersion = 0;
  static constexpr std::uint8_t c_Dud2PodporaFocus = 1u << 0;
  static constexpr std::uint8_t c_Dud2PodporaSelect = 1u << 1;
  static constexpr std::uint8_t c_Dud2PodporaToDelete = 1u << 2;
  // The marks the frame and its layer set while the user looks: not the job's, never stored.
  static constexpr std::uint8_t kViewMarks = c_Dud2PodporaFocus | c_Dud2PodporaSelect | c_Dud2PodporaToDelete;
  // The ranges the support dialog takes and the reader holds a support to: a depth on the wall of
  // that length, a spacing from 0.1 m within what a drawing shows, a forced displacement within a
  // metre either way [mm].
  static constexpr velt::TEntryRange HloubkaRange(double DelkaSteny) { return {0, DelkaSteny}; }
  static constexpr velt::TEntryRange kVzdalenostRange{0.1, 1000};
  static constexpr velt::TEntryRange kDeformaceRange{-1000, 1000};
  // The reader's check of what the support holds, the depth apart (its wall is read later).
  void RequireEntriesInRange() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  std::uint8_t Flags = 0;
  double Hloubka = 0;             // depth of the support [m]
  double Vzdalenost = 1.0;         // spacing of the supports along the wall [m]
  double Deformace = 0;           // displacement of the wall at the support [mm]
  double Sila = 0;                // force in one support from the last analysis [kN]
  bool VynucenaDeformace = false; // the displacement is forced by the user
  // The same support's copies in the previous and the next stage; not stored here (the sheeting
  // document stores them as indexes), not owned.
  TDud2_Podpora* Predchozi = nullptr;
  TDud2_Podpora* Dalsi = nullptr;
};

class TDud2_PodporyList : public TQLItemList<TDud2_Podpora> {
  VELT_CLASS(TDud2_PodporyList)
  TDud2_PodporyList() {
    SetBaseIndex(1);
    Clear();
  }
  // Written also for an empty list: the heading and the header rows.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

const std::vector<std::string>& Dud2PodporaCzechTexts();
