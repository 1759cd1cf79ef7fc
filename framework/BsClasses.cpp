/*
 * Implements the root of an object family that checks its own subclasses at run time, comparing
 * what each class level overrides with the flags it declares. Edits run inside nested brackets,
 * and only the outermost close passes the collected change set to the handler. While streaming,
 * each version call adds its class level to a trail; once the most derived level with data has
 * made its call, the trail is matched against the class chain and emptied. Base levels must
 * therefore stream before derived ones, and a leftover trail raises at the next load or store in
 * that direction, or at the checked destruction.
 */
#include "BsClasses.h"

namespace {

constexpr const char* kUnit = "BsClasses";

bool Overrides(TBsClass level, velt::BsCheckedMethod method) {
  switch (method) {
    case velt::BsCheckedMethod::Assign: return level->OverridesAssign;
    case velt::BsCheckedMethod::Differs: return level->OverridesDiffers;
    case velt::BsCheckedMethod::Load: return level->OverridesLoad;
    case velt::BsCheckedMethod::Store: return level->OverridesStore;
  }
  return false;
}

}  // namespace

bool TBsClassInfo::InheritsFrom(const TBsClassInfo* other) const {
  // Levels are compared by address, which works because each class keeps a single static record. A
  // class inherits from itself, and a null argument gives false.
  for (const TBsClassInfo* level = this; level; level = level->Parent)
    if (level == other) return true;
  return false;
}

// The qualified call runs only the base initialization; an override of Init in a descendant is not
// reached from here.
TBsObject::TBsObject() { TBsObject::Init(); }

void TBsObject::BeforeDestruction() {
  // Both trail checks empty their trail before raising, so a second attempt to free the object
  // does not fail on the same trail again.
  CheckReadTrailReset();
  CheckWriteTrailReset();
  BS_ASSERT(changeNesting_ == 0, kUnit, 1, "TBsObject.Destroy - unbalanced Begin/EndChange calls");
}

TBsClass TBsObject::StaticClassType() {
  // The null parent ends every walk up the class chain.
  static const TBsClassInfo info{"TBsObject", nullptr, &TBsObject::ClassFlags, true,
                                 true,        true,    true,                    true};
  return &info;
}

TBsClass TBsObject::ClassType() const { return StaticClassType(); }

void TBsObject::Init() {
  // Resetting the nesting count inside an open bracket makes the matching EndChange fail
  // precondition 2.
  changeNesting_ = 0;
  changes_ = TBsChangeSet{};
  readTrail_.clear();
  writeTrail_.clear();
}

void TBsObject::BeginChange(TBsChangeSet& changes) {
  ++changeNesting_;
  changes = changes_;
}

// The caller receives the set collected so far at any depth, but the handler runs only when the
// count returns to zero. With two nested brackets the inner close takes the count from 2 to 1 and
// stays silent; the outer one notifies, provided something was collected.
void TBsObject::EndChange(TBsChangeSet& changes) {
  BS_ASSERT(changeNesting_ > 0, kUnit, 2, "TBsObject.EndChange - missing BeginChange call");
  changes = changes_;
  if (--changeNesting_ == 0 && BsSetNotEmpty(changes_)) {
    const TBsChangeSet collected = changes_;
    // Cleared even when a handler raises, so the next bracket starts afresh.
    struct ClearOnExit {
      TBsChangeSet& set;
      ~ClearOnExit() { set = TBsChangeSet{}; }
    } clear{changes_};
    DoChanged(collected);
  }
}

void TBsObject::Assign(TBsObject* source, TBsChangeSet& changes) {
  BS_ASSERT(source != nullptr, kUnit, 3, "TBsObject.Assign - cannot assign properties from NIL instance");
  VMTCheckMethodOverrides(ClassType(), velt::BsCheckedMethod::Assign, StaticClassType(),
                          "Virtual method %s.Assign definition (or absence) does not comply with class flags",
                          kBsFlagNoAssign);
  // The result set is emptied here, so an override must call the inherited Assign before it
  // includes its own numbers, or they are lost. The same order holds for Differs.
  changes = TBsChangeSet{};
}

