/*
 * Holds the subsoil settings and the five courses along the beam, streams them, reports those of
 * the chosen mode, and derives C1 and C2 from Edef, ν and hz. Each course exists from construction
 * on: the constructor builds level ones, and reading puts a level one in place of a missing
 * course. Checking, reporting and the derivation rely on this and use the courses without null
 * checks. The derivation also needs the segment list, for the length and the contact width.
 */
#include "Dedira_ReakcePodl.h"

#include "Dedira_Geometrie.h"
#include "HXPodlozi.h"
#include "OutputStyles.h"
#include "QL_PrubehTabulka.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>

std::int32_t DediraReakcePodlTextBase = 0;

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDediraReakcePodlTextUnit, &DediraReakcePodlTextBase);
  RegisterPersistentClasses({TDediraReakcePodl::StaticClass()});
  return true;
}();

std::string Text(std::int32_t N) { return velt::ReportText(DediraReakcePodlTextBase + N); }

// A level course from -1000 to 1000 m, which spans a beam whose length is not yet known; its
// points count from 1.
std::unique_ptr<TQLRadaBodu> Constant(double Y) {
  auto row = TQLRadaBodu::CreateAtHeight(-1000, 1000, Y);
  row->SetBaseIndex(1);
  return row;
}

// The defaults passed by Load repeat those of the constructor, so a course absent from the stream
// ends up as in a new object.
std::unique_ptr<TQLRadaBodu> ReadCourse(TStream& Stream, double Default) {
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  return row ? std::move(row) : Constant(Default);
}

}  // namespace

VELT_DEFINE_CLASS(TDediraReakcePodl, TVeltObject)

TDediraReakcePodl::TDediraReakcePodl()
    : C1(Constant(10)), C2(Constant(5)), Edef(Constant(10)), Ny(Constant(0.3)), Hz(Constant(5)) {
  (void)registered;
}

void TDediraReakcePodl::Reset() {
  Rezerva = 0;
  Tisknout = true;
  Mode = kZadat;
  Iterace = 3;
  OdZakladoveSpary = false;
  Deleni = 20;
  VylouceniTahu = true;
}

// Bands count from 1; any other number gives null. The object keeps ownership of the course
// returned, and the next Load replaces it, so the pointer must not be kept across one.
TQLRadaBodu* TDediraReakcePodl::Course(std::int32_t Band) const {
  switch (Band) {
    case 1: return C1.get();
    case 2: return C2.get();
    case 3: return Edef.get();
    case 4: return Ny.get();
    case 5: return Hz.get();
    default: return nullptr;
  }
}

void TDediraReakcePodl::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Mode = ReadInteger(Stream);
  Iterace = ReadInteger(Stream);
  OdZakladoveSpary = ReadBoolean(Stream);
  C1 = ReadCourse(Stream, 10);
  C2 = ReadCourse(Stream, 5);
  Edef = ReadCourse(Stream, 10);
  Ny = ReadCourse(Stream, 0.3);
  Hz = ReadCourse(Stream, 5);
  Deleni = ReadInteger(Stream);
  VylouceniTahu = ReadBoolean(Stream);
  // The mode has to be 0, 1 or 2, because WriteReport treats whatever is neither 0 nor 1 as mode
  // 2.
  velt::RequireInRange({{static_cast<double>(Mode), {0, 2}, "typ podloží", 0},
                        {static_cast<double>(Iterace), kIteraceRange, "Počet iterací C1, C2", 0},
                        {static_cast<double>(Deleni), kDeleniRange, "Počet dělení KP", 0}});
  // Each course's points as the dialog entering them writes them, at three decimals.
  static constexpr const char* kCourseNames[] = {"C1", "C2", "Edef", "ny", "hz"};
  // The bands run from 1 and the names from 0, hence the shift by one. An Edef of 0 or a ν of 0.5
  // at a single point is enough to refuse the whole object.
  for (std::int32_t band = 1; band <= 5; ++band) {
    const TQLRadaBodu& row = *Course(band);
    const std::string x = std::string(kCourseNames[band - 1]) + ": X", value = kCourseNames[band - 1];
    for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i)
      velt::RequireInRange({{row.GetPoint(i).X, kCourseXRange, x.c_str(), 3},
                            {row.GetPoint(i).Y, CourseRange(band), value.c_str(), 3}});
  }
}

