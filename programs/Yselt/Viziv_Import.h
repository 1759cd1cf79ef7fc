#pragma once
// The bridge-abutment program's part of the import of converted older data: the section
// (entry 52), the lengths, unit weight and bridge loads (entry 53) and the materials (entry 54),
// and the reading of a whole converted file into a new document. Main thread only.

#include <memory>
#include <string>

class TReaderDataFile;
class TVizivBase;

// Entry 52: an int32 shape type, then fourteen 10-byte reals (k1..k4, the older k5, k6..k11, s1,
// one unused, the bearing position and height, parked for entry 53). The older k5 is converted
// by the shape type. A type outside 1..4 keeps the document's section. An absent entry changes
// nothing.
void VizivImportGeometry(TReaderDataFile& File, TVizivBase& Document);
// Entry 53: the abutment length (the foundation becomes 1 m longer), the earth-loaded length, the
// unit weight and eleven load values; the bearing position and height come from entry 52.
void VizivImportLengthsAndLoads(TReaderDataFile& File, TVizivBase& Document);
// Entry 54: the uint16 concrete grade (both materials) and the uint16 steel code.
void VizivImportMaterials(TReaderDataFile& File, TVizivBase& Document);

// A new document from a converted file: entry 2, the soils with the profile, the surcharges and,
// for structure kind 7, the three entries above. nullptr when the file is not a converted file or
// its soils cannot be read.
std::unique_ptr<TVizivBase> ImportConvertedVizivData(const std::string& Name);
