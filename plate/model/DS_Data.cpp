/*
 * Holds one plate model and keeps what is derived from it in step with the input. State tells how
 * far the model has come: from 1 it is sorted, from 2 it has a mesh, at 3 it has results. Update,
 * Sort, ClearMesh and ClearResults lower it and drop what no longer holds. The object is also the
 * face through which the sorter and the mesh generator reach nodes, lines, regions and mesh by
 * zero-based index. The last methods answer geometric questions about single mesh elements, for
 * the point-location tree among others.
 */
#include "DS_Data.h"

#include "ComCreate.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_Rastr.h"
#include "DS_TextOutputs.h"
#include "DS_ZatStav.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QL_Norma.h"
#include "Utf16.h"

#include <algorithm>
#include <cmath>

namespace velt::plate {

namespace {

// Used both for distances between coordinates and for the cross products in SegmentsMeet.
constexpr double kTreeTolerance = 1e-7;

// Expects X1 <= X2 and Y1 <= Y2; a point on the border, or outside it by no more than the
// tolerance, counts as inside.
bool InRect(const TXYPt& P, const TXYRect& R) {
  return P.X >= R.X1 - kTreeTolerance && P.X <= R.X2 + kTreeTolerance && P.Y >= R.Y1 - kTreeTolerance &&
         P.Y <= R.Y2 + kTreeTolerance;
}

// Segments A-B and P-Q cross or touch (orientation tests with the tree's tolerance).
bool SegmentsMeet(const TXYPt& A, const TXYPt& B, const TXYPt& P, const TXYPt& Q) {
  auto side = [](const TXYPt& a, const TXYPt& b, const TXYPt& x) {
    // Twice the signed area of the triangle a, b, x, positive when x lies to the left of a-b. For
    // a (0, 0), b (2, 0) and x (1, 1) it is 2 * 1 - 0 * 1 = 2, so the answer is 1.
    const double d = (b.X - a.X) * (x.Y - a.Y) - (b.Y - a.Y) * (x.X - a.X);
    return d > kTreeTolerance ? 1 : d < -kTreeTolerance ? -1 : 0;
  };
  // Compares with the box around a and b only, so it says something just for a point already found
  // to be on their line.
  auto within = [](const TXYPt& a, const TXYPt& b, const TXYPt& x) {
    return std::min(a.X, b.X) - kTreeTolerance <= x.X && x.X <= std::max(a.X, b.X) + kTreeTolerance &&
           std::min(a.Y, b.Y) - kTreeTolerance <= x.Y && x.Y <= std::max(a.Y, b.Y) + kTreeTolerance;
  };
  const int d1 = side(A, B, P), d2 = side(A, B, Q), d3 = side(P, Q, A), d4 = side(P, Q, B);
  // In a true crossing the ends of each segment lie on opposite sides of the other. What remains
  // is an end lying on the other segment, which also covers two segments that overlap on one line.
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && within(A, B, P)) || (d2 == 0 && within(A, B, Q)) || (d3 == 0 && within(P, Q, A)) ||
         (d4 == 0 && within(P, Q, B));
}

// Tests the four sides only. A segment wholly inside the rectangle gives false, so
// ElementTouchesRect looks for corners inside the rectangle first.
bool SegmentMeetsRect(const TXYPt& A, const TXYPt& B, const TXYRect& R) {
  const TXYPt c[4] = {{R.X1, R.Y1}, {R.X2, R.Y1}, {R.X2, R.Y2}, {R.X1, R.Y2}};
  for (int k = 0; k < 4; ++k)
    if (SegmentsMeet(A, B, c[k], c[(k + 1) % 4])) return true;
  return false;
}

void ShowMissing(const char* Text, const std::exception& E) {
  AppMessageDlg(std::string(Text) + "\n" + E.what(), mkError, mbOK, 0, -1);
}

}  // namespace

// One object serves all models and can be changed through the reference. A change reaches a model
// only when NewPointTree builds its next tree.
TPointTreeSettings& PointTreeSettings() {
  static TPointTreeSettings settings;
  return settings;
}

VELT_DEFINE_CLASS(TDSData, TVeltObject)

