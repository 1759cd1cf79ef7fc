/*
 * Assembles the upper levels of the plate report tree, decides from the model which sections are
 * offered, reads stored trees of older layouts and installs the tree at program start. A section's
 * position in its folder's Places() is also the Index given to Offered(). Loading begins at the
 * root, which reads its folders one after another from the same stream, so each folder must
 * consume exactly what its version stored.
 */
#include "DS_TextoveVystupy.h"

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_TextOutputs.h"
#include "WRStrRes.h"
#include "WRStream.h"

// The three bases are handed by address to the registration in InstallPlateReport. Their constant
// zero is in place before any start-up code runs, so it cannot overwrite a value set during that
// early install.
std::int32_t DSVystupyTextBase = 0;
std::int32_t DSVystupSuppTextBase = 0;
std::int32_t DSVystupyDimTextBase = 0;

namespace velt::plate {

VELT_DEFINE_CLASS(TDSObecnaDataVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSStycnikyVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSLinieVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSMakroprvkyVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSOtvoryVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSZatezovaciStavyVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSKombinaceVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDataDimenzovaniVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimVnSilyVUzlechVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimVnSilyVRastruVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimVyztuzVUzlechVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimVyztuzVRastruVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimVnitrniSilyVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimVyztuzVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimenzovaniVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSDimenzaceVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSVstupniDataVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSVysledkyVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSTextoveVystupy, TDSVystup)

namespace {

bool HasItems(const TWRCollection* List) { return List && List->GetCount() > 0; }

// Shared by the design folder and its results section, so that the section and its two subfolders
// appear on the same condition. A missing model or missing design results count as not computed.
bool DesignComputed(const TDSData* Model) { return Model && Model->DesignResults && Model->DesignResults->Computed; }

}  // namespace

// ---- Design branch ----

std::vector<TSectionPlace> TDSDimVnitrniSilyVystupy::Places() const {
  return {PlaceOf<TDSDimVnSilyVUzlechVystupy>(), PlaceOf<TDSDimVnSilyVRastruVystupy>()};
}

std::vector<TSectionPlace> TDSDimVyztuzVystupy::Places() const {
  return {PlaceOf<TDSDimVyztuzVUzlechVystupy>(), PlaceOf<TDSDimVyztuzVRastruVystupy>()};
}

std::vector<TSectionPlace> TDSDimenzovaniVystupy::Places() const {
  return {PlaceOf<TDSDimVnitrniSilyVystupy>(), PlaceOf<TDSDimVyztuzVystupy>()};
}

// Places() lists two folders whatever the model's state; this count is what hides them, so it must
// not be assumed equal to the length of that list.
std::int32_t TDSDimenzovaniVystupy::ChildCount() const { return DesignComputed(Model) ? 2 : 0; }

std::vector<TSectionPlace> TDSDimenzaceVystupy::Places() const {
  return {PlaceOf<TDSDataDimenzovaniVystupy>(), PlaceOf<TDSDimenzovaniVystupy>()};
}

bool TDSDimenzaceVystupy::Offered(std::int32_t Index) const { return Index == 0 || DesignComputed(Model); }

void TDSDimenzaceVystupy::SetDefaults() {
  TDSVystup::SetDefaults();
  for (auto& child : Children)
    if (child) child->SetDefaults();
}

// ---- Input data ----

std::vector<TSectionPlace> TDSVstupniDataVystupy::Places() const {
  return {PlaceOf<TDSObecnaDataVystupy>(), PlaceOf<TDSStycnikyVystupy>(),        PlaceOf<TDSLinieVystupy>(),
          PlaceOf<TDSMakroprvkyVystupy>(), PlaceOf<TDSOtvoryVystupy>(),          PlaceOf<TDSZatezovaciStavyVystupy>(),
          PlaceOf<TDSKombinaceVystupy>()};
}

// The case numbers are positions in Places() above: 5, for example, is the load-case leaf. Moving
// a place without its case would tie a leaf to the wrong model list.
bool TDSVstupniDataVystupy::Offered(std::int32_t Index) const {
  if (Index == 0) return true;
  if (!Model) return false;
  switch (Index) {
    case 1: return HasItems(Model->Nodes.get());
    case 2: return HasItems(Model->Lines.get());
    case 3: return HasItems(Model->MacroElements.get());
    case 4: return HasItems(Model->Openings.get());
    case 5: return HasItems(Model->LoadCases.get());
    case 6: return HasItems(Model->Combinations.get());
    default: return false;
  }
}

void TDSVstupniDataVystupy::LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) {
  TDSVystup::LoadChildren(Stream, Version, Context);
  // Must come after the base call, which reads the regular children. The root reads the results
  // folder next from the same stream, so a leftover object here would be taken for that folder.
  if (Version == 2) SkipObject(Stream, Context);
}

// ---- Results ----

bool TDSVysledkyVystupy::Offered(std::int32_t Index) const {
  if (!Model || Model->State != 3) return false;
  switch (Index) {
    case 3:
      for (std::int32_t i = Model->Lines->GetBaseIndex(); i <= Model->Lines->GetLastIndex(); ++i)
        if (static_cast<const TDSLinie*>(Model->Lines->GetItem(i))->IsBeam) return true;
      return false;
    case 5:
      for (std::int32_t i = Model->MacroElements->GetBaseIndex(); i <= Model->MacroElements->GetLastIndex(); ++i)
        if (static_cast<const TDSMakroprvek*>(Model->MacroElements->GetItem(i))->OnSubsoil) return true;
      return false;
    default:
      // Places 0, 1, 2 and 4 need nothing beyond the analysed model; an index outside the six
      // places, such as -1 or 6, gives false.
      return Index >= 0 && Index < 6;
  }
}

