// Meshing of the plate: the topology check, the generator run under masked floating-point traps,
// and the completion of what the generator wrote back (triangles, element bounds, the point tree
// and the result raster).
#include "DS_Analysis.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_Rastr.h"
#include "KVMessage.h"
#include "MaskedFloatingPoint.h"
#include "Utf16.h"

#include <algorithm>
#include <string>

namespace velt::plate {
namespace {

std::string MeshGenerationMessage(std::int32_t Code) {
  switch (Code) {
    case -1: return "Chyba při incicializaci vnější hranice";
    case -2: return "Chyba při incicializaci vnitřní hranice";
    case -3: return "Chyba při generaci vnitřních bodů";
    case -4: return "Chyba při triangulaci";
    case -5: return "Chyba při zhlazování";
    default: return "Chyba generování číslo " + std::to_string(Code) + "!";
  }
}

}  // namespace

void TDSData::CompleteMesh() {
  // The generator is outside code: what it wrote is checked before the program relies on it.
  const auto points = static_cast<std::int32_t>(MeshPoints.size());
  auto pointOk = [&](std::int32_t P) { return P >= 0 && P < points; };
  if (State != 2) RaiseInternalError(kDataUnit, 0, "síť není označena jako vygenerovaná");
  for (std::size_t e = 0; e < MeshElements.size(); ++e) {
    TPrvekSite& element = MeshElements[e];
    if (element.Points.size() == 4 && element.Points[3] == -1) element.Points.resize(3);
    const bool ok = (element.Points.size() == 3 || element.Points.size() == 4) &&
                    std::all_of(element.Points.begin(), element.Points.end(), pointOk) && element.Region;
    if (!ok) RaiseInternalError(kDataUnit, 0, "prvek sítě " + std::to_string(e));
    TXYRect& r = element.Bounds;
    const TXYPt& first = MeshPoints[static_cast<std::size_t>(element.Points[0])];
    r = {first.X, first.Y, first.X, first.Y};
    for (std::int32_t p : element.Points) {
      const TXYPt& q = MeshPoints[static_cast<std::size_t>(p)];
      r.X1 = std::min(r.X1, q.X);
      r.Y1 = std::min(r.Y1, q.Y);
      r.X2 = std::max(r.X2, q.X);
      r.Y2 = std::max(r.Y2, q.Y);
    }
  }
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i) {
    const auto* node = static_cast<const TDSStycnik*>(Nodes->GetItem(i));
    if (node->MeshPoint != -1 && !pointOk(node->MeshPoint))
      RaiseInternalError(kDataUnit, 0, "bod sítě uzlu " + std::to_string(node->Number));
  }
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = static_cast<TDSLinie*>(Lines->GetItem(i));
    for (std::int32_t k = 0; k < line->MeshPointIndices->GetCount(); ++k)
      if (!pointOk(line->MeshPointIndices->GetValue(k)))
        RaiseInternalError(kDataUnit, 0, "body sítě linie " + std::to_string(line->Number));
    // The line's shape and the outlines of its regions now follow the mesh points.
    line->Invalidate(0);
  }
  NewPointTree();
  Raster->Regenerate();
}

bool TDSData::GenerateMesh(meshgen::I2DGenProgress* Progress) {
  ClearMesh(false);
  Update(0);
  if (!CheckTopology()) return false;
  if (!MeshGenerator) {
    AppMessageDlg("Nenalezen VELT 2D Generator!", mkError, mbOK, 0, -1);
    return false;
  }
  std::string failure;
  {
    const TLentProgress<meshgen::IVelt2DGenerator, meshgen::I2DGenProgress> lent(MeshGenerator.Get(), Progress);
    try {
      RenumberItems();
      std::int32_t code = 0;
      {
        TMaskedFloatingPoint masked;
        code = MeshGenerator->Generuj();
      }
      if (code != 0)
        failure = MeshGenerationMessage(code);
      else
        CompleteMesh();
    } catch (const std::exception& e) {
      failure = std::string("Interní chyba generování!\r") + e.what();
    }
  }
  if (failure.empty()) return true;
  // What a failed run left behind is never used: the model is no longer meshed.
  if (State >= 2) ClearMesh(true);
  TopologyErrors->Add(3, Utf8ToUtf16(failure), nullptr);
  ShowFirstError(TopologyErrors.Get());
  return false;
}

}  // namespace velt::plate
