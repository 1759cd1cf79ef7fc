/*
 * Implements the report outputs that build a Body through a Writer and can be rendered as text,
 * replayed into another output or, for whole documents, stored in a stream. OutputObject holds the
 * shared writing operations, and DocumentObject adds the print flag and the storage for MemVystup
 * and MemVystupChecks. The content is read only after the redirected section is ended and the
 * writer flushed, which GetBody does for the other classes. The functions at the end walk a report
 * tree by asking each node for its interfaces and let the ticked nodes write themselves.
 */
#include "MemVystup.h"

#include "ComCreate.h"
#include "PrintAdmin.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace velt::report {

using com::ComPtr;
using com::E_FAIL;
using com::E_INVALIDARG;
using com::E_POINTER;
using com::FAILED;
using com::S_FALSE;
using com::S_OK;
using com::SUCCEEDED;

namespace {

// A null text counts as empty; a string_view must not be built from a null pointer.
std::string_view Sv(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The operations of IVeltVystup over a Writer, shared by every output object of the component.
template <class Derived, class... Interfaces>
class OutputObject : public com::ComObject<Derived, Interfaces...> {
 public:
  HRESULT WriteText(const char* text) override { return Text(&Writer::WriteText, text); }
  HRESULT WriteLine(const char* text) override { return Text(&Writer::WriteLine, text); }
  HRESULT WriteParagraph(const char* text) override { return Text(&Writer::WriteParagraph, text); }
  HRESULT BeginTable(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
    const std::int32_t args[4] = {a, b, c, d};
    writer_.BeginTable(args);
    return Touch();
  }
  HRESULT EndTable() override { return Step(&Writer::EndTable); }
  HRESULT SetColumnCount(std::int32_t count) override {
    if (!writer_.SetColumnCount(count)) return E_INVALIDARG;
    return Touch();
  }
  // The last argument is not used; the Replayer passes 0 for it.
  HRESULT SetColumn(std::int32_t index, const char* sample, std::int32_t align,
                    std::int32_t) override {
    if (!writer_.SetColumn(index, Sv(sample), align)) return E_INVALIDARG;
    return Touch();
  }
  HRESULT EndHeader() override { return Step(&Writer::EndHeader); }
  HRESULT BeginRow() override { return Step(&Writer::BeginRow); }
  HRESULT EndRow() override { return Step(&Writer::EndRow); }
  HRESULT BeginCell() override { return Step(&Writer::BeginCell); }
  HRESULT EndCell() override { return Step(&Writer::EndCell); }
  HRESULT BeginList() override { return Step(&Writer::BeginList); }
  HRESULT EndList() override { return Step(&Writer::EndList); }
  HRESULT BeginListItem() override { return Step(&Writer::BeginListItem); }
  HRESULT EndListItem() override { return Step(&Writer::EndListItem); }
  // A style applies to what is written after it. Setting one does not call Touch, so by itself it
  // makes the document neither dirty nor a new generation.
  HRESULT SetCaptionStyle(bool on) override { return SetStyle(&TextStyle::caption, on); }
  HRESULT SetTitleStyle(bool on) override { return SetStyle(&TextStyle::title, on); }
  HRESULT SetHeadingStyle(bool on) override { return SetStyle(&TextStyle::heading, on); }
  HRESULT SetBold(bool on) override { return SetStyle(&TextStyle::bold, on); }
  HRESULT SetItalic(bool on) override { return SetStyle(&TextStyle::italic, on); }
  HRESULT SetUnderline(bool on) override { return SetStyle(&TextStyle::underline, on); }
  HRESULT SetParagraph(bool on) override { return SetStyle(&TextStyle::paragraph, on); }
  HRESULT SetFontSize(std::int32_t points) override {
    if (points < 1 || points > 400) return E_INVALIDARG;
    writer_.Style().size = points;
    return S_OK;
  }
  HRESULT SetFontName(const char* name) override {
    writer_.Style().font = std::string(Sv(name));
    return S_OK;
  }
  HRESULT SetTextColor(std::int32_t colour) override {
    // Only the lower 24 bits are kept: 0xFF123456 becomes 0x123456, and -1 becomes 0xFFFFFF.
    writer_.Style().colour = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
    return S_OK;
  }

  // Defined below SectionVystup, which it creates and which must be a complete type by then.
  HRESULT AddSection(const char* title, std::int32_t kind, IVeltVystup** section) override;
  // S_FALSE is a success code, so the readers below can call this without asking whether a section
  // is open.
  HRESULT EndSection() override {
    if (!redirected_) return S_FALSE;
    // The style is taken out before Reset and put back after it, so that text after the section
    // keeps its formatting. Flush comes before Reset, while the writer still works on the
    // section's body.
    TextStyle style = writer_.Style();
    writer_.Flush();
    writer_.Reset(root_);
    writer_.Style() = style;
    redirected_.reset();
    return S_OK;
  }
  HRESULT AddPicture(const std::uint8_t* data, std::uint32_t size, std::int32_t width,
                     std::int32_t height, const char* caption) override {
    // Null data are accepted together with size 0, which gives a picture without bytes.
    if (!data && size) return E_POINTER;
    Picture picture;
    picture.data.assign(data, data + size);
    picture.width = std::max(0, width);
    picture.height = std::max(0, height);
    picture.caption = std::string(Sv(caption));
    writer_.AddPicture(std::move(picture));
    return Touch();
  }
  HRESULT GetText(std::string* text) override {
    if (!text) return E_POINTER;
    // Reading the text ends a section that was opened without its own document: what is written
    // afterwards goes to the top level again. IsEmpty and GetBody do the same.
    EndSection();
    writer_.Flush();
    *text = RenderText(*root_);
    return S_OK;
  }
  HRESULT IsEmpty(bool* empty) override {
    if (!empty) return E_POINTER;
    EndSection();
    writer_.Flush();
    *empty = root_->blocks.empty();
    return S_OK;
  }

  // IReportBodyAccess
  std::uint64_t Generation() override { return generation_; }
  // The body stays the property of this object (for a section, of the shared pointer it holds), so
  // the pointer is good only while the object lives.
  Body* GetBody() override {
    EndSection();
    writer_.Flush();
    return root_;
  }

 protected:
  explicit OutputObject(Body* root) : writer_(root), root_(root) {}

  // One operation of the writer that changes the content.
  HRESULT Step(void (Writer::*op)()) {
    (writer_.*op)();
    return Touch();
  }
  HRESULT Text(void (Writer::*op)(std::string_view), const char* text) {
    (writer_.*op)(Sv(text));
    return Touch();
  }
  HRESULT SetStyle(bool TextStyle::*field, bool on) {
    writer_.Style().*field = on;
    return S_OK;
  }
  // dirty_ tells whether storing is needed and is cleared by a save, whereas generation_ only
  // grows, so a caller can compare it with the number it saw last to notice new content.
  HRESULT Touch() {
    dirty_ = true;
    ++generation_;
    return S_OK;
  }
  // Empties the body and starts writing afresh with the default style.
  void ResetBody() {
    redirected_.reset();
    root_->blocks.clear();
    writer_.Reset(root_);
    Touch();
  }

  Writer writer_;
  Body* root_;
  // Set from AddSection without a section pointer until EndSection; meanwhile the writer works on
  // this body instead of *root_.
  std::shared_ptr<Body> redirected_;
  bool dirty_ = false;
  std::uint64_t generation_ = 0;
};

// The output document handed out for a section: writes into the section's body, which it shares
// with the document that holds the section.
class SectionVystup final
    : public OutputObject<SectionVystup, IVeltVystup, IReportBodyAccess> {
 public:
  // The base is initialised before body_, so the pointer is taken while the parameter still holds
  // the body.
  explicit SectionVystup(std::shared_ptr<Body> body)
      : OutputObject(body.get()), body_(std::move(body)) {}
  HRESULT Clear() override {
    ResetBody();
    return S_OK;
  }
  Document* GetDocument() override { return nullptr; }

 private:
  std::shared_ptr<Body> body_;
};

template <class Derived, class... Interfaces>
HRESULT OutputObject<Derived, Interfaces...>::AddSection(const char* title, std::int32_t kind,
                                                         IVeltVystup** section) {
  // With a section pointer the caller gets a document of its own for the section, and this
  // object's writer is not redirected. Without one, the writer itself is turned to the new section
  // until the next AddSection of this sort, EndSection or a read.
  if (section) {
    *section = nullptr;
    auto body = writer_.AddSection(Sv(title), kind);
    auto* object = new SectionVystup(std::move(body));
    // This reference belongs to the caller, who releases it.
    object->AddRef();
    *section = object;
    return Touch();
  }
  // Sections opened without their own document follow one another at the top level.
  EndSection();
  TextStyle style = writer_.Style();
  redirected_ = writer_.AddSection(Sv(title), kind);
  writer_.Reset(redirected_.get());
  // The section starts with the style that was in force before it.
  writer_.Style() = style;
  return Touch();
}

// Reads the whole of a persisted block: a 4-byte magic, a 2-byte version, a 4-byte length and the
// data; the length is checked against a sane bound, and the data are read a piece at a time, so
// that a damaged length allocates no more than the stream holds.
HRESULT ReadBlock(IStream* stream, const char magic[4], std::vector<std::uint8_t>& block) {
  if (!stream) return E_POINTER;
  constexpr std::uint32_t kMaxBlock = 256u << 20;
  std::uint8_t head[10];
  com::ULONG read = 0;
  HRESULT hr = stream->Read(head, sizeof head, &read);
  if (FAILED(hr)) return hr;
  if (read != sizeof head || std::memcmp(head, magic, 4) != 0) return com::STG_E_READFAULT;
  // The length is in bytes 6 to 9, lowest first: 00 01 00 00 is 256. The top byte is shifted as
  // unsigned because a value from 128 up would overflow an int.
  std::uint32_t length = static_cast<std::uint32_t>(head[6] | head[7] << 8 | head[8] << 16) |
                         std::uint32_t{head[9]} << 24;
  if (length > kMaxBlock) return com::STG_E_READFAULT;
  // The ten head bytes stay at the front of the block: MemVystup::Load hands them on to
  // LoadDocument, and MemVystupChecks::Load starts reading behind them.
  block.assign(head, head + sizeof head);
  constexpr std::uint32_t kPiece = 1u << 20;
  // A length of 2.5 MiB is read as 1, 1 and 0.5 MiB. A stream that ends early fails at the first
  // short piece.
  for (std::uint32_t left = length; left > 0;) {
    const std::uint32_t piece = std::min(left, kPiece);
    const std::size_t at = block.size();
    block.resize(at + piece);
    hr = stream->Read(block.data() + at, piece, &read);
    if (FAILED(hr)) return hr;
    if (read != piece) return com::STG_E_READFAULT;
    left -= piece;
  }
  return S_OK;
}

HRESULT WriteBlock(IStream* stream, const std::vector<std::uint8_t>& block) {
  if (!stream) return E_POINTER;
  com::ULONG written = 0;
  HRESULT hr = stream->Write(block.data(), static_cast<com::ULONG>(block.size()), &written);
  if (FAILED(hr)) return hr;
  // A stream that took fewer bytes without reporting an error is a failure too.
  return written == block.size() ? S_OK : com::STG_E_WRITEFAULT;
}

// A node of the print tree for one section of a memory output: its tick decides whether the
// section is part of the report that the memory output writes.
class SectionNode final : public com::ComObject<SectionNode, IReportItem> {
 public:
  // The node offers neither IProvideVypis nor IReportChildren, so a walk over the tree writes
  // nothing for it. Its section is written by the document, which leaves it out when the tick is
  // off; otherwise the text would appear twice.
  SectionNode(ComPtr<IUnknown> owner, Section* section)
      : owner_(std::move(owner)), section_(section) {}
  // True is -1, all bits set, as in automation's VARIANT_BOOL; SetPrinted takes any value other
  // than 0 as true.
  HRESULT GetPrinted(std::int16_t* printed) override {
    if (!printed) return E_POINTER;
    *printed = section_->printed ? -1 : 0;
    return S_OK;
  }
  HRESULT SetPrinted(std::int16_t printed) override {
    section_->printed = printed != 0;
    return S_OK;
  }
  HRESULT GetSubCount(std::int32_t* kind) override {
    if (!kind) return E_POINTER;
    *kind = 0;
    return S_OK;
  }
  HRESULT GetTitle(std::string* title) override {
    if (!title) return E_POINTER;
    *title = PlainText(section_->title);
    return S_OK;
  }

 private:
  ComPtr<IUnknown> owner_;  // keeps the document, and so the section, alive
  Section* section_;
};

// Only the sections directly in the body, which become the children of the document's node; nested
// ones are reached through AllSections.
std::vector<Section*> TopSections(Body& body) {
  std::vector<Section*> sections;
  for (Block& block : body.blocks)
    if (auto* section = std::get_if<Section>(&block)) sections.push_back(section);
  return sections;
}

// Collects a section before the ones inside it. Nesting deeper than the limit is left out without
// an error, which bounds the recursion.
void AllSections(Body& body, std::vector<Section*>& out, int depth = 0) {
  if (depth > 64) return;
  for (Block& block : body.blocks)
    if (auto* section = std::get_if<Section>(&block)) {
      out.push_back(section);
      if (section->body) AllSections(*section->body, out, depth + 1);
    }
}

// An output object that holds a whole document and stands in a report tree as one node: the
// node writes the document's body, its tick is the document's print flag, and the document is
// persisted as one block that the derived class serialises (Serialise) and reads (Load, which
// ends with Adopt).
template <class Derived, class... Interfaces>
class DocumentObject : public OutputObject<Derived, Interfaces...> {
 public:
  Document* GetDocument() override {
    // Called for its effect: it ends a redirected section and flushes the writer, so that doc_ is
    // complete when handed out.
    this->GetBody();
    return &doc_;
  }
  // A missing target counts as done, and the second argument is not used.
  HRESULT WriteVypis(IVeltVystup* document, std::int32_t) override {
    if (!document) return S_OK;
    return ReplayBody(*this->GetBody(), document);
  }
  HRESULT GetPrinted(std::int16_t* printed) override {
    if (!printed) return E_POINTER;
    *printed = doc_.printed ? -1 : 0;
    return S_OK;
  }
  HRESULT SetPrinted(std::int16_t printed) override {
    doc_.printed = printed != 0;
    return S_OK;
  }
  HRESULT GetSubCount(std::int32_t* kind) override {
    if (!kind) return E_POINTER;
    *kind = 0;
    return S_OK;
  }

  HRESULT IsDirty() override { return this->dirty_ ? S_OK : S_FALSE; }
  HRESULT Save(IStream* stream, bool clear_dirty) override {
    std::vector<std::uint8_t> block;
    static_cast<Derived*>(this)->Serialise(block);
    HRESULT hr = WriteBlock(stream, block);
    // The flag stays set after a failed write and when the caller saves a copy without asking to
    // clear it.
    if (SUCCEEDED(hr) && clear_dirty) this->dirty_ = false;
    return hr;
  }
  HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return E_POINTER;
    // The size is exact, found by serialising the document, so asking for it costs about as much
    // as a save without the stream.
    std::vector<std::uint8_t> block;
    static_cast<Derived*>(this)->Serialise(block);
    *size = block.size();
    return S_OK;
  }

 protected:
  // The base is constructed before doc_, so it may keep this address but must not touch the body
  // yet.
  DocumentObject() : OutputObject<Derived, Interfaces...>(&doc_.body) {}

  // Takes over a document read from a stream: writing goes on at its end, and it is not dirty.
  void Adopt(Document&& loaded) {
    // The content is moved into doc_ itself, so root_ still points to the right body. The writer
    // is reset after that, since its position belonged to the old content.
    doc_ = std::move(loaded);
    // Raised rather than set back, so that a caller comparing generations notices the loaded
    // content.
    ++this->generation_;
    this->writer_.Reset(&doc_.body);
    this->redirected_.reset();
    this->dirty_ = false;
  }

  Document doc_;
};

class MemVystup final : public DocumentObject<MemVystup, IVeltMemVystup, IReportBodyAccess,
                                              IProvideVypis, IReportItem, IReportChildren,
                                              com::IPersistStream> {
 public:
  // Only the body is emptied; the title, the kind and the print flag stay.
  HRESULT Clear() override {
    ResetBody();
    return S_OK;
  }
  HRESULT SetTitle(const char* title) override {
    doc_.title = std::string(Sv(title));
    return Touch();
  }
  HRESULT GetTitle(std::string* title) override {
    if (!title) return E_POINTER;
    *title = PlainText(doc_.title);
    return S_OK;
  }
  HRESULT SetKind(std::int32_t kind) override {
    doc_.kind = kind;
    return Touch();
  }
  HRESULT GetKind(std::int32_t* kind) override {
    if (!kind) return E_POINTER;
    *kind = doc_.kind;
    return S_OK;
  }

  HRESULT GetCount(std::int32_t* count) override {
    if (!count) return E_POINTER;
    *count = static_cast<std::int32_t>(TopSections(*GetBody()).size());
    return S_OK;
  }
  HRESULT GetItem(std::int32_t index, IUnknown** item) override {
    if (!item) return E_POINTER;
    *item = nullptr;
    // The list is made anew on each call, so an index refers to the top-level sections present at
    // that moment.
    auto sections = TopSections(*GetBody());
    if (index < 0 || static_cast<std::size_t>(index) >= sections.size()) return E_INVALIDARG;
    // The cast picks one of the interface bases, because IUnknown is inherited through several and
    // a direct conversion would be ambiguous. The reference keeps this document alive for as long
    // as the node is held.
    auto* node = new SectionNode(ComPtr<IUnknown>(static_cast<IVeltMemVystup*>(this)),
                                 sections[static_cast<std::size_t>(index)]);
    node->AddRef();
    *item = node;
    return S_OK;
  }

  HRESULT GetClassID(CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = CoVeltMemVystup::clsid();
    return S_OK;
  }
  HRESULT Load(IStream* stream) override {
    std::vector<std::uint8_t> block;
    HRESULT hr = ReadBlock(stream, "VRPT", block);
    if (FAILED(hr)) return hr;
    // Read into a separate document first, so a damaged stream leaves the present content as it
    // was.
    Document loaded;
    if (!LoadDocument(block.data(), block.size(), loaded)) return com::STG_E_READFAULT;
    Adopt(std::move(loaded));
    return S_OK;
  }

 private:
  // Lets the base class call Serialise, which is private here.
  friend DocumentObject;
  void Serialise(std::vector<std::uint8_t>& block) {
    GetBody();
    block.clear();
    SaveDocument(doc_, block);
  }
};

// The check marks of a memory output's sections, and the check report written into it.
class MemVystupChecks final
    : public DocumentObject<MemVystupChecks, IVeltVystup, IVeltMemVystupChecks,
                            IReportBodyAccess, IProvideVypis, IReportItem, com::IPersistStream> {
 public:
  // Unlike ClearReport, this also forgets the marks and sets the print flag again.
  HRESULT Clear() override {
    ResetBody();
    marks_.clear();
    built_.clear();
    doc_.printed = true;
    return S_OK;
  }
  // Carries the stored marks into the output. Marks are kept by section kind, so sections of the
  // same kind share one. For a kind without a mark the section's present tick is noted in built_,
  // which Take later needs to tell a user's change from the initial state.
  HRESULT Apply(IVeltMemVystup* output) override {
    // DocumentOf also completes the output: a section still being written through it is ended
    // first.
    Document* target = DocumentOf(output);
    if (!target) return E_INVALIDARG;
    std::vector<Section*> sections;
    AllSections(target->body, sections);
    built_.clear();
    for (Section* section : sections) {
      auto it = marks_.find(section->kind);
      if (it != marks_.end())
        section->printed = it->second;
      else
        built_.emplace(section->kind, section->printed);
    }
    return S_OK;
  }
  HRESULT ClearReport() override {
    ResetBody();
    return S_OK;
  }
  // A section without a stored mark that still has the mark it was built with stores none: a
  // report shown with its ticks as they were leaves the stored marks as they were.
  HRESULT Take(IVeltMemVystup* output) override {
    Document* source = DocumentOf(output);
    if (!source) return E_INVALIDARG;
    std::vector<Section*> sections;
    AllSections(source->body, sections);
    for (Section* section : sections) {
      auto it = marks_.find(section->kind);
      if (it == marks_.end()) {
        auto built = built_.find(section->kind);
        // Say kind 5 was built ticked and has no mark. Taken back ticked, it is skipped here;
        // taken back unticked, it gets the mark false, and the next Apply unticks it. Once a mark
        // exists, ticking the section again changes it to true instead of removing it.
        if (built != built_.end() && built->second == section->printed) continue;
        marks_.emplace(section->kind, section->printed);
        dirty_ = true;
      } else if (it->second != section->printed) {
        it->second = section->printed;
        dirty_ = true;
      }
    }
    return S_OK;
  }

  // The check report has no title of its own: the print tree shows its first line.
  HRESULT GetTitle(std::string* title) override {
    if (!title) return E_POINTER;
    title->clear();
    std::string text = RenderText(*GetBody());
    std::size_t start = text.find_first_not_of(" \n");
    // For "\n  Check\nrest" the start is 3 and the next line break is at 8, which gives "Check".
    // Without a further line break the count becomes very large, and substr cuts it at the end of
    // the text.
    if (start != std::string::npos) *title = text.substr(start, text.find('\n', start) - start);
    return S_OK;
  }

  HRESULT GetClassID(CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = CoVeltMemVystupChecks::clsid();
    return S_OK;
  }
  HRESULT Load(IStream* stream) override {
    std::vector<std::uint8_t> block;
    HRESULT hr = ReadBlock(stream, "VRCK", block);
    if (FAILED(hr)) return hr;
    // marks: count, then (kind, mark) pairs; then the check report as a document block.
    const std::uint8_t* p = block.data() + 10;
    // ReadBlock succeeded, so the block has at least its ten head bytes and this cannot wrap.
    std::size_t left = block.size() - 10;
    if (left < 4) return com::STG_E_READFAULT;
    std::uint32_t count = static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) |
                          std::uint32_t{p[3]} << 24;
    p += 4;
    left -= 4;
    // A mark takes five bytes, a four-byte kind and one byte for the tick. With 12 bytes left a
    // count of 2 passes and 3 is refused, so the loop stays inside the block.
    if (count > left / 5) return com::STG_E_READFAULT;
    std::map<std::int32_t, bool> marks;
    for (std::uint32_t i = 0; i < count; ++i, p += 5, left -= 5) {
      std::int32_t kind = static_cast<std::int32_t>(
          static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | std::uint32_t{p[3]} << 24);
      // If a kind occurs twice, the later mark counts.
      marks[kind] = p[4] != 0;
    }
    Document loaded;
    if (!LoadDocument(p, left, loaded)) return com::STG_E_READFAULT;
    // Marks and document are replaced only after both have been read, so a failed load changes
    // neither.
    marks_ = std::move(marks);
    Adopt(std::move(loaded));
    return S_OK;
  }

