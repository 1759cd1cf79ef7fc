#pragma once
// Printing what schema views show, and copying views or schemas to the clipboard as pictures.
//
// Printing goes through the module's print administration (GetPrintAdmin): it keeps the user's
// graphic page set-up (orientation, first page number, thin lines in black, header), draws the
// page decoration when a page starts and answers the rectangle left for the drawing. The printer
// is the process's current one, as the print dialog leaves it; it prints on the whole paper so
// that the administration's page coordinates are the printer's.
//
// The free routines never raise: a failure is shown in an error box and the print routines answer
// false. Everything here runs on the main thread.

#include "VGLExprt.h"

#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class TSettings;
class TSettingsList;
class TCustomSettingsAdmin;
class TVELTPrintDialog;

namespace velt {

class TCustomGDEClient;
class TCustomStaticSchemaView;

// The printer exporter bound to the print administration. One object serves one print command:
// Setup (the dialog), SetClients, BeginDoc, one or more clients per page, EndPage (NewPage between
// pages), EndDoc. The administration keeps the printer from BeginDoc until the object goes.
class TVeltVglTisk : public TCustomVGLPrint {
 public:
  // Raises when the module has no print administration.
  explicit TVeltVglTisk(QObject* Owner = nullptr);
  ~TVeltVglTisk() override;

  const char* ClassName() const override { return "TVeltVglTisk"; }

  virtual void GetPageRect(TRect& Rect) { Rect = pageRect_; }
  // The print dialog with the administration's settings; true when the user confirmed. A failing
  // dialog counts as cancelled.
  virtual bool PrintDialog();
  virtual void BeforePrintDialog(TVELTPrintDialog& /*Dialog*/) {}
  virtual void AfterPrintDialog(TVELTPrintDialog& /*Dialog*/, bool /*Accepted*/) {}
  // Prints one client into a rectangle of the page (0.01 mm); Arg is the world's user value while
  // the client draws.
  virtual void PrintClient(TCustomGDEClient* Client, const TRect& Rect, void* Arg,
                           const TColorConversions* Conversions, const TUnitsRect& Margins);
  // The same for any schema that has a view (a legend or a colour scale beside a client).
  void PrintSchema(TCustomStaticSchema* Schema, const TRect& Rect, void* Arg, const TColorConversions* Conversions,
                   const TUnitsRect& Margins);

  // An empty Rect prints on the whole paper, an empty Title takes the administration's document
  // title. The page's decoration is drawn and PageRect set.
  void BeginDoc(const TRect& Rect, const std::string& Title, bool DrawFrame) override;
  void EndDoc() override;
  // With view clients, the part of the model that the client's view shows, turned on a landscape
  // page; otherwise the whole schema.
  void DrawSchema(TCustomStaticSchema* Schema) override;

  // False with a message when there is no usable printer; otherwise the dialog's answer. Once
  // confirmed, the printer takes the chosen orientation and Conversions (when given) draw thin
  // lines black or in colour as chosen.
  bool Setup(TColorConversions* Conversions);
  // The clients are views when the list is not empty and every one is there and has a view.
  void SetClients(const std::vector<TCustomGDEClient*>& Clients);
  void EndPage();
  // The printer's next page, with its decoration.
  void NewPage();
  // The user edits the page header.
  void EditHeader();
  bool IsPortrait();
  bool IsLandscape();

  TRect PageRect() const { return pageRect_; }
  bool ViewClients() const { return viewClients_; }
  bool Printing() const { return printing_; }
  // When set, a view's printed part is cut down to what the schema's items cover.
  bool FitToExtent = false;
  // When set, a view's printed part is what the schema's items cover, whatever the view shows: a
  // view that shows its window's own fit of the model may not have followed the drawing's last
  // change yet.
  bool WholeDrawing = false;
  // When set, the part of a view that is printed is widened until it holds every item whole, its
  // texts too: the screen's view of a narrow panel may cut them.
  bool WholeSchema = false;

 protected:
  report::IVeltPrintAdmin& Admin() const { return *admin_.Get(); }

