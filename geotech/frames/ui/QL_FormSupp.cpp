#include "QL_FormSupp.h"

#include "ComUtils.h"
#include "QL_EditLimits.h"
#include "QL_UnitLimits.h"
#include "QL_Units.h"
#include "RCEditLimits.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "RCWindowPlace.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velt {

TFormPlacement FormPlacementAtPoint(const QRect& Screen, QPoint Below, QPoint Above, int Height, int Width,
                                    const QRect& Owner) {
  TFormPlacement p;
  // A dialog opens over its owner: below or above the table only as far as the owner reaches on
  // the screen. An owner off the screen, or none, leaves the screen alone.
  const QRect overlap = Owner.isValid() ? Owner.intersected(Screen) : QRect();
  const QRect room = overlap.isEmpty() ? Screen : overlap;
  // Integer division truncates toward zero, also for a form wider than the room.
  p.Left = room.left() + (room.width() - Width) / 2;
  if (Below.y() + Height <= room.top() + room.height()) {
    p.Top = Below.y();
  } else if (Above.y() - Height >= room.top()) {
    p.Top = Above.y() - Height;
  } else {
    p.Centred = true;
    p.Top = room.top() + (room.height() - Height) / 2;
  }
  // In any case inside the screen; a form larger than the screen keeps its title bar on it.
  p.Left = std::max(Screen.left(), std::min(p.Left, Screen.left() + Screen.width() - Width));
  p.Top = std::max(Screen.top(), std::min(p.Top, Screen.top() + Screen.height() - Height));
  return p;
}

