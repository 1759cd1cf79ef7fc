/*
 * Lets the user enter, list, edit and delete the point and line monitors of the current stage,
 * both in a drawing layer and in a tabbed panel whose third page lists beams. The monitors of both
 * kinds share one list in the phase; RowMap turns the rows of the current page into indexes of
 * that list and must be rebuilt after each addition, deletion or page change. Flag bits in the
 * monitors carry focus, selection and delete marks from the tables to ItemDraw. The frame and the
 * layer each hold a PageMode, and PC_MonitoryChange sets the two together. While Filling is set,
 * grid events are ignored.
 */
#include "VozevZ_Monitory.h"

#include "BrenzoZ_DediraPrvky.h"
#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Vysledky.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "ScopedFlag.h"
#include "VGLEscapedText.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "VozevN_Dlg_Monitory.h"
#include "VozevZ_Dlg_1Monitor.h"
#include "Vozev_Base.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velt::tunnel {

using brenzo::kItemFocus;
using brenzo::kItemSelect;
using brenzo::kItemToDelete;

namespace {

constexpr TColor kLime = 0x00FF00;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGrey = 0xC0C0C0;
constexpr std::uint8_t kFlagBits = kItemFocus | kItemSelect | kItemToDelete;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Monitory::StaticClass());
  return true;
}();

// Patterns with one %d work too, since snprintf ignores a surplus argument. Text beyond 511 bytes
// is cut off.
std::string Formatted(const char* Pattern, int A, int B = 0) {
  char text[512];
  std::snprintf(text, sizeof text, Pattern, A, B);
  return text;
}

TUnitsValue MM(double V) { return TUnitsValue{V, unMM}; }

// The label fonts at the drawing settings' text height.
TTextFont WithHeight(TTextFont Font, double HeightMM) {
  Font.Height = MM(HeightMM);
  return Font;
}

// Settings of another class also give null. ItemDraw then falls back to a text height of 3 mm and
// a scale of 1.
const TBrenzoNastaveniKresby* Drawing(const TVozevBase* Document) {
  return Document ? dynamic_cast<const TBrenzoNastaveniKresby*>(Document->NastaveniKresby.get()) : nullptr;
}

bool PhaseComputed(const TVozevFaze* Phase) { return Phase && Phase->Vysledky && Phase->Vysledky->IsComputed(); }

// The table's length columns name the main length's unit, metres before the units exist.
QString LengthColumn(const char* Axis) { return QString::fromLatin1(Axis) + brenzo::BracketedLengthUnit(); }

}  // namespace

// --- Sizes of the value block ---------------------------------------------------------------------

double MonitorNamesWidth(TWorld& World, const TKresbaVelicinyMonitoruArr& List) {
  // Gives the width of the widest name among the quantities switched on, or 0 if there is none.
  // ItemDraw starts the values at this offset, so they line up in one column.
  double w = 0;
  for (const TKresbaVelicinyMonitoru& r : List)
    if (r.Kreslit) w = std::max(w, World.TextWidth(QuantityName(r.Velicina, false)));
  return w;
}

namespace {
// The leading " = " belongs to the value, so the name and this text can be drawn as two pieces in
// two columns.
std::string ValueLine(const TVozev_Monitor& M, std::int32_t Quantity) {
  char text[256];
  std::snprintf(text, sizeof text, " = %s %s", M.MonitorValueText(Quantity).c_str(),
                FormatUnit(QuantityFormatKind(Quantity)).c_str());
  return text;
}
}  // namespace

void MonitorLabelSize(TWorld& World, const TVozev_Monitor& M, const TKresbaVelicinyMonitoruArr& List, double& Width,
                      double& Height) {
  // The width is the name column plus the widest value, not the widest whole line: names 12 and 8
  // wide with values 20 and 25 wide give 12 + 25 = 37. The height adds up the lines that are
  // switched on, and both stay 0 when none is.
  const double names = MonitorNamesWidth(World, List);
  Width = Height = 0;
  for (const TKresbaVelicinyMonitoru& r : List) {
    if (!r.Kreslit) continue;
    Width = std::max(Width, World.TextWidth(ValueLine(M, r.Velicina)) + names);
    Height += World.TextHeight(QuantityName(r.Velicina, false));
  }
}

std::string MonitorCoordinateText(TXYPt P) {
  return "[" + QuantityText(ql_unit::kMainLength, P.X) + ";#13" + QuantityText(ql_unit::kMainLength, P.Y) + "]";
}

