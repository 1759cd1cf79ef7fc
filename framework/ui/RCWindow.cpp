#include "RCWindow.h"

#include "KVModule.h"

namespace velt {

TWindow::TWindow(QWidget* parent, const QString& caption) : parent_(parent), caption_(caption) {}

TWindow::~TWindow() { DestroyHandle(); }

Qt::WindowFlags TWindow::GetCreateParams(QRect& /*geometry*/) { return Qt::Window; }

void TWindow::CreateHandle() {
  if (handle_) return;
  QRect geometry;
  Qt::WindowFlags flags = GetCreateParams(geometry);
  handle_ = new QWidget(parent_, flags);
  handle_->setWindowTitle(caption_);
  if (geometry.isValid()) handle_->setGeometry(geometry);
  Created();
}

void TWindow::DestroyHandle() {
  if (!handle_) return;
  Destroying();
  delete std::exchange(handle_, nullptr);
}

bool TWindow::Close() {
  if (!handle_ || !CanClose()) return false;
  DestroyHandle();
  return true;
}

Qt::WindowFlags THiddenWindow::GetCreateParams(QRect& geometry) {
  geometry = QRect(0, 0, 1, 1);
  return Qt::Tool | Qt::FramelessWindowHint;
}

void InstallApplicationWindow() {
  SetApplicationWindowProvider([]() -> WindowHandle {
    auto* window = new THiddenWindow(nullptr, QString());
    window->CreateHandle();
    AddModuleUnloadHook([window] { delete window; });
    return reinterpret_cast<WindowHandle>(window->Handle());
  });
}

}  // namespace velt
