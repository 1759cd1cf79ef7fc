// The beam-analysis output record: its stream, its older form and its envelopes.
#include "ComUtils.h"
#include "QL_VystupyMKP.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

void Fill(TQLRadaBodu& R, std::initializer_list<std::pair<double, double>> Points) {
  R.Clear();
  for (auto [x, y] : Points) {
    const TBodRady p = MakeBodRady(true, x, y);
    R.Add(&p);
  }
}

std::vector<std::uint8_t> Written(const TVeltObject& o) {
  TMemoryStream m;
  WriteObject(m, &o, 0);
  const auto* p = static_cast<const std::uint8_t*>(m.Memory());
  return {p, p + m.GetSize()};
}

std::unique_ptr<TVystupy_MKP> Read(const std::vector<std::uint8_t>& bytes) {
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  m.SetPosition(0);
  return velt::ReadObjectAs<TVystupy_MKP>(m, 0);
}

TEST(OutputRecord, RoundTripKeepsRowsValuesAndLists) {
  TVystupy_MKP r;
  r.Hodnota = 3;
  Fill(*r.Deformace, {{0, -1.5}, {4, 2.5}});
  Fill(*r.Moment, {{0, 10}, {2, -4}, {4, 0}});
  r.MaxAbsMoment = 10;
  r.MinMoment = -4;
  r.Seznam2->Add(1.25);
  r.Seznam3->Add(-7);
  const auto bytes = Written(r);
  auto back = Read(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(Written(*back), bytes);
  EXPECT_EQ(back->Hodnota, 3);
  ASSERT_EQ(back->Moment->GetCount(), 3);
  EXPECT_DOUBLE_EQ(back->Moment->GetPoint(2).Y, -4);
  EXPECT_DOUBLE_EQ(back->MinMoment, -4);
  EXPECT_EQ(back->Seznam1->GetCount(), 0);
  EXPECT_DOUBLE_EQ(back->Seznam2->GetValue(back->Seznam2->GetBaseIndex()), 1.25);
  EXPECT_TRUE(back->Checks);
}

TEST(OutputRecord, VersionZeroReadsEmptyLists) {
  // Version 0 ends after the check marks: the record of version 1 without its three lists.
  TVystupy_MKP r;
  Fill(*r.Napeti, {{0, 1}, {1, 2}});
  r.Seznam1->Add(5);
  TMemoryStream m;
  WriteString(m, TVystupy_MKP::StaticClass()->Name);
  WriteVersion(m, 0);  // the object level
  WriteVersion(m, 0);
  WriteInteger(m, 9);
  for (const TQLRadaBodu* row : {r.Deformace.get(), r.Pootoceni.get(), r.Posouvajici.get(), r.Moment.get(),
                                 r.Napeti.get()})
    WriteObject(m, row, 0);
  for (int i = 0; i < 7; ++i) WriteDouble(m, i);
  {
    velt::TStreamAdapter a(m);
    WritePersistObject(&a, r.Checks.Get());
  }
  const auto* p = static_cast<const std::uint8_t*>(m.Memory());
  auto back = Read({p, p + m.GetSize()});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Hodnota, 9);
  EXPECT_DOUBLE_EQ(back->MaxAbsMoment, 6);
  EXPECT_EQ(back->Napeti->GetCount(), 2);
  EXPECT_EQ(back->Seznam1->GetCount(), 0);
  EXPECT_EQ(back->Seznam3->GetCount(), 0);
}

TEST(OutputRecord, EnvelopesTakeTheExtremesOfBothRecords) {
  TVystupy_MKP a, b, lo, hi;
  Fill(*a.Moment, {{0, 10}, {4, -2}});
  Fill(*b.Moment, {{0, 4}, {4, -6}});
  Fill(*a.Deformace, {{0, 1}, {4, 3}});
  Fill(*b.Deformace, {{0, 2}, {4, -1}});
  for (TVystupy_MKP* r : {&lo, &hi}) {
    Fill(*r->Moment, {{0, 4}, {4, -6}});
    Fill(*r->Deformace, {{0, 2}, {4, -1}});
  }
  a.Envelope(lo, hi);
  EXPECT_DOUBLE_EQ(hi.MaxMoment, 10);
  EXPECT_DOUBLE_EQ(lo.MinMoment, -6);
  EXPECT_DOUBLE_EQ(lo.MaxAbsMoment, 6);
  EXPECT_DOUBLE_EQ(hi.MaxAbsMoment, 10);
  EXPECT_DOUBLE_EQ(hi.ExtDeformace, 3);
  EXPECT_DOUBLE_EQ(lo.ExtDeformace, -1);
}

}  // namespace

#include "QL_PrubehTabulka.h"

