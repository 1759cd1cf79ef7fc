/*
 * Turns descriptions of windows into printed pages and clipboard copies. For the main drawing and
 * the line graph the header texts are composed first; a page builder then runs the print dialog,
 * opens the document, draws a framed header band and gives the space below it to the drawing or
 * graph. Page positions are hundredths of a millimetre with y growing downwards, and each step
 * passes on the top or bottom edge where the next may start. Failures inside Guarded end as a
 * message and a false answer.
 */
#include "DS_Print.h"

#include "ComPtr.h"
#include "ComUtils.h"
#include "DS_Admin.h"
#include "DS_AdminSupp.h"
#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_ZatStav.h"
#include "GDEAdmin.h"
#include "DS_Options.h"
#include "DS_PrintTexts.h"
#include "DS_Styles.h"
#include "DS_Units.h"
#include "DS_Vystupy.h"
#include "FZatStavCommon.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "RCHooks.h"
#include "RCPrintDlg.h"
#include "String_Common.h"
#include "VGLUnits.h"
#include "VGLViewS.h"
#include "WRStrRes.h"

#include <QFont>
#include <QGuiApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace velt::plate {

// T adds a text's number, 1 to 12, to this at each call; registration receives its address.
std::int32_t DSPrintTextBase = 0;