 private:
  friend DocumentObject;
  void Serialise(std::vector<std::uint8_t>& block) {
    GetBody();
    // The head: the magic, version 1 and four bytes for the length, which is known only at the end
    // and filled in there.
    block = {'V', 'R', 'C', 'K', 1, 0, 0, 0, 0, 0};
    auto u32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    u32(static_cast<std::uint32_t>(marks_.size()));
    // The map runs by ascending kind, so equal marks give equal bytes.
    for (auto [kind, mark] : marks_) {
      u32(static_cast<std::uint32_t>(kind));
      block.push_back(mark ? 1 : 0);
    }
    SaveDocument(doc_, block);
    // Counts what follows the head, as ReadBlock expects: the mark count, the marks and the
    // document block.
    std::uint32_t length = static_cast<std::uint32_t>(block.size() - 10);
    for (int i = 0; i < 4; ++i) block[6 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }

  std::map<std::int32_t, bool> marks_;
  // The marks of the sections without a stored mark, as the output last applied to had them.
  std::map<std::int32_t, bool> built_;
};

// The string list: lines with a colour and style flags, written directly or as an output document.
class StringList final
    : public OutputObject<StringList, IVeltVystup, IVeltStringList, IReportBodyAccess> {
 public:
  StringList() : OutputObject(&body_) {}

  HRESULT Clear() override {
    ResetBody();
    return S_OK;
  }
  HRESULT ClearLines() override { return Clear(); }
  Document* GetDocument() override { return nullptr; }

  HRESULT GetCount(std::int32_t* count) override {
    if (!count) return E_POINTER;
    *count = static_cast<std::int32_t>(Entries().size());
    return S_OK;
  }
  HRESULT GetLine(std::int32_t index, std::string* text) override {
    const Entry* entry = At(index);
    // A wrong index is reported before a missing result pointer.
    if (!entry || !text) return entry ? E_POINTER : E_INVALIDARG;
    *text = entry->text;
    return S_OK;
  }
  HRESULT GetColor(std::int32_t index, std::int32_t* colour) override {
    const Entry* entry = At(index);
    if (!entry || !colour) return entry ? E_POINTER : E_INVALIDARG;
    *colour = static_cast<std::int32_t>(entry->style.colour);
    return S_OK;
  }
  HRESULT GetStyle(std::int32_t index, bool* bold, bool* italic, bool* underline) override {
    const Entry* entry = At(index);
    if (!entry) return E_INVALIDARG;
    // Each of the three results is optional; a null pointer is passed over.
    if (bold) *bold = entry->style.IsBold();
    if (italic) *italic = entry->style.italic;
    if (underline) *underline = entry->style.IsUnderlined();
    return S_OK;
  }
  HRESULT Add(const char* text) override { return AddColored(text, 0, 0); }
  HRESULT AddColored(const char* text, std::int32_t colour, std::int32_t flags) override {
    // The line gets a style built from nothing but its colour and flags. The style set through the
    // document operations is put back afterwards, so both ways of writing can be mixed.
    TextStyle saved = writer_.Style();
    writer_.Style() = TextStyle{};
    writer_.Style().colour = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
    writer_.Style().bold = flags & LineBold;
    writer_.Style().italic = flags & LineItalic;
    writer_.Style().underline = flags & LineUnderline;
    writer_.WriteLine(Sv(text));
    writer_.Style() = saved;
    return Touch();
  }

 private:
  struct Entry {
    std::string text;
    TextStyle style;
  };

  // A list line has one style, so the first run with text decides: a bold "a" followed by a plain
  // "b" gives "ab" in bold.
  static Entry FromLine(const Line& line) {
    Entry entry;
    bool styled = false;
    for (const Run& run : line.runs) {
      entry.text += PlainText(run.text);
      if (!styled && !run.text.empty()) {
        entry.style = run.style;
        styled = true;
      }
    }
    return entry;
  }

  // Turns the body into plain lines in reading order: one for each line and list item line, one
  // for a table row and one for a picture's caption. Sections are entered in place.
  static void Flatten(const Body& body, std::vector<Entry>& out, int depth) {
    if (depth > 64) return;
    for (const Block& block : body.blocks) {
      if (const auto* line = std::get_if<Line>(&block)) {
        out.push_back(FromLine(*line));
      } else if (const auto* list = std::get_if<List>(&block)) {
        for (const auto& item : list->items)
          for (const Line& l : item) out.push_back(FromLine(l));
      } else if (const auto* table = std::get_if<Table>(&block)) {
        for (const Row& row : table->rows) {
          Entry entry;
          bool styled = false;
          for (std::size_t c = 0; c < row.cells.size(); ++c) {
            // Two spaces separate the cells of a row, so the cells "phi" and "30" give "phi  30".
            // Several lines within one cell are joined without a separator.
            if (c > 0) entry.text += "  ";
            for (const Line& l : row.cells[c].lines) {
              Entry part = FromLine(l);
              entry.text += part.text;
              if (!styled && !part.text.empty()) {
                entry.style = part.style;
                styled = true;
              }
            }
          }
          out.push_back(std::move(entry));
        }
      } else if (const auto* picture = std::get_if<Picture>(&block)) {
        out.push_back(Entry{PlainText(picture->caption), {}});
      } else if (const auto* section = std::get_if<Section>(&block)) {
        // A section whose tick is off adds no lines, so the indexes refer to the printed content.
        if (section->printed && section->body) Flatten(*section->body, out, depth + 1);
      }
    }
  }

  // Built anew on each call, because the body may have changed through the document operations. A
  // pointer from At is therefore good only until the next call of Entries.
  std::vector<Entry>& Entries() {
    entries_.clear();
    Flatten(*GetBody(), entries_, 0);
    return entries_;
  }
  const Entry* At(std::int32_t index) {
    auto& entries = Entries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(index)];
  }

