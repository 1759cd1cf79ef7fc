#pragma once
// Plain windows without a form: TWindow wraps one top-level widget whose class name is the
// object's own and whose hooks (Created, Destroying, CanClose) the start-up picture and other
// small windows override; THiddenWindow is never shown (it stands for a module towards the
// host). Created and destroyed on the main thread.

#include "VeltIntf.h"

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

namespace velt {

class TWindow {
 public:
  TWindow(QWidget* parent, const QString& caption);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  void CreateHandle();
  void DestroyHandle();
  QWidget* Handle() const { return handle_; }
  // Asks the window to close; it is destroyed when CanClose allows.
  bool Close();

 protected:
  // Window flags and geometry of the widget to make; the defaults are an ordinary window.
  virtual Qt::WindowFlags GetCreateParams(QRect& geometry);
  virtual void Created() {}
  virtual void Destroying() {}
  virtual bool CanClose() { return true; }
  QWidget* Parent() const { return parent_; }
  const QString& Caption() const { return caption_; }

 private:
  QWidget* parent_;
  QString caption_;
  QWidget* handle_ = nullptr;
};

class THiddenWindow : public TWindow {
 public:
  using TWindow::TWindow;

 protected:
  Qt::WindowFlags GetCreateParams(QRect& geometry) override;
};

// --- Windows inside the screen
//
// A window opens, and is restored, within the available area of the screen it opens on (the
// desktop's panels left out): a window larger than that area is cut to it, one that lies partly or
// wholly off it is moved in, its title bar first.

// What the window manager adds around Window's client area: the frame's margins once they are
// known, else an allowance for a title bar and borders (with Allowance false, none).
QMargins WindowFrameMargins(const QWidget* Window, bool Allowance = true);
// The available area of the screen a window of the client rectangle Rect opens on: the screen
// that holds Rect's centre, else the primary screen (an empty rectangle without any screen).
QRect AvailableScreenArea(const QRect& Rect);
// Rect, a window's client rectangle, cut and moved so that it lies, with Frame around it, inside
// Area; where Area is too small even so, the top-left corner of the frame stays at Area's.
QRect FitRectIntoArea(const QRect& Rect, const QRect& Area, const QMargins& Frame = {});
// Gives a top-level Window (shown or about to be) a geometry that lies, with Frame around it,
// within the available area of its screen: FitRectIntoArea, though never below its least size; a
// maximized or full-screen window is left to the window manager.
void FitWindowIntoScreen(QWidget* Window, const QMargins& Frame);

// Installs the module's hidden application window (the window that stands for the module
// towards the host) and removes it when the module unloads.
void InstallApplicationWindow();

}  // namespace velt