namespace {

// Registration runs as the initializer of a constant, so no caller has to start it.
const bool registered = [] {
  RegisterOutTextUnit(kDSPrintTextUnit, &DSPrintTextBase);
  return true;
}();

// The administration's graphic print kind.
constexpr std::int32_t kGraphicPrint = 0;
// The gap between the header band and the drawing, the height of the scale's band.
constexpr std::int32_t kBandGap = 100;
// In hundredths of a millimetre: the band takes 20 mm of the page's foot and the gap 1 mm.
constexpr std::int32_t kLegendBand = 2000;
// A copied picture has this width whatever the window's size; its height follows the proportions
// of the views.
constexpr std::int32_t kCopyWidth = 16000;
constexpr TColor kWhite = 0xFFFFFF;

std::string T(std::int32_t N) { return ReportText(DSPrintTextBase + N); }

// Without a unit the symbol is empty, so a text such as "síly [%s]" comes out with empty brackets.
std::string Symbol(units::IFU_Base* Unit) {
  std::string name;
  if (Unit) Unit->GetUnitName(&name);
  return name;
}

std::string LengthText(double V) { return FormatIn(LengthUnit(), V); }

// Without a model the caption is empty and the header line stays, only blank.
std::string SourceText(const TDSData* Model, std::int32_t Kind, std::int32_t Number) {
  std::string text;
  if (Model) VysledekCaption(*Model, Kind, Number, text);
  return text;
}

// Rnd of the layout: halves to the even neighbour.
std::int32_t Rnd(double X) { return static_cast<std::int32_t>(std::nearbyint(X)); }

// The paper's colour white, and white in its place black.
TColorConversions WhiteBackground(TColor Paper, std::uint8_t BlackParts) {
  TColorConversions c = MakeColorConversions({ColorPair(Paper, kWhite), ColorPair(kWhite, clBlack)}, false, false,
                                             BlackParts);
  // On white paper both pairs would start from white, one keeping it and one making it black.
  // Dropping the last pair leaves white as it is.
  if (Paper == kWhite) c.Map.pop_back();
  return c;
}

// No view counts as white paper, which leaves the colours unchanged.
TColor PaperOf(TCustomStaticSchemaView* View) { return View ? View->GetPaperColor() : kWhite; }

void ShowError(const std::string& Separator, const char* Message) {
  AppMessageDlg("Při tisku došlo k chybě !" + Separator + (Message ? Message : ""), mkError, mbOK, 0, -1);
}

// Runs one print or copy: under the busy cursor, every error shown.
template <class Body>
bool Guarded(const std::string& Separator, Body&& Do) {
  TBusyCursorScope busy;
  try {
    // The body's own answer passes through. A false answer can therefore mean a cancelled dialog,
    // which showed nothing, or an exception, which has already been shown.
    return Do();
  } catch (const std::exception& E) {
    ShowError(Separator, E.what());
  } catch (...) {
    // An exception not derived from std::exception offers no text to read, so only the fixed
    // sentence appears.
    ShowError(Separator, "");
  }
  return false;
}

// The header font: the printed drawing elements' on a printer, the pictures' elsewhere.
TTextFont HeaderFont(TWorld& World) {
  return PlateFont(World.Tag() != 0 ? TPlateFont::ModelPrinter : TPlateFont::ModelScreen);
}

// A framed band of header lines at the page's top; answers where the drawing area starts.
std::int32_t WriteHeaderBand(TVeltVglTisk& Print, const TRect& Page, const std::vector<std::string>& Lines,
                             double LinesForHeight, const TColorConversions& Conversions) {
  TDrawWorld* world = Print.GetWorld();
  TTextFont font = HeaderFont(*world);
  const double fontHeight = font.Height.Value;
  // The font height is in millimetres, hence the factor 100. Two lines of a 4 mm font come with
  // LinesForHeight 2.1 and give 2.1 x 4 x 100 = 840 units, or 8.4 mm.
  const std::int32_t band = Rnd(LinesForHeight * fontHeight * 100);
  const TRect rect{Page.Left, Page.Top, Page.Right, Page.Top + band};
  Print.BeginSection(rect, UnitsRect(TXYRect{0, 0, 0, 0}, unMM), true);
  world->SetColorConversions(&Conversions);
  // World units are page units, y downwards from the band's top.
  world->FitWorldRect(TXYRect{0, 0, static_cast<double>(rect.Right - rect.Left), static_cast<double>(band)}, 1, 0,
                      nullptr, nullptr);
  world->SetTextFont(font);
  world->SetTextAlign(TextAlign(0, 2));
  world->SetTextAngle(0);
  // Dividing by the same LinesForHeight gives back the height of one line: 840 / 2.1 = 400. The
  // two lines then sit at 200 and 600, the middles of their slots, and the extra 0.1 leaves 40
  // units free at the foot.
  const double pitch = band / LinesForHeight;
  for (std::size_t i = 0; i < Lines.size(); ++i)
    world->TextOutXY(TXYPt{0, pitch * (static_cast<double>(i) + 0.5)}, " " + Lines[i], true);
  Print.EndSection();
  return rect.Bottom + kBandGap;
}

// The colour scale draws itself as a column: its levels a few millimetres apart down from its
// world's top left corner, one world unit a paper millimetre. Upright in the low band at the
// page's foot only its first few levels would fit, so it is turned a quarter counter-clockwise:
// it runs along the band, its top at the band's left and its labels reading upwards, at the same
// size as on a page of its own.
void PrintScaleAlongBand(TVeltVglTisk& Print, TCustomStaticSchema* Scale, const TRect& Band,
                         const TColorConversions& Conversions, const TUnitsRect& Margins) {
  TDrawWorld* world = Print.GetWorld();
  world->SetColorConversions(&Conversions);
  Print.BeginSection(Band, Margins, true);
  // The scale sets up its own world first; the rectangle read next depends on that and must be
  // taken before SetMapping replaces the mapping.
  Scale->InitializeWorld(world);
  const TXYRect upright = world->GetWorldRect();
  // Length runs along the band and height across it. The absolute values make the sizes
  // independent of the direction in which an axis grows.
  const double length = std::abs(upright.X2 - upright.X1), height = std::abs(upright.Y2 - upright.Y1);
  // Swapped axes: the world's x runs up the band and its y along it, (0, 0) at the band's left top
  // corner as the scale sees it.
  world->SetMapping(TXYPt{height / 2, -length / 2}, 1, world->GetAxisModeA(), 1);
  // PrintLayers takes the world rectangle afresh here, so it gets the turned one and not the
  // upright one measured above.
  Scale->PrintLayers(world, world->GetDrawWorldRect(), true, true);
  Print.EndSection();
}

// The print object, its dialog and the page: false when cancelled.
template <class Body>
bool PrintPage(std::unique_ptr<TVeltVglTisk> Print, TColorConversions& Conversions, Body&& Do) {
  // Setup gets the conversions by a non-const pointer, and Do draws with the same object, so a
  // change made during setup reaches the page. On a cancelled dialog no document has been opened
  // yet, and the print object is destroyed on return.
  if (!Print->Setup(&Conversions)) return false;
  // The client list stays empty because Do places everything on the page itself.
  Print->SetClients({});
  Print->BeginDoc(TRect{0, 0, 0, 0}, "", false);
  // The page rectangle is asked for only after BeginDoc, and the whole layout is derived from it.
  Do(*Print, Print->PageRect());
  Print->EndPage();
  Print->EndDoc();
  return true;
}

}  // namespace