  Body body_;
  std::vector<Entry> entries_;
};

// Replays a body through the operations of a document, setting only the style that changes.
class Replayer {
 public:
  explicit Replayer(IVeltVystup* target) : t_(target) {}

  // The type is written report::Body because inside this class the plain name means this method.
  // Returns the first failure and stops after the block in which it occurred.
  HRESULT Body(const report::Body& body, int depth) {
    if (depth > 64) return E_FAIL;
    for (const Block& block : body.blocks) {
      if (const auto* line = std::get_if<Line>(&block)) {
        Check(LineOut(*line, true));
      } else if (const auto* list = std::get_if<List>(&block)) {
        Check(t_->BeginList());
        for (const auto& item : list->items) {
          Check(t_->BeginListItem());
          for (const Line& l : item) Check(LineOut(l, true));
          Check(t_->EndListItem());
        }
        Check(t_->EndList());
      } else if (const auto* table = std::get_if<Table>(&block)) {
        TableOut(*table);
      } else if (const auto* picture = std::get_if<Picture>(&block)) {
        Check(t_->AddPicture(picture->data.data(), static_cast<std::uint32_t>(picture->data.size()),
                             picture->width, picture->height, picture->caption.c_str()));
      } else if (const auto* section = std::get_if<Section>(&block)) {
        if (!section->printed || !section->body) continue;
        ComPtr<IVeltVystup> sub;
        Check(t_->AddSection(section->title.c_str(), section->kind, sub.Put()));
        if (FAILED(hr_)) return hr_;
        // A target may succeed without giving a document for the section; the section's content is
        // then passed over.
        if (sub) {
          // The section's document has its own style state, so it gets a fresh Replayer that
          // assumes nothing about it.
          Replayer inner(sub.Get());
          Check(inner.Body(*section->body, depth + 1));
        }
      }
      if (FAILED(hr_)) return hr_;
    }
    return hr_;
  }

