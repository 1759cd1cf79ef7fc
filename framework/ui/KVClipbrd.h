#pragma once
// Persistent objects on the system clipboard, so that a soil, a stage item or a table of points
// can be copied between windows and between program modules. Each class has its own format,
// "application/x-Velt_<class name>", holding the bytes WriteObject writes; a copied object also
// puts its class name on the clipboard as plain text.
//
// One object per module (KVClipboard), main thread only. Openings nest: the data put during an
// opening are collected and handed to the clipboard together when the outermost opening closes.

#include "FClasses.h"

#include <QString>

#include <memory>

class QMimeData;

class TKVClipboard {
 public:
  TKVClipboard();
  ~TKVClipboard();
  TKVClipboard(const TKVClipboard&) = delete;
  TKVClipboard& operator=(const TKVClipboard&) = delete;

  // The format's name for a class.
  static QString ObjectFormat(TVeltClass Class);
  bool HasFormat(const QString& Format) const;
  bool HasObject(TVeltClass Class) const { return HasFormat(ObjectFormat(Class)); }
  // The object of Class on the clipboard, or nullptr. The clipboard is outside input: data under
  // the format that name another class are refused with the reading error. Data of a newer
  // program version are reported in the message box and give nullptr.
  std::unique_ptr<TVeltObject> GetObject(TVeltClass Class);
  void PutObject(const TVeltObject& Object);

  void Open();
  void Close();
  // Empties the clipboard (within an opening: before the opening's first data).
  void Clear();
  int OpenCount() const { return count_; }

 private:
  int count_ = 0;
  bool emptied_ = false;
  std::unique_ptr<QMimeData> pending_;
};

// The module's clipboard, made on first use, which registers ClipboardUnitExit among the module's
// EXIT procedures.
TKVClipboard& KVClipboard();
void ClipboardUnitExit();
