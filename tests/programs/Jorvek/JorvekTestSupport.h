#pragma once
// Small rock-slope sections for the tests: a document over an x-range with its terrain, a slip
// surface with its joint angles, the report texts of the program's units at fixed bases, and the
// lines a report writer wrote.

#include "DiDodi_Base.h"
#include "MemVystup.h"
#include "QL_Rozhrani_2D.h"
#include "ReportDocument.h"
#include "String_Common.h"

#include <memory>
#include <string>
#include <vector>

namespace jorvektest {

using Pt = velt::TXYPt;

inline std::string CzechText(std::int32_t Id) {
  const std::pair<std::int32_t, const std::vector<std::string>*> units[] = {
      {9000, &DiDodiBlokyCzechTexts()},       {9100, &DiDodiDataVypocetCzechTexts()},
      {9200, &SkBlokDataVypocetCzechTexts()}, {9300, &DiDodiSkalniBlokCzechTexts()},
      {9400, &DiDodiBaseCzechTexts()}};
  for (const auto& [base, texts] : units)
    if (Id > base && Id <= base + static_cast<std::int32_t>(texts->size()))
      return (*texts)[static_cast<std::size_t>(Id - base - 1)];
  return "#" + std::to_string(Id);
}

// The units' texts at their bases while the object lives.
struct Texts {
  Texts() {
    DiDodiBlokyTextBase = 9000;
    DiDodiDataVypocetTextBase = 9100;
    SkBlokDataVypocetTextBase = 9200;
    DiDodiSkalniBlokTextBase = 9300;
    DiDodiBaseTextBase = 9400;
    velt::SetReportTextLookup(CzechText);
  }
  ~Texts() { velt::SetReportTextLookup(nullptr); }
};

inline std::string LineText(const velt::report::Line& line) {
  std::string text;
  for (const auto& run : line.runs) text += run.text;
  return text;
}

// Every line and table row of a report document, cells joined by "|".
inline std::vector<std::string> Lines(velt::com::IUnknown* output) {
  std::vector<std::string> out;
  const velt::report::Body* body = velt::report::BodyOf(output);
  if (!body) return out;
  for (const auto& block : body->blocks) {
    if (const auto* line = std::get_if<velt::report::Line>(&block)) {
      out.push_back(LineText(*line));
    } else if (const auto* table = std::get_if<velt::report::Table>(&block)) {
      for (const auto& row : table->rows) {
        std::string text;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
          if (c) text += "|";
          for (const auto& l : row.cells[c].lines) text += LineText(l);
        }
        out.push_back(text);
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

// A document over [X0, X1] whose terrain runs through Terrain.
inline std::unique_ptr<TDiDodiBase> Document(double X0, double X1, const std::vector<Pt>& Terrain) {
  auto doc = std::make_unique<TDiDodiBase>();
  doc->XMin = X0;
  doc->XMax = X1;
  doc->GetRozhrani().XMin = X0;
  doc->GetRozhrani().XMax = X1;
  doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(Row<TQLRozhrani2D>(Terrain).release()));
  doc->ProfilChanged();
  return doc;
}

inline TDiDodiFaze& Stage(TDiDodiBase& Doc) { return *Doc.GetAktDiDodiFaze(); }

// The slip surface through Points with the joint angle from the vertical at each inner point, and
// one block per segment.
inline void SetSlipSurface(TDiDodiFaze& Stage, const std::vector<Pt>& Points, const std::vector<double>& Angles = {}) {
  TDiDodiBlokList& blocks = Stage.GetBloky();
  blocks.SetSmykovaPlocha(Row(Points));
  blocks.GetUhlySpar().SetCount(0);
  for (std::size_t j = 0; j + 2 < Points.size(); ++j)
    blocks.GetUhlySpar().Add(j < Angles.size() ? Angles[j] : 0.0);
  blocks.SetBlockCount(static_cast<std::int32_t>(Points.size()) - 1);
  Stage.BuildBlocks();
}

inline TDiDodiBlok& Block(TDiDodiFaze& Stage, int I) { return *Stage.GetBloky().GetBlok(I); }
inline TDiDodiDataVypocet& SlipCase(TDiDodiFaze& Stage, int I = 1) { return *Stage.GetVypocty().GetCase(I); }
inline TSkBlokDataVypocet& WedgeCase(TDiDodiFaze& Stage, int I = 1) { return *Stage.GetSkVypocty().GetCase(I); }

}  // namespace jorvektest
