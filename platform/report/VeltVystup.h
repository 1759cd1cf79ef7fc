#pragma once
// The report component's interfaces: the output document that report writers write into
// (IVeltVystup), the memory output and its check marks, the string list, the preview, the report
// document that shows a report tree, the report-tree interfaces that model objects implement, and
// the print administration that keeps the page set-up.
//
// Texts cross every interface as UTF-8 (a null pointer is the empty text). Texts may hold the
// two-character format codes "\^" (superscript), "\_" (subscript), "\-" (back to the baseline),
// "\S" (symbol letters: Greek) and "\N" (back to normal letters); they take no room in a line.
// Colours are 0x00BBGGRR values (0xFF0000 is blue, 0x0000FF red).
//
// Operations are declared in the slot order the callers rely on; where two callers name one
// operation differently, the other name is an inline alias.

#include "Com.h"
#include "ComPtr.h"

#include <cstdint>
#include <string>

namespace velt::report {

using com::CLSID;
using com::HRESULT;
using com::IID;
using com::IStream;
using com::IUnknown;

// Alignment codes of a table column.
enum ColumnAlign : std::int32_t { AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

// The output document: lines, paragraphs, lists, tables, pictures and sections, with the text
// style that applies to what follows. Written on one thread at a time.
struct IVeltVystup : IUnknown {
  static const IID& iid();
  // 1: appends to the current line (or cell, or list item) without ending it.
  virtual HRESULT WriteText(const char* text) = 0;
  // 2: appends and ends the line; no text gives an empty line.
  virtual HRESULT WriteLine(const char* text) = 0;
  // 3: the text as a paragraph of its own (an empty text gives an empty paragraph).
  virtual HRESULT WriteParagraph(const char* text) = 0;
  // 4: starts a table; the arguments are kept but carry no meaning here (callers pass 0, 0, 1, 1).
  virtual HRESULT BeginTable(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) = 0;
  virtual HRESULT EndTable() = 0;                        // 5
  virtual HRESULT SetColumnCount(std::int32_t count) = 0;  // 6
  // 7: column index from 0; its width is that of the sample text; alignment 1, 2 or 3.
  virtual HRESULT SetColumn(std::int32_t index, const char* sample, std::int32_t align,
                            std::int32_t reserved) = 0;
  // 8: the rows written so far form the table's header (repeated on every printed page).
  virtual HRESULT EndHeader() = 0;
  virtual HRESULT BeginRow() = 0;   // 9
  virtual HRESULT EndRow() = 0;     // 10
  virtual HRESULT BeginCell() = 0;  // 11
  virtual HRESULT EndCell() = 0;    // 12
  virtual HRESULT BeginList() = 0;  // 13
  virtual HRESULT EndList() = 0;    // 14
  virtual HRESULT SetCaptionStyle(bool on) = 0;  // 15: underlined text
  virtual HRESULT BeginListItem() = 0;           // 16
  virtual HRESULT SetTitleStyle(bool on) = 0;    // 17: bold text
  virtual HRESULT EndListItem() = 0;             // 18
  // 19: a nested section with a title (its name in the print tree) and a kind (an identifier that
  // the check marks follow). With an out pointer the section's own output document is handed out
  // and this document's writing position stays; without one, what this document writes next goes
  // into the section until EndSection.
  virtual HRESULT AddSection(const char* title, std::int32_t kind, IVeltVystup** section) = 0;
  virtual HRESULT EndSection() = 0;  // 20
  // 21: a picture (PNG or JPEG bytes) of the given width and height in 0.01 mm (0: natural size),
  // with a caption line under it.
  virtual HRESULT AddPicture(const std::uint8_t* data, std::uint32_t size, std::int32_t width,
                             std::int32_t height, const char* caption) = 0;
  virtual HRESULT SetBold(bool on) = 0;                   // 22
  virtual HRESULT SetItalic(bool on) = 0;                 // 23
  virtual HRESULT SetUnderline(bool on) = 0;              // 24
  virtual HRESULT SetFontSize(std::int32_t points) = 0;   // 25
  virtual HRESULT SetFontName(const char* name) = 0;      // 26: null gives the default face
  virtual HRESULT SetParagraph(bool on) = 0;              // 27: lines become spaced paragraphs
  virtual HRESULT SetTextColor(std::int32_t colour) = 0;  // 28
  virtual HRESULT Clear() = 0;                            // 29: empties the document
  virtual HRESULT SetHeadingStyle(bool on) = 0;           // 30: lines are headings
  virtual HRESULT GetText(std::string* text) = 0;         // 31: the plain-text rendering
  virtual HRESULT IsEmpty(bool* empty) = 0;               // 32

