/*
 * Turns backslash markup into styled runs and paints or measures them as one line, for the label
 * widget and for other callers. The parser splits the text wherever the level or the symbol state
 * may change, and the HTML writer and the drawing routine both take its runs. Drawing derives four
 * fonts and three baselines from the font settings, then goes over the runs once to measure and
 * once to paint. The label measures itself through the same drawing routine, so its size agrees
 * with what it paints; setters that affect the extent meet in FontChanged.
 */
#include "RCLabels.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The symbol font's letters at the codes of the Latin alphabet; one table for every text that
// switches to the symbol font.
constexpr char16_t kUpper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                 u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                 u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr char16_t kLower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                 u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                 u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

// Round half to even, as the layout rules ask (3.25 gives 3, 2.5 gives 2).
int RoundEven(double v) { return static_cast<int>(std::lrint(v)); }

// Scales in the unit the font was set in, since Qt reports a pixel size of -1 for a font set in
// points. At 80 per cent, 13 pixels give 10.4, rounded to 10. The floor of 1 keeps the size valid
// when IndexSize is 0.
QFont IndexFont(const QFont& font, int indexSize) {
  QFont f(font);
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, RoundEven(f.pixelSize() * indexSize / 100.0)));
  else
    f.setPointSizeF(std::max(1.0, static_cast<double>(RoundEven(f.pointSizeF() * indexSize / 100.0))));
  return f;
}

// The symbol font drawn in the normal face, since the platform has no font with that name.
QFont SymbolFace(const QFont& symbol, const QFont& normal) {
  QFont f(symbol);
  // Only the family named Symbol is replaced; size, weight and slant stay those of the symbol
  // font, and another family is used as given.
  if (f.family().compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0)
    f.setFamily(normal.family());
  return f;
}

// The em height of a font in pixels: what remains of the cell height without internal leading.
int EmHeight(const QFont& f) {
  if (f.pixelSize() > 0) return f.pixelSize();
  return QFontInfo(f).pixelSize();
}

struct Layout {
  QFont normal, normalIndex, symbol, symbolIndex;
  TIndexMetrics m;
};

// The metrics depend on the fonts alone, so captions with and without indices get the same height
// and baseline. With em height 16, shifts of 25, ascents 15 and 12 (index) and descents 4 and 3
// (index), up and down are 4, Baseline is max(15, 12 + 4) = 16, SuperBaseline 12, SubBaseline 20
// and Height max(4 + 16, 3 + 16 + 4) = 23.
Layout MakeLayout(const TIndexFonts& fonts) {
  Layout l;
  l.normal = fonts.NormalFont;
  l.normalIndex = IndexFont(fonts.NormalFont, fonts.IndexSize);
  l.symbol = SymbolFace(fonts.SymbolFont, fonts.NormalFont);
  l.symbolIndex = IndexFont(l.symbol, fonts.IndexSize);
  QFontMetrics n(l.normal), ni(l.normalIndex), s(l.symbol), si(l.symbolIndex);
  const int h = std::max(EmHeight(l.normal), EmHeight(l.symbol));
  const int up = RoundEven(fonts.SuperscriptShift * h / 100.0);
  const int down = RoundEven(fonts.SubscriptShift * h / 100.0);
  // The raised index ascent counts here, so that a superscript reaching above the normal letters
  // pushes the baseline down instead of leaving the top of the line.
  const int b = std::max({n.ascent(), s.ascent(), std::max(ni.ascent(), si.ascent()) + up});
  l.m.Baseline = b;
  l.m.SuperBaseline = b - up;
  l.m.SubBaseline = b + down;
  l.m.Height = std::max(std::max(n.descent(), s.descent()) + b,
                        std::max(ni.descent(), si.descent()) + b + down);
  return l;
}

