#pragma once
// What the plate report's tests share: an output that records every line and style call (and can
// be told to fail at a call), stream images of report sections, and the tree's installation.

#include "DS_TextoveVystupy.h"
#include "PlateTestBytes.h"
#include "VeltVystup.h"
#include "WRStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plate_report_test {

using velt::com::HRESULT;

// Records the lines written (AddText pieces joined with the AddLine that ends them) and, in Calls,
// every call in order as "line <text>", "size <n>", "colour <n>", "title <0|1>", "caption <0|1>",
// "heading <0|1>". Call number FailAt (from 0) and every later one fail with E_FAIL.
class RecordingOutput : public velt::report::IVeltVystup {
 public:
  std::vector<std::string> Lines;
  std::vector<std::string> Calls;
  int FailAt = -1;

  HRESULT QueryInterface(const velt::com::IID&, void**) override { return velt::com::E_NOINTERFACE; }
  velt::com::ULONG AddRef() override { return 1; }
  velt::com::ULONG Release() override { return 1; }

  HRESULT WriteText(const char* t) override {
    if (!Call("text " + Str(t))) return velt::com::E_FAIL;
    line_ += Str(t);
    return velt::com::S_OK;
  }
  HRESULT WriteLine(const char* t) override {
    if (!Call("line " + line_ + Str(t))) return velt::com::E_FAIL;
    Lines.push_back(line_ + Str(t));
    line_.clear();
    return velt::com::S_OK;
  }
  HRESULT SetCaptionStyle(bool on) override { return Flag("caption ", on); }
  HRESULT SetTitleStyle(bool on) override { return Flag("title ", on); }
  HRESULT SetHeadingStyle(bool on) override { return Flag("heading ", on); }
  HRESULT SetFontSize(std::int32_t n) override { return Call("size " + std::to_string(n)) ? 0 : velt::com::E_FAIL; }
  HRESULT SetTextColor(std::int32_t c) override {
    return Call("colour " + std::to_string(c)) ? 0 : velt::com::E_FAIL;
  }

  // Everything else is not used by the tables.
  HRESULT WriteParagraph(const char*) override { return Unused(); }
  HRESULT BeginTable(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return Unused(); }
  HRESULT EndTable() override { return Unused(); }
  HRESULT SetColumnCount(std::int32_t) override { return Unused(); }
  HRESULT SetColumn(std::int32_t, const char*, std::int32_t, std::int32_t) override { return Unused(); }
  HRESULT EndHeader() override { return Unused(); }
  HRESULT BeginRow() override { return Unused(); }
  HRESULT EndRow() override { return Unused(); }
  HRESULT BeginCell() override { return Unused(); }
  HRESULT EndCell() override { return Unused(); }
  HRESULT BeginList() override { return Unused(); }
  HRESULT EndList() override { return Unused(); }
  HRESULT BeginListItem() override { return Unused(); }
  HRESULT EndListItem() override { return Unused(); }
  HRESULT AddSection(const char*, std::int32_t, IVeltVystup**) override { return Unused(); }
  HRESULT EndSection() override { return Unused(); }
  HRESULT AddPicture(const std::uint8_t*, std::uint32_t, std::int32_t, std::int32_t, const char*) override {
    return Unused();
  }
  HRESULT SetBold(bool) override { return Unused(); }
  HRESULT SetItalic(bool) override { return Unused(); }
  HRESULT SetUnderline(bool) override { return Unused(); }
  HRESULT SetFontName(const char*) override { return Unused(); }
  HRESULT SetParagraph(bool) override { return Unused(); }
  HRESULT Clear() override { return Unused(); }
  HRESULT GetText(std::string*) override { return Unused(); }
  HRESULT IsEmpty(bool*) override { return Unused(); }

  // Calls other than lines: the style switches.
  std::vector<std::string> StyleCalls() const {
    std::vector<std::string> out;
    for (const std::string& c : Calls)
      if (c.rfind("line ", 0) != 0 && c.rfind("text ", 0) != 0) out.push_back(c);
    return out;
  }

 private:
  std::string line_;
  static std::string Str(const char* t) { return t ? t : ""; }
  bool Call(const std::string& what) {
    if (FailAt >= 0 && static_cast<int>(Calls.size()) >= FailAt) return false;
    Calls.push_back(what);
    return true;
  }
  HRESULT Flag(const char* name, bool on) { return Call(name + std::to_string(on ? 1 : 0)) ? 0 : velt::com::E_FAIL; }
  HRESULT Unused() {
    Calls.push_back("unused");
    return velt::com::S_OK;
  }
};

// n blanks.
inline std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline std::vector<std::uint8_t> Stored(const TVeltObject* Object) {
  TMemoryStream s;
  WriteObject(s, Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

// Reads one object from the bytes, which must be used up.
inline std::unique_ptr<TVeltObject> ReadAll(const std::vector<std::uint8_t>& Bytes) {
  TMemoryStream s;
  s.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  s.SetPosition(0);
  std::unique_ptr<TVeltObject> object = ReadObject(s, 0);
  if (s.GetPosition() != s.GetSize()) throw EReadError();
  return object;
}

// A section's stored image: class, base level, version, tick.
inline plate_test::Bytes& Section(plate_test::Bytes& B, const std::string& Class, std::int32_t Version, bool Tick) {
  B.Head(Class).I(Version).B(Tick);
  return B;
}

}  // namespace plate_report_test
