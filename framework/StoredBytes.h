#pragma once
// An object's data as its Store writes them, for telling whether an edit changed what a data file
// would hold: an OK that changes nothing must not count as a change of the job.

#include "FClasses.h"

#include <cstddef>
#include <string>

namespace velt {

inline std::string StoredBytesOf(const TVeltObject& Object, std::int32_t Context = 0) {
  TMemoryStream stream;
  Object.Store(stream, Context);
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
}

}  // namespace velt
