#pragma once
// One input of the footing-document fuzzer: arbitrary bytes read as a spread-footing document,
// once as an object stream and once as a ".qpa" data file, in both file generations. Whatever the
// bytes, reading raises the system's exceptions or gives a document that resolves its references,
// saves into a stream that opens again to its last byte, and computes its bearing-capacity records
// and its output without an internal error and without touching memory it does not own.

#include "DocumentRoundTrip.h"
#include "FClasses.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "Vudid_Base.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velt::fuzz::footing {

// Every analysis record and the text output, as the frame and the report run them. The
// input check refuses what is incomplete; an internal error of a document that opened is a fault.
inline void Compute(TVudidBase& Document) {
  TVudidFaze* stage = Document.GetAktVudidFaze();
  if (!stage) std::abort();
  std::string text;
  Document.CheckData(text);
  if (!text.empty()) return;
  try {
    for (std::int32_t r = 1; r <= stage->Get1MS().GetCount(); ++r) stage->Vypocet1MS(r, nullptr, nullptr);
    for (std::int32_t r = 1; r <= stage->Get2MS().GetCount(); ++r) stage->Vypocet2MS(r, nullptr, nullptr);
    for (std::int32_t r = 1; r <= stage->GetDimenzace().GetCount(); ++r)
      stage->VypocetDimenzace(r, nullptr, nullptr);
    Document.PrepareOutput();
    Document.PrepareOutputFazes();
    Document.FinishOutputFazes();
  } catch (const EVeltException& e) {
    std::fprintf(stderr, "computing a footing that opened: %s\n", e.what());
    std::abort();
  } catch (const std::exception&) {
  }
}

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  if (TVudidBase* document = OpenedAndSavedAgain<TVudidBase>(Read)) Compute(*document);
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TVudidBase>(Data, Size, kVudidFileKind, UseDocument);
}

// A report language for the seeds' computation, as a running program has one.
inline void Prepare() {
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
}

// The seeds: a footing of each of the seven types over two soils with water, the cushion
// entered, design and service loads and records of every kind and choice, as object streams and
// data files.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Seeds() {
  Prepare();
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
  for (std::int32_t typ = 1; typ <= 7; ++typ) {
    TVudidBase doc;
    TVudidFaze& stage = *doc.GetAktVudidFaze();
    TQLRozhrani1DList& rows = stage.GetRozhrani();
    for (int i = 0; i < 2; ++i) {
      auto* soil = new TQLZemina;
      soil->Nazev = i ? "Písek" : "Hlína";
      soil->fi = 24 + 6 * i;
      soil->c = i ? 0 : 12;
      soil->gama = 19;
      soil->gama_sat = 21;
      std::int32_t index = -1;
      doc.SetZemina(index, soil);
      rows.GetRozhrani(i == 0 ? rows.GetBaseIndex() : stage.AddRozhrani(2.5))->Zemina = soil;
    }
    TVudidGeometrie& g = doc.GetGeometrie();
    g.TypVudid = typ;
    g.Pas = typ == TVudidGeometrie::kPas;
    g.Excentricka = typ == 2 || typ == 5;
    if (g.Pas) g.y = g.cy = 1, g.ay = g.by = 0;
    doc.GeometryChanged();
    TVudidSterkPolstar& cushion = doc.GetSterkPolstar();
    cushion.Zadano = typ % 2 == 1;
    cushion.Zemina = doc.GetZeminy().GetZemina(2);
    stage.GetVoda().JeHPV = true;
    stage.GetVoda().HloubkaHPV = 3;
    for (int i = 0; i < 3; ++i) {
      auto* load = new TSedZatizeni;
      load->N = 300 + 100 * i;
      load->MxOld = 20 * i;
      load->Hx = 10;
      load->Vypoctove = i != 2;
      std::int32_t index = -1;
      stage.SetZatizeni(index, load);
    }
    for (std::int32_t choice = 0; choice < 3; ++choice) {
      auto* r = new TVudid_1MS(&stage.Get1MS());
      r->SmykovaPlocha = choice;
      r->ZemniOdpor = choice;
      r->PodPolstarem = choice == 1;
      r->Zatizeni = choice;
      stage.Get1MS().Add(r);
    }
    for (std::int32_t r = 1; r <= 3; ++r) stage.Vypocet1MS(r, nullptr, nullptr);
    for (std::int32_t choice = 0; choice < 3; ++choice) {
      auto* r = new TVudid_2MS(&stage.Get2MS());
      r->Geostatika = choice;
      r->Zatizeni = choice == 1 ? 3 : 0;
      stage.Get2MS().Add(r);
      stage.Vypocet2MS(choice + 1, nullptr, nullptr);
      auto* d = new TVudid_Dimenzace(&stage.GetDimenzace());
      d->Zatizeni = choice;
      d->SmykovaVyztuz = choice == 2;
      stage.GetDimenzace().Add(d);
      stage.VypocetDimenzace(choice + 1, nullptr, nullptr);
    }
    const std::string name = "footing" + std::to_string(typ);
    const std::vector<std::uint8_t> task = Written(doc);
    seeds.emplace_back(name + ".task", task);
    TMemoryStream file;
    WriteDataFileHeader(file, kVudidFileKind, kVudidFileVersion);
    file.WriteBuffer(task.data(), static_cast<std::int64_t>(task.size()));
    PatchDataFileCRC(file);
    const auto* p = static_cast<const std::uint8_t*>(file.Memory());
    seeds.emplace_back(name + ".qpa", std::vector<std::uint8_t>(p, p + file.GetSize()));
  }
  return seeds;
}

}  // namespace velt::fuzz::footing
