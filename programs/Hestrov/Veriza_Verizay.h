#pragma once
// The reinforcements of the reinforced-slope program: horizontal geosynthetic layers laid into the
// slope at a height, each referring to one of the document's materials. Every stage keeps its own
// sorted list (the highest layer first); a layer entered in one stage has a linked copy in every
// later stage. The design strength of a layer follows from its material and from the soil in
// which its inner end is anchored. Main thread only.

#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "Veriza_Material.h"
#include "WRSystem.h"
#include "GeomFramework.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;
class TVerizaBase;

inline constexpr char kVerizaVerizayTextUnit[] = "OBI_VERIZA_VERIZAY_PAS";
extern std::int32_t VerizaVerizayTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VerizaVerizayCzechTexts();

enum TVerizaaFlag : std::uint8_t {
  c_VerizaaFocus = 0,
  c_VerizaaSelect = 1,
  c_VerizaaToDelete = 2,
  c_PrunikKotvy = 3,
  c_VyhovujeDaridovuvKotvy = 4,
};

class TQLVerizaa : public TVeltObject {
  VELT_CLASS(TQLVerizaa)
  TQLVerizaa() { Reset(); }

  static constexpr std::int32_t kVersion = 0;
  // The ranges the reinforcement dialog (and the length's dimension on the drawing) takes and the
  // reader holds a reinforcement to: the ends within the length bound, a length above 0.1 m, an
  // effective width of 0.1 to 1 m and the two coefficients from 0.6 to 1.
  static constexpr velt::TEntryRange kBodRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kDelkaRange{0.1, velt::kLengthLimit, false, true};
  static constexpr velt::TEntryRange kSirkaRange{0.1, 1};
  static constexpr velt::TEntryRange kKoeficientRange{0.6, 1};
  // The reader's check: the ranges above, the length apart (snapping a start onto a changed terrain
  // moves it along the layer, whatever length is left), and both ends at one height, as every frame
  // leaves them.
  void RequireEntriesInRange() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stored fields through the stream, then the material reference; the stage links stay empty.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TQLVerizaa> CloneVerizaa() const;
  // The defaults; the three reserved doubles 2 to 4 keep their values.
  void Reset() override;

  bool HasFlag(TVerizaaFlag Flag) const { return (Flags >> Flag & 1u) != 0; }
  void SetFlag(TVerizaaFlag Flag, bool On) {
    Flags = static_cast<std::uint8_t>(On ? Flags | 1u << Flag : Flags & ~(1u << Flag));
  }
  double Length() const;
  double Height() const { return Start.Y; }

  std::uint8_t Flags = 0;
  TQLVerizaa* Next = nullptr;  // the copy in the next stage; not stored
  TQLVerizaa* Prev = nullptr;  // the copy in the previous stage; none for the entered layer
  bool SnapToTerrain = true;
  velt::TXYPt Start{0, 0};  // the end on the slope face
  velt::TXYPt End{0, 0};
  double Rezerva1 = 0;
  TVerizaMaterial* Material = nullptr;  // the document's; not part of this object's stream
  double EffectiveWidth = 1.0;          // [m]
  double Rezerva2 = 0, Rezerva3 = 0, Rezerva4 = 0;
  double PullOut = 0.8;       // reduction coefficient of the pull-out resistance
  double DirectShear = 1.0;   // tan of the interface friction over tan of the soil friction
  double Rezerva5 = 0, Rezerva6 = 0;
  std::string Name;
};

// The design tensile strength [kN/m] of a layer of Material in Soil: Rt / (L G E) after the
// material's type and service life and the soil's grain-size and environment classes. No soil
// gives 0; a material type outside 0-7 leaves all three factors at 1.
double DesignStrength(const TVerizaMaterial& Material, const TQLZemina* Soil);
double DesignStrength(const TQLVerizaa& Layer, const TQLZemina* Soil);

// The layers of a stage, sorted by height, the highest first; owning, counted from 0.
class TQLVerizayList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TQLVerizayList)
  explicit TQLVerizayList(TVerizaBase* ABase = nullptr);

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Each layer cloned with its material; no stage links.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TQLVerizaa* GetVerizaa(std::int32_t Index) const { return static_cast<TQLVerizaa*>(GetItem(Index)); }
  // Re-sorts after a change of height; a list already in order keeps its order.
  void Resort();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  // The geometry table and the strength table; nothing for an empty list.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  TVerizaBase* Base = nullptr;  // not owned, not stored
  std::int32_t Rezerva = 0;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
