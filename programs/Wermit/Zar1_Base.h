#pragma once
// The sheeting-design program's document and stage. The program designs the embedment of a
// sheeting wall in front of an excavation: an unanchored (cantilever) wall, or an anchored wall
// free or fixed at the toe. Soils, profile, water, surcharges and anchors are the shared model's;
// the document adds the wall with the soil below the excavation bottom and the given pressure
// diagram, and every stage its list of analysis variants.
//
// The analysis of a variant changes the document: the derived values of the wall data, the
// earth-pressure settings' option bits, the stage's water gradient and the anchor forces. Every
// change of the input clears the variants' results. Main thread only.

#include "TL_Base.h"
#include "VeltVystup.h"
#include "Zar1_Posouzeni.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kZar1BaseTextUnit[] = "OBI_ZAR1_BASE_PAS";
extern std::int32_t Zar1BaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& Zar1BaseCzechTexts();

class TZar1Base;

class TZar1Faze : public TTLFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TZar1Faze)
  explicit TZar1Faze(TQLBase* ABase = nullptr);
  ~TZar1Faze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TZar1Base* GetZar1Base() const;
  TZar1PosouzeniList& GetZar1Posouzeni() const { return *Posouzeni; }

  // Gives every variant its list as owner again.
  void Loaded() override;
  // Empties the variant list.
  void Clear() override;
  void GetXLimits(double& Min, double& Max) override;
  void UpdateKotvy() override;
  void UpdateKotva(std::int32_t Index) override;

  // Every input change clears the variants' results.
  void AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) override;
  void PritizeniChanged(std::int32_t Index) override;
  void DeletePritizeni(std::int32_t Index) override;
  void AddKotva(std::int32_t& Index, TQLKotva* Item) override;
  void KotvaChanged(std::int32_t Index) override;
  void DeleteKotva(std::int32_t Index) override;
  std::int32_t AddRozhrani(double Depth) override;
  void RozhraniChanged(std::int32_t Index) override;
  void DeleteRozhrani(std::int32_t Index) override;
  void PrirazeniChanged() override;

  // The gradient for the depth of the structure below the excavation bottom.
  double SeepageGradient(double X) const override;

  // The horizontal pressure of Kind at Depth: the lower end of the diagram computed on a
  // vertical wall from the top down to Depth, behind the wall (Side 0, with the surcharges) or
  // in front of it (Side 1, from the excavation bottom, without surcharges).
  double PressureAtDepth(std::int32_t Kind, std::int32_t Side, double Depth);

  // The cantilever: the wall length by bisection on the toe moment of a wall clamped at its toe
  // (Blum's method), the additional depth that carries the toe force, and the courses of load,
  // shear and moment. A toe moment of one sign over the whole search range is no solution.
  void DesignUnanchored(TZar1Posouzeni& Variant);
  // A wall of length L clamped at L under the active pressure behind and the reduced passive
  // pressure in front: the moment reaction of the toe; Reaction gets its horizontal reaction.
  double UnanchoredToeMoment(TZar1Posouzeni& Variant, double L, double& Reaction);

  // The anchored wall as a beam over the net-pressure diagram of the variant (Zatizeni), for
  // the embedment D below the zero point and the additional depth Delta. Mode 0: hinged at
  // every anchor and at the toe h + u + D; 1: the same with the toe at the zero point; 2: clamped
  // at h + u + D with the anchor forces as loads; 3: the same clamped at h + u + D + Delta. Modes
  // 0 and 1 set each anchor's force from its support. Answers the toe's horizontal reaction.
  double SolveAnchoredModel(TZar1Posouzeni& Variant, std::int32_t Mode, double D, double Delta);
  // Free at the toe (free-earth support): the embedment where the toe reaction vanishes, found
  // in steps of 1/7 m and interpolated linearly between the last two trials.
  void DesignAnchoredFree(TZar1Posouzeni& Variant);
  // Fixed at the toe (equivalent beam): the reaction at the zero point of a beam hinged there
  // gives the embedment, and the toe force of the beam clamped at that depth the additional depth.
  void DesignAnchoredFixed(TZar1Posouzeni& Variant);
  // Designs variant Index (from 1) unless its results are valid, and writes its report into
  // Output when one is given.
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Output = nullptr);
  void WriteReport(const TZar1Posouzeni& Variant, velt::report::IVeltVystup* Output);
  // The force of each anchor of the stage, in the list's order, as Variant's own design gave it.
  // The stage's anchors hold the forces of the variant designed last; a variant's own are the
  // jumps of its shear course at the anchors' depths (the support a hinge gave, or the load
  // the clamped wall took), turned along the anchor and over its spacing, so that they stand
  // with the rest of its results, in the job as well. Anchors at one depth share its jump; a
  // variant without a course has none (0).
  std::vector<double> AnchorForces(const TZar1Posouzeni& Variant) const;
  // What a design wrote into the job that its readers would refuse (a result or a course of the
  // variant, an anchor's force, the water's gradient), named in the user's words; empty when
  // the job saved now opens again.
  std::string UnstorableResult(const TZar1Posouzeni& Variant) const;
  // Stops a design whose result the job could not be saved with: the variant is left without
  // results and failed, the anchors without forces, and the message names what it could not
  // compute (EVeltException).
  void RequireStorableResults(TZar1Posouzeni& Variant);

  // A text output: every variant gets an output of its own and is designed into it (nothing
  // when the input check fails); FinishOutput releases them.
  void PrepareOutput() override;
  void FinishOutput() override;

  // The report tree: the stage's heading, its ten children by index.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLFaze::AddRef(); }
  velt::com::ULONG Release() override { return TTLFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void InvalidateVariants();
  std::unique_ptr<TZar1PosouzeniList> Posouzeni;
};

