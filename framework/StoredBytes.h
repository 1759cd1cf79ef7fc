#pragma once
// An object's data as its Store writes them, for telling whether an edit changed what a data file
// would hold: an OK that changes nothing must not count as a change of the job.

#include "FClasses.h"

#include <cstddef>
#include <memory>
#include <string>

namespace velt {

inline std::string StoredBytesOf(const TVeltObject& Object, std::int32_t Context = 0) {
  TMemoryStream stream;
  Object.Store(stream, Context);
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
}

// Whether Store, given a copy of Object (the copy first, Object second, for what a copy does not
// carry, such as its links to the copies in other stages), leaves the copy's stored data as
// Object's.
template <class T, class F>
bool StoringChangesNothing(const T& Object, F&& Store) {
  const std::unique_ptr<TVeltObject> copy = Object.Clone(0);
  auto* edited = dynamic_cast<T*>(copy.get());
  if (!edited) return false;
  Store(*edited, Object);
  return StoredBytesOf(*edited) == StoredBytesOf(Object);
}

}  // namespace velt
