#pragma once
// A read-only stream over memory that the caller owns, a component whose Store runs exactly once
// before it goes, and a component that forwards the destruction of watched objects to an event.
// Main thread only.

#include "RtlStreams.h"

#include <QObject>

#include <cstdint>
#include <functional>

// Reads a block that the caller owns and keeps alive; freeing the stream leaves the block, and
// writing through it writes nothing (each write reports 0 bytes).
class TAbsoluteMemoryStream : public TStream {
 public:
  TAbsoluteMemoryStream(const void* Memory, std::int64_t Size)
      : data_(static_cast<const std::uint8_t*>(Memory)), size_(Size) {}

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void*, std::int64_t) override { return 0; }
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t GetSize() override { return size_; }
  void SetSize(std::int64_t) override {}

 private:
  const std::uint8_t* data_;
  std::int64_t size_;
  std::int64_t pos_ = 0;
};

// A component that saves its state in Store once, before it goes. Qt deletes a form's children
// inside ~QWidget, after the form's own members have gone, so Store runs when the owner announces
// its destruction (or when the component is deleted first), never later: Store must not be left
// to reach into an owner that is half destroyed.
class TComponentEx : public QObject {
  Q_OBJECT
 public:
  explicit TComponentEx(QObject* Owner = nullptr);
  ~TComponentEx() override;

  bool Stored() const { return stored_; }
  // Descendants save their state here; the base saves nothing.
  virtual void Store() {}

  // Runs Store unless it has run; destructors of descendants call it first, while their own
  // members still live.
  void StoreOnce();

 private:
  bool stored_ = false;
};

// Runs Store of every component of Owner that has not stored yet. A form calls it first in its
// destructor, so that its components store while the form's members are still alive.
void StoreComponents(QObject* Owner);

// Forwards the destruction of every watched object to OnNotification (Component, Operation 1 for
// removal).
class TNotifier : public QObject {
  Q_OBJECT
 public:
  using TNotifyHandler = std::function<void(QObject* Component, int Operation)>;
  explicit TNotifier(QObject* Owner = nullptr) : QObject(Owner) {}
  TNotifier(QObject* Owner, TNotifyHandler Handler) : QObject(Owner), OnNotification(std::move(Handler)) {}
  // Asks Component for its destruction notice; nothing for nullptr.
  void Watch(QObject* Component);

  TNotifyHandler OnNotification;
};
