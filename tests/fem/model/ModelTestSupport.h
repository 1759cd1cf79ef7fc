#pragma once
// What the model tests share: a small document holding the lists the model objects refer to, a
// writer of byte fixtures by layout, a report document that renders what is written as lines of
// plain text (table rows as cells joined by "|" with the row's colour), and the Czech report
// texts of the units under test.

#include "Brenzo_Document.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "FClasses.h"
#include "QL_Rozhrani_2D.h"
#include "RtlStreams.h"
#include "String_Common.h"
#include "VeltVystup.h"
#include "../../support/CzechReportTexts.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace modeltest {

// A stage's item as its dialog enters it, with a length (a new item's 0 is the template's alone).
inline TBrenzoKotva* NewAnchor() {
  auto* k = new TBrenzoKotva();
  k->Delka = 5;
  return k;
}

class TestDocument : public IBrenzoDocument {
 public:
  TBrenzo_VolnyUzelList Uzly;
  TBrenzo_VolnaLinieList Linie;
  TQLRozhrani2DList Rozhrani;
  std::int32_t Modified = 0;

  TBrenzo_VolnyUzelList* GetVolneUzly() const override { return const_cast<TBrenzo_VolnyUzelList*>(&Uzly); }
  TBrenzo_VolnaLinieList* GetVolneLinie() const override { return const_cast<TBrenzo_VolnaLinieList*>(&Linie); }
  TQLRozhrani2DList* GetRozhrani() const override { return const_cast<TQLRozhrani2DList*>(&Rozhrani); }
  velt::fem::TQMKData* GetSitData() const override { return nullptr; }
  void SetModified(std::int32_t Value) override { Modified = Value; }
  // Whether the right (0) and the left (1) side of every line borders a region.
  bool RegionOnSide[2] = {true, true};
  bool HasRegionOnSide(const TBrenzo_LinieBase&, std::int32_t Side) const override { return RegionOnSide[Side == 1]; }

  std::int32_t AddPoint(double X, double Z) { return Uzly.Add(new TBrenzo_VolnyUzel(TXYPt{X, Z})); }
  // An interface through the points (its points count from 1).
  void AddInterface(const std::vector<TXYPt>& Points) {
    auto* row = new TQLRozhrani2D();
    bool first = true;
    for (const TXYPt& p : Points) {
      const TBodRady r = MakeBodRady(first, p.X, p.Y);
      first = false;
      row->Add(&r);
    }
    Rozhrani.Add(row);
  }
};

