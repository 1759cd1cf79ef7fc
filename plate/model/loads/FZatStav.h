#pragma once
// What every load case and every load combination has, independently of the loads and results a
// program hangs on them: a load case's number, code, type, factor and name (TFZatStavBase); a
// combination's number, name, service and extreme switches and its terms, each a load case times a
// coefficient (TFKombinaceBase of TFZatKombBase); and the two owning lists, each kept sorted by
// number. The document that owns both lists links them to each other (Relink after reading);
// every operation that adds, replaces or deletes a load case goes through the load-case list so
// that the combinations stay consistent.
//
// Terms refer to their load case by pointer in memory and by its position in the load-case list
// in the stream; a term read from a stream holds only that position until Relink. Created, used
// and destroyed on the main thread.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>

class TFZatStavList;
class TFKombinaceBase;
class TFKombinaceList;

// The report-text unit of the combination report and its base-id variable.
inline constexpr char kFZatStavTextUnit[] = "OBI_FZATSTAV_PAS";
extern std::int32_t FZatStavTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& FZatStavCzechTexts();

// Flag bits of the one-byte sets.
inline constexpr std::uint8_t kFZatStavFlagNew = 1u << 0;
inline constexpr std::uint8_t kFZatStavFlagSelected = 1u << 1;

class TFZatStavBase : public TVeltObject {
  VELT_CLASS(TFZatStavBase)
  explicit TFZatStavBase(TFZatStavList* AOwner = nullptr) : Owner(AOwner) {}

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy keeps the owner.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  // Regenerates the loads of a self-weight case; nothing here.
  virtual void ObnovVlastniTihu() {}

  TFZatStavList* Owner = nullptr;  // not stored
  std::int32_t Number = 0;
  std::int32_t Code = 1;  // 1 force, 2 deformation, 3 self-weight, 4 temperature
  std::int32_t Type = 1;  // the category (permanent, variable ...)
  double Coef = 1.0;      // the factor of extreme combinations
  std::string Name = "Zatěžovací stav";
  std::uint8_t Flags = kFZatStavFlagNew;
};

class TFZatStavList : public TWRCollection {
  VELT_CLASS(TFZatStavList)
  TFZatStavList();

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy's items belong to the copy; the combination link is taken over.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // Raises the collection error for an invalid index.
  TFZatStavBase* GetZatStav(std::int32_t Index) const { return static_cast<TFZatStavBase*>(GetItem(Index)); }
  // The smallest number above After that no load case carries.
  std::int32_t NextFreeNumber(std::int32_t After) const;
  // No other load case has the name (OwnIndex, when not negative, is skipped).
  bool IsNameFree(const std::string& Name, std::int32_t OwnIndex) const;

  // Sorted insertion; a self-weight case regenerates its loads. Answers the index.
  std::int32_t AddZatStav(TFZatStavBase* ZatStav);
  // Every term of Old now refers to New; Old is freed. Answers New's index.
  std::int32_t ReplaceZatStav(TFZatStavBase* Old, TFZatStavBase* New);
  // Removes the load case's terms from every combination, frees it and lets the combinations
  // refresh the positions of their terms. Answers its former index.
  std::int32_t DeleteZatStav(TFZatStavBase* ZatStav);

  TFKombinaceList* KombinaceList = nullptr;  // not stored, may be nil

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

 private:
  void SetOwners();
};

class TFZatKombBase : public TVeltObject {
  VELT_CLASS(TFZatKombBase)
  TFZatKombBase() = default;
  TFZatKombBase(TFKombinaceBase* AOwner, TFZatStavBase* AZatStav, double ACoef);

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  // Stores the load case's position in the load-case list of the owner's list (-1 when it is not
  // there).
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy keeps the combination and the load case.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // The owner becomes Combination and the stored position becomes the load case of that
  // position; an invalid position raises the collection error.
  void Relink(TFKombinaceBase* Combination);
  // The load case's current position in its list (-1 when it is in none).
  std::int32_t CurrentIndex() const;
  // Re-reads the position from the load case.
  void Resolve() { Index = CurrentIndex(); }

  TFKombinaceBase* Owner = nullptr;  // not stored
  TFZatStavBase* ZatStav = nullptr;  // not owned
  std::int32_t Index = -1;           // the position stored and read
  double Coef = 0.0;
};

class TFKombinaceBase : public TWRCollection {
  VELT_CLASS(TFKombinaceBase)
  explicit TFKombinaceBase(TFKombinaceList* AOwner = nullptr);

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy is linked to the owner list of the original.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TFKombinaceBase> CloneKombinace() const;

  TFZatKombBase* GetTerm(std::int32_t Index) const { return static_cast<TFZatKombBase*>(GetItem(Index)); }
  // Adds the term ZatStav × Coef in order of load-case numbers.
  void AddTerm(TFZatStavBase* ZatStav, double Coef);
  // The index of the term of the load case and its coefficient, or -1.
  std::int32_t FindEntry(const TFZatStavBase* ZatStav, double& Coef) const;
  bool Contains(const TFZatStavBase* ZatStav, double& Coef) const { return FindEntry(ZatStav, Coef) >= 0; }
  void ResolveEntries();
  void Relink(TFKombinaceList* List);

  TFKombinaceList* Owner = nullptr;  // not stored
  std::int32_t Number = 0;
  std::string Name = "Kombinace";
  std::int32_t Druh = 1;  // kept, copied and stored without a meaning
  bool BuildAsOperational = true;  // a service combination, without the load-case factors
  bool BuildAsExtremal = true;     // an extreme combination, with the load-case factors
  std::uint8_t Flags = kFZatStavFlagNew;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TFKombinaceList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TFKombinaceList)
  explicit TFKombinaceList(TFZatStavList* AZatStavList = nullptr);

  static constexpr std::int32_t kVersion = 2;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy is linked to the load-case list of the original.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TFKombinaceList> CloneList() const;

  // Nil for an invalid index.
  TFKombinaceBase* GetKombinace(std::int32_t Index) const { return static_cast<TFKombinaceBase*>(ItemOrNil(Index)); }
  std::int32_t NextFreeNumber(std::int32_t After) const;
  bool IsNumberFree(std::int32_t Number) const;
  bool IsNameFree(const std::string& Name, std::int32_t OwnIndex) const;
  std::int32_t AddKombinace(TFKombinaceBase* Kombinace);
  std::int32_t ReplaceKombinace(TFKombinaceBase* Old, TFKombinaceBase* New);
  std::int32_t DeleteKombinace(TFKombinaceBase* Kombinace);
  // Links the list and every term to the load cases of List (after reading).
  void Relink(TFZatStavList* List);
  // Deletes every term of the load case from every combination, from the last term down.
  void RemoveLoadCase(const TFZatStavBase* ZatStav);
  void ResolveAll();
  virtual std::string GetListTitle() const { return "Kombinace"; }

  // The report: per combination its heading, type and formula.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  // The combinations are selected for the report: the report item's print flag.
  bool& InReport = Tisknout;
  TFZatStavList* ZatStavList = nullptr;  // not stored

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