// ---- texts ---------------------------------------------------------------------------------------

std::vector<std::string> DrawingHeaderLines(const TDSDrawingWindow& W) {
  using admin::Fill;
  switch (W.Mode) {
    case 1: {
      const TDSZatStav* z = W.Model ? W.Model->CurrentLoadCase : nullptr;
      // One empty line, not an empty list: the band keeps the height of one line.
      if (!z) return {""};
      return {Fill(T(12), {std::to_string(z->Number), z->Name, ZatStavCodeName(z->Code), ZatStavTypeName(z->Type)})};
    }
    case 2: {
      std::vector<std::string> lines(2);
      lines[0] = SourceText(W.Model, W.ResultKind, W.ResultNumber);
      const bool fills = W.FillMode != 0, labels = W.LabelMode != 0;
      // Without a model the quantity is named by standard 1.
      const std::int32_t standard = W.Model ? W.Model->DesignStandard : 1;
      const std::string quantity = fills || labels ? PlateQuantityText(W.Quantity, standard) : "";
      // The parts join into one line, such as "Veličina: ..., zobrazení: ..., hodnoty: ...". The
      // texts for the fill and label modes bring their own leading comma.
      if (fills || labels) {
        lines[1] = Fill(T(3), {quantity});
        if (fills) lines[1] += Fill(T(4), {DrawModeText(W.FillMode)});
        if (labels) lines[1] += Fill(T(5), {ResultPlaceText(W.LabelMode)});
      }
      // Result kind 5 leaves the reactions unnamed even when flags are set.
      if (W.ReactionFlags != 0 && W.ResultKind != 5) {
        // The reaction text has no comma of its own, so one is added only when a quantity stands
        // before it.
        if (!lines[1].empty()) lines[1] += ", ";
        lines[1] += T(6);
        // The masks are tested separately: flags 0x03 name both forces and moments, while 0x08
        // leaves just the word "reakce".
        if (W.ReactionFlags & 0x21) lines[1] += Fill(T(7), {Symbol(W.ReactionForceUnit)});
        if (W.ReactionFlags & 0x06) lines[1] += Fill(T(8), {Symbol(W.ReactionMomentUnit)});
      }
      // Once anything is named, a third line exists even if it stays empty, for example with
      // reactions alone. With nothing named there are two lines, the second one blank, and the
      // band is lower by one line.
      if (!lines[1].empty()) {
        lines.emplace_back();
        // Extremes need a result kind other than 0, a drawn quantity and known values; otherwise
        // the third line stays blank.
        if (W.ResultKind != 0 && (fills || labels) && W.Extremes) {
          const std::string unit = Symbol(W.QuantityUnit);
          lines[2] = Fill(T(9), {quantity, FormatFloatValue(W.ValueFormat, true, W.Extremes->Min), unit,
                                 FormatFloatValue(W.ValueFormat, true, W.Extremes->Max), unit});
        }
      }
      return lines;
    }
    // PrintDrawing calls this under Guarded, so there the error reaches the user as a message
    // before any dialog opens.
    default: RaiseInternalError(kDSPrintUnit, 1);
  }
}

std::string LineValuesHeader(const TDSLineWindow& W) {
  std::string what;
  // A line number takes precedence over the coordinates. With neither, the header is the result
  // source followed by the space.
  if (W.LineNumber != 0)
    what = admin::Fill(T(1), {std::to_string(W.LineNumber)});
  else if (!IsUnsetDouble(W.X1))
    what = admin::Fill(T(2), {LengthText(W.X1), LengthText(W.Y1), LengthText(W.X2), LengthText(W.Y2),
                              Symbol(LengthUnit())});
  return SourceText(W.Model, W.ResultKind, W.ResultNumber) + " " + what;
}

