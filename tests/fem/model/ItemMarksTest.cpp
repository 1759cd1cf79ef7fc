#include "Brenzo_DediraPrvky.h"
#include "Brenzo_ItemMarks.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_PodepreniLinie.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The bytes an item writes with its flags set to Flags.
template <class T, class F>
std::vector<std::uint8_t> Written(F T::*Field, std::uint8_t Flags) {
  T item;
  item.*Field = Flags;
  TMemoryStream s;
  WriteObject(s, &item, 0);
  return modeltest::StreamBytes(s);
}

template <class T, class F>
void ExpectTheMarksLeftOut(const char* Name, F T::*Field, std::uint8_t DataBit) {
  SCOPED_TRACE(Name);
  // Focused, selected and marked for deletion, alone and together: the bytes of an item with none.
  for (const std::uint8_t marks : {0x01, 0x02, 0x04, 0x07})
    EXPECT_EQ(Written(Field, static_cast<std::uint8_t>(DataBit | marks)), Written(Field, DataBit)) << int{marks};
  // A bit above the marks is the job's and stays.
  if (DataBit) EXPECT_NE(Written(Field, DataBit), Written(Field, std::uint8_t{0}));
}

// A look writes nothing into the job: the marks the input frames set on the items of every list
// while the user looks (bits 0 to 2) are not stored; the bits above them are.
TEST(BrenzoItemMarks, TheMarksOfALookAreNotStored) {
  ExpectTheMarksLeftOut("volný uzel", &TBrenzo_VolnyUzel::Stav, 0x08);
  ExpectTheMarksLeftOut("volná linie", &TBrenzo_VolnaLinie::Stav, 0x08);
  ExpectTheMarksLeftOut("zahuštění bodu", &TBrenzo_ZahusUzlu::Priznaky, 0x08);
  ExpectTheMarksLeftOut("zahuštění linie", &TBrenzo_ZahusLinie::Stav, 0x08);
  ExpectTheMarksLeftOut("nosník", &TBrenzo_DediraPrvek::PriznakyNosniku, 0x08);
  ExpectTheMarksLeftOut("kontakt", &TBrenzo_Kontakt::PriznakyKontaktu, 0x08);
  ExpectTheMarksLeftOut("bodová podpora", &TBrenzoPodepreni::Priznaky, 0x08);
  ExpectTheMarksLeftOut("liniová podpora", &TBrenzoPodepreniLinie::Stav, 0x08);
  ExpectTheMarksLeftOut("kotva", &TBrenzoKotva::Priznaky, 0x08);
  // The surcharge's bit 6 says it stands on the surface.
  ExpectTheMarksLeftOut("přitížení", &TBrenzoPritizeni::Stav, std::uint8_t{1u << c_NaPovrchu});
}

}  // namespace
