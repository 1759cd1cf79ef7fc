/*
 * Prints schema views through the print administration and copies them to the clipboard as
 * pictures. Each print routine hands a lambda to RunPrint, which makes the print object, runs
 * Setup and then the lambda, turning failures into a message and false. The lambdas call
 * SetClients, BeginDoc, PrintClient, EndPage and EndDoc in that order, because BeginDoc needs the
 * kind of clients and sets the page rectangle that they divide. DrawSchema then fits the world to
 * the part of the model to be shown. The copy routines do the like through RunCopy, with picture
 * sizes worked out by the layout functions.
 */
#include "VglTisk.h"

#include "FConst.h"
#include "GDEAdmin.h"
#include "KVMessage.h"
#include "Orvand_Startup.h"
#include "RCHooks.h"
#include "RCPrintDlg.h"
#include "RCSettings.h"
#include "VGLViewS.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <string>

namespace velt {

namespace {

// The administration's graphic print kind.
constexpr std::int32_t kGraphicPrint = 0;
// Half the gap between two views on one page, 0.5 mm.
constexpr std::int32_t kHalfGap = 50;
// Picture widths and the greatest height of the clipboard copies.
constexpr std::int32_t kCopyWidth = 16000;
constexpr std::int32_t kCopyMaxHeight = 24000;

const char kPrintError[] = "Při tisku došlo k chybě !\r\n";

// A null Message and an empty one both leave just the heading, which ends with a line break so
// that the details start on their own line.
void ShowPrintError(const char* Message) {
  AppMessageDlg(std::string(kPrintError) + (Message ? Message : ""), mkError, mbOK, 0, -1);
}

std::int32_t Round(double V) { return static_cast<std::int32_t>(std::lround(V)); }

// A reversed rectangle counts as empty too. The print routines pass TRect{0, 0, 0, 0}, which
// BeginDoc recognises here and replaces by the paper's rectangle.
bool IsEmpty(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }

// A weighted division needs a positive total: with none the cut would divide by zero.
std::int64_t WeightTotal(std::int32_t Weight1, std::int32_t Weight2) {
  // Widening the first weight makes the addition 64-bit, so two large weights cannot overflow
  // before the test.
  const std::int64_t T = std::int64_t{Weight1} + Weight2;
  if (T <= 0) throw Exception("Váhy obou výkresů nedávají kladný součet.");
  return T;
}

// The product is formed in 64 bits and the division drops the fraction: a length of 19000 with
// weight 1 of 3 gives 6333. Callers take one cut from it and derive both parts from that cut, so
// the lost fraction goes to the other part. Total must come from WeightTotal, which rules out
// zero.
std::int32_t Share(std::int64_t Length, std::int64_t Weight, std::int64_t Total) {
  return static_cast<std::int32_t>(Length * Weight / Total);
}

TUnitsRect BorderOf(TCustomStaticSchemaView* View) { return UnitsRect(View->BorderSize(), unMM); }

// One view as one section of a picture, with the view's margins and user value.
void CopyViewSection(TVeltVglMetafileCopyToClipboard& Export, const TRect& Rect, TCustomStaticSchemaView* View,
                     const TColorConversions* Conversions) {
  TDrawWorld* W = Export.GetWorld();
  W->SetColorConversions(Conversions);
  TWorld* ViewWorld = View->GetWorld();
  // The view's own user value is lent to the export world for this section and cleared after it,
  // so the next section does not start with a value that belongs to another view.
  W->UserValue = ViewWorld ? ViewWorld->UserValue : nullptr;
  Export.BeginSection(Rect, BorderOf(View), false);
  Export.DrawSchema(View->Schema());
  Export.EndSection();
  W->UserValue = nullptr;
}

// Runs a copy under the hour-glass; a failure is shown, never raised.
template <class Body>
void RunCopy(Body&& Do) {
  TBusyCursorScope Busy;
  try {
    // The exporter lives inside the try block, so a failure destroys it, and the unfinished
    // picture's state with it, before the error box opens.
    TVeltVglMetafileCopyToClipboard Export;
    Export.SetEnhanced(1);
    Do(Export);
  } catch (const std::exception& E) {
    ShowPrintError(E.what());
  } catch (...) {
    ShowPrintError("");
  }
}

// Runs a print command: the print object, its set-up (the dialog) and then the printing. False
// when there is nothing to print with, the dialog was cancelled or the printing failed.
template <class Body>
bool RunPrint(const TVeltVglTiskMaker& PrintClass, TColorConversions* Conversions, Body&& Do) {
  // The print object is declared outside the try blocks: when printing fails it is still alive
  // while the error is shown, and its destructor ends the administration's job as this function
  // returns.
  TBusyCursorScope Busy;
  std::unique_ptr<TVeltVglTisk> Print;
  try {
    Print = PrintClass ? PrintClass() : std::make_unique<TVeltVglTisk>();
  } catch (const std::exception& E) {
    ShowPrintError(E.what());
    return false;
  }
  // A maker may answer null; the command then ends with false and no message.
  if (!Print) return false;
  bool Ready = false;
  try {
    Ready = Print->Setup(Conversions);
  } catch (...) {
    // A failing Setup is treated like a cancelled dialog: false without an error box. Setup
    // reports an unusable printer itself.
    Ready = false;
  }
  if (!Ready) return false;
  try {
    Do(*Print);
    return true;
  } catch (const std::exception& E) {
    ShowPrintError(E.what());
  } catch (...) {
    ShowPrintError("");
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVeltVglTisk

void AttachAdminPaper(QPrinter& P, report::IVeltPrintAdmin& Admin, std::int32_t Kind, bool Landscape) {
  std::int32_t PaperWidth = 0, PaperHeight = 0;
  // Sizes come in hundredths of a millimetre, so 21000 becomes 210 mm below.
  com::OleCheck(Admin.GetPaperSize(Kind, &PaperWidth, &PaperHeight));
  // Full page mode has to come before the margins: in Qt's standard mode, margins below the
  // printer's minimum are refused, and the zero margins would not take effect.
  P.setFullPage(true);
  P.setPageSize(QPageSize(QSizeF(PaperWidth / 100.0, PaperHeight / 100.0), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch));
  P.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  P.setPageOrientation(Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // The printer is handed over last, when size, margins and orientation are settled. A failure
  // raises, and BeginDoc then has not yet set printing_.
  com::OleCheck(Admin.AttachPrinter(&P));
}

// If any step here raises, the destructor of this class does not run, so EndPrint is not called
// for a job whose Init failed.
TVeltVglTisk::TVeltVglTisk(QObject* Owner) : TCustomVGLPrint(Owner), admin_(GetPrintAdmin()) {
  if (!admin_) throw Exception("Správa tisku není k dispozici.");
  // The print dialog chooses the process's current printer.
  SetPrinter(&CurrentPrinter());
  std::int32_t Unused = 0;
  com::OleCheck(admin_->Init(kGraphicPrint, 1, -1, &Unused));
}

TVeltVglTisk::~TVeltVglTisk() {
  // A destructor's last word: the job ends whatever the administration answers.
  admin_->EndPrint(kGraphicPrint);
  // Takes back the printer that BeginDoc handed over, so that the administration does not keep a
  // pointer to it after the job. Results are not checked in the destructor because raising there
  // would end the program. After a normal EndDoc the EndPrint above is a second call.
  if (printing_) admin_->AttachPrinter(nullptr);
}

// Orientation 0 is portrait and 1 is landscape. IsLandscape tests for 1 by itself, so it is not
// simply the negation of this method.
bool TVeltVglTisk::IsPortrait() {
  std::int32_t O = 0;
  com::OleCheck(Admin().GetOrientation(kGraphicPrint, &O));
  return O == 0;
}

bool TVeltVglTisk::IsLandscape() {
  std::int32_t O = 0;
  com::OleCheck(Admin().GetOrientation(kGraphicPrint, &O));
  return O == 1;
}

// Fills the dialog from the administration, runs it between the two hooks and writes the choices
// back only when they were accepted. Orientation travels through the printer, the other choices
// through the dialog's fields.
bool TVeltVglTisk::PrintDialog() {
  try {
    TVELTPrintDialog Dialog;
    Dialog.Mode = pdmPrinterSettings;
    Dialog.CustomButtonText = QString::fromUtf8("Hlavička...");
    // The header is edited directly in the administration while the dialog is open, so cancelling
    // the dialog does not undo it here.
    Dialog.OnCustomButtonClick = [this](QObject*) { EditHeader(); };
    Dialog.AditionalKind = akThinInColorAndPagesFrom;
    std::int32_t First = 1;
    com::OleCheck(Admin().GetFirstPageNumber(kGraphicPrint, &First));
    Dialog.PageNumbersFrom = First;
    std::int16_t ThinInBlack = 0;
    com::OleCheck(Admin().GetThinInBlack(kGraphicPrint, &ThinInBlack));
    // The administration stores the opposite of what the dialog shows: 0 means thin lines in
    // colour, and -1, COM's true, means black.
    Dialog.ThinInColor = ThinInBlack == 0;
    Printer().setPageOrientation(IsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    BeforePrintDialog(Dialog);
    const bool Accepted = Dialog.Execute();
    // This hook runs after a cancel as well. It comes before the values are stored, so what it
    // changes in Dialog is what the administration receives.
    AfterPrintDialog(Dialog, Accepted);
    if (Accepted) {
      const bool Landscape = Printer().pageLayout().orientation() == QPageLayout::Landscape;
      com::OleCheck(Admin().SetOrientation(kGraphicPrint, Landscape ? 1 : 0));
      com::OleCheck(Admin().SetThinInBlack(kGraphicPrint, Dialog.ThinInColor ? 0 : -1));
      com::OleCheck(Admin().SetFirstPageNumber(kGraphicPrint, Dialog.PageNumbersFrom));
    }
    return Accepted;
  } catch (...) {
    return false;
  }
}

bool TVeltVglTisk::Setup(TColorConversions* Conversions) {
  if (!Printer().isValid()) {
    AppMessageDlg("Chyba při komunikaci s tiskárnou !\r\nPravděpodobně není nastavena výchozí tiskárna.", mkError,
                  mbOK, 0, -1);
    return false;
  }
  TBusyCursorScope Busy;
  const bool Result = PrintDialog();
  if (Result) {
    // The orientation is asked for again because PrintDialog may just have stored a new one.
    Printer().setPageOrientation(IsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (Conversions) {
      // BlackParts is written in both cases, so a caller's Conversions object used for an earlier
      // print does not keep that print's choice.
      std::int16_t ThinInBlack = 0;
      com::OleCheck(Admin().GetThinInBlack(kGraphicPrint, &ThinInBlack));
      // Pens and texts black: the thin outlines and their labels.
      Conversions->BlackParts = ThinInBlack != 0 ? 5 : 0;
    }
  }
  return Result;
}

// Must run before BeginDoc, which chooses the sheet's orientation by this flag and passes it to
// the administration. One null client, or one without a view, switches the whole job to printing
// whole schemas.
void TVeltVglTisk::SetClients(const std::vector<TCustomGDEClient*>& Clients) {
  viewClients_ = !Clients.empty();
  for (TCustomGDEClient* C : Clients) viewClients_ = viewClients_ && C && C->View();
}

void TVeltVglTisk::BeginDoc(const TRect& Rect, const std::string& Title, bool DrawFrame) {
  if (InDoc()) RaiseBracketError("BeginDoc");
  // Views go on a portrait sheet; a landscape page of them is drawn turned.
  AttachAdminPaper(Printer(), Admin(), kGraphicPrint, !viewClients_ && IsLandscape());
  // From here on the administration holds the printer, and the destructor has to detach it even if
  // a later step raises.
  printing_ = true;
  com::OleCheck(Admin().SetViewPrinting(kGraphicPrint, viewClients_ ? -1 : 0, -1));
  const TRect Doc = IsEmpty(Rect) ? GetPaperRect() : Rect;
  std::string DocTitle = Title;
  if (DocTitle.empty()) com::OleCheck(Admin().GetDefaultTitle(kGraphicPrint, &DocTitle));
  // The base opens the document first, because the administration draws its page decoration with
  // the painter of this world's canvas.
  TCustomVGLPrint::BeginDoc(Doc, DocTitle, DrawFrame);
  com::OleCheck(Admin().BeginPage(kGraphicPrint, &GetWorld()->Canvas().Painter(), 0));
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  // Asked once the page has begun. NewPage does not ask again, so all pages of a job use the first
  // page's drawing rectangle.
  com::OleCheck(Admin().GetDrawingRect(&L, &T, &R, &B));
  pageRect_ = TRect{L, T, R, B};
}

void TVeltVglTisk::EndDoc() {
  // The administration finishes first, while the base's document is still open; the reverse of the
  // order in BeginDoc.
  com::OleCheck(Admin().EndPrint(kGraphicPrint));
  TCustomVGLPrint::EndDoc();
}

// Closes the page for the administration only. The paper moves on in NewPage, so the last page is
// followed by EndDoc without a blank sheet.
void TVeltVglTisk::EndPage() { com::OleCheck(Admin().EndPage(kGraphicPrint)); }

void TVeltVglTisk::NewPage() {
  if (!InDoc()) RaiseBracketError("NewPage");
  // The printer has to advance before the administration is told, or the new page's decoration
  // would land on the old sheet.
  if (!Printer().newPage()) throw Exception("Tiskárna nemohla začít novou stránku.");
  com::OleCheck(Admin().NewPage(kGraphicPrint));
}

void TVeltVglTisk::EditHeader() {
  std::int32_t Changed = 0;
  com::OleCheck(Admin().EditHeader(kGraphicPrint, 0, &Changed));
}

void TVeltVglTisk::PrintClient(TCustomGDEClient* Client, const TRect& Rect, void* Arg,
                               const TColorConversions* Conversions, const TUnitsRect& Margins) {
  if (!InDoc()) RaiseBracketError("PrintClient");
  PrintSchema(Client, Rect, Arg, Conversions, Margins);
}

void TVeltVglTisk::PrintSchema(TCustomStaticSchema* Schema, const TRect& Rect, void* Arg,
                               const TColorConversions* Conversions, const TUnitsRect& Margins) {
  if (!InDoc()) RaiseBracketError("PrintSchema");
  TDrawWorld* W = world_.get();
  W->SetColorConversions(Conversions);
  TUnitsRect M = Margins;
  if (viewClients_ && IsLandscape()) {
    // The drawing lies turned on the sheet, and its margins with it: the left margin is the
    // drawing's bottom one, the top its left, the right its top and the bottom its right.
    const TXYRect& O = Margins.Rect;  // X1 left, Y1 bottom, X2 right, Y2 top
    M.Rect = TXYRect{O.Y1, O.X2, O.Y2, O.X1};
  }
  BeginSection(Rect, M, true);
  // DrawSchema reads this value and hands it on to the layers. It is cleared afterwards so that
  // Arg does not stay in the world beyond this schema.
  W->UserValue = Arg;
  DrawSchema(Schema);
  W->UserValue = nullptr;
  EndSection();
}

// Without view clients the base does the drawing. Otherwise the method picks a world rectangle,
// fits the section's world to it with the view's axis mode, widens it if WholeSchema asks, and
// prints the layers.
void TVeltVglTisk::DrawSchema(TCustomStaticSchema* Schema) {
  if (!viewClients_) {
    TCustomVGLPrint::DrawSchema(Schema);
    return;
  }
  if (!InSection()) RaiseBracketError("DrawSchema");
  if (!Schema) return;
  TDrawWorld* W = world_.get();
  // Kept here and put back just before PrintLayers, so the layers see the caller's value whatever
  // the initialising and fitting leave in the world.
  void* const UserValue = W->UserValue;
  Schema->InitializeWorld(W);
  TSchemaControl* View = Schema->View();
  TWorld* ViewWorld = View ? View->GetWorld() : nullptr;
  if (!ViewWorld) throw Exception("Tištěný pohled nemá svět výkresu.");
  TXYRect R = ViewWorld->GetWorldRect();
  if (FitToExtent || WholeDrawing) {
    // With a view showing X 0 to 100 and items covering 40 to 160, FitToExtent prints 40 to 100
    // and WholeDrawing 40 to 160; WholeDrawing wins when both are set. If there are no items, or
    // they do not meet the view's part, the view's own rectangle stays.
    const TXYRect Items = Schema->GetLayersRect(W, 0, 0);
    if (!XYRectIsEmpty(NormalizeXYRect(Items))) {
      const TXYRect Cut = WholeDrawing ? Items : XYRectIntersect(R, Items);
      if (!XYRectIsEmpty(Cut)) R = Cut;
    }
  }
  W->FitWorldRect(R, ViewWorld->GetAxisModeA(), IsLandscape() ? 1 : 0, nullptr, nullptr);
  if (WholeSchema) {
    // Texts keep their paper size, so each widening of the world leaves them more room on paper;
    // a few steps, each a little beyond the items, bring the last text inside (unless no world
    // would: then the widest that the steps reach).
    for (int Step = 0; Step < 20; ++Step) {
      // Measured anew in each step: texts of fixed paper size cover more of the model once the
      // world is widened, so the earlier extent no longer holds.
      const TXYRect Items = NormalizeXYRect(Schema->GetLayersRect(W, 0, 0));
      const TXYRect Shown = NormalizeXYRect(W->GetWorldRect());
      // Whole; once widened, the texts' ends with a little room to the page's frame.
      const double Room = Step > 0 ? 0.01 * XYRectSize(Shown).X : 0;
      // Stops when nothing can be measured or everything fits. The first step asks for no spare
      // room, so a view that already holds its items keeps its scale.
      if (XYRectIsEmpty(Items) || XYRectIsEmpty(Shown) ||
          (Items.X1 >= Shown.X1 && Items.X2 <= Shown.X2 - Room && Items.Y1 >= Shown.Y1 && Items.Y2 <= Shown.Y2))
        break;
      // The room goes where the texts run: to the right of what the items cover.
      TXYRect Union = XYRectUnion(Shown, Items);
      // Example: shown X 0 to 100 with items reaching 110 gives a union of 0 to 110 and a right
      // edge of 115.5. If the fit keeps that width, the next step accepts items ending up to about
      // 114.3.
      Union.X2 += 0.05 * XYRectSize(Union).X;
      W->FitWorldRect(Union, ViewWorld->GetAxisModeA(), IsLandscape() ? 1 : 0, nullptr, nullptr);
    }
  }
  W->UserValue = UserValue;
  Schema->PrintLayers(W, W->GetDrawWorldRect(), true, true);
}

// ---------------------------------------------------------------------------------------------
// Print routines

bool PrintSchemaView(TCustomGDEClient* Client, TColorConversions* Conversions, const TUnitsRect& Margins,
                     const TVeltVglTiskMaker& PrintClass, void* Arg) {
  return RunPrint(PrintClass, Conversions, [&](TVeltVglTisk& P) {
    P.SetClients({Client});
    P.BeginDoc(TRect{0, 0, 0, 0}, "", false);
    // PageRect is valid only after BeginDoc, which is why it is read here and not passed in by the
    // caller.
    P.PrintClient(Client, P.PageRect(), Arg, Conversions, Margins);
    P.EndPage();
    P.EndDoc();
  });
}

bool PrintSchemaViewWithStrip(TCustomGDEClient* Client, TCustomStaticSchema* Strip, TColorConversions* Conversions,
                              const TUnitsRect& Margins, const TUnitsRect& StripMargins, std::int32_t StripWidth,
                              TPrintedPart Part) {
  return RunPrint({}, Conversions, [&](TVeltVglTisk& P) {
    P.SetClients({Client});
    P.BeginDoc(TRect{0, 0, 0, 0}, "", false);
    TRect Drawing = P.PageRect();
    TRect Side = Drawing;
    const bool Turned = P.ViewClients() && P.IsLandscape();
    // The strip is taken from the sheet's height when the drawing is turned and from its width
    // otherwise. The clamp below leaves the strip at most half of that and turns a negative width
    // into 0.
    const std::int32_t Room = Turned ? Drawing.Bottom - Drawing.Top : Drawing.Right - Drawing.Left;
    const std::int32_t Width = std::clamp(StripWidth, 0, Room / 2);
    // A turned drawing has its right side along the sheet's top.
    if (Turned) {
      Side.Bottom = Drawing.Top + Width - kHalfGap;
      Drawing.Top += Width + kHalfGap;
    } else {
      // With a right edge of 18000 and a strip of 2000, the strip starts at 16050 and the drawing
      // ends at 15950, leaving a 1 mm gap.
      Side.Left = Drawing.Right - Width + kHalfGap;
      Drawing.Right -= Width + kHalfGap;
    }
    P.FitToExtent = Part == TPrintedPart::ViewCutToItems;
    P.WholeDrawing = Part == TPrintedPart::Items;
    P.PrintClient(Client, Drawing, nullptr, Conversions, Margins);
    // The flags belong to the print object, not to one call, so they are cleared before the strip
    // is printed; otherwise the strip would be cut by the client's rule.
    P.FitToExtent = P.WholeDrawing = false;
    // The screen's narrow panel shows only part of the strip; the page shows it whole.
    P.WholeSchema = true;
    // A strip of 1 mm or less is left out, since the half gap would take up half of it or more.
    if (Strip && Width > 2 * kHalfGap) P.PrintSchema(Strip, Side, nullptr, Conversions, StripMargins);
    P.WholeSchema = false;
    P.EndPage();
    P.EndDoc();
  });
}

bool PrintSchemaViewPages(TCustomGDEClient* Client, TColorConversions* Conversions, const TUnitsRect& Margins,
                          const TVeltVglTiskMaker& PrintClass, void* Arg, const TSettingsList& SettingsList,
                          TSettings& Settings, const TPageSettingsTaken& PageTaken) {
  return RunPrint(PrintClass, Conversions, [&](TVeltVglTisk& P) {
    P.SetClients({Client});
    P.BeginDoc(TRect{0, 0, 0, 0}, "", false);
    for (int I = 0; I < SettingsList.Count(); ++I) {
      // BeginDoc has already started the first page, so only the later entries ask for a new one.
      if (I > 0) P.NewPage();
      // A null entry still gets its page, drawn with the settings the previous page left. Settings
      // keeps the last entry afterwards; PrintSavedViews restores it for its callers.
      if (TSettings* Entry = SettingsList.Items(I)) Settings.AssignSettings(*Entry);
      if (PageTaken) PageTaken();
      P.PrintClient(Client, P.PageRect(), Arg, Conversions, Margins);
      P.EndPage();
    }
    P.EndDoc();
  });
}

namespace {
// Borrowed, not owned: it points to the list held by the running PrintSavedViews and must be reset
// before that list is destroyed.
const TSettingsList* PrintedViews = nullptr;
}  // namespace

const TSettingsList* PrintedSavedViews() { return PrintedViews; }

bool PrintSavedViews(TCustomSettingsAdmin& Admin, TSettings& Current, TCustomGDEClient* Client,
                     TColorConversions* Conversions, const TUnitsRect& Margins,
                     const TVeltVglTiskMaker& PrintClass, void* Arg, const TPageSettingsTaken& PageTaken) {
  std::unique_ptr<TSettingsList> List;
  if (!Admin.ExecuteDialog(List) || !List) return false;
  // The backup is made from the run-time class of Current, so that AssignSettings has a
  // descendant's own fields to copy into. A class without NewInstance gets a plain TSettings.
  std::unique_ptr<TVeltObject> Made(Current.ClassType()->NewInstance ? Current.ClassType()->NewInstance()
                                                                     : new TSettings());
  std::unique_ptr<TSettings> Backup(static_cast<TSettings*>(Made.release()));
  Backup->AssignSettings(Current);
  // The previous pointer is remembered instead of assuming null, so a print started within another
  // gives the outer list back when it ends.
  const TSettingsList* Outer = PrintedViews;
  PrintedViews = List.get();
  bool Printed = false;
  try {
    Printed = PrintSchemaViewPages(Client, Conversions, Margins, PrintClass, Arg, *List, Current, PageTaken);
  } catch (...) {
    // The same two restoring steps as on the normal path; without them a raised error would leave
    // a pointer to a destroyed list and the last page's settings in Current.
    PrintedViews = Outer;
    Current.AssignSettings(*Backup);
    throw;
  }
  PrintedViews = Outer;
  Current.AssignSettings(*Backup);
  return Printed;
}

bool PrintSchemaViews(TCustomGDEClient* Client1, TCustomGDEClient* Client2, TColorConversions* Conversions,
                      const TUnitsRect& Margins, std::int32_t Weight1, std::int32_t Weight2, bool AutoLayout,
                      bool Stacked, void* Arg1, void* Arg2) {
  return RunPrint({}, Conversions, [&](TVeltVglTisk& P) {
    // The weights are checked before BeginDoc, so a bad pair is reported without a document having
    // been opened.
    const std::int64_t T = WeightTotal(Weight1, Weight2);
    P.SetClients({Client1, Client2});
    P.BeginDoc(TRect{0, 0, 0, 0}, "", false);
    const TRect Page = P.PageRect();
    const std::int64_t cx = Page.Right - Page.Left, cy = Page.Bottom - Page.Top;
    const bool Landscape = P.IsLandscape();
    const bool OneAbove = AutoLayout ? (P.IsPortrait() || P.ViewClients()) : Stacked;
    TRect R1 = Page, R2 = Page;
    if (!Landscape) {
      // Heights follow the weights: a page of 27000 with weights 1 and 2 is cut at 9000, so the
      // first view ends at 8950 and the second starts at 9050, measured from the page's top.
      const std::int32_t Cut = Page.Top + Share(cy, Weight1, T);
      R1.Bottom = Cut - kHalfGap;
      R2.Top = Cut + kHalfGap;
    } else if (OneAbove) {
      // Here the second view takes the upper part of the sheet, so the cut is measured from the
      // top with Weight2: 27000 with weights 1 and 2 is cut at 18000, and the first view gets the
      // lower third.
      const std::int32_t Cut = Page.Top + Share(cy, Weight2, T);
      R1.Top = Cut + kHalfGap;
      R2.Bottom = Cut - kHalfGap;
    } else {
      const std::int32_t Cut = Page.Right - Share(cx, Weight2, T);
      R1.Right = Cut - kHalfGap;
      R2.Left = Cut + kHalfGap;
    }
    P.PrintClient(Client1, R1, Arg1, Conversions, Margins);
    P.PrintClient(Client2, R2, Arg2, Conversions, Margins);
    P.EndPage();
    P.EndDoc();
  });
}

// ---------------------------------------------------------------------------------------------
// Copies

TCopyLayout CopyViewLayout(std::int32_t Width, std::int32_t Height) {
  if (Width <= 0 || Height <= 0) throw Exception("Pohled nemá žádnou velikost.");
  std::int32_t W = kCopyWidth;
  // An 800 x 600 view becomes 16000 x 12000. A 500 x 1000 view would be 32000 high, so both sides
  // are scaled by 0.75 to 12000 x 24000, which keeps the proportions.
  std::int32_t H = Round(static_cast<double>(Height) / Width * kCopyWidth);
  if (H > kCopyMaxHeight) {
    const double f = static_cast<double>(kCopyMaxHeight) / H;
    H = Round(H * f);
    W = Round(f * kCopyWidth);
  }
  TCopyLayout L;
  L.Picture = L.First = TRect{0, 0, W, H};
  return L;
}

TCopyLayout CopyViewsLayout(std::int32_t Width1, std::int32_t Height1, std::int32_t Width2, std::int32_t Height2,
                            bool Stacked) {
  if (Width1 <= 0 || Height1 <= 0 || Width2 <= 0 || Height2 <= 0) throw Exception("Pohled nemá žádnou velikost.");
  TCopyLayout L;
  // Stacked views share the full width, each with the height its proportions ask for. Views of 800
  // x 600 and 800 x 900 give 12000 and 18000; the sum of 30000 exceeds the limit, so all is scaled
  // by 0.8 to a width of 12800 and heights of 9600 and 14400.
  if (Stacked) {
    std::int32_t W = kCopyWidth;
    std::int32_t H1 = Round(static_cast<double>(Height1) / Width1 * W);
    std::int32_t H2 = Round(static_cast<double>(Height2) / Width2 * W);
    if (H1 + H2 > kCopyMaxHeight) {
      const double f = static_cast<double>(kCopyMaxHeight) / (H1 + H2);
      W = Round(W * f);
      H1 = Round(H1 * f);
      H2 = Round(H2 * f);
    }
    L.Picture = TRect{0, 0, W, H1 + H2};
    L.First = TRect{0, 0, W, H1};
    L.Second = TRect{0, H1, W, H1 + H2};
  } else {
    // Side by side, the width is divided by pixel widths and the height follows the first view.
    // Views of 600 x 400 and 200 x 400 get widths of 12000 and 4000 and a height of 8000. W2 is
    // the remainder, so rounding cannot change the total width.
    std::int32_t W1 = Round(static_cast<double>(Width1) / (static_cast<double>(Width1) + Width2) * kCopyWidth);
    std::int32_t W2 = kCopyWidth - W1;
    std::int32_t H = Round(static_cast<double>(Height1) / Width1 * W1);
    if (H > kCopyMaxHeight) {
      const double f = static_cast<double>(kCopyMaxHeight) / H;
      W1 = Round(W1 * f);
      W2 = Round(W2 * f);
      H = Round(H * f);
    }
    L.Picture = TRect{0, 0, W1 + W2, H};
    L.First = TRect{0, 0, W1, H};
    L.Second = TRect{W1, 0, W1 + W2, H};
  }
  return L;
}

void CopySchemaViewToClipboard(TCustomStaticSchemaView* View, const TColorConversions* Conversions) {
  RunCopy([&](TVeltVglMetafileCopyToClipboard& E) {
    // Checked inside the lambda so that RunCopy shows the message instead of letting the exception
    // reach the caller.
    if (!View) throw Exception("Chybí pohled ke zkopírování.");
    const TCopyLayout L = CopyViewLayout(View->width(), View->height());
    E.BeginDoc(L.Picture, ClipboardTarget(), false);
    CopyViewSection(E, L.First, View, Conversions);
    E.EndDoc();
  });
}

void CopySchemaViewsToClipboard(TCustomStaticSchemaView* View1, TCustomStaticSchemaView* View2,
                                const TColorConversions* Conversions, bool Stacked) {
  RunCopy([&](TVeltVglMetafileCopyToClipboard& E) {
    if (!View1 || !View2) throw Exception("Chybí pohled ke zkopírování.");
    const TCopyLayout L = CopyViewsLayout(View1->width(), View1->height(), View2->width(), View2->height(), Stacked);
    E.BeginDoc(L.Picture, ClipboardTarget(), false);
    CopyViewSection(E, L.First, View1, Conversions);
    CopyViewSection(E, L.Second, View2, Conversions);
    E.EndDoc();
  });
}

void CopyTwoSchemasToClipboard(TCustomStaticSchema* Schema1, TCustomStaticSchema* Schema2,
                               const TColorConversions* Conversions, std::int32_t Weight1, std::int32_t Weight2,
                               std::int32_t MarginMM, bool Stacked, void* Arg1, void* Arg2) {
  RunCopy([&](TVeltVglMetafileCopyToClipboard& E) {
    const std::int64_t T = WeightTotal(Weight1, Weight2);
    const std::int32_t W = Stacked ? 12000 : 16000;
    const std::int32_t H = Stacked ? 16000 : 12000;
    TRect R1{0, 0, W, H}, R2{0, 0, W, H};
    if (Stacked) {
      // The shared edge is one cut without a gap; spacing comes only from the section margins.
      // Stacked with weights 3 and 1, the cut lies at 12000 of 16000.
      R1.Bottom = R2.Top = Share(H, Weight1, T);
    } else {
      R1.Right = R2.Left = Share(W, Weight1, T);
    }
    E.BeginDoc(TRect{0, 0, W, H}, ClipboardTarget(), false);
    TDrawWorld* World = E.GetWorld();
    World->SetColorConversions(Conversions);
    const std::pair<TCustomStaticSchema*, std::pair<TRect, void*>> Parts[] = {{Schema1, {R1, Arg1}},
                                                                              {Schema2, {R2, Arg2}}};
    for (const auto& [Schema, Where] : Parts) {
      World->UserValue = Where.second;
      // MarginMM is in millimetres and the picture in hundredths of one, hence the factor 100.
      E.BeginSectionWithMargin(Where.first, MarginMM * 100, false);
      E.DrawSchema(Schema);
      E.EndSection();
      World->UserValue = nullptr;
    }
    E.EndDoc();
  });
}

void CopySchemaToClipboard(TCustomStaticSchema* Schema, const TColorConversions* Conversions,
                           const TUnitsRect& Margins, void* Arg) {
  RunCopy([&](TVeltVglMetafileCopyToClipboard& E) {
    TWorld* SchemaWorld = Schema ? Schema->GetWorld() : nullptr;
    // Covers both a null schema and one without a world; the picture's proportions are taken from
    // that world.
    if (!SchemaWorld) throw Exception("Schéma není zobrazeno v žádném pohledu.");
    TRect Device{};
    TXYRect Unused{};
    SchemaWorld->GetDeviceRect(Device, Unused);
    const double w = Device.Right - Device.Left, h = Device.Bottom - Device.Top;
    if (w == 0) throw Exception("Pohled nemá žádnou velikost.");
    // The device rectangle may run in either direction, so the ratio's sign is dropped: 800 by
    // -600 gives a height of 12000. The height limit of CopyViewLayout is not applied here.
    const TRect Picture{0, 0, kCopyWidth, Round(kCopyWidth * std::abs(h / w))};
    E.BeginDoc(Picture, ClipboardTarget(), false);
    TDrawWorld* World = E.GetWorld();
    World->SetColorConversions(Conversions);
    World->UserValue = Arg;
    E.BeginSection(Picture, Margins, false);
    E.DrawSchema(Schema);
    E.EndSection();
    World->UserValue = nullptr;
    E.EndDoc();
  });
}

}  // namespace velt
