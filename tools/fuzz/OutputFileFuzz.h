#pragma once
// One input of the solver-output fuzzer: arbitrary bytes are read as the solver's output file of
// a stage on a fixed small mesh, for both analysis kinds. Whatever the bytes, the reader either
// fills the results or raises the system's exceptions; it never reaches outside the mesh, and
// the value arrays keep the mesh's length.
//
// The stage (OutputStage) is also the fixture of the reader's tests: six mesh nodes, elements 0
// and 1 plane, element 2 a beam element and element 3 a contact element; a point support of the
// first list at node 0 (the origin), one of the second list at node 1, a line support over
// nodes 2 and 3; an anchor (solver number 1), a strut (2) and a geo-reinforcement (3) of two
// pieces (free elements 1 and 2).

#include "Brenzo_DataVypocet.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_PodepreniLinie.h"
#include "Brenzo_Vysledky.h"
#include "KVTypes.h"
#include "RtlStreams.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace velt::fuzz {

class OutputStage : public IBrenzoAnalysisStage, public IBrenzoAnalysisDocument {
 public:
  std::vector<TXYPt> Nodes{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}};
  std::int32_t Elements = 4;
  std::int32_t BeamElement = 2, ContactElement = 3;
  TBrenzoDataVypocet Settings0{0}, Settings1{1};
  TBrenzoPodepreniList Podepreni1, Podepreni2;
  TBrenzoPodepreniLinieList Linie;
  TBrenzoKotvaList Kotvy;
  TBrenzo_DediraPrvekList Nosniky;
  TBrenzo_KontaktList Kontakty;
  TLongintList VysledkoveUzly;

  OutputStage() {
    auto* s1 = new TBrenzoPodepreni();
    s1->Uzel = 0;
    Podepreni1.Add(s1);
    auto* s2 = new TBrenzoPodepreni();
    s2->Uzel = 1;
    Podepreni2.Add(s2);
    auto* line = new TBrenzoPodepreniLinie(nullptr);
    line->Reakce.resize(2);
    line->Reakce[0].Uzel = 2;
    line->Reakce[1].Uzel = 3;
    Linie.Add(line);
    const std::int32_t kinds[3] = {TBrenzoKotva::kKotva, TBrenzoKotva::kRozpera, TBrenzoKotva::kGeovyztuha};
    for (std::int32_t k = 0; k < 3; ++k) {
      auto* a = new TBrenzoKotva();
      a->Druh = kinds[k];
      a->CisloReseni = k + 1;
      Kotvy.Add(a);
    }
    Kotvy.GetItem(Kotvy.GetLastIndex())->Prvky.resize(2);
    Kotvy.GetItem(Kotvy.GetLastIndex())->Prvky[0].Cislo = 1;
    Kotvy.GetItem(Kotvy.GetLastIndex())->Prvky[1].Cislo = 2;
    Nosniky.Add(new TBrenzo_DediraPrvek(nullptr));
    Kontakty.Add(new TBrenzo_Kontakt(nullptr));
  }

  TBrenzoKotva* Kotva(std::int32_t SolverNumber) const {
    for (std::int32_t i = Kotvy.GetBaseIndex(); i <= Kotvy.GetLastIndex(); ++i)
      if (Kotvy.GetItem(i)->CisloReseni == SolverNumber) return Kotvy.GetItem(i);
    return nullptr;
  }

  IBrenzoAnalysisStage* GetCurrentAnalysisStage() const override { return const_cast<OutputStage*>(this); }
  std::vector<std::int32_t> MeshNodesAt(const TXYPt& P) const override {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < Nodes.size(); ++i)
      if (Nodes[i].X == P.X && Nodes[i].Y == P.Y) out.push_back(static_cast<std::int32_t>(i));
    return out;
  }
  std::int32_t MeshElementCount() const override { return Elements; }
  TBrenzoDataVypocet* GetDataVypocet(std::int32_t Kind) const override {
    return const_cast<TBrenzoDataVypocet*>(Kind == 0 ? &Settings0 : &Settings1);
  }
  TBrenzoPodepreniList* GetPodepreni(std::int32_t Which) const override {
    return const_cast<TBrenzoPodepreniList*>(Which == 0 ? &Podepreni1 : &Podepreni2);
  }
  TBrenzoPodepreniLinieList* GetPodepreniLinie() const override { return const_cast<TBrenzoPodepreniLinieList*>(&Linie); }
  TBrenzoKotvaList* GetKotvy() const override { return const_cast<TBrenzoKotvaList*>(&Kotvy); }
  TBrenzo_DediraPrvekList* GetVypocetniNosniky() const override { return const_cast<TBrenzo_DediraPrvekList*>(&Nosniky); }
  TBrenzo_KontaktList* GetVypocetniKontakty() const override { return const_cast<TBrenzo_KontaktList*>(&Kontakty); }
  TLongintList* GetVysledkoveUzly() const override { return const_cast<TLongintList*>(&VysledkoveUzly); }
  std::int32_t BeamOfElement(std::int32_t Element) const override {
    return Element == BeamElement ? Nosniky.GetBaseIndex() : -1;
  }
  TBrenzo_Kontakt* ContactOfElement(std::int32_t Element) const override {
    return Element == ContactElement ? Kontakty.GetItem(Kontakty.GetBaseIndex()) : nullptr;
  }
};

// A file of the given bytes in the temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const void* Data, std::size_t Size) {
    char pattern[] = "/tmp/velt-solver-out-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) std::abort();
    Name = pattern;
    const auto* p = static_cast<const char*>(Data);
    while (Size > 0) {
      const ssize_t n = write(fd, p, Size);
      if (n <= 0) std::abort();
      p += n;
      Size -= static_cast<std::size_t>(n);
    }
    close(fd);
  }
  explicit TempFile(const std::string& Text) : TempFile(Text.data(), Text.size()) {}
  ~TempFile() { std::remove(Name.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string Name;
};

inline void OneOutputFileInput(const std::uint8_t* Data, std::size_t Size) {
  const TempFile file(Data, Size);
  for (std::int32_t kind = 0; kind <= 1; ++kind) {
    OutputStage stage;
    TQMKVysledky results(&stage);
    results.AllocateValues(static_cast<std::int32_t>(stage.Nodes.size()));
    try {
      results.ReadOutputFile(kind, file.Name, nullptr);
    } catch (const Exception&) {
    }
    for (std::int32_t q = 0; q < kQMKQuantityCount; ++q)
      if (results.GetQuantity(q).Values.size() != stage.Nodes.size()) std::abort();
    for (std::int32_t i = 0; i < stage.VysledkoveUzly.GetCount(); ++i) {
      const std::int32_t node = stage.VysledkoveUzly.GetValue(stage.VysledkoveUzly.GetBaseIndex() + i);
      if (node < 0 || node >= static_cast<std::int32_t>(stage.Nodes.size())) std::abort();
    }
  }
}

}  // namespace velt::fuzz
