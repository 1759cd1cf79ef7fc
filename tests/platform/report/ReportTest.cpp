/*
 * Builds report documents through the writer interface and checks them as rendered text, as a
 * structured body and as saved bytes. Reports consist of blocks and sections; section ticks decide
 * what is rendered, and the checks object takes them from one report and applies them to the next.
 * Further tests cover the coloured line list, the tree of ticked nodes that writes itself into a
 * document, and the page settings and header texts of the print administration. Damaged streams
 * recur throughout: loading must refuse them by a result code and not crash or allocate what they
 * claim.
 */
#include "ComStreams.h"
#include "MemVystup.h"
#include "PrintAdmin.h"
#include "ReportStreamFuzz.h"
#include "../../support/PeakMemory.h"
#include "SampleReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace velt::report;
using velt::com::ComPtr;
using velt::com::IStream;
using velt::com::S_OK;

namespace {

// Renders the document as it stands now, ticks included, so calling it before and after a change
// shows the effect of that change.
std::string TextOf(IVeltVystup* doc) {
  std::string text;
  EXPECT_EQ(doc->GetText(&text), S_OK);
  return text;
}

TEST(ReportDocument, EveryKindOfElementRendersAsPlainText) {
  auto doc = CoVeltMemVystup::Create();
  sample::WriteSampleReport(doc.Get());
  EXPECT_EQ(TextOf(doc.Get()), sample::kSampleText);
}

TEST(ReportDocument, StylesAreKeptPerRun) {
  auto doc = CoVeltMemVystup::Create();
  sample::WriteSampleReport(doc.Get());
  const Body& body = *BodyOf(doc.Get());
  // The block indexes follow the order in which the sample report writes its elements. std::get
  // throws when a block is of another kind, so inserting an element into the sample breaks the
  // test here and not with a misleading style.
  const auto& title = std::get<Line>(body.blocks[0]);
  EXPECT_TRUE(title.paragraph);
  EXPECT_EQ(title.runs[0].style.size, 13);
  EXPECT_EQ(title.runs[0].style.colour, 0xFF0000u);
  EXPECT_TRUE(title.runs[0].style.bold);
  const auto& heading = std::get<Line>(body.blocks[1]);
  EXPECT_TRUE(heading.heading);
  const auto& mixed = std::get<Line>(body.blocks[2]);
  // A line is split into runs where the style changes: plain text, a bold part and the text after
  // it make three.
  ASSERT_EQ(mixed.runs.size(), 3u);
  EXPECT_FALSE(mixed.runs[0].style.bold);
  EXPECT_TRUE(mixed.runs[1].style.bold);
  EXPECT_EQ(std::get<Line>(body.blocks[3]).runs[0].style.colour, 0x0000FFu);
  const auto& table = std::get<Table>(body.blocks[5]);
  EXPECT_EQ(table.header_rows, 2);
  EXPECT_EQ(table.columns[2].align, AlignRight);
  // Header rows count among the rows: with two of them, rows 0 and 1 are the header and row 2 is
  // the first with data, which no longer has the header's colour.
  EXPECT_EQ(table.rows[0].cells[0].lines[0].runs[0].style.colour, 0xFF0000u);
  EXPECT_EQ(table.rows[2].cells[0].lines[0].runs[0].style.colour, 0u);
}

TEST(ReportDocument, FormatCodesResolveToLetters) {
  // The codes \^ and \_ raise and lower the text up to \-, and \S switches to symbol letters until
  // \N. Digits and the minus sign have raised characters, so "10\^-6\-" becomes 10⁻⁶, while "ef"
  // keeps a caret before it to stay readable. Lowered text is written plainly, a doubled backslash
  // gives one, and a single one at the end is kept.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"kN/m\\^3\\-", "kN/m³"},
      {"\\Sf\\N = 30°", "φ = 30°"},
      {"I\\_y\\- [m\\^4\\-]", "Iy [m⁴]"},
      {"[\\S°\\N]", "[°]"},
      {"10\\^-6\\-", "10⁻⁶"},
      {"E\\^ef\\-", "E^ef"},
      {"c:\\\\data", "c:\\data"},
      {"konec\\", "konec\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainText(c.in), c.out) << c.in;
}

TEST(ReportDocument, LooseCallsStillGiveAReadableReport) {
  // Rows and cells without a table open one; a line inside a table outside a cell spans the row;
  // closing calls without an opening one are ignored; an unended text is kept.
  auto doc = CoVeltMemVystup::Create();
  doc->EndTable();
  doc->EndRow();
  doc->EndListItem();
  // This first cell opens the table and the row that it needs; the second BeginCell ends the first
  // cell, and EndRow ends the second.
  doc->BeginCell();
  doc->WriteText("a");
  doc->BeginCell();
  doc->WriteText("bb");
  doc->EndRow();
  doc->WriteLine("přes celý řádek");
  doc->EndTable();
  doc->BeginListItem();
  doc->WriteText("položka");
  doc->WriteText("bez konce");
  EXPECT_EQ(TextOf(doc.Get()), "a  bb\npřes celý řádek\n  - položkabez konce\n");
  // Values out of range are answered with an error: a negative column, 1000 columns, a font size
  // of 0.
  EXPECT_NE(doc->SetColumn(-1, "1", 1, 0), S_OK);
  EXPECT_NE(doc->SetColumnCount(1000), S_OK);
  EXPECT_NE(doc->SetFontSize(0), S_OK);
}

TEST(ReportDocument, SectionsWithoutTheirOwnDocumentFollowOneAnother) {
  auto doc = CoVeltMemVystup::Create();
  doc->WriteLine("úvod");
  // With a null document the section has none of its own, so the lines that follow are still
  // written through doc and land in the section. The next AddSection closes this one, and
  // EndSection returns to the top level.
  doc->AddSection("Výsledný tlak", 19, nullptr);
  doc->WriteLine("tlak");
  doc->AddSection("Výsledné síly", 5, nullptr);
  doc->WriteLine("síly");
  doc->EndSection();
  doc->WriteLine("závěr");
  auto children = doc.As<IReportChildren>();
  std::int32_t count = 0;
  children->GetCount(&count);
  EXPECT_EQ(count, 2);  // both at the top level, not nested
  // The section titles do not appear in the plain text; only the written lines do.
  EXPECT_EQ(TextOf(doc.Get()), "úvod\ntlak\nsíly\nzávěr\n");

  // Clearing the tick of a section leaves it out of the report.
  ComPtr<velt::com::IUnknown> second;
  children->GetItem(1, second.Put());
  auto item = second.As<IReportItem>();
  std::string title;
  item->GetTitle(&title);
  EXPECT_EQ(title, "Výsledné síly");
  item->SetPrinted(0);
  EXPECT_EQ(TextOf(doc.Get()), "úvod\ntlak\nzávěr\n");
  // The count is 2, so index 2 is already past the end.
  EXPECT_NE(children->GetItem(2, second.Put()), S_OK);
}

TEST(MemVystup, SavedOutputReadsBackTheSame) {
  auto doc = CoVeltMemVystup::Create();
  doc->SetTitle("Výpočet 1");
  doc->SetKind(8);
  sample::WriteSampleReport(doc.Get());
  auto persist = doc.As<velt::com::IPersistStream>();
  ASSERT_TRUE(persist);
  ComPtr<IStream> stream = velt::com::CreateMemoryStream();
  ASSERT_EQ(persist->Save(stream.Get(), true), S_OK);
  // Save was told to clear the changed mark, so the document reports itself as unchanged right
  // after it.
  EXPECT_EQ(persist->IsDirty(), velt::com::S_FALSE);
  stream->Write("x", 1, nullptr);  // whatever follows in the file stays unread
  // Writing left the position at the end, and Load starts from the current position.
  stream->Seek(0, velt::com::SeekOrigin::Set, nullptr);

  auto copy = CoVeltMemVystup::Create();
  ASSERT_EQ(copy.As<velt::com::IPersistStream>()->Load(stream.Get()), S_OK);
  EXPECT_EQ(TextOf(copy.Get()), sample::kSampleText);
  std::string title;
  copy->GetTitle(&title);
  std::int32_t kind = 0;
  copy->GetKind(&kind);
  EXPECT_EQ(title, "Výpočet 1");
  EXPECT_EQ(kind, 8);
  const auto& picture = std::get<Picture>(BodyOf(copy.Get())->blocks[7]);
  EXPECT_EQ(picture.data.size(), sizeof sample::kPixelPng);
  std::uint64_t position = 0;
  // A move by 0 from the current position changes nothing and reports where Load stopped.
  stream->Seek(0, velt::com::SeekOrigin::Current, &position);
  // All but the one extra byte was consumed: Load takes exactly its own part, so other data can
  // follow it in the same file.
  EXPECT_EQ(position + 1, velt::com::MemoryStreamBytes(stream.Get()).size());
}

TEST(MemVystup, DamagedSavedOutputIsRefusedAndLeavesTheDocument) {
  auto doc = CoVeltMemVystup::Create();
  sample::WriteSampleReport(doc.Get());
  ComPtr<IStream> stream = velt::com::CreateMemoryStream();
  doc.As<velt::com::IPersistStream>()->Save(stream.Get(), true);
  std::vector<std::uint8_t> bytes = velt::com::MemoryStreamBytes(stream.Get());

  auto target = CoVeltMemVystup::Create();
  target->WriteLine("původní");
  // Loads into the same target each time, so a refused attempt must leave it fit for the next one.
  // The bytes are taken by value because the stream is given them to keep.
  auto load = [&](std::vector<std::uint8_t> data) {
    ComPtr<IStream> s = velt::com::CreateMemoryStream(std::move(data));
    return target.As<velt::com::IPersistStream>()->Load(s.Get());
  };
  // Every truncation fails.
  for (std::size_t n = 0; n < bytes.size(); n += 7)
    EXPECT_NE(load({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)}), S_OK) << n;
  // Flipping bytes of the body never crashes; those that break the layout are refused.
  for (std::size_t i = 10; i < bytes.size(); i += 3) {
    auto damaged = bytes;
    damaged[i] ^= 0xFF;
    // The result is not checked because some changed bytes, a letter of a text for example, still
    // give a valid document.
    load(damaged);
  }
  // A huge count in the header is refused before anything is allocated.
  auto huge = bytes;
  // Bytes 6 to 9 hold the length of the block that follows, lowest byte first; here they claim
  // about 4 GiB.
  huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
  EXPECT_NE(load(huge), S_OK);
  // The target may have taken over one of the altered documents above, so a new one is needed to
  // show that a refused load keeps the old text.
  auto fresh = CoVeltMemVystup::Create();
  fresh->WriteLine("původní");
  ComPtr<IStream> bad = velt::com::CreateMemoryStream({'V', 'R', 'P', 'T', 9, 0, 0, 0, 0, 0});
  EXPECT_NE(fresh.As<velt::com::IPersistStream>()->Load(bad.Get()), S_OK);
  EXPECT_EQ(TextOf(fresh.Get()), "původní\n");
}

TEST(MemVystup, ADamagedLengthAllocatesNoMoreThanTheStreamHolds) {
  // 600 bytes that claim a block of almost 256 MiB.
  std::vector<std::uint8_t> bytes(600, 0);
  // The last four bytes are 0x0FFFFFF0, lowest first: 268435440, which is 16 bytes short of 256
  // MiB.
  const std::uint8_t head[] = {'V', 'R', 'P', 'T', 1, 0, 0xF0, 0xFF, 0xFF, 0x0F};
  std::copy(std::begin(head), std::end(head), bytes.begin());
  auto doc = CoVeltMemVystup::Create();
  const long before = velt::test::PeakResidentKiB(true);
  ComPtr<IStream> s = velt::com::CreateMemoryStream(std::move(bytes));
  EXPECT_NE(doc.As<velt::com::IPersistStream>()->Load(s.Get()), S_OK);
  // The limit is 64 MiB in KiB. It leaves room for ordinary growth but not for filling a block of
  // the claimed size.
  EXPECT_LT(velt::test::PeakResidentKiB(false) - before, 64 * 1024);
}

TEST(ReportStreamFuzzCorpus, SeedsAndSavedReportsReadWithoutCrashing) {
  // The fuzzer's seeds, and a saved report and set of checks with every kind of element: whole
  // and cut anywhere, each reads or is refused, and what reads saves back to the same bytes.
  std::vector<std::vector<std::uint8_t>> inputs;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz")) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_GE(inputs.size(), 3u);
  auto doc = CoVeltMemVystup::Create();
  sample::WriteSampleReport(doc.Get());
  std::vector<std::uint8_t> saved = velt::fuzz::SavedBytes(doc.Get());
  // A fuzzer input has one byte ahead of the stream that tells what it holds: 0 here for a report,
  // and 1 below for a set of checks.
  saved.insert(saved.begin(), 0);
  inputs.push_back(saved);
  auto checks = CoVeltMemVystupChecks::Create();
  saved = velt::fuzz::SavedBytes(checks.Get());
  saved.insert(saved.begin(), 1);
  inputs.push_back(saved);
  // Nothing is compared here: each shortened input passes if the reader returns normally from it.
  for (const auto& bytes : inputs)
    for (std::size_t n = 0; n <= bytes.size(); n += 5) velt::fuzz::ReportStreamInput(bytes.data(), n);
}

TEST(MemVystupChecks, TakeAndApplyFollowTheSectionKinds) {
  auto first = CoVeltMemVystup::Create();
  first->AddSection("Vstupy", 1, nullptr);
  first->WriteLine("vstupy");
  first->AddSection("Posouzení", 6, nullptr);
  first->WriteLine("posouzení");
  first->EndSection();
  ComPtr<velt::com::IUnknown> node;
  first.As<IReportChildren>()->GetItem(0, node.Put());
  // Only "Vstupy" is unticked, so kind 1 is the one that has to stay out of later reports.
  node.As<IReportItem>()->SetPrinted(0);

  auto checks = CoVeltMemVystupChecks::Create();
  ASSERT_EQ(checks->Take(first.Get()), S_OK);

  // Saved and read back with the stage, then applied to the next report of the same record.
  ComPtr<IStream> stream = velt::com::CreateMemoryStream();
  checks.As<velt::com::IPersistStream>()->Save(stream.Get(), true);
  stream->Seek(0, velt::com::SeekOrigin::Set, nullptr);
  auto loaded = CoVeltMemVystupChecks::Create();
  ASSERT_EQ(loaded.As<velt::com::IPersistStream>()->Load(stream.Get()), S_OK);

  // Holds the same kinds in another order, plus a new kind 7. The mark must find "Vstupy" by its
  // kind although it now comes second, and the section without a mark stays ticked.
  auto next = CoVeltMemVystup::Create();
  next->AddSection("Posouzení", 6, nullptr);
  next->WriteLine("posouzení 2");
  next->AddSection("Vstupy", 1, nullptr);
  next->WriteLine("vstupy 2");
  next->AddSection("Nová část", 7, nullptr);
  next->WriteLine("nové");
  ASSERT_EQ(loaded->Apply(next.Get()), S_OK);
  EXPECT_EQ(TextOf(next.Get()), "posouzení 2\nnové\n");

  // Clear drops the marks as well, so the same kind is printed again.
  loaded->Clear();
  auto again = CoVeltMemVystup::Create();
  again->AddSection("Vstupy", 1, nullptr);
  again->WriteLine("vstupy 3");
  loaded->Apply(again.Get());
  EXPECT_EQ(TextOf(again.Get()), "vstupy 3\n");
}

// A report shown with its ticks as they were built stores no marks, however often it is shown; a
// tick the user changed is stored, and a tick changed back stays stored with its new value.
TEST(MemVystupChecks, OnlyTicksTheUserChangedAreStored) {
  auto checks = CoVeltMemVystupChecks::Create();
  const std::vector<std::uint8_t> empty = velt::fuzz::SavedBytes(checks.Get());
  // Builds an identical report afresh each time, with both sections ticked, as a record does
  // whenever it is shown again.
  auto report = [] {
    auto doc = CoVeltMemVystup::Create();
    doc->AddSection("Vstupy", 1, nullptr);
    doc->WriteLine("vstupy");
    doc->AddSection("Výsledky", 2, nullptr);
    doc->WriteLine("výsledky");
    doc->EndSection();
    return doc;
  };
  for (int shown = 0; shown < 3; ++shown) {
    auto doc = report();
    // Apply comes before Take, as when a report is shown and then closed. The saved bytes must
    // equal those of an unused object after every round, so neither call may leave a mark behind.
    ASSERT_EQ(checks->Apply(doc.Get()), S_OK);
    ASSERT_EQ(checks->Take(doc.Get()), S_OK);
    EXPECT_EQ(velt::fuzz::SavedBytes(checks.Get()), empty) << shown;
  }
  // Unticked: "Vstupy" is left out of the next report.
  auto doc = report();
  checks->Apply(doc.Get());
  ComPtr<velt::com::IUnknown> node;
  doc.As<IReportChildren>()->GetItem(0, node.Put());
  node.As<IReportItem>()->SetPrinted(0);
  checks->Take(doc.Get());
  const std::vector<std::uint8_t> unticked = velt::fuzz::SavedBytes(checks.Get());
  // One mark takes five bytes, so exactly one of the two sections was stored.
  EXPECT_EQ(unticked.size(), empty.size() + 5);
  auto next = report();
  checks->Apply(next.Get());
  EXPECT_EQ(TextOf(next.Get()), "výsledky\n");
  // Shown again as it now is: the stored marks stay as they are.
  checks->Take(next.Get());
  EXPECT_EQ(velt::fuzz::SavedBytes(checks.Get()), unticked);
}

// The check report written again replaces the one written before and keeps the stored marks.
TEST(MemVystupChecks, AReportWrittenAgainReplacesTheOneBefore) {
  auto checks = CoVeltMemVystupChecks::Create();
  auto first = CoVeltMemVystup::Create();
  first->AddSection("Vstupy", 1, nullptr);
  first->WriteLine("vstupy");
  ComPtr<velt::com::IUnknown> node;
  first.As<IReportChildren>()->GetItem(0, node.Put());
  node.As<IReportItem>()->SetPrinted(0);
  checks->Take(first.Get());
  // The writer interface belongs to the same object, so lines written through doc become its check
  // report.
  auto doc = checks.As<IVeltVystup>();
  for (int written = 0; written < 2; ++written) {
    // ClearReport empties only the text. Without it the second round would append the line again,
    // and with Clear the stored marks would be lost too.
    ASSERT_EQ(checks->ClearReport(), S_OK);
    doc->WriteLine("Zeď na překlopení VYHOVUJE");
  }
  EXPECT_EQ(TextOf(doc.Get()), "Zeď na překlopení VYHOVUJE\n");
  auto next = CoVeltMemVystup::Create();
  next->AddSection("Vstupy", 1, nullptr);
  next->WriteLine("vstupy");
  checks->Apply(next.Get());
  // The mark taken before both rounds is still there, and the only section of this report stays
  // out, so nothing is left to print.
  EXPECT_EQ(TextOf(next.Get()), "");
}

TEST(MemVystupChecks, CarriesTheCheckReportIntoTheReport) {
  auto checks = CoVeltMemVystupChecks::Create();
  auto doc = checks.As<IVeltVystup>();
  ASSERT_TRUE(doc);
  doc->WriteLine("Posouzení celé zdi:");
  doc->WriteLine("Zeď na překlopení VYHOVUJE");
  std::string title;
  // No title was set, so the object answers with the first line of its check report.
  checks.As<IReportItem>()->GetTitle(&title);
  EXPECT_EQ(title, "Posouzení celé zdi:");

  auto report = CoVeltMemVystup::Create();
  ASSERT_EQ(checks.As<IProvideVypis>()->WriteVypis(report.Get(), 0), S_OK);
  // A null document is accepted and answered with success; nothing is written.
  EXPECT_EQ(checks.As<IProvideVypis>()->WriteVypis(nullptr, 0), S_OK);
  EXPECT_EQ(TextOf(report.Get()), "Posouzení celé zdi:\nZeď na překlopení VYHOVUJE\n");

  ComPtr<IStream> stream = velt::com::CreateMemoryStream();
  checks.As<velt::com::IPersistStream>()->Save(stream.Get(), true);
  stream->Seek(0, velt::com::SeekOrigin::Set, nullptr);
  auto loaded = CoVeltMemVystupChecks::Create();
  ASSERT_EQ(loaded.As<velt::com::IPersistStream>()->Load(stream.Get()), S_OK);
  EXPECT_EQ(TextOf(loaded.As<IVeltVystup>().Get()), "Posouzení celé zdi:\nZeď na překlopení VYHOVUJE\n");
  checks->Clear();
  EXPECT_EQ(TextOf(doc.Get()), "");
}

TEST(StringList, LinesKeepTheirColourAndStyle) {
  auto list = CoVeltStringList::Create();
  auto doc = list.As<IVeltVystup>();
  ASSERT_TRUE(doc);
  // Colour and style stay in force for the following lines until they are set again.
  doc->SetTextColor(0x008000);
  doc->SetBold(true);
  doc->WriteLine("Zeď na posunutí VYHOVUJE");
  doc->SetBold(false);
  doc->SetTextColor(0x0000FF);
  doc->WriteLine("Únosnost NEVYHOVUJE");
  // Add ignores the colour still set on the writer: the line gets colour 0 and no style.
  // AddColored takes both from its arguments instead.
  list->Add("prostý řádek");
  list->AddColored("podtržený", 0xFF0000, LineUnderline | LineItalic);
  std::int32_t count = 0;
  list->GetCount(&count);
  ASSERT_EQ(count, 4);
  struct Expect {
    const char* text;
    std::int32_t colour;
    bool bold, italic, underline;
  } expected[] = {{"Zeď na posunutí VYHOVUJE", 0x008000, true, false, false},
                  {"Únosnost NEVYHOVUJE", 0x0000FF, false, false, false},
                  {"prostý řádek", 0, false, false, false},
                  {"podtržený", 0xFF0000, false, true, true}};
  for (std::int32_t i = 0; i < 4; ++i) {
    std::string text;
    // Starts at a value that none of the lines has, so a call that leaves it untouched shows up as
    // a mismatch.
    std::int32_t colour = -1;
    bool b, it, u;
    list->GetLine(i, &text);
    list->GetColor(i, &colour);
    list->GetStyle(i, &b, &it, &u);
    EXPECT_EQ(text, expected[i].text);
    EXPECT_EQ(colour, expected[i].colour);
    EXPECT_EQ(b, expected[i].bold) << i;
    EXPECT_EQ(it, expected[i].italic) << i;
    EXPECT_EQ(u, expected[i].underline) << i;
  }
  std::string text;
  EXPECT_NE(list->GetLine(4, &text), S_OK);
  EXPECT_NE(list->GetLine(-1, &text), S_OK);
  list->ClearLines();
  list->GetCount(&count);
  EXPECT_EQ(count, 0);
}

// A node of a report tree as the model objects implement it.
class Node final : public velt::com::ComObject<Node, IReportItem, IProvideVypis, IReportChildren> {
 public:
  Node(std::string title, bool printed) : title_(std::move(title)), printed_(printed) {}
  std::vector<ComPtr<velt::com::IUnknown>> children;
  HRESULT GetPrinted(std::int16_t* p) override {
    *p = printed_ ? -1 : 0;
    return S_OK;
  }
  HRESULT SetPrinted(std::int16_t p) override {
    printed_ = p != 0;
    return S_OK;
  }
  HRESULT GetSubCount(std::int32_t* k) override {
    *k = 0;
    return S_OK;
  }
  HRESULT GetTitle(std::string* t) override {
    *t = title_;
    return S_OK;
  }
  HRESULT WriteVypis(IVeltVystup* doc, std::int32_t) override {
    if (doc) doc->WriteLine(title_.c_str());
    return S_OK;
  }
  HRESULT GetCount(std::int32_t* c) override {
    *c = static_cast<std::int32_t>(children.size());
    return S_OK;
  }
  // Adds a reference for the caller, who releases it. An empty place gives success with a null
  // item, so callers have to check the item as well as the result. The index is used as given and
  // must be below GetCount.
  HRESULT GetItem(std::int32_t i, velt::com::IUnknown** item) override {
    *item = children[static_cast<std::size_t>(i)].Get();
    if (*item) (*item)->AddRef();
    return S_OK;
  }

