#pragma once
// The construction stage and the document shared by every retaining-structure program (earth
// pressures, sheeting check and design, soil nailing, gravity, cantilever, zaruro and
// prefabricated walls, bridge abutment, excavation settlement). Each program derives its own
// stage and document from these and adds its analysis.
//
// Besides the inherited vertical soil profile and surcharges a stage owns what the earth-pressure
// computation of one construction stage needs: the given forces, the terrain shape behind the
// structure, the water, the front-face resistance, the structure's shape, the computed forces,
// the verification records and two slots for an overall-stability task handed to the
// slope-stability program. The document adds the earth-pressure analysis settings.
//
// Input frames write stage data and then call DataChanged (StructureChanged after a change of the
// structure), which re-derives the later stages and marks the document modified; any change of a
// stage discards its stability tasks. Created, used and destroyed on the main thread.

#include "QL_Base_1D.h"
#include "TL_Konstrukce.h"
#include "TL_Nastaveni.h"
#include "TL_OdporNaLici.h"
#include "TL_Posouzeni.h"
#include "TL_Riruz.h"
#include "TL_SpoctenaSila.h"
#include "TL_Voda.h"
#include "TL_ZadanaSila.h"
#include "XYPoints.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The report-text units the stage registers, with their base ids.
inline constexpr char kTLBaseTextUnit[] = "OBI_TL_BASE_PAS";
extern std::int32_t TLBaseTextBase;

class TTLBase;

// The base of the overall-stability tasks a stage holds, as far as a module without the
// slope-stability engine knows it: it is registered under the stored name "TStabBase". Where the
// engine's own class of that name is registered, a stored task must derive from that one,
// otherwise from this. A stage reads nothing else into its task slots, and a task of this bare
// class is read past and not kept.
class TStabTaskPlaceholder : public TVeltObject {
  VELT_CLASS(TStabTaskPlaceholder)
  TStabTaskPlaceholder() = default;
};

namespace velt::tl {

// What a wall program's verification asks of its stage (GetVerificationOptions).
struct VerificationOptions {
  double ForceFactor = 1.0;
  // The lengths whose quotient ForceFactor is (the forces' length over the footing's), printed
  // beside the forces it changes; 0 when the factor is no such quotient.
  double ForceLength = 0.0;
  double FootingLength = 0.0;
  bool PrintFictitiousWidth = false;
  bool Abutment = false;
  bool SlidingCheck = true;
};

}  // namespace velt::tl

class TTLFaze : public TQLFaze1D {
  VELT_CLASS(TTLFaze)
  explicit TTLFaze(TQLBase* ABase = nullptr);
  ~TTLFaze() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Setting the flag discards both stability tasks.
  void SetModified(bool Flag) override;

  TTLBase* GetBase() const;

  void Loaded() override;
  void Clear() override;
  void CheckData(std::string& Text) override;
  // Also the structure-soil friction angles for active (delta) and passive (delta,p) pressure.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;
  void ZeminaDeleted(TQLZemina* Soil) override;

  // Takes Force over: Index -1 appends, another index inserts there.
  void SetZadanaSila(std::int32_t Index, TTLZadanaSila* Force);
  void ZadanaSilaChanged(std::int32_t Index);
  void DeleteZadanaSila(std::int32_t Index);
  virtual void DataChanged();
  virtual void StructureChanged();
  // Fits the two pore-pressure rows that hold points to the depths 0..height of the structure.
  virtual void FitWaterToStructure();

  // The stage's computed forces down to Depth: the structure's weight, the front-face resistance,
  // earth wedges, the earth pressure of the settings' kind with its diagrams, the surcharge
  // pressures (Variant 0), the given forces, all referred to the footing base, and the resulting
  // pressure. Variant 1 is the front-side variant of the internal-stability checks (no surcharges).
  // Offset moves the back face against the profile (dx, dz); the unset point counts as no offset.
  // The stage's input stays as it was; the water's seepage gradient, the forces and the
  // coefficients (one per force) are updated. Raises internal errors 2 to 4 of "TL_Base" for a
  // Variant 1 without weightless depth, an unknown structure kind or pressure kind.
  void ComputePressures(TTLSpoctenaSilaList& Forces, std::int32_t Variant, TFloatList* Coefficients,
                        velt::report::IVeltVystup* Report, const TXYPt& Offset, double WeightlessDepth, double Depth);
  // The same on the given terrain and surcharges in place of the stage's own, which stay
  // untouched: nothing has to be put back when the engine raises midway.
  void ComputePressures(TTLSpoctenaSilaList& Forces, std::int32_t Variant, TFloatList* Coefficients,
                        velt::report::IVeltVystup* Report, const TXYPt& Offset, double WeightlessDepth, double Depth,
                        const TTLRiruz& Terrain, const TQLPritizeniList& Surcharges);
  // The resulting horizontal pressure (depth, pressure) of a computation with the given pressure
  // kind, on the structure's face or (ReplaceFace) on a vertical face from the top down to Depth,
  // copied into Row. The stage, its forces and the settings stay as they were.
  void PrepareInternalStability(std::int32_t PressureKind, std::int32_t Variant, bool ReplaceFace, TQLRadaBodu& Row,
                                double WeightlessDepth, double Depth);
  // The total horizontal and vertical force of the given pressure kind on a vertical section at X
  // behind the structure, down to Depth; WaterBothSides puts the level behind also in front. The
  // stage, its forces and the settings stay as they were.
  void PressureOnVerticalSection(std::int32_t PressureKind, double& Vertical, bool WaterBothSides, double& Horizontal,
                                 double X, double Depth);
  // Where the engine's warnings go; the message box when empty.
  std::function<void(const std::string&)> OnWarning;

