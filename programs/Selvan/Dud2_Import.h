#pragma once
// The import of converted older sheeting-check data: the header entry says which blocks follow;
// the soils with the one-dimensional profile and the surcharges with the first stage's terrain and
// water are read by the shared readers. Main thread only.

#include <memory>
#include <string>

class TDud2Base;

// Builds a new document from a converted file; nullptr when the file is not a converted file or
// its soils cannot be read.
std::unique_ptr<TDud2Base> ImportConvertedDud2Data(const std::string& Name);