 private:
  std::string title_;
  bool printed_;
};

TEST(ReportTree, TickedNodesWriteDepthFirstAndClearedOnesSkipTheirSubtree) {
  ComPtr<Node> root(new Node("Dokument", true));
  ComPtr<Node> a(new Node("Zeminy", true));
  ComPtr<Node> b(new Node("Fáze 1", false));
  ComPtr<Node> b1(new Node("Výsledky fáze 1", true));
  ComPtr<Node> c(new Node("Fáze 2", true));
  ComPtr<Node> c1(new Node("Výsledky fáze 2", true));
  // Node has several interface bases, each leading to IUnknown, so the cast has to choose one of
  // them.
  b->children.push_back(ComPtr<velt::com::IUnknown>(static_cast<IReportItem*>(b1.Get())));
  c->children.push_back(ComPtr<velt::com::IUnknown>(static_cast<IReportItem*>(c1.Get())));
  for (auto* n : {a.Get(), b.Get(), c.Get()})
    root->children.push_back(ComPtr<velt::com::IUnknown>(static_cast<IReportItem*>(n)));
  root->children.push_back(nullptr);  // a place not offered now

  auto doc = CoVeltMemVystup::Create();
  // "Výsledky fáze 1" is ticked itself but lies under the cleared "Fáze 1", so neither is written.
  // The empty place is passed over without an error.
  ASSERT_EQ(WriteReportTree(static_cast<IReportItem*>(root.Get()), doc.Get()), S_OK);
  EXPECT_EQ(TextOf(doc.Get()), "Dokument\nZeminy\nFáze 2\nVýsledky fáze 2\n");

  ReportTreeNode tree = ReadReportTree(static_cast<IReportItem*>(root.Get()));
  // Three and not four: the empty place gets no entry, so from there on positions in this tree can
  // differ from those in the node.
  ASSERT_EQ(tree.children.size(), 3u);
  EXPECT_EQ(tree.children[1].title, "Fáze 1");
  EXPECT_FALSE(tree.children[1].printed);
  tree.children[1].printed = true;
  tree.children[0].printed = false;
  // The tree read above is a copy, so the changed ticks reach the nodes only through this call.
  StoreReportTreeFlags(tree);
  doc->Clear();
  WriteReportTree(static_cast<IReportItem*>(root.Get()), doc.Get());
  EXPECT_EQ(TextOf(doc.Get()), "Dokument\nFáze 1\nVýsledky fáze 1\nFáze 2\nVýsledky fáze 2\n");

  // A tree that contains itself is refused instead of recursing for ever.
  c1->children.push_back(ComPtr<velt::com::IUnknown>(static_cast<IReportItem*>(root.Get())));
  doc->Clear();
  EXPECT_NE(WriteReportTree(static_cast<IReportItem*>(root.Get()), doc.Get()), S_OK);
  // The ring also consists of counted references. Unless it is opened again, none of its nodes
  // would reach a count of zero and be freed.
  c1->children.clear();
}

TEST(ReportTree, AMemoryOutputWritesItselfIntoTheReport) {
  auto output = CoVeltMemVystup::Create();
  output->SetTitle("Varianta 1");
  sample::WriteSampleReport(output.Get());
  auto report = CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReportTree(output.Get(), report.Get()), S_OK);
  EXPECT_EQ(TextOf(report.Get()), sample::kSampleText);
  // The copy keeps the structure: the section is still a section of the report.
  EXPECT_TRUE(std::holds_alternative<Section>(BodyOf(report.Get())->blocks.back()));
}

