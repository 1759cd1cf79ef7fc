#pragma once
// What the footing's analysis records and their lists share beyond every program's analysis
// records: the load a record is computed for, and the lists' stream (an int32 that nothing uses
// and the print flag after the collection) and title. Main thread only.

#include "QL_VypocetZaznam.h"

#include <cstdint>
#include <string>

class TVudidZaznam : public TQLVypocetZaznam {
  VELT_CLASS(TVudidZaznam)
  // The load of the stage's load list (from 1); 0 every load of the record's kind, the most
  // unfavourable governing.
  std::int32_t Zatizeni = 0;

 protected:
  TVudidZaznam() = default;
};

class TVudidZaznamList : public TQLVypocetZaznamList {
  VELT_CLASS(TVudidZaznamList)
  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the records; the stored number 0, the list printed.
  void Clear() override;

  TVudidZaznam* GetZaznam(std::int32_t Index) const { return static_cast<TVudidZaznam*>(GetItem(Index)); }
  // Text 1 of the list's report-text unit.
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Rezerva = 0;

 protected:
  // TextBase: the base-id variable of the list's report-text unit.
  explicit TVudidZaznamList(const std::int32_t& TextBase);

 private:
  const std::int32_t& FTextBase;
};