class TZar1FazeList : public TTLFazeList {
  VELT_CLASS(TZar1FazeList)
  TZar1FazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TZar1Faze* GetZar1Faze(std::int32_t Index) const { return static_cast<TZar1Faze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TZar1Base : public TTLBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TZar1Base)
  // A new document: one stage without variants, an unanchored wall 6 m deep, the given diagram
  // (0 m, 0 kPa), (6 m, 100 kPa); not modified.
  TZar1Base();
  ~TZar1Base() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 7; }

  TZar1FazeList& GetZar1FazeList() const { return static_cast<TZar1FazeList&>(GetFazeList()); }
  TZar1Faze* GetAktZar1Faze() const { return static_cast<TZar1Faze*>(AktFaze); }
  TZar1Geometrie& GetGeometrie() const { return *Geometrie; }
  TZar1ZadanyTlak& GetZadanyTlak() const { return *ZadanyTlak; }

  void Loaded() override;
  void Clear() override;
  // A change of the wall or bottom data also recomputes the zero point.
  void DataChanged() override;
  void SetZemina(std::int32_t& Index, TQLZemina* Soil) override;
  void ZeminaChanged(std::int32_t Index) override;
  void DeleteZemina(std::int32_t Index) override;
  // An anchored wall needs an anchor in the active stage.
  void CheckData(std::string& Text) override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;

  // Clears the results of every variant, then normalises the stages: the structure becomes the
  // vertical wall down to the excavation bottom; an unanchored wall loses its anchors (and a water
  // kind 4 becomes none) and its zero point, an anchored one gets its zero point again; anchors
  // below the excavation bottom are dropped.
  virtual void InvalidateResults();
  void InvalidateVariants();
  void ForgetResults() override { InvalidateVariants(); }
  // Every stage's structure: the line from 0 to h, its depth h + u.
  void UpdateStructureShapes();
  // The coefficients of the bottom soil and the depth u of the zero point of the net pressure
  // below the excavation bottom, for the reduction R of the passive pressure. False, with u = 0,
  // where there is no zero point: no net passive surplus below the bottom, or a depth h + u beyond
  // a length's bound; with a bottom soil outside its entries' ranges (an unanchored wall's) every
  // derived value is 0.
  bool ComputeZeroPoint(double R);
  // The zero point for R = 1; a given diagram is clipped to the depths 0 .. h + u.
  void UpdateZeroPoint();
  // The soil parameters the soil tables of the report print.
  void SetSoilReportColumns();
  // Where the given pressure diagram is drawn beside the wall: from depth 0 to h + u, and across
  // from 2 s to 2.9 s, s the drawing size of the structure.
  TXYRect PressureDrawingRect() const;

  // The report tree: the document's node with the active stage and its variant list.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLBase::AddRef(); }
  velt::com::ULONG Release() override { return TTLBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  std::unique_ptr<TZar1Geometrie> Geometrie;
  std::unique_ptr<TZar1ZadanyTlak> ZadanyTlak;
};