// One pass over the runs: measures, and draws when Canvas is given. Answers the width.
int Pass(QPainter* canvas, const std::vector<TIndexTextRun>& runs, const Layout& l, QPoint origin,
         const QColor& color) {
  int x = 0;
  for (const TIndexTextRun& r : runs) {
    const bool index = r.Level != 0;
    const QFont& f = r.Symbol ? (index ? l.symbolIndex : l.symbol) : (index ? l.normalIndex : l.normal);
    // The width must be taken from the translated text, because the Greek letters differ in width
    // from the Latin ones they replace.
    const QString text = r.Symbol ? SymbolFontText(r.Text) : r.Text;
    QFontMetrics fm(f);
    if (canvas) {
      const int baseline = r.Level > 0 ? l.m.SuperBaseline : r.Level < 0 ? l.m.SubBaseline : l.m.Baseline;
      canvas->setFont(f);
      if (color.isValid()) canvas->setPen(color);
      canvas->drawText(QPoint(origin.x() + x, origin.y() + baseline), text);
    }
    x += fm.horizontalAdvance(text);
  }
  return x;
}

}  // namespace

std::vector<TIndexTextRun> IndexTextRuns(const QString& Text) {
  std::vector<TIndexTextRun> runs;
  int level = 0;
  bool symbol = false;
  QString run;
  // Closes the run under the state it was written in, so it has to be called before level or
  // symbol changes. Empty runs are dropped: "k\_s\- :" gives "k" at 0, "s" at -1 and " :" at 0.
  // Level and symbol are independent; "\S" inside a subscript stays lowered.
  auto flush = [&] {
    if (!run.isEmpty()) runs.push_back({run, level, symbol});
    run.clear();
  };
  for (qsizetype i = 0; i < Text.size(); ++i) {
    QChar c = Text[i];
    if (c != u'\\') {
      run += c;
      continue;
    }
    // A backslash: the next character that is not a backslash decides.
    while (i + 1 < Text.size() && Text[i + 1] == u'\\') ++i;
    if (i + 1 >= Text.size()) break;
    QChar cmd = Text[++i];
    switch (cmd.unicode()) {
      case u'^': flush(); level = 1; break;
      case u'_': flush(); level = -1; break;
      case u'-': flush(); level = 0; break;
      case u'S': flush(); symbol = true; break;
      case u'N': flush(); symbol = false; break;
      default: run += cmd; break;
    }
  }
  flush();
  return runs;
}

QString IndexTextHtml(const QString& Text) {
  QString html;
  for (const TIndexTextRun& run : IndexTextRuns(Text)) {
    // Translation comes before escaping; the other way round, the letters of an entity such as
    // "&lt;" would turn Greek.
    const QString text = (run.Symbol ? SymbolFontText(run.Text) : run.Text).toHtmlEscaped();
    html += run.Level > 0 ? QStringLiteral("<sup>%1</sup>").arg(text)
            : run.Level < 0 ? QStringLiteral("<sub>%1</sub>").arg(text)
                            : text;
  }
  return html;
}

// Replaces one character by one, so length and positions stay. The letter's distance from "A" or
// "a" is the table index: "p" is 15 and gives pi.
QString SymbolFontText(const QString& Text) {
  QString out(Text);
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
      c = QChar(kUpper[u - u'A']);
    else if (u >= u'a' && u <= u'z')
      c = QChar(kLower[u - u'a']);
  }
  return out;
}

TIndexMetrics IndexTextMetrics(const TIndexFonts& Fonts) { return MakeLayout(Fonts).m; }

void DrawIndexText(QPainter& Canvas, const QString& Text, QRect& Rect, const QColor& Color,
                   const TIndexFonts& Fonts, unsigned Flags) {
  const QFont saved = Canvas.font();
  const QPen savedPen = Canvas.pen();
  const Layout l = MakeLayout(Fonts);
  const std::vector<TIndexTextRun> runs = IndexTextRuns(Text);
  // The width is needed before painting, since right and centred text start from it.
  const int w = Pass(nullptr, runs, l, {}, Color);
  if (Flags & DT_CALCRECT) {
    // QRect's right and bottom edges are inclusive, hence the -1: a width of 50 from left 10 ends
    // at 59. Empty text gives width 0 but still the full height.
    Rect.setRight(Rect.left() + w - 1);
    Rect.setBottom(Rect.top() + l.m.Height - 1);
    return;
  }
  // The right and bottom flags win over the centring ones. Text wider than Rect gets a negative
  // offset and starts left of it; nothing is clipped here.
  int dx = 0, dy = 0;
  if (Flags & DT_RIGHT)
    dx = Rect.width() - w;
  else if (Flags & DT_CENTER)
    dx = (Rect.width() - w) / 2;
  if (Flags & DT_BOTTOM)
    dy = Rect.height() - l.m.Height;
  else if (Flags & DT_VCENTER)
    dy = (Rect.height() - l.m.Height) / 2;
  Pass(&Canvas, runs, l, QPoint(Rect.left() + dx, Rect.top() + dy), Color);
  Canvas.setFont(saved);
  Canvas.setPen(savedPen);
}

