#include "QLZ_Dlg_KresbaVypoctu.h"

#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_Vystup_Supp.h"

#include "ComUtils.h"
#include "VGLDraw.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLUtil.h"
#include "VeltVystup.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TQLZ_Dlg_KresbaVypoctu::TQLZ_Dlg_KresbaVypoctu(QWidget* Parent) : QDialog(Parent) {
  setObjectName("QLZ_Dlg_KresbaVypoctu");
  setWindowTitle(QString::fromUtf8("Nastavení kresby výpočtu"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(group);
  CB_KreslitBarevne = new QCheckBox(QString::fromUtf8("Vykreslování konstrukce podle nastavení desktopu"), group);
  CB_KreslitBarevne->setObjectName("CB_KreslitBarevne");
  groupLayout->addWidget(CB_KreslitBarevne);
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setObjectName("BB_OK");
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Storno->setObjectName("BB_Storno");
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  // The dialog closes on OK only when every edit it holds has a valid value.
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    if (CheckControlsValid(this)) accept();
  });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool ShowCalcDrawingDialog(bool& Flag, QWidget* Parent) {
  TQLZ_Dlg_KresbaVypoctu dialog(Parent);
  dialog.CB_KreslitBarevne->setChecked(Flag);
  if (dialog.exec() != QDialog::Accepted) return false;
  Flag = dialog.CB_KreslitBarevne->isChecked();
  return true;
}

