#pragma once
// The settlement document base of the pile, spread-footing and micropile programs: a vertical
// profile (the one-dimensional document) whose every stage also owns its foundation loads, the
// surface surcharges around the foundation and the water table with the incompressible subsoil.
// Unlike the shared surcharges and anchors, these parts belong to one stage and are not copied
// into the later stages. The base also fills the layers' deformation moduli from the soils and
// cuts the layer list for a settlement analysis. Main thread only.

#include "QL_Base_1D.h"
#include "Sed_Pritizeni.h"
#include "Sed_Voda.h"
#include "Sed_Zatizeni.h"

#include <cstdint>
#include <memory>

class TSedBase;

class TSedFaze : public TQLFaze1D {
  VELT_CLASS(TSedFaze)
  explicit TSedFaze(TQLBase* ABase = nullptr);
  ~TSedFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The inherited clearing, both lists emptied and the water reset.
  void Clear() override;
  // The inherited filling, then the oedometric modulus (value 11), the deformation modulus
  // (value 12) and Poisson's ratio (value 9) of the soil.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;

  TSedBase* GetBase() const;
  TSedZatizeniList& GetZatizeni() const { return *Zatizeni; }
  TSedPritizeniList& GetSedPritizeni() const { return *SedPritizeni; }
  TSedVoda& GetVoda() const { return *Voda; }

  // Index -1 appends the item and answers its position in Index; another Index inserts it there.
  // Every change ends in the document's FazeChanged from this stage and SetModified (true).
  virtual void SetZatizeni(std::int32_t& Index, TSedZatizeni* Item);
  virtual void ZatizeniChanged(std::int32_t Index);
  virtual void DeleteZatizeni(std::int32_t Index);
  virtual void VodaChanged();
  void SetSedPritizeni(std::int32_t& Index, TSedPritizeni* Item);
  void SedPritizeniChanged(std::int32_t Index);
  void DeleteSedPritizeni(std::int32_t Index);

  // The layers down to Depth split at SplitDepth and, with a water table, at its depth; layers
  // whose middle lies below the water table take the submerged unit weight. The caller owns it.
  std::unique_ptr<TQLVrstva1DList> CreateVrstvyToDepth(double SplitDepth, double Depth);

 private:
  void Changed();
  std::unique_ptr<TSedZatizeniList> Zatizeni;
  std::unique_ptr<TSedPritizeniList> SedPritizeni;
  std::unique_ptr<TSedVoda> Voda;
};

class TSedFazeList : public TQLFaze1DList {
  VELT_CLASS(TSedFazeList)
  TSedFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TSedFaze* GetFaze(std::int32_t Index) const { return static_cast<TSedFaze*>(GetItem(Index)); }
};

class TSedBase : public TQLBase1D {
  VELT_CLASS(TSedBase)
  explicit TSedBase(std::unique_ptr<TSedFazeList> FazeList);

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TSedFazeList& GetFazeList() const { return static_cast<TSedFazeList&>(TQLBase::GetFazeList()); }
  TSedFaze* GetAktFaze() const { return static_cast<TSedFaze*>(AktFaze); }

  // The inherited transfer; with Geometry the first stage's water takes the transfer's water
  // table (its depth is the third value) or none; nothing else of the water changes.
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;

  // Geometry the drawing layers of the programs ask; the programs answer them from their
  // foundation.
  virtual double GetDrawingUnit() { return 1.0; }
  virtual void GetWaterExtent(double& /*Left*/, double& /*Right*/) {}
  virtual double GetWaterDimensionX() { return 0.0; }
  // The finished ground's depth below the terrain, the shallowest an incompressible subsoil lies.
  virtual double GetFinishedGroundDepth() const { return 0.0; }
};