// Turns a clicked display point into model coordinates that agree with what the program shows.
// Each coordinate is written as text and read back, and only then is Y divided by the height
// multiplier. If 12.3456 is written as 12.35 and the multiplier is 2, the stored Y is 6.175.
TXYPt EnteredMonitorPoint(TXYPt Shown) {
  const auto rounded = [](double V) {
    const std::string text = QuantityText(ql_unit::kMainLength, V);
    char* end = nullptr;
    const double r = std::strtod(text.c_str(), &end);
    // If no number could be read from the text, the end pointer has not moved and the unrounded
    // value is kept.
    return end == text.c_str() ? V : r;
  };
  const double e = NasobitelVysky();
  // A multiplier of 0 is treated as 1 to avoid dividing by zero.
  return TXYPt{rounded(Shown.X), rounded(Shown.Y) / (e == 0 ? 1.0 : e)};
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_Monitory::TLayer_Monitory(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoItems(Adapter), Nastaveni(std::make_unique<TNastaveniMonitory>()) {
  (void)unitStarted;
  // Mouse movement is added to the attributes the base class has already set, not put in their
  // place.
  SetAttributes(Attributes() | laMouseMove);
  SetItemClass(icNodes);
  // The platform's faces in place of the two label fonts; the symbol runs are written as the
  // Greek letters they stand for, which the sans face has.
  TextFont = MakeTextFont(kSansFace, 238, 0, MM(3), TUnitsValue{0, unMM}, clBlack);
  SymbolFont = MakeTextFont(kSansFace, 2, 0, MM(3), TUnitsValue{0, unMM}, clBlack);
}

TLayer_Monitory::~TLayer_Monitory() = default;

void TLayer_Monitory::SetDocument(TBrenzoBase* ADocument) { TLayer_BrenzoItems::SetDocument(ADocument); }

TVozevBase* TLayer_Monitory::TunnelDocument() const { return dynamic_cast<TVozevBase*>(Document); }

TVozevFaze* TLayer_Monitory::Phase() const {
  return Document ? dynamic_cast<TVozevFaze*>(Document->GetCurrentStage()) : nullptr;
}

TVozev_MonitorList* TLayer_Monitory::List() const {
  TVozevFaze* phase = Phase();
  return phase ? phase->Monitors.get() : nullptr;
}

// Checks the item number and adds the list's base index; a missing phase or an item out of range
// gives null, on which the other methods rely.
TVozev_Monitor* TLayer_Monitory::Monitor(std::int32_t Item) const {
  TVozev_MonitorList* list = List();
  if (!list || Item < 0 || Item >= list->GetCount()) return nullptr;
  return list->GetItem(list->GetBaseIndex() + Item);
}

std::int32_t TLayer_Monitory::ItemTotal() const {
  const TVozev_MonitorList* list = List();
  return list ? list->GetCount() : 0;
}

std::uint8_t TLayer_Monitory::ItemFlags(std::int32_t Item) const {
  const TVozev_Monitor* m = Monitor(Item);
  return m ? static_cast<std::uint8_t>(m->Flags & kFlagBits) : 0;
}

void TLayer_Monitory::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  // The frame's three bits; the results bit stays.
  if (TVozev_Monitor* m = Monitor(Item)) m->Flags = static_cast<std::uint8_t>((m->Flags & ~kFlagBits) | (Flags & kFlagBits));
}

std::int32_t TLayer_Monitory::GetItemCount() { return Document ? ItemTotal() : 0; }

void TLayer_Monitory::InitUserModes() {
  // The cursors have to be there before the user modes are created, so a layer without a cursor
  // list stops with an error instead of continuing half set up.
  if (!CursorList) RaiseInternalError(kVozevZMonitoryUnit, 19);
  CreateUserModes();
}

// Setting the mode that is already active does nothing. Modes run from 0 to 3, and a return to 0
// is reported to the frame so that its pressed button comes up even when the layer ended the mode
// itself.
void TLayer_Monitory::SetEditMode(std::int32_t Mode) {
  if (Mode == EditMode()) return;
  if (Mode < 0 || Mode > 3) RaiseInternalError(kVozevZMonitoryUnit, 20);
  TLayer_BrenzoItems::SetEditMode(Mode);
  if (Mode == 0 && Form) Form->ShowEditMode(0);
}

// The frame's page decides what the user enters: nodes on page 0, lines on page 1. The beams page
// is an internal error, which is why UpdateButtons disables the add button there. Without a frame
// the item class stays as it was.
void TLayer_Monitory::StartAddMode() {
  Activate();
  TCustomGDEAdmin* admin = GetAdmin();
  if (Form) {
    switch (Form->PageMode) {
      case 0:
        SetItemClass(icNodes);
        if (admin) {
          admin->SetMode(3);
          admin->SetEntryNodeMethod(nmAbsoluteOnly);
        }
        break;
      case 1:
        SetItemClass(icLinies);
        if (admin) {
          admin->SetEntryLinieKind(lkLine);
          admin->SetMode(3);
          admin->SetEntryLinieMethod(lmAddOnly);
        }
        break;
      default:
        RaiseInternalError(kVozevZMonitoryUnit, 21);
    }
  }
  SetCurrentMode(AddMode());
  if (admin) admin->SetMode(3);
}

// The row is the position within RowMap. With RowMap {0, 2, 5}, item 2 is in row 1, while item 3,
// being of the other kind, gives -1.
std::int32_t TLayer_Monitory::GetRowOfItem(std::int32_t Item) const {
  if (!Form) return -1;
  const auto at = std::find(Form->RowMap.begin(), Form->RowMap.end(), Item);
  return at == Form->RowMap.end() ? -1 : static_cast<std::int32_t>(at - Form->RowMap.begin());
}

bool TLayer_Monitory::ValuesShown() const {
  const TCustomGDEAdmin* admin = GetAdmin();
  // Results are held back on the beams page, without a frame, and while the left button is down.
  return PhaseComputed(Phase()) && PageMode != 2 && Form && !(admin && admin->LeftButtonHeld());
}

// Works in three steps: it settles the colours and pen, draws the symbols and the line, and then
// adds the results of a marked monitor. The colour overrides come one after another and the last
// one wins, so their order matters. GetItemRect measures by calling this method, so it may not
// alter the monitor.
void TLayer_Monitory::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TVozev_Monitor* m = Monitor(Item);
  if (!m) return;
  TWorld& w = *World;
  const TNastaveniMonitory& s = *Nastaveni;
  const bool settings = brenzo::DrawingSettingsModeActive();
  const bool active = Active();
  const TUnitsValue thin = w.Tag() != 0 ? MM(0.1) : TUnitsValue{0, unWorld};
  w.SetPenStyle(psSolid);
  w.SetTextFont(TextFont);
  w.SetPenWidth(thin);

  const bool point = m->Typ == TVozev_Monitor::kPoint;
  // Everything below splits on point or not, so a third kind is stopped here rather than drawn as
  // a line.
  if (m->Typ != TVozev_Monitor::kPoint && m->Typ != TVozev_Monitor::kLine) RaiseInternalError(kVozevZMonitoryUnit, 10);
  TColor pointColour = s.BarvaBodovy, lineColour = s.BarvaSpojnicovy, pointFill = s.BarvaVyplnBodovy,
         pointFrame = s.BarvaOkrajBodovy, lineFill = s.BarvaVyplnSpojnicovy, deformed = s.BarvaDefSpojnicovy,
         lineFrame = s.BarvaOkrajSpojnicovy;
  // The second set is filled for a line only, since a point has no end symbol.
  TSymbolColors first, second;
  if (point) {
    first = MakeSymbolColors4(s.BarvaBodovy, s.BarvaSourBodovy, s.BarvaSourBodovy, s.BarvaSourBodovy);
  } else {
    first = MakeSymbolColors4(s.BarvaZnackaSpojnicovy, s.BarvaSourZacSpojnicovy, s.BarvaSourZacSpojnicovy,
                              s.BarvaSourZacSpojnicovy);
    second = MakeSymbolColors4(s.BarvaZnackaSpojnicovy, s.BarvaSourKonSpojnicovy, s.BarvaSourKonSpojnicovy,
                               s.BarvaSourKonSpojnicovy);
  }
  // Despite its name this sets any colour passed in, and it serves for the red delete mark as
  // well. The two fill colours are left alone.
  const auto allGrey = [&](TColor Colour) {
    pointColour = lineColour = pointFrame = deformed = lineFrame = Colour;
    first = MakeSymbolColors4(Colour, Colour, Colour, Colour);
    second = first;
  };
  const bool marked = (m->Flags & kItemSelect) || (m->Flags & kItemToDelete);
  if (active || settings) {
    // The focused monitor gets a pen of 0.8 mm and the others 0.6 mm; in settings mode the focus
    // makes no difference.
    w.SetPenWidth(MM((m->Flags & kItemFocus) && !settings ? 0.8 : 0.6));
    // Selection is tested first and hides a delete mark, which is why the delete handlers clear
    // the selection bit. It recolours only the point's colour and frame, whereas the delete mark
    // recolours all but the fills.
    if (!settings && (m->Flags & kItemSelect)) {
      pointColour = pointFrame = kLime;
    } else if (!settings && (m->Flags & kItemToDelete)) {
      allGrey(kRed);
    }
  } else {
    allGrey(kGrey);
  }
  // A monitor of the kind that is not on the current page stays visible but grey and thin. This
  // comes last, so it overrides a selection or delete colour.
  const bool own = (PageMode == 0 && point) || (PageMode == 1 && !point);
  if (!settings && !own) {
    allGrey(kGrey);
    w.SetPenWidth(MM(0.1));
  }

  if (IsDrawn(point ? s.KreslitBodovy : s.KreslitSpojnicovy)) {
    // The parts are bits: 1 for the mark and 4 for the coordinates. Each is added by its own
    // setting, and a symbol with no parts is skipped below.
    std::uint8_t firstParts = 0, secondParts = 0;
    if (point) {
      if (IsDrawn(s.KreslitZnackaBodovy)) firstParts |= 1;
      if (IsDrawn(s.KreslitSourBodovy)) firstParts |= 4;
    } else {
      if (IsDrawn(s.KreslitZnackaSpojnicovy)) firstParts |= 1, secondParts |= 1;
      if (IsDrawn(s.KreslitSourZacSpojnicovy)) firstParts |= 4;
      if (IsDrawn(s.KreslitSourKonSpojnicovy)) secondParts |= 4;
      // The undeformed line and its end symbols are drawn for a marked line on the lines page when
      // the setting asks for it, or in settings mode. In other cases the parts are cleared, so
      // this block draws nothing for the line.
      if ((PageMode == 1 && s.PuvodniSpojnicovy && marked) || settings) {
        w.SetPenColor(lineColour);
        w.LineXY(dfPen, XYPtToDisplay(m->StartPoint), XYPtToDisplay(m->EndPoint), true);
      } else {
        firstParts = secondParts = 0;
      }
    }
    // The coordinates only on the monitor's own page.
    if (!own && !settings) firstParts &= ~4, secondParts &= ~4;
    const auto symbol = [&](TXYPt P, std::uint8_t Parts, const TSymbolColors& Colours) {
      if (Parts == 0) return;
      DrawPointSymbol(w, XYPtToDisplay(P), Item + 1, MM(2.0), MM(2.0), Parts, Colours, MonitorCoordinateText(P), true,
                      0);
    };
    symbol(m->StartPoint, firstParts, first);
    if (!point) symbol(m->EndPoint, secondParts, second);
  }

  // Results are written only beside selected or delete-marked monitors, so changing a flag changes
  // the area a monitor covers.
  if (ValuesShown() && marked) {
    const double text = Drawing(TunnelDocument()) ? Drawing(TunnelDocument())->VelikostPopisu : 3;
    const TTextFont normal = WithHeight(TextFont, text);
    const TTextFont symbolFont = WithHeight(SymbolFont, text);
    w.SetTextFont(normal);
    w.SetTextAngle(0);
    const double step = w.TextHeight("O");
    const bool ownColours = (active && PageMode == 0) || settings;
    if (m->HasResults() && point && s.KreslitVelicinyBodovy) {
      // The value block hangs down from the point: its top is at the point's Y and its bottom lies
      // the measured height below, with 0.1 added at the left and right.
      const TXYPt at = XYPtToDisplay(m->StartPoint);
      const double names = MonitorNamesWidth(w, s.KresbaVelicin);
      double width = 0, height = 0;
      MonitorLabelSize(w, *m, s.KresbaVelicin, width, height);
      w.SetBrushColor(pointFill);
      w.SetBrushStyle(bsSolid);
      w.SetPenWidth(MM(0.1));
      w.SetPenColor(pointFrame);
      // Bit 1 asks for the frame and bit 2 for the fill; with neither, no rectangle is drawn. It
      // has to precede the texts, or its fill would cover them.
      const std::uint8_t flags = (s.OkrajBodovy ? 1 : 0) | (s.VyplnBodovy ? 2 : 0);
      if (flags) w.RectangleXY(flags, TXYRect{at.X - 0.1, at.Y - height, at.X + width + 0.1, at.Y}, true);
      w.SetTextAlign(TextAlign(0, 0));
      TXYPt line = at;
      for (const TKresbaVelicinyMonitoru& r : s.KresbaVelicin) {
        if (!r.Kreslit) continue;
        // Each quantity has its own colour on the active point page and in settings mode;
        // elsewhere the names and values are grey.
        w.SetTextFontColor(ownColours ? static_cast<TColor>(r.Barva) : kGrey);
        w.TextOutXY(line, QuantityName(r.Velicina, false), true);
        w.TextOutXY({line.X + names, line.Y}, ValueLine(*m, r.Velicina), true);
        // Y grows upwards, so the next line is one text height less.
        line.Y -= step;
      }
    } else if (m->HasResults() && !point && s.KreslitVelicinySpojnicovy) {
      w.SetTextAlign(TextAlign(1, 2));
      w.SetPenWidth(MM(0.1));
      w.SetPenColor(deformed);
      w.SetBrushColor(lineFill);
      w.SetBrushStyle(bsSolid);
      const double k = Drawing(TunnelDocument()) ? Drawing(TunnelDocument())->NasobekZkresleni : 1.0;
      // Each end is moved by its shift times the exaggeration factor: a start X of 10 with a shift
      // of 0.002 and a factor of 100 is drawn at 10.2. The height multiplier is applied afterwards
      // by XYPtToDisplay.
      const TXYPt a = XYPtToDisplay({m->StartPoint.X + k * m->StartShift.X, m->StartPoint.Y + k * m->StartShift.Y});
      const TXYPt b = XYPtToDisplay({m->EndPoint.X + k * m->EndShift.X, m->EndPoint.Y + k * m->EndShift.Y});
      w.LineXY(dfPen, a, b, true);
      const TXYPt mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
      const std::string label = m->LineLabel();
      // The label is measured first, then its box is drawn, and the text goes on last, because the
      // box may be filled.
      const TXYRect r = EscapedTextRectXY(w, mid, label, symbolFont, normal);
      w.SetPenColor(lineFrame);
      const std::uint8_t flags = (s.OkrajSpojnicovy ? 1 : 0) | (s.VyplnSpojnicovy ? 2 : 0);
      if (flags) w.RectangleXY(flags, TXYRect{r.X1 - 0.1, r.Y1, r.X2 + 0.1, r.Y2}, true);
      DrawEscapedText(w, mid, label, true, symbolFont, normal, deformed);
    } else if (!m->HasResults()) {
      w.SetTextAlign(TextAlign(1, 2));
      w.SetBrushStyle(bsSolid);
      w.SetPenWidth(MM(0.1));
      TXYPt at;
      if (point) {
        w.SetTextFontColor(pointColour);
        w.SetPenColor(pointFrame);
        w.SetBrushColor(pointFill);
        at = XYPtToDisplay(m->StartPoint);
        // The note is lowered by one text line so that it does not lie on the monitor's mark.
        at.Y -= step;
      } else {
        w.SetTextFontColor(lineColour);
        w.SetPenColor(lineFrame);
        w.SetBrushColor(lineFill);
        const TXYPt a = XYPtToDisplay(m->StartPoint), b = XYPtToDisplay(m->EndPoint);
        at = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        // The line needs its own colour, but the box drawn after it needs the frame colour, so the
        // pen is saved and put back.
        TColor pen = w.GetPenColor();
        w.SetPenColor(lineColour);
        w.LineXY(dfPen, a, b, true);
        w.SetPenColor(pen);
      }
      const std::string text = "Není aktivní!";
      const TXYRect r = w.TextRectXY(at, text);
      w.RectangleXY(3, r, true);
      w.TextOutXY(at, text, true);
    }
  }
  // The thin solid pen is restored, so the width used for this monitor does not carry over to the
  // next item.
  w.SetPenWidth(TUnitsValue{0, unWorld});
  w.SetPenStyle(psSolid);
}

