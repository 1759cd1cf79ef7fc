// The plate model's stream: what TDSData writes of its own level and how every older version of
// it is read back, with the references between items restored from list positions.

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Mesh.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Ranges.h"
#include "DS_Rastr.h"
#include "DS_TextOutputs.h"
#include "DS_ZatStav.h"
#include "KVMessage.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <cstdlib>

namespace velt::plate {

namespace {

// An item list of the stream: a plain owning collection whose every entry is an item of the class.
template <class Item>
std::unique_ptr<TWRCollection> ReadItemList(TStream& Stream, std::int32_t Context) {
  // The class is compared exactly, so a missing list and a list of a class derived from
  // TWRCollection are both refused.
  std::unique_ptr<TWRCollection> list = ReadObjectAs<TWRCollection>(Stream, Context);
  if (!list || list->ClassType() != TWRCollection::StaticClass()) throw EReadError(kDamagedStreamText);
  // An empty entry fails the cast just like an entry of another class. Later code relies on this:
  // it casts the entries of these lists with static_cast and without a test for nil.
  for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
    if (!dynamic_cast<Item*>(list->ItemOrNil(i))) throw EReadError(kDamagedStreamText);
  // The sort comes before any stored position is looked up, so the positions that Load resolves
  // count in the order by number.
  SortByNumber(*list);
  return list;
}

// An object that must be there.
template <class T>
std::unique_ptr<T> ReadPresent(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> object = ReadObjectAs<T>(Stream, Context);
  if (!object) throw EReadError(kDamagedStreamText);
  return object;
}

// The entry at a stored position of a list, nil for -1.
template <class T>
T* EntryAt(const TWRCollection& List, std::int32_t Position) {
  // Only -1 means no reference. Another position outside the list raises the read error with the
  // position and the list's limits in it.
  if (Position == -1) return nullptr;
  if (!List.ValidIndex(Position))
    RequireInRange({WholeValue(Position, {static_cast<double>(List.GetBaseIndex()), static_cast<double>(List.GetLastIndex())},
                               "odkaz na položku seznamu")});
  // An entry that is not a T comes back as nil, the same as -1, so a caller that needs an entry
  // must test the result.
  return dynamic_cast<T*>(List.ItemOrNil(Position));
}

// A component stored for the interface, or nil; any failure of it is the stream's read error.
template <class T>
com::ComPtr<T> ReadComponent(com::IStream& Adapter) {
  com::ComPtr<com::IUnknown> object;
  try {
    // A component failure arrives as a ComError and leaves as an EReadError, so whoever loads a
    // model meets one kind of error for damaged plain data and damaged components alike.
    ReadPersistIntf(&Adapter, T::iid(), &object);
  } catch (const com::ComError& e) {
    throw EReadError(e.what());
  }
  com::ComPtr<T> face;
  // The result of QueryInterface is not an error here: an object without the wanted interface
  // leaves face empty, and the caller sees the same nil as for a component that was not stored.
  if (object) object->QueryInterface(T::iid(), face.PutVoid());
  return face;
}

void WriteComponent(com::IStream& Adapter, com::IUnknown* Object) { WritePersistIntf(&Adapter, Object); }

std::int32_t StandardModelCode(materials::IMaterialBase* Material) {
  std::int32_t code = 0;
  // A failing call raises an error, so a returned 0 is the material's own answer and not a
  // leftover of the initial value.
  com::OleCheck(Material->GetNormaCode(&code));
  return code;
}

}  // namespace

// The order of the writes is the format: Load reads the values back one after another with no
// names or tags between them. A value added here needs a higher kVersion and a matching version
// test in Load, at the same place in the order. References to list items go out as positions, with
// -1 for none.
void TDSData::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, DesignStandard);
  WriteInteger(Stream, State);
  WriteString(Stream, Description);
  WriteString(Stream, Note);
  WriteBoolean(Stream, SmoothMesh);
  WriteInteger(Stream, MeshType);
  WriteObject(Stream, Nodes.get(), Context);
  WriteObject(Stream, Lines.get(), Context);
  WriteObject(Stream, MacroElements.get(), Context);
  WriteObject(Stream, Openings.get(), Context);
  {
    // A macro-element by its position plus 1, an opening by minus (its position plus 1).
    TLongintList codes;
    // The code list takes the base index of Regions, so that Load can rebuild the region list with
    // the same indexes.
    codes.SetBaseIndex(Regions->GetBaseIndex());
    for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) {
      const TVeltObject* region = Regions->ItemOrNil(i);
      // The plus 1 is needed because 0 has no sign. The macro-element at position 0 becomes 1, the
      // opening at position 0 becomes -1 and the opening at position 2 becomes -3.
      const std::int32_t macro = MacroElements->IndexOf(region);
      const std::int32_t opening = Openings->IndexOf(region);
      // A region found in neither list stops the store with an internal error, since no code could
      // lead Load back to it.
      if (macro >= 0 && dynamic_cast<const TDSMakroprvek*>(region)) codes.Add(macro + 1);
      else if (opening >= 0 && dynamic_cast<const TDSOtvor*>(region)) codes.Add(-(opening + 1));
      else RaiseInternalError(kDataUnit, 14);
    }
    WriteLongintList(Stream, &codes);
  }
  WriteMesh(Stream, *this);
  WriteObject(Stream, LoadCases.get(), Context);
  WriteObject(Stream, Combinations.get(), Context);
  // No count goes before the envelopes: Load takes exactly four, in this order.
  for (const auto& envelope : Envelopes) WriteObject(Stream, envelope.get(), Context);
  // The count goes first because Load needs it to size the list before it reads the slots.
  WriteInteger(Stream, static_cast<std::int32_t>(ReactionSlots.size()));
  for (std::int32_t slot : ReactionSlots) WriteInteger(Stream, slot);
  WriteObject(Stream, NodeTemplate.get(), Context);
  WriteObject(Stream, LineTemplate.get(), Context);
  WriteObject(Stream, MacroElementTemplate.get(), Context);
  // The position is meaningful only against the list written above, so Load must have LoadCases in
  // place before it reads this number.
  WriteInteger(Stream, CurrentLoadCase ? LoadCases->IndexOf(CurrentLoadCase) : -1);
  WriteBoolean(Stream, NodeTemplateSet);
  WriteBoolean(Stream, LineTemplateSet);
  WriteBoolean(Stream, MacroTemplateSet);
  WriteBoolean(Stream, ReservedFlag);
  WriteObject(Stream, TextOutputs.get(), Context);
  WriteObject(Stream, Raster.get(), Context);
  {
    // The adapter lives only in this block, so it is gone before the next plain value is written
    // to the stream. Load groups its component reads in the same two blocks.
    TStreamAdapter adapter(Stream);
    WriteComponent(adapter, SortErrors.Get());
    WriteComponent(adapter, TopologyErrors.Get());
    WriteComponent(adapter, AnalysisErrors.Get());
  }
  {
    TStreamAdapter adapter(Stream);
    WriteComponent(adapter, LongitudinalSteel.Get());
    WriteComponent(adapter, StirrupSteel.Get());
  }
  WriteInteger(Stream, DesignCombination ? Combinations->IndexOf(DesignCombination) : -1);
  WriteBoolean(Stream, UseStirrups);
  WriteDouble(Stream, BendAngle);
  WriteBoolean(Stream, DesignEnabled);
  WriteObject(Stream, DesignResults.get(), Context);
}