  HRESULT AddText(const char* text) { return WriteText(text); }
  HRESULT AddLine(const char* text) { return WriteLine(text); }
  HRESULT EndTableHeader() { return EndHeader(); }

 protected:
  ~IVeltVystup() = default;
};

// A report document held in memory, with a title and a kind, saved through IPersistStream. It is
// also a node of the print tree (IReportItem, IReportChildren over its sections) and writes itself
// into another document (IProvideVypis).
struct IVeltMemVystup : IVeltVystup {
  static const IID& iid();
  virtual HRESULT SetTitle(const char* title) = 0;
  virtual HRESULT GetTitle(std::string* title) = 0;
  virtual HRESULT SetKind(std::int32_t kind) = 0;
  virtual HRESULT GetKind(std::int32_t* kind) = 0;

  HRESULT SetCaption(const char* title) { return SetTitle(title); }
  HRESULT SetTag(std::int32_t kind) { return SetKind(kind); }

 protected:
  ~IVeltMemVystup() = default;
};

// The check marks of a memory output's sections, kept with a stage or an analysis record. The
// object is itself an output document (verifications write their check report into it) and writes
// that report into another document through IProvideVypis.
struct IVeltMemVystupChecks : IUnknown {
  static const IID& iid();
  // Forgets the check marks and the check report.
  virtual HRESULT Clear() = 0;
  // Ticks or clears the sections of the output as stored (sections not stored stay as they are).
  virtual HRESULT Apply(IVeltMemVystup* output) = 0;
  // Stores the current check marks of the output's sections, by section kind; a section that has
  // no stored mark and still has the mark it was built with when Apply last ran stores none.
  virtual HRESULT Take(IVeltMemVystup* output) = 0;
  // Empties the check report and keeps the check marks: a report written again replaces the one
  // written before.
  virtual HRESULT ClearReport() = 0;

  HRESULT Reset() { return Clear(); }

 protected:
  ~IVeltMemVystupChecks() = default;
};

// A list of text lines with a colour and style flags per line. It is also an output document:
// each line written into it becomes one entry with the style current at its end.
struct IVeltStringList : IUnknown {
  static const IID& iid();
  virtual HRESULT GetCount(std::int32_t* count) = 0;
  virtual HRESULT GetLine(std::int32_t index, std::string* text) = 0;
  virtual HRESULT GetColor(std::int32_t index, std::int32_t* colour) = 0;
  virtual HRESULT GetStyle(std::int32_t index, bool* bold, bool* italic, bool* underline) = 0;
  virtual HRESULT Add(const char* text) = 0;
  virtual HRESULT AddColored(const char* text, std::int32_t colour, std::int32_t flags) = 0;
  virtual HRESULT ClearLines() = 0;

 protected:
  ~IVeltStringList() = default;
};

// Flags of AddColored.
enum StringListFlags : std::int32_t { LineBold = 1, LineItalic = 2, LineUnderline = 4 };

// The preview window: an empty document to be written, then shown modally.
struct IVeltVystupPreview : IUnknown {
  static const IID& iid();
  virtual HRESULT GetVystup(IVeltVystup** document) = 0;
  // Shows the document modally under the caption; width and height in pixels (0: default size).
  virtual HRESULT Show(const char* caption, std::int32_t width, std::int32_t height) = 0;

 protected:
  ~IVeltVystupPreview() = default;
};

// The report document of a text print: shows the report tree for ticking, writes the ticked
// sections into a report and previews, prints or exports it.
struct IVystupDokument : IUnknown {
  static const IID& iid();
  // root: the report tree (null: an empty report); result: 1 when the user printed or exported.
  virtual HRESULT ShowVystupy(IUnknown* root, std::int32_t* result) = 0;
  // The same with a parent window for the dialogs (a QWidget*, or null).
  virtual HRESULT Execute(IUnknown* root, void* parent_window) = 0;

 protected:
  ~IVystupDokument() = default;
};

// Implemented by every object that writes a block of the report.
struct IProvideVypis : IUnknown {
  static const IID& iid();
  // Writes the object's report into the document (null: nothing); the second argument is unused.
  virtual HRESULT WriteVypis(IVeltVystup* document, std::int32_t reserved) = 0;

  HRESULT Write(IVeltVystup* document, std::int32_t reserved = 0) {
    return WriteVypis(document, reserved);
  }