TXYRect TLayer_Monitory::GetItemRect(TWorld* World, std::int32_t Item) {
  if (!Monitor(Item)) return TXYRect{0, 0, 0, 0};
  // The extent covers whatever ItemDraw would draw now, including the value block. It therefore
  // changes with the flags, so the old area has to be invalidated before a flag is changed.
  return brenzo::DrawnItemRect(*World, [&] { ItemDraw(World, Item, TXYRect{}); }, 1.0);
}

bool TLayer_Monitory::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TVozev_Monitor* m = Monitor(Item);
  if (m) {
    // Only monitors of the page's own kind are tested here. Distances are in pixels converted to
    // world lengths, so the catching range looks the same at any zoom.
    switch (PageMode) {
      case 0:
        if (m->Typ == TVozev_Monitor::kPoint) {
          const TXYPt p = XYPtToDisplay(m->StartPoint);
          if (std::hypot(Pt.X - p.X, Pt.Y - p.Y) <= World->PixelsToWorldLengthD(3)) return true;
        }
        break;
      case 1:
        if (m->Typ == TVozev_Monitor::kLine) {
          const TXYPt a = XYPtToDisplay(m->StartPoint), b = XYPtToDisplay(m->EndPoint);
          const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
          // A line of zero length is skipped, since both formulas below divide by its length.
          if (len2 > 0) {
            // t is the position of the foot of the perpendicular along the line, 0 at the start
            // and 1 at the end, and d is the distance from the line. For a line from (0, 0) to (4,
            // 0) and a click at (1, 0.5), t = 4 / 16 = 0.25 and d = 2 / 4 = 0.5.
            const double t = ((Pt.X - a.X) * dx + (Pt.Y - a.Y) * dy) / len2;
            const double d = std::abs((Pt.X - a.X) * dy - (Pt.Y - a.Y) * dx) / std::sqrt(len2);
            if (t >= 0 && t <= 1 && d <= World->PixelsToWorldLengthD(1)) return true;
          }
        }
        break;
      case 2:
        break;
      default:
        RaiseInternalError(kVozevZMonitoryUnit, 9);
    }
  }
  // A miss above is not final: the base layer's own test still decides.
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Monitory::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                     TXYPt Pt) {
  if (Form) {
    // A monitor of the other kind has no row on this page, so clicking it leaves the table's focus
    // where it was.
    const std::int32_t row = GetRowOfItem(Item);
    if (row >= 0 && row < Form->RowCount()) list_grid::SetFocusedRow(Form->CurrentGrid(), row);
  }
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Monitory::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState, TXYPt) {
  if (!Form || Button != Qt::LeftButton) return true;
  if (Form->RowCount() == 0) return false;
  // The button's enabled state serves as the permission, so a double click follows the same rule
  // as the button: UpdateButtons disables it for a focused monitor that continues an earlier one.
  if (Form->BB_Editovat->isEnabled()) Form->EditMonitor(Item);
  return false;
}