// Reads what Store writes, with v deciding which values the file holds. The order of the steps
// matters twice over: it must follow the stream, and a reference can be restored only when the
// list it points into is complete. Values that an older file lacks get a default, keep what the
// model already had, or are computed at the end.
void TDSData::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  errorlist::RegisterErrorListClass();
  const std::int32_t v = ReadVersion(Stream, kVersion);
  // A file below version 11 has no such number. Reading one anyway would take the bytes of State
  // and shift everything after it.
  DesignStandard = v >= 11 ? ReadInteger(Stream) : 0;
  State = ReadInteger(Stream);
  // State is checked at once, not with the other ranges at the end. RequireMeshInRange later
  // decides by it whether items must name points and elements of the mesh.
  RequireInRange({WholeValue(State, {0, 3}, "stav výpočtu")});
  Description = ReadString(Stream);
  Note = ReadString(Stream);
  SmoothMesh = ReadBoolean(Stream);
  MeshType = ReadInteger(Stream);
  // The references into the lists about to go are dropped first.
  Regions->Clear();
  // Each mesh element holds a pointer to its region, and the regions are freed when the lists
  // below are replaced.
  MeshElements.clear();
  Nodes = ReadItemList<TDSStycnik>(Stream, Context);
  Lines = ReadItemList<TDSLinie>(Stream, Context);
  MacroElements = ReadItemList<TDSMakroprvek>(Stream, Context);
  Openings = ReadItemList<TDSOtvor>(Stream, Context);

  {
    std::unique_ptr<TLongintList> codes = ReadLongintList(Stream, Context);
    if (!codes) throw EReadError(kDamagedStreamText);
    // The new list only refers to the regions; MacroElements and Openings own them.
    Regions = NewRefCollection();
    Regions->SetBaseIndex(codes->GetBaseIndex());
    for (std::int32_t i = codes->GetBaseIndex(); i <= codes->GetLastIndex(); ++i) {
      const std::int64_t code = codes->GetValue(i);
      // The reverse of the coding in Store: 3 gives position 2 of MacroElements and -3 gives
      // position 2 of Openings. Code 0 takes the second branch, where 0 - 1 gives position -1.
      TVeltObject* region = code > 0 ? EntryAt<TDSOblast>(*MacroElements, static_cast<std::int32_t>(code - 1))
                                     : EntryAt<TDSOblast>(*Openings, static_cast<std::int32_t>(std::llabs(code) - 1));
      // Position -1 reads as nil above; as a region code it names nothing.
      if (!region) throw EReadError("Chyba čtení: kód oblasti " + std::to_string(code) + " nenáleží žádnému makroprvku ani otvoru.");
      Regions->Add(region);
    }
  }
  // This waits until all four lists and the region list stand, because nodes, lines and regions
  // refer to one another in both directions. Resolving each list right after reading it would look
  // into lists not yet read.
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i)
    static_cast<TDSStycnik*>(Nodes->GetItem(i))->ResolveReferences(*this);
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i)
    static_cast<TDSLinie*>(Lines->GetItem(i))->ResolveReferences(*this);
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i)
    static_cast<TDSOblast*>(Regions->GetItem(i))->ResolveReferences(*this);

  // The mesh comes after the regions because its elements name the region they lie in. It gets the
  // file's version as well.
  ReadMesh(Stream, *this, v);

  // Both lists are read into locals and checked entry by entry before either replaces the model's
  // own. The static_casts further down depend on these checks.
  std::unique_ptr<TFZatStavList> cases = ReadPresent<TFZatStavList>(Stream, Context);
  for (std::int32_t i = cases->GetBaseIndex(); i <= cases->GetLastIndex(); ++i)
    if (!dynamic_cast<TDSZatStav*>(cases->ItemOrNil(i))) throw EReadError(kDamagedStreamText);
  std::unique_ptr<TFKombinaceList> combinations = ReadPresent<TFKombinaceList>(Stream, Context);
  for (std::int32_t i = combinations->GetBaseIndex(); i <= combinations->GetLastIndex(); ++i)
    if (!dynamic_cast<TDSKombinace*>(combinations->ItemOrNil(i))) throw EReadError(kDamagedStreamText);
  // The combinations go first: they refer to the load cases.
  Combinations.reset();
  LoadCases = std::move(cases);
  Combinations = std::move(combinations);
  // The combinations are tied to the new load cases only after both lists are in their final
  // place. The load cases then get a plain pointer back, which must be set again whenever
  // Combinations is replaced.
  Combinations->Relink(LoadCases.get());
  LoadCases->KombinaceList = Combinations.get();


  // Below version 8 the file has no envelopes. The existing objects stay, and the end of this
  // method computes their values.
  if (v >= 8) {
    for (std::int32_t k = 0; k < 4; ++k) {
      auto& envelope = Envelopes[static_cast<std::size_t>(k)];
      envelope = ReadPresent<TDSObalka>(Stream, Context);
      // The two numbers come from the position: k = 0, 1, 2, 3 gives the pairs (0, 0), (1, 0), (0,
      // 1) and (1, 1).
      envelope->SetData(this, k % 2, k / 2);
    }
  }
  for (std::int32_t i = Combinations->GetBaseIndex(); i <= Combinations->GetLastIndex(); ++i)
    static_cast<TDSKombinace*>(Combinations->GetItem(i))->SetData(this);
  // The load cases resolve their references last, when nodes, lines, regions, mesh and
  // combinations are all in place.
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i)
    static_cast<TDSZatStav*>(LoadCases->GetItem(i))->ResolveReferences(*this);

  {
    const std::int32_t k = ReadInteger(Stream);
    // Each slot takes 4 bytes, so with 40 bytes left a count above 10 cannot be true. The test
    // stands before the allocation, so a damaged count cannot ask for a huge block of memory.
    if (k < 0 || k > BytesLeft(Stream) / 4) throw EReadError(kDamagedStreamText);
    ReactionSlots.assign(static_cast<std::size_t>(k), -1);
    for (std::int32_t& slot : ReactionSlots) {
      slot = ReadInteger(Stream);
      // Only the lower limit is checked here; -1 is a permitted value.
      RequireInRange({WholeValue(slot, AtLeast(-1), "pozice reakce")});
    }
  }

  NodeTemplate = ReadPresent<TDSStycnik>(Stream, Context);
  LineTemplate = ReadPresent<TDSLinie>(Stream, Context);
  MacroElementTemplate = ReadPresent<TDSMakroprvek>(Stream, Context);
  // The prototypes are in none of the lists, so the loops above did not reach them and their
  // references are resolved one by one.
  NodeTemplate->ResolveReferences(*this);
  LineTemplate->ResolveReferences(*this);
  MacroElementTemplate->ResolveReferences(*this);

  CurrentLoadCase = EntryAt<TDSZatStav>(*LoadCases, ReadInteger(Stream));
  NodeTemplateSet = ReadBoolean(Stream);
  LineTemplateSet = ReadBoolean(Stream);
  MacroTemplateSet = ReadBoolean(Stream);
  ReservedFlag = ReadBoolean(Stream);
  // Files of earlier versions hold a prototype of thickness 0, which the macro-element dialog
  // refuses: such a prototype takes the default that a new model starts from.
  if (!(MacroElementTemplate->Thickness > 0)) MacroElementTemplate->Thickness = kDefaultMacroThickness;
  // The negated comparison also catches a value that is not a number, which a plain test for <= 0
  // would let through.
  if (!(MacroElementTemplate->MeshSize > 0)) MacroElementTemplate->MeshSize = kDefaultMeshSize;

  if (v >= 2) {
    // The object is read through its base class and recognised by its class name alone. A missing
    // one is no damage: a new one is created for this model in its place.
    std::unique_ptr<TVeltObject> outputs = ReadObject(Stream, Context);
    if (outputs && outputs->ClassName() != kTextOutputsClassName) throw EReadError(kDamagedStreamText);
    TextOutputs = outputs ? std::move(outputs) : CreateTextOutputs(this);
    if (TextOutputs) BindTextOutputs(*TextOutputs, this);
    // From version 5 the whole raster is stored. Versions 2 to 4 hold just its origin, spacing and
    // angle, and its points are regenerated from them at the end of this method.
    if (v >= 5) {
      Raster = ReadPresent<TDSRastr>(Stream, Context);
      Raster->Model = this;
      // Every raster point lies in an element of the mesh read.
      for (std::int32_t i = Raster->RasterElements->GetBaseIndex(); i <= Raster->RasterElements->GetLastIndex(); ++i) {
        // With 10 mesh elements the indexes 0 to 9 pass. With no mesh the upper limit is -1, so a
        // raster that still lists an element is refused.
        const std::int32_t element = Raster->RasterElements->GetValue(i);
        RequireInRange({WholeValue(element, {0, static_cast<double>(MeshElements.size()) - 1}, "prvek sítě bodu rastru")});
      }
    } else {
      Raster->Origin = ReadXYPoint(Stream);
      Raster->Spacing = ReadXYPoint(Stream);
      Raster->Angle = ReadDouble(Stream);
    }
  }

  if (v >= 6) {
    TStreamAdapter adapter(Stream);
    for (com::ComPtr<errorlist::IVeltErrorList>* list : {&SortErrors, &TopologyErrors, &AnalysisErrors}) {
      *list = ReadComponent<errorlist::IVeltErrorList>(adapter);
      // A list stored as nil is replaced by an empty one, so after this loop none of the three
      // pointers is nil.
      if (!*list) *list = errorlist::ErrorList::Create().Get();
    }
  }
  if (v >= 7) {
    TStreamAdapter adapter(Stream);
    LongitudinalSteel = ReadComponent<materials::IMaterialBase>(adapter);
    // Version 7 stored one steel only, so a second read would run into the data that follows.
    if (v >= 8) StirrupSteel = ReadComponent<materials::IMaterialBase>(adapter);
    else StirrupSteel.Reset();
  } else {
    // Older files name no steel, and one left from the model's former content must not pass for
    // theirs.
    LongitudinalSteel.Reset();
    StirrupSteel.Reset();
  }
  // The position counts in Combinations, which has been replaced by now. From here on the values
  // came in over versions 7, 8 and 9, each with its own default: no combination, stirrups used, 45
  // degrees, design enabled.
  DesignCombination = v >= 7 ? EntryAt<TFKombinaceBase>(*Combinations, ReadInteger(Stream)) : nullptr;
  UseStirrups = v >= 7 ? ReadBoolean(Stream) : true;
  BendAngle = v >= 8 ? ReadDouble(Stream) : 45.0;
  DesignEnabled = v >= 9 ? ReadBoolean(Stream) : true;
  if (v >= 7) {
    DesignResults = ReadPresent<TDSVysledkyDimenzace>(Stream, Context);
    DesignResults->Model = this;
  }
  // This runs for every version, also on results that were not read from the file, since the
  // macro-elements they refer to have been replaced.
  DesignResults->ResolveMacros();
  // The ranges are checked before the steps below compute anything from the values read.
  RequireValuesInRange();

  NewPointTree();
  // The steps for older files add up. A version 4 file has its raster regenerated, its materials
  // checked and its envelopes computed; a version 10 file only has its materials checked.
  if (v < 3) Update(2);
  if (v < 5) Raster->Regenerate();
  if (v < 11) CheckMaterialsAfterLoad();
  if (v < 10) SpoctiObalky(*this);
  AfterConstruction();
}

