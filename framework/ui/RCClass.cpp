/*
 * Reads and seeks in a borrowed memory block, and ties saving and notification to the destroyed
 * signal of Qt objects.
 */
#include "RCClass.h"

#include <algorithm>
#include <cstring>

std::int64_t TAbsoluteMemoryStream::Read(void* Buffer, std::int64_t Count) {
  // Seek may leave the position past the end, which reads 0 bytes here. With size 10 and position
  // 8, a Count of 5 reads 2.
  const std::int64_t n = std::clamp<std::int64_t>(size_ - pos_, 0, std::max<std::int64_t>(Count, 0));
  if (n > 0) std::memcpy(Buffer, data_ + pos_, static_cast<std::size_t>(n));
  pos_ += n;
  return n;
}

std::int64_t TAbsoluteMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  std::int64_t p = Offset;
  if (Origin == soCurrent) p += pos_;
  if (Origin == soEnd) p += size_;
  if (p < 0) throw EStreamError("Chyba posunu v datech");
  pos_ = p;
  return pos_;
}

TComponentEx::TComponentEx(QObject* Owner) : QObject(Owner) {
  if (Owner) connect(Owner, &QObject::destroyed, this, [this] { StoreOnce(); });
}

// A virtual call here reaches only the base Store, as the descendant part is already destroyed.
TComponentEx::~TComponentEx() { StoreOnce(); }

void TComponentEx::StoreOnce() {
  if (stored_) return;
  // Set before the call, so that a Store that leads back here or throws is not run again.
  stored_ = true;
  Store();
}

void StoreComponents(QObject* Owner) {
  if (!Owner) return;
  for (TComponentEx* c : Owner->findChildren<TComponentEx*>(Qt::FindDirectChildrenOnly)) c->StoreOnce();
}

void TNotifier::Watch(QObject* Component) {
  if (!Component) return;
  connect(Component, &QObject::destroyed, this, [this](QObject* gone) {
    if (OnNotification) OnNotification(gone, 1);
  });
}
