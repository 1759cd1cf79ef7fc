#pragma once
// The rock blocks above the slip surface of a rock-slope stage, one per segment of the slip
// surface: the parameters the user gives each block and the geometry and loads the stage derives
// for it. The block list also holds the slip surface and the angles of the joints between the
// blocks, and writes the block table of the report. Two slip-surface points make one block on a
// plane slip surface, more a chain on a polygonal one. Owned by the stage; main thread only.

#include "HXOPoly.h"
#include "KVEntryRange.h"
#include "KVTypes.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDiDodiBlokyTextUnit[] = "OBI_DIDODI_BLOKY_PAS";
extern std::int32_t DiDodiBlokyTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& DiDodiBlokyCzechTexts();

class TDiDodiBlok : public TVeltObject {
  VELT_CLASS(TDiDodiBlok)
  TDiDodiBlok();
  ~TDiDodiBlok() override;

  static constexpr std::int32_t kVersion = 0;
  // The ranges the block dialog takes a block's parameters in, and the reader holds them to: a unit
  // weight above 0 (a block of no weight neither slides nor holds), friction angles from 0.01° and
  // below 90° (which has no tangent), cohesions within the pressure bound and water forces within
  // the force bound, from 0.
  static constexpr velt::TEntryRange kGamaRange{0, 100, false, true};
  static constexpr velt::TEntryRange kSoudrznostRange{0, velt::kPressureLimit};
  static constexpr velt::TEntryRange kUhelTreniRange{0.01, 90, true, false};
  static constexpr velt::TEntryRange kSilaVodyRange{0, velt::kForceLimit};

  // The defaults of a new block; the switches and the state set cleared, the shape emptied.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  velt::THXPolygon& GetTvar() const { return *Tvar; }

  std::uint8_t Stav = 0;              // stored, no computation reads it
  bool VodaMeziBloky = false;         // the joint water force F_v applies
  bool VodaNaSmykovouPlochu = false;  // the water force U on the slip segment applies
  bool VodaVTrhline = false;          // the water force U_T in the tension crack applies (top block)
  double Gama = 20.0;                 // unit weight [kN/m3]
  double C = 10.0;                    // cohesion on the slip surface [kPa]
  double CSpary = 10.0;               // cohesion on the joint to the next block [kPa]
  double Fi = 30.0;                   // friction angle on the slip surface [deg]
  double FiSpary = 30.0;              // friction angle on the joint [deg]
  double Fv = 0.0;                    // water force on the joint [kN/m]
  double U = 0.0;                     // water force on the slip segment [kN/m]
  double UT = 0.0;                    // water force in the tension crack [kN/m]
  // Derived by the stage.
  double P = 0.0;                // resultant of surcharges and anchors [kN/m]
  double Beta = 0.0;             // its angle from the horizontal [deg]
  double Plocha = 0.0;           // area of the block [m2]
  double DelkaSmyku = 0.0;       // length of the slip segment [m]
  double DelkaSpary = 0.0;       // length of the joint to the right (0 for the last block) [m]
  double SklonSmyku = 0.0;       // inclination of the slip segment [deg]
  double SklonSpary = 0.0;       // inclination of the joint to the right [deg]

 private:
  std::unique_ptr<velt::THXPolygon> Tvar;
};

class TDiDodiBlokList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TDiDodiBlokList)
  TDiDodiBlokList();
  ~TDiDodiBlokList() override;

  static constexpr std::int32_t kVersion = 0;
  // The range of a joint's angle from the vertical [deg], which the angles' grid column takes.
  static constexpr velt::TEntryRange kUhelSparyRange{-45, 45};

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TDiDodiBlok* GetBlok(std::int32_t Index) const { return static_cast<TDiDodiBlok*>(GetItem(Index)); }
  // Appends default blocks or deletes the last ones until the list holds Count.
  void SetBlockCount(std::int32_t Count);
  // The index of the block at the slip surface's higher end (the last one when both ends are as
  // high), the block a tension crack lies behind; -1 without blocks.
  std::int32_t HorniBlok() const;

  // The slip surface (points from 1) and the joint angle from the vertical at each inner point:
  // the angle at the j-th inner point (row index j + 1) stands at index j.
  TQLRadaBodu& GetSmykovaPlocha() const { return *SmykovaPlocha; }
  TDoubleList& GetUhlySpar() const { return *UhlySpar; }
  // The joint angle at the inner point of row index RowIndex; 0 when none is stored.
  double UhelSpary(std::int32_t RowIndex) const;
  void SetUhelSpary(std::int32_t RowIndex, double Angle);
  void SetSmykovaPlocha(std::unique_ptr<TQLRadaBodu> Row);

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  void WriteReport(velt::report::IVeltVystup* Doc) const;

  std::int32_t Rezerva = 0;  // not stored

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

 private:
  std::unique_ptr<TQLRadaBodu> SmykovaPlocha;
  std::unique_ptr<TDoubleList> UhlySpar;
};
