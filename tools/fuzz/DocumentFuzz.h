#pragma once
// One input of the document fuzzer: arbitrary bytes read as a geotechnical document (a vertical
// profile, a cross-section), a retaining-wall document, a rock-slope or a reinforced-slope document,
// once as the task stream a calling program hands over and once as a data file, in both file
// generations. Whatever the bytes, reading either raises the system's exceptions or gives a
// document that resolves its references, saves into a file that opens again, and computes its
// earth pressures (the slopes: every analysis case of every stage) without an internal error and
// without touching memory it does not own.

#include "DiDodi_Base.h"
#include "FClasses.h"
#include "String_Common.h"
#include "QL_Base_1D.h"
#include "QL_Base_2D.h"
#include "TL_Base.h"
#include "Veriza_Base.h"
#include "WRStream.h"
#include "WRSystem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace velt::fuzz {

// The documents as the programs store them: the profile and cross-section programs' stages and
// documents under their stored names, and a wall program's.
class TQLProgramFaze1D : public TQLFaze1D {
  VELT_CLASS(TQLProgramFaze1D)
  explicit TQLProgramFaze1D(TQLBase* ABase = nullptr) : TQLFaze1D(ABase) {}
  void GetXLimits(double& Min, double& Max) override { Min = Max = 0; }
  double TerrainAt(double) override { return 0; }
};
inline VELT_DEFINE_CLASS(TQLProgramFaze1D, TQLFaze1D)

class TQLProgramFaze2D : public TQLFaze2D {
  VELT_CLASS(TQLProgramFaze2D)
  explicit TQLProgramFaze2D(TQLBase2D* ABase = nullptr) : TQLFaze2D(ABase) {}
  void UpdateVoda() override {}
};
inline VELT_DEFINE_CLASS(TQLProgramFaze2D, TQLFaze2D)

class TVudidBase : public TQLBase1D {
  VELT_CLASS(TVudidBase)
  TVudidBase() : TQLBase1D(std::make_unique<TQLFaze1DList>()) {
    GetFazeList().Add(new TQLProgramFaze1D(this));
    AktFaze = GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return 4; }
};
inline VELT_DEFINE_CLASS(TVudidBase, TQLBase1D)

class TBrenzoBase : public TQLBase2D {
  VELT_CLASS(TBrenzoBase)
  TBrenzoBase() : TQLBase2D(std::make_unique<TQLFaze2DList>()) {
    GetFazeList().Add(new TQLProgramFaze2D(this));
    AktFaze = GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return 17; }
};
inline VELT_DEFINE_CLASS(TBrenzoBase, TQLBase2D)

class TTLFuzzFaze : public TTLFaze {
  VELT_CLASS(TTLFuzzFaze)
  explicit TTLFuzzFaze(TQLBase* ABase = nullptr) : TTLFaze(ABase) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = GetKonstrukce().H; }
};
inline VELT_DEFINE_CLASS(TTLFuzzFaze, TTLFaze)

class TTLFuzzBase : public TTLBase {
  VELT_CLASS(TTLFuzzBase)
  TTLFuzzBase() : TTLBase(std::make_unique<TTLFazeList>()) {
    GetFazeList().Add(new TTLFuzzFaze(this));
    AktFaze = GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return 3; }
};
inline VELT_DEFINE_CLASS(TTLFuzzBase, TTLBase)

inline void RegisterDocuments() {
  static const bool registered = [] {
    // A report language, as a running program has one: the computation words its warnings.
    SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
    RegisterPersistentClasses({TQLProgramFaze1D::StaticClass(), TQLProgramFaze2D::StaticClass(),
                               TVudidBase::StaticClass(), TBrenzoBase::StaticClass(),
                               TTLFuzzFaze::StaticClass(), TTLFuzzBase::StaticClass(),
                               TDiDodiBase::StaticClass(), TVerizaBase::StaticClass()});
    return true;
  }();
  (void)registered;
}

// The data-file kinds the documents are stored under.
inline constexpr std::int32_t kDocumentKinds[] = {0x10000008, 0x10000010, 0x10000002, 0x10000014, 0x10000011};

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

