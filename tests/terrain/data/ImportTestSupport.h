#pragma once
// What the import tests share: files written into the test's own folder, the message boxes of
// the code under test collected instead of shown, and a plain main window that holds documents.

#include "KVMessage.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_MainWindow.h"
#include "TerrainTestSupport.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

class ImportTest : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      shown_.push_back(r);
      return velt::DefaultMessageResult(r.buttons);
    });
  }
  void TearDown() override {
    velt::SetMessageBoxAnswerer(nullptr);
    TerrainTempDir::TearDown();
  }
  // Writes the bytes as they stand (line ends included) and answers the file's full name.
  std::string Write(const std::string& Name, const std::string& Bytes) const {
    const std::string path = (dir_ / Name).string();
    std::ofstream(path, std::ios::binary) << Bytes;
    return path;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& r : shown_) t.push_back(r.text);
    return t;
  }
  std::vector<velt::TMessageRequest> shown_;
};

// A main window that only keeps what it is given and counts its busy periods.
class TPlainMainWindow : public ITRMainWindow {
 public:
  void FreeDocuments() override {
    Volume.reset();
    Terrain.reset();
    Config.reset();
  }
  void SetFileName(const std::string& Name) override { FileName = Name; }
  void SetTerrainData(std::unique_ptr<TTRData> Data) override { Terrain = std::move(Data); }
  void SetVolumeData(std::unique_ptr<TTRKubaturyData> Data) override { Volume = std::move(Data); }
  TTRData* TerrainData() const override { return Terrain.get(); }
  TTRKubaturyData* VolumeData() const override { return Volume.get(); }
  TTRConfigData* ConfigData() const override { return Config.get(); }
  void SetConfigData(std::unique_ptr<TTRConfigData> C) override { Config = std::move(C); }
  bool ModelGenerated() const override { return Generated; }
  void SetModelGenerated(bool G) override { Generated = G; }
  bool Busy() const override { return BusyFlag; }
  void SetBusy(bool B) override { BusyFlag = B; }
  TGeometry Geometry() const override { return Frame; }

  // A previous terrain with one point numbered 77, a volume document and a configuration.
  void HoldPreviousDocuments() {
    Terrain = std::make_unique<TTRData>();
    auto p = std::make_unique<TTRBodTerenu>(Terrain.get());
    p->Cislo = 77;
    Terrain->Body->Add(std::move(p));
    Volume = std::make_unique<TTRKubaturyData>(Terrain.get());
    Config = std::make_unique<TTRConfigData>();
    FileName = "stary.ter";
    Generated = true;
  }

  std::unique_ptr<TTRData> Terrain;
  std::unique_ptr<TTRKubaturyData> Volume;
  std::unique_ptr<TTRConfigData> Config;
  std::string FileName;
  bool Generated = false;
  bool BusyFlag = false;
  TGeometry Frame;
};

inline TTRBodTerenu* PointAt(const TWRCollection& List, std::int32_t I) {
  return static_cast<TTRBodTerenu*>(List.GetItem(I));
}
