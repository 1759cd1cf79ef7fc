/*
 * Streams the beam's supports and prints them as a table in the report. The list numbers its
 * supports from 1, and its loops run from the base index to the last index. Load refuses a list
 * with an empty item, which lets the report use each support without a null check. The report
 * texts are found by adding a number to a base shared by the whole unit.
 */
#include "Dedira_Podpory.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

std::int32_t DediraPodporyTextBase = 0;

namespace {

const bool registered = [] {
  // The address of the base is handed over, not its value; Text adds the base at each call, so a
  // value set later still takes effect.
  velt::RegisterOutTextUnit(kDediraPodporyTextUnit, &DediraPodporyTextBase);
  RegisterPersistentClasses({TDediraPodpora::StaticClass(), TDediraPodporyList::StaticClass()});
  return true;
}();

std::string Text(std::int32_t N) { return velt::ReportText(DediraPodporyTextBase + N); }

}  // namespace

VELT_DEFINE_CLASS(TDediraPodpora, TVeltObject)

void TDediraPodpora::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Marks = ReadMarks(Stream);
  X = ReadDouble(Stream);
  Posun = ReadDouble(Stream);
  Pootoceni = ReadDouble(Stream);
  // The order must match the list in Store; as all four are plain booleans, a swap would go
  // unnoticed and turn a fixed support into a prescribed one.
  for (bool* b : {&BranenPosun, &BranenoPootoceni, &VynucenyPosun, &VynucenePootoceni}) *b = ReadBoolean(Stream);
  // As the entries take them; the values prescribed are kept while their options are off.
  velt::RequireInRange({{X, kDediraPolohaRange, "Umístění"},
                        {Posun, kPosunRange, "Vynucená deformace"},
                        {Pootoceni, kPootoceniRange, "Vynucené pootočení"}});
}

void TDediraPodpora::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteMarks(Stream, Marks);
  for (double v : {X, Posun, Pootoceni}) WriteDouble(Stream, v);
  for (bool b : {BranenPosun, BranenoPootoceni, VynucenyPosun, VynucenePootoceni}) WriteBoolean(Stream, b);
}

VELT_DEFINE_CLASS(TDediraPodporyList, TWRCollection)

TDediraPodporyList::TDediraPodporyList() {
  (void)registered;
  SetBaseIndex(1);
}

TVeltObject* TDediraPodporyList::ReadItem(TStream& Stream, std::int32_t Context) {
  // The caller receives a raw pointer and with it the ownership of the object.
  return velt::ReadObjectExpecting(Stream, TDediraPodpora::StaticClass(), Context).release();
}

void TDediraPodporyList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (!GetItem(i)) throw EReadError("Chyba čtení: seznam podpor obsahuje prázdnou položku");
  Tisknout = ReadBoolean(Stream);
}

void TDediraPodporyList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
}

std::string TDediraPodporyList::ReportTitle() const { return Text(1); }

void TDediraPodporyList::WriteReport(velt::report::IVeltVystup* Doc) const {
  using velt::dedira::Num;
  WriteOutputHeading(Doc, Text(2));
  std::vector<std::vector<std::string>> rows;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TDediraPodpora& p = *GetPodpora(i);
    // The fixed and the prescribed columns are filled independently, so a support with both shows
    // both. One that only fixes the deflection gives its position, text 13 and three dashes; a
    // prescribed value whose option is off is not printed.
    rows.push_back({Num(p.X) + " ", p.BranenPosun ? Text(13) : "    -  ", p.BranenoPootoceni ? Text(13) : "    -  ",
                    p.VynucenyPosun ? Num(p.Posun) + " " : "    -  ",
                    p.VynucenePootoceni ? Num(p.Pootoceni) + " " : "    -  "});
  }
  // The five samples and alignments match the five cells of each row and of both heading lines; a
  // new column has to be added to all of them.
  const std::vector<std::string> samples(5, "12345678");
  const std::vector<std::int32_t> aligns(5, velt::report::AlignRight);
  velt::dedira::WriteTable(Doc, samples, aligns,
                           {{Text(3), Text(4), Text(5), Text(6), Text(7)}, {Text(8), Text(9), Text(10), Text(11), Text(12)}},
                           rows);
}