TEST(PrintAdmin, SettingsBlocksReadBackAndBadBlocksAreRefused) {
  RegisterReportClasses();
  auto admin = CoVeltPrintAdmin::Create();
  ASSERT_TRUE(admin);
  admin->SetPageOrientation(0, 1);
  admin->SetFirstPageNumber(1, 5);
  // -1 is the COM value for true.
  admin->SetThinInBlack(0, -1);
  admin->SetFirma("Projekce Horák s.r.o.");
  ComPtr<IStream> stream = velt::com::CreateMemoryStream();
  // The two settings blocks follow each other in one stream and must be loaded in the same order.
  ASSERT_EQ(admin->SaveSettings(0, stream.Get()), S_OK);
  ASSERT_EQ(admin->SaveSettings(1, stream.Get()), S_OK);
  auto bytes = velt::com::MemoryStreamBytes(stream.Get());

  auto other = NewPrintAdmin();
  stream->Seek(0, velt::com::SeekOrigin::Set, nullptr);
  ASSERT_EQ(other->LoadSettings(0, stream.Get()), S_OK);
  ASSERT_EQ(other->LoadSettings(1, stream.Get()), S_OK);
  EXPECT_EQ(GetPageSetup(other.Get(), 0), GetPageSetup(admin.Get(), 0));
  EXPECT_EQ(GetPageSetup(other.Get(), 1), GetPageSetup(admin.Get(), 1));
  std::string firma;
  other->GetFirma(&firma);
  EXPECT_EQ(firma, "Projekce Horák s.r.o.");

  // A landscape graphic page leaves the header and footer bands outside the drawing area.
  std::int32_t l, t, r, b;
  admin->GetPrintArea(&l, &t, &r, &b);
  // The units are hundredths of a millimetre: a landscape A4 sheet is 29700 by 21000, and each
  // margin is 1500. The right edge is therefore 28200, while the top and bottom give up their
  // bands as well.
  EXPECT_EQ(r, 29700 - 1500);
  EXPECT_EQ(b, 21000 - 1500 - kFooterBand);
  EXPECT_EQ(t, 1500 + kHeaderBand);

  auto fresh = NewPrintAdmin();
  // The cuts end before half of the buffer, which keeps them within the first of the two blocks,
  // so no complete block can be read.
  for (std::size_t n = 0; n + 1 < bytes.size() / 2; n += 5) {
    ComPtr<IStream> cut = velt::com::CreateMemoryStream({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)});
    EXPECT_NE(fresh->LoadSettings(0, cut.Get()), S_OK);
  }
  auto bad = bytes;
  bad[9] = 7;  // orientation 7
  ComPtr<IStream> s = velt::com::CreateMemoryStream(bad);
  EXPECT_NE(fresh->LoadSettings(0, s.Get()), S_OK);
  // After all the refused loads the settings are still the defaults: nothing may be taken over
  // from a block before the whole of it has been accepted.
  EXPECT_EQ(GetPageSetup(fresh.Get(), 0), PageSetup{});
  EXPECT_NE(fresh->SetPageOrientation(2, 0), S_OK);
  EXPECT_NE(fresh->SetPageOrientation(0, 3), S_OK);
}