void TLayer_Monitory::ItemMouseEnter(TSchemaControl* Root, std::int32_t) { brenzo::ShowItemCursor(*this, Root, true); }

void TLayer_Monitory::ItemMouseLeave(TSchemaControl* Root, std::int32_t) { brenzo::ShowItemCursor(*this, Root, false); }

void TLayer_Monitory::EditModeClick(std::int32_t Item) {
  if (!Form) return;
  const std::int32_t row = GetRowOfItem(Item);
  if (row < 0) return;
  // The row is focused first because BB_EditovatClick takes its monitor from the focused row, not
  // from an argument.
  list_grid::SetFocusedRow(Form->CurrentGrid(), row);
  Form->BB_EditovatClick();
}

// Marks the clicked monitor for deletion so that the user sees which one the question is about,
// and restores the saved flags if the answer is not yes. Unlike the panel's delete button, it
// ignores other selected rows.
void TLayer_Monitory::DeleteModeClick(std::int32_t Item) {
  TVozev_Monitor* m = Monitor(Item);
  TVozevFaze* phase = Phase();
  if (!Form || !m || !phase) return;
  const std::uint8_t saved = ItemFlags(Item);
  ChangeFlags(Item, kItemToDelete);
  const std::int32_t row = GetRowOfItem(Item);
  if (row >= 0) list_grid::SetFocusedRow(Form->CurrentGrid(), row);
  Form->SelectMonitor(Item);
  // The number shown counts monitors of the same kind, as the table does, and not the position in
  // the mixed list.
  const std::string question =
      "Opravdu odstranit monitor číslo: " + std::to_string(phase->Monitors->NumberInKind(m->Typ, Item));
  if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
    // The area must be invalidated while the monitor still exists, since afterwards the item
    // number belongs to another monitor or to none.
    InvalidateItem(Item);
    phase->DeleteMonitor(Item);
    // RowMap has to be right before the grid loses its row, because the cells are read through it.
    Form->RebuildRowMap();
    if (row >= 0) list_grid::DeleteRow(Form->CurrentGrid(), row);
    if (TCustomGDESchema* schema = GetSchema()) schema->Refresh();
    const std::int32_t current = Form->FocusedRow();
    if (current >= 0 && current < static_cast<std::int32_t>(Form->RowMap.size()))
      Form->SelectMonitor(Form->RowMap[static_cast<std::size_t>(current)]);
    Form->UpdateButtons();
    // With no monitor of either kind left there is nothing to click, so the delete mode is ended.
    if (ItemTotal() == 0) SetEditMode(0);
  } else {
    InvalidateItem(Item);
    // The saved flags also take back the focus bit that SelectMonitor has just set.
    SetItemFlags(Item, saved);
    RefreshItem(Item);
  }
}

// Builds a monitor from the entered point or line and gives it to the phase only if the phase
// accepts it. On a refusal the message is shown and the local pointer frees the monitor.
void TLayer_Monitory::ItemAdd(const TItemAddInfo& Info) {
  TVozevFaze* phase = Phase();
  if (!phase) return;
  auto m = std::make_unique<TVozev_Monitor>();
  switch (Info.Kind) {
    case 0:
      m->Typ = TVozev_Monitor::kPoint;
      m->Popis = "Bodový monitor";
      m->StartPoint = EnteredMonitorPoint(Info.Pt);
      break;
    case 1:
      m->Typ = TVozev_Monitor::kLine;
      m->Popis = "Spojnicový monitor";
      m->StartPoint = EnteredMonitorPoint(Info.Start.Pt);
      m->EndPoint = EnteredMonitorPoint(Info.End.Pt);
      break;
    default:
      RaiseInternalError(kVozevZMonitoryUnit, 22);
  }
  const std::string text = phase->CheckMonitor(*m, -1);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  // The kind is kept aside because m is empty once release has handed the monitor to the phase.
  const std::int32_t kind = m->Typ;
  const std::int32_t index = phase->AddMonitor(-1, m.release());
  // The table shows one kind, so the frame is told only when the new monitor belongs on its
  // current page.
  if (Form && kind == Form->PageMode) Form->MonitorAdded(index, true);
  Refresh();
}

// --- Frame ---------------------------------------------------------------------------------------

QTabWidget* MakeMonitorPages(QWidget* Parent, QWidget*& Body, QWidget*& Lines, QWidget*& Beams) {
  auto* pages = new QTabWidget(Parent);
  pages->setObjectName(QStringLiteral("PC_Monitory"));
  // A page is created without a parent; addTab gives it to the tab widget, which then owns it. The
  // order of the calls below fixes the tab indexes 0, 1 and 2, which are also the values of
  // PageMode.
  const auto page = [&](QWidget*& Page, const char* Name, const char* Caption) {
    Page = new QWidget;
    Page->setObjectName(QLatin1String(Name));
    pages->addTab(Page, QString::fromUtf8(Caption));
  };
  page(Body, "TS_Body", "Body");
  page(Lines, "TS_Spojnice", "Spojnice");
  page(Beams, "TS_Dediray", "Nosníky");
  return pages;
}