TDSData::TDSData()
    : DesignStandard(DefaultNormaForCountry(GetAppCountry())),
      Nodes(NewCollection()), Lines(NewCollection()), MacroElements(NewCollection()), Openings(NewCollection()),
      Regions(NewRefCollection()), LoadCases(std::make_unique<TFZatStavList>()),
      Combinations(std::make_unique<TFKombinaceList>(LoadCases.get())) {
  // The two lists point at each other. The combinations got the load cases in the initializer
  // list, and the way back can be set only now that both exist.
  LoadCases->KombinaceList = Combinations.get();
  SortByNumber(*Nodes);
  SortByNumber(*Lines);
  SortByNumber(*MacroElements);
  SortByNumber(*Openings);
  NodeTemplate = std::make_unique<TDSStycnik>(this);
  LineTemplate = std::make_unique<TDSLinie>(this);
  MacroElementTemplate = std::make_unique<TDSMakroprvek>(this);
  MacroElementTemplate->MeshSize = kDefaultMeshSize;
  // A plate has a thickness: the macro-element dialog takes nothing else, so a new macro-element
  // starts from the dialog's own default of 1 m rather than from a value it would refuse.
  MacroElementTemplate->Thickness = kDefaultMacroThickness;
  // A new model starts with stirrups under every design standard except 0.
  UseStirrups = DesignStandard != 0;
  SortErrors = errorlist::ErrorList::Create().Get();
  TopologyErrors = errorlist::ErrorList::Create().Get();
  AnalysisErrors = errorlist::ErrorList::Create().Get();
  DesignResults = std::make_unique<TDSVysledkyDimenzace>(this);
  Raster = std::make_unique<TDSRastr>(this);
  TextOutputs = CreateTextOutputs(this);
  // For k = 0 to 3 the envelopes take the pairs (0, 0), (1, 0), (0, 1) and (1, 1).
  for (std::int32_t k = 0; k < 4; ++k) Envelopes[static_cast<std::size_t>(k)] = std::make_unique<TDSObalka>(this, k % 2, k / 2);
  NewPointTree();
}

TDSData::~TDSData() {
  // The components keep the data pointers without counting them: each lets go first.
  if (Sorter) Sorter->put_Data(nullptr);
  if (MeshGenerator) MeshGenerator->put_Data(nullptr);
  // The tree was built with a pointer to this object, whose answers come from the mesh elements,
  // so it goes before they do.
  PointTree.reset();
  MeshElements.clear();
  Regions.reset();
}

com::HRESULT TDSData::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == sorter2d::I2DBaseData::iid() || iid == meshgen::I2DGenData::iid()) {
    *object = static_cast<meshgen::I2DGenData*>(this);
    return com::S_OK;
  }
  return TVeltObject::QueryInterface(iid, object);
}

void TDSData::NewPointTree() {
  PointTree.reset();
  const TPointTreeSettings& s = PointTreeSettings();
  PointTree = std::make_unique<fem::TQuadTreeNode>(this, s.SplitByCapacity, s.Capacity, s.MaxDepth);
}

// Each component is made in a try block of its own, so a failure costs only that one: its pointer
// is reset, the user gets a message and the remaining ones are still tried. Code that uses Sorter,
// MeshGenerator or Solver must therefore expect null.
void TDSData::AfterConstruction() {
  // The sorter is the program's own and made directly, so no registration on the machine can put
  // another object in its place with the model in its hands.
  try {
    Sorter = sorter2d::TVelt2DSorter::Create();
    Sorter->put_Data(static_cast<meshgen::I2DGenData*>(this));
  } catch (const std::exception& e) {
    Sorter.Reset();
    ShowMissing("Nenalezen VELT 2D Sorter!", e);
  }
  try {
    com::OleCheck(com::CoCreateInstance(meshgen::CLSID_Velt2DGenerator(), &MeshGenerator));
    MeshGenerator->put_Data(static_cast<meshgen::I2DGenData*>(this));
  } catch (const std::exception& e) {
    MeshGenerator.Reset();
    ShowMissing("Nenalezen VELT 2D Generator!", e);
  }
  try {
    com::OleCheck(com::CoCreateInstance(platesolver::CLSID_VeltVavov(), &Solver));
  } catch (const std::exception& e) {
    Solver.Reset();
    ShowMissing("Nenalezen VELT výpočtový modul!", e);
  }
}