void TBsObject::Differs(TBsObject* other, TBsChangeSet& differences) {
  BS_ASSERT(other != nullptr, kUnit, 4, "TBsObject.Differs - cannot compare properties with NIL instance");
  VMTCheckMethodOverrides(ClassType(), velt::BsCheckedMethod::Differs, StaticClassType(),
                          "Virtual method %s.Differs definition (or absence) does not comply with class flags",
                          kBsFlagNoDiffers);
  differences = TBsChangeSet{};
  if (other->ClassType() != ClassType()) BsSetInclude(differences, kBsDiffClass);
}

void TBsObject::Load(velt::BsByteStream& stream) {
  CheckReadTrailReset();
  const uint16_t stored = BsReadWord(stream);
  uint16_t expected = ClassSignature();
  // A stored signature that does not match may still belong to an accepted alternative. These are
  // requested by index from 0 until one matches or none is left; this base offers none, so there
  // the first mismatch raises.
  for (int i = 0; stored != expected; ++i) {
    bool found = false;
    AlternativeSignature(i, expected, found);
    if (!found) throw EBsStorageClassMismatch(ClassName());
  }
  ReadVersion(stream, StaticClassType(), 1);
}

void TBsObject::Store(velt::BsByteStream& stream) {
  CheckWriteTrailReset();
  BsWriteWord(stream, ClassSignature());
  WriteVersion(stream, StaticClassType(), 1);
}

uint32_t TBsObject::ReadVersion(velt::BsByteStream& stream, TBsClass level, uint32_t highest) {
  // The root level opens a new trail, so entries still present at this point come from an
  // unfinished or misordered earlier run.
  if (level == StaticClassType()) CheckReadTrailReset();
  readTrail_.push_back(level);
  const uint32_t version = BsReadVersionNumber(stream, highest, ClassName());
  // No further version call is due after this level, so the whole sequence can be checked now.
  if (level == MostDerivedDataLevel()) CheckTrailComplete(readTrail_, true);
  return version;
}

void TBsObject::WriteVersion(velt::BsByteStream& stream, TBsClass level, uint32_t version) {
  if (level == StaticClassType()) CheckWriteTrailReset();
  writeTrail_.push_back(level);
  BsWriteVersionNumber(stream, version);
  if (level == MostDerivedDataLevel()) CheckTrailComplete(writeTrail_, false);
}

uint16_t TBsObject::ClassSignature() const { return BsClassSignature(ClassName()); }

uint8_t TBsObject::DeclaredFlags(TBsClass level) {
  if (level == nullptr || !level->InheritsFrom(StaticClassType())) return 0;
  if (level == StaticClassType()) return TBsObject::ClassFlags();
  // A level without its own ClassFlags would otherwise report its parent's through the inherited
  // static function. A class directly below TBsPolymorphicObject that declares none thus gets 0,
  // not the parent's 2 | 4 = 6.
  return level->OverridesClassFlags ? level->ClassFlags() : 0;
}

bool TBsObject::VMTCheckMethodOverrides(TBsClass objectClass, velt::BsCheckedMethod method, TBsClass baseClass,
                                        const char* format, uint8_t flagMask) {
  BS_ASSERT(objectClass != nullptr && objectClass->InheritsFrom(StaticClassType()), kUnit, 5,
            "TBsObject.VMTCheckMethodOverrides - works only on methods introduced in TBsObject and its descendants");
  bool allComply = true;
  for (TBsClass level = objectClass; level != nullptr && level != baseClass; level = level->Parent) {
    const bool overridden = Overrides(level, method);
    // A zero mask excludes nothing, so then every level checked must override the method.
    const bool excluded = flagMask != 0 && (DeclaredFlags(level) & flagMask) == flagMask;
    // Equality means a contradiction: the method is overridden although the flag denies it, or is
    // missing although no flag says so. With a format the first such level raises; without one the
    // walk continues and the result is false.
    if (overridden == excluded) {
      allComply = false;
      if (format != nullptr && *format != '\0')
        velt::BsAssertFail(kUnit, 6, velt::BsFormat(format, level->Name), __FILE__, __LINE__);
    }
  }
  return allComply;
}

void TBsObject::AlternativeSignature(int /*index*/, uint16_t& /*signature*/, bool& found) { found = false; }

void TBsObject::DoChanged(const TBsChangeSet& changes) {
  if (OnChanged) OnChanged(this, changes);
}