  // The vertical stress of the soil's weight at Depth behind the structure: the layers' thickness
  // times their unit weight, below the water behind (types 1 to 3) the submerged weight.
  double OverburdenAt(double Depth);

  // The hydraulic gradient of the seepage around the structure at the distance X from its foot.
  virtual double SeepageGradient(double X) const;

  // The terrain drawn behind the structure: x from Start over Extent.
  void GetTerrainExtent(double& Start, double& Extent) const override;
  double TerrainAt(double X) override;

  // Hooks of the programs; the base answers as commented.
  virtual void AfterPressures(TTLSpoctenaSilaList& /*Forces*/, TQLVrstva1DList& /*Layers*/, double /*Depth*/) {}
  virtual double GetMaterialUnitWeight() const;  // the document's structure material
  // Force factor 1, base width as computed, no fictitious width, no abutment, sliding checked.
  virtual void GetVerificationOptions(velt::tl::VerificationOptions& /*Options*/, double& /*BaseWidth*/) const {}
  virtual double GetPressureForceFactor() const { return 1.0; }
  virtual bool IsSurchargeActive(std::int32_t /*Index*/) const { return true; }
  virtual void PrepareLayers(TQLVrstva1DList& /*Layers*/) {}
  // The program's stage analysis: recomputes the stage's computed forces and verifies record
  // Record (from 1), leaving its check flags and utilisations set; with a report document it also
  // writes the detailed analysis and verification into it. Reserved is passed as nullptr.
  virtual void AnalyseStage(std::int32_t /*Record*/, velt::report::IVeltVystup* /*Report*/, void* /*Reserved*/) {}
  virtual bool PorePressureBarred() const { return false; }
  virtual bool WaterHidden() const { return false; }

  TTLZadanaSilaList& GetZadaneSily() const { return *ZadaneSily; }
  TTLRiruz& GetRiruz() const { return *Riruz; }
  TTLVoda& GetVoda() const { return *Voda; }
  TTLOdporNaLici& GetOdporNaLici() const { return *OdporNaLici; }
  TTLKonstrukce& GetKonstrukce() const { return *Konstrukce; }
  TTLSpoctenaSilaList& GetSpocteneSily() const { return *SpocteneSily; }
  TTLPosouzeniList& GetPosouzeni() const { return *Posouzeni; }
  // The stability-task slots (nil when empty); the stage owns what they hold.
  TVeltObject* GetStabTask(int Slot) const { return Slot == 0 ? StabTask.get() : StabTask2.get(); }
  void SetStabTask(int Slot, std::unique_ptr<TVeltObject> Task);

 protected:
  // Replace the records while a computation works on a changed copy (and back).
  std::unique_ptr<TTLRiruz> SwapRiruz(std::unique_ptr<TTLRiruz> Other);
  std::unique_ptr<TTLVoda> SwapVoda(std::unique_ptr<TTLVoda> Other);
  std::unique_ptr<TTLKonstrukce> SwapKonstrukce(std::unique_ptr<TTLKonstrukce> Other);
  std::unique_ptr<TTLSpoctenaSilaList> SwapSpocteneSily(std::unique_ptr<TTLSpoctenaSilaList> Other);

 private:
  void FreeStabTasks();
  struct TComputeInputs;
  void Compute(const TComputeInputs& In, TTLSpoctenaSilaList& Forces, std::int32_t Variant, TFloatList* Coefficients,
               velt::report::IVeltVystup* Report, TXYPt Offset, double WeightlessDepth, double Depth);
  std::unique_ptr<TTLZadanaSilaList> ZadaneSily;
  std::unique_ptr<TTLRiruz> Riruz;
  std::unique_ptr<TTLVoda> Voda;
  std::unique_ptr<TTLOdporNaLici> OdporNaLici;
  std::unique_ptr<TTLKonstrukce> Konstrukce;
  std::unique_ptr<TTLSpoctenaSilaList> SpocteneSily;
  std::unique_ptr<TTLPosouzeniList> Posouzeni;
  std::unique_ptr<TVeltObject> StabTask;
  std::unique_ptr<TVeltObject> StabTask2;
  std::int32_t OdporSoilRef = -1;  // the stored soil index until Loaded
};