namespace {

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> out;
  std::string line;
  for (char c : Text) {
    if (c == '\n') {
      out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

TEST(CourseTable, StepsGiveTwoLinesAndShortRowsDashes) {
  TQLRadaBodu depth, moment;
  Fill(depth, {{0, 0}, {2, 0}, {4, 0}});
  // The moment row jumps at x = 2 (two points there, their sides by the flag) and ends at x = 2.
  const TBodRady a = MakeBodRady(true, 0, 1.5), b = MakeBodRady(true, 2, 3.0), c = MakeBodRady(false, 2, -1.0);
  moment.Add(&a);
  moment.Add(&b);
  moment.Add(&c);
  auto doc = velt::report::CoVeltMemVystup::Create();
  std::array<std::string, 16> h{};
  h[0] = "z";
  h[1] = "h";
  h[2] = "M";
  WriteCourseTable(depth, &moment, nullptr, doc.Get(), false, h, nullptr, nullptr, nullptr);
  std::string text;
  doc->GetText(&text);
  const auto lines = Lines(text);
  int at2 = 0, dashes = 0, three = 0, minusOne = 0;
  for (const std::string& l : lines) {
    if (l.find("2.00") != std::string::npos && l.find("2.00") < 8) ++at2;
    if (l.find(" - ") != std::string::npos || (l.size() > 1 && l.substr(l.size() - 2) == " -")) ++dashes;
    if (l.find("3.00") != std::string::npos) ++three;
    if (l.find("-1.00") != std::string::npos) ++minusOne;
  }
  EXPECT_EQ(at2, 2) << text;      // the step's two sides
  EXPECT_EQ(three, 1) << text;
  EXPECT_EQ(minusOne, 1) << text;
  EXPECT_EQ(dashes, 2) << text;   // x = 4 lies beyond the moment row; the step's far side has
                                  // no depth point of its flag
}

// A depth of the first row whose step lost its other side at the row's end, met by a plain point
// of another row, is one line: the entered subgrade rows of a beam, a pressure row starting at
// the top with a step.
TEST(CourseTable, AnEndDepthMetByAPlainPointIsOneLine) {
  TQLRadaBodu first, second;
  for (const TBodRady& p : {MakeBodRady(true, 0, 5.0), MakeBodRady(false, 0, 7.0), MakeBodRady(true, 4, 8.0),
                            MakeBodRady(true, 10, 9.0), MakeBodRady(false, 10, 10.0)})
    first.Add(&p);
  for (const TBodRady& p : {MakeBodRady(true, 0, 1.0), MakeBodRady(false, 10, 3.0)}) second.Add(&p);
  auto doc = velt::report::CoVeltMemVystup::Create();
  std::array<std::string, 16> h{};
  h[0] = "x";
  h[1] = "C1";
  h[2] = "C2";
  WriteCourseTable(first, &second, nullptr, doc.Get(), false, h, nullptr, nullptr, nullptr);
  std::string text;
  doc->GetText(&text);
  // The lines by their depth, the first word of each.
  std::map<std::string, std::vector<std::string>> lines;
  for (const std::string& l : Lines(text)) {
    std::istringstream words(l);
    std::string depth, value;
    words >> depth;
    std::vector<std::string> values;
    while (words >> value) values.push_back(value);
    lines[depth].push_back(values.empty() ? "" : values[0] + " " + (values.size() > 1 ? values[1] : ""));
  }
  // The lines keep the values of the sides left: 7 and 1 at the top, 9 and 3 at the foot.
  EXPECT_EQ(lines["0.00"], std::vector<std::string>{"7.00 1.00"}) << text;
  EXPECT_EQ(lines["4.00"].size(), 1u) << text;
  EXPECT_EQ(lines["10.00"], std::vector<std::string>{"9.00 3.00"}) << text;
}

// Interpolated, a row that starts below a depth of another leaves a dash there, as one that ends
// above it does; asked for a value outside it, it raised an internal error.
TEST(CourseTable, AnInterpolatedRowOutsideADepthShowsADash) {
  TQLRadaBodu first, second;
  Fill(first, {{-1, 1}, {0, 2}, {4, 3}, {6, 4}});
  Fill(second, {{0, 10}, {4, 30}});
  auto doc = velt::report::CoVeltMemVystup::Create();
  std::array<std::string, 16> h{};
  h[0] = "x";
  h[1] = "C1";
  h[2] = "C2";
  WriteCourseTable(first, &second, nullptr, doc.Get(), true, h, nullptr, nullptr, nullptr);
  std::string text;
  doc->GetText(&text);
  int dashes = 0, interpolated = 0;
  for (std::string l : Lines(text)) {
    l.erase(0, l.find_first_not_of(' '));
    if (l.find(" -") != std::string::npos && (l.find("-1.00") == 0 || l.find("6.00") == 0)) ++dashes;
    if (l.find("0.00") == 0 && l.find("10.00") != std::string::npos) ++interpolated;
  }
  EXPECT_EQ(dashes, 2) << text;
  EXPECT_EQ(interpolated, 1) << text;
}

}  // namespace