 protected:
  ~IProvideVypis() = default;
};

// A node of the report tree: its print flag (a 16-bit Boolean, -1 true; any non-zero value sets
// it), a kind (0 for every node of this system) and its title.
struct IReportItem : IUnknown {
  static const IID& iid();
  virtual HRESULT GetPrinted(std::int16_t* printed) = 0;
  virtual HRESULT SetPrinted(std::int16_t printed) = 0;
  virtual HRESULT GetSubCount(std::int32_t* kind) = 0;
  virtual HRESULT GetTitle(std::string* title) = 0;

 protected:
  ~IReportItem() = default;
};

// The children of a report-tree node, counted from 0; a null child is a place not offered now.
struct IReportChildren : IUnknown {
  static const IID& iid();
  virtual HRESULT GetCount(std::int32_t* count) = 0;
  virtual HRESULT GetItem(std::int32_t index, IUnknown** item) = 0;

 protected:
  ~IReportChildren() = default;
};

// A folder of the report tree that asks to be shown open.
struct IVystupFolderOption : IUnknown {
  static const IID& iid();
  virtual HRESULT GetFolderOption(std::int16_t* option) = 0;

 protected:
  ~IVystupFolderOption() = default;
};

// The names other callers give the same tree interfaces.
using IReportProvider = IReportItem;
using IOutputSection = IReportItem;
using IVypisNode = IReportItem;
using IVystupNode = IReportItem;
using IVystupUzel = IReportItem;
using IVystupSekce = IReportItem;
using IOutputItem = IReportItem;
using IReportTreeCheck = IReportItem;
using IReportChildrenList = IReportChildren;
using IReportTreeNode = IReportChildren;
using IVypisNodeList = IReportChildren;
using IVystupFolder = IReportChildren;
using IVystupPolozky = IReportChildren;
using IOutputNode = IReportChildren;
using IOutputChecksList = IReportChildren;
using IVystupZapis = IProvideVypis;

// Implemented by a main window for the print administration: the texts of the printed pages'
// header by kind (0 the document's name, 1 its project, 2 and 3 entries of a print-setting list)
// and a notice that the user changed the header data.
struct IPrintTextProvider : IUnknown {
  static const IID& iid();
  virtual HRESULT GetPrintText(std::int32_t kind, std::int32_t index, std::string* text) = 0;
  virtual HRESULT PrintDataChanged() = 0;

 protected:
  ~IPrintTextProvider() = default;
};
using IOutputHeaderSource = IPrintTextProvider;
using IVeltPrintClient = IPrintTextProvider;
using IVeltTextProvider = IPrintTextProvider;

// The print administration: one per program module, it keeps the page set-up of the two print
// kinds (0 graphics, 1 text), the firm's name and the registered header-text providers, draws the
// page decoration and reports the area left for the drawing. Lengths in 0.01 mm.
struct IVeltPrintAdmin : IUnknown {
  static const IID& iid();
  virtual HRESULT RegisterJob(std::int32_t kind, std::int32_t variant, std::int32_t reserved,
                              std::int32_t* value) = 0;                                      // 3
  virtual HRESULT SetJobOptions(std::int32_t kind, std::int16_t portrait_page,
                                std::int32_t reserved) = 0;                                  // 4
  // 5: the page starts on the device (a QPainter* of the printer); the decoration is drawn.
  virtual HRESULT NotifyPageStart(std::int32_t kind, void* device, std::int32_t reserved) = 0;
  virtual HRESULT GetPrintArea(std::int32_t* left, std::int32_t* top, std::int32_t* right,
                               std::int32_t* bottom) = 0;                                    // 6
  virtual HRESULT NotifyPageEnd(std::int32_t kind) = 0;                                      // 7
  virtual HRESULT SetupFirma(std::int32_t* changed) = 0;                                     // 8
  // 9: the set-up dialog of a kind (mode 1) or the header dialog (mode 0).
  virtual HRESULT EditHeader(std::int32_t kind, std::int32_t mode, std::int32_t* changed) = 0;
  virtual HRESULT NewPage(std::int32_t kind) = 0;                                           // 10
  virtual HRESULT EndJob(std::int32_t kind) = 0;                                            // 11
  virtual HRESULT ResetDefaults() = 0;                                                      // 12
  virtual HRESULT SaveSettings(std::int32_t block, IStream* stream) = 0;                    // 13
  virtual HRESULT LoadSettings(std::int32_t block, IStream* stream) = 0;                    // 14
  // 15: a header text (kind 0 the document's name, 1 its project) from the window registered for
  // the text print, else for the graphic print (empty without one).
  virtual HRESULT GetHeaderText(std::int32_t kind, std::int32_t index, std::string* text) = 0;
  virtual HRESULT GetPageOrientation(std::int32_t kind, std::int32_t* orientation) = 0;     // 16
  virtual HRESULT SetPageOrientation(std::int32_t kind, std::int32_t orientation) = 0;      // 17
  virtual HRESULT GetFirstPageNumber(std::int32_t kind, std::int32_t* number) = 0;          // 18
  virtual HRESULT SetFirstPageNumber(std::int32_t kind, std::int32_t number) = 0;           // 19
  virtual HRESULT GetThinInBlack(std::int32_t kind, std::int16_t* on) = 0;                  // 20
  virtual HRESULT SetThinInBlack(std::int32_t kind, std::int16_t on) = 0;                   // 21
  virtual HRESULT GetFirma(std::string* firma) = 0;                                         // 22
  virtual HRESULT SetFirma(const char* firma) = 0;                                          // 23
  // 24: registers the provider of header texts for a kind; null withdraws it.
  virtual HRESULT RegisterTextProvider(std::int32_t kind, IPrintTextProvider* provider) = 0;
  virtual HRESULT GetMargins(std::int32_t kind, std::int32_t* left, std::int32_t* top,
                             std::int32_t* right, std::int32_t* bottom) = 0;                // 25
  // 26: the window that owns the administration's dialogs for a kind (a QWidget*; null clears).
  virtual HRESULT SetJobWindow(std::int32_t kind, void* window) = 0;
  virtual HRESULT GetPaperSize(std::int32_t kind, std::int32_t* width, std::int32_t* height) = 0;  // 27
  virtual HRESULT SetPaperSize(std::int32_t kind, std::int32_t width, std::int32_t height) = 0;    // 28
  // 29: the printer of the running job (a QPrinter*), or null to detach it.
  virtual HRESULT AttachPrinter(void* printer) = 0;
  // 30: the document's name, as the registered window gives it.
  virtual HRESULT GetJobTitle(std::int32_t kind, std::string* title) = 0;