// What a program does with a document it has read: resolve it (a failure there is the open's
// read error), then save it and compute it. Once resolved, the document must save, and what it
// saved must open and save again; its computation must not fail with an internal error: whatever
// it needs of the document was checked at the open.
inline void UseDocument(TQLBase& Document) {
  Document.Loaded();
  try {
    const std::vector<std::uint8_t> first = Written(Document);
    TMemoryStream again;
    again.WriteBuffer(first.data(), static_cast<std::int64_t>(first.size()));
    again.SetPosition(0);
    std::unique_ptr<TVeltObject> reread = ReadObject(again, 0);
    auto* document = dynamic_cast<TQLBase*>(reread.get());
    if (!document || again.GetPosition() != again.GetSize()) std::abort();
    document->Loaded();
    Written(*document);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "saving a document that opened: %s\n", e.what());
    std::abort();
  }

  if (auto* wall = dynamic_cast<TTLBase*>(&Document)) {
    TTLFazeList& stages = wall->GetFazeList();
    for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
      TTLFaze* stage = stages.GetFaze(i);
      stage->OnWarning = [](const std::string&) {};
      try {
        TTLSpoctenaSilaList forces;
        TFloatList coefficients;
        stage->ComputePressures(forces, 0, &coefficients, nullptr, TXYPt{0, 0}, 0,
                                stage->GetKonstrukce().H);
      } catch (const EVeltException& e) {
        std::fprintf(stderr, "computing a stage that opened: %s\n", e.what());
        std::abort();
      } catch (const std::exception&) {
        // The computation's own messages (a geometry it cannot handle, say) are the user's to read.
      }
    }
  }

  if (auto* rock = dynamic_cast<TDiDodiBase*>(&Document)) {
    TQLFazeList& stages = rock->GetFazeList();
    for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
      auto* stage = dynamic_cast<TDiDodiFaze*>(stages.GetFaze(i));
      if (!stage) continue;
      try {
        const std::int32_t kind =
            stage->GetBloky().GetSmykovaPlocha().GetCount() > 2 ? KindPolygonalni : KindRovinna;
        for (std::int32_t c = stage->GetVypocty().GetBaseIndex(); c <= stage->GetVypocty().GetLastIndex(); ++c)
          stage->RunCase(c, kind);
        for (std::int32_t c = stage->GetSkVypocty().GetBaseIndex(); c <= stage->GetSkVypocty().GetLastIndex(); ++c)
          stage->RunCase(c, KindSkalniBlok);
      } catch (const EVeltException& e) {
        std::fprintf(stderr, "analysing a rock-slope stage that opened: %s\n", e.what());
        std::abort();
      }
    }
  }

  // The reinforced slope: every case of every stage, the solver unbound as in the fuzzer (the
  // arguments are still built, the call then fails as a missing library does).
  if (auto* slope = dynamic_cast<TVerizaBase*>(&Document)) {
    TQLFazeList& stages = slope->GetFazeList();
    for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
      auto* stage = dynamic_cast<TVerizaFaze*>(stages.GetFaze(i));
      if (!stage) continue;
      try {
        for (std::int32_t c = stage->GetVypocty().GetBaseIndex(); c <= stage->GetVypocty().GetLastIndex(); ++c)
          stage->AnalyseCase(c);
      } catch (const EVeltException& e) {
        std::fprintf(stderr, "analysing a reinforced-slope stage that opened: %s\n", e.what());
        std::abort();
      }
    }
  }
}

inline void ReadAndUse(TStream& Stream) {
  std::unique_ptr<TVeltObject> object = ReadObject(Stream, 0);
  if (auto* document = dynamic_cast<TQLBase*>(object.get())) UseDocument(*document);
}

// Reading and resolving may fail with any of the errors the open turns into its read error.
inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  RegisterDocuments();
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  for (bool doubles : {true, false}) {
    RealsAreDoubles = doubles;
    // The task stream of a calling program.
    try {
      stream.SetPosition(0);
      ReadAndUse(stream);
    } catch (const std::exception&) {
    }
    // A data file: its header names one of the kinds (its checksum is not what is tried here).
    try {
      stream.SetPosition(0);
      std::int32_t version = 0;
      for (std::int32_t kind : kDocumentKinds)
        if (stream.SetPosition(0), CheckDataFileHeader(stream, kind, version) != 1) {
          RealsAreDoubles = doubles && version > 0;
          ReadAndUse(stream);
          break;
        }
    } catch (const std::exception&) {
    }
  }
  RealsAreDoubles = true;
}

}  // namespace velt::fuzz