bool ModelReadsBack(const TDSData& Model) {
  try {
    // These are the checks that Load ends its reading with, run on the model in memory; nothing is
    // written or read. Only a range error gives false, and any other exception goes on to the
    // caller.
    Model.RequireValuesInRange();
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

void TDSData::RequireValuesInRange() const {
  RequireInRange({WholeValue(DesignStandard, kDesignStandardRange, "norma dimenzace"),
                  WholeValue(MeshType, kMeshTypeRange, "typ sítě"),
                  {BendAngle, kBendAngleRange, "úhel zlomu"}});
  RequireItemsInRange();
  RequireMeshInRange();
}

void TDSData::RequireItemsInRange() const {
  // The items are checked here, within the model read, not by their own stream constructors: a
  // dialog's working copy is made through the stream before the dialog numbers it.
  for (const TWRCollection* list : {Nodes.get(), Lines.get(), MacroElements.get(), Openings.get()})
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
      RequireInRange({WholeValue(static_cast<const TDSBase*>(list->GetItem(i))->Number, kItemNumberRange, "číslo prvku modelu")});
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i)
    static_cast<const TDSStycnik*>(Nodes->GetItem(i))->RequireValuesInRange();
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i)
    static_cast<const TDSLinie*>(Lines->GetItem(i))->RequireValuesInRange();
  // Openings have no loop of their own here: of their values this method checks the number only.
  for (std::int32_t i = MacroElements->GetBaseIndex(); i <= MacroElements->GetLastIndex(); ++i)
    static_cast<const TDSMakroprvek*>(MacroElements->GetItem(i))->RequireValuesInRange(false);
  NodeTemplate->RequireValuesInRange();
  LineTemplate->RequireValuesInRange();
  MacroElementTemplate->RequireValuesInRange(true);
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i) {
    // The static_cast holds because Load has refused any load case that is not a TDSZatStav; the
    // combinations below rest on the same kind of check.
    const auto* z = static_cast<const TDSZatStav*>(LoadCases->GetZatStav(i));
    RequireInRange({WholeValue(z->Number, kItemNumberRange, "číslo zatěžovacího stavu")});
    z->RequireValuesInRange();
  }
  for (std::int32_t i = Combinations->GetBaseIndex(); i <= Combinations->GetLastIndex(); ++i) {
    const auto* c = static_cast<const TDSKombinace*>(Combinations->GetKombinace(i));
    RequireInRange({WholeValue(c->Number, kItemNumberRange, "číslo kombinace")});
    c->RequireValuesInRange();
  }
  for (const auto& envelope : Envelopes) {
    const TDSResultSet& set = envelope->Values;
    // The sizes handed over are those of the envelope's own result arrays, not of the mesh.
    RequireExtremesInRange(set.Extremes.data(), set.NodeDeformations.size(), set.NodeForces.size(),
                           set.ContactStress.size());
  }
  Raster->RequireValuesInRange();
  // Either steel may be nil here, as after reading a file older than version 7.
  RequireMaterialInRange(LongitudinalSteel.Get(), TMaterialUse::Strengths);
  RequireMaterialInRange(StirrupSteel.Get(), TMaterialUse::Strengths);
}

