#pragma once
// The analysis variants of an earth-pressure stage. A stage can be computed several times with
// different assumptions; each such computation is a variant: which pressure (active, passive or
// at rest), three options of the pressure computation, one multiplying coefficient per computed
// force, how its results are drawn and the check marks of its report sections. The stage owns one
// list; the analysis frame edits the variants tab by tab and the stage analysis reads them.
//
// A variant's report output exists only while a text output is being prepared (the stage makes
// and releases it); its output-checks object keeps the check marks between outputs and is saved
// with the variant. Main thread only.

#include "FClasses.h"
#include "KVTypes.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kZirerPosouzeniTextUnit[] = "OBI_ZIRER_POSOUZENI_PAS";
extern std::int32_t ZirerPosouzeniTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& ZirerPosouzeniCzechTexts();

class TZirerPosouzeniList;

class TZirerPosouzeni : public TVeltObject {
  VELT_CLASS(TZirerPosouzeni)
  // What reading builds: no owner, no coefficients.
  TZirerPosouzeni() : TZirerPosouzeni(nullptr, 0) {}
  // A variant of Owner with N coefficients of 1.0.
  TZirerPosouzeni(TZirerPosouzeniList* AOwner, std::int32_t N);
  ~TZirerPosouzeni() override;

  static constexpr std::int32_t kVersion = 0;

  // Option bits (the settings' option bits of the same numbers while the variant is computed).
  static constexpr std::uint8_t kZemniKlin = 1u << 1;
  static constexpr std::uint8_t kMinTlak = 1u << 3;
  static constexpr std::uint8_t kOdecistSoudrznost = 1u << 4;
  // Drawing bits: exactly one of the first three, then the three switches.
  static constexpr std::uint8_t kKreslitVse = 1u << 0;
  static constexpr std::uint8_t kNekreslitHodnoty = 1u << 1;
  static constexpr std::uint8_t kKreslitVyznamne = 1u << 2;
  static constexpr std::uint8_t kSrafovat = 1u << 3;
  static constexpr std::uint8_t kSrovnatMeritko = 1u << 4;
  static constexpr std::uint8_t kPrubehySilne = 1u << 5;

  // Options 0x12, drawing 0x09, label size 4, no coefficients, no check marks; the pressure kind
  // stays.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  bool GetZemniKlin() const { return Volby & kZemniKlin; }
  void SetZemniKlin(bool On) { SetBit(Volby, kZemniKlin, On); }
  bool GetMinTlak() const { return Volby & kMinTlak; }
  void SetMinTlak(bool On) { SetBit(Volby, kMinTlak, On); }
  bool GetOdecistSoudrznost() const { return Volby & kOdecistSoudrznost; }
  void SetOdecistSoudrznost(bool On) { SetBit(Volby, kOdecistSoudrznost, On); }
  bool GetKreslitVse() const { return Kresleni & kKreslitVse; }
  void SetKreslitVse(bool On) { SetBit(Kresleni, kKreslitVse, On); }
  bool GetNekreslitHodnoty() const { return Kresleni & kNekreslitHodnoty; }
  void SetNekreslitHodnoty(bool On) { SetBit(Kresleni, kNekreslitHodnoty, On); }
  bool GetKreslitVyznamne() const { return Kresleni & kKreslitVyznamne; }
  void SetKreslitVyznamne(bool On) { SetBit(Kresleni, kKreslitVyznamne, On); }
  bool GetSrafovat() const { return Kresleni & kSrafovat; }
  void SetSrafovat(bool On) { SetBit(Kresleni, kSrafovat, On); }
  bool GetSrovnatMeritko() const { return Kresleni & kSrovnatMeritko; }
  void SetSrovnatMeritko(bool On) { SetBit(Kresleni, kSrovnatMeritko, On); }
  bool GetPrubehySilne() const { return Kresleni & kPrubehySilne; }
  void SetPrubehySilne(bool On) { SetBit(Kresleni, kPrubehySilne, On); }

  TFloatList& GetKoeficienty() const { return *Koeficienty; }

  TZirerPosouzeniList* Owner = nullptr;  // not stored; the stage sets it again after reading
  std::uint8_t Volby = 0x12;
  std::uint8_t Kresleni = 0x09;
  std::int32_t VelikostPopisu = 4;  // text height of the result drawing: 3, 4 or 5 mm
  std::int32_t DruhTlaku = 0;       // 0 active, 1 passive, 2 at rest
  // The variant's report while a text output is prepared, else none.
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;
  // The check marks of the report's sections; none only when a stored variant had none.
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;

 private:
  static void SetBit(std::uint8_t& Set, std::uint8_t Bit, bool On) {
    Set = static_cast<std::uint8_t>(On ? Set | Bit : Set & ~Bit);
  }
  std::unique_ptr<TFloatList> Koeficienty;  // coefficient k of computed force k, from 1
};

// The variants of a stage, from index 1; a node of the report tree whose children are the
// variants' outputs.
class TZirerPosouzeniList : public TWRCollection,
                            public TQLReportItem,
                            public velt::report::IReportChildren {
  VELT_CLASS(TZirerPosouzeniList)
  TZirerPosouzeniList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the variants; the stored number goes back to 0.
  void Clear() override;

  TZirerPosouzeni* GetPosouzeni(std::int32_t Index) const { return static_cast<TZirerPosouzeni*>(GetItem(Index)); }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  // The list writes nothing of its own: its children are the variants' reports.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // Child I (from 0) is the output of variant I + 1; an index outside the list answers the range
  // error's code.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  std::int32_t Hodnota = 0;  // stored with the list; nothing else uses it

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