 private:
  void Check(HRESULT hr) {
    // Keeps the first failure; later results do not replace it.
    if (SUCCEEDED(hr_) && FAILED(hr)) hr_ = hr;
  }
  // Sends just the differences to the last style sent: between two runs that differ only in bold,
  // one SetBold call is made.
  void StyleOut(const TextStyle& s) {
    auto flag = [&](bool TextStyle::*f, HRESULT (IVeltVystup::*set)(bool)) {
      if (!known_ || cur_.*f != s.*f) Check((t_->*set)(s.*f));
    };
    if (!known_ || cur_.size != s.size) Check(t_->SetFontSize(s.size));
    if (!known_ || cur_.colour != s.colour)
      Check(t_->SetTextColor(static_cast<std::int32_t>(s.colour)));
    // No font name is sent as null, which OutputObject turns back into an empty name.
    if (!known_ || cur_.font != s.font) Check(t_->SetFontName(s.font.empty() ? nullptr : s.font.c_str()));
    flag(&TextStyle::bold, &IVeltVystup::SetBold);
    flag(&TextStyle::italic, &IVeltVystup::SetItalic);
    flag(&TextStyle::underline, &IVeltVystup::SetUnderline);
    flag(&TextStyle::title, &IVeltVystup::SetTitleStyle);
    flag(&TextStyle::caption, &IVeltVystup::SetCaptionStyle);
    flag(&TextStyle::heading, &IVeltVystup::SetHeadingStyle);
    flag(&TextStyle::paragraph, &IVeltVystup::SetParagraph);
    cur_ = s;
    known_ = true;
  }
  HRESULT LineOut(const Line& line, bool end) {
    for (const Run& run : line.runs) {
      StyleOut(run.style);
      Check(t_->WriteText(run.text.c_str()));
    }
    if (end) {
      // Paragraph and heading belong to the line rather than to a run, so they are set just before
      // the call that ends the line. The other properties stay as the last run left them.
      TextStyle s = known_ ? cur_ : TextStyle{};
      s.paragraph = line.paragraph;
      s.heading = line.heading;
      StyleOut(s);
      Check(t_->WriteLine(nullptr));
    }
    return hr_;
  }
  void TableOut(const Table& table) {
    Check(t_->BeginTable(table.args[0], table.args[1], table.args[2], table.args[3]));
    // The columns are declared before the first row is written.
    Check(t_->SetColumnCount(static_cast<std::int32_t>(table.columns.size())));
    for (std::size_t c = 0; c < table.columns.size(); ++c)
      Check(t_->SetColumn(static_cast<std::int32_t>(c), table.columns[c].sample.c_str(),
                          table.columns[c].align, 0));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      const Row& row = table.rows[r];
      // A line across the whole table is written between the rows, outside BeginRow and EndRow.
      if (row.cells.size() == 1 && row.cells[0].spans_row) {
        for (const Line& l : row.cells[0].lines) LineOut(l, true);
      } else {
        Check(t_->BeginRow());
        for (const Cell& cell : row.cells) {
          Check(t_->BeginCell());
          // The last line of a cell is not ended, since EndCell closes it; ending it as well would
          // ask the target for one more line.
          for (std::size_t i = 0; i < cell.lines.size(); ++i)
            LineOut(cell.lines[i], i + 1 < cell.lines.size());
          Check(t_->EndCell());
        }
        Check(t_->EndRow());
      }
      // The header ends after its last row: with two header rows that is after r = 1. A table
      // without header rows gets no EndHeader call.
      if (table.header_rows > 0 && r + 1 == static_cast<std::size_t>(table.header_rows))
        Check(t_->EndHeader());
    }
    Check(t_->EndTable());
  }

  IVeltVystup* t_;
  TextStyle cur_;
  // False until the first style is sent. What the target has set before that is unknown, so the
  // first StyleOut sends every property.
  bool known_ = false;
  HRESULT hr_ = S_OK;
};

