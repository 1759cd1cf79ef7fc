#pragma once
// The plate model: the document of the plate program. It owns the item lists (nodes, lines,
// macro-elements, openings, each sorted by number), the combined region list (all macro-elements,
// then all openings), the templates of new items, the mesh with its point-location tree, the
// design settings and three message lists; it keeps the analysis state through every change
// (Update) and holds the computation components it works with: the 2-D sorter, the mesh
// generator and the plate solver.
//
// The model serves the sorter and the generator through its I2DGenData face and the point-location
// tree through IQuadTreeData; neither counts references on the model, and every index they receive
// is checked against its list (outside it a getter answers a neutral value and a setter does
// nothing).
//
// Used on the main thread only. Like every model object its reference counting never frees it.

#include "ComPtr.h"
#include "DS_Items.h"
#include "DS_Mesh.h"
#include "FClasses.h"
#include "FZatStav.h"
#include "HXOPoly.h"
#include "MaterialCatalogue.h"
#include "Meshvo.h"
#include "PlatvikInterfaces.h"
#include "Sorter2D.h"
#include "VeltErrorList.h"
#include "WRSystem.h"
#include "XYPoints.h"
#include "YMTree.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velt::plate {

class TDSLinie;
class TDSMakroprvek;
class TDSOtvor;
class TDSObalka;
class TDSRastr;
class TDSSelection;
class TDSSelectionVolneZat;
class TDSSelectionZat;
class TDSZatStav;
class IAnalysisProgress;
using TAnalysisProgressMaker = std::function<std::unique_ptr<IAnalysisProgress>(const std::string& Caption)>;
class TDSVysledkyDimenzace;

// The thickness [m] of the macro-element prototype of a new model.
inline constexpr double kDefaultMacroThickness = 1.0;
// The element size of the model's prototype macro-element [m].
inline constexpr double kDefaultMeshSize = 1.0;

// Whether the model would be read back once stored (RequireValuesInRange): an import (old data, a
// drawing) hands over only a model whose every value its fields would take, so that the job it
// becomes opens again once saved.
bool ModelReadsBack(const TDSData& Model);
// What the user is told of an import that would make such a job.
inline constexpr const char* kImportOutOfRangeText =
    "Importovaná data obsahují hodnotu mimo povolený rozsah, data nelze převzít.";

// The settings of the point-location tree that every plate model builds: split leaves by their
// item count, 5 items a leaf, depth 8.
struct TPointTreeSettings {
  bool SplitByCapacity = true;
  std::int32_t Capacity = 5;
  std::int32_t MaxDepth = 8;
};
TPointTreeSettings& PointTreeSettings();

