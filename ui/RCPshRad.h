#pragma once
// A radio button that looks like a push button showing a picture; a group of them offers one
// choice among pictures (colours, hatch patterns, kinds of surcharge). Without a picture it is a
// plain push-like radio button showing its caption. Main thread only; the button owns its picture
// and the face it draws from it.

#include <QImage>
#include <QPixmap>
#include <QRadioButton>

class TPushRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit TPushRadioButton(QWidget* parent = nullptr);

  const QImage& Bitmap() const { return bitmap_; }
  // Any change of the picture rebuilds the face.
  void SetBitmap(const QImage& Value);
  // Whether the picture's own transparent colour (its bottom-left pixel) lets the face show
  // through; true by default.
  bool BitmapTransparent() const { return bitmapTransparent_; }
  void SetBitmapTransparent(bool Value);

  // The face drawn from the picture, null while there is none (no picture, or no size): then the
  // button is the plain push-like one with its caption.
  const QPixmap& Face() const { return face_; }
  bool HasFace() const { return !face_.isNull(); }

  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  void RebuildFace();
  // The picture as it is drawn: with its transparent colour cut out when asked.
  QImage DrawnBitmap() const;

  QImage bitmap_;
  bool bitmapTransparent_ = true;
  QPixmap face_;
};
