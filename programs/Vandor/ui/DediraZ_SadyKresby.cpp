/*
 * Converts drawing settings between a live set and the plain form that carries its kind,
 * enablement, name and description inside itself. The methods that read or write the values go
 * through values_, which points at own_ in a set built without arguments and at the caller's
 * object otherwise. Comparing and assigning handle those four fields apart from the values through
 * TSetLevel.
 */
#include "DediraZ_SadyKresby.h"

namespace {

// The set's own level of the drawing settings, which a copy of values keeps.
struct TSetLevel {
  std::int32_t Kind;
  bool Enabled;
  std::string Name, Description;
  explicit TSetLevel(const TDediraNastaveniKresby& V)
      : Kind(V.SettingsKind), Enabled(V.SettingsEnabled), Name(V.SettingsName), Description(V.SettingsDescription) {}
  void Put(TDediraNastaveniKresby& V) const {
    V.SettingsKind = Kind;
    V.SettingsEnabled = Enabled;
    V.SettingsName = Name;
    V.SettingsDescription = Description;
  }
};

}  // namespace

VELT_DEFINE_CLASS(TDediraSadaKresby, TSettings)

TDediraSadaKresby::TDediraSadaKresby()
    : own_(std::make_unique<TDediraNastaveniKresby>()), values_(own_.get()) {}

// own_ stays null here, so the referenced settings must outlive this set.
TDediraSadaKresby::TDediraSadaKresby(TDediraNastaveniKresby& Values) : values_(&Values) {}

std::unique_ptr<TDediraSadaKresby> TDediraSadaKresby::FromStored(const TDediraNastaveniKresby& Stored) {
  auto set = std::make_unique<TDediraSadaKresby>();
  set->values_->AssignFrom(Stored);
  // A stored kind other than 1 is taken as 2.
  set->SetKind(Stored.SettingsKind == 1 ? 1 : 2);
  set->SetEnabled(Stored.SettingsEnabled);
  set->SetName(Stored.SettingsName);
  set->SetDescription(Stored.SettingsDescription);
  return set;
}

std::unique_ptr<TDediraNastaveniKresby> TDediraSadaKresby::ToStored() const {
  auto stored = std::make_unique<TDediraNastaveniKresby>();
  stored->AssignFrom(*values_);
  stored->SettingsKind = Kind();
  stored->SettingsEnabled = Enabled();
  stored->SettingsName = Name();
  stored->SettingsDescription = Description();
  return stored;
}

bool TDediraSadaKresby::SameSettings(const TSettings& Other) const {
  const auto* other = dynamic_cast<const TDediraSadaKresby*>(&Other);
  if (!other) return false;
  TDediraNastaveniKresby copy;
  copy.AssignFrom(other->Values());
  // The copy gets this set's own level fields, so two sets that differ just in name compare equal.
  TSetLevel(*values_).Put(copy);
  return values_->Equals(copy);
}

void TDediraSadaKresby::AssignSettings(const TSettings& Source) {
  const auto* source = dynamic_cast<const TDediraSadaKresby*>(&Source);
  if (!source || source->values_ == values_) return;
  // Taken before AssignFrom and put back after it.
  const TSetLevel own(*values_);
  values_->AssignFrom(source->Values());
  own.Put(*values_);
}