TSubForm_Monitory::TSubForm_Monitory(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Monitory"));
  setWindowTitle(QStringLiteral("Monitory"));
  setMinimumSize(650, 200);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  TP_Edit = brenzo::MakePanelToolbar(this, QStringLiteral("Monitory"), QStringLiteral(" Monitory:"), &LA_Monitory);
  LA_Monitory->setObjectName(QStringLiteral("LA_Monitory"));
  auto modeButton = [&](const char* Name, const char* Caption) {
    QToolButton* b = brenzo::AddModeButton(TP_Edit, QLatin1String(Name), Caption);
    connect(b, &QToolButton::clicked, this, [this, b] { TB_MonitorAddClick(b); });
    return b;
  };
  TB_MonitorAdd = modeButton("TB_MonitorAdd", "Přidat");
  TB_MonitorEdit = modeButton("TB_MonitorEdit", "Editovat");
  TB_MonitorDel = modeButton("TB_MonitorDel", "Odstranit");
  layout->addWidget(TP_Edit);

  PC_Monitory = MakeMonitorPages(this, TS_Body, TS_Spojnice, TS_Dediray);
  layout->addWidget(PC_Monitory, 1);

  using C = list_grid::TColumnDef;
  const int length = ql_unit::kMainLength;
  // The two monitor tables share their handlers. Lines tells the cell reader whether columns 4 to
  // 7 exist; the other handlers go by the current page.
  const auto monitorEvents = [this](bool Lines) {
    list_grid::TEvents e;
    e.Read = [this, Lines](int Row, int Column) { return ReadMonitorCell(Row, Column, Lines); };
    e.Focus = [this](int Row) { FocusRow(Row); };
    e.Select = [this](int Row, bool Selected) { SelectRow(Row, Selected); };
    e.DoubleClick = [this] {
      if (RowCount() > 0 && BB_Editovat->isEnabled()) BB_EditovatClick();
    };
    return e;
  };
  const auto addGrid = [](QWidget* Page, TCellGrid* Grid, const char* Name) {
    // Each page must have a QHBoxLayout, because Refresh casts the page's layout to that type when
    // it moves the buttons over.
    auto* row = new QHBoxLayout(Page);
    row->setContentsMargins(2, 2, 2, 2);
    QWidget* w = list_grid::Widget(Grid);
    w->setObjectName(QLatin1String(Name));
    row->addWidget(w, 1);
  };
  CG_Body = list_grid::CreateGrid(TS_Body, QString(),
                                  {{QStringLiteral("Nový"), QStringLiteral("monitor"), 55, C::kLabel},
                                   {QStringLiteral("Popis"), QString(), 200, C::kText},
                                   {QStringLiteral("Umístění"), LengthColumn("X "), 80, C::kFloat, length},
                                   {QString(), LengthColumn("Z "), 80, C::kFloat, length}},
                                  monitorEvents(false));
  list_grid::SpanHeader(CG_Body, 2, QStringLiteral("Umístění"), 2);
  addGrid(TS_Body, CG_Body, "CG_Body");
  CG_Spojnice = list_grid::CreateGrid(
      TS_Spojnice, QString(),
      {{QStringLiteral("Nový"), QStringLiteral("monitor"), 55, C::kLabel},
       {QStringLiteral("Popis"), QString(), 200, C::kText},
       {QStringLiteral("Začátek"), LengthColumn("X "), 70, C::kFloat, length},
       {QString(), LengthColumn("Z "), 70, C::kFloat, length},
       {QStringLiteral("Konec"), LengthColumn("X "), 70, C::kFloat, length},
       {QString(), LengthColumn("Z "), 70, C::kFloat, length},
       {QStringLiteral("Délka"), LengthColumn(""), 70, C::kFloat, length},
       {QStringLiteral("Def.délka"), LengthColumn(""), 80, C::kFloat, length}},
      monitorEvents(true));
  list_grid::SpanHeader(CG_Spojnice, 2, QStringLiteral("Začátek"), 2);
  list_grid::SpanHeader(CG_Spojnice, 4, QStringLiteral("Konec"), 2);
  addGrid(TS_Spojnice, CG_Spojnice, "CG_Spojnice");
  list_grid::TEvents beamEvents;
  beamEvents.Read = [this](int Row, int Column) { return ReadBeamCell(Row, Column); };
  // The beams table has no focus or double-click handler: beams can be selected here but not
  // edited.
  beamEvents.Select = [this](int Row, bool Selected) { SelectBeamRow(Row, Selected); };
  // The sections per metre run: the area and second moment in their quantities' units and formats
  // over the unit of length.
  const QString unit = QString::fromStdString(QuantityUnit(length).empty() ? "m" : QuantityUnit(length));
  const QString area = QString::fromStdString(RaisedUnit(ql_unit::kArea, "m2", true));
  const QString inertia = QString::fromStdString(RaisedUnit(ql_unit::kSecondMoment, "m4", true));
  // The list of section types is indexed by the beam's TypPrurezu, so its entries must stay in the
  // order of those numbers.
  CG_Dediray = list_grid::CreateGrid(
      TS_Dediray, QString(),
      {{QStringLiteral("Aktivní"), QString(), 50, C::kLabel},
       {QStringLiteral("Typ prvku"), QString(), 200, C::kKindList, 0,
        {QStringLiteral("Obdélníkový nosník"), QStringLiteral("Pilotová stěna"), QStringLiteral("Štětovnice"),
         QStringLiteral("Ocelový I-průřez"), QStringLiteral("Vlastní zadání A,I,E,G")}},
       {QStringLiteral("Parametry průřezu"), QStringLiteral("A [%1/%2]").arg(area, unit), 90, C::kQuantity,
        ql_unit::kArea},
       {QString(), QStringLiteral("I\\_y\\- [%1/%2]").arg(inertia, unit), 90, C::kQuantity, ql_unit::kSecondMoment}},
      beamEvents);
  list_grid::SpanHeader(CG_Dediray, 2, QStringLiteral("Parametry průřezu"), 2);
  addGrid(TS_Dediray, CG_Dediray, "CG_Dediray");

  // There is one strip of buttons for all three pages. It starts on the first, and Refresh moves
  // it to the page being shown.
  PN_Butt = new QWidget(TS_Body);
  PN_Butt->setObjectName(QStringLiteral("PN_Butt"));
  PN_Butt->setFixedWidth(90);
  BB_Pridat = brenzo::AddPanelButton(PN_Butt, "BB_Pridat", "&Přidat", 2);
  BB_Editovat = brenzo::AddPanelButton(PN_Butt, "BB_Editovat", "&Editovat", 34);
  BB_Odstranit = brenzo::AddPanelButton(PN_Butt, "BB_Odstranit", "O&dstranit", 66);
  BB_Nastaveni = brenzo::AddPanelButton(PN_Butt, "BB_Nastaveni", "N&astavení", 98);
  PN_Butt->setMinimumHeight(130);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_Nastaveni, &QPushButton::clicked, this, [this] { BB_NastaveniClick(); });
  static_cast<QHBoxLayout*>(TS_Body->layout())->addWidget(PN_Butt, 0, Qt::AlignTop);

  auto* info = new QWidget(this);
  info->setObjectName(QStringLiteral("PN_1"));
  auto* infoRow = new QHBoxLayout(info);
  infoRow->setContentsMargins(4, 2, 4, 2);
  IL_Info = new QLabel(QStringLiteral("<Info>"), info);
  IL_Info->setObjectName(QStringLiteral("IL_Info"));
  infoRow->addWidget(IL_Info, 1);
  layout->addWidget(info);

  // The page is set before the signal is connected, so the change handler does not run while the
  // panel is still being built.
  PC_Monitory->setCurrentIndex(0);
  connect(PC_Monitory, &QTabWidget::currentChanged, this, [this] { PC_MonitoryChange(); });
}

TSubForm_Monitory::~TSubForm_Monitory() = default;

void TSubForm_Monitory::SetDocument(TQLBase* ADocument) {
  // A document of another class counts as none, and Refresh then empties the tables.
  Document = dynamic_cast<TVozevBase*>(ADocument);
  Refresh();
}

bool TSubForm_Monitory::CanLeave() {
  // Leaving is never refused, but a running edit mode is ended first so that the layer does not go
  // on reacting to clicks after the panel has gone.
  if (Layer && Layer->EditMode() != 0) Layer->SetEditMode(0);
  return true;
}

TVozevFaze* TSubForm_Monitory::Phase() const {
  return Document ? dynamic_cast<TVozevFaze*>(Document->GetCurrentStage()) : nullptr;
}

bool TSubForm_Monitory::Computed() const { return PhaseComputed(Phase()); }

TBrenzo_DediraPrvekList* TSubForm_Monitory::Beams() const {
  // The list the beams layer draws, so that the page's selection is what it shows.
  if (BeamLayer && BeamLayer->GetDocument()) return BeamLayer->GetBeamList();
  const TVozevFaze* phase = Phase();
  return phase ? phase->Dediray.get() : nullptr;
}

TBrenzo_DediraPrvek* TSubForm_Monitory::Beam(std::int32_t Row) const {
  TBrenzo_DediraPrvekList* list = Beams();
  return list && Row >= 0 && Row < list->GetCount() ? list->GetItem(list->GetBaseIndex() + Row) : nullptr;
}

std::int32_t TSubForm_Monitory::BeamCount() const {
  const TBrenzo_DediraPrvekList* list = Beams();
  return list ? list->GetCount() : 0;
}

TCellGrid* TSubForm_Monitory::CurrentGrid() const {
  switch (PageMode) {
    case 0: return CG_Body;
    case 1: return CG_Spojnice;
    case 2: return CG_Dediray;
    // There is no return after this call, so the method depends on RaiseInternalError not coming
    // back.
    default: RaiseInternalError(kVozevZMonitoryUnit, 16);
  }
}

// The page number is used directly as the monitor kind, so pages 0 and 1 must keep the numbers of
// the point and line kinds. The beams page has no kind and is an error.
std::int32_t TSubForm_Monitory::MonitorKind() const {
  if (PageMode == 0 || PageMode == 1) return PageMode;
  RaiseInternalError(kVozevZMonitoryUnit, 17);
}

