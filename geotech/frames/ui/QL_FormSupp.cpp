#include "QL_FormSupp.h"

#include "ComUtils.h"
#include "QL_Units.h"
#include "RCEdits.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace velt {

TFormPlacement FormPlacementAtPoint(const QRect& Screen, QPoint Below, QPoint Above, int Height, int Width) {
  TFormPlacement p;
  // Integer division truncates toward zero, also for a form wider than the screen.
  p.Left = Screen.left() + (Screen.width() - Width) / 2;
  if (Below.y() + Height <= Screen.top() + Screen.height()) {
    p.Top = Below.y();
  } else if (Above.y() - Height >= Screen.top()) {
    p.Top = Above.y() - Height;
  } else {
    p.Centred = true;
    // A form taller than the screen keeps its title bar on the screen.
    p.Top = Screen.top() + std::max(0, (Screen.height() - Height) / 2);
  }
  return p;
}

void PlaceFormAtPoint(QWidget* Form, QPoint Below, QPoint Above, int Height, int Width) {
  if (!Form) return;
  // A form laid out but never sized takes its layout's size only when it is shown: take it now,
  // so that the placement reckons with the size it opens at.
  if (!Form->isVisible() && !Form->testAttribute(Qt::WA_Resized)) Form->adjustSize();
  // Before the form is shown its frame is its own geometry; after, the frame counts as the
  // form's outer size, as the caller sees it on the screen.
  const QRect frame = Form->frameGeometry();
  // A form not shown yet has no frame of the window manager's: it will get the one its owner
  // window has, title bar and borders, and all of it must fit.
  QSize decoration(0, 0);
  const QWidget* owner = Form->parentWidget() ? Form->parentWidget()->window() : nullptr;
  if (!Form->isVisible() && owner && owner->isVisible())
    decoration = owner->frameGeometry().size() - owner->geometry().size();
  if (Height == 0) Height = frame.height() + decoration.height();
  if (Width == 0) Width = frame.width() + decoration.width();
  QScreen* screen = QGuiApplication::screenAt(Below);
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Inside the screen's available area: a form never opens under a panel of the desktop.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
  const TFormPlacement p = FormPlacementAtPoint(area, Below, Above, Height, Width);
  Form->move(p.Left, p.Top);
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

void FormatEditFromQuantity(TFloatEdit* Edit, int Quantity) {
  if (const auto unit = QLUnit(Quantity)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Edit->AttrFormat()->AssignFromIntf(format.Get());
  }
  Edit->AttrFormat()->SetPlaces(11);
  Edit->AttrFormat()->SetDecPlaces(2);
}

}  // namespace velt
