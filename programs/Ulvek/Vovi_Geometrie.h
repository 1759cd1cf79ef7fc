#pragma once
// The face of a nailed slope: its outline from the top of the face down to the toe and the
// thickness of the concrete facing. The outline is a point row of (depth Z, abscissa X): depth
// below the top of the face, positive downwards, abscissa positive into the soil. Owned by the
// soil-nailing document; the structure-shape frame edits it. Main thread only.

#include "KVEntryRange.h"
#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVoviGeometrieTextUnit[] = "OBI_VOVI_GEOMETRIE_PAS";
extern std::int32_t VoviGeometrieTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VoviGeometrieCzechTexts();

class TVoviGeometrie : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVoviGeometrie)
  TVoviGeometrie();
  ~TVoviGeometrie() override;

  static constexpr std::int32_t kVersion = 1;
  // The concrete cover's thickness range [m], which its entry takes; the reader refuses a job
  // holding another.
  static constexpr velt::TEntryRange kTloustkaKrytuRange{0.05, 10};
  // A face point's depth below the top and its abscissa, as the point dialog takes them.
  static constexpr velt::TEntryRange kHloubkaRange{0, 1000};
  static constexpr velt::TEntryRange kPoradniceRange{-1000, 1000};
  // The read error where the outline holds a point outside its entries' ranges, or where it has
  // points but no height (its deepest point at the top, or every point at one depth: the dialog
  // refuses a horizontal structure, and the facing strip would have no length).
  static void RequireOutline(const TQLRadaBodu& Body);

  // Printed, no face points, facing 0.2 m thick.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TQLRadaBodu& GetBody() const { return *Body; }
  // The depth of the last face point (the toe); 0 without points.
  double Height() const;

  // A report part: the facing thickness and the table of the face points.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Reserved = 0;   // stored, always 0
  double TloustkaKrytu = 0.2;  // thickness of the facing [m]

 private:
  std::unique_ptr<TQLRadaBodu> Body;  // (Z, X) from the top of the face to the toe, from 1
};
