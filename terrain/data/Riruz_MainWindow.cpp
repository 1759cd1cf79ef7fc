/*
 * Swaps an imported terrain into the main window: old documents go first, then come a
 * configuration scaled to the new extent, the terrain, its boundary and the volume document built
 * on it.
 */
#include "Riruz_MainWindow.h"

#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <algorithm>

ITRMainWindow* MainForm = nullptr;

namespace velt {

namespace {

constexpr double kMinContourStep = 0.01;
constexpr double kMinGridStep = 0.1;

}  // namespace

void TakeOverImportedTerrain(ITRMainWindow& Window, std::unique_ptr<TTRData> Data, double Okraj) {
  // Stays usable after Data is moved from, since the window then owns the same object.
  TTRData& data = *Data;
  Window.SetModelGenerated(false);
  Window.FreeDocuments();
  Window.SetFileName("");
  Window.SetBusy(true);
  auto config = std::make_unique<TTRConfigData>();
  // Elevations 100 to 140 give step 2; 100 to 100.1 give 0.005, so the default stays.
  const double contour = (data.MaxZ() - data.MinZ()) / 20;
  if (contour >= kMinContourStep) config->Vrstevnice->Krok = contour;
  const double grid = std::min(data.MaxY() - data.MinY(), data.MaxX() - data.MinX()) / 20;
  if (grid >= kMinGridStep) config->CtvercovaSit->Krok = grid;
  Window.SetConfigData(std::move(config));
  Window.SetTerrainData(std::move(Data));
  Window.SetBusy(false);
  data.AktivniOkraj = Okraj;
  data.GenerujOkraj();
  Window.SetBusy(true);
  Window.SetVolumeData(std::make_unique<TTRKubaturyData>(&data));
  Window.SetBusy(false);
  data.SetModified(true);
}

}  // namespace velt
