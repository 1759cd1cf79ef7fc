#pragma once
// The ground profile of a document on its way to another document, also of another program: a
// copy of the soils and rigid bodies, the interfaces of a vertical profile or of a cross-section
// (their soils refer to the transfer's own lists), the terrain elevation and a few values the
// terrain program adds (a water-table line, values from a borehole). The document builds it
// (TQLBase::CreateProfilConnect) and takes parts of it (TQLBase::ApplyProfilConnect); the
// clipboard carries it in the object stream.
//
// A transfer lives for one copy or one paste, on the main thread.

#include "FClasses.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class TQLZeminaList;
class TQLRozhrani1DList;
class TQLRozhrani2DList;
class TQLRadaBodu;

class TQLProfilConnect : public TVeltObject {
  VELT_CLASS(TQLProfilConnect)
  explicit TQLProfilConnect(std::int32_t AProgram = 0);
  ~TQLProfilConnect() override;

  static constexpr std::int32_t kVersion = 1;

  // Reading resolves the interfaces' soil references against the transfer's own lists; a
  // reference that names no record of them leaves the interface without soil.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Program = 0;  // kind of the program that made it
  std::unique_ptr<TQLZeminaList> Zeminy;
  std::unique_ptr<TQLZeminaList> TuhaTelesa;
  std::unique_ptr<TQLRozhrani1DList> Rozhrani1D;  // soils refer to Zeminy
  std::unique_ptr<TQLRozhrani2DList> Rozhrani2D;  // soils refer to Zeminy or TuhaTelesa
  double KotaTerenu;                             // the not-given value unless a vertical profile
  std::array<double, 4> Hodnoty;                 // not given unless the terrain program fills them
  std::unique_ptr<TQLRadaBodu> HPV;
  std::unique_ptr<TQLRadaBodu> Linie;
  bool Priznak1 = false;  // the transfer carries a water table (HPV, Hodnoty[2] as its depth)
  bool Priznak2 = false;
};

// The transfer in Data (the object stream of one TQLProfilConnect, as the clipboard holds it), or
// nullptr when the bytes are anything else: another class, damaged or cut data, or a newer
// version. Reading never goes beyond Size.
std::unique_ptr<TQLProfilConnect> ReadProfilConnect(const void* Data, std::size_t Size);
