/*
 * Runs a 3-D print as a job of the print administration, and adds scene helpers for settings,
 * bitmaps and labels. Setup shows the dialog and stores the chosen orientation and first page
 * number in the administration, from where later steps read them back. BeginDocument then attaches
 * the paper and fetches the print area, PrintClient renders a scene into a section, and FinishPage
 * and EndDocument close the page and the job. Lengths passed to the base printer are hundredths of
 * a millimetre, while section margins arrive in whole millimetres.
 */
#include "GLSupport3D.h"

#include "Administrator3D.h"
#include "FClasses.h"
#include "FConstUi.h"
#include "KVMessage.h"
#include "Orvand_Startup.h"
#include "RCHooks.h"
#include "RCPrintDlg.h"
#include "RtlMathErrors.h"
#include "VglTisk.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <limits>

namespace velt::scene3d {

namespace {
// The administration's graphic print kind.
constexpr std::int32_t kGraphicPrint = 0;
}  // namespace

TVeltVglTisk_GL::TVeltVglTisk_GL() : TCustomSchema3DPrint(&CurrentPrinter()), admin_(GetPrintAdmin()) {
  if (!admin_) throw Exception("Správa tisku není k dispozici.");
  std::int32_t Unused = 0;
  com::OleCheck(admin_->RegisterJob(kGraphicPrint, 1, -1, &Unused));
}

// The result of EndJob is deliberately not passed to OleCheck, since an exception leaving a
// destructor would terminate the program. The printer is detached only if BeginDocument got as far
// as attaching it.
TVeltVglTisk_GL::~TVeltVglTisk_GL() {
  CloseAll();
  // The job ends whatever the administration answers.
  admin_->EndJob(kGraphicPrint);
  if (PrinterAttached) admin_->AttachPrinter(nullptr);
}

bool TVeltVglTisk_GL::IsLandscape() {
  std::int32_t O = 0;
  com::OleCheck(Admin().GetPageOrientation(kGraphicPrint, &O));
  return O == 1;
}

bool TVeltVglTisk_GL::Setup() {
  // Without an installed printer the print goes into a PDF file, as the drawings of the other
  // programs do; only a printer that cannot be used at all stops it.
  if (!Printer().isValid()) {
    AppMessageDlg("Chyba při komunikaci s tiskárnou !\nPravděpodobně není nastavena výchozí tiskárna.", mkError,
                  mbOK, 0, 0);
    return false;
  }
  // The busy cursor is ended on both ways out, so an exception from the dialog or from the
  // orientation query does not leave it showing.
  BeginBusyCursor();
  bool R = false;
  try {
    R = ExecuteDialog();
    if (R) Printer().setPageOrientation(IsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
  } catch (...) {
    EndBusyCursor();
    throw;
  }
  EndBusyCursor();
  return R;
}

// An exception anywhere in here ends as false, which the caller cannot tell from a cancelled
// dialog.
bool TVeltVglTisk_GL::ExecuteDialog() {
  try {
    TVELTPrintDialog Dialog;
    // The file a print to PDF went into stays the proposal, as for the other programs' drawings.
    const QString File = Printer().outputFileName();
    Dialog.SetDefaults();
    // The file name is read before SetDefaults and put back after it, so the defaults cannot
    // replace it.
    Printer().setOutputFileName(File);
    Dialog.Mode = pdmPrinterSettings;
    Dialog.CustomButtonText = QStringLiteral("Hlavička...");
    Dialog.OnCustomButtonClick = [this](QObject*) { EditHeader(); };
    std::int32_t First = 1;
    com::OleCheck(Admin().GetFirstPageNumber(kGraphicPrint, &First));
    Dialog.PageNumbersFrom = First;
    Dialog.AditionalKind = akUsePrinterResolutionAndPagesFrom;
    Dialog.UsePrinterResolution = UsePrinterResolution;
    Printer().setPageOrientation(IsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const bool R = Dialog.Execute();
    if (R) {
      // The user may have changed the orientation in the dialog, so it is read back from the
      // printer and stored in the administration; IsLandscape, which Setup calls next, then
      // returns the new choice.
      const bool Landscape = Printer().pageLayout().orientation() == QPageLayout::Landscape;
      com::OleCheck(Admin().SetPageOrientation(kGraphicPrint, Landscape ? 1 : 0));
      UsePrinterResolution = Dialog.UsePrinterResolution;
      com::OleCheck(Admin().SetFirstPageNumber(kGraphicPrint, Dialog.PageNumbersFrom));
    }
    return R;
  } catch (...) {
    return false;
  }
}

void TVeltVglTisk_GL::SetClient(TClient3D*) { PortraitPage = true; }

void TVeltVglTisk_GL::BeginDocument(const TRect&, const std::string& Title, bool) {
  // The paper is portrait for views, else the administration's orientation.
  AttachAdminPaper(Printer(), Admin(), kGraphicPrint, !PortraitPage && IsLandscape());
  // Set right after the attachment, so that the destructor detaches the printer even if one of the
  // following calls throws.
  PrinterAttached = true;
  com::OleCheck(Admin().SetJobOptions(kGraphicPrint, PortraitPage ? -1 : 0, -1));
  std::string DocTitle = Title;
  if (DocTitle.empty()) com::OleCheck(Admin().GetJobTitle(kGraphicPrint, &DocTitle));
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  com::OleCheck(Admin().GetPrintArea(&L, &T, &R, &B));
  PrintArea = {L, T, R, B};
  // The drawing keeps 1 mm (100 hundredths) clear of the print area on each side, leaving room for
  // the frame drawn along that area's edge.
  DrawArea = {L + 100, T + 100, R - 100, B - 100};
  TCustomSchema3DPrint::BeginDocument(DrawArea, DocTitle, false);
  com::OleCheck(Admin().NotifyPageStart(kGraphicPrint, PrinterPainter(), 0));
}

void TVeltVglTisk_GL::EndDocument() {
  com::OleCheck(Admin().EndJob(kGraphicPrint));
  TCustomSchema3DPrint::EndDocument();
}

void TVeltVglTisk_GL::BeginSection(const TRect& SectionRect, const TRect& Margins, bool) {
  const auto Times100 = [](std::int32_t V) {
    // The product is formed in 64 bits so that overflow can be detected before narrowing: 300 mm
    // becomes 30000, while 21474837 would give 2147483700, above the 32-bit maximum, and raises
    // EIntOverflow.
    const std::int64_t R = std::int64_t(V) * 100;
    if (R > std::numeric_limits<std::int32_t>::max() || R < std::numeric_limits<std::int32_t>::min())
      throw EIntOverflow();
    return static_cast<std::int32_t>(R);
  };
  TCustomSchema3DPrint::BeginSection(
      SectionRect, {Times100(Margins.Left), Times100(Margins.Top), Times100(Margins.Right), Times100(Margins.Bottom)},
      false);
}

// Shifts a rectangle so that the top left corner of DrawArea becomes the origin; DrawArea itself
// turns into one starting at 0, 0 with its size unchanged.
TRect TVeltVglTisk_GL::OffsetDrawArea(const TRect& R) const {
  return {R.Left - DrawArea.Left, R.Top - DrawArea.Top, R.Right - DrawArea.Left, R.Bottom - DrawArea.Top};
}

void TVeltVglTisk_GL::PrintClient(TAbstractSchema3D& Client, const TRect& SectionRect, const TRect& Margins,
                                  const TWorld3DSettings& Settings) {
  // Margins are turned only when the paper is held portrait while the administration is set to
  // landscape. They are still in millimetres here, as BeginSection does the scaling.
  const TRect M = PortraitPage && IsLandscape() ? ReverseRect(Margins) : Margins;
  BeginSection(SectionRect, M, false);
  ApplyWorldSettings(*world_, Settings);
  RenderSchema(Client);
  EndSection();
}

void TVeltVglTisk_GL::FinishPage() {
  com::OleCheck(Admin().NotifyPageEnd(kGraphicPrint));
  DrawPrintAreaFrame();
}

void TVeltVglTisk_GL::DrawPrintAreaFrame() {
  QPainter* P = PrinterPainter();
  if (!P) return;
  const double D = Printer().resolution();
  // Hundredths of a millimetre to device pixels: 2540 is one inch, so at 600 dpi it gives 600.
  const auto Px = [D](std::int32_t V) { return NearestEven(V / 25.4 * D / 100); };
  // The full-page printer has no physical offset of its own.
  const QRect R(QPoint(Px(PrintArea.Left), Px(PrintArea.Top)), QPoint(Px(PrintArea.Right) - 1, Px(PrintArea.Bottom) - 1));
  P->save();
  P->setPen(QPen(Qt::black, 1));
  P->setBrush(Qt::NoBrush);
  P->drawRect(R);
  P->restore();
}

void TVeltVglTisk_GL::EditHeader() {
  std::int32_t Unused = 0;
  com::OleCheck(Admin().EditHeader(kGraphicPrint, 0, &Unused));
}

// The same settings serve printing and bitmap export; both apply them after BeginSection and
// before RenderSchema. Translation.Z is passed twice, within the translation and again to SetView.
void ApplyWorldSettings(TWorld3D& World, const TWorld3DSettings& S) {
  World.SetTranslation(S.Translation);
  World.SetRotationMatrix(S.Matrix);
  World.SetProjectionType(static_cast<TProjectionType>(S.ProjectionType));
  World.SetModelType(static_cast<TModelType>(S.ModelType));
  World.DefaultRotate().SetPoint(S.DefaultRotate);
  World.LightDirection().SetPoint(S.LightDirection);
  World.SetView(S.Center, S.RotationOrder, S.Upright, S.Rotation, S.Translation.Z, S.Scale);
}

// Left and Bottom change places, and so do Top and Right: {10, 20, 30, 40} becomes {40, 30, 20,
// 10}.
TRect ReverseRect(const TRect& R) { return {R.Bottom, R.Right, R.Top, R.Left}; }

void ExportSceneBitmap(TWorld3D& World, TAbstractSchema3D& Schema, bool ToClipboard, const std::string& FileName) {
  TCustomSchema3DBitmapExport E;
  const TRect& B = World.Bounds();
  // The size is rounded to whole millimetres before scaling to hundredths, so 211.6 mm gives
  // 21200. The absolute value makes the direction of the bounds irrelevant.
  const std::int32_t Width = NearestEven(World.PixelsToMM(std::abs(B.Right - B.Left)).X) * 100;
  const std::int32_t Height = NearestEven(World.PixelsToMM(std::abs(B.Top - B.Bottom)).Y) * 100;
  E.ToClipboard = ToClipboard;
  E.SetPixelFormat(24);
  E.BeginDocument({0, 0, Width, Height}, FileName, false);
  E.BeginSection({100, 100, Width - 100, Height - 100}, {100, 100, 100, 100}, false);
  // The export renders in its own world, which takes over the settings of the view.
  ApplyWorldSettings(*E.GetWorld(), World.GetSettings());
  E.RenderSchema(Schema);
  E.EndSection();
  E.EndDocument();
}

void DrawTextAtOffset(TWorld3D& World, const TXYZPt& P, const TXYPt& Offset, double Angle, const std::string& Text) {
  TSouradnySystem& S = World.GetCurrentSystem();
  // The point goes from local to global to window coordinates, is shifted there, and returns the
  // same way. Only X and Y are shifted; the window depth stays that of P, so the label is placed
  // at the depth of its point.
  const TXYZPt G = S.LocalToGlobal(P);
  TXYZPt W{0, 0, 0};
  World.Project(G, W);
  W.X += World.MMToPixelsF(Offset.X).X;
  W.Y += World.MMToPixelsF(Offset.Y).Y;
  TXYZPt U{0, 0, 0};
  World.UnProject(W, U);
  World.DrawText(S.GlobalToLocal(U), Text, Angle, 0, 0);
}

}  // namespace velt::scene3d
