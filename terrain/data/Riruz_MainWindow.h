#pragma once
// What the terrain program's data code needs of its main window: the documents and the drawing
// configuration it owns, its flags and its geometry. The terrain main window implements it; the
// module keeps the one open main window in MainForm (nil while there is none).

#include <cstdint>
#include <memory>
#include <string>

class TTRData;
class TTRKubaturyData;
class TTRConfigData;

class ITRMainWindow {
 public:
  virtual ~ITRMainWindow() = default;

  // Frees the terrain document, the volume document and the configuration.
  virtual void FreeDocuments() = 0;
  // The document's file name (empty allowed); the terrain document takes the name without folder
  // and extension, and the caption shows it.
  virtual void SetFileName(const std::string& Name) = 0;
  // Takes the document over, replacing (and freeing) the previous one.
  virtual void SetTerrainData(std::unique_ptr<TTRData> Data) = 0;
  virtual void SetVolumeData(std::unique_ptr<TTRKubaturyData> Data) = 0;

  virtual TTRData* TerrainData() const = 0;
  virtual TTRKubaturyData* VolumeData() const = 0;
  virtual TTRConfigData* ConfigData() const = 0;
  virtual void SetConfigData(std::unique_ptr<TTRConfigData> Config) = 0;

  // A terrain model was generated (copied from the terrain document after a file is opened).
  virtual bool ModelGenerated() const = 0;
  virtual void SetModelGenerated(bool Generated) = 0;
  // True while documents are exchanged.
  virtual bool Busy() const = 0;
  virtual void SetBusy(bool Busy) = 0;

  // The window's frame and client size in pixels (to place another program's window over it).
  struct TGeometry {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0, ClientWidth = 0, ClientHeight = 0;
  };
  virtual TGeometry Geometry() const = 0;
};

// The module's one main window, not owned.
extern ITRMainWindow* MainForm;

namespace velt {

// Makes an imported terrain document the main window's documents: the generated-model record
// cleared, the previous documents and configuration freed, no file name, a new configuration
// whose contour step is a twentieth of the elevation range and whose grid step a twentieth of
// the smaller window side (each keeps its default while it would come out below the smallest
// step the generation accepts, 0.01 and 0.1, as for a flat or empty terrain), the boundary
// band Okraj (0.05 after a text list, 0 after a drawing) and the working-window boundary, a new
// volume document, and the document marked modified.
void TakeOverImportedTerrain(ITRMainWindow& Window, std::unique_ptr<TTRData> Data, double Okraj = 0.05);

}  // namespace velt