std::vector<std::string> PointValuesLines(const TDSPointWindow& W) {
  std::vector<std::string> lines;
  // A node number takes precedence over the coordinates. With neither, the list starts directly
  // with the result source.
  if (W.NodeNumber != 0)
    lines.push_back(admin::Fill(T(10), {std::to_string(W.NodeNumber)}));
  else if (!IsUnsetDouble(W.Point.X))
    lines.push_back(admin::Fill(T(11), {LengthText(W.Point.X), LengthText(W.Point.Y), Symbol(LengthUnit())}));
  lines.push_back(SourceText(W.Model, W.ResultKind, W.ResultNumber));
  lines.emplace_back();
  lines.insert(lines.end(), W.Values.begin(), W.Values.end());
  return lines;
}

// ---- layout --------------------------------------------------------------------------------------

std::int32_t HeaderBandHeight(std::int32_t Lines, double FontHeight) { return Rnd((Lines + 0.1) * FontHeight * 100); }

TRect GraphRect(const TRect& Area, std::int32_t Height, std::int32_t Width) {
  // Both sizes are used as divisors below, so zero must be refused here.
  if (Height <= 0 || Width <= 0) throw Exception("Graf nemá žádnou velikost.");
  const std::int32_t pageWidth = Area.Right - Area.Left;
  std::int32_t h = Rnd(static_cast<double>(pageWidth) * Height / Width), w = pageWidth;
  // In an area 19000 wide and 27000 high, a graph 800 wide and 600 high gets 19000 x 14250 and
  // fits. One 400 wide and 800 high would need a height of 38000, so it gets the full 27000 and a
  // width of 13500.
  if (Area.Top + h > Area.Bottom) {
    h = Area.Bottom - Area.Top;
    w = Rnd(static_cast<double>(h) * Width / Height);
  }
  // The graph stays at the area's top left corner; spare room is left on the right or below.
  return TRect{Area.Left, Area.Top, Area.Left + w, Area.Top + h};
}

TDrawingCopyLayout DrawingCopyLayout(std::int32_t Wd, std::int32_t Hd, std::int32_t Wl) {
  if (Wd <= 0 || Hd <= 0 || Wl < 0) throw Exception("Pohled výkresu nemá žádnou velikost.");
  // Views of 700 x 500 with a scale 100 wide have a total of 800. The picture is then 16000 x
  // 10000, the scale 2000 wide and the drawing 14000.
  const double total = static_cast<double>(Wd) + Wl;
  const std::int32_t h = Rnd(kCopyWidth * Hd / total);
  const std::int32_t scale = Rnd(kCopyWidth * Wl / total);
  TDrawingCopyLayout l;
  l.Picture = TRect{0, 0, kCopyWidth, h};
  // The drawing takes what the rounded scale width leaves, so the two parts meet exactly and
  // together fill the picture. Without a scale it takes the whole width.
  l.Drawing = TRect{0, 0, kCopyWidth - scale, h};
  l.Scale = TRect{kCopyWidth - scale, 0, kCopyWidth, h};
  return l;
}

// ---- the graph's print object --------------------------------------------------------------------

TDSGrafPrint::TDSGrafPrint(QObject* Owner) : TVeltVglTisk(Owner) {
  // Read before anything is changed: if this fails the constructor throws, the destructor does not
  // run and there is nothing to put back.
  com::OleCheck(Admin().GetOrientation(kGraphicPrint, &savedOrientation_));
  Printer().setPageOrientation(QPageLayout::Portrait);
  com::OleCheck(Admin().SetOrientation(kGraphicPrint, 0));
}

// The result is not passed to OleCheck, since an exception must not leave a destructor.
TDSGrafPrint::~TDSGrafPrint() { Admin().SetOrientation(kGraphicPrint, savedOrientation_); }

void TDSGrafPrint::BeforePrintDialog(TVELTPrintDialog& Dialog) {
  TVeltVglTisk::BeforePrintDialog(Dialog);
  Dialog.LockOrientation = true;
}

void TDSGrafPrint::AfterPrintDialog(TVELTPrintDialog& Dialog, bool Accepted) {
  TVeltVglTisk::AfterPrintDialog(Dialog, Accepted);
  // Whatever the platform's dialog let through, a graph goes on a portrait page.
  if (Accepted) Printer().setPageOrientation(QPageLayout::Portrait);
}