std::int32_t TSubForm_Monitory::FocusedRow() const { return list_grid::FocusedRow(CurrentGrid()); }
std::int32_t TSubForm_Monitory::RowCount() const { return list_grid::RowCount(CurrentGrid()); }

// Lists the indexes of the page's monitors in table order; on the beams page, or without a phase,
// it is empty. If this is not called after the list changes, the rows point at the wrong monitors.
void TSubForm_Monitory::RebuildRowMap() {
  const TVozevFaze* phase = Phase();
  RowMap = phase && PageMode != 2 ? phase->Monitors->IndexesOfKind(PageMode) : std::vector<std::int32_t>{};
}

// Brings the current page in line with the document: row map first, then row counts, then focus
// and selection from the flags, and finally the buttons. The map comes first because the row count
// is its size and the cells are read through it.
void TSubForm_Monitory::Refresh() {
  RebuildRowMap();
  // While this is set, focus and selection events from the grid are ignored; otherwise filling the
  // table would write half-loaded states back into the flags being read.
  velt::ScopedFlag fillingGuard(Filling);
  const std::int32_t rows = static_cast<std::int32_t>(RowMap.size());
  const std::int32_t beams = BeamCount();
  QWidget* page = nullptr;
  switch (PageMode) {
    case 0:
      list_grid::SetRowCount(CG_Body, rows);
      // The tables of the other pages are emptied because RowMap describes the current page only,
      // and their rows would read monitors of the wrong kind.
      list_grid::SetRowCount(CG_Spojnice, 0);
      list_grid::SetRowCount(CG_Dediray, 0);
      page = TS_Body;
      break;
    case 1:
      list_grid::SetRowCount(CG_Spojnice, rows);
      list_grid::SetRowCount(CG_Body, 0);
      list_grid::SetRowCount(CG_Dediray, 0);
      page = TS_Spojnice;
      break;
    case 2:
      list_grid::SetRowCount(CG_Dediray, beams);
      list_grid::SetRowCount(CG_Body, 0);
      list_grid::SetRowCount(CG_Spojnice, 0);
      page = TS_Dediray;
      break;
    default:
      RaiseInternalError(kVozevZMonitoryUnit, 15);
  }
  if (PN_Butt->parentWidget() != page) {
    PN_Butt->setParent(page);
    static_cast<QHBoxLayout*>(page->layout())->addWidget(PN_Butt, 0, Qt::AlignTop);
    // Qt hides a widget when its parent changes, so the strip has to be shown again.
    PN_Butt->show();
  }
  const TVozevFaze* phase = Phase();
  if (phase && PageMode != 2) {
    for (std::int32_t r = 0; r < rows; ++r) {
      const TVozev_Monitor* m = phase->Monitors->GetItem(RowMap[static_cast<std::size_t>(r)]);
      if (m->Flags & kItemFocus) list_grid::SetFocusedRow(CurrentGrid(), r);
      list_grid::SetSelected(CurrentGrid(), r, (m->Flags & kItemSelect) != 0);
    }
  }
  if (phase && PageMode == 2) {
    for (std::int32_t r = 0; r < beams; ++r) {
      const TBrenzo_DediraPrvek* b = Beam(r);
      if (b->PriznakyNosniku & kItemFocus) list_grid::SetFocusedRow(CG_Dediray, r);
      list_grid::SetSelected(CG_Dediray, r, (b->PriznakyNosniku & kItemSelect) != 0);
    }
  }
  // The filling ends here so that grid events count again from this point on.
  fillingGuard.Release();
  UpdateButtons();
  const std::int32_t row = FocusedRow();
  // The focused row may belong to a monitor without the focus bit, for example after a page
  // change. Setting it here makes the drawing highlight the monitor that the table has in focus.
  if (!RowMap.empty() && row >= 0 && row < rows) SelectMonitor(RowMap[static_cast<std::size_t>(row)]);
  RepaintCells();
}

void TSubForm_Monitory::RepaintCells() {
  for (TCellGrid* g : {CG_Body, CG_Spojnice, CG_Dediray}) list_grid::Repaint(g);
}

void TSubForm_Monitory::UpdateButtons() {
  const bool rows = RowCount() > 0;
  // This is the general state by row count; the switch below then narrows Editovat and Odstranit.
  // Nastavení is not touched again and so depends on rows alone.
  for (QPushButton* b : {BB_Odstranit, BB_Editovat, BB_Nastaveni}) b->setEnabled(rows);
  TB_MonitorAdd->setEnabled(PageMode != 2);
  TB_MonitorEdit->setEnabled(rows && PageMode != 2);
  TB_MonitorDel->setEnabled(rows && PageMode != 2);
  PC_Monitory->setTabVisible(2, BeamCount() > 0);
  switch (PageMode) {
    case 0:
    case 1: {
      BB_Pridat->setEnabled(true);
      // A monitor is the phase's own when it has no predecessor. Only then may the focused one be
      // edited or deleted; one taken over from an earlier phase disables both buttons.
      bool own = !RowMap.empty();
      const std::int32_t row = FocusedRow();
      const TVozevFaze* phase = Phase();
      if (own && row >= 0 && row < static_cast<std::int32_t>(RowMap.size()) && phase)
        own = phase->Monitors->GetItem(RowMap[static_cast<std::size_t>(row)])->Prev == nullptr;
      BB_Editovat->setEnabled(own);
      BB_Odstranit->setEnabled(own);
      break;
    }
    case 2:
      for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) b->setEnabled(false);
      break;
    default:
      RaiseInternalError(kVozevZMonitoryUnit, 26);
  }
  UpdateInfo();
}

void TSubForm_Monitory::UpdateInfo() {
  const bool computed = Computed();
  const std::int32_t selected = list_grid::SelectedCount(CurrentGrid());
  // The style is cleared first, or the red of an earlier message would stay on the next one.
  IL_Info->setStyleSheet(QString());
  QString text;
  const auto red = [&](const char* Text) {
    IL_Info->setStyleSheet(QStringLiteral("color: red"));
    text = QString::fromUtf8(Text);
  };
  switch (PageMode) {
    case 0:
    case 1: {
      const bool lines = PageMode == 1;
      // The messages go from the strongest reason to the weakest: no calculation, no monitors,
      // then the number selected. Only the first that applies is shown.
      if (!computed)
        red("Nebyl proveden výpočet!");
      else if (RowCount() == 0)
        text = lines ? QStringLiteral("Není zadán žádný spojnicový monitor.") : QStringLiteral("Není zadán žádný bodový monitor.");
      else if (selected > 0)
        text = QString::fromStdString(Formatted("Počet vybraných monitorů: %d", selected));
      else
        text = lines ? QStringLiteral("Není vybrán žádný spojnicový monitor.") : QStringLiteral("Není vybrán žádný bodový monitor.");
      break;
    }
    case 2: {
      bool anyActive = false;
      // An inactive beam has nothing to show, so the selection count matters only if at least one
      // beam is active.
      for (std::int32_t i = 0; i < BeamCount(); ++i) anyActive = anyActive || Beam(i)->Aktivni;
      if (!computed)
        red("Nebyl proveden výpočet!");
      else if (RowCount() == 0)
        text = QStringLiteral("Není zadán žádný nosník.");
      else if (!anyActive)
        text = QStringLiteral("Žádný nosník není aktivní.");
      else if (selected > 0)
        text = QString::fromStdString(Formatted("Počet vybraných nosníků: %d", selected));
      else
        text = QStringLiteral("Není vybrán žádný nosník.");
      break;
    }
    default:
      RaiseInternalError(kVozevZMonitoryUnit, 24);
  }
  IL_Info->setText(text);
}