// Called after a change, with Kind telling how much it spoils: 1 means a new sorting, 2 drops the
// mesh and with it the results, 3 drops the results only, 0 drops nothing. Each of these marks the
// model as modified and calls OnChange; another kind raises internal error 23 before either
// happens.
void TDSData::Update(std::int32_t Kind, sorter2d::I2DSortProgress* Progress) {
  switch (Kind) {
    case 0: break;
    case 1:
      RebuildRegions();
      Sort(Progress);
      break;
    case 2: ClearMesh(false); break;
    case 3: ClearResults(); break;
    default: RaiseInternalError(kDataUnit, 23);
  }
  Modified = true;
  if (OnChange) OnChange();
}

std::int32_t TDSData::Sort(sorter2d::I2DSortProgress* Progress) {
  // Has to come before State is set to 0: ClearMesh(false) returns at once at State 1 or less and
  // would leave the old mesh in place.
  ClearMesh(false);
  State = 0;
  // The order matters. RenumberItems and ForgetTopology both walk Regions, so the list must first
  // match the present macro-elements and openings.
  RebuildRegions();
  RenumberItems();
  ForgetTopology();
  if (!Sorter) {
    AppMessageDlg("Nenalezen VELT 2D Sorter!", mkError, mbOK, 0, -1);
    return -1;
  }
  SortErrors->Clear();
  // Stays -1 when an exception comes before the sorter answers, the same value as for a missing
  // sorter.
  std::int32_t result = -1;
  try {
    com::ComPtr<sorter2d::I2DSortContext> context = sorter2d::CreateSortContext(SortErrors.Get(), Progress, 0);
    context->BeginSort();
    com::OleCheck(Sorter->Sort(context.Get(), 0, &result));
    // The sorter answers the highest severity of its messages; warnings (1, 2) still sort.
    if (result < 0 || result > 2)
      SortErrors->Add(3, Utf8ToUtf16("Chyba třídění číslo " + std::to_string(result) + "!"), nullptr);
  } catch (const std::exception& e) {
    // A failing sorter leaves its reason in the list the user reads instead of ending the edit.
    SortErrors->Add(3, Utf8ToUtf16(std::string("Interní chyba třídění!\n") + e.what()), nullptr);
  }
  // The lines that end at each node, which the reactions along the lines divide a node's
  // reaction by; the sorter leaves its node lists to itself.
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = static_cast<TDSLinie*>(Lines->GetItem(i));
    // Either end may be null, and both may be the same node; the IndexOf test keeps a line from
    // being listed twice at a node. ForgetTopology emptied the lists earlier in this run.
    for (TDSStycnik* node : {line->StartNode, line->EndNode})
      if (node && node->NodeLines->IndexOf(line) == -1) node->NodeLines->Add(line);
  }
  std::int32_t worst = 0;
  SortErrors->get_MaxSeverity(&worst);
  // Only severity 3 is brought before the user at once; milder messages just stay in the list.
  if (worst == 3) ShowFirstError(SortErrors.Get());
  return result;
}