// ---- page builders -------------------------------------------------------------------------------

bool PrintSchemaWithHeader(const std::vector<std::string>& Lines, TCustomGDEClient* Client,
                           TColorConversions& Conversions, const TUnitsRect& Margins, void* Arg) {
  return Guarded("\r\n", [&] {
    return PrintPage(std::make_unique<TVeltVglTisk>(), Conversions, [&](TVeltVglTisk& P, const TRect& Page) {
      // An empty list still gets a band one line high.
      const std::size_t n = std::max<std::size_t>(Lines.size(), 1);
      TRect drawing = Page;
      drawing.Top = WriteHeaderBand(P, Page, Lines, static_cast<double>(n) + 0.1, Conversions);
      P.PrintClient(Client, drawing, Arg, &Conversions, Margins);
    });
  });
}

bool PrintSchemaWithHeaderAndLegend(const std::vector<std::string>& Lines, TCustomGDEClient* Client,
                                    TColorConversions& Conversions, const TUnitsRect& Margins,
                                    const TUnitsRect& LegendMargins, TCustomStaticSchema* Legend, void* Arg) {
  return Guarded("\r\n", [&] {
    return PrintPage(std::make_unique<TVeltVglTisk>(), Conversions, [&](TVeltVglTisk& P, const TRect& Page) {
      const std::size_t n = std::max<std::size_t>(Lines.size(), 1);
      TRect drawing = Page;
      drawing.Top = WriteHeaderBand(P, Page, Lines, static_cast<double>(n) + 0.1, Conversions);
      // The space for the scale is taken from the page's foot before the drawing is placed. With
      // the page's bottom at 28000 the band covers 26000 to 28000 and the drawing ends at 25900.
      // The space is kept free even when Legend is null.
      const TRect legend{Page.Left, Page.Bottom - kLegendBand, Page.Right, Page.Bottom};
      drawing.Bottom = legend.Top - kBandGap;
      P.PrintClient(Client, drawing, Arg, &Conversions, Margins);
      // The scale lies along its framed band, on either orientation.
      if (Legend) PrintScaleAlongBand(P, Legend, legend, Conversions, LegendMargins);
    });
  });
}

bool PrintGraph(const std::string& Header, TCustomStaticSchema* Schema, TColorConversions& Conversions,
                const TUnitsRect& Margins, std::int32_t Height, std::int32_t Width) {
  const bool printed = Guarded("\r\n", [&] {
    // Portrait is set here, again in the constructor of TDSGrafPrint and once more after the
    // dialog is accepted, because the dialog may change it.
    CurrentPrinter().setPageOrientation(QPageLayout::Portrait);
    return PrintPage(std::make_unique<TDSGrafPrint>(), Conversions, [&](TVeltVglTisk& P, const TRect& Page) {
      TRect area = Page;
      // Without a header there is no band and the graph may use the page from its top.
      if (!Header.empty()) area.Top = WriteHeaderBand(P, Page, {Header}, 1.1, Conversions);
      P.PrintSchema(Schema, GraphRect(area, Height, Width), nullptr, &Conversions, Margins);
    });
  });
  // Outside Guarded, so the view is redrawn after a print, a cancelled dialog and a shown error
  // alike.
  if (Schema) Schema->RedrawView();
  return printed;
}

// ---- the windows' prints and copies ---------------------------------------------------------------

bool PrintDrawing(const TDSDrawingWindow& W) {
  std::vector<std::string> lines;
  // The texts get a guard of their own because they are composed before the page builder's guard
  // begins; an error here ends the print before the dialog.
  if (!Guarded("\r\n", [&] {
        lines = DrawingHeaderLines(W);
        return true;
      }))
    return false;
  TColorConversions conversions = WhiteBackground(PaperOf(W.View), 0);
  const TUnitsRect margins = UnitsRect(W.View ? W.View->BorderSize() : TXYRect{0, 0, 0, 0}, unMM);
  // The scale's band needs results mode, content and a scale. A missing scale view does not
  // prevent it and only makes the margins zero.
  if (W.Mode == 2 && W.ScaleHasContent && W.Scale) {
    const TUnitsRect legend = UnitsRect(W.ScaleView ? W.ScaleView->BorderSize() : TXYRect{0, 0, 0, 0}, unMM);
    return PrintSchemaWithHeaderAndLegend(lines, W.Client, conversions, margins, legend, W.Scale, W.Arg);
  }
  return PrintSchemaWithHeader(lines, W.Client, conversions, margins, W.Arg);
}

