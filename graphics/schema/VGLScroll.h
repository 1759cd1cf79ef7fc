#pragma once
// The small controls around a schema view's viewer: the scroll bars, the bevelled bar that the
// rulers and corner buttons stand on, and the corner button between two scroll bars or rulers.

#include "RCWinGDI.h"

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace velt {

enum TScrollMethod : std::uint8_t { smScrollbar, smKey, smExternal };
using TScrollMethods = std::uint8_t;
inline constexpr TScrollMethods ScrollMethodBit(TScrollMethod M) { return static_cast<TScrollMethods>(1u << M); }
inline constexpr bool HasScrollMethod(TScrollMethods S, TScrollMethod M) { return (S & ScrollMethodBit(M)) != 0; }

enum TSchemaButtonStyle : std::uint8_t { bsFlat, bsButton, bsSizeGrip };
enum TControlBarPlaceHorizontal : std::uint8_t { phTop, phBottom };
enum TControlBarPlaceVertical : std::uint8_t { pvLeft, pvRight };

// Scroll codes as the bars report them.
enum TScrollCode : std::int32_t {
  scLineBack = 0, scLineForward = 1, scPageBack = 2, scPageForward = 3, scThumbPosition = 4, scThumbTrack = 5,
  scToStart = 6, scToEnd = 7, scEndScroll = 8
};

// A scroll bar that reports every user action as a scroll code with a position and otherwise only
// shows what it is told: its position follows the view, never the other way round.
class TSchemaScrollBar : public QScrollBar {
 public:
  using TScrollHandler = std::function<void(TSchemaScrollBar* Sender, std::int32_t ScrollCode, std::int32_t Pos)>;

  TSchemaScrollBar(Qt::Orientation Kind, QWidget* Parent);

  // Flags bit 0 sets the range Min .. Max, bit 1 the page, bit 2 the position.
  void SetScrollBar(std::int32_t Min, std::int32_t Max, std::uint32_t Flags, std::int32_t Pos, std::int32_t Page);
  std::int32_t InfoMin() const { return min_; }
  std::int32_t InfoMax() const { return max_; }
  std::int32_t InfoPage() const { return page_; }
  std::int32_t InfoPos() const { return pos_; }

  virtual void Scroll(std::int32_t ScrollCode, std::int32_t Pos);
  TScrollHandler OnScroll;

 private:
  void Apply();
  void Action(int Action);
  std::int32_t min_ = 0, max_ = 100, page_ = 50, pos_ = 0;
};

// The bevelled base of the rulers and corner buttons: bevel style 0 none, 1 raised, 2 lowered,
// one pixel wide; the client area lies inside it.
class TSchemaControlBar : public QWidget {
 public:
  explicit TSchemaControlBar(QWidget* Parent);
  std::int32_t BevelStyle() const { return bevel_; }
  void SetBevelStyle(std::int32_t Value);
  std::int32_t BevelCount() const { return bevel_ != 0 ? 1 : 0; }
  std::int32_t ClientWidth() const { return width() - 2 * BevelCount(); }
  std::int32_t ClientHeight() const { return height() - 2 * BevelCount(); }

 protected:
  void PaintBevel(QPainter& P);

 private:
  std::int32_t bevel_ = 0;
};

class TSchemaButton : public TSchemaControlBar {
 public:
  explicit TSchemaButton(QWidget* Parent);

  TSchemaButtonStyle ButtonStyle() const { return style_; }
  void SetButtonStyle(TSchemaButtonStyle S);
  const QImage& Glyph() const { return glyph_; }
  void SetGlyph(const QImage& Bitmap);
  bool Pressed() const { return pressed_; }
  void SetPressed(bool P);

  std::function<void(TSchemaButton*)> OnClick;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;

 private:
  TSchemaButtonStyle style_ = bsFlat;
  QImage glyph_;
  bool pressed_ = false;
};

}  // namespace velt
