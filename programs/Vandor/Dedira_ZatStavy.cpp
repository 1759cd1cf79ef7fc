/*
 * Reads and writes the beam's load cases and their loads, and prints the load cases into the
 * report. The data nest: the list of load cases holds cases, and a case holds its own list of
 * loads, so a Load of the outer list runs down through ReadItem to the single loads. Each Store
 * writes its fields in the order in which the matching Load reads them, so the two must change
 * together. The Load methods also check kinds, factors and load values, since the report relies on
 * items that are there.
 */
#include "Dedira_ZatStavy.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

// Registration receives the address of this base; Text adds its own small numbers to it.
std::int32_t DediraZatStavyTextBase = 0;

namespace {

// Initialised before main as a static of this unit, purely for the side effect of the
// registrations. The list class below is not among them, as its data stand in the stream under the
// plain collection's name.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDediraZatStavyTextUnit, &DediraZatStavyTextBase);
  RegisterPersistentClasses(
      {TDediraPritizeni::StaticClass(), TDediraZatStav::StaticClass(), TDediraZatStavList::StaticClass()});
  return true;
}();

std::string Text(std::int32_t N) { return velt::ReportText(DediraZatStavyTextBase + N); }

// The loads of a load case: only loads stand in its stream.
class TDediraPritizeniList final : public TWRCollection {
 public:
  TDediraPritizeniList() { SetBaseIndex(1); }

 protected:
  // The object read is released from its smart pointer because the collection's hook returns a raw
  // pointer.
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override {
    return velt::ReadObjectExpecting(Stream, TDediraPritizeni::StaticClass(), Context).release();
  }
};

}  // namespace

VELT_DEFINE_CLASS(TDediraPritizeni, TVeltObject)

void TDediraPritizeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Marks = ReadMarks(Stream);
  Tisknout = ReadBoolean(Stream);
  Name = ReadString(Stream);
  Druh = ReadInteger(Stream);
  // Kinds 0 (force) to 3 (trapezoidal) pass; a 4 does not.
  velt::RequireInRange({{static_cast<double>(Druh), {kSila, kLichobeznik}, "Typ zatížení", 0}});
  // All four numbers are in the stream whatever the kind, so a point force carries a length and a
  // second value too.
  for (double* v : {&X, &Delka, &Hodnota1, &Hodnota2}) *v = ReadDouble(Stream);
  // Every number as its entry takes it. A value of 0 is taken too: the dialog asks for a load of
  // some size, but the self-weight the document derives from a weightless material is 0, and a
  // load of 0 gives no results of its own anywhere.
  velt::RequireInRange({{X, kDediraPolohaRange, "x"},
                        {Delka, kDediraPolohaRange, "Délka"},
                        {Hodnota1, kHodnotaRange, "Vel1"},
                        {Hodnota2, kHodnotaRange, "Vel2"}});
}

void TDediraPritizeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteMarks(Stream, Marks);
  WriteBoolean(Stream, Tisknout);
  WriteString(Stream, Name);
  WriteInteger(Stream, Druh);
  for (double v : {X, Delka, Hodnota1, Hodnota2}) WriteDouble(Stream, v);
}

std::string TDediraPritizeni::ReportTitle() const { return Text(1); }

// Gives a heading alone; the values of the loads are printed in the table of their load case.
void TDediraPritizeni::WriteReport(velt::report::IVeltVystup* Doc) const { WriteOutputHeading(Doc, Text(2)); }

VELT_DEFINE_CLASS(TDediraZatStav, TVeltObject)

TDediraZatStav::TDediraZatStav() : Zatizeni(std::make_unique<TDediraPritizeniList>()) { (void)registered; }