// Writes a node and then its children. A node without IReportItem has no tick and counts as
// printed. The depth limit ends a tree that contains itself with E_FAIL, and the first failure
// stops the walk.
HRESULT WriteNode(IUnknown* node, IVeltVystup* target, int depth) {
  if (!node) return S_OK;
  if (depth > 64) return E_FAIL;
  ComPtr<IUnknown> holder(node);
  if (auto item = holder.As<IReportItem>()) {
    std::int16_t printed = 0;
    HRESULT hr = item->GetPrinted(&printed);
    if (FAILED(hr)) return hr;
    // An unticked node leaves out its children too, whatever their own ticks say.
    if (!printed) return S_OK;
  }
  if (auto writer = holder.As<IProvideVypis>()) {
    HRESULT hr = writer->WriteVypis(target, 0);
    if (FAILED(hr)) return hr;
  }
  if (auto children = holder.As<IReportChildren>()) {
    std::int32_t count = 0;
    HRESULT hr = children->GetCount(&count);
    if (FAILED(hr)) return hr;
    for (std::int32_t i = 0; i < count; ++i) {
      ComPtr<IUnknown> child;
      hr = children->GetItem(i, child.Put());
      if (FAILED(hr)) return hr;
      hr = WriteNode(child.Get(), target, depth + 1);
      if (FAILED(hr)) return hr;
    }
  }
  return S_OK;
}