// Bytes of a stream fixture, written field by field as the layout gives them.
class Bytes {
 public:
  Bytes& I32(std::int32_t V) { return Raw(&V, 4); }
  Bytes& U8(std::uint8_t V) { return Raw(&V, 1); }
  Bytes& F64(double V) { return Raw(&V, 8); }
  Bytes& Pt(double X, double Y) { return F64(X).F64(Y); }
  Bytes& Str(const std::string& S) {
    I32(static_cast<std::int32_t>(S.size()));
    return Raw(S.data(), S.size());
  }
  Bytes& Set1(std::uint8_t V) { return I32(1).U8(V); }
  // A framework object's name and root level.
  Bytes& Object(const std::string& ClassName) { return Str(ClassName).I32(0); }
  Bytes& EmptyLongintList() { return Object("TLongintList").I32(0).I32(0).I32(0).I32(4).I32(0).I32(0); }
  Bytes& EmptyResults() { return Object("TDataVector").I32(0).I32(0).I32(0).I32(224).I32(0).I32(0); }
  // The line level of a new line (every field at its default), version 3.
  Bytes& DefaultLine(const std::string& ClassName) {
    Object(ClassName).I32(3).Set1(0).I32(0).I32(-1).I32(-1);
    EmptyLongintList().EmptyLongintList().EmptyLongintList();
    U8(0).U8(0).U8(0).U8(0).Pt(0, 0).Pt(0, 0).I32(0).I32(0).I32(1).I32(2).I32(0);
    Pt(0, 0).F64(velt::fem::UndefinedFloat()).U8(1).U8(0).I32(-1).EmptyResults().EmptyResults();
    return I32(2).Pt(0, 0).F64(0).F64(0).I32(0);
  }
  Bytes& Append(const Bytes& Other) {
    data_.insert(data_.end(), Other.data_.begin(), Other.data_.end());
    return *this;
  }
  Bytes& Raw(const void* P, std::size_t N) {
    const auto* b = static_cast<const std::uint8_t*>(P);
    data_.insert(data_.end(), b, b + N);
    return *this;
  }
  const std::vector<std::uint8_t>& Data() const { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

inline std::vector<std::uint8_t> StreamBytes(TMemoryStream& S) {
  const auto* p = static_cast<const std::uint8_t*>(S.Memory());
  return std::vector<std::uint8_t>(p, p + S.GetSize());
}

inline void Fill(TMemoryStream& S, const Bytes& B) {
  S.WriteBuffer(B.Data().data(), static_cast<std::int64_t>(B.Data().size()));
  S.SetPosition(0);
}

// Reads the fixture as one object of class T, checks that it wrote back byte for byte, and answers
// it.
template <class T>
std::unique_ptr<T> ReadBack(const Bytes& Fixture, std::vector<std::uint8_t>* Written = nullptr) {
  TMemoryStream in;
  Fill(in, Fixture);
  std::unique_ptr<T> object = velt::ReadObjectAs<T>(in, 0);
  if (in.GetPosition() != in.GetSize()) return nullptr;
  TMemoryStream out;
  WriteObject(out, object.get(), 0);
  if (Written) *Written = StreamBytes(out);
  return object;
}

// The report as plain text: lines as written, table rows as "blue: a|b|c" or "black: a|b|c",
// the end of the header as "---", columns as "columns: sample>|sample<" (> numeric, < text).
class TextReport : public velt::report::IVeltVystup {
 public:
  std::string Text;

  using HRESULT = velt::com::HRESULT;
  HRESULT QueryInterface(const velt::com::IID&, void**) override { return velt::com::E_NOINTERFACE; }
  velt::com::ULONG AddRef() override { return 1; }
  velt::com::ULONG Release() override { return 1; }

  HRESULT WriteText(const char* t) override {
    (in_cell_ ? cell_ : line_) += t ? t : "";
    return 0;
  }
  HRESULT WriteLine(const char* t) override {
    Text += line_ + (t ? t : "") + "\n";
    line_.clear();
    return 0;
  }
  HRESULT WriteParagraph(const char* t) override {
    Text += std::string("¶") + (t ? t : "") + "\n";
    return 0;
  }
  HRESULT BeginTable(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return 0; }
  HRESULT EndTable() override {
    Text += "[end of table]\n";
    return 0;
  }
  HRESULT SetColumnCount(std::int32_t n) override {
    columns_.assign(n, "");
    return 0;
  }
  HRESULT SetColumn(std::int32_t i, const char* sample, std::int32_t align, std::int32_t) override {
    if (i >= 0 && i < static_cast<std::int32_t>(columns_.size()))
      columns_[i] = std::string(sample) + (align == velt::report::AlignRight ? ">" : "<");
    if (i + 1 == static_cast<std::int32_t>(columns_.size())) {
      Text += "columns: ";
      for (std::size_t c = 0; c < columns_.size(); ++c) Text += (c ? "|" : "") + columns_[c];
      Text += "\n";
    }
    return 0;
  }
  HRESULT EndHeader() override {
    Text += "---\n";
    return 0;
  }
  HRESULT BeginRow() override {
    row_.clear();
    return 0;
  }
  HRESULT EndRow() override {
    Text += std::string(colour_ == 0xFF0000 ? "blue: " : colour_ == 0 ? "black: " : "other: ");
    for (std::size_t c = 0; c < row_.size(); ++c) Text += (c ? "|" : "") + row_[c];
    Text += "\n";
    return 0;
  }
  HRESULT BeginCell() override {
    in_cell_ = true;
    cell_.clear();
    return 0;
  }
  HRESULT EndCell() override {
    in_cell_ = false;
    row_.push_back(cell_);
    return 0;
  }
  HRESULT BeginList() override { return 0; }
  HRESULT EndList() override { return 0; }
  HRESULT SetCaptionStyle(bool) override { return 0; }
  HRESULT BeginListItem() override { return 0; }
  HRESULT SetTitleStyle(bool) override { return 0; }
  HRESULT EndListItem() override { return 0; }
  HRESULT AddSection(const char*, std::int32_t, IVeltVystup**) override { return 0; }
  HRESULT EndSection() override { return 0; }
  HRESULT AddPicture(const std::uint8_t*, std::uint32_t, std::int32_t, std::int32_t, const char*) override {
    return 0;
  }
  HRESULT SetBold(bool) override { return 0; }
  HRESULT SetItalic(bool) override { return 0; }
  HRESULT SetUnderline(bool) override { return 0; }
  HRESULT SetFontSize(std::int32_t) override { return 0; }
  HRESULT SetFontName(const char*) override { return 0; }
  HRESULT SetParagraph(bool) override { return 0; }
  HRESULT SetTextColor(std::int32_t c) override {
    colour_ = c;
    return 0;
  }
  HRESULT Clear() override { return 0; }
  HRESULT SetHeadingStyle(bool) override { return 0; }
  HRESULT GetText(std::string* t) override {
    *t = Text;
    return 0;
  }
  HRESULT IsEmpty(bool* e) override {
    *e = Text.empty();
    return 0;
  }

 private:
  bool in_cell_ = false;
  std::string cell_, line_;
  std::vector<std::string> row_, columns_;
  std::int32_t colour_ = 0;
};

// The report texts of the given units, each unit in a block of its own.
using reporttest::InstallCzechTexts;
using reporttest::RemoveCzechTexts;
using reporttest::TextBlock;

}  // namespace modeltest