namespace velt {

namespace {

void Apply(QLabel* Label, const TLabelText& Text) {
  if (!Label) return;
  Label->setText(QString::fromStdString(Text.Text));
  QPalette palette = Label->palette();
  // Colours are 0x00BBGGRR values.
  palette.setColor(QPalette::WindowText,
                   QColor(Text.Colour & 0xFF, (Text.Colour >> 8) & 0xFF, (Text.Colour >> 16) & 0xFF));
  Label->setPalette(palette);
}

// A verdict without a percentage ("NEPOSOUZENO", "Nepočítám") takes the percentage's room too where
// the frame places the two labels itself: "NEPOSOUZENO" is wider than many a verdict column. A layout
// that holds the labels sizes them by their texts.
bool InALayout(QWidget* W) {
  QWidget* parent = W->parentWidget();
  return parent && parent->layout() && parent->layout()->indexOf(W) >= 0;
}

// A failure near a tie shows its percentage with the decimals that put it above 100 ("(100.004%)"),
// wider than the column a frame gives it beside the verdict: it is set smaller rather than cut.
void FitPercent(QLabel* Percent) {
  // The font the frame gave the label, kept from the first fit, for a text that fits again.
  static constexpr char kOwnFont[] = "veltPercentFont";
  if (!Percent->property(kOwnFont).isValid()) Percent->setProperty(kOwnFont, Percent->font());
  QFont font = Percent->property(kOwnFont).value<QFont>();
  const bool points = font.pointSizeF() > 0;
  for (double size = points ? font.pointSizeF() : font.pixelSize();
       size > 5 && QFontMetrics(font).horizontalAdvance(Percent->text()) > Percent->width();) {
    size -= points ? 0.5 : 1;
    if (points) font.setPointSizeF(size);
    else font.setPixelSize(static_cast<int>(size));
  }
  if (font != Percent->font()) Percent->setFont(font);
}

void FitVerdict(QLabel* Verdict, QLabel* Percent) {
  if (!Percent || Verdict->parentWidget() != Percent->parentWidget() || InALayout(Verdict) || InALayout(Percent))
    return;
  FitPercent(Percent);
  const int right = Percent->text().isEmpty() ? Percent->geometry().right() : Percent->x() - 3;
  Verdict->setGeometry(Verdict->x(), Verdict->y(), right - Verdict->x() + 1, Verdict->height());
}

}  // namespace

void ShowVerdict(bool Satisfied, QLabel* Verdict, QLabel* Percent, double U) {
  TLabelText verdict, percent;
  ShowVerdict(Satisfied, verdict, percent, U);
  Apply(Verdict, verdict);
  if (Percent) Percent->setText(QString::fromStdString(percent.Text));
  FitVerdict(Verdict, Percent);
}

void ShowNotComputed(QLabel* Verdict, QLabel* Percent) {
  TLabelText verdict, percent;
  ShowNotComputed(verdict, percent);
  Apply(Verdict, verdict);
  if (Percent) Percent->clear();
  FitVerdict(Verdict, Percent);
}

namespace {

constexpr TColor kReportGreen = 0x008000;
constexpr TColor kReportRed = 0x0000FF;
constexpr TColor kPatternStroke = 0x00FFFF;  // yellow: the strokes of a pattern picture
constexpr TColor kMagenta = 0xFF00FF;

struct TOutputLine {
  std::string Text;
  TColor Colour = 0;
  std::uint8_t Style = 0;
};

std::vector<TOutputLine> ReadLines(report::IVeltStringList* Lines) {
  std::vector<TOutputLine> lines;
  if (!Lines) return lines;
  std::int32_t count = 0;
  com::OleCheck(Lines->GetCount(&count));
  for (std::int32_t i = 0; i < count; ++i) {
    TOutputLine line;
    bool bold = false, italic = false, underline = false;
    com::OleCheck(Lines->GetLine(i, &line.Text));
    com::OleCheck(Lines->GetColor(i, &line.Colour));
    com::OleCheck(Lines->GetStyle(i, &bold, &italic, &underline));
    line.Style = (bold ? fsBold : 0) | (italic ? fsItalic : 0) | (underline ? fsUnderline : 0);
    lines.push_back(std::move(line));
  }
  return lines;
}

// The picture of a gallery fill: yellow strokes on black, Size pixels at Dpi.
QImage PatternBitmap(TFill& Fill, QSize Size, int Dpi) {
  QImage bitmap(Size, QImage::Format_RGB32);
  bitmap.fill(Qt::black);
  TCanvas canvas(&bitmap);
  TDrawWorld world(&canvas, nullptr, TDeviceParams{0, Dpi, Dpi});
  world.SetDeviceRect(TRect{0, 0, Size.width(), Size.height()}, TXYRect{});
  const TXYRect area{0, 0, double(Size.width()), double(Size.height())};
  world.FitWorldRect(area, 0, 0, nullptr, nullptr);
  world.SetTextColor(kPatternStroke);
  world.SetTextHeight(TUnitsValue{0, unMM});
  world.BeginDraw(world.GetWorldRect(), dtDirect);
  // An area's region leaves out its right and bottom edge: the hatched area overlaps the picture
  // by a pixel all round so that the strokes reach every edge.
  const TXYPt corners[] = {{area.X1 - 1, area.Y1 - 1}, {area.X2 + 1, area.Y1 - 1}, {area.X2 + 1, area.Y2 + 1},
                           {area.X1 - 1, area.Y2 + 1}};
  world.FillPolygonPts(0, Fill, corners, false);
  world.EndDraw(dtDirect);
  return bitmap;
}

}  // namespace

void DrawOutputText(TWorld& World, const TXYRect& Area, report::IVeltStringList* Lines,
                    const TOutputTextColours& Colours) {
  const std::vector<TOutputLine> lines = ReadLines(Lines);
  // Heights in tenths of a millimetre, so that the shrinking ends exactly on 2.0 mm.
  std::int32_t tenths = 51;
  TTextFont font = MakeTextFont("Courier new", 238, 0, TUnitsValue{tenths / 10.0, unMM}, TUnitsValue{0, unMM},
                                0xFFFFFF);
  World.SetTextAlign(TextAlign(0, 0));
  World.SetTextAngle(0);
  const TXYRect shown = World.GetDrawWorldRect();
  // The lines start at the area's corner, which may lie inside what the device shows: the room is
  // what is left from there to the shown right edge, or the values' units are cut off.
  const double left = std::clamp(Area.X1, std::min(shown.X1, shown.X2), std::max(shown.X1, shown.X2));
  const double available = std::abs(shown.X2 - left);
  double widest = 0;
  do {
    --tenths;
    font.Height = TUnitsValue{tenths / 10.0, unMM};
    widest = 0;
    for (const TOutputLine& line : lines) {
      font.Style = line.Style;
      World.SetTextFont(font);
      widest = std::max(widest, World.TextWidth(" " + line.Text));
    }
  } while (tenths > 20 && widest >= available);
  font.Style = 0;
  World.SetTextFont(font);
  const double step = World.TextHeight("0");
  TXYPt at{Area.X1, Area.Y1};
  for (const TOutputLine& line : lines) {
    font.Color = line.Colour == kReportGreen ? Colours.Green : line.Colour == kReportRed ? Colours.Red : Colours.Other;
    font.Style = line.Style;
    World.SetTextFont(font);
    World.TextOutXY(at, " " + line.Text, true);
    at.Y += step;
  }
}

void LoadPatternImage(TColor Colour, const std::string& Pattern, QLabel* Image, TColor Background) {
  if (!Image) return;
  const TGraphicGallery* gallery = GetGraphicGallery();
  const std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, Pattern) : nullptr;
  auto* fill = dynamic_cast<TFill*>(object.get());
  if (!fill) {
    Image->clear();
    return;
  }
  const QSize size = Image->contentsRect().size().isEmpty() ? QSize(64, 64) : Image->contentsRect().size();
  QImage bitmap = PatternBitmap(*fill, size, Image->logicalDpiX());
  // A black soil would vanish into the black background: the background is parked on magenta
  // first, so that the strokes can turn black and the background still find its colour.
  std::vector<TColor> from, to;
  if (Colour == 0) {
    from.push_back(clBlack);
    to.push_back(kMagenta);
  }
  from.push_back(kPatternStroke);
  to.push_back(Colour);
  from.push_back(Colour == 0 ? kMagenta : clBlack);
  to.push_back(Background);
  for (std::size_t i = 0; i < from.size(); ++i)
    RecolorBitmap(&bitmap, std::span<const TColor>(&from[i], 1), std::span<const TColor>(&to[i], 1));
  Image->setPixmap(QPixmap::fromImage(bitmap));
}

void DrawOutputText(TWorld& World, const TXYRect& Area, report::IVeltStringList* Lines) {
  DrawOutputText(World, Area, Lines,
                 TOutputTextColours{ColorTextVystupuOther, ColorTextVystupuGreen, ColorTextVystupuRed});
}

void LoadPatternImage(TColor Colour, const std::string& Pattern, QLabel* Image) {
  LoadPatternImage(Colour, Pattern, Image, BarvaPozadi);
}

}  // namespace velt
