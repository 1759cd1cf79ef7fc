/*
 * Builds the reaction branch of the report tree: which sections each folder holds, when they are
 * offered and how a stored line folder is read back. The order in a folder's Places() fixes the
 * index its Offered() receives, so the two must change together. InstallReactionReport registers
 * the classes and hangs the top folder into the results.
 */
#include "DS_ReakceVystupy.h"

#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_VysledkyTexts.h"

std::int32_t ReakcVystupyTextBase = 0;

namespace velt::plate {

VELT_DEFINE_CLASS(TDSReakceStycZSVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSReakceStycKoVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSReakceStycObKoVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSReakceLinZSVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSReakceLinKoVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSReakceLinObKoVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSReakceStycVystupy, TDSResultFolder)
VELT_DEFINE_CLASS(TDSReakceLinVystupy, TDSVystup)
VELT_DEFINE_CLASS(TDSReakceVystupy, TDSVystup)

std::vector<TSectionPlace> TDSReakceStycVystupy::Places() const {
  return {PlaceOf<TDSReakceStycZSVystupy>(), PlaceOf<TDSReakceStycKoVystupy>(), PlaceOf<TDSReakceStycObKoVystupy>()};
}

std::vector<TSectionPlace> TDSReakceLinVystupy::Places() const {
  return {PlaceOf<TDSReakceLinZSVystupy>(), PlaceOf<TDSReakceLinKoVystupy>()};
}

void TDSReakceLinVystupy::LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) {
  TDSVystup::LoadChildren(Stream, Version, Context);
  // The base call has read the two placed leaves, so a version 1 stream now stands at its third
  // leaf; left unread, that leaf would be taken for whatever object follows the folder.
  if (Version == 1) SkipObject(Stream, Context);
}

std::vector<TSectionPlace> TDSReakceVystupy::Places() const {
  return {PlaceOf<TDSReakceStycVystupy>(), PlaceOf<TDSReakceLinVystupy>()};
}

// Index 0 looks through the nodes, any other index through the lines. The first supported item
// settles it; a missing model or list means the folder is not offered.
bool TDSReakceVystupy::Offered(std::int32_t Index) const {
  if (!Model) return false;
  const TWRCollection* items = Index == 0 ? Model->Nodes.get() : Model->Lines.get();
  if (!items) return false;
  for (std::int32_t i = items->GetBaseIndex(); i <= items->GetLastIndex(); ++i) {
    const TVeltObject* item = items->GetItem(i);
    if (Index == 0 ? static_cast<const TDSStycnik*>(item)->IsSupported()
                   : static_cast<const TDSLinie*>(item)->IsSupported())
      return true;
  }
  return false;
}

void InstallReactionReport() {
  InstallResultBranch(kReakcVystupyTextUnit, &ReakcVystupyTextBase,
                      {TDSReakceStycZSVystupy::StaticClass(), TDSReakceStycKoVystupy::StaticClass(),
                       TDSReakceStycObKoVystupy::StaticClass(), TDSReakceLinZSVystupy::StaticClass(),
                       TDSReakceLinKoVystupy::StaticClass(), TDSReakceLinObKoVystupy::StaticClass(),
                       TDSReakceStycVystupy::StaticClass(), TDSReakceLinVystupy::StaticClass(),
                       TDSReakceVystupy::StaticClass()},
                      {{4, PlaceOf<TDSReakceVystupy>()}});
}

}  // namespace velt::plate
