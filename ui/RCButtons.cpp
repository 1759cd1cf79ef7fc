/*
 * Turns mouse events into a pressed state: press and move events go through SetPressed to
 * SetState, which calls LeaveState before EnterState, and a release while pressed runs Click.
 */
#include "RCButtons.h"

#include <QMouseEvent>
#include <QPointer>

TAbstractButton::TAbstractButton(QWidget* Parent) : QWidget(Parent) {}

TAbstractButton::~TAbstractButton() = default;

void TAbstractButton::StatesBegin() { EnterState(state_); }

void TAbstractButton::StatesEnd() {
  if (ended_) return;
  ended_ = true;
  LeaveState(state_);
}

void TAbstractButton::EnterState(int) {}
void TAbstractButton::LeaveState(int) {}

void TAbstractButton::SetState(int Value) {
  if (Value == state_) return;
  LeaveState(state_);
  state_ = Value;
  EnterState(state_);
}

void TAbstractButton::SetPressed(bool Value) {
  if (Value == pressed_) return;
  pressed_ = Value;
  SetState(pressed_ ? kStatePressed : kStateNormal);
}

void TAbstractButton::Click() { emit clicked(); }

void TAbstractButton::mousePressEvent(QMouseEvent* Event) {
  // The widget that takes the press keeps the mouse until the button goes up.
  holding_ = true;
  SetPressed(true);
  Event->accept();
}

void TAbstractButton::mouseMoveEvent(QMouseEvent* Event) {
  if (!holding_) return;
  // Dragging off the widget lifts the button and dragging back presses it again, so pressed_ tells
  // at release whether the pointer was last inside.
  SetPressed(rect().contains(Event->position().toPoint()));
}

void TAbstractButton::mouseReleaseEvent(QMouseEvent* Event) {
  if (!holding_) return;
  holding_ = false;
  Event->accept();
  // A click handler may free the button.
  QPointer<TAbstractButton> self(this);
  if (pressed_) Click();
  // Comes after Click, so click handlers still see the pressed state.
  if (self) SetPressed(false);
}