// Answers whether every node, line and opening belongs to the structure. An error of severity 3
// left from sorting ends the check first, because the owners and sides tested below come from the
// sorter. Findings go to TopologyErrors with a reference to the item concerned.
bool TDSData::CheckTopology() {
  std::int32_t worst = 0;
  SortErrors->get_MaxSeverity(&worst);
  if (worst == 3) {
    ShowFirstError(SortErrors.Get());
    return false;
  }
  TopologyErrors->Clear();
  // The three checks below find nothing to complain of in empty lists, so an empty model needs an
  // error of its own.
  if (Nodes->GetCount() == 0 && Lines->GetCount() == 0)
    TopologyErrors->Add(3, u"Nejsou zadány žádné styčníky ani linie!", nullptr);
  // The sorter names as a line's owner only a region on both its sides and as a node's owner the
  // smallest region whose outline holds it, so a boundary line belongs to the structure by a
  // macro-element on either side and a node on an opening's edge by the macro-element around it.
  auto macro = [](const TDSBase* region) { return dynamic_cast<const TDSMakroprvek*>(region) != nullptr; };
  auto inStructure = [&](const TDSBase* item) {
    // A macro-element as owner settles it for any item. Otherwise a line needs a macro-element on
    // one of its sides, and a node must be the end of a boundary line of the opening that owns it,
    // with that opening inside a macro-element. An opening itself passes neither cast and is
    // judged by its owner alone.
    if (macro(item->OwnerRegion)) return true;
    if (auto* line = dynamic_cast<const TDSLinie*>(item)) return macro(line->Region1) || macro(line->Region2);
    auto* node = dynamic_cast<const TDSStycnik*>(item);
    auto* opening = node ? dynamic_cast<const TDSOtvor*>(node->OwnerRegion) : nullptr;
    if (!opening || !macro(opening->OwnerRegion)) return false;
    for (std::int32_t k = opening->BoundaryLines->GetBaseIndex(); k <= opening->BoundaryLines->GetLastIndex(); ++k) {
      auto* edge = static_cast<const TDSLinie*>(opening->BoundaryLines->GetItem(k));
      if (edge->StartNode == node || edge->EndNode == node) return true;
    }
    return false;
  };
  auto check = [&](const TWRCollection& list, const char* text, std::int32_t kind) {
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
      auto* item = static_cast<TDSBase*>(list.GetItem(i));
      if (inStructure(item)) continue;
      std::string message(text);
      // The text must contain "%d": without it find returns npos and replace throws.
      message.replace(message.find("%d"), 2, std::to_string(item->Number));
      // Add puts the position of the new message here, and put_Item then attaches the item's kind
      // and collection index to that same message.
      std::int32_t entry = -1;
      TopologyErrors->Add(3, Utf8ToUtf16(message), &entry);
      com::ComPtr<sorter2d::I2DCheckItem> reference = sorter2d::T2DCheckItem::Create();
      reference->put_Kind(kind);
      reference->put_Index1(i);
      TopologyErrors->put_Item(entry, reference.Get());
    }
  };
  check(*Nodes, "Styčník %d není zapojen do konstrukce!", 100);
  check(*Lines, "Linie %d není zapojena do konstrukce!", 200);
  check(*Openings, "Otvor %d je mimo konstrukci!", 400);
  TopologyErrors->get_MaxSeverity(&worst);
  if (worst == 3) {
    ShowFirstError(TopologyErrors.Get());
    return false;
  }
  return true;
}

void TDSData::ForgetTopology() {
  // The user's boundary lines stay; everything the sorter derived from them goes, so that a model
  // left unsorted never answers with references to a topology that no longer holds.
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i) {
    auto* node = static_cast<TDSStycnik*>(Nodes->GetItem(i));
    node->OwnerRegion = nullptr;
    node->NodeLines->Clear();
    node->NodeRegions->Clear();
  }
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = static_cast<TDSLinie*>(Lines->GetItem(i));
    line->OwnerRegion = nullptr;
    line->Region1 = nullptr;
    line->Region2 = nullptr;
    // A sorting follows every change of geometry, so the cached outlines are built anew from it.
    line->Polyline.reset();
  }
  // Covers macro-elements and openings alike, but only those that RebuildRegions has put into the
  // list.
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) {
    auto* region = static_cast<TDSOblast*>(Regions->GetItem(i));
    region->OwnerRegion = nullptr;
    region->DropPolygon(0);
    for (TWRCollection* list : {region->NodeList1.get(), region->NodeList2.get(), region->LineList.get(),
                                region->InnerRegions.get()})
      list->Clear();
  }
}

void TDSData::RebuildRegions() {
  // Macro-elements come first and openings after them. The position in this list is the index by
  // which the sorter and the generator ask for a region: with three macro-elements the first
  // opening is region 3. Adding or removing a macro-element therefore moves all openings.
  Regions->Clear();
  for (TWRCollection* list : {MacroElements.get(), Openings.get()})
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) Regions->Add(list->GetItem(i));
}

void TDSData::RenumberItems() {
  for (TWRCollection* list : {Nodes.get(), Lines.get(), Regions.get()}) {
    // An empty place is passed over but still counted, so WorkIndex stays equal to the item's
    // index in its collection.
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
      if (auto* item = dynamic_cast<TDSBase*>(list->ItemOrNil(i))) item->WorkIndex = i;
  }
}