void TDSVysledkyVystupy::LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) {
  // The base version is not called, because a version 0 stream lacks three of the places. The six
  // slots are therefore made here, dropping earlier children, before they are filled by index.
  Children.clear();
  Children.resize(6);
  if (Version == 0) {
    // Deformations, internal forces and reactions only; the others start at their defaults.
    for (std::int32_t place : {0, 1, 4}) Children[static_cast<std::size_t>(place)] = ReadChild(Stream, place, Context);
    for (std::int32_t place : {2, 3, 5}) Children[static_cast<std::size_t>(place)] = FreshChild(place);
    return;
  }
  for (std::int32_t place = 0; place < 6; ++place)
    Children[static_cast<std::size_t>(place)] = ReadChild(Stream, place, Context);
  // Versions 1 and 3 end after the sixth place; only version 2 has something left to pass over
  // before the next folder.
  if (Version == 2) SkipObject(Stream, Context);
}

// ---- Root ----

std::vector<TSectionPlace> TDSTextoveVystupy::Places() const {
  return {PlaceOf<TDSVstupniDataVystupy>(), PlaceOf<TDSVysledkyVystupy>(), PlaceOf<TDSDimenzaceVystupy>()};
}

bool TDSTextoveVystupy::Offered(std::int32_t Index) const {
  return Index == 1 ? Model && Model->State == 3 : Index == 0 || Index == 2;
}

void TDSTextoveVystupy::Load(TStream& Stream, std::int32_t Context) {
  // Calls the TVeltObject level directly instead of TDSVystup::Load, since whether a tick follows
  // depends on the version, which is decided below.
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, StreamVersion());
  Children.clear();
  Children.resize(3);
  if (version >= 2) {
    Selected = ReadBoolean(Stream);
    Children[0] = ReadChild(Stream, 0, Context);
    Children[1] = ReadChild(Stream, 1, Context);
    // For example, a version 2 stream gives the tick, the input data and the results, and the
    // design folder is made fresh; reading a third folder there would run into data that is not
    // part of the root.
    Children[2] = version >= 3 ? ReadChild(Stream, 2, Context) : FreshChild(2);
    return;
  }
  // The oldest roots stored no tick: the root shows no mark.
  Selected = false;
  Children[0] = ReadChild(Stream, 0, Context);
  // Version 0 reads one folder and makes two fresh, version 1 reads two and makes one fresh.
  Children[1] = version == 1 ? ReadChild(Stream, 1, Context) : FreshChild(1);
  Children[2] = FreshChild(2);
}

// ---- Registration ----

void InstallPlateReport() {
  // The static local runs the lambda on the first call only, so further calls register nothing
  // twice.
  static const bool done = [] {
    RegisterOutTextUnit(kVystupyTextUnit, &DSVystupyTextBase);
    RegisterOutTextUnit(kVystupSuppTextUnit, &DSVystupSuppTextBase);
    RegisterOutTextUnit(kVystupyDimTextUnit, &DSVystupyDimTextBase);
    RegisterPersistentClasses(
        {TDSTextoveVystupy::StaticClass(), TDSVstupniDataVystupy::StaticClass(), TDSVysledkyVystupy::StaticClass(),
         TDSDimenzaceVystupy::StaticClass(), TDSObecnaDataVystupy::StaticClass(), TDSStycnikyVystupy::StaticClass(),
         TDSLinieVystupy::StaticClass(), TDSMakroprvkyVystupy::StaticClass(), TDSOtvoryVystupy::StaticClass(),
         TDSZatezovaciStavyVystupy::StaticClass(), TDSKombinaceVystupy::StaticClass(),
         TDSDataDimenzovaniVystupy::StaticClass(), TDSDimenzovaniVystupy::StaticClass(),
         TDSDimVnitrniSilyVystupy::StaticClass(), TDSDimVyztuzVystupy::StaticClass(),
         TDSDimVnSilyVUzlechVystupy::StaticClass(), TDSDimVnSilyVRastruVystupy::StaticClass(),
         TDSDimVyztuzVUzlechVystupy::StaticClass(), TDSDimVyztuzVRastruVystupy::StaticClass()});
    InstallPlateResultFamilies();
    TextOutputsHooks().Create = [](TDSData* Model) -> std::unique_ptr<TVeltObject> {
      return TDSVystup::Create<TDSTextoveVystupy>(Model);
    };
    TextOutputsHooks().SetModel = [](TVeltObject& Outputs, TDSData* Model) {
      // An object that is not a TDSVystup is left untouched; the hook passes only the general base
      // type.
      if (auto* root = dynamic_cast<TDSVystup*>(&Outputs)) root->SetModel(Model);
    };
    return true;
  }();
  (void)done;
}

namespace {

// Any program that links the tree has it installed before its first model.
const bool installed = [] {
  // Runs during static initialisation; the constant exists only to force this call.
  InstallPlateReport();
  return true;
}();

}  // namespace

}  // namespace velt::plate