void TDediraReakcePodl::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Mode);
  WriteInteger(Stream, Iterace);
  WriteBoolean(Stream, OdZakladoveSpary);
  // The same order in which Load reads them; the stream does not name the courses.
  for (const auto* row : {C1.get(), C2.get(), Edef.get(), Ny.get(), Hz.get()}) WriteRadaBodu(Stream, row);
  WriteInteger(Stream, Deleni);
  WriteBoolean(Stream, VylouceniTahu);
}

std::string TDediraReakcePodl::ReportTitle() const { return Text(1); }

void TDediraReakcePodl::WriteReport(velt::report::IVeltVystup* Doc) const {
  // Only the input of the current mode is printed, although all five courses are kept and stored;
  // the element count and the tension switch follow in every mode.
  if (Mode == kZadat) {
    WriteOutputHeading(Doc, Text(2));
    WriteCourseTable(*C1, C2.get(), nullptr, Doc, false,
                     {Text(16), Text(17), Text(18), "", "", "", "", "", Text(3), Text(4), Text(5), "", "", "", "", ""},
                     nullptr, nullptr, nullptr);
  } else if (Mode == kPocitat) {
    WriteOutputHeading(Doc, Text(9));
    Doc->WriteLine((Text(10) + std::to_string(Iterace)).c_str());
    Doc->WriteLine(Text(OdZakladoveSpary ? 11 : 12).c_str());
    Doc->WriteLine("");
  } else {
    WriteOutputHeading(Doc, Text(6));
    WriteCourseTable(*Edef, Ny.get(), Hz.get(), Doc, false,
                     {Text(19), Text(20), Text(21), Text(22), "", "", "", "", Text(7), Text(8), "[-]", Text(7), "", "",
                      "", ""},
                     nullptr, nullptr, nullptr);
  }
  Doc->WriteLine((Text(13) + std::to_string(Deleni)).c_str());
  Doc->WriteLine(Text(VylouceniTahu ? 14 : 15).c_str());
  Doc->WriteLine("");
}

void ComputeC1C2FromModulus(const TDediraReakcePodl& Podlozi, const TDediraUsekList& Useky, TQLRadaBodu& C1,
                            TQLRadaBodu& C2) {
  // The results are emptied before the inputs are read, so neither may be the Edef, ν or hz course
  // itself.
  C1.Clear();
  C2.Clear();
  const double L = Useky.Length();
  TQLRadaBodu partial, stations;
  // The sums serve only to bring the stations of all three courses together; their heights are
  // meaningless and are not used. The values are looked up later in the courses themselves.
  partial.SetSum(*Podlozi.Ny, *Podlozi.Hz);
  stations.SetSum(partial, *Podlozi.Edef);
  stations.Subdivide(Podlozi.Deleni);
  for (std::int32_t i = stations.GetBaseIndex(); i <= stations.GetLastIndex(); ++i) {
    const TBodRady p = stations.GetPoint(i);
    // A jump has two points at one X. The first is evaluated just before it and the second just
    // after: at 4 m, at 3.999999 and 4.000001. On a 10 m beam the limits keep a first point at 0
    // on 0 and a second point at 10 on 10.
    const double x = p.First ? std::max(p.X - 1e-6, 0.0) : std::min(p.X + 1e-6, L);
    const double b = Useky.WidthAt(x);
    double c1 = 0, c2 = 0;
    // The width goes in as millimetres and the zone depth as a multiple of the width: b = 2 m and
    // hz = 5 m give 2000 and 2.5. The width must not be 0.
    SubsoilC1C2(Podlozi.Edef->YAt(x), Podlozi.Ny->YAt(x), b * 1000, Podlozi.Hz->YAt(x) / b, c1, c2);
    // The results are placed at the station's own X, not the shifted one, and keep its side, so a
    // jump in the input stays a jump at the same place.
    const TBodRady q1 = MakeBodRady(p.First != 0, p.X, c1), q2 = MakeBodRady(p.First != 0, p.X, c2);
    C1.Add(&q1);
    C2.Add(&q2);
  }
}