void TDSData::ClearResults() {
  // Only State 3 has results to drop. The model falls back to 2, so its mesh remains and can be
  // used for another analysis.
  if (State != 3) return;
  State = 2;
  AnalysisErrors->Clear();
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i)
    if (auto* z = dynamic_cast<TDSZatStav*>(LoadCases->GetZatStav(i))) z->ClearResults();
  for (std::int32_t i = Combinations->GetBaseIndex(); i <= Combinations->GetLastIndex(); ++i)
    if (auto* c = dynamic_cast<TDSKombinace*>(Combinations->GetKombinace(i))) c->SmazVysledky();
  for (auto& e : Envelopes) e->SmazVysledky();
  DesignResults->Clear();
  ReactionSlots.clear();
}

void TDSData::ClearMesh(bool Force) {
  // At State 1 or less there is normally no mesh to drop; Force clears all the same.
  if (State <= 1 && !Force) return;
  // Must run before State is lowered, because ClearResults does nothing unless it is 3. From 3 the
  // value goes to 2 in there and to 1 in the next statement, while a forced call at 0 leaves 0.
  ClearResults();
  // A model that was never sorted does not become sorted by losing its mesh.
  State = std::min(State, std::int32_t{1});
  TopologyErrors->Clear();
  // Nodes, lines and macro-elements keep indexes into the mesh. These are taken back here together
  // with the mesh, since they would otherwise point into empty or newly filled lists; -1 stands
  // for no mesh point.
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i)
    static_cast<TDSStycnik*>(Nodes->GetItem(i))->MeshPoint = -1;
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = static_cast<TDSLinie*>(Lines->GetItem(i));
    line->MeshPointIndices->Clear();
    line->Invalidate(0);
  }
  for (std::int32_t i = MacroElements->GetBaseIndex(); i <= MacroElements->GetLastIndex(); ++i) {
    auto* macro = static_cast<TDSMakroprvek*>(MacroElements->GetItem(i));
    macro->MeshElementIndices->Clear();
    macro->QuadScheme = false;
  }
  MeshPoints.clear();
  MeshElements.clear();
  // The old tree belonged to the elements just removed. The raster is regenerated last, when
  // points, elements and tree are already those of a model without a mesh.
  NewPointTree();
  Raster->Regenerate();
}

// Searches from the start and returns the first item with the number, or null. The three methods
// below cast the result without a check and so rely on each list holding items of its own type
// only.
TDSBase* TDSData::ItemByNumber(const TWRCollection& List, std::int32_t Number) const {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    auto* item = dynamic_cast<TDSBase*>(List.ItemOrNil(i));
    if (item && item->Number == Number) return item;
  }
  return nullptr;
}
TDSStycnik* TDSData::NodeByNumber(std::int32_t Number) const {
  return static_cast<TDSStycnik*>(ItemByNumber(*Nodes, Number));
}
TDSLinie* TDSData::LineByNumber(std::int32_t Number) const {
  return static_cast<TDSLinie*>(ItemByNumber(*Lines, Number));
}
TDSMakroprvek* TDSData::MacroElementByNumber(std::int32_t Number) const {
  return static_cast<TDSMakroprvek*>(ItemByNumber(*MacroElements, Number));
}

// ---- The sorter's and the generator's data face -----------------------------------------------

namespace {

// The item's face of interface T with a reference added, nil for a nil item or a bad index.
template <class Item, class T>
com::HRESULT FaceOf(const TWRCollection& List, std::int32_t Index, T** Out) {
  // Index counts from 0 whatever the collection's base index is; with a base of 1, index 0 reads
  // item 1. An empty place, or an item of another type, answers S_OK with null, so a caller has to
  // look at the pointer as well as at the result.
  if (!Out) return com::E_POINTER;
  *Out = nullptr;
  if (Index < 0 || Index >= List.GetCount()) return com::E_INVALIDARG;
  if (auto* item = dynamic_cast<Item*>(List.ItemOrNil(List.GetBaseIndex() + Index))) *Out = item;
  return com::S_OK;
}

}  // namespace