 private:
  com::ComPtr<report::IVeltPrintAdmin> admin_;
  TRect pageRect_{0, 0, 0, 0};
  bool viewClients_ = false;
  bool printing_ = false;
};

// The picture exporter of the clipboard copies.
class TVeltVglMetafileCopyToClipboard : public TCustomVGLWinMetafileExport {
 public:
  using TCustomVGLWinMetafileExport::TCustomVGLWinMetafileExport;
  const char* ClassName() const override { return "TVeltVglMetafileCopyToClipboard"; }
};

// Makes the print object of a print command; an empty maker makes a TVeltVglTisk.
using TVeltVglTiskMaker = std::function<std::unique_ptr<TVeltVglTisk>()>;

// The client's view on one page; Margins are normally the view's BorderSize.
bool PrintSchemaView(TCustomGDEClient* Client, TColorConversions* Conversions, const TUnitsRect& Margins,
                     const TVeltVglTiskMaker& PrintClass = {}, void* Arg = nullptr);
// Two views on one page, divided by their weights: one above the other (Stacked, or always with
// AutoLayout on a portrait page or with view clients) or side by side.
bool PrintSchemaViews(TCustomGDEClient* Client1, TCustomGDEClient* Client2, TColorConversions* Conversions,
                      const TUnitsRect& Margins, std::int32_t Weight1, std::int32_t Weight2, bool AutoLayout,
                      bool Stacked, void* Arg1 = nullptr, void* Arg2 = nullptr);
// What of a view client a page prints: the view's part, that part cut down to what its items cover
// (FitToExtent of TVeltVglTisk), or what its items cover (WholeDrawing).
enum class TPrintedPart { View, ViewCutToItems, Items };
// The client's view with a narrow schema of its own view beside it (a colour scale), each with its
// margins: the schema takes a strip StripWidth (0.01 mm) wide at the drawing's right, which is the
// sheet's top when the drawing lies turned (view clients on a landscape page). Part is what of the
// client's view is printed; cut down to its items, the drawing fills its part of the page. The
// strip is printed whole, its texts with it.
bool PrintSchemaViewWithStrip(TCustomGDEClient* Client, TCustomStaticSchema* Strip, TColorConversions* Conversions,
                              const TUnitsRect& Margins, const TUnitsRect& StripMargins,
                              std::int32_t StripWidth = 2000, TPrintedPart Part = TPrintedPart::View);
// What a window does once a page's settings are taken over and before the page is drawn: it
// brings up to date what it derives from them and gives the view the page asks for.
using TPageSettingsTaken = std::function<void()>;
// One page for each entry of SettingsList: Settings takes the entry over before its page is drawn,
// and PageTaken (when given) runs then.
bool PrintSchemaViewPages(TCustomGDEClient* Client, TColorConversions* Conversions, const TUnitsRect& Margins,
                          const TVeltVglTiskMaker& PrintClass, void* Arg, const TSettingsList& SettingsList,
                          TSettings& Settings, const TPageSettingsTaken& PageTaken = {});
// The print of saved views: the user picks saved setting sets from Admin, and Client is printed
// once per chosen set, each page drawn with that set taken over by Current (PageTaken then runs);
// a copy of Current's own class keeps its values meanwhile and gives them back afterwards, also
// when printing raises. False when the user cancels the choice or printing fails.
bool PrintSavedViews(TCustomSettingsAdmin& Admin, TSettings& Current, TCustomGDEClient* Client,
                     TColorConversions* Conversions, const TUnitsRect& Margins,
                     const TVeltVglTiskMaker& PrintClass = {}, void* Arg = nullptr,
                     const TPageSettingsTaken& PageTaken = {});
// The setting sets whose saved views PrintSavedViews is printing (for the texts of the page
// headers), or null when no such print runs.
const TSettingsList* PrintedSavedViews();

// The printer prints the administration's paper of a print kind without margins of its own (the
// administration lays the page out from the paper's corner), in the orientation given, and is
// handed to the administration for the job.
void AttachAdminPaper(QPrinter& Printer, report::IVeltPrintAdmin& Admin, std::int32_t Kind, bool Landscape);

// Picture sizes in hundredths of a millimetre: 160 mm wide, at most 240 mm high.
void CopySchemaViewToClipboard(TCustomStaticSchemaView* View, const TColorConversions* Conversions);
void CopySchemaViewsToClipboard(TCustomStaticSchemaView* View1, TCustomStaticSchemaView* View2,
                                const TColorConversions* Conversions, bool Stacked);
// 160 x 120 mm (120 x 160 mm when Stacked), the schemas divided by their weights.
void CopyTwoSchemasToClipboard(TCustomStaticSchema* Schema1, TCustomStaticSchema* Schema2,
                               const TColorConversions* Conversions, std::int32_t Weight1, std::int32_t Weight2,
                               std::int32_t MarginMM, bool Stacked, void* Arg1 = nullptr, void* Arg2 = nullptr);
// 160 mm wide, as high as the proportions of the schema's view demand.
void CopySchemaToClipboard(TCustomStaticSchema* Schema, const TColorConversions* Conversions,
                           const TUnitsRect& Margins, void* Arg = nullptr);

// The picture sizes of the copies (0.01 mm), for callers that lay out the same way.
struct TCopyLayout {
  TRect Picture{0, 0, 0, 0};
  TRect First{0, 0, 0, 0};
  TRect Second{0, 0, 0, 0};
};
// A view of Width x Height pixels; raises for a view without size.
TCopyLayout CopyViewLayout(std::int32_t Width, std::int32_t Height);
TCopyLayout CopyViewsLayout(std::int32_t Width1, std::int32_t Height1, std::int32_t Width2, std::int32_t Height2,
                            bool Stacked);

}  // namespace velt
