#pragma once
// The foundation steps of the abutment: the foundation widens downwards in steps, each with its
// thickness and its front and back projections beyond the step (or foundation) above it. The
// document owns one list (ordered top to bottom, index from 0: the steps frame's table row); the
// verification adds the steps to the stage's outline. Main thread only.

#include "ComPtr.h"
#include "Viziv_Geometrie.h"

inline constexpr char kVizivStupneZaklTextUnit[] = "OBI_VIZIV_STUPNEZAKL_PAS";
extern std::int32_t VizivStupneZaklTextBase;
const std::vector<std::string>& VizivStupneZaklCzechTexts();

// Bits of TViziv_StupneZakl::Flags.
enum TViziv_StupneZaklListSupneZaklFlag : std::uint8_t {
  c_StupenZaklUsekFocus = 0,
  c_StupenZaklUsekSelect = 1,
  c_StupenZaklUsekToDelete = 2,
};

class TViziv_StupneZakl : public TVeltObject {
  VELT_CLASS(TViziv_StupneZakl)
  TViziv_StupneZakl();

  static constexpr std::int32_t kVersion = 0;

  // The defaults; the fill becomes the country's default concrete.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The ranges the step's dialog and its drawn dimensions take [m]; the reader refuses a step
  // holding another.
  static constexpr velt::TEntryRange kTloustkaRange{0.05, 100};
  static constexpr velt::TEntryRange kVystupekRange{0, 100};

  std::uint8_t Flags = 0;
  double Tloustka = 0.8;
  double PredniVystupek = 0.8;
  double ZadniVystupek = 0.8;
  // The step's place in the section drawing: front bottom corner, back top corner.
  TXYPt Obdelnik1{0, 0}, Obdelnik2{0, 0};
  velt::com::ComPtr<velt::com::IUnknown> Vypln;  // fill of the step in drawings
};

class TViziv_StupneZaklList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TViziv_StupneZaklList)
  TViziv_StupneZaklList();

  static constexpr std::int32_t kVersion = 0;

  VIZIV_REPORT_ITEM_FACE(TWRCollection)
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TViziv_StupneZakl* GetStep(std::int32_t Index) const { return static_cast<TViziv_StupneZakl*>(GetItem(Index)); }

  // The drawing rectangles of every step below the footing whose back and front bottom corners
  // are Back (point 7 of the outline) and Front (point 8).
  void UpdateRects(const TXYPt& Back, const TXYPt& Front);

  double RezervaReal = 0;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