com::HRESULT TDSData::get_Nodes_Data(std::int32_t Index, sorter2d::I2DBaseUzel** Uzel) {
  // FaceOf needs a variable of the generator's interface type: the address of a base interface
  // pointer cannot be passed in its place. The assignment afterwards makes the conversion to the
  // base interface. The next two methods work the same way.
  meshgen::I2DGenUzel* face = nullptr;
  com::HRESULT hr = FaceOf<TDSStycnik>(*Nodes, Index, &face);
  if (Uzel) *Uzel = face;
  return hr;
}
com::HRESULT TDSData::get_Lines_Data(std::int32_t Index, sorter2d::I2DBaseLinie** Linie) {
  meshgen::I2DGenLinie* face = nullptr;
  com::HRESULT hr = FaceOf<TDSLinie>(*Lines, Index, &face);
  if (Linie) *Linie = face;
  return hr;
}
com::HRESULT TDSData::get_Regions_Data(std::int32_t Index, sorter2d::I2DBaseOblast** Oblast) {
  meshgen::I2DGenOblast* face = nullptr;
  com::HRESULT hr = FaceOf<TDSOblast>(*Regions, Index, &face);
  if (Oblast) *Oblast = face;
  return hr;
}
com::HRESULT TDSData::get_GenUzly_Data(std::int32_t Index, meshgen::I2DGenUzel** Uzel) {
  return FaceOf<TDSStycnik>(*Nodes, Index, Uzel);
}
com::HRESULT TDSData::get_GenLinie_Data(std::int32_t Index, meshgen::I2DGenLinie** Linie) {
  return FaceOf<TDSLinie>(*Lines, Index, Linie);
}
com::HRESULT TDSData::get_GenOblasti_Data(std::int32_t Index, meshgen::I2DGenOblast** Oblast) {
  return FaceOf<TDSOblast>(*Regions, Index, Oblast);
}

sorter2d::VARIANT_BOOL TDSData::get_Sorted() { return State >= 1 ? sorter2d::VARIANT_TRUE : sorter2d::VARIANT_FALSE; }
double TDSData::get_Epsilon() { return CompareTolerance; }
sorter2d::VARIANT_BOOL TDSData::get_Smoothing() { return SmoothMesh ? sorter2d::VARIANT_TRUE : sorter2d::VARIANT_FALSE; }
sorter2d::VARIANT_BOOL TDSData::get_Generovano() { return State >= 2 ? sorter2d::VARIANT_TRUE : sorter2d::VARIANT_FALSE; }

// Setting the count discards all earlier points. The new ones start at 0, 0 and get their
// coordinates through the put methods below; a negative count gives an empty list.
void TDSData::put_BodySite_Pocet(std::int32_t Value) { MeshPoints.assign(static_cast<std::size_t>(std::max(Value, 0)), TXYPt{0, 0}); }
double TDSData::get_BodySite_Data_X(std::int32_t Index) {
  // An index outside the mesh reads as 0, and a write to it is ignored.
  return Index >= 0 && Index < get_BodySite_Pocet() ? MeshPoints[static_cast<std::size_t>(Index)].X : 0.0;
}
void TDSData::put_BodySite_Data_X(std::int32_t Index, double Value) {
  if (Index >= 0 && Index < get_BodySite_Pocet()) MeshPoints[static_cast<std::size_t>(Index)].X = Value;
}
double TDSData::get_BodySite_Data_Y(std::int32_t Index) {
  return Index >= 0 && Index < get_BodySite_Pocet() ? MeshPoints[static_cast<std::size_t>(Index)].Y : 0.0;
}
void TDSData::put_BodySite_Data_Y(std::int32_t Index, double Value) {
  if (Index >= 0 && Index < get_BodySite_Pocet()) MeshPoints[static_cast<std::size_t>(Index)].Y = Value;
}

void TDSData::put_PrvkySite_Pocet(std::int32_t Value) {
  MeshElements.assign(static_cast<std::size_t>(std::max(Value, 0)), TPrvekSite{});
  // Each element starts with four corner slots, all naming point 0 until SetCorner fills them.
  for (TPrvekSite& e : MeshElements) e.Points.assign(4, 0);
}

std::int32_t TDSData::Corner(std::int32_t Index, std::int32_t K) const {
  if (!ValidElement(Index)) return -1;
  const std::vector<std::int32_t>& points = MeshElements[static_cast<std::size_t>(Index)].Points;
  // Both a bad element index and a K past the last slot answer -1; SetCorner ignores the same
  // cases.
  return K < static_cast<std::int32_t>(points.size()) ? points[static_cast<std::size_t>(K)] : -1;
}

