#pragma once
// One line of engineering text with subscripts, superscripts and Greek letters, written with a
// small backslash markup: "\^" raises, "\_" lowers, "\-" returns to the baseline, "\S" switches
// to the symbol font and "\N" back to the normal one ("[kN/m\^3\-]", "k\_s\- :", "\Sj\N").
// DrawIndexText measures and draws such text; TIndexLabel shows its caption with it and the grid
// draws its header captions with it. Everything here lives on the main (GUI) thread.
//
// There is no symbol font on this platform: a run in the symbol font is drawn in the normal
// font's face, its characters translated to the Unicode letters the symbol font shows at their
// codes (SymbolFontText).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// The fonts and proportions of index text.
struct TIndexFonts {
  QFont NormalFont;
  QFont SymbolFont;
  int IndexSize = 80;         // size of sub- and superscript text, per cent of its font
  int SubscriptShift = 25;    // per cent of the text height below the baseline
  int SuperscriptShift = 25;  // per cent of the text height above the baseline
};

// Alignment and mode flags of DrawIndexText (the values of the platform's text-drawing flags).
enum : unsigned {
  DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2,
  DT_TOP = 0x0, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
  DT_CALCRECT = 0x400
};

// The characters of Text as the symbol font shows them: the Latin letters become the Greek ones
// at the same codes ("a" alpha, "j" phi, "y" psi, "W" Omega ...) and the few mathematical signs
// the forms use keep their meaning; every other character stays.
QString SymbolFontText(const QString& Text);

// The markup read into runs of one state each, in order: Level 1 raised, -1 lowered, 0 on the
// baseline; Symbol in the symbol font (the characters as written, before SymbolFontText). A
// doubled backslash counts as one; an unknown command character is kept as text; a trailing
// backslash is dropped. Every routine that writes index text reads it through this.
struct TIndexTextRun {
  QString Text;
  int Level = 0;
  bool Symbol = false;
};
std::vector<TIndexTextRun> IndexTextRuns(const QString& Text);

// The markup as the rich text of a plain label ("R\_d\-" gives "R<sub>d</sub>"): raised runs in
// <sup>, lowered ones in <sub>, symbol-font runs as SymbolFontText, every character escaped.
QString IndexTextHtml(const QString& Text);

// Draws Text into Rect, or with DT_CALCRECT only sets Rect's right and bottom to its extent.
// Color applies to all text; an invalid colour keeps each font's own colour (the painter's pen
// colour). The painter's font is the same after the call.
void DrawIndexText(QPainter& Canvas, const QString& Text, QRect& Rect, const QColor& Color,
                   const TIndexFonts& Fonts, unsigned Flags);

// The baselines and height DrawIndexText lays text out on; exposed for layout checks.
struct TIndexMetrics {
  int Baseline = 0;       // normal baseline below the top
  int SuperBaseline = 0;  // superscript baseline below the top
  int SubBaseline = 0;    // subscript baseline below the top
  int Height = 0;         // total height
};
TIndexMetrics IndexTextMetrics(const TIndexFonts& Fonts);

// A label whose caption carries index markup. The caption stays on one line; "&" is drawn as is.
class TCustomIndexLabel : public QWidget {
  Q_OBJECT
 public:
  explicit TCustomIndexLabel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& Value);

  QFont SymbolFont() const { return fonts_.SymbolFont; }
  void SetSymbolFont(const QFont& Value);
  int IndexSize() const { return fonts_.IndexSize; }
  void SetIndexSize(int Value);
  int SubscriptShift() const { return fonts_.SubscriptShift; }
  void SetSubscriptShift(int Value);
  int SuperscriptShift() const { return fonts_.SuperscriptShift; }
  void SetSuperscriptShift(int Value);

  // Horizontal alignment (DT_LEFT, DT_CENTER, DT_RIGHT) and vertical layout (DT_TOP, DT_VCENTER,
  // DT_BOTTOM) of the caption in the label.
  unsigned Alignment() const { return alignment_; }
  void SetAlignment(unsigned Value);
  unsigned Layout() const { return layout_; }
  void SetLayout(unsigned Value);
  // The label takes the extent of its caption (the height is that of any caption of its fonts).
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool Value);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FontChanged();
  TIndexFonts Fonts() const;

  QString caption_;
  TIndexFonts fonts_;
  unsigned alignment_ = DT_LEFT;
  unsigned layout_ = DT_TOP;
  bool autoSize_ = true;
};

class TIndexLabel : public TCustomIndexLabel {
  Q_OBJECT
 public:
  using TCustomIndexLabel::TCustomIndexLabel;
};
