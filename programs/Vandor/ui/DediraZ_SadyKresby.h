#pragma once
// The result-drawing settings as a setting set of the analysis mode's keeper: the program's
// current set stands for the document's own settings, a stored set keeps a copy of its own. The
// document keeps its stored sets as plain drawing settings, which name their set themselves; the
// window hands them to the keeper on a new document and takes them back after every change.
// Main thread only.

#include "Dedira_NastaveniKresby.h"
#include "RCSettings.h"

#include <memory>

class TDediraSadaKresby : public TSettings {
  VELT_CLASS(TDediraSadaKresby)
 public:
  // A set with settings of its own, at their defaults.
  TDediraSadaKresby();
  // The program's current set: Values are the document's settings, not owned.
  explicit TDediraSadaKresby(TDediraNastaveniKresby& Values);
  // A stored set from the document's copy: kind, enablement, name and description as it names them.
  static std::unique_ptr<TDediraSadaKresby> FromStored(const TDediraNastaveniKresby& Stored);
  // The document's copy of this set, naming the set.
  std::unique_ptr<TDediraNastaveniKresby> ToStored() const;

  TDediraNastaveniKresby& Values() const { return *values_; }
  // What is drawn, how and from where; the name of the set aside.
  bool SameSettings(const TSettings& Other) const override;
  // The values of Source, this set keeping its own kind, name and description; the document's
  // settings rebuild the results they show.
  void AssignSettings(const TSettings& Source) override;

 private:
  std::unique_ptr<TDediraNastaveniKresby> own_;
  TDediraNastaveniKresby* values_;
};
