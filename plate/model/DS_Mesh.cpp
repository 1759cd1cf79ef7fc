/*
 * Writes the mesh of a plate model to the model stream and rebuilds it from there. Writer and
 * reader follow the same field order, so a change to one needs the matching change to the other. A
 * link to a macro-element travels as its position in the model's list, which is why the
 * macro-elements must be loaded before the mesh. For the oldest streams the reader leaves the
 * elements to the persistent object mechanism, which builds the legacy classes defined at the end.
 */
#include "DS_Mesh.h"

#include "DS_Data.h"
#include "DS_Oblast.h"
#include "KVEntryRange.h"
#include "WRStream.h"

namespace velt::plate {

namespace {

// Runs during static initialisation, so that ReadObject can know both legacy classes by the time
// ReadMesh calls it; the bool only gives the call something to initialise.
const bool g_registered = [] {
  RegisterPersistentClasses({legacy::TCustomPlanarElement::StaticClass(), legacy::TPrvekSite::StaticClass()});
  return true;
}();

// A count read from the stream, refused when fewer than Count × Size bytes remain.
std::int32_t ReadCount(TStream& Stream, std::int64_t Size) {
  const std::int32_t count = ReadInteger(Stream);
  const std::int64_t left = Stream.GetSize() - Stream.GetPosition();
  // The product is taken in 64 bits, so a huge count cannot wrap round to a small one. With 40
  // bytes left and Size 16, a count of 2 passes (32) and 3 is refused (48).
  if (count < 0 || static_cast<std::int64_t>(count) * Size > left) throw EReadError(kDamagedStreamText);
  return count;
}

}  // namespace

void WriteMesh(TStream& Stream, const TDSData& Model) {
  WriteInteger(Stream, static_cast<std::int32_t>(Model.MeshPoints.size()));
  for (const TXYPt& p : Model.MeshPoints) WriteXYPoint(Stream, p);
  WriteInteger(Stream, static_cast<std::int32_t>(Model.MeshElements.size()));
  for (const TPrvekSite& e : Model.MeshElements) {
    WriteInteger(Stream, static_cast<std::int32_t>(e.Points.size()));
    for (std::int32_t index : e.Points) WriteInteger(Stream, index);
    WriteInteger(Stream, e.Region ? Model.MacroElements->IndexOf(e.Region) : -1);
    WriteXYRect(Stream, e.Bounds);
  }
}

void ReadMesh(TStream& Stream, TDSData& Model, std::int32_t ModelVersion) {
  Model.MeshPoints.clear();
  Model.MeshElements.clear();
  const std::int32_t points = ReadCount(Stream, 16);
  Model.MeshPoints.reserve(static_cast<std::size_t>(points));
  for (std::int32_t i = 0; i < points; ++i) Model.MeshPoints.push_back(ReadXYPoint(Stream));
  // The points come first in these streams too, so they stay in the model while its element list
  // ends up empty.
  if (ModelVersion <= 2) {
    // The oldest streams hold their elements as a list of objects that no longer serve.
    ReadObject(Stream, 0);
    return;
  }
  // An element takes at least its count, three entries, its region and its bounds.
  const std::int32_t elements = ReadCount(Stream, 4 + 3 * 4 + 4 + 32);
  Model.MeshElements.reserve(static_cast<std::size_t>(elements));
  for (std::int32_t i = 0; i < elements; ++i) {
    TPrvekSite e;
    const std::int32_t n = ReadInteger(Stream);
    RequireInRange({WholeValue(n, {3, 4}, "počet uzlů prvku sítě")});
    for (std::int32_t k = 0; k < n; ++k) {
      // Every corner is a point of the mesh read.
      const std::int32_t point = ReadInteger(Stream);
      // With 10 points the accepted indices are 0 to 9, so the -1 that the generator puts fourth
      // for a triangle has to be gone before the mesh is written.
      RequireInRange({WholeValue(point, {0, points - 1.0}, "uzel prvku sítě")});
      e.Points.push_back(point);
    }
    const std::int32_t region = ReadInteger(Stream);
    if (region != -1) {
      if (!Model.MacroElements->ValidIndex(region))
        RequireInRange({WholeValue(region, {static_cast<double>(Model.MacroElements->GetBaseIndex()),
                                            static_cast<double>(Model.MacroElements->GetLastIndex())},
                                   "makroprvek prvku sítě")});
      // The cast leaves Region null when the item at that position is of another class.
      e.Region = dynamic_cast<TDSMakroprvek*>(Model.MacroElements->ItemOrNil(region));
    }
    e.Bounds = ReadXYRect(Stream);
    Model.MeshElements.push_back(std::move(e));
  }
}

namespace legacy {

VELT_DEFINE_CLASS(TCustomPlanarElement, TVeltObject)

void TCustomPlanarElement::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 1);
  Entries.clear();
  if (version == 0) {
    // Four entries first, then a count that does not change them.
    for (int k = 0; k < 4; ++k) Entries.push_back(ReadInteger(Stream));
    // Read only to move the stream on to the bounds.
    ReadInteger(Stream);
  } else {
    const std::int32_t n = ReadCount(Stream, 4);
    for (std::int32_t k = 0; k < n; ++k) Entries.push_back(ReadInteger(Stream));
  }
  Bounds = ReadXYRect(Stream);
}

void TCustomPlanarElement::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 1);
  WriteInteger(Stream, static_cast<std::int32_t>(Entries.size()));
  for (std::int32_t v : Entries) WriteInteger(Stream, v);
  WriteXYRect(Stream, Bounds);
}

VELT_DEFINE_CLASS(TPrvekSite, TCustomPlanarElement)

void TPrvekSite::Load(TStream& Stream, std::int32_t Context) {
  TCustomPlanarElement::Load(Stream, Context);
  ReadVersion(Stream, 0);
  RegionIndex = ReadInteger(Stream);
}

void TPrvekSite::Store(TStream& Stream, std::int32_t Context) const {
  TCustomPlanarElement::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, RegionIndex);
}

}  // namespace legacy

}  // namespace velt::plate