void TDediraZatStav::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Name = ReadString(Stream);
  // The loads are read as the plain collection they were stored as, item by item as loads.
  auto loads = std::make_unique<TDediraPritizeniList>();
  // The class name that WriteObject put in front of the list is consumed here by hand. Creating
  // the object from that name would give a plain collection, which does not insist on loads as
  // items.
  const std::string name = ReadString(Stream);
  if (name != TWRCollection::StaticClass()->Name) throw EReadError("Chyba čtení: zatěžovací stav bez seznamu zatížení");
  loads->Load(Stream, Context);
  // The new list replaces the old one after it has been read whole, so a failed read leaves the
  // earlier loads in place.
  Zatizeni = std::move(loads);
  Druh = ReadInteger(Stream);
  // The two valid kinds are 1 and 3, not a range: a 2 is refused, which a check of bounds would
  // let through.
  if (Druh != kSilovy && Druh != kVlastniTiha)
    throw EReadError("Chyba čtení: Typ ZS = " + std::to_string(Druh) + " není žádný z typů " +
                     std::to_string(kSilovy) + " (silový) a " + std::to_string(kVlastniTiha) + " (vlastní tíha).");
  Soucinitel = ReadDouble(Stream);
  velt::RequireInRange({{Soucinitel, kSoucinitelRange, "Koef. ZS"}});
}

void TDediraZatStav::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteString(Stream, Name);
  WriteObject(Stream, Zatizeni.get(), Context);
  WriteInteger(Stream, Druh);
  WriteDouble(Stream, Soucinitel);
}

VELT_DEFINE_CLASS(TDediraZatStavList, TWRCollection)

TVeltObject* TDediraZatStavList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TDediraZatStav::StaticClass(), Context).release();
}

void TDediraZatStavList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // WriteReport dereferences the items without a test, so an empty one has to be refused here.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (!GetItem(i)) throw EReadError("Chyba čtení: seznam zatěžovacích stavů obsahuje prázdnou položku");
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  const std::int32_t current = ReadInteger(Stream);
  // The current case is stored as an index and can be resolved now that the items are read. Both
  // -1 and an index outside the list give no current case instead of an error.
  Aktualni = current >= 0 && ValidIndex(current) ? GetZatStav(current) : nullptr;
}

void TDediraZatStavList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Aktualni ? IndexOf(Aktualni) : -1);
}

std::string TDediraZatStavList::ReportTitle() const { return Text(3); }

void TDediraZatStavList::WriteReport(velt::report::IVeltVystup* Doc) const {
  using velt::dedira::Num;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TDediraZatStav& z = *GetZatStav(i);
    // Numbers the cases from 1 whatever the base index of the list is.
    WriteOutputHeading(Doc, Text(6) + std::to_string(i - GetBaseIndex() + 1) + " - " + z.Name);
    Doc->WriteLine((Text(7) + Text(z.Druh == TDediraZatStav::kVlastniTiha ? 4 : 5)).c_str());
    Doc->WriteLine((Text(8) + Num(z.Soucinitel, 2, 3)).c_str());
    // The table of loads belongs to the force cases; another kind ends with a blank line after its
    // factor.
    if (z.Druh != TDediraZatStav::kSilovy) {
      Doc->WriteLine("");
      continue;
    }
    Doc->WriteLine(Text(9).c_str());
    std::vector<std::vector<std::string>> rows;
    const TWRCollection& loads = z.GetZatizeni();
    for (std::int32_t j = loads.GetBaseIndex(); j <= loads.GetLastIndex(); ++j) {
      const TDediraPritizeni& p = *z.GetPritizeni(j);
      const bool distributed = p.Druh == TDediraPritizeni::kSpojite || p.Druh == TDediraPritizeni::kLichobeznik;
      // Texts 17 to 20 name the kinds 0 to 3, so a trapezoidal load (3) takes text 20. A kind
      // outside them falls back to text 17.
      const std::int32_t kind = p.Druh >= 0 && p.Druh <= 3 ? 17 + p.Druh : 17;
      // A dash stands where the kind has no such value: a force or moment has no length, and the
      // second intensity belongs to the trapezoidal load alone.
      rows.push_back({Text(kind), Num(p.X), distributed ? Num(p.Delka) : "     - ", Num(p.Hodnota1),
                      p.Druh == TDediraPritizeni::kLichobeznik ? Num(p.Hodnota2) : "     - ", " " + p.Name});
    }
    const auto r = velt::report::AlignRight;
    // Six columns: the widths, the alignments, both heading rows and the data rows must keep the
    // same number of cells.
    velt::dedira::WriteTable(Doc, {"1234567", "1234567", "1234567", "1234567", "1234567", "1234567890123456667"},
                             {r, r, r, r, r, velt::report::AlignLeft},
                             {{Text(10), Text(11), Text(12), Text(13), Text(14), Text(15)},
                              {"       ", Text(16), Text(16), "      ", "      ", " "}},
                             rows);
  }
}