// Copies the tree for display. In contrast to WriteNode, a failing node does not stop it: what
// could not be read keeps its default, and a child that cannot be fetched is left out.
void ReadNode(IUnknown* object, ReportTreeNode& node, int depth) {
  node.object = object;
  if (!object || depth > 64) return;
  if (auto item = node.object.As<IReportItem>()) {
    node.has_flag = true;
    std::int16_t printed = -1;
    if (SUCCEEDED(item->GetPrinted(&printed))) node.printed = printed != 0;
    std::string title;
    if (SUCCEEDED(item->GetTitle(&title))) node.title = PlainText(title);
  }
  if (auto option = node.object.As<IVystupFolderOption>()) {
    std::int16_t open = 0;
    if (SUCCEEDED(option->GetFolderOption(&open))) node.open = open != 0;
  }
  if (auto children = node.object.As<IReportChildren>()) {
    std::int32_t count = 0;
    if (FAILED(children->GetCount(&count))) return;
    for (std::int32_t i = 0; i < count; ++i) {
      ComPtr<IUnknown> child;
      if (FAILED(children->GetItem(i, child.Put())) || !child) continue;
      node.children.emplace_back();
      // The call adds only to the new child's own list, so the reference to it stays valid while
      // it is being filled.
      ReadNode(child.Get(), node.children.back(), depth + 1);
    }
  }
}

}  // namespace

