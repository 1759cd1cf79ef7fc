#pragma once
// Small reinforced-slope sections for the tests: a document over an x-range with its terrain and
// soils, reinforcements with materials, the report texts of the program's units at fixed bases,
// and the stand-in solver library or the real one bound for a test.

#include "MemVystup.h"
#include "QL_Rozhrani_2D.h"
#include "ReportDocument.h"
#include "QL_Zeminy.h"
#include "Raptel_Import.h"
#include "String_Common.h"
#include "StubRaptel.h"
#include "Veriza_Base.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hestrovtest {

using Pt = velt::TXYPt;

// The units' Czech texts at fixed bases while the object lives.
struct Texts {
  Texts() {
    VerizaVerizayTextBase = 9000;
    VerizaNastaveniTextBase = 9100;
    VerizaDataVypocetTextBase = 9200;
    VerizaBaseTextBase = 9300;
    velt::SetReportTextLookup([](std::int32_t Id) -> std::string {
      const std::pair<std::int32_t, const std::vector<std::string>*> units[] = {
          {9000, &VerizaVerizayCzechTexts()}, {9100, &VerizaNastaveniCzechTexts()},
          {9200, &VerizaDataVypocetCzechTexts()}, {9300, &VerizaBaseCzechTexts()}};
      for (const auto& [base, texts] : units)
        if (Id > base && Id <= base + static_cast<std::int32_t>(texts->size()))
          return (*texts)[static_cast<std::size_t>(Id - base - 1)];
      return "#" + std::to_string(Id);
    });
  }
  ~Texts() { velt::SetReportTextLookup(nullptr); }
};

// Every line and table row of a report document, cells joined by "|".
inline std::vector<std::string> Lines(velt::com::IUnknown* Output) {
  auto text = [](const velt::report::Line& line) {
    std::string s;
    for (const auto& run : line.runs) s += run.text;
    return s;
  };
  std::vector<std::string> out;
  const velt::report::Body* body = velt::report::BodyOf(Output);
  if (!body) return out;
  for (const auto& block : body->blocks) {
    if (const auto* line = std::get_if<velt::report::Line>(&block)) {
      out.push_back(text(*line));
    } else if (const auto* table = std::get_if<velt::report::Table>(&block)) {
      for (const auto& row : table->rows) {
        std::string cells;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
          if (c) cells += "|";
          for (const auto& l : row.cells[c].lines) cells += text(l);
        }
        out.push_back(cells);
      }
    }
  }
  return out;
}

template <class TRow = TQLRadaBodu>
std::unique_ptr<TRow> Row(const std::vector<Pt>& Points) {
  auto row = std::make_unique<TRow>();
  row->SetBaseIndex(1);
  bool first = true;
  for (const Pt& p : Points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

inline TQLZemina* Soil(double Fi, double C, double Gama, double GamaSat = 0, std::int32_t Grain = 2, std::int32_t Ph = 1) {
  auto* soil = new TQLZemina;
  soil->fi = Fi;
  soil->c = C;
  soil->gama = Gama;
  soil->gama_sat = GamaSat;
  soil->VelikostZrn_d50 = Grain;
  soil->ChemizmusProstredi = Ph;
  return soil;
}

// A document over [X0, X1] whose interfaces (the terrain first) run through the given points, each
// with its soil (added to the document's soil list).
inline std::unique_ptr<TVerizaBase> Document(double X0, double X1, const std::vector<std::vector<Pt>>& Interfaces,
                                             const std::vector<TQLZemina*>& Soils) {
  auto doc = std::make_unique<TVerizaBase>();
  doc->XMin = X0;
  doc->XMax = X1;
  doc->GetRozhrani().XMin = X0;
  doc->GetRozhrani().XMax = X1;
  for (std::size_t i = 0; i < Interfaces.size(); ++i) {
    auto row = Row<TQLRozhrani2D>(Interfaces[i]);
    if (i < Soils.size() && Soils[i]) {
      std::int32_t index = -1;
      if (Soils[i]->GetTuheTeleso())
        doc->SetTuheTeleso(index, Soils[i]);
      else
        doc->SetZemina(index, Soils[i]);
      row->Zemina = Soils[i];
    }
    doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  }
  doc->ProfilChanged();
  return doc;
}

// The homogeneous slope of the tests: a toe at x 10, a face rising 10 m to x 20, the crest on.
inline std::unique_ptr<TVerizaBase> HomogeneousSlope(double Fi = 30, double C = 10, double Gama = 20) {
  return Document(0, 40, {{{0, 0}, {10, 0}, {20, 10}, {40, 10}}}, {Soil(Fi, C, Gama, Gama)});
}

inline TVerizaFaze& Stage(TVerizaBase& Doc) { return *Doc.GetAktVerizaFaze(); }
inline TVerizaDataVypocet& Case(TVerizaFaze& Stage, std::int32_t I = 1) { return *Stage.GetVypocty().GetCase(I); }

inline TVerizaMaterial* Material(double Rt, std::int32_t Type = 0, std::int32_t Life = 2) {
  auto* m = new TVerizaMaterial;
  m->Pevnost = Rt;
  m->TypVyrobku = Type;
  m->Zivotnost = Life;
  return m;
}

// A horizontal layer from Start (the face side) to x End at height Z, not snapped.
inline TQLVerizaa* Layer(double StartX, double EndX, double Z, TVerizaMaterial* M = nullptr, bool Snap = false) {
  auto* v = new TQLVerizaa;
  v->Start = {StartX, Z};
  v->End = {EndX, Z};
  v->Material = M;
  v->SnapToTerrain = Snap;
  return v;
}

// The homogeneous slope with one material (Rt 55) and one reinforcement layer at height 5 from x 15 to 30.
inline std::unique_ptr<TVerizaBase> ReinforcedSlope() {
  auto doc = HomogeneousSlope();
  doc->AddMaterial(Material(55));
  std::int32_t index = -1;
  Stage(*doc).AddVerizaa(Layer(15, 30, 5, doc->GetMaterialy().GetItem(0)), index);
  return doc;
}

// Binds the library of Folder for the test's life; the stand-in's script through Script().
class BoundSolver {
 public:
  explicit BoundSolver(const std::string& Folder) {
    std::string error;
    velt::veriza::LoadSolverLibrary(error, Folder);
    EXPECT_EQ(error, "");
    handle_ = dlopen((Folder + "/libRaptel.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
  }
  ~BoundSolver() {
    velt::veriza::FreeSolverLibrary();
    if (handle_) dlclose(handle_);
  }
  void Script(const std::vector<std::int32_t>& Codes, const std::vector<double>& Factors,
              const std::vector<double>& Results = {}) const {
    auto f = reinterpret_cast<StubScriptFunction>(dlsym(handle_, "RaptelStubScript"));
    ASSERT_NE(f, nullptr);
    f(Codes.data(), Factors.data(), static_cast<std::int32_t>(Codes.size()), Results.data(),
      static_cast<std::int32_t>(Results.size()));
  }
  const TStubCall& Last() const {
    auto f = reinterpret_cast<StubLastCallFunction>(dlsym(handle_, "RaptelStubLastCall"));
    EXPECT_NE(f, nullptr);
    return *f();
  }

 private:
  void* handle_ = nullptr;
};

inline std::string StubFolder() { return VELT_RAPTEL_STUB_DIR; }
inline std::string RealFolder() { return VELT_BIN_DIR; }

}  // namespace hestrovtest
