#include "KVDriver.h"

#include "ComCreate.h"
#include "KVConnect.h"
#include "KVGuardedApp.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "ModuleStatic.h"
#include "RCMsgBox.h"
#include "RCStartupWindow.h"
#include "RCWindow.h"
#include "RCWindowPlace.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QVariant>
#include <QScreen>
#include <exception>
#include <filesystem>
#include <vector>

namespace velt {

namespace {

using com::E_UNEXPECTED;
using com::S_OK;

bool g_dialog_mode = false;
// The window property that holds the modal result of a window shown modally.
constexpr char kModalResultProperty[] = "veltModalResult";
std::atomic<std::int32_t> g_objects{0};

using com::Guarded;

// Initialize, Run, InitializeDialog and ExecuteDialog show what they raise and answer success.
template <class Body>
HRESULT Shown(Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
  }
  return S_OK;
}

// Ends a message loop when the watched window is closed (hidden by the program, not by the
// window system) or destroyed.
class TCloseWatcher final : public QObject {
 public:
  TCloseWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) {
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous())
      loop_->quit();
    return false;
  }

 private:
  QWidget* window_;
  QEventLoop* loop_;
};

std::vector<TVeltDriverFactory*>& Factories() {
  return ModuleStatic<std::vector<TVeltDriverFactory*>>();
}

}  // namespace

bool DialogMode() { return g_dialog_mode; }

void SetModalResult(QWidget* Form, int Result) {
  if (!Form) return;
  Form->setProperty(kModalResultProperty, Result);
  Form->close();
}

int GetModalResult(const QWidget* Form) {
  return Form ? Form->property(kModalResultProperty).toInt() : kModalResultNone;
}

void WaitWhileShown(QWidget* Form) {
  if (!Form || !Form->isVisible()) return;
  QEventLoop loop;
  TCloseWatcher watcher(Form, &loop);
  loop.exec();
}

int ShowModal(QWidget* Form) {
  if (!Form) return kModalResultNone;
  QPointer<QWidget> form(Form);
  Form->setProperty(kModalResultProperty, kModalResultNone);
  const Qt::WindowModality modality = Form->windowModality();
  Form->setWindowModality(Qt::ApplicationModal);
  // Over the window it belongs to, inside the screen; one placed by its caller keeps its place
  // as far as the screen allows.
  if (!Form->isVisible()) {
    if (Form->testAttribute(Qt::WA_Moved))
      KeepInsideScreen(Form);
    else
      PlaceOverOwner(Form);
  }
  Form->show();
  WaitWhileShown(Form);
  if (!form) return kModalResultNone;
  form->hide();
  form->setWindowModality(modality);
  return form->property(kModalResultProperty).toInt();
}
std::int32_t ModuleObjectCount() { return g_objects; }

void InstallFrameworkForms() {
  if (!QApplication::instance()) {
    // A process without forms of its own: the module brings the platform's application.
    static int argc = 1;
    static char name[] = "velt";
    static char* argv[] = {name, nullptr};
    auto* app = new TGuardedApplication(argc, argv);
    AddModuleUnloadHook([app] { delete app; });
  }
  InstallAppMessageBox();
  InstallQtTranslations();
  InstallApplicationWindow();
  SetScreenMetricsProvider([] {
    TScreenMetrics m;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      m.width = s->geometry().width();
      m.height = s->geometry().height();
      m.planes = 1;
      m.bits_per_pixel = s->depth();
    }
    return m;
  });
}

TBaseDriver::TBaseDriver() { ++g_objects; }
TBaseDriver::~TBaseDriver() { --g_objects; }

