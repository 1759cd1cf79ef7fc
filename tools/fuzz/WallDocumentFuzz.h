#pragma once
// One input of the wall-document fuzzer: arbitrary bytes read as the gravity-wall, cantilever-wall,
// zaruro-wall and prefabricated-wall document, once as an object stream and once as a data file of
// each program, and as a converted file of the older generation through the two imports. Whatever the bytes,
// reading raises the system's exceptions or gives a document that resolves its references, saves
// into a stream that opens again to its last byte, and verifies and checks its records, without
// touching memory it does not own.

#include "DUvu_Base.h"
#include "DUvu_Import.h"
#include "FClasses.h"
#include "RIvo_Base.h"
#include "RIvo_Import.h"
#include "String_Common.h"
#include "VAda_Base.h"
#include "Zaruro_Base.h"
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

namespace velt::fuzz::walls {

inline constexpr std::int32_t kFileKinds[] = {kRIvoFileKind, kDUvuFileKind, kZaruroFileKind, kVAdaFileKind};

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

inline void Prepare() {
  static const bool prepared = [] {
    // A report language, as a running program has one.
    SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
    return true;
  }();
  (void)prepared;
}

// Every verification and design record of every stage, as the frames and the report run them.
// The computation may refuse what the user entered (its messages are the user's to read).
template <class Stage>
void ComputeStages(TTLBase& Document) {
  TTLFazeList& stages = Document.GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    auto* stage = dynamic_cast<Stage*>(stages.GetFaze(i));
    if (!stage) continue;
    stage->OnWarning = [](const std::string&) {};
    for (std::int32_t r = 1; r <= stage->GetPosouzeni().GetCount(); ++r) try {
        stage->AnalyseStage(r, nullptr, nullptr);
      } catch (const std::exception&) {
      }
    for (std::int32_t r = 1; r <= stage->GetDimenzace().GetCount(); ++r) try {
        stage->CheckSection(r, nullptr, nullptr);
      } catch (const std::exception&) {
      }
  }
}

template <class Document, class Stage>
void UseDocument(std::unique_ptr<TVeltObject> Read) {
  auto* document = dynamic_cast<Document*>(Read.get());
  if (!document) return;
  try {
    document->Loaded();
  } catch (const std::exception&) {
    return;
  }
  try {
    const std::vector<std::uint8_t> first = Written(*document);
    TMemoryStream again;
    again.WriteBuffer(first.data(), static_cast<std::int64_t>(first.size()));
    again.SetPosition(0);
    std::unique_ptr<TVeltObject> reread = ReadObject(again, 0);
    auto* copy = dynamic_cast<Document*>(reread.get());
    if (!copy || again.GetPosition() != again.GetSize()) std::abort();
    copy->Loaded();
    Written(*copy);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "saving a wall document that opened: %s\n", e.what());
    std::abort();
  }
  ComputeStages<Stage>(*document);
}

inline void ReadAndUse(TStream& Stream) {
  std::unique_ptr<TVeltObject> object = ReadObject(Stream, 0);
  if (dynamic_cast<TTZedBase*>(object.get()))
    UseDocument<TTZedBase, TTZedFaze>(std::move(object));
  else if (dynamic_cast<TUZedBase*>(object.get()))
    UseDocument<TUZedBase, TUZedFaze>(std::move(object));
  else if (dynamic_cast<TZaruroBase*>(object.get()))
    UseDocument<TZaruroBase, TZaruroFaze>(std::move(object));
  else if (dynamic_cast<TPZedBase*>(object.get()))
    UseDocument<TPZedBase, TPZedFaze>(std::move(object));
}

// The bytes as a converted file, through both imports; in a folder of the process's own, removed
// afterwards.
inline void ReadConverted(const std::uint8_t* Data, std::size_t Size) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velt-wall-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "converted.zuz";
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
  }
  try {
    if (std::unique_ptr<TTZedBase> d = ImportConvertedRIvoData(path.string())) ComputeStages<TTZedFaze>(*d);
  } catch (const std::exception&) {
  }
  try {
    if (std::unique_ptr<TUZedBase> d = ImportConvertedDUvuData(path.string())) ComputeStages<TUZedFaze>(*d);
  } catch (const std::exception&) {
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  Prepare();
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  for (bool doubles : {true, false}) {
    RealsAreDoubles = doubles;
    try {
      stream.SetPosition(0);
      ReadAndUse(stream);
    } catch (const std::exception&) {
    }
    try {
      std::int32_t version = 0;
      for (std::int32_t kind : kFileKinds)
        if (stream.SetPosition(0), CheckDataFileHeader(stream, kind, version) != 1) {
          RealsAreDoubles = doubles && version > 0;
          ReadAndUse(stream);
          break;
        }
    } catch (const std::exception&) {
    }
  }
  RealsAreDoubles = true;
  ReadConverted(Data, Size);
}

