#pragma once
// The group box and the radio group of the forms, painted so that a disabled group shows its
// caption greyed (embossed with a 3-D look). Disabling a TVeltGroupBox disables every control
// directly inside it, and enabling it enables all of them again, also those that were disabled
// before: the box owns the state of its children. A TVeltRadioGroup's buttons follow it as usual.
// Main thread only.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QPainter;

namespace velt {
// The frame and caption of both group kinds.
void PaintGroupFrame(QGroupBox& Box, QPainter& Canvas, bool Ctl3D);
}  // namespace velt

class TVeltGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit TVeltGroupBox(QWidget* parent = nullptr);
  explicit TVeltGroupBox(const QString& title, QWidget* parent = nullptr);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool Value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool ctl3D_ = true;
  // The box's own enabled state last handed to the children; a change of a parent's state
  // reaches the box too but is not the box's own.
  bool ownEnabled_ = true;
};

// A group of radio buttons, one per item, in the given number of columns.
class TVeltRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  explicit TVeltRadioGroup(QWidget* parent = nullptr);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool Value);

  const QStringList& Items() const { return items_; }
  void SetItems(const QStringList& Value);
  int Columns() const { return columns_; }
  void SetColumns(int Value);
  // The checked item, -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int Value);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Arrange();

  bool ctl3D_ = true;
  QStringList items_;
  int columns_ = 1;
  QButtonGroup* buttons_;
  QGridLayout* layout_;
};
