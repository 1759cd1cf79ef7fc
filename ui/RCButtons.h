#pragma once
// The program's own push buttons that draw themselves. TAbstractButton holds only the press logic:
// it tracks the mouse while a button is held down and reports every change of its drawing state
// through two hooks, EnterState and LeaveState, which a descendant uses to change its looks.
//
// Created and destroyed on the main thread.

#include <QWidget>

class TAbstractButton : public QWidget {
  Q_OBJECT
 public:
  // Drawing states.
  static constexpr int kStateNormal = 0;
  static constexpr int kStatePressed = 2;

  explicit TAbstractButton(QWidget* Parent = nullptr);
  ~TAbstractButton() override;

  int State() const { return state_; }
  void SetState(int Value);
  bool Pressed() const { return pressed_; }
  void SetPressed(bool Value);

 signals:
  // The click: the mouse button went up while the pointer was over the control.
  void clicked();

 protected:
  // Called with the new state each time a state is entered, and with the old one each time it is
  // left. A C++ constructor or destructor cannot reach a descendant's override, so each concrete
  // descendant calls StatesBegin at the end of its constructor (it sees EnterState (0) once) and
  // StatesEnd at the start of its destructor (it sees LeaveState with the last state once).
  virtual void EnterState(int State);
  virtual void LeaveState(int State);
  void StatesBegin();
  void StatesEnd();

  // Runs the click handler; descendants add what follows a click.
  virtual void Click();

  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  int state_ = kStateNormal;
  bool pressed_ = false;
  bool holding_ = false;
  bool ended_ = false;
};
