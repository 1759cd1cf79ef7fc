#pragma once
// Forces the user puts on the structure: a horizontal and a vertical component at a point. Each
// stage owns one list; the stage pressure computation copies the forces that lie within the
// computed depth into the stage's computed forces. The given-forces frame, layer and dialog edit
// the list; the report prints it as a table.
//
// Main thread only.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTLSpoctenaSilaList;

// The report-text unit of the given forces and its base-id variable;
// its texts: ZadanaSilaCzechTexts().
inline constexpr char kZadanaSilaTextUnit[] = "OBI_TL_ZADANASILA_PAS";
extern std::int32_t ZadanaSilaTextBase;

// Members of the flags byte (TZadanaSilaFlag), written by the side panel and read by its layer.
inline constexpr std::uint8_t c_ZadanaSilaFocus = 1u << 0;
inline constexpr std::uint8_t c_ZadanaSilaSelect = 1u << 1;
inline constexpr std::uint8_t c_ZadanaSilaToDelete = 1u << 2;
inline constexpr std::uint8_t c_Flag1 = 1u << 3;

class TTLZadanaSila : public TVeltObject {
  VELT_CLASS(TTLZadanaSila)
  TTLZadanaSila() { Reset(); }

  static constexpr std::int32_t kVersion = 0;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TTLZadanaSila> CloneSila() const;

  // The ranges the force's dialog takes: its quantities' bounds. The reader refuses a force
  // holding another.
  static constexpr velt::TEntryRange kSilaRange{-velt::kForceLimit, velt::kForceLimit};
  static constexpr velt::TEntryRange kBodRange{-velt::kLengthLimit, velt::kLengthLimit};

  std::uint8_t Flags = 0;
  std::string Nazev;  // empty: the default name is used
  double Fx = 0;      // [kN/m]
  double Fz = 0;      // [kN/m]
  TXYPt Bod{};        // point of action (x, z)
};

class TTLZadanaSilaList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TTLZadanaSilaList)
  TTLZadanaSilaList();

  static constexpr std::int32_t kVersion = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  // The table of the forces; an empty list writes nothing. The report-tree title is "Zadané síly".
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  TTLZadanaSila* GetSila(std::int32_t Index) const { return static_cast<TTLZadanaSila*>(GetItem(Index)); }

  // Appends to Forces, as computed forces of the given kind, every given force whose point lies
  // above Depth + 1e-6; an unnamed force is named "Zadaná síla %d" with its number in this list.
  void CopyToComputed(double Depth, TTLSpoctenaSilaList& Forces) const;

  std::int32_t Tag = 0;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};

// The report texts of the unit in the Czech report module, by their number from 1.
const std::vector<std::string>& ZadanaSilaCzechTexts();