// Trailing levels that declare no data are skipped. TBsObject declares flags 0, so the search
// stops there at the latest.
TBsClass TBsObject::MostDerivedDataLevel() const {
  for (TBsClass level = ClassType(); level != nullptr; level = level->Parent)
    if ((DeclaredFlags(level) & kBsFlagNoData) == 0) return level;
  return nullptr;
}

void TBsObject::CheckReadTrailReset() {
  if (readTrail_.empty()) return;
  // The names for the message are taken before the trail is cleared, and the clearing comes before
  // the raise, which does not return.
  const TBsClass first = readTrail_.front();
  const TBsClass last = MostDerivedDataLevel();
  readTrail_.clear();
  velt::BsAssertFail(kUnit, 8,
                     velt::BsFormat("Misplaced ReadVersion(?, %s, ?) call or missing ReadVersion call in %s.Load",
                                    first->Name, last ? last->Name : "?"),
                     __FILE__, __LINE__);
}

void TBsObject::CheckWriteTrailReset() {
  if (writeTrail_.empty()) return;
  const TBsClass first = writeTrail_.front();
  const TBsClass last = MostDerivedDataLevel();
  writeTrail_.clear();
  velt::BsAssertFail(kUnit, 9,
                     velt::BsFormat("Misplaced WriteVersion(?, %s, ?) call or missing WriteVersion call in %s.Store",
                                    first->Name, last ? last->Name : "?"),
                     __FILE__, __LINE__);
}

// Walks from the object's class up to TBsObject while reading the calls from last to first, since
// base levels were recorded first. Levels flagged as having no data must have no entry.
void TBsObject::CheckTrailComplete(std::vector<TBsClass>& trail, bool reading) {
  // Taken out first so that the trail is empty whatever the check finds.
  const std::vector<TBsClass> calls = std::move(trail);
  trail.clear();
  auto i = static_cast<ptrdiff_t>(calls.size()) - 1;
  TBsClass m = nullptr;
  for (TBsClass level = ClassType(); level != nullptr; level = level->Parent) {
    const bool called = i >= 0 && calls[static_cast<size_t>(i)] == level;
    const bool noData = (DeclaredFlags(level) & kBsFlagNoData) != 0;
    // Fails for a data level without a call at this position and for a no-data level with one.
    if (called == noData) {
      // A descendant already matched may have skipped its inherited call, so both are named. If
      // TBsPolymorphicObject is recorded without TBsObject, it matches first, then TBsObject fails
      // with number 10 when reading or 12 when writing.
      if (m != nullptr)
        velt::BsAssertFail(kUnit, reading ? 10 : 12,
                           reading ? velt::BsFormat("Incorrect ReadVersion call in %s.Load or missing inherited "
                                                    "Load call in %s.Load",
                                                    level->Name, m->Name)
                                   : velt::BsFormat("Incorrect WriteVersion call in %s.Store or missing inherited "
                                                    "Store call in %s.Store",
                                                    level->Name, m->Name),
                           __FILE__, __LINE__);
      velt::BsAssertFail(kUnit, reading ? 11 : 13,
                         velt::BsFormat(reading ? "Incorrect or missing ReadVersion call in %s.Load"
                                                : "Incorrect or missing WriteVersion call in %s.Store",
                                        level->Name),
                         __FILE__, __LINE__);
    }
    if (called) {
      m = level;
      --i;
    }
    if (level == StaticClassType()) break;
  }
}

void TBsPolymorphicObject::Load(velt::BsByteStream& stream) {
  // The inherited call consumes the signature and the root's version, so it must precede this
  // level's own version.
  TBsObject::Load(stream);
  VMTCheckMethodOverrides(ClassType(), velt::BsCheckedMethod::Load, StaticClassType(),
                          "Virtual constructor %s.Load definition (or absence) does not comply with class flags",
                          kBsFlagNoData);
  ReadVersion(stream, StaticClassType(), 1);
}

void TBsPolymorphicObject::Store(velt::BsByteStream& stream) {
  TBsObject::Store(stream);
  VMTCheckMethodOverrides(ClassType(), velt::BsCheckedMethod::Store, StaticClassType(),
                          "Virtual method %s.Store definition (or absence) does not comply with class flags",
                          kBsFlagNoData);
  // The stored order is signature, TBsObject version, TBsPolymorphicObject version, then whatever
  // descendants add; Load depends on the same order.
  WriteVersion(stream, StaticClassType(), 1);
}
