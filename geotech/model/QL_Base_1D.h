#pragma once
// The one-dimensional document: the ground described as one borehole-like profile, a list of
// interfaces at depths below the terrain, each with the soil below it. The retaining-structure,
// pile, spread-footing and other vertical-section programs derive their documents and stages from
// these classes.
//
// Every stage holds a profile. The profile is edited in the first stage and copied into every later
// stage after each change (CopyProfilToFazes), so a later stage edited directly is overwritten at
// the next copy. For an analysis a stage turns its profile into a list of layers with the soils'
// parameters copied in (CreateVrstvy), which the analysis owns.
//
// Created, used and destroyed on the main thread.

#include "QL_Base.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Units.h"
#include "QL_Vrstva_1D.h"
#include "Ql_Material.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>

class TQLBase1D;

class TQLFaze1D : public TQLFaze {
  VELT_CLASS(TQLFaze1D)
  explicit TQLFaze1D(TQLBase* ABase = nullptr);
  ~TQLFaze1D() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TQLBase1D* GetBase() const;
  TQLRozhrani1DList& GetRozhrani() const { return *Rozhrani; }
  // Replaces the profile (the stage takes List over); used when a later stage receives a copy.
  void SetRozhrani(std::unique_ptr<TQLRozhrani1DList> List);

  // Resolves the stored soil positions of the interfaces into the document's soils.
  void Loaded() override;
  // One interface at the terrain without soil is left.
  void Clear() override;
  // Names the interface without soil (the last of them when there are several).
  void CheckData(std::string& Text) override;

  // Copies Soil's strength and weights into layer Index (from 1) of Layers; nothing without Soil.
  // A saturated unit weight below the unit weight counts as the unit weight; the soil is not
  // changed.
  virtual void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil);
  // Adds an interface at Depth with the soil of the interface above it and answers its index; a
  // depth above the terrain interface raises the list's index error and changes nothing.
  virtual std::int32_t AddRozhrani(double Depth);
  virtual void RozhraniChanged(std::int32_t Index);
  virtual void DeleteRozhrani(std::int32_t Index);
  // Every interface whose soil is Soil gets none.
  virtual void ZeminaDeleted(TQLZemina* Soil);
  virtual void PrirazeniChanged();

  // The layers of the profile down to Depth, one per interface above it; the caller owns the list.
  std::unique_ptr<TQLVrstva1DList> CreateVrstvy(double Depth);

  // Kept with the stage; its meaning belongs to the programs (draw the profile down to the depth
  // of the structure).
  bool ProfilFlag = false;

 private:
  void ProfileEdited();
  std::unique_ptr<TQLRozhrani1DList> Rozhrani;
};

class TQLFaze1DList : public TQLFazeList {
  VELT_CLASS(TQLFaze1DList)
  TQLFaze1DList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TQLFaze1D* GetFaze(std::int32_t Index) const { return static_cast<TQLFaze1D*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

// The document. A program's constructor passes its stage list, adds its first stage, sets AktFaze
// and stores its program kind in Material.
class TQLBase1D : public TQLBase {
  VELT_CLASS(TQLBase1D)
  explicit TQLBase1D(std::unique_ptr<TQLFaze1DList> FazeList);
  ~TQLBase1D() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TQLFaze1DList& GetFazeList() const { return static_cast<TQLFaze1DList&>(TQLBase::GetFazeList()); }
  TQLFaze1D* GetAktFaze() const { return static_cast<TQLFaze1D*>(AktFaze); }
  TQlMaterial& GetMaterial() const { return *Material; }

  // The inherited hook, then the material is bound to this document.
  void Loaded() override;
  // The inherited clearing; the terrain elevation becomes 100 m.
  void Clear() override;
  // Every stage forgets the soil, then the soil is freed.
  void DeleteZemina(std::int32_t Index) override;
  // The inherited take-over (soils), then with Rozhrani the active stage's profile becomes a copy
  // of the task's active stage's (depths and flags; with Prirazeni each interface keeps the soil
  // at the same position in the taken soils), later stages follow the first, and the terrain
  // elevation is the task's unless the task has none. A task without a vertical profile raises
  // the internal error "QL_Base_1D" 1.
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  // The inherited transfer, the terrain elevation and the active stage's interfaces (flags,
  // depths, soils as positions in the transfer's soils).
  std::unique_ptr<TQLProfilConnect> CreateProfilConnect() const override;
  // With Geometry the active stage's profile becomes the transfer's depths (with Assignment the
  // soils at the same positions of the taken soils), later stages follow the first, and the
  // terrain elevation is the transfer's unless it is not given. Geometry from a transfer without
  // a vertical profile raises the internal error "QL_Base_1D" 1 before anything changes.
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;

  virtual void MarkModified() { SetModified(true); }
  virtual void DataChanged();
  // The world point of the terrain-elevation mark and the world rectangle of the drawn profile
  // (depths as y); the programs answer them, the base leaves them untouched.
  virtual void GetElevationMarkPoint(TXYPt& /*Point*/) {}
  virtual void GetProfileRect(TXYRect& /*Rect*/) {}
  // Raise true puts a soil-less top layer of thickness Value over the profile; false cuts Value
  // off the top (interfaces within it go, the terrain takes the soil of the deepest of them).
  virtual void ChangeTerrainElevation(bool Raise, double Value);

  // Every stage after the first receives a copy of the first stage's profile.
  void CopyProfilToFazes();
  // A copy of the soil reaching Depth in the first stage (the caller owns it); nullptr when the
  // profile has no soil there.
  std::unique_ptr<TQLZemina> ZeminaAtDepth(double Depth);

  double KotaTerenu = 0.0;  // elevation of the terrain (top of the profile) [m]
  // The terrain elevation's range [m], as the profile frame enters it; the reader and the import
  // of older data refuse a file that holds another.
  static constexpr velt::TEntryRange kKotaTerenuRange{-1000, 10000};
  // The field's caption, which a refusal of the elevation names.
  static constexpr char kKotaTerenuCaption[] = "Kóta povrchu";

 private:
  std::unique_ptr<TQlMaterial> Material;
};
