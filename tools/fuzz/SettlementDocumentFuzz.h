#pragma once
// One input of the settlement-document fuzzer: arbitrary bytes read as a settlement document
// (construction stages over the soil-column grid with their results, the result drawing settings
// and the named views), once as an object stream and once as a ".qpo" data file, in both file
// generations. Whatever the bytes, reading raises the system's exceptions or gives a document that
// resolves its references, saves into a stream that opens again to its last byte, and computes
// every stage and its output without an internal error and without touching memory it does not
// own.

#include "../../tests/programs/Garnek/GarnekDocuments.h"
#include "Deviru_Base.h"
#include "DocumentRoundTrip.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "QL_Pritizeni.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velt::fuzz::settlement {

inline constexpr std::int32_t kFileKind = 0x1000000D;
inline constexpr std::int32_t kFileVersion = 1;

// Every stage computed from the last (which computes the earlier ones first) and the text output
// prepared and finished. A message box (a grid the previous stage does not match) is answered; an
// internal error of a document that opened is a fault.
inline void Compute(TDeviruBase& Document) {
  std::string text;
  TDeviruFazeList& stages = Document.GetDeviruFazeList();
  if (stages.GetCount() == 0) return;
  try {
    for (std::int32_t i = stages.GetLastIndex(); i >= stages.GetBaseIndex(); --i) {
      TDeviruFaze* stage = stages.GetDeviruFaze(i);
      text.clear();
      stage->CheckData(text);
      if (text.empty()) stage->Compute(nullptr, nullptr);
    }
    Document.PrepareOutput();
    Document.PrepareOutputFazes();
    Document.FinishOutputFazes();
  } catch (const EVeltException& e) {
    std::fprintf(stderr, "computing a settlement document that opened: %s\n", e.what());
    std::abort();
  } catch (const std::exception&) {
  }
}

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  if (TDeviruBase* document = OpenedAndSavedAgain<TDeviruBase>(Read)) Compute(*document);
}

inline void Prepare() {
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  SetMessageBoxAnswerer([](const TMessageRequest&) { return 1; });
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  Prepare();
  ReadAsTaskAndDataFile<TDeviruBase>(Data, Size, kFileKind, UseDocument);
}

inline TDeviruFaze& NextStage(TDeviruBase& Doc) {
  TDeviruFaze* stage = Doc.AddFaze();
  Doc.SetAktFaze(stage);
  stage->RebuildRozhrani();
  return *stage;
}

// The seeds: a strip stage computed, a three-stage document with raised water,
// a second strip and two named views, and a new document; as object streams and data files.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Seeds() {
  Prepare();
  std::vector<std::unique_ptr<TDeviruBase>> docs;
  {
    auto doc = std::make_unique<TDeviruBase>();
    garnektest::MakeLevelGround(*doc, -30, 30, 6, 1, 8);
    garnektest::AddStrip(NextStage(*doc), -12, 24, 50);
    doc->GetAktDeviruFaze()->Compute(nullptr, nullptr);
    docs.push_back(std::move(doc));
  }
  {
    auto doc = std::make_unique<TDeviruBase>();
    garnektest::MakeLevelGround(*doc, -50, 50, 10, 1, 10);
    TDeviruFaze& second = NextStage(*doc);
    garnektest::AddStrip(second, -20, 40, 100);
    TDeviruFaze& third = NextStage(*doc);
    garnektest::AddStrip(third, 0, 10, 30);
    third.GetVoda().TypVody = 1;
    third.GetVoda().HPV = TQLRadaBodu::CreateAtHeight(-50, 50, 2.5);
    third.VodaChanged();
    third.Compute(nullptr, nullptr);
    for (const char* name : {"Celek", "Detail"}) {
      auto view = std::make_unique<TDeviruNastaveniKresby>();
      view->SetKind(2);
      view->SetName(name);
      view->Pohled.Rect[0] = -5;
      view->Pohled.Rect[2] = 5;
      doc->NastaveniUzivatelska.push_back(std::move(view));
    }
    doc->GetNastaveniKresby().SetCelkSednuti(false);
    docs.push_back(std::move(doc));
  }
  docs.push_back(std::make_unique<TDeviruBase>());
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
  for (std::size_t i = 0; i < docs.size(); ++i) {
    const std::string name = "settlement" + std::to_string(i + 1);
    const std::vector<std::uint8_t> task = Written(*docs[i]);
    seeds.emplace_back(name + ".task", task);
    TMemoryStream file;
    WriteDataFileHeader(file, kFileKind, kFileVersion);
    file.WriteBuffer(task.data(), static_cast<std::int64_t>(task.size()));
    PatchDataFileCRC(file);
    const auto* p = static_cast<const std::uint8_t*>(file.Memory());
    seeds.emplace_back(name + ".qpo", std::vector<std::uint8_t>(p, p + file.GetSize()));
  }
  return seeds;
}

}  // namespace velt::fuzz::settlement