// All of the frame's flag changes for marks go through here. The area is invalidated before the
// change and refreshed after it, since the drawn size depends on the flags. Without a layer the
// same three bits are written directly.
void TSubForm_Monitory::ChangeMonitorFlags(std::int32_t ListIndex, std::uint8_t Flags) {
  if (!Layer) {
    if (TVozevFaze* phase = Phase())
      if (TVozev_Monitor* m = phase->Monitors->GetItem(ListIndex))
        m->Flags = static_cast<std::uint8_t>((m->Flags & ~kFlagBits) | (Flags & kFlagBits));
    return;
  }
  Layer->InvalidateItem(ListIndex);
  Layer->SetItemFlags(ListIndex, Flags);
  Layer->RefreshItem(ListIndex);
}

// Moves the focus bit to one monitor. It is first taken from all others of both kinds, so at most
// one holds it. An index out of range just clears it. The grid's focused row is not moved here;
// callers that need that do it themselves.
void TSubForm_Monitory::SelectMonitor(std::int32_t ListIndex) {
  TVozevFaze* phase = Phase();
  if (!phase || phase->Monitors->GetCount() == 0) return;
  for (std::int32_t i = 0; i < phase->Monitors->GetCount(); ++i) {
    const std::uint8_t f = phase->Monitors->GetItem(i)->Flags;
    if (f & kItemFocus) ChangeMonitorFlags(i, static_cast<std::uint8_t>(f & ~kItemFocus));
  }
  if (ListIndex >= 0 && ListIndex < phase->Monitors->GetCount())
    ChangeMonitorFlags(ListIndex, static_cast<std::uint8_t>(phase->Monitors->GetItem(ListIndex)->Flags | kItemFocus));
  UpdateButtons();
}

void TSubForm_Monitory::FocusRow(std::int32_t Row) {
  // Events raised while Refresh fills the table are dropped, as is a row that RowMap does not
  // cover yet.
  if (Filling || PageMode == 2 || Row < 0 || Row >= static_cast<std::int32_t>(RowMap.size())) return;
  SelectMonitor(RowMap[static_cast<std::size_t>(Row)]);
}

void TSubForm_Monitory::SelectRow(std::int32_t Row, bool Selected) {
  const TVozevFaze* phase = Phase();
  if (Filling || !phase || Row < 0 || Row >= static_cast<std::int32_t>(RowMap.size())) return;
  const std::int32_t index = RowMap[static_cast<std::size_t>(Row)];
  const std::uint8_t f = phase->Monitors->GetItem(index)->Flags;
  // Only the selection bit is changed; focus and the delete mark are carried over from the present
  // flags.
  ChangeMonitorFlags(index, static_cast<std::uint8_t>(Selected ? (f | kItemSelect) : (f & ~kItemSelect)));
  UpdateButtons();
}

void TSubForm_Monitory::SelectBeamRow(std::int32_t Row, bool Selected) {
  TVozevFaze* phase = Phase();
  if (Filling || !phase || Row < 0 || Row >= BeamCount()) return;
  // Beams are redrawn as a whole layer, invalidated before the change and refreshed after it.
  // Without a beams layer the flag is still stored.
  if (BeamLayer) BeamLayer->Invalidate();
  TBrenzo_DediraPrvek* b = Beam(Row);
  b->PriznakyNosniku = static_cast<std::uint8_t>(Selected ? (b->PriznakyNosniku | kItemSelect)
                                                          : (b->PriznakyNosniku & ~kItemSelect));
  if (BeamLayer) BeamLayer->Refresh();
  UpdateButtons();
}

list_grid::TCellValue TSubForm_Monitory::ReadMonitorCell(std::int32_t Row, std::int32_t Column, bool Lines) const {
  list_grid::TCellValue v;
  const TVozevFaze* phase = Phase();
  if (!phase || Row < 0 || Row >= static_cast<std::int32_t>(RowMap.size())) return v;
  const TVozev_Monitor& m = *phase->Monitors->GetItem(RowMap[static_cast<std::size_t>(Row)]);
  const auto number = [&](double X) {
    v.Type = list_grid::TCellValue::kNumber;
    v.Number = X;
  };
  switch (Column) {
    // "ANO" marks a monitor that begins in this phase, recognized by its having no predecessor.
    case 0: v.Text = m.Prev ? QStringLiteral("NE") : QStringLiteral("ANO"); break;
    case 1: v.Text = QString::fromStdString(m.Popis); break;
    case 2: number(m.StartPoint.X); break;
    case 3: number(m.StartPoint.Y); break;
    default:
      // The point table ends at column 3, so a higher column there is an error, while the line
      // table continues with columns 4 to 7.
      if (!Lines) RaiseInternalError(kVozevZMonitoryUnit, 1);
      switch (Column) {
        case 4: number(m.EndPoint.X); break;
        case 5: number(m.EndPoint.Y); break;
        case 6: number(std::hypot(m.EndPoint.X - m.StartPoint.X, m.EndPoint.Y - m.StartPoint.Y)); break;
        // The deformed length is divided by 1000 to bring it to the unit of the other lengths, so
        // 5002 becomes 5.002. Without results the unset value is passed on instead of a length.
        case 7: number(m.HasResults() ? m.DeformedLength() / 1000.0 : UnsetDouble()); break;
        default: RaiseInternalError(kVozevZMonitoryUnit, 18);
      }
  }
  return v;
}

list_grid::TCellValue TSubForm_Monitory::ReadBeamCell(std::int32_t Row, std::int32_t Column) const {
  list_grid::TCellValue v;
  const TVozevFaze* phase = Phase();
  if (!phase || Row < 0 || Row >= BeamCount()) return v;
  const TBrenzo_DediraPrvek& b = *Beam(Row);
  switch (Column) {
    case 0: v.Text = b.Aktivni ? QStringLiteral("ANO") : QStringLiteral("NE"); break;
    case 1:
      v.Type = list_grid::TCellValue::kKind;
      // The cell holds the type's number, and the grid shows the entry at that position in the
      // list given to CreateGrid.
      v.Item = b.TypPrurezu;
      break;
    case 2:
    case 3:
      v.Type = list_grid::TCellValue::kNumber;
      v.Number = Column == 2 ? b.GetStiffness().A : b.GetStiffness().I;
      break;
    default: RaiseInternalError(kVozevZMonitoryUnit, 23);
  }
  return v;
}

// Shows a monitor that is already in the phase's list. It must be of the current page's kind,
// because its number within the kind is used as a row of the current table.
void TSubForm_Monitory::MonitorAdded(std::int32_t ListIndex, bool Select) {
  const TVozevFaze* phase = Phase();
  if (!phase) return;
  RebuildRowMap();
  list_grid::SetRowCount(CurrentGrid(), static_cast<std::int32_t>(RowMap.size()));
  const TVozev_Monitor& m = *phase->Monitors->GetItem(ListIndex);
  // The number counts from 1, so the row is one less; 0 or below means that the monitor was not
  // found, and nothing is focused.
  const std::int32_t number = phase->Monitors->NumberInKind(m.Typ, ListIndex);
  if (number > 0) {
    list_grid::SetFocusedRow(CurrentGrid(), number - 1);
    UpdateButtons();
    SelectMonitor(ListIndex);
    if (Select) list_grid::SetSelected(CurrentGrid(), number - 1, true);
  }
  if (Layer) Layer->Refresh();
  RepaintCells();
}

void TSubForm_Monitory::ShowEditMode(std::int32_t Mode) {
  const std::array<QToolButton*, 3> buttons{TB_MonitorAdd, TB_MonitorEdit, TB_MonitorDel};
  for (std::int32_t i = 0; i < 3; ++i) {
    const QSignalBlocker block(buttons[static_cast<std::size_t>(i)]);
    // Mode 1, 2 or 3 presses the button at position 0, 1 or 2, and mode 0 releases them all.
    // Signals are blocked so that this does not come back as a user's action.
    buttons[static_cast<std::size_t>(i)]->setChecked(Mode == i + 1);
  }
}

