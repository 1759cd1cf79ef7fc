// The scaling maximum of the contact stress diagrams: a contact element's record holds its normal
// and shear stress where the output reader puts them, in the fourth and fifth slots of the set.

#include "Brenzo_Kontakty.h"
#include "Brenzo_SupportDraw.h"
#include "Brenzo_Vysledky.h"

#include <gtest/gtest.h>

namespace {

TEST(ContactResultMax, NormalAndShearStressComeFromTheSlotsTheReaderFills) {
  TBrenzo_KontaktList contacts;
  auto* a = new TBrenzo_Kontakt(nullptr);
  auto* b = new TBrenzo_Kontakt(nullptr);
  ASSERT_TRUE(a->Vysledky[0] && b->Vysledky[0] && b->Vysledky[1]);
  TBrenzoVysledekPrvku ra, rb, stab;
  ra.Zacatek[3] = -7;  // normal stress at the start
  ra.Konec[4] = 2;     // shear stress at the end
  ra.Zacatek[0] = 99;  // a beam's slot: no contact stress
  rb.Konec[3] = 4;
  rb.Zacatek[4] = -3;
  stab.Zacatek[8] = 6;  // the stability analysis's normal stress
  a->Vysledky[0]->Add(&ra);
  b->Vysledky[0]->Add(&rb);
  b->Vysledky[1]->Add(&stab);
  contacts.Add(a);
  contacts.Add(b);
  EXPECT_EQ(MaxContactResult(0, 1, contacts), 7);
  EXPECT_EQ(MaxContactResult(0, 2, contacts), 3);
  EXPECT_EQ(MaxContactResult(1, 1, contacts), 6);
  EXPECT_THROW(MaxContactResult(0, 3, contacts), EVeltException);
}

}  // namespace
