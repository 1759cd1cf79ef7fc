#pragma once
// Plain windows without a form: TWindow wraps one top-level widget whose class name is the
// object's own and whose hooks (Created, Destroying, CanClose) the start-up picture and other
// small windows override; THiddenWindow is never shown (it stands for a module towards the
// host). Created and destroyed on the main thread.

#include "VeltIntf.h"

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

// Installs the module's hidden application window (the window that stands for the module
// towards the host) and removes it when the module unloads.
void InstallApplicationWindow();

}  // namespace velt
