#include "KVClipbrd.h"

#include "KVInitExit.h"
#include "KVMessage.h"
#include "ModuleStatic.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

// The object and the formats' watcher outlive the C++ statics: at the process's end the module's
// unload notification runs the unit's exit after the statics are gone (exit() called while the
// application runs, as when the X connection breaks).
std::unique_ptr<TKVClipboard>& Instance() { return velt::ModuleStatic<std::unique_ptr<TKVClipboard>>(); }

QClipboard* SystemClipboard() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) throw Exception("Schránku nelze otevřít.");
  return QGuiApplication::clipboard();
}

// What the clipboard offers, asked of the window system only after the clipboard changed: the
// programs look every 250 ms whether a profile can be pasted, and each look at another program's
// clipboard is a round trip to the window system that kept a resting program busy.
class TClipboardFormats : public QObject {
 public:
  explicit TClipboardFormats(QClipboard* Clipboard) : QObject(Clipboard) {
    QObject::connect(Clipboard, &QClipboard::dataChanged, this, [this] { known_ = false; });
  }
  bool Has(QClipboard* Clipboard, const QString& Format) {
    if (!known_) {
      const QMimeData* data = Clipboard->mimeData();
      formats_ = data ? data->formats() : QStringList();
      known_ = true;
    }
    return formats_.contains(Format);
  }

 private:
  QStringList formats_;
  bool known_ = false;
};

QPointer<TClipboardFormats>& Formats() { return velt::ModuleStatic<QPointer<TClipboardFormats>>(); }

}  // namespace

TKVClipboard::TKVClipboard() = default;
TKVClipboard::~TKVClipboard() = default;

QString TKVClipboard::ObjectFormat(TVeltClass Class) {
  return QStringLiteral("application/x-Velt_") + QString::fromLatin1(Class->Name);
}

bool TKVClipboard::HasFormat(const QString& Format) const {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  QPointer<TClipboardFormats>& formats = Formats();
  if (!formats) {
    // A child of the clipboard, which goes with the application; the module's end removes it
    // before its code is unloaded.
    static bool registered = false;
    if (!registered) velt::RegisterUnitProcs(nullptr, [] { delete Formats().data(); }, "KVClipbrdFormats");
    registered = true;
    formats = new TClipboardFormats(clipboard);
  }
  return formats->Has(clipboard, Format);
}

void TKVClipboard::Open() {
  if (count_ == 0) {
    SystemClipboard();  // raises when there is no clipboard to open
    emptied_ = false;
    pending_.reset();
  }
  ++count_;
}

void TKVClipboard::Close() {
  if (count_ <= 0) return;
  if (--count_ > 0) return;
  if (pending_) SystemClipboard()->setMimeData(pending_.release());
  emptied_ = false;
}

void TKVClipboard::Clear() {
  if (count_ > 0) {
    pending_ = std::make_unique<QMimeData>();
    emptied_ = true;
    return;
  }
  SystemClipboard()->clear();
}

void TKVClipboard::PutObject(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const QByteArray bytes(static_cast<const char*>(stream.Memory()), static_cast<qsizetype>(stream.GetSize()));
  Open();
  try {
    if (!emptied_) Clear();
    pending_->setData(ObjectFormat(Object.ClassType()), bytes);
    pending_->setText(QString::fromStdString(Object.ClassName()));
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

std::unique_ptr<TVeltObject> TKVClipboard::GetObject(TVeltClass Class) {
  const QString format = ObjectFormat(Class);
  if (!HasFormat(format)) return nullptr;
  Open();
  std::unique_ptr<TVeltObject> object;
  try {
    const QByteArray bytes = SystemClipboard()->mimeData()->data(format);
    TMemoryStream stream;
    stream.Write(bytes.constData(), bytes.size());
    stream.Seek(0, soBeginning);
    object = velt::ReadObjectExpecting(stream, Class, 0);
  } catch (const EVeltNovejsiVerzeDat& e) {
    Close();
    velt::AppMessageDlg(e.Message(), velt::mkError, velt::mbOK, 0, -1);
    return nullptr;
  } catch (...) {
    Close();
    throw;
  }
  Close();
  return object;
}

TKVClipboard& KVClipboard() {
  auto& clipboard = Instance();
  if (!clipboard) {
    // The object goes with the module's EXIT procedures.
    velt::RegisterUnitProcs(nullptr, ClipboardUnitExit, "KVClipbrd");
    clipboard = std::make_unique<TKVClipboard>();
  }
  return *clipboard;
}

void ClipboardUnitExit() { Instance().reset(); }