void TSubForm_Monitory::TB_MonitorAddClick(QToolButton* Pressed) {
  // One group: at most one down, and pressing the down one puts all up.
  if (Pressed && Pressed->isChecked())
    for (QToolButton* b : {TB_MonitorAdd, TB_MonitorEdit, TB_MonitorDel})
      if (b != Pressed) b->setChecked(false);
  // The mode is read from the buttons after the press. With Editovat down, pressing Přidat leaves
  // Přidat alone down and gives 1; pressing it again leaves none and gives 0.
  const std::int32_t mode =
      TB_MonitorAdd->isChecked() ? 1 : TB_MonitorEdit->isChecked() ? 2 : TB_MonitorDel->isChecked() ? 3 : 0;
  if (Layer) Layer->SetEditMode(mode);
}

void TSubForm_Monitory::ShowPage(std::int32_t Page) { PC_Monitory->setCurrentIndex(Page); }

// The edit mode is ended and the old picture invalidated while the old page still applies. Both
// page modes are then changed before Refresh, which reads them, and the layers are redrawn last.
void TSubForm_Monitory::PC_MonitoryChange() {
  if (Layer) {
    Layer->SetEditMode(0);
    Layer->Invalidate();
  }
  if (BeamLayer) BeamLayer->Invalidate();
  const int page = PC_Monitory->currentIndex();
  PageMode = page == 0 ? 0 : page == 1 ? 1 : 2;
  if (BeamLayer) BeamLayer->Regime = PageMode == 2 ? 3 : 1;
  if (Layer) Layer->PageMode = PageMode;
  Refresh();
  if (Layer) Layer->Refresh();
  if (BeamLayer) BeamLayer->Refresh();
}

void TSubForm_Monitory::BB_PridatClick() {
  const TVozevFaze* phase = Phase();
  if (!phase || PageMode == 2) return;
  IO_Monitor_Rec rec;
  const std::int32_t row = FocusedRow();
  // The focused monitor serves as the pattern for the new one; without a valid row the record is
  // filled from null.
  const TVozev_Monitor* from = RowCount() > 0 && row >= 0 && row < static_cast<std::int32_t>(RowMap.size())
                                   ? phase->Monitors->GetItem(RowMap[static_cast<std::size_t>(row)])
                                   : nullptr;
  FillMonitorRec(rec, from, MonitorKind());
  // The page's kind is set again after filling, so it holds whatever the pattern contained.
  rec.Typ = MonitorKind();
  ExecuteAddMonitor(rec, this);
  UpdateButtons();
}

void TSubForm_Monitory::BB_EditovatClick() {
  const std::int32_t row = FocusedRow();
  if (RowCount() > 0 && row >= 0 && row < static_cast<std::int32_t>(RowMap.size()))
    EditMonitor(RowMap[static_cast<std::size_t>(row)]);
}

bool TSubForm_Monitory::EditMonitor(std::int32_t ListIndex) { return ExecuteEditMonitor(this, ListIndex); }

void TSubForm_Monitory::BB_NastaveniClick() { ExecuteMonitorSettings(this); }

// Deletes the selected rows, or the focused one if none is selected. The monitors are marked
// before the question, so the drawing shows what would go. A refusal puts the saved flags back and
// returns early, leaving the buttons and table as they were.
void TSubForm_Monitory::BB_OdstranitClick() {
  TVozevFaze* phase = Phase();
  if (!phase || PageMode == 2) return;
  TCellGrid* grid = CurrentGrid();
  const std::int32_t n = phase->Monitors->GetCount();
  std::vector<std::uint8_t> saved(static_cast<std::size_t>(n));
  // The saved flags are indexed by list position, so they are valid only as long as nothing has
  // been deleted; they are used on refusal alone.
  for (std::int32_t i = 0; i < n; ++i) saved[static_cast<std::size_t>(i)] = phase->Monitors->GetItem(i)->Flags;
  const auto mark = [&](std::int32_t Index) {
    const std::uint8_t f = phase->Monitors->GetItem(Index)->Flags;
    // The selection bit is removed as the delete mark is set, because ItemDraw tests selection
    // first and would otherwise show lime instead of red.
    ChangeMonitorFlags(Index, static_cast<std::uint8_t>((f & ~kItemSelect) | kItemToDelete));
  };
  const auto restore = [&](std::int32_t Index) {
    if (Layer) Layer->InvalidateItem(Index);
    // The whole saved byte is written back, not just the three mark bits.
    phase->Monitors->GetItem(Index)->Flags = saved[static_cast<std::size_t>(Index)];
    if (Layer) Layer->RefreshItem(Index);
  };
  if (list_grid::SelectedCount(grid) == 0) {
    const std::int32_t row = FocusedRow();
    if (row < 0 || row >= static_cast<std::int32_t>(RowMap.size())) {
      AppMessageDlg("Pozice pro zrušení prvku v řádku není správně nastavena\rKončím odstranění monitorů.", mkError,
                    mbOK, 0, -1);
      return;
    }
    const std::int32_t index = RowMap[static_cast<std::size_t>(row)];
    mark(index);
    const std::string question = std::string(PageMode == 0 ? "Chcete odstranit bodový monitor č.: "
                                                           : "Chcete odstranit spojnicový monitor č.: ") +
                                 std::to_string(row + 1);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      phase->DeleteMonitor(index);
      // The map is rebuilt before the row is removed, so the remaining cells already read the
      // right monitors.
      RebuildRowMap();
      list_grid::DeleteRow(grid, row);
    } else {
      restore(index);
      return;
    }
  } else {
    // Monitors taken over from an earlier phase stay.
    for (std::int32_t r = 0; r < RowCount(); ++r)
      if (list_grid::Selected(grid, r) && phase->Monitors->GetItem(RowMap[static_cast<std::size_t>(r)])->Prev)
        list_grid::SetSelected(grid, r, false);
    // Counted after the rows above were deselected; if all of them were taken over from an earlier
    // phase, nothing is asked.
    const std::int32_t count = list_grid::SelectedCount(grid);
    if (count == 0) return;
    std::vector<std::int32_t> marked;
    for (std::int32_t r = 0; r < RowCount(); ++r)
      if (list_grid::Selected(grid, r)) {
        marked.push_back(RowMap[static_cast<std::size_t>(r)]);
        mark(marked.back());
      }
    const std::string question =
        Formatted(PageMode == 0 ? "Opravdu odstranit všechny vybrané bodové monitory (aktuální počet: %d z %d)"
                                : "Opravdu odstranit všechny vybrané spojnicové monitory (aktuální počet: %d z %d)",
                  count, RowCount());
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      std::int32_t r = 0;
      // After a deletion r stays, since the next row moves into its place. With rows 0 and 1 of
      // three selected, row 0 is deleted twice, and the last row then moves r to 1, which ends the
      // loop.
      while (r < RowCount()) {
        if (!list_grid::Selected(grid, r)) {
          ++r;
          continue;
        }
        phase->DeleteMonitor(RowMap[static_cast<std::size_t>(r)]);
        // Each deletion shifts the later list indexes, so the map has to be rebuilt before the
        // next row is looked up.
        RebuildRowMap();
        list_grid::DeleteRow(grid, r);
      }
    } else {
      // The refusal also covers monitors that had been selected but were deselected above and so
      // never marked.
      for (std::int32_t i = 0; i < n; ++i)
        if ((saved[static_cast<std::size_t>(i)] & kItemSelect) ||
            std::find(marked.begin(), marked.end(), i) != marked.end())
          restore(i);
      return;
    }
  }
  const std::int32_t row = FocusedRow();
  // After the deletion another monitor may be in the focused row; it receives the focus bit so
  // that the table and the drawing agree again.
  if (!RowMap.empty() && row >= 0 && row < static_cast<std::int32_t>(RowMap.size()))
    SelectMonitor(RowMap[static_cast<std::size_t>(row)]);
  if (Layer)
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->Refresh();
  UpdateButtons();
  RepaintCells();
}

void TSubForm_Monitory::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The phase or the flags may have changed while the panel was hidden, so the tables are read
  // again each time it is shown.
  Refresh();
}

}  // namespace velt::tunnel
