/*
 * Supplies the behaviour that the result sections of the report share: captions, the choice of
 * table writer, the loading of stored folders and the installation of a branch. A leaf answers
 * Table(), Source() and Tables(), and Write picks the matching function from those answers. A
 * folder's children follow the order of Places(), and a family folder offers those after the first
 * only while the model has combinations.
 */
#include "DS_VystupyRodina.h"

#include "DS_Data.h"
#include "WRStrRes.h"

namespace velt::plate {

VELT_DEFINE_ABSTRACT_CLASS(TDSResultLeaf, TDSVystup)
VELT_DEFINE_ABSTRACT_CLASS(TDSResultFolder, TDSVystup)
VELT_DEFINE_ABSTRACT_CLASS(TDSResultSourceFolder, TDSResultFolder)
VELT_DEFINE_ABSTRACT_CLASS(TDSResultEnvelopeFolder, TDSVystup)
VELT_DEFINE_ABSTRACT_CLASS(TDSResultFamilyFolder, TDSResultFolder)
VELT_DEFINE_ABSTRACT_CLASS(TDSSourceLeaf, TDSVystup)

std::string SourceCaption(TResultSource Source) {
  switch (Source) {
    case TResultSource::LoadCases: return "Od zatěžovacích stavů";
    case TResultSource::Combinations: return "Od kombinací";
    case TResultSource::Envelopes: return "Obálky kombinací";
  }
  return {};
}

void TDSSourceLeaf::Write(report::IVeltVystup& Output) const {
  ResetTextStyle(Output);
  // A section read from a stream reports nothing until the model reaches it.
  if (Model) WriteTable(Output, *Model);
}

std::string TDSResultLeaf::Caption() const {
  switch (Table()) {
    case TResultTable::Nodes: return "V uzlech sítě";
    case TResultTable::Raster: return "V bodech rastru";
    case TResultTable::Extremes: return "Pouze extrémy";
  }
  return {};
}

void TDSResultLeaf::Write(report::IVeltVystup& Output) const {
  ResetTextStyle(Output);
  // A section read from a stream reports nothing until the model reaches it.
  if (!Model) return;
  const TResultTables& tables = Tables();
  // The extremes writer is told only whether the source is the combinations; the other two writers
  // receive the source itself.
  switch (Table()) {
    case TResultTable::Nodes: tables.Nodes(Output, *Model, Source()); break;
    case TResultTable::Raster: tables.Raster(Output, *Model, Source()); break;
    case TResultTable::Extremes: tables.Extremes(Output, *Model, Source() == TResultSource::Combinations); break;
  }
}

void TDSResultFolder::LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) {
  if (Version > 0) {
    TDSVystup::LoadChildren(Stream, Version, Context);
    return;
  }
  // A version 0 stream holds two children: with three places, 0 and 1 are read and 2 is made
  // fresh. Reading a third would consume data that belongs to whatever follows.
  Children.clear();
  const auto count = static_cast<std::int32_t>(Places().size());
  for (std::int32_t i = 0; i < count; ++i)
    Children.push_back(i < 2 ? ReadChild(Stream, i, Context) : FreshChild(i));
}

std::string TDSResultSourceFolder::Caption() const { return SourceCaption(Source()); }

void InstallResultBranch(const char* TextUnit, std::int32_t* TextBase, std::initializer_list<TVeltClass> Classes,
                         std::initializer_list<std::pair<std::int32_t, TSectionPlace>> Places) {
  RegisterOutTextUnit(TextUnit, TextBase);
  RegisterPersistentClasses(Classes);
  for (const auto& [place, section] : Places) SetResultPlace(place, section);
}

bool HasCombinations(const TDSData* Model) {
  return Model && Model->Combinations && Model->Combinations->GetCount() > 0;
}

// Child 0 is offered even without a model; children 1 and 2 need at least one combination.
bool TDSResultFamilyFolder::Offered(std::int32_t Index) const { return Index == 0 || HasCombinations(Model); }

}  // namespace velt::plate