TCustomIndexLabel::TCustomIndexLabel(QWidget* parent) : QWidget(parent) {
  fonts_.SymbolFont = font();
  fonts_.SymbolFont.setFamily(QStringLiteral("Symbol"));
}

// fonts_.NormalFont is not kept up to date; the widget's own font is put in on each call, so
// measuring and painting follow setFont.
TIndexFonts TCustomIndexLabel::Fonts() const {
  TIndexFonts f = fonts_;
  f.NormalFont = font();
  return f;
}

void TCustomIndexLabel::SetCaption(const QString& Value) {
  if (caption_ == Value) return;
  caption_ = Value;
  FontChanged();
}

void TCustomIndexLabel::SetSymbolFont(const QFont& Value) {
  fonts_.SymbolFont = Value;
  FontChanged();
}

namespace {
int Percent(int v) { return std::clamp(v, 0, 100); }
}  // namespace

// The clamped value is both compared and stored: 150 becomes 100, and a second 150 changes
// nothing.
void TCustomIndexLabel::SetIndexSize(int Value) {
  if (Percent(Value) == fonts_.IndexSize) return;
  fonts_.IndexSize = Percent(Value);
  FontChanged();
}
void TCustomIndexLabel::SetSubscriptShift(int Value) {
  if (Percent(Value) == fonts_.SubscriptShift) return;
  fonts_.SubscriptShift = Percent(Value);
  FontChanged();
}
void TCustomIndexLabel::SetSuperscriptShift(int Value) {
  if (Percent(Value) == fonts_.SuperscriptShift) return;
  fonts_.SuperscriptShift = Percent(Value);
  FontChanged();
}
void TCustomIndexLabel::SetAlignment(unsigned Value) {
  // Keeps the horizontal bits only, so that no layout or DT_CALCRECT bit can reach the flags
  // paintEvent combines. The extent does not depend on alignment, so a repaint is enough.
  alignment_ = Value & 3u;
  update();
}
void TCustomIndexLabel::SetLayout(unsigned Value) {
  layout_ = Value & 12u;
  update();
}
void TCustomIndexLabel::SetAutoSize(bool Value) {
  autoSize_ = Value;
  FontChanged();
}

QSize TCustomIndexLabel::sizeHint() const {
  // DrawIndexText needs a painter even when it only measures; with DT_CALCRECT nothing is drawn,
  // so one pixel will do.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  QPainter p(&scratch);
  QRect r(0, 0, 0, 0);
  DrawIndexText(p, caption_, r, QColor(), Fonts(), DT_CALCRECT);
  return r.size();
}

// Resizes only with AutoSize, but updateGeometry runs either way, because a layout has to ask for
// the new sizeHint.
void TCustomIndexLabel::FontChanged() {
  if (autoSize_) resize(sizeHint());
  updateGeometry();
  update();
}

void TCustomIndexLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) FontChanged();
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

void TCustomIndexLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  const unsigned flags = alignment_ | layout_;
  if (isEnabled()) {
    // The invalid colour passed next leaves the pen alone, so the text colour is set on the
    // painter beforehand.
    p.setPen(palette().color(QPalette::WindowText));
    DrawIndexText(p, caption_, r, QColor(), Fonts(), flags);
  } else {
    // The engraved look of disabled text: highlight one pixel down-right, shadow on top.
    QRect shifted = r.translated(1, 1);
    DrawIndexText(p, caption_, shifted, palette().color(QPalette::Light), Fonts(), flags);
    DrawIndexText(p, caption_, r, palette().color(QPalette::Dark), Fonts(), flags);
  }
}
