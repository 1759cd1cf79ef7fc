#pragma once
// A computation made for a report alone, on a stand-in: while it runs, a stream copy of a list's
// item takes the item's place, so that code which finds the item by its index computes into the
// copy, and what it would store there (results, data it brings up to date) never reaches the job.
// The item itself is back in its place afterwards, as it was, whatever the computation throws.
// Main thread only, as the collection.

#include "WRSystem.h"

#include <memory>

namespace velt {

// Runs Use with a copy of List's item at Index (Clone with Context) standing in its place; List
// is not sorted, and Use neither adds nor removes its items. An empty place runs Use as it is.
template <class TUse>
void WithStandIn(TWRCollection& List, std::int32_t Index, std::int32_t Context, TUse&& Use) {
  TVeltObject* item = List.GetItem(Index);
  if (!item) {
    Use();
    return;
  }
  std::unique_ptr<TVeltObject> copy = item->Clone(Context);
  // Put in and taken out again without the list freeing either of the two.
  const auto place = [&List, Index](TVeltObject* Item) {
    const TDispMode mode = List.GetDispMode();
    List.SetDispMode(dmiNoDispItem);
    List.PutItem(Index, Item);
    List.SetDispMode(mode);
  };
  place(copy.get());
  try {
    Use();
  } catch (...) {
    place(item);
    throw;
  }
  place(item);
}

}  // namespace velt
