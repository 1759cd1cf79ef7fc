#pragma once
// One input of the micropile-document fuzzer: arbitrary bytes read as the micropile document,
// once as an object stream and once as a ".qmp" data file, in both file generations. Whatever the
// bytes, reading raises the system's exceptions or gives a document that resolves its references,
// saves into a stream that opens again to its last byte, and computes its section and root cases
// and its report, without touching memory it does not own.

#include "DocumentRoundTrip.h"
#include "FClasses.h"
#include "MP_Base.h"
#include "MaterialCatalogue.h"
#include "String_Common.h"
#include "TubeSection.h"
#include "QL_Zeminy.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velt::fuzz::micropile {

// Every case, as the frames compute them, and the whole report, as the text output prepares it.
// Both may refuse what the user entered (their messages are the user's to read).
inline void Compute(TMPBase& Document) {
  TMPFaze* stage = Document.GetAktMPFaze();
  if (!stage) std::abort();
  for (std::int32_t i = 1; i <= stage->GetPrurezy().GetCount(); ++i) try {
      stage->VypocetPrurez(i, nullptr, nullptr);
    } catch (const std::exception&) {
    }
  for (std::int32_t i = 1; i <= stage->GetKoreny().GetCount(); ++i) try {
      stage->VypocetKoren(i, nullptr, nullptr);
    } catch (const std::exception&) {
    }
  try {
    Document.PrepareOutput();
  } catch (const std::exception&) {
  }
  Document.FinishOutputFazes();
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TMPBase>(Data, Size, kMPFileKind, [](std::unique_ptr<TVeltObject> Read) {
    if (TMPBase* document = OpenedAndSavedAgain<TMPBase>(Read)) Compute(*document);
  });
}

// The seed corpus: a document with a tube, an inclined micropile in two soils, section cases of
// both boundary conditions and a root case of every method, as an object stream and as a data
// file; and one without a tube.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Seeds() {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
  auto add = [&seeds](const std::string& Name, TMPBase& Document) {
    const std::vector<std::uint8_t> task = Written(Document);
    seeds.emplace_back(Name + ".task", task);
    TMemoryStream file;
    WriteDataFileHeader(file, kMPFileKind, kMPFileVersion);
    file.WriteBuffer(task.data(), static_cast<std::int64_t>(task.size()));
    PatchDataFileCRC(file);
    const auto* p = static_cast<const std::uint8_t*>(file.Memory());
    seeds.emplace_back(Name + ".qmp", std::vector<std::uint8_t>(p, p + file.GetSize()));
  };
  auto soil = [](TMPBase& Document, const char* Name, double Fi, double C) {
    auto* s = new TQLZemina;
    s->Nazev = Name;
    s->fi = Fi, s->c = C, s->gama = 18, s->gama_sat = 20, s->delta = 10, s->ny = 0.3;
    std::int32_t index = -1;
    Document.SetZemina(index, s);
    return s;
  };
  {
    TMPBase doc;
    TMPFaze& stage = *doc.GetAktMPFaze();
    stage.GetRozhrani().GetRozhrani(stage.GetRozhrani().GetBaseIndex())->Zemina = soil(doc, "Písek", 30, 0);
    const std::int32_t at = stage.AddRozhrani(4.2);
    stage.GetRozhrani().GetRozhrani(at)->Zemina = soil(doc, "Jíl", 18, 12);
    doc.GetGeometrie().Trubka = editors::CreateTubeSection(108, 16);
    doc.GetZatizeni().M = 4.5;
    for (bool pin : {true, false}) {
      auto* c = new TMPVypPrurez;
      c->KloubKloub = pin;
      stage.GetPrurezy().Add(c);
    }
    for (std::int32_t method = mkBazant; method <= mkLizzi; ++method) {
      auto* c = new TMPVypKoren;
      c->Metoda = method;
      c->Parametr1 = 150;
      c->Parametr2 = 250;
      stage.GetKoreny().Add(c);
    }
    add("micropile", doc);
  }
  {
    TMPBase doc;
    doc.GetAktMPFaze()->GetPrurezy().Add(new TMPVypPrurez);
    add("notube", doc);
  }
  return seeds;
}

}  // namespace velt::fuzz::micropile
