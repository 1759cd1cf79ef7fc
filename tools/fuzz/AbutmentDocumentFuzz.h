#pragma once
// One input of the bridge-abutment document fuzzer: arbitrary bytes read as the abutment document,
// once as an object stream and once as a data file, and as a converted file of the older
// generation through the program's import. Whatever the bytes, reading raises the system's
// exceptions or gives a document that resolves its references, saves into a stream that opens
// again to its last byte, and verifies and designs its records, without touching memory it does
// not own.

#include "DocumentRoundTrip.h"
#include "FClasses.h"
#include "String_Common.h"
#include "Viziv_Base.h"
#include "Viziv_Import.h"
#include "WRStream.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velt::fuzz::abutment {

using velt::fuzz::Written;

// A report language, as a running program has one.
inline void ReportLanguage() {
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
}

// Every verification and design record of every stage, as the frames and the report run them.
// The computation may refuse what the user entered (its messages are the user's to read).
inline void ComputeStages(TVizivBase& Document) {
  TTLFazeList& stages = Document.GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    auto* stage = dynamic_cast<TVizivFaze*>(stages.GetFaze(i));
    if (!stage) continue;
    stage->OnWarning = [](const std::string&) {};
    for (std::int32_t r = 1; r <= stage->GetVizivPosouzeni().GetCount(); ++r) try {
        stage->AnalyseStage(r, nullptr, nullptr);
      } catch (const std::exception&) {
      }
    for (std::int32_t r = 1; r <= stage->GetDimenzace().GetCount(); ++r) try {
        stage->CheckSection(r, nullptr, nullptr);
      } catch (const std::exception&) {
      }
  }
}

inline void UseDocument(const std::unique_ptr<TVeltObject>& Read) {
  if (TVizivBase* document = OpenedAndSavedAgain<TVizivBase>(Read)) ComputeStages(*document);
}

// The bytes as a converted file, through the import; in a folder of the process's own, removed
// afterwards.
inline void ReadConverted(const std::uint8_t* Data, std::size_t Size) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velt-abutment-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "converted.zuz";
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
  }
  try {
    if (std::unique_ptr<TVizivBase> d = ImportConvertedVizivData(path.string())) ComputeStages(*d);
  } catch (const std::exception&) {
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TVizivBase>(Data, Size, kVizivFileKind, [](std::unique_ptr<TVeltObject> Read) {
    ReportLanguage();
    UseDocument(Read);
  });
  ReportLanguage();
  ReadConverted(Data, Size);
  SetReportTextLookup(nullptr);
}

// The seed corpus: an abutment with wings, a foundation step and a second stage, verification
// records of the three states and design records of every place, as an object stream and as a
// data file.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Seeds() {
  ReportLanguage();
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
  TVizivBase doc;
  auto* s = new TQLZemina;
  s->Nazev = "Písek";
  s->fi = 30, s->gama = 18, s->gama_sat = 20, s->delta = 10;
  std::int32_t index = -1;
  doc.SetZemina(index, s);
  doc.Loaded();
  doc.GetAktFaze()->GetRozhrani().GetRozhrani(0)->Zemina = s;
  doc.GetStupneZakl().Add(new TViziv_StupneZakl);
  doc.GetZatizeni().Stale_Svis = 2000;
  doc.GetZatizeni().NahodKratkod_Vodor = 100;
  doc.GetFazeList().Add(new TVizivFaze(&doc));
  doc.StructureChanged();
  TVizivFaze& stage = *doc.GetAktVizivFaze();
  for (std::int32_t state : {0, 1, 2}) {
    auto* r = new TVizivPosouzeni;
    r->StavebniStav = state;
    stage.GetVizivPosouzeni().Add(r);
  }
  for (std::int32_t place = 0; place <= 6; ++place) {
    auto* r = new TVizivDimenzace;
    r->Misto = place;
    r->StavebniStav = place == 1 ? 0 : 1;
    r->Hloubka = 2.0;
    r->Pritizeni = place == 4 ? 10 : 0;
    stage.GetDimenzace().Add(r);
  }
  const std::vector<std::uint8_t> task = Written(doc);
  seeds.emplace_back("abutment.task", task);
  TMemoryStream file;
  WriteDataFileHeader(file, kVizivFileKind, kVizivFileVersion);
  file.WriteBuffer(task.data(), static_cast<std::int64_t>(task.size()));
  PatchDataFileCRC(file);
  const auto* p = static_cast<const std::uint8_t*>(file.Memory());
  seeds.emplace_back("abutment.dat", std::vector<std::uint8_t>(p, p + file.GetSize()));
  SetReportTextLookup(nullptr);
  return seeds;
}

}  // namespace velt::fuzz::abutment