// The interface is released on return, so the caller must hold a reference to the object for as
// long as it uses the body.
Body* BodyOf(IUnknown* object) {
  if (!object) return nullptr;
  ComPtr<IReportBodyAccess> access;
  if (FAILED(object->QueryInterface(IReportBodyAccess::iid(), access.PutVoid())) || !access)
    return nullptr;
  return access->GetBody();
}

// Answers nullptr also for outputs that hold no whole document, such as a section's output or a
// string list. The same rule of lifetime applies as for BodyOf.
Document* DocumentOf(IUnknown* object) {
  if (!object) return nullptr;
  ComPtr<IReportBodyAccess> access;
  if (FAILED(object->QueryInterface(IReportBodyAccess::iid(), access.PutVoid())) || !access)
    return nullptr;
  return access->GetDocument();
}

std::uint64_t GenerationOf(IUnknown* object) {
  if (!object) return 0;
  ComPtr<IReportBodyAccess> access;
  if (FAILED(object->QueryInterface(IReportBodyAccess::iid(), access.PutVoid())) || !access)
    return 0;
  return access->Generation();
}

// Writes into the target on top of what it already has; nothing is cleared first.
HRESULT ReplayBody(const Body& body, IVeltVystup* target) {
  if (!target) return S_OK;
  Replayer replayer(target);
  return replayer.Body(body, 0);
}