void TDSData::RequireMeshInRange() const {
  for (const TXYPt& p : MeshPoints)
    RequireInRange({{p.X, kCoordinateRange, "souřadnice x uzlu sítě"}, {p.Y, kCoordinateRange, "souřadnice y uzlu sítě"}});
  for (const TPrvekSite& e : MeshElements)
    RequireInRange({{e.Bounds.X1, kCoordinateRange, "obrys prvku sítě x1"}, {e.Bounds.Y1, kCoordinateRange, "obrys prvku sítě y1"},
                    {e.Bounds.X2, kCoordinateRange, "obrys prvku sítě x2"}, {e.Bounds.Y2, kCoordinateRange, "obrys prvku sítě y2"}});
  // A meshed model's items name points and elements of its mesh.
  if (State < 2) return;
  // The counts serve as upper limits that are themselves excluded: with 50 points the indexes 0 to
  // 49 pass. A node may also hold -1, while the lists of lines and macro-elements may not.
  const auto points = static_cast<double>(MeshPoints.size()), elements = static_cast<double>(MeshElements.size());
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i)
    RequireInRange({WholeValue(static_cast<const TDSStycnik*>(Nodes->GetItem(i))->MeshPoint, TEntryRange{-1, points, true, false},
                               "uzel sítě styčníku")});
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    const TLongintList& list = *static_cast<const TDSLinie*>(Lines->GetItem(i))->MeshPointIndices;
    for (std::int32_t k = list.GetBaseIndex(); k <= list.GetLastIndex(); ++k)
      RequireInRange({WholeValue(static_cast<double>(list.GetValue(k)), TEntryRange{0, points, true, false}, "uzel sítě linie")});
  }
  for (std::int32_t i = MacroElements->GetBaseIndex(); i <= MacroElements->GetLastIndex(); ++i) {
    const TLongintList& list = *static_cast<const TDSMakroprvek*>(MacroElements->GetItem(i))->MeshElementIndices;
    for (std::int32_t k = list.GetBaseIndex(); k <= list.GetLastIndex(); ++k)
      RequireInRange({WholeValue(static_cast<double>(list.GetValue(k)), TEntryRange{0, elements, true, false}, "prvek sítě makroprvku")});
  }
}