bool PrintLineValues(const TDSLineWindow& W) {
  std::string header;
  if (!Guarded("\r\n", [&] {
        header = LineValuesHeader(W);
        return true;
      }))
    return false;
  TColorConversions conversions = WhiteBackground(PaperOf(W.GraphView), 0);
  const TUnitsRect margins = UnitsRect(W.GraphView ? W.GraphView->BorderSize() : TXYRect{0, 0, 0, 0}, unMM);
  // Without a view both sizes are 0, which GraphRect refuses with a message.
  const std::int32_t height = W.GraphView ? W.GraphView->height() : 0;
  const std::int32_t width = W.GraphView ? W.GraphView->width() : 0;
  return PrintGraph(header, W.Graph, conversions, margins, height, width);
}

void OutputPointValues(const TDSPointWindow& W, bool ToPrinter) {
  Guarded("\r\n", [&] {
    QTextDocument document;
    QFont font(QStringLiteral("Courier New"));
    // The hint asks for another fixed-width font where Courier New is not installed.
    font.setStyleHint(QFont::Monospace);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    const std::vector<std::string> lines = PointValuesLines(W);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A new document already holds one empty block, so a block is inserted only between lines.
      if (i > 0) cursor.insertBlock();
      cursor.insertText(QString::fromStdString(lines[i]));
    }
    if (ToPrinter) {
      // The list goes straight to the current printer, with no dialog from here.
      QPrinter& printer = CurrentPrinter();
      printer.setDocName(QStringLiteral("Vavov - výsledky"));
      document.print(&printer);
    } else {
      auto data = std::make_unique<QMimeData>();
      data->setHtml(document.toHtml());
      data->setText(document.toPlainText());
      // The clipboard takes ownership of the data, hence the release.
      QGuiApplication::clipboard()->setMimeData(data.release());
    }
    return true;
  });
}

void CopyDrawingPicture(const TDSDrawingWindow& W) {
  Guarded("\r", [&] {
    if (!W.Client || !W.View) throw Exception("Výkres nemá žádný pohled.");
    // A width of 0 stands for no scale: the layout then gives the drawing the full width, and the
    // scale's section below is skipped.
    const std::int32_t scaleWidth = W.ScaleHasContent && W.Scale && W.ScaleView ? W.ScaleView->width() : 0;
    const TDrawingCopyLayout layout = DrawingCopyLayout(W.View->width(), W.View->height(), scaleWidth);
    // Declared before the copy object, so it outlives the world that is given its address.
    const TColorConversions conversions =
        WhiteBackground(PaperOf(W.View), PlateOptions().ClipboardInColor ? 0 : 5);
    TVeltVglMetafileCopyToClipboard copy;
    copy.SetEnhanced(1);
    copy.BeginDoc(layout.Picture, ClipboardTarget(), false);
    TDrawWorld* world = copy.GetWorld();
    world->SetColorConversions(&conversions);
    copy.BeginSection(layout.Drawing, UnitsRect(W.View->BorderSize(), unMM), false);
    // The value is set only while the client is drawn and cleared before the scale, which uses the
    // same world.
    world->UserValue = W.Arg;
    copy.DrawSchema(W.Client);
    world->UserValue = nullptr;
    copy.EndSection();
    if (scaleWidth > 0) {
      copy.BeginSection(layout.Scale, UnitsRect(W.ScaleView->BorderSize(), unMM), false);
      copy.DrawSchema(W.Scale);
      copy.EndSection();
    }
    copy.EndDoc();
    return true;
  });
}

void CopyLineValuesPicture(const TDSLineWindow& W) {
  Guarded("\r\n", [&] {
    const TColorConversions conversions = WhiteBackground(PaperOf(W.GraphView), 0);
    CopySchemaViewToClipboard(W.GraphView, &conversions);
    return true;
  });
  // Runs after a failed copy too, as it stands outside Guarded.
  if (W.Graph) W.Graph->RedrawView();
}

}  // namespace velt::plate