HRESULT WriteReportTree(IUnknown* root, IVeltVystup* target) {
  if (!target) return S_OK;
  return WriteNode(root, target, 0);
}

ReportTreeNode ReadReportTree(IUnknown* root) {
  ReportTreeNode node;
  ReadNode(root, node, 0);
  return node;
}

namespace {

// Goes by the ticks of the copied tree and not by those of the objects. A section node writes
// nothing itself, and its document looks at the section's own tick, so a changed section tick
// counts only after StoreReportTreeFlags has carried it over.
HRESULT WriteShownNode(const ReportTreeNode& node, IVeltVystup* target, int depth) {
  if (!node.object) return S_OK;
  if (depth > 64) return E_FAIL;
  if (node.has_flag && !node.printed) return S_OK;
  if (auto writer = node.object.As<IProvideVypis>()) {
    HRESULT hr = writer->WriteVypis(target, 0);
    if (FAILED(hr)) return hr;
  }
  for (const auto& child : node.children) {
    HRESULT hr = WriteShownNode(child, target, depth + 1);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

}  // namespace

HRESULT WriteReportTree(const ReportTreeNode& shown, IVeltVystup* target) {
  if (!target) return S_OK;
  return WriteShownNode(shown, target, 0);
}

// Writes the ticks of the copied tree back into the objects, including those below an unticked
// node. Results of SetPrinted are not looked at.
void StoreReportTreeFlags(const ReportTreeNode& node) {
  if (node.has_flag)
    if (auto item = node.object.As<IReportItem>()) item->SetPrinted(node.printed ? -1 : 0);
  for (const auto& child : node.children) StoreReportTreeFlags(child);
}

com::ComPtr<IVeltMemVystup> NewMemVystup() { return ComPtr<IVeltMemVystup>(new MemVystup); }

com::ComPtr<IVeltMemVystup> CoVeltMemVystup::Create() { return NewMemVystup(); }
com::ComPtr<IVeltMemVystupChecks> CoVeltMemVystupChecks::Create() {
  return ComPtr<IVeltMemVystupChecks>(new MemVystupChecks);
}
com::ComPtr<IVeltStringList> CoVeltStringList::Create() {
  return ComPtr<IVeltStringList>(new StringList);
}

void RegisterReportClasses() {
  // The static is initialised once, so repeated calls do not register the classes again.
  static const bool registered = [] {
    RegisterModuleClassObject(CoVeltMemVystup::clsid(), new ClassFactory<MemVystup>);
    RegisterModuleClassObject(CoVeltMemVystupChecks::clsid(), new ClassFactory<MemVystupChecks>);
    RegisterModuleClassObject(CoVeltStringList::clsid(), new ClassFactory<StringList>);
    // The output documents and check lists are what the programs store of this component.
    com::RegisterStoredClass(IVeltMemVystup::iid(), CoVeltMemVystup::clsid());
    com::RegisterStoredClass(IVeltMemVystupChecks::iid(), CoVeltMemVystupChecks::clsid());
    return true;
  }();
  (void)registered;
  RegisterPlainPrintAdmin();
}

}  // namespace velt::report