// The seed corpus: a document of each program with a second stage, verification and design
// records of every place, as an object stream and as a data file.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Seeds() {
  Prepare();
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
  auto add = [&seeds](const std::string& Name, TTLBase& Document, std::int32_t Kind) {
    const std::vector<std::uint8_t> task = Written(Document);
    seeds.emplace_back(Name + ".task", task);
    TMemoryStream file;
    WriteDataFileHeader(file, Kind, 1);
    file.WriteBuffer(task.data(), static_cast<std::int64_t>(task.size()));
    PatchDataFileCRC(file);
    const auto* p = static_cast<const std::uint8_t*>(file.Memory());
    seeds.emplace_back(Name + ".dat", std::vector<std::uint8_t>(p, p + file.GetSize()));
  };
  auto soil = [](TTLBase& Document) {
    auto* s = new TQLZemina;
    s->Nazev = "Písek";
    s->fi = 30, s->gama = 18, s->gama_sat = 20, s->delta = 10;
    std::int32_t index = -1;
    Document.SetZemina(index, s);
    Document.Loaded();
    Document.GetAktFaze()->GetRozhrani().GetRozhrani(0)->Zemina = s;
  };
  {
    TTZedBase gravity;
    soil(gravity);
    RIvoTvarSetType(7, gravity.TvarZdi);
    gravity.GetFazeList().Add(new TTZedFaze(&gravity));
    gravity.StructureChanged();
    TTZedFaze& stage = *gravity.GetAktZedFaze();
    stage.GetPosouzeni().Add(new TTLPosouzeni);
    for (std::int32_t place : {0, 1, 2}) {
      auto* r = new TTZedDimenzace;
      r->Misto = place;
      r->Hloubka = 1.2;
      stage.GetDimenzace().Add(r);
    }
    add("gravity", gravity, kRIvoFileKind);
  }
  {
    TUZedBase cantilever;
    soil(cantilever);
    DUvuTvarSetType(5, cantilever.TvarZdi);
    cantilever.GetFazeList().Add(new TUZedFaze(&cantilever));
    cantilever.StructureChanged();
    TUZedFaze& stage = *cantilever.GetAktZedFaze();
    stage.GetPosouzeni().Add(new TTLPosouzeni);
    for (std::int32_t place : {0, 1, 2}) {
      auto* r = new TUZedDimenzace;
      r->Misto = place;
      r->Hloubka = 2.5;
      stage.GetDimenzace().Add(r);
    }
    add("cantilever", cantilever, kDUvuFileKind);
  }
  {
    TZaruroBase zaruro;
    soil(zaruro);
    auto* material = new TZaruroMaterial;
    material->Nazev = "Kámen";
    zaruro.GetMaterialy().Add(material);
    zaruro.GetMaterialy().Add(new TZaruroMaterial);
    TZaruroBlokList& blocks = zaruro.GetBloky();
    for (std::int32_t i = 1; i <= blocks.GetCount(); ++i) blocks.GetBlok(i)->Material = i == 3 ? nullptr : material;
    blocks.GetBlok(2)->PresahSite = true;
    blocks.GetBlok(2)->Kotveni = 3;
    blocks.GetBlok(2)->Unosnost = 5;
    zaruro.GetFazeList().Add(new TZaruroFaze(&zaruro));
    zaruro.StructureChanged();
    TZaruroFaze& stage = *zaruro.GetAktZaruroFaze();
    stage.GetPosouzeni().Add(new TTLPosouzeni);
    for (std::int32_t joint : {1, 2}) {
      auto* r = new TZaruroDimenzace;
      r->Spara = joint;
      stage.GetDimenzace().Add(r);
    }
    add("zaruro", zaruro, kZaruroFileKind);
  }
  {
    TPZedBase prefab;
    soil(prefab);
    prefab.GetBloky().Add(new TPZedBlok);
    prefab.GetBloky().GetBlok(2)->k = 0.2;
    prefab.GetFazeList().Add(new TPZedFaze(&prefab));
    prefab.StructureChanged();
    TPZedFaze& stage = *prefab.GetAktPZedFaze();
    stage.GetPosouzeni().Add(new TTLPosouzeni);
    stage.GetDimenzace().Add(new TPZedDimenzace);
    add("prefab", prefab, kVAdaFileKind);
  }
  return seeds;
}

}  // namespace velt::fuzz::walls