  HRESULT Init(std::int32_t kind, std::int32_t variant, std::int32_t reserved, std::int32_t* value) {
    return RegisterJob(kind, variant, reserved, value);
  }
  HRESULT SetViewPrinting(std::int32_t kind, std::int16_t on, std::int32_t reserved) {
    return SetJobOptions(kind, on, reserved);
  }
  HRESULT BeginPage(std::int32_t kind, void* device, std::int32_t reserved) {
    return NotifyPageStart(kind, device, reserved);
  }
  HRESULT GetDrawingRect(std::int32_t* l, std::int32_t* t, std::int32_t* r, std::int32_t* b) {
    return GetPrintArea(l, t, r, b);
  }
  HRESULT EndPage(std::int32_t kind) { return NotifyPageEnd(kind); }
  HRESULT EndPrint(std::int32_t kind) { return EndJob(kind); }
  HRESULT GetOrientation(std::int32_t kind, std::int32_t* o) { return GetPageOrientation(kind, o); }
  HRESULT SetOrientation(std::int32_t kind, std::int32_t o) { return SetPageOrientation(kind, o); }
  HRESULT GetDefaultTitle(std::int32_t kind, std::string* title) { return GetJobTitle(kind, title); }

 protected:
  ~IVeltPrintAdmin() = default;
};

// Class ids of the component's objects and their creators, named as the callers name them.
struct CoVeltMemVystup {
  static const CLSID& clsid();
  static com::ComPtr<IVeltMemVystup> Create();
};
struct CoVeltMemVystupChecks {
  static const CLSID& clsid();
  static com::ComPtr<IVeltMemVystupChecks> Create();
};
struct CoVeltStringList {
  static const CLSID& clsid();
  static com::ComPtr<IVeltStringList> Create();
};
struct CoVeltPrintAdmin {
  static const CLSID& clsid();
  // Goes through the class-object table: the forms target registers the administration with its
  // dialogs; without it the plain administration (settings only) is made.
  static com::ComPtr<IVeltPrintAdmin> Create();
};
// The preview and the report document have windows: they are registered by the forms target
// (velt::report::RegisterReportUiClasses) and made through the class-object table.
struct CoVeltVystupPreview {
  static const CLSID& clsid();
  static com::ComPtr<IVeltVystupPreview> Create();
};
struct CoVeltVystupDokument {
  static const CLSID& clsid();
  static com::ComPtr<IVystupDokument> Create();
};

}  // namespace velt::report