// Takes away materials whose standard model code is 2 or more; codes 0 and 1 stay. The items are
// left without a material, and the user is told to enter them again.
void TDSData::CheckMaterialsAfterLoad() {
  bool changed = false;
  // Returns true only if a material was really taken away, so that the results can be gathered in
  // changed.
  auto drop = [](com::ComPtr<materials::IMaterialBase>& material, bool keep) {
    if (!material || keep) return false;
    material.Reset();
    return true;
  };
  for (std::int32_t i = MacroElements->GetBaseIndex(); i <= MacroElements->GetLastIndex(); ++i) {
    auto& material = static_cast<TDSMakroprvek*>(MacroElements->GetItem(i))->Material;
    // The test for nil comes first because the code cannot be asked of an absent material. The |=
    // always evaluates its right side, so materials are still dropped after the first one has set
    // changed; a short-circuit || would stop there.
    changed |= material && drop(material, StandardModelCode(material.Get()) < 2);
  }
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto& material = static_cast<TDSLinie*>(Lines->GetItem(i))->Material;
    changed |= material && drop(material, StandardModelCode(material.Get()) < 2);
  }
  // The prototypes lose their material without setting changed: a file in which nothing else was
  // dropped brings no message and no update.
  for (auto* material : {&MacroElementTemplate->Material, &LineTemplate->Material})
    if (*material) drop(*material, StandardModelCode(material->Get()) < 2);
  // A steel filed under a later standard model goes like any other material; a steel the user
  // entered himself (code 0) belongs to no standard model and stays with its own values.
  for (auto* steel : {&LongitudinalSteel, &StirrupSteel})
    changed |= *steel && drop(*steel, StandardModelCode(steel->Get()) < 2);
  if (!changed) return;
  AppMessageDlg("Jelikož některé materiály v načteném souboru neodpovídaly normovému modelu, je třeba je znovu zadat!",
                mkInformation, mbOK, 0, -1);
  Update(3);
}

}  // namespace velt::plate