void TDSData::SetCorner(std::int32_t Index, std::int32_t K, std::int32_t Value) {
  if (!ValidElement(Index)) return;
  std::vector<std::int32_t>& points = MeshElements[static_cast<std::size_t>(Index)].Points;
  if (K < static_cast<std::int32_t>(points.size())) points[static_cast<std::size_t>(K)] = Value;
}

std::int32_t TDSData::get_PrvkySite_Data_Makroprvek(std::int32_t Index) {
  if (!ValidElement(Index)) return -1;
  const TDSMakroprvek* region = MeshElements[static_cast<std::size_t>(Index)].Region;
  // The owner is passed as its position in Regions, not as its number; -1 means that the element
  // has none.
  return region ? Regions->IndexOf(region) : -1;
}

void TDSData::put_PrvkySite_Data_Makroprvek(std::int32_t Index, std::int32_t Value) {
  if (!ValidElement(Index)) return;
  // Only a macro-element passes the cast, so the position of an opening leaves the element without
  // an owner.
  MeshElements[static_cast<std::size_t>(Index)].Region = dynamic_cast<TDSMakroprvek*>(ItemAtIndex(Regions.get(), Value));
}

// ---- The point-location tree's data face -------------------------------------------------------

std::vector<TXYPt> TDSData::ElementCorners(std::int32_t Item) const {
  std::vector<TXYPt> corners;
  if (!ValidElement(Item)) return corners;
  // Point indexes outside the mesh are left out, so there can be fewer corners than slots. That is
  // why the methods that build a polygon refuse fewer than three.
  for (std::int32_t index : MeshElements[static_cast<std::size_t>(Item)].Points)
    if (index >= 0 && static_cast<std::size_t>(index) < MeshPoints.size())
      corners.push_back(MeshPoints[static_cast<std::size_t>(index)]);
  return corners;
}

void TDSData::ItemOutline(std::int32_t Item, TXYPtList& Outline) const {
  // The corners are added to whatever Outline already holds; it is not emptied here.
  for (const TXYPt& p : ElementCorners(Item)) Outline.Add(p);
}

TXYRect TDSData::ItemBounds(std::int32_t Item) const {
  return ValidElement(Item) ? MeshElements[static_cast<std::size_t>(Item)].Bounds : TXYRect{0, 0, 0, 0};
}

bool TDSData::ItemContainsPoint(std::int32_t Item, const TXYPt& P) const {
  const std::vector<TXYPt> corners = ElementCorners(Item);
  if (corners.size() < 3) return false;
  return THXPolygon(corners).ContainsPoint(P) <= 1;
}

bool TDSData::ItemMeetsLine(std::int32_t Item, const TXYPt& A, const TXYPt& B) const {
  // The segment crosses or touches an edge, or lies inside the element.
  const std::vector<TXYPt> corners = ElementCorners(Item);
  if (corners.size() < 3) return false;
  for (std::size_t k = 0; k < corners.size(); ++k)
    if (SegmentsMeet(A, B, corners[k], corners[(k + 1) % corners.size()])) return true;
  // When no edge is met, the segment lies wholly inside or wholly outside, so one of its ends is
  // enough to decide.
  return ItemContainsPoint(Item, A);
}

bool TDSData::ElementTouchesRect(std::int32_t Item, const TXYRect& R) const {
  const std::vector<TXYPt> corners = ElementCorners(Item);
  if (corners.empty()) return false;
  // Three ways to touch are tried in turn: a corner of the element in the rectangle, an edge that
  // meets one of its sides, and last the rectangle lying wholly inside the element.
  for (const TXYPt& c : corners)
    if (InRect(c, R)) return true;
  for (std::size_t k = 0; k < corners.size(); ++k)
    if (SegmentMeetsRect(corners[k], corners[(k + 1) % corners.size()], R)) return true;
  const TXYRect bounds = ItemBounds(Item);
  const TXYPt r1{R.X1, R.Y1}, r2{R.X2, R.Y2};
  // A rectangle inside the element is also inside the element's bounds, so this plain comparison
  // spares the polygon tests for the others.
  if (InRect(r1, bounds) && InRect(r2, bounds)) {
    for (const TXYPt& p : {r1, r2, TXYPt{R.X1, R.Y2}, TXYPt{R.X2, R.Y1}})
      if (ItemContainsPoint(Item, p)) return true;
  }
  return false;
}