HRESULT TBaseDriver::QueryInterface(const IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == IUnknown::iid() || iid == IVeltProgramDriver::iid()) {
    *object = static_cast<IVeltProgramDriver*>(this);
  } else if (dialog_interfaces_ && (iid == IVeltDialogDriver::iid() ||
                                    iid == DialogDriverBaseIid1() ||
                                    iid == DialogDriverBaseIid2())) {
    *object = static_cast<IVeltDialogDriver*>(this);
  } else {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

com::ULONG TBaseDriver::AddRef() { return ++refs_; }

com::ULONG TBaseDriver::Release() {
  com::ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT TBaseDriver::Initialize() {
  g_dialog_mode = false;
  return Shown([&] {
    InstallFrameworkForms();
    if (UseStartupScreen()) ShowSplashUnlessNS();
    if (!CheckDisplay(MinColors(), MinScreenWidth(), MinScreenHeight(), MinTempFreeMB())) return;
    ConnectToApplication(0);
    BeforeCreateMainForm();
    CreateMainForm();
    initialised_ = true;
  });
}

HRESULT TBaseDriver::Run() {
  if (!initialised_) return S_OK;
  return Shown([&] {
    QWidget* window = main_window_;
    if (!window) return;
    if (!window->isVisible()) window->show();
    WaitWhileShown(window);
  });
}

HRESULT TBaseDriver::Finish() {
  return Guarded([&] {
    initialised_ = false;
    DestroyMainForm();
    DisconnectFromApplication();
    CloseStartupScreen();
  });
}

HRESULT TBaseDriver::InitializeDialog() {
  g_dialog_mode = true;
  return Shown([&] {
    InstallFrameworkForms();
    if (!CheckDisplay(MinColors(), MinScreenWidth(), MinScreenHeight(), MinTempFreeMB())) return;
    BeforeCreateMainForm();
    CreateMainForm();
  });
}

HRESULT TBaseDriver::FinishDialog() {
  return Guarded([&] { DestroyMainForm(); });
}

HRESULT TBaseDriver::GetCaption(std::string* caption) {
  return Guarded([&] {
    *caption = main_window_ ? main_window_->windowTitle().toStdString() : std::string();
  });
}

HRESULT TBaseDriver::SetCaption(const std::string& caption) {
  return Guarded([&] {
    if (main_window_) main_window_->setWindowTitle(QString::fromStdString(caption));
  });
}

HRESULT TBaseDriver::GetLeft(std::int32_t* value) {
  return Guarded([&] { *value = main_window_ ? main_window_->x() : -1; });
}
HRESULT TBaseDriver::SetLeft(std::int32_t value) {
  return Guarded([&] {
    if (main_window_) main_window_->move(value, main_window_->y());
  });
}
HRESULT TBaseDriver::GetTop(std::int32_t* value) {
  return Guarded([&] { *value = main_window_ ? main_window_->y() : -1; });
}
HRESULT TBaseDriver::SetTop(std::int32_t value) {
  return Guarded([&] {
    if (main_window_) main_window_->move(main_window_->x(), value);
  });
}
HRESULT TBaseDriver::GetWidth(std::int32_t* value) {
  return Guarded([&] { *value = main_window_ ? main_window_->width() : -1; });
}
HRESULT TBaseDriver::SetWidth(std::int32_t value) {
  return Guarded([&] {
    if (main_window_) main_window_->resize(value, main_window_->height());
  });
}
HRESULT TBaseDriver::GetHeight(std::int32_t* value) {
  return Guarded([&] { *value = main_window_ ? main_window_->height() : -1; });
}
HRESULT TBaseDriver::SetHeight(std::int32_t value) {
  return Guarded([&] {
    if (main_window_) main_window_->resize(main_window_->width(), value);
  });
}

HRESULT TBaseDriver::ExecuteDialog(com::IStream*, std::int16_t*) { return S_OK; }
HRESULT TBaseDriver::LoadFromStream(com::IStream*) { return S_OK; }
HRESULT TBaseDriver::GetDialogResult(std::int32_t* result) {
  return Guarded([&] { *result = 0; });
}
HRESULT TBaseDriver::SetString(std::int32_t, const std::string&) { return S_OK; }
HRESULT TBaseDriver::GetFlag(std::int32_t, std::int16_t*) { return S_OK; }

void TPlainProgramDriver::CreateMainForm() {
  auto* window = new QMainWindow;
  std::string title = ModuleApplication().title;
  if (title.empty()) title = GetProductTitleText();
  window->setWindowTitle(QString::fromStdString(title));
  window->resize(800, 600);
  SetMainWindow(window);
}

void TPlainProgramDriver::DestroyMainForm() {
  QWidget* window = MainWindow();
  SetMainWindow(nullptr);
  delete window;
}

TVeltDriverFactory::TVeltDriverFactory(Creator creator, std::string class_name,
                                       const com::CLSID& clsid)
    : creator_(std::move(creator)), class_name_(std::move(class_name)), clsid_(clsid) {
  Factories().push_back(this);
}

HRESULT TVeltDriverFactory::QueryInterface(const IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == IUnknown::iid() || iid == com::IClassFactory::iid()) {
    *object = static_cast<com::IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return com::E_NOINTERFACE;
}

com::ULONG TVeltDriverFactory::AddRef() { return ++refs_; }

com::ULONG TVeltDriverFactory::Release() {
  com::ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT TVeltDriverFactory::CreateInstance(IUnknown* outer, const IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  *object = nullptr;
  if (outer) return com::CLASS_E_NOAGGREGATION;
  try {
    TBaseDriver* driver = creator_();
    driver->AddRef();
    HRESULT hr = driver->QueryInterface(iid, object);
    driver->Release();
    return hr;
  } catch (const std::exception&) {
    return E_UNEXPECTED;
  }
}

HRESULT TVeltDriverFactory::LockServer(bool lock) {
  g_objects += lock ? 1 : -1;
  return S_OK;
}

HRESULT ModuleGetClassObject(const com::CLSID* clsid, const IID* iid, void** object) {
  if (!object || !clsid || !iid) return com::E_POINTER;
  *object = nullptr;
  for (TVeltDriverFactory* f : Factories())
    if (f->ClassId() == *clsid) return f->QueryInterface(*iid, object);
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ModuleCanUnloadNow() { return g_objects == 0 ? S_OK : com::S_FALSE; }

namespace {
std::string ProgIdPrefix() {
  std::string name = std::filesystem::path(GetModuleFileNameLong()).stem().string();
  if (name.rfind("lib", 0) == 0) name.erase(0, 3);
  return name;
}
}  // namespace

HRESULT ModuleRegisterServer() {
  const std::string path = GetModuleFileNameLong();
  for (TVeltDriverFactory* f : Factories()) {
    HRESULT hr = com::RegisterInprocServer(f->ClassId(), path, f->Description(),
                                           ProgIdPrefix() + "." + f->ClassName(), "Apartment");
    if (com::FAILED(hr)) return hr;
  }
  RegisterConnectFactories();
  return S_OK;
}

HRESULT ModuleUnregisterServer() {
  for (TVeltDriverFactory* f : Factories())
    com::UnregisterInprocServer(f->ClassId(), ProgIdPrefix() + "." + f->ClassName());
  UnregisterConnectFactories();
  return S_OK;
}

void ReleaseModuleClassFactories() {
  auto& factories = Factories();
  while (!factories.empty()) {
    TVeltDriverFactory* f = factories.back();
    factories.pop_back();
    f->Release();
  }
  ReleaseConnectFactories();
}

}  // namespace velt
