#pragma once
// The grid document of the settlement and beam-on-subsoil programs: a cross-section document with
// a regular grid (origin, steps, depth below the lowest terrain point). Each stage builds its
// terrain and vertical soil columns of grid points from the grid's bottom up to the terrain, and
// computes at every point the geostatic stress, the stress from surcharges and from excavated
// soil, and against the previous stage the stress change, the settlement and the depth of the
// deformation zone. Stresses in kPa, moduli in MPa, settlements in mm. Main thread only.

#include "QL_Base_2D.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kSit2DTextUnit[] = "OBI_QL_SIT_2D_PAS";
extern std::int32_t Sit2DTextBase;

class TQLBaseSit2D;

// One grid point of a column (113 bytes in the stream: 14 doubles and a byte).
struct TGridPoint {
  double Z = 0;             // elevation
  double SigmaOr = 0;       // geostatic vertical stress
  double SigmaStr = 0;      // structural strength M * SigmaOr
  double SigmaQ = 0;        // stress from the surcharges of the last AddSurchargeStresses
  double Sigma = 0;         // SigmaOr plus every surcharge stress added
  double M = 0;             // the soil's coefficient of structural strength
  double Eoed = 0;
  double Nu = 0;
  double Edef = 0;
  double DS = 0;            // settlement from this point up to the next one
  double DSigma = 0;        // effective stress change against the previous stage
  double PrevSigma = 0;
  double PrevSigmaStr = 0;
  double ExtraValue = 0;
  std::uint8_t ExtraFlag = 0;
};

class TSloupecSite : public TVeltObject {
  VELT_CLASS(TSloupecSite)
  TSloupecSite() = default;
  explicit TSloupecSite(double AX) : X(AX) {}

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kPointBytes = 113;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Point I, counted from 1 at the bottom.
  TGridPoint& Point(std::int32_t I) { return Points.at(static_cast<std::size_t>(I - 1)); }
  std::int32_t PointCount() const { return static_cast<std::int32_t>(Points.size()); }

  std::int32_t Extra = 0;
  std::uint8_t ExtraFlag = 1;
  double X = 0;
  double ZoneDepth = 0;
  double ExtraValues[4] = {0, 0, 0, 0};
  double Settlement = 0;
  double RemovedWeight = 0;     // not stored
  double TerrainElevation = 0;  // not stored
  std::vector<TGridPoint> Points;
};

class TQLFazeSit2D : public TQLFaze2D {
  VELT_CLASS(TQLFazeSit2D)
  explicit TQLFazeSit2D(TQLBase2D* ABase = nullptr);
  ~TQLFazeSit2D() override;

  static constexpr std::int32_t kVersion = 0;
  // The limits of a grid: columns per stage and points per column below the terrain.
  static constexpr std::int32_t kMaxColumns = 100;
  static constexpr std::int32_t kMaxPoints = 100;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  TQLBaseSit2D* GetBase() const;
  TQLRadaBodu& GetTerrain() const { return *Terrain; }
  TWRCollection& GetColumns() const { return *Columns; }
  TSloupecSite* GetColumn(std::int32_t Index) const { return static_cast<TSloupecSite*>(Columns->GetItem(Index)); }

  // Rebuilds the terrain and the columns; false (with the message shown and the grid empty) when
  // the stage has no interfaces or a limit is exceeded.
  bool BuildGrid(bool FromInterfaces);
  void ComputeGeostatic();
  // Adds the stress of every surcharge of List to every point. The surcharges are read, never
  // changed: a full-area surcharge acts from x 0 to the world's right edge, a strip one evenly.
  void AddSurchargeStresses(const TQLPritizeniList* List);
  void ComputeRemovedWeight();
  // The weight of the soil removed above this stage's terrain as trapezoidal surcharges between
  // neighbouring columns; the caller owns the list.
  std::unique_ptr<TQLPritizeniList> CreateExcavationSurcharges();
  // Settlement against the previous stage; nothing for the first stage. False with Text naming the
  // reason when the previous stage's grid does not match this one's (it must be built from the
  // same grid parameters).
  bool ComputeSettlement(std::string& Text);
  void GetGridExtent(TXYRect& Rect) const;

  std::int32_t Extra = 0;
  std::uint8_t ExtraFlag = 1;
  std::int32_t DeepZone = 0;

 private:
  // The y of interface 0 of this stage at X, or of the terrain row when the stage has none.
  double WaterLevelAt(double X) const;
  double UnitWeight(const TQLZemina* Soil, double E, double W) const;
  std::unique_ptr<TQLRadaBodu> Terrain;
  std::unique_ptr<TWRCollection> Columns;
};

class TQLFazeSit2DList : public TQLFaze2DList {
  VELT_CLASS(TQLFazeSit2DList)
  TQLFazeSit2DList() = default;
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TQLFazeSit2D* GetFaze(std::int32_t Index) const { return static_cast<TQLFazeSit2D*>(GetItem(Index)); }
};

// The report block of the grid parameters.
class TQLBaseSit2DVystup : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TQLBaseSit2DVystup)
  TQLBaseSit2DVystup() = default;
  static constexpr std::int32_t kVersion = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TQLBaseSit2D* Document = nullptr;  // not owned, not stored
};

class TQLBaseSit2D : public TQLBase2D {
  VELT_CLASS(TQLBaseSit2D)
  explicit TQLBaseSit2D(std::unique_ptr<TQLFazeSit2DList> FazeList);
  ~TQLBaseSit2D() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  // The bottom of the grid: GridDepth below the lowest point of the first base interface.
  virtual void UpdateGridBottom();
  // The grid as the reader takes it: its place and bottom numbers, its steps and depth above 0, or
  // no grid can be laid. Else the read error naming the value; an import of older data holds what
  // it takes to the same.
  void RequireGridInRange() const;

  TQLFazeSit2DList& GetFazeList() const { return static_cast<TQLFazeSit2DList&>(TQLBase::GetFazeList()); }
  TQLBaseSit2DVystup& GetVystup() const { return *Vystup; }

  std::int32_t Extra = 0;
  std::uint8_t ExtraFlag = 1;
  velt::TXYPt GridOrigin{0, 0};
  velt::TXYPt GridStep{1.0, 1.0};
  double GridBottom = 0.0;
  double GridDepth = 10.0;

 private:
  std::unique_ptr<TQLBaseSit2DVystup> Vystup;
};

const std::vector<std::string>& Sit2DCzechTexts();
