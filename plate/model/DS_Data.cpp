#include "DS_Data.h"

namespace velt::plate {

VELT_DEFINE_CLASS(TDSData, TVeltObject)

TDSData::TDSData()
    : Nodes(NewCollection()), Lines(NewCollection()), MacroElements(NewCollection()), Openings(NewCollection()),
      Regions(NewRefCollection()) {
  SortByNumber(*Nodes);
  SortByNumber(*Lines);
  SortByNumber(*MacroElements);
  SortByNumber(*Openings);
}

TDSData::~TDSData() {
  // The region list only refers to items of the other lists.
  Regions.reset();
}

void TDSData::RenumberItems() {
  for (TWRCollection* list : {Nodes.get(), Lines.get(), Regions.get()}) {
    for (std::int32_t i = 0; i < list->GetCount(); ++i) {
      if (auto* item = dynamic_cast<TDSBase*>(list->ItemOrNil(list->GetBaseIndex() + i))) item->WorkIndex = i;
    }
  }
}

}  // namespace velt::plate