// Stands for a window that supplies print texts: a file name for kind 0, a description for kind 1
// and an empty text for the rest.
class Provider final : public velt::com::ComObject<Provider, IPrintTextProvider> {
 public:
  int changed = 0;
  HRESULT GetPrintText(std::int32_t kind, std::int32_t, std::string* text) override {
    *text = kind == 0 ? "zed.gvz" : kind == 1 ? "Opěrná zeď u mostu" : "";
    return S_OK;
  }
  HRESULT PrintDataChanged() override {
    ++changed;
    return S_OK;
  }
};

TEST(PrintAdmin, HeaderTextsComeFromTheRegisteredWindowUntilItWithdraws) {
  auto admin = NewPrintAdmin();
  ComPtr<Provider> window(new Provider);
  admin->RegisterTextProvider(0, window.Get());
  admin->RegisterTextProvider(1, window.Get());
  std::string text;
  // The header text of print 1 is the provider's text of kind 1, while the job title is the text
  // of kind 0 for both prints.
  admin->GetHeaderText(1, 0, &text);
  EXPECT_EQ(text, "Opěrná zeď u mostu");
  admin->GetJobTitle(1, &text);
  EXPECT_EQ(text, "zed.gvz");
  admin->GetJobTitle(0, &text);
  EXPECT_EQ(text, "zed.gvz");
  // The withdrawal that a closing main window makes: kinds 1 and 0 with no provider.
  admin->RegisterTextProvider(1, nullptr);
  admin->GetHeaderText(0, 0, &text);
  EXPECT_EQ(text, "zed.gvz");  // still registered for the graphic print
  admin->RegisterTextProvider(0, nullptr);
  admin->GetHeaderText(1, 0, &text);
  EXPECT_EQ(text, "");
}

}  // namespace
