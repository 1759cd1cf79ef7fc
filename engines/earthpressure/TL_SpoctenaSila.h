#pragma once
// Computed forces of a retaining-structure stage: the resultants the stage pressure computation
// produces (earth and surcharge pressures with their diagrams, weights, given forces copied in,
// the front-face resistance), and the list that also carries the stage's summary results (the
// resulting diagrams, total forces, the reference point and width of the footing base, the soil
// under it). The wall verification sums the forces, the result reports print them, the
// computed-forces layer and the analysis frames show them.
//
// Each stage owns one list and the list owns its forces; created, computed and read on the main
// thread.

#include "FClasses.h"
#include "KVTypes.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;

// The report-text unit of the computed forces and its base-id variable;
// its texts: SpoctenaSilaCzechTexts().
inline constexpr char kSpoctenaSilaTextUnit[] = "OBI_TL_SPOCTENASILA_PAS";
extern std::int32_t SpoctenaSilaTextBase;

class TTLSpoctenaSila : public TVeltObject {
  VELT_CLASS(TTLSpoctenaSila)
  TTLSpoctenaSila();

  static constexpr std::int32_t kVersion = 0;

  // What produced the force (Typ).
  static constexpr std::int32_t kTiha = 0;        // weight of the structure
  static constexpr std::int32_t kTlak = 1;        // pressure force with diagrams
  static constexpr std::int32_t kTihaKlinu = 2;   // weight of the earth wedge
  static constexpr std::int32_t kZadana = 3;      // given force copied in
  static constexpr std::int32_t kOdporNaLici = 4; // front-face resistance
  static constexpr std::int32_t kCekam = 5;       // surcharge force not yet computed

  // Bits of Flags, set by the analysis frames on the computed-forces layer's copy.
  static constexpr std::uint8_t kFocus = 1u << 0;
  static constexpr std::uint8_t kSelect = 1u << 1;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TTLSpoctenaSila> CloneSila() const;

  std::uint8_t Flags = 0;
  std::int32_t Typ = kCekam;
  std::string Nazev;
  double Fx = 0;  // horizontal component [kN/m]
  double Fz = 0;  // vertical component [kN/m]
  double M = 0;   // moment about the centre of the footing base [kNm/m]
  double Q = 0;   // shear in the footing base (-Fx)
  double N = 0;   // normal force in the footing base (Fz)
  TXYPt Bod;      // point of action (x, z), relative to the list's reference point once computed
  TXYPt Bod2;     // the earth wedge's slip line runs from Bod2 to Bod3
  TXYPt Bod3;
  // Pressure diagrams as (depth z, value) pairs, two points per layer.
  std::unique_ptr<TXYPtList> TlakX;    // horizontal pressure
  std::unique_ptr<TXYPtList> TlakZ;    // vertical pressure component
  std::unique_ptr<TXYPtList> SigmaZ;   // vertical geostatic stress
};

class TTLSpoctenaSilaList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TTLSpoctenaSilaList)
  TTLSpoctenaSilaList();

  static constexpr std::int32_t kVersion = 0;

  // The reference counting stays inert: the owning stage frees the list.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  // The forces table (an empty list says the structure was not computed yet); nothing without a
  // document. The report-tree title is "Spočtené síly".
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the forces and resets the summary results.
  void Clear() override;
  std::unique_ptr<TTLSpoctenaSilaList> CloneList() const;

  TTLSpoctenaSila* GetSila(std::int32_t Index) const { return static_cast<TTLSpoctenaSila*>(GetItem(Index)); }

  std::int32_t Tag = 0;
  std::unique_ptr<TXYPtList> VyslTlakX;  // resulting horizontal diagram
  std::unique_ptr<TXYPtList> VyslTlakZ;  // resulting vertical diagram
  TXYPt RefBod;                          // reference point of the force points
  double SirkaZakladu = 0;               // width b of the footing base
  const TQLZemina* Zemina = nullptr;     // soil under the footing base; not stored, not owned
  double CelkovaSilaX = 0;               // total horizontal force
  double CelkovaSilaZ = 0;               // total vertical force
  TXYPt VyslBod;                         // x: centroid distance of the vertical part; z: depth of the horizontal resultant

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};

namespace velt::tl {
// The unset point: both coordinates the unset double.
TXYPt UnsetPoint();
bool IsUnsetPoint(const TXYPt& P);
// A coordinate of a force's point as a lever arm: an unset one (a force without a point) or one
// that is not a number counts as 0, so that it adds nothing to a moment.
double Coordinate(double X);
// A diagram read from a stream; a missing one ("NIL") becomes an empty list.
std::unique_ptr<TXYPtList> ReadDiagram(TStream& Stream, std::int32_t Context);
void WritePointDoubles(TStream& Stream, const TXYPt& P);
TXYPt ReadPointDoubles(TStream& Stream);
}  // namespace velt::tl

// The report texts of the unit in the Czech report module, by their number from 1.
const std::vector<std::string>& SpoctenaSilaCzechTexts();
