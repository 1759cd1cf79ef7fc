// The analysis records' list as a job stores it: the number of its first record, whatever a
// damaged file stored, is taken where the collection can hold it (and the list counts from 1),
// and refused naming the record numbering where it cannot, as every collection's reader refuses it.
#include "QL_VypocetZaznam.h"

#include "RtlStreams.h"
#include "WRStream.h"

#include "../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace {

class TTestZaznamList : public TQLVypocetZaznamList {
  VELT_CLASS(TTestZaznamList)
  velt::com::HRESULT GetTitle(std::string* Title) override {
    *Title = "Záznamy";
    return velt::com::S_OK;
  }
};
VELT_DEFINE_CLASS(TTestZaznamList, TQLVypocetZaznamList)

// A list of no records whose stored first number is Base (the collection's last int32), read back
// as a job reads it: "" when taken, else what its reader refused it with.
template <class TList>
std::string ReadWithBase(double Base) {
  TList saved;
  TMemoryStream stream;
  saved.Store(stream, 0);
  const std::int32_t base = static_cast<std::int32_t>(Base);
  stream.SetPosition(stream.GetSize() - 4);
  stream.WriteBuffer(&base, 4);
  stream.SetPosition(0);
  TList read;
  try {
    ReadString(stream);  // the class name, as ReadObject takes it
    read.Load(stream, 0);
  } catch (const std::exception& e) {
    return e.what();
  }
  const std::int32_t expected = std::is_base_of_v<TQLVypocetZaznamList, TList> ? 1 : base;
  EXPECT_EQ(read.GetBaseIndex(), expected);
  return "";
}

TEST(QLVypocetZaznamList, TheFirstRecordsNumberIsHeldToWhatTheListCanHold) {
  using velt::test::TFieldStore;
  velt::test::ExpectReaderBounds({
      {"číslo prvního záznamu výpočtu", {0, TWRCollection::kMaxStoredBaseIndex}, 1, ReadWithBase<TTestZaznamList>,
       TFieldStore::Integer},
      {"číslo první položky seznamu", {0, TWRCollection::kMaxStoredBaseIndex}, 1, ReadWithBase<TWRCollection>,
       TFieldStore::Integer},
  });
  // The users' numbers: 0 and a million open (the list counts from 1), -1 is refused by name.
  EXPECT_EQ(ReadWithBase<TTestZaznamList>(0), "");
  EXPECT_EQ(ReadWithBase<TTestZaznamList>(1e6), "");
  EXPECT_EQ(ReadWithBase<TTestZaznamList>(-1),
            "Chyba čtení: číslo prvního záznamu výpočtu = -1 leží mimo rozsah <0, 2013265920>.");
}

}  // namespace
