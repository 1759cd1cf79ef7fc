#pragma once
// Surcharges of a stage: uniform, strip, trapezoidal and concentrated loads on the ground, on the
// surface or at a depth. A stage owns its list; a surcharge entered in a stage has linked copies in
// the later stages, which the document keeps (QL_Base). The list answers the engines' questions:
// the total load on an interval and the surcharges seen from a new origin.
//
// Main thread only.

#include "QL_ReportItem.h"
#include "FClasses.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLPritizeni : public TVeltObject {
  VELT_CLASS(TQLPritizeni)
  TQLPritizeni() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 1;

  // Kinds of Typ.
  static constexpr std::int32_t kCeloplosne = 0;
  static constexpr std::int32_t kPasove = 1;
  static constexpr std::int32_t kLichobeznikove = 2;
  static constexpr std::int32_t kBodove = 3;

  // Bits of Flags.
  static constexpr std::uint8_t kZS1 = 1u << 3;
  static constexpr std::uint8_t kZS2 = 1u << 4;
  static constexpr std::uint8_t kZS3 = 1u << 5;
  static constexpr std::uint8_t kNaPovrchu = 1u << 6;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  bool GetNaPovrchu() const { return Flags & kNaPovrchu; }
  void SetNaPovrchu(bool Value) { SetBit(kNaPovrchu, Value); }
  bool GetZS1() const { return Flags & kZS1; }
  void SetZS1(bool Value) { SetBit(kZS1, Value); }
  bool GetZS2() const { return Flags & kZS2; }
  void SetZS2(bool Value) { SetBit(kZS2, Value); }
  bool GetZS3() const { return Flags & kZS3; }
  void SetZS3(bool Value) { SetBit(kZS3, Value); }

  // The magnitude of a trapezoid at x: linear from Velikost at PoradniceX to VelikostVpravo at its
  // end.
  double MagnitudeAt(double X) const;
  // The width across the section over which a concentrated surcharge spreads its force: its own,
  // or one metre when it has none (zero, or never entered), as the circular slope analysis takes it.
  static double SpreadWidth(double Sirka) { return Sirka > 0 ? Sirka : 1.0; }
  // A concentrated surcharge's force spread over its length and width [kN/m2].
  double PointIntensity() const { return Velikost / (SpreadWidth(Sirka) * Delka); }
  // Raises EReadError for a surcharge of an unknown kind, with a length, magnitude or slope beyond
  // what its dialog takes (or not finite, the unset value aside), or whose length (strip,
  // trapezoid, concentrated) or width (concentrated) is negative: no file of the programs holds
  // one, and its resultant would turn against the load.
  void CheckSizes() const;

  std::uint8_t Flags = 0;
  TQLPritizeni* Next = nullptr;  // its linked copy in the next stage, not owned
  TQLPritizeni* Prev = nullptr;  // the item of the previous stage it was copied from, not owned
  std::string Nazev;
  std::int32_t Typ = 0;
  double Velikost = 0;        // q1 [kN/m2]; the force [kN] of a concentrated surcharge
  double VelikostVpravo = 0;  // q2 at the right end of a trapezoid [kN/m2]
  double PoradniceX = 0;      // x of the start [m]
  double Delka = 0;           // length along x [m]
  double Sirka = 0;           // width across the section [m]
  double Sklon = 0;           // slope of the load [deg]
  double Hloubka = 0;         // depth of action when not on the surface [m]
  bool ZmenaPritizeni = false;

 private:
  void SetBit(std::uint8_t Bit, bool Value) {
    Flags = static_cast<std::uint8_t>(Value ? Flags | Bit : Flags & ~Bit);
  }
};

// The surcharges of one stage, positions from 1, owning its items.
// The report-text unit of the list and its base-id variable.
inline constexpr char kPritizeniTextUnit[] = "OBI_QL_PRITIZENI_PAS";
extern std::int32_t PritizeniTextBase;

class TQLPritizeniList : public TWRCollection,
              public TQLReportItem {
  VELT_CLASS(TQLPritizeniList)
  TQLPritizeniList();

  // The reference counting stays inert: the owner of the list frees it.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  // The report block (nothing for a null document or an empty list) and the report-tree node.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  TQLPritizeni* GetPritizeni(std::int32_t Index) const { return static_cast<TQLPritizeni*>(GetItem(Index)); }

  // The total load on [X1, X2]; a full-area surcharge counts from x = 0.
  double Vyslednice(double X1, double X2) const;
  // New owning list of the surcharges as seen from the origin X0: parts left of it cut off, the
  // magnitudes at the new starts. The caller owns it.
  std::unique_ptr<TQLPritizeniList> ShiftedCopy(double X0) const;

  std::int32_t Extra = 0;
  std::uint16_t Druhy = 0;  // the columns and kinds the program offers

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& PritizeniCzechTexts();