class TTLFazeList : public TQLFaze1DList {
  VELT_CLASS(TTLFazeList)
  TTLFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TTLFaze* GetFaze(std::int32_t Index) const { return static_cast<TTLFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

namespace velt::tl {

// Steps of the stage pressure computation on its working layers (x, depth; depth downward).

// A back face shifted by Dz against the profile: a negative Dz (face reaching above the profile's
// top) stretches the first layer up over |Dz| by moving every layer down, a positive Dz makes the
// soil above Dz weightless.
void ApplyDepthOffset(TQLVrstva1DList& Layers, double Dz);
// Layer boundaries at the water levels: behind and in front for types 1 and 3, behind for type 2.
void SplitAtWaterLevels(TQLVrstva1DList& Layers, const TTLVoda& Water);
// A boundary at Depth; the layers above it lose their unit weight (the submerged one stays).
void MakeWeightless(TQLVrstva1DList& Layers, double Depth);
// Makes the depths of a face non-decreasing: a point higher than its predecessor takes its depth.
void MakeDepthsNonDecreasing(TXYPtList& Face);
// The face inclination of every layer along the back face. A horizontal step becomes a thin layer
// (0.000123 m) inclined by atan(dx / 0.000123) unless earth wedges take it (WedgesTakeSteps and
// the step goes outwards).
void SetFaceInclinations(TQLVrstva1DList& Layers, const TXYPtList& Face, bool WedgesTakeSteps);
// Refers the forces to the footing base: the base soil, the reference point and base width from
// the structure (the last point of Face for a face without body), every point made relative to
// it, and N, Q, M about the base's centre.
void ReferToFootingBase(TTLSpoctenaSilaList& Forces, const TQLVrstva1DList& Layers, const TTLKonstrukce& Structure,
                        const TXYPtList& Face);
// Gives the design coefficients one value per force (1.0 appended, or the last ones removed);
// true when their count changed while one of them differs from 1 by more than 0.001.
bool FitCoefficients(TFloatList& Coefficients, std::int32_t Count);

}  // namespace velt::tl

// The document. A program's constructor passes its stage list, adds its first stage, sets AktFaze
// and stores its program kind in the material and the settings.
class TTLBase : public TQLBase1D {
  VELT_CLASS(TTLBase)
  explicit TTLBase(std::unique_ptr<TTLFazeList> FazeList);
  ~TTLBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TTLFazeList& GetFazeList() const { return static_cast<TTLFazeList&>(TQLBase::GetFazeList()); }
  TTLFaze* GetAktFaze() const { return static_cast<TTLFaze*>(AktFaze); }
  TTLNastaveni& GetNastaveni() const { return *Nastaveni; }

  // A job whose settings hold reduction factors their mode does not use gets the mode's own and
  // forgets the results an analysis wrote with the others; outside the home country the
  // Czech-standard mode 0 becomes mode 2.
  void Loaded() override;
  // Forgets the stored results of an analysis (none here): they were computed with other factors.
  virtual void ForgetResults() {}
  void Clear() override;
  void DataChanged() override;
  // The inherited transfer; with Geometry a profile whose terrain elevation and reference
  // elevation (the transfer's first value) are both given is cut or raised to the reference
  // elevation, and the first stage's water becomes the transferred water table behind the
  // structure (its depth, the third value, measured from the new terrain), or none.
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;
  virtual void StructureChanged();
  void SetModified() { TQLBase::SetModified(true); }
  using TQLBase::SetModified;

  // Drawing geometry of the active stage's structure (x to the right, depth downward).
  double DrawingSize() const;
  TXYRect GetLabelBox() const;
  // A program whose structure stands elsewhere in the drawing answers its own point.
  virtual TXYPt GetLabelPoint() const;
  // The one-dimensional profile frames draw the profile column in the label box and the
  // terrain-elevation mark at the label point.
  void GetElevationMarkPoint(TXYPt& Point) override { Point = GetLabelPoint(); }
  void GetProfileRect(TXYRect& Rect) override { Rect = GetLabelBox(); }
  // The soil in front of the structure as four points; empty without a structure outline.
  std::unique_ptr<TXYPtList> GetFrontSoilPolygon() const;
  void GetDrawingRange(double& XMin, double& XMax, TXYRect& Rect, double& TextOffset) const;

  // The shortened terrain line of the active stage: from the origin P0 through the label point P1
  // to the end point P2; when Visible (the terrain climbs high or a ramp runs far), the stretch
  // between the base-line ends Q1 and Q2 is left out and marked by break ticks. P0, P1, Q1 and Q2
  // lie on the real terrain; P2 is P1 for flat and sloped terrain and (2.1 size, depth of P1) for
  // a ramp, so the level part of a shortened ramp is drawn at the height it reaches at P1.
  struct TSlopeLabel {
    TXYPt P0, P1, P2, Q1, Q2;
    bool Visible = false;
  };
  TSlopeLabel GetSlopeLabel() const;

 private:
  std::unique_ptr<TTLNastaveni> Nastaveni;
};