bool TDSData::ElementMeetsCircle(std::int32_t Item, const TXYPt& Centre, double Radius) const {
  const std::vector<TXYPt> corners = ElementCorners(Item);
  if (corners.size() < 3) return false;
  const std::uint8_t code = THXPolygon(corners).CircleRelation(Centre, Radius);
  return code == 0 || code == 1 || code == 2 || code == 4 || code == 6;
}

bool TDSData::ElementMeetsArc(std::int32_t Item, const TXYPt& Start, const TXYPt& End, const TXYPt& Centre,
                              double Radius) const {
  const std::vector<TXYPt> corners = ElementCorners(Item);
  if (corners.size() < 3) return false;
  // ArcRelation gets the angle of End before that of Start, the reverse of this method's own
  // parameters; both are measured from Centre.
  const std::uint8_t code =
      THXPolygon(corners).ArcRelation(Centre, Radius, PtAngle(Centre, End), PtAngle(Centre, Start));
  return code == 0 || code == 1 || code == 2 || code == 4;
}

// Thins out the elements along the segment A-B, so that an edge lying on it is not represented
// from both sides. Of two elements that share such an edge, the one found earlier in Items is
// removed: if 7 and then 9 both have points 3 and 4, and these lie on A-B, 7 goes and 9 stays.
// Elements with fewer than two points on the segment are left alone.
void TDSData::FilterSegmentElements(TLongintList& Items, const TXYPt& A, const TXYPt& B) const {
  // Neighbouring elements share points, so the answer is kept for each mesh point and PtOnSegment
  // runs at most once for it.
  std::vector<bool> tested(MeshPoints.size(), false), on(MeshPoints.size(), false);
  std::vector<std::int32_t> working;
  for (std::int32_t i = Items.GetBaseIndex(); i <= Items.GetLastIndex(); ++i) {
    const std::int32_t element = Items.GetValue(i);
    if (!ValidElement(element)) continue;
    int count = 0;
    for (std::int32_t index : MeshElements[static_cast<std::size_t>(element)].Points) {
      if (index < 0 || static_cast<std::size_t>(index) >= MeshPoints.size()) continue;
      const auto k = static_cast<std::size_t>(index);
      if (!tested[k]) {
        on[k] = PtOnSegment(A, B, MeshPoints[k], 0);
        tested[k] = true;
      }
      if (on[k]) ++count;
    }
    // An edge on the segment needs two points; one is a mere touch. The find call keeps an element
    // that occurs twice in Items from being compared with itself.
    if (count >= 2 && std::find(working.begin(), working.end(), element) == working.end()) working.push_back(element);
  }
  auto sharesEdgeOnSegment = [&](std::int32_t e1, std::int32_t e2) {
    int common = 0;
    for (std::int32_t p : MeshElements[static_cast<std::size_t>(e1)].Points) {
      // Only points on the segment count, so two elements whose common edge leaves A-B at one
      // point are not taken for a pair.
      if (p < 0 || static_cast<std::size_t>(p) >= MeshPoints.size() || !on[static_cast<std::size_t>(p)]) continue;
      const auto& other = MeshElements[static_cast<std::size_t>(e2)].Points;
      if (std::find(other.begin(), other.end(), p) != other.end()) ++common;
    }
    return common >= 2;
  };
  for (std::size_t i = 0; i < working.size();) {
    bool removed = false;
    for (std::size_t j = i + 1; j < working.size(); ++j) {
      if (!sharesEdgeOnSegment(working[i], working[j])) continue;
      for (std::int32_t k = Items.GetBaseIndex(); k <= Items.GetLastIndex(); ++k) {
        if (Items.GetValue(k) == working[i]) {
          Items.AtClear(k);
          break;
        }
      }
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
      break;
    }
    // After an erase the next element already stands at i, so i moves on only when nothing was
    // removed.
    if (!removed) ++i;
  }
}

}  // namespace velt::plate