class TDSData : public TVeltObject, public meshgen::I2DGenData, public fem::IQuadTreeData {
  VELT_CLASS(TDSData)
  TDSData();
  ~TDSData() override;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }

  // 0 not sorted, 1 sorted, 2 meshed, 3 computed.
  std::int32_t State = 0;
  std::function<void()> OnChange;
  std::string Description;
  std::string Note;
  bool Modified = false;
  std::int32_t DesignStandard = 1;
  bool SmoothMesh = true;
  // 0 triangles, 1 quadrilaterals, 2 mixed.
  std::int32_t MeshType = 1;
  std::vector<TXYPt> MeshPoints;
  std::vector<TPrvekSite> MeshElements;

  std::unique_ptr<TWRCollection> Nodes;          // owning, sorted by number
  std::unique_ptr<TWRCollection> Lines;          // owning, sorted by number
  std::unique_ptr<TWRCollection> MacroElements;  // owning, sorted by number
  std::unique_ptr<TWRCollection> Openings;       // owning, sorted by number
  std::unique_ptr<TWRCollection> Regions;        // not owning
  // The load cases and the combinations, linked to each other.
  std::unique_ptr<TFZatStavList> LoadCases;
  std::unique_ptr<TFKombinaceList> Combinations;
  // The envelopes of the combinations: minimum and maximum of the service sets, then of the
  // extreme sets.
  std::array<std::unique_ptr<TDSObalka>, 4> Envelopes;
  // The reinforcement design of the mesh nodes, and the one combination it uses (nil: every
  // extreme combination).
  std::unique_ptr<TDSVysledkyDimenzace> DesignResults;
  TFKombinaceBase* DesignCombination = nullptr;
  // The grid of result points over the mesh, laid afresh whenever the mesh changes.
  std::unique_ptr<TDSRastr> Raster;

  std::unique_ptr<TDSStycnik> NodeTemplate;
  std::unique_ptr<TDSLinie> LineTemplate;
  std::unique_ptr<TDSMakroprvek> MacroElementTemplate;

  // Per mesh node its slot in the reaction arrays, or -1.
  std::vector<std::int32_t> ReactionSlots;

  com::ComPtr<sorter2d::IVelt2DSorter2> Sorter;
  com::ComPtr<meshgen::IVelt2DGenerator> MeshGenerator;
  com::ComPtr<platesolver::IVeltVavov> Solver;
  com::ComPtr<errorlist::IVeltErrorList> SortErrors;
  com::ComPtr<errorlist::IVeltErrorList> TopologyErrors;
  com::ComPtr<errorlist::IVeltErrorList> AnalysisErrors;

  bool ReservedFlag = true;  // stored; nothing reads it
  std::unique_ptr<fem::TQuadTreeNode> PointTree;
  bool NodeTemplateSet = false;
  bool LineTemplateSet = false;
  bool MacroTemplateSet = false;
  bool DesignEnabled = true;
  com::ComPtr<materials::IMaterialBase> LongitudinalSteel;
  com::ComPtr<materials::IMaterialBase> StirrupSteel;
  bool UseStirrups = true;
  double BendAngle = 45.0;
  // The load case shown and edited, or nil.
  TDSZatStav* CurrentLoadCase = nullptr;
  // The root of the model's report tree, made and bound through TextOutputsHooks.
  std::unique_ptr<TVeltObject> TextOutputs;

  // ---- The model stream (version 11; every older version is read) ----
  static constexpr std::int32_t kVersion = 11;
  // Everything a stream holds is checked before it is used: a class of the wrong kind in a list,
  // a position or an index outside its list, a count the stream cannot hold and a region code
  // naming no region are the stream's read error (EReadError) or the framework's range error, and
  // no model is built. The outside components (error lists and steels) are created only from the
  // classes registered as stored for their interface.
  void Load(TStream& Stream, std::int32_t Context) override;
  // A region that is neither a macro-element nor an opening is internal error "DS_Data" 14.
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Drops the materials that the current standard model no longer accepts (after reading an old
  // file): those of macro-elements and beams and both steels; when one of these went, the user is
  // told to enter them again and the results are dropped (Update kind 3). Those of the templates
  // go without a word.
  void CheckMaterialsAfterLoad();
  // The reader's check of the model read, every stored number within the range its field takes:
  // the model's settings; the items' numbers and each item's own values (the prototypes' too, which
  // may lack the thickness and element size of an element); the loads, load cases, combinations,
  // raster and steels; the mesh's points within the model's extent and, in a meshed model, the
  // items' references into the mesh. A value outside is the read error of a damaged file.
  void RequireValuesInRange() const;
  void RequireItemsInRange() const;
  void RequireMeshInRange() const;

  // ---- Editing: an item is replaced by its edited copy with every reference redirected ----
  // Each Replace takes New from the caller only when it succeeds (New is then empty, Old freed
  // and the new item in its list at its sorted place); on an error New stays with the caller and
  // the model is as it was.
  //
  // ReplaceNode keeps the swept angle of every arc ending at the node; when one of them cannot
  // keep it at the new position, internal error "DS_Data" 17 and nothing is changed.
  TDSStycnik* ReplaceNode(TDSStycnik* Old, std::unique_ptr<TDSStycnik>&& New);
  // The line takes Old's place in every node's list, in every region's lists (boundary lists stay
  // sorted by number) and in the load cases.
  TDSLinie* ReplaceLine(TDSLinie* Old, std::unique_ptr<TDSLinie>&& New);
  // The region takes Old's place among the references of nodes, lines and regions (Regions keeps
  // it at Old's position until the next update of kind 1), in the mesh and in the load cases.
  TDSMakroprvek* ReplaceMacroElement(TDSMakroprvek* Old, std::unique_ptr<TDSMakroprvek>&& New);
  TDSOtvor* ReplaceOpening(TDSOtvor* Old, std::unique_ptr<TDSOtvor>&& New);
  void ReplaceRegionRefs(const TDSBase* Old, TDSBase* New);
  // Centre and Radius of the arc from its end nodes, its sense and the swept angle [degrees];
  // "DS_Data" 17 when no such arc exists.
  void UpdateArcAfterNodeChange(TDSLinie& Line, double Angle);
  // Deletes every selected opening, macro-element (with its loads), line (with its loads) and node
  // (with its loads), in that order, after widening the selection as PropagateSelection does, so
  // that nothing kept refers to a deleted item. The rest is left to the update of kind 1 that
  // follows.
  void DeleteSelected();
  std::int32_t CountSelectedNodes() const;
  std::int32_t CountSelectedLines() const;
  std::int32_t CountSelectedMacroElements() const;
  std::int32_t CountSelectedOpenings() const;
  // Marks the straight lines and arcs of marked nodes, then the regions bounded by a marked line;
  // clears nothing.
  void PropagateSelection();
  // The item marks by number (Mask: kSelectNodes, kSelectLines, kSelectMacros, kSelectOpenings).
  std::unique_ptr<TDSSelection> SaveSelection(const std::string& Caption, std::uint32_t Mask) const;
  void RestoreSelection(bool ClearFirst, const TDSSelection& Selection, std::uint32_t Mask);
  void ClearSelection(std::uint32_t Mask);
  // The load marks of CurrentLoadCase (Mask 1, 2, 4: node, line and macro-element loads, or free
  // point, line and area loads); nil and nothing done without a current load case.
  std::unique_ptr<TDSSelectionZat> SaveLoadSelection(std::uint32_t Mask) const;
  std::unique_ptr<TDSSelectionVolneZat> SaveFreeLoadSelection(std::uint32_t Mask) const;
  void RestoreLoadSelection(bool ClearFirst, const TDSSelectionZat& Selection, std::uint32_t Mask);
  void RestoreFreeLoadSelection(bool ClearFirst, const TDSSelectionVolneZat& Selection, std::uint32_t Mask);
  void ClearLoadSelection(std::uint32_t Mask);
  void ClearFreeLoadSelection(std::uint32_t Mask);

  // ---- Searches: the first match in list order, or nil ----
  // A node at P, each coordinate equal as the length unit shows it.
  TDSStycnik* NodeAtPoint(const TXYPt& P) const;
  // A line of the kind: straight between the two nodes either way; an arc with the nodes, centre,
  // radius (equal as the precise length unit shows them) and sense, or the same arc entered from
  // its end with the other sense; a circle of the centre and radius. Another kind is internal
  // error "DS_Data" 16.
  TDSLinie* FindLine(std::int32_t Kind, const TDSStycnik* Node1, const TDSStycnik* Node2, const TXYPt& Centre,
                     double Radius, bool Sense) const;
  // The region whose boundary lists exactly these lines in this order.
  TDSMakroprvek* MacroElementWithLines(const TWRCollection& Lines) const;
  TDSOtvor* OpeningWithLines(const TWRCollection& Lines) const;

  // Creates the sorter, the mesh generator and the solver; a component that cannot be made is
  // reported in an error box and stays empty, and the model goes on without it.
  void AfterConstruction();

  // Brings the analysis state in line with a change: 0 nothing, 1 the topology changed (the
  // regions are rebuilt and the model sorted again), 2 the mesh is no longer valid, 3 the results
  // are not; then marks the model modified and calls OnChange. Another kind is internal error
  // "DS_Data" 23.
  void Update(std::int32_t Kind, sorter2d::I2DSortProgress* Progress = nullptr);
  // Sorts the model through the sorter: drops a mesh (ClearMesh(false)), rebuilds and renumbers the
  // regions, forgets the previous topology and lets the sorter write the new one; the sorter's messages go to
  // SortErrors (a result other than 0 and a failure of the sorter become errors there too), and
  // the first error is shown. Answers the sorter's result (-1 without a sorter, which is shown).
  std::int32_t Sort(sorter2d::I2DSortProgress* Progress = nullptr);
  // Drops the references the sorter wrote (owners, adjacent regions, the regions' node and line
  // lists and inner regions) and the cached outlines of lines and regions; the boundary lines stay.
  void ForgetTopology();
  // Whether the sorted model may be meshed: the sorting left no error, the model has nodes or
  // lines, and every node and line lies in a macro-element and every opening inside one. The
  // messages go to TopologyErrors, each with the item it names; the first error is shown.
  bool CheckTopology();
  // Whether the analysis may run: the solver is there, every load case has a load of its kind
  // (self weight needs none), every combination a term, every macro-element and beam a material.
  // All failures go to AnalysisErrors; the first is shown. A load-case kind outside 1..4 is
  // internal error "DS_Data" 20.
  bool CheckAnalysisInput();
  // The first reason why the reinforcement design cannot run, or empty when it can.
  std::string CheckDesignInput() const;
  // Meshes the sorted model with the generator: checks the topology, runs the generator (Progress,
  // when given, shows its messages) and completes the mesh, the point tree and the raster. The
  // failures go to TopologyErrors and the first is shown. True when the model is meshed.
  bool GenerateMesh(meshgen::I2DGenProgress* Progress = nullptr);
  // Turn the loads of the meshed model into actions for the solver. The free loads of the force
  // cases become point actions in the elements that hold them (PointList; NodeList is not used);
  // a free point load outside the mesh is internal error "DS_Data" 62 ("Chybné zatížení v
  // zatěžovacím stavu %d!" with the case's number). The node, line and macro-element loads of the
  // force, deformation and self-weight cases become actions at mesh nodes (NodeList) and point
  // actions (PointList). Progress, when given, is cleared to the count of loads and advanced
  // after every tenth.
  void TransferFreeLoads(TWRCollection* NodeList, TWRCollection& PointList, platesolver::IVavovVypProgress* Progress);
  void TransferElementLoads(TWRCollection& NodeList, TWRCollection& PointList, platesolver::IVavovVypProgress* Progress);
  // The corners of the mesh element as a polygon.
  THXPolygon ElementPolygon(std::int32_t Element) const;
  // The analysis: meshes first when the user agrees, checks the input, writes the exchange file
  // into a new temporary file, runs the solver on it, reads the results back and computes the
  // combinations, envelopes and (when on and its input is complete) the design. Failures go to
  // AnalysisErrors and the first is shown; an error while the file is written leaves the run to
  // the caller. The temporary file is deleted in every case. True when no error was reported.
  bool RunAnalysis(const TAnalysisProgressMaker& ShowProgress = {});
  // Designs a computed model when the design is on and its input is complete; false otherwise,
  // without a message.
  bool RunDesign();
  void RebuildRegions();
  // Sets WorkIndex of every item to its position in its list (for regions, in Regions).
  void RenumberItems();
  void ClearResults();
  void ClearMesh(bool Force);
  // Builds the point-location tree afresh over the current mesh elements.
  void NewPointTree();

  TDSBase* ItemByNumber(const TWRCollection& List, std::int32_t Number) const;
  TDSStycnik* NodeByNumber(std::int32_t Number) const;
  TDSLinie* LineByNumber(std::int32_t Number) const;
  TDSMakroprvek* MacroElementByNumber(std::int32_t Number) const;

  // ---- The sorter's and the generator's data face ----
  std::int32_t get_Nodes_Count() override { return Nodes->GetCount(); }
  std::int32_t get_Lines_Count() override { return Lines->GetCount(); }
  std::int32_t get_Regions_Count() override { return Regions->GetCount(); }
  com::HRESULT get_Nodes_Data(std::int32_t Index, sorter2d::I2DBaseUzel** Uzel) override;
  com::HRESULT get_Lines_Data(std::int32_t Index, sorter2d::I2DBaseLinie** Linie) override;
  com::HRESULT get_Regions_Data(std::int32_t Index, sorter2d::I2DBaseOblast** Oblast) override;
  sorter2d::VARIANT_BOOL get_Sorted() override;
  void put_Sorted(sorter2d::VARIANT_BOOL Value) override { State = Value ? 1 : 0; }
  double get_Epsilon() override;
  sorter2d::VARIANT_BOOL get_Smoothing() override;
  sorter2d::VARIANT_BOOL get_Renumbering() override { return sorter2d::VARIANT_TRUE; }
  com::HRESULT get_GenUzly_Data(std::int32_t Index, meshgen::I2DGenUzel** Uzel) override;
  com::HRESULT get_GenLinie_Data(std::int32_t Index, meshgen::I2DGenLinie** Linie) override;
  com::HRESULT get_GenOblasti_Data(std::int32_t Index, meshgen::I2DGenOblast** Oblast) override;
  std::int32_t get_BodySite_Pocet() override { return static_cast<std::int32_t>(MeshPoints.size()); }
  void put_BodySite_Pocet(std::int32_t Value) override;
  double get_BodySite_Data_X(std::int32_t Index) override;
  void put_BodySite_Data_X(std::int32_t Index, double Value) override;
  double get_BodySite_Data_Y(std::int32_t Index) override;
  void put_BodySite_Data_Y(std::int32_t Index, double Value) override;
  std::int32_t get_PrvkySite_Pocet() override { return static_cast<std::int32_t>(MeshElements.size()); }
  void put_PrvkySite_Pocet(std::int32_t Value) override;
  std::int32_t get_PrvkySite_Data_Bod1(std::int32_t Index) override { return Corner(Index, 0); }
  void put_PrvkySite_Data_Bod1(std::int32_t Index, std::int32_t Value) override { SetCorner(Index, 0, Value); }
  std::int32_t get_PrvkySite_Data_Bod2(std::int32_t Index) override { return Corner(Index, 1); }
  void put_PrvkySite_Data_Bod2(std::int32_t Index, std::int32_t Value) override { SetCorner(Index, 1, Value); }
  std::int32_t get_PrvkySite_Data_Bod3(std::int32_t Index) override { return Corner(Index, 2); }
  void put_PrvkySite_Data_Bod3(std::int32_t Index, std::int32_t Value) override { SetCorner(Index, 2, Value); }
  std::int32_t get_PrvkySite_Data_Bod4(std::int32_t Index) override { return Corner(Index, 3); }
  void put_PrvkySite_Data_Bod4(std::int32_t Index, std::int32_t Value) override { SetCorner(Index, 3, Value); }
  std::int32_t get_PrvkySite_Data_Makroprvek(std::int32_t Index) override;
  void put_PrvkySite_Data_Makroprvek(std::int32_t Index, std::int32_t Value) override;
  sorter2d::VARIANT_BOOL get_Generovano() override;
  void put_Generovano(sorter2d::VARIANT_BOOL Value) override { State = Value ? 2 : 1; }

  // ---- The point-location tree's data face ----
  std::int32_t FirstIndex() const override { return 0; }
  std::int32_t ItemCount() const override { return static_cast<std::int32_t>(MeshElements.size()); }
  void ItemOutline(std::int32_t Item, TXYPtList& Outline) const override;
  TXYRect ItemBounds(std::int32_t Item) const override;
  bool ItemContainsPoint(std::int32_t Item, const TXYPt& P) const override;
  bool ItemMeetsLine(std::int32_t Item, const TXYPt& A, const TXYPt& B) const override;
  void ReduceToSegment(TLongintList& Items, const TXYPt& A, const TXYPt& B) const override {
    FilterSegmentElements(Items, A, B);
  }
  // The element's corners or edges meet R, or R lies inside the element (tolerance 1e-7).
  bool ElementTouchesRect(std::int32_t Item, const TXYRect& R) const;
  bool ElementMeetsCircle(std::int32_t Item, const TXYPt& Centre, double Radius) const;
  bool ElementMeetsArc(std::int32_t Item, const TXYPt& Start, const TXYPt& End, const TXYPt& Centre,
                       double Radius) const;
  // Removes from Items the elements that share an edge lying on A-B with a later listed element,
  // so that a load along element edges counts once.
  void FilterSegmentElements(TLongintList& Items, const TXYPt& A, const TXYPt& B) const;

 private:
  // Checks what the generator wrote and completes it: triangles keep three entries, every element
  // gets its bounds, the point tree and the raster are made anew. Bad output raises.
  void CompleteMesh();
  std::int32_t Corner(std::int32_t Index, std::int32_t K) const;
  void SetCorner(std::int32_t Index, std::int32_t K, std::int32_t Value);
  bool ValidElement(std::int32_t Item) const { return Item >= 0 && Item < ItemCount(); }
  std::vector<TXYPt> ElementCorners(std::int32_t Item) const;
};

}  // namespace velt::plate
