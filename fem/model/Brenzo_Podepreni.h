#pragma once
// A point support of the finite-element model: one free point or interface point fixed (each
// displacement and the rotation supported or free, optionally with a prescribed value) or held by
// springs. Each stage owns a `TBrenzoPodepreniList`; a support added to a stage gets a linked
// copy in every later stage (`Dalsi`, `Predchozi`, set by the stage). The result reader writes
// the reactions of its node. Main thread only.

#include "Brenzo_Document.h"
#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kPodepreniUnit[] = "Brenzo_Podepreni";
inline constexpr char kPodepreniTextUnit[] = "OBI_BRENZO_PODEPRENI_PAS";
extern std::int32_t PodepreniTextBase;

// Report texts of the point-support unit that the line supports share.
inline constexpr std::int32_t kPodepreniTextDefX = 7;

class TBrenzoPodepreni : public TVeltObject {
  VELT_CLASS(TBrenzoPodepreni)
  TBrenzoPodepreni() { SetDefaults(); }
  explicit TBrenzoPodepreni(IBrenzoDocument* AOwner) : Owner(AOwner) { SetDefaults(); }

  enum : std::int32_t { kPevne = 0, kPruzne = 1 };

  // The ranges the support dialog's fields take, both ends excluded: a prescribed displacement
  // [mm] within a metre either way, a prescribed rotation [rad] above 0 within a full turn, a
  // spring's stiffness above 0 up to 10^9 (a stiffer spring is the fixed support): beyond them a
  // plane-strain model of small strains describes nothing.
  static constexpr velt::TEntryRange kVynucenyPosunRange{-1000, 1000, false, false};
  static constexpr velt::TEntryRange kVynuceneOtoceniRange{0, 2 * std::numbers::pi, false, false};
  static constexpr velt::TEntryRange kTuhostPruzinyRange{0, 1e9, false, false};
  // What the reader takes of a value whose field opens from 0: the field's range and the 0 that
  // a field never ticked keeps.
  static constexpr velt::TEntryRange OrNone(const velt::TEntryRange& Range) {
    return {0, Range.Max, true, Range.IncludeMax};
  }

  IBrenzoDocument* Owner = nullptr;
  TXYPt Bod{0, 0};  // stored and copied only
  std::uint8_t Priznaky = 0;
  TBrenzoPodepreni* Dalsi = nullptr;  // not stored
  TBrenzoPodepreni* Predchozi = nullptr;
  std::int32_t Typ = kPevne;
  bool NaVolnemBode = false;
  std::int32_t IndexRozhrani = 0;
  std::int32_t IndexBodu = 1;
  std::int32_t Uzel = -1;
  bool Aktivni = false;
  bool Sx = true, Sz = true, Oy = false;
  bool PosunX = false, PosunZ = false, PosunOy = false;
  double HodnotaX = 0, HodnotaZ = 0, HodnotaOy = 0;
  bool PruzinaX = false, PruzinaZ = false, PruzinaOy = false;
  double TuhostX = 0, TuhostZ = 0, TuhostOy = 0;
  bool Zmena = false;
  double ReakceX = 0, ReakceZ = 0;
  double Vysledek3 = 0;  // a third result, cleared with the reactions

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // The support's position; the origin when its point does not exist.
  TXYPt GetSupportRect() const;

  // Which of the displacements and the rotation are supported.
  bool FixedNone() const { return !Sx && !Sz && !Oy; }
  bool FixedXZ() const { return Sx && Sz && !Oy; }
  bool FixedXOnly() const { return Sx && !Sz && !Oy; }
  bool FixedZOnly() const { return !Sx && Sz && !Oy; }
  bool FixedAll() const { return Sx && Sz && Oy; }
  bool FixedRotationOnly() const { return !Sx && !Sz && Oy; }
  bool FixedXRotation() const { return Sx && !Sz && Oy; }
  bool FixedZRotation() const { return !Sx && Sz && Oy; }

  // The drawing symbol of a fixed support; false when nothing is supported.
  bool GetSymbol(std::int32_t& Symbol, double& Angle) const;
  std::string DescribePosition() const;
  std::string DescribeFixity() const;
  std::string DescribeValues(bool ForReport) const;
  static std::string TypeName(std::int32_t Typ, bool ForReport);
};

// The supports of a stage, base index 0. Streamed after the collection: int32 version 0, the
// int32 `Rezerva0`, `Tisknout` and `AutomatickeOkraje` (one byte each).
class TBrenzoPodepreniList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TBrenzoPodepreniList)
  TBrenzoPodepreniList();

  std::int32_t Rezerva0 = 0;
  bool AutomatickeOkraje = true;   // the model's outer edges get their conditions automatically
  bool ZobrazitTopologii = false;  // report mode, set by the report tree; not stored

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzoPodepreni* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzoPodepreni*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  void SetOwner(IBrenzoDocument* Owner);

  std::int32_t CountActive() const;
  void ClearResults();

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