namespace {

void PlaceFormNow(QWidget* Form, QPoint Below, QPoint Above, int Height, int Width, QSize Decoration) {
  const QRect frame = Form->frameGeometry();
  // Once the window has its frame, the frame counts as it is.
  if (frame.size() != Form->size()) Decoration = QSize(0, 0);
  if (Height == 0) Height = frame.height() + Decoration.height();
  if (Width == 0) Width = frame.width() + Decoration.width();
  const QWidget* owner = OwnerWindow(Form);
  QScreen* screen = owner && owner->isVisible() ? QGuiApplication::screenAt(owner->frameGeometry().center()) : nullptr;
  if (!screen) screen = QGuiApplication::screenAt(Below);
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Inside the screen's available area: a form never opens under a panel of the desktop.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
  const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : QRect();
  const TFormPlacement p = FormPlacementAtPoint(area, Below, Above, Height, Width, over);
  Form->move(p.Left, p.Top);
}

constexpr const char* kPlaceAgainName = "PlaceAgainAtShow";

// A form whose layout still grows when it is shown (controls shown or hidden by its set-up) is
// placed again at the size it opens at, from the same points.
class TPlaceAgainAtShow : public QObject {
 public:
  TPlaceAgainAtShow(QWidget* Form, QPoint Below, QPoint Above, int Height, int Width, QSize Decoration)
      : QObject(Form), form_(Form), below_(Below), above_(Above), height_(Height), width_(Width),
        decoration_(Decoration), size_(Form->size()) {
    setObjectName(QLatin1String(kPlaceAgainName));
    Form->installEventFilter(this);
  }

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == form_ && Event->type() == QEvent::Show) {
      form_->removeEventFilter(this);
      if (form_->size() != size_) PlaceFormNow(form_, below_, above_, height_, width_, decoration_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* form_;
  QPoint below_, above_;
  int height_, width_;
  QSize decoration_;
  QSize size_;
};

}  // namespace

void PlaceFormAtPoint(QWidget* Form, QPoint Below, QPoint Above, int Height, int Width) {
  if (!Form) return;
  // A form laid out but never sized takes its layout's size only when it is shown: take it now,
  // so that the placement reckons with the size it opens at.
  if (!Form->isVisible() && !Form->testAttribute(Qt::WA_Resized)) Form->adjustSize();
  // The form's outer size as it will stand on the screen, with the frame the window manager
  // gives it (the owner's, before it is shown).
  const QSize decoration = Form->isVisible() ? QSize(0, 0) : WindowDecoration(Form);
  PlaceFormNow(Form, Below, Above, Height, Width, decoration);
  if (!Form->isVisible() && Height == 0 && Width == 0) {
    // A placement made again replaces the one before.
    const QObjectList children = Form->children();
    for (QObject* child : children)
      if (child->objectName() == QLatin1String(kPlaceAgainName)) delete child;
    new TPlaceAgainAtShow(Form, Below, Above, Height, Width, decoration);
  }
}

void ShowStepDirections(QAbstractButton* Previous, QAbstractButton* Next) {
  if (Previous) Previous->setIcon(Previous->style()->standardIcon(QStyle::SP_ArrowLeft, nullptr, Previous));
  if (Next) Next->setIcon(Next->style()->standardIcon(QStyle::SP_ArrowRight, nullptr, Next));
}

void ShowStatusHint(QWidget* Control, const QString& Text) {
  // A frame in a floating dock has the dock for its window: the main window is a parent further up.
  for (QWidget* w = Control; w; w = w->parentWidget()) {
    auto* main = qobject_cast<QMainWindow*>(w);
    if (!main) continue;
    // statusBar() would make a bar for a window that has none.
    if (auto* bar = main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (Text.isEmpty())
        bar->clearMessage();
      else
        bar->showMessage(Text);
    }
    return;
  }
}

namespace {

template <class F>
void ForEach(TControlList Controls, F&& Apply) {
  for (QWidget* control : Controls)
    if (control) Apply(control);
}

}  // namespace

void EnableControls(TControlList Controls) {
  ForEach(Controls, [](QWidget* c) { c->setEnabled(true); });
}

void DisableControls(TControlList Controls) {
  ForEach(Controls, [](QWidget* c) { c->setEnabled(false); });
}

void SetControlsEnabled(bool Enabled, TControlList Controls) {
  if (Enabled)
    EnableControls(Controls);
  else
    DisableControls(Controls);
}

void ShowControls(TControlList Controls) {
  ForEach(Controls, [](QWidget* c) { c->setVisible(true); });
}

void HideControls(TControlList Controls) {
  ForEach(Controls, [](QWidget* c) { c->setVisible(false); });
}

void ShiftControls(TControlList Controls, int Dx, int Dy) {
  ForEach(Controls, [Dx, Dy](QWidget* c) { c->move(c->x() + Dx, c->y() + Dy); });
}

void ClearEditControls(TControlList Controls) {
  ForEach(Controls, [](QWidget* c) {
    if (auto* edit = qobject_cast<TFloatEdit*>(c)) {
      edit->SetValue(UnsetDouble());
      edit->setText(QString());
    }
    if (auto* edit = qobject_cast<TIntEdit*>(c)) {
      edit->SetValue(UnsetInt());
      edit->setText(QString());
    }
    if (auto* edit = qobject_cast<TTextEdit*>(c)) edit->setText(QString());
  });
}

void SetFieldRange(TFloatRangeAttr* Range, const TFieldRange& Field, bool AllowEmpty) {
  Range->SetMin(Field.Min);
  Range->SetMax(Field.Max);
  Range->SetIncludeMin(Field.IncludeMin);
  Range->SetIncludeMax(Field.IncludeMax);
  Range->SetAllowEmpty(AllowEmpty);
}

void QuantityEntry(TCustomFloatEdit* Edit, int Quantity, const TQuantityEntry& How) {
  UnitEntry(Edit, QLUnit(Quantity).Get(), QuantityLimit(Quantity), How);
}

void UnitEntry(TCustomFloatEdit* Edit, units::IFU_Base* Unit, double Limit, const TQuantityEntry& How) {
  if (!How.KeepFormat) {
    if (Unit) {
      com::ComPtr<format::IFloatFormatAttr> format;
      if (com::SUCCEEDED(Unit->GetFormat(format.Put())) && format) Edit->AttrFormat()->AssignFromIntf(format.Get());
    }
    if (How.Places >= 0) Edit->AttrFormat()->SetPlaces(How.Places);
    if (How.DecPlaces >= 0) Edit->AttrFormat()->SetDecPlaces(How.DecPlaces);
  }
  SetEditLimit(Edit, Limit);
  if (How.Range) SetFieldRange(Edit->AttrRange(), *How.Range, How.AllowEmpty);
  if (How.UnitLabel && Unit) {
    std::string name;
    Unit->GetUnitName(&name);
    const QString text = QString::fromStdString("[" + name + "]");
    if (auto* index = qobject_cast<TCustomIndexLabel*>(How.UnitLabel))
      index->SetCaption(text);
    else if (auto* label = qobject_cast<QLabel*>(How.UnitLabel))
      label->setText(text);
  }
}

void IntegerEntry(TCustomIntEdit* Edit, const TFieldRange& Range, const TIntegerEntry& How) {
  // The smallest int32 is the unset integer, never a value.
  static constexpr double kLargest = 2147483647;
  const auto bound = [](double Value) {
    return static_cast<std::int32_t>(std::clamp(std::round(Value), -kLargest, kLargest));
  };
  TIntRangeAttr* range = Edit->AttrRange();
  range->SetMin(bound(Range.Min));
  range->SetMax(bound(Range.Max));
  range->SetIncludeMin(Range.IncludeMin);
  range->SetIncludeMax(Range.IncludeMax);
  range->SetAllowEmpty(How.AllowEmpty);
  if (How.Places >= 0) Edit->AttrFormat()->SetPlaces(How.Places);
}

}  // namespace velt
