// A surcharge inserted before another one of its stage: the stage's list, the copies in the later
// stages and their links keep one order, and a later stage whose copy of that surcharge is gone
// takes the new copy at its end.

#include "Brenzo_Base.h"
#include "BrenzoTestDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TBrenzoPritizeni* Named(const char* Name) {
  auto* q = new TBrenzoPritizeni();
  q->Nazev = Name;
  return q;
}

// The names of a stage's surcharges in list order, as "ANBC".
std::string Order(const TBrenzoBase& Doc, std::int32_t Stage) {
  std::string r;
  const TBrenzoPritizeniList& list = *Doc.GetFaze(Stage)->Pritizeni;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) r += list.GetItem(i)->Nazev;
  return r;
}

TEST(SurchargeInsert, GoesBeforeTheGivenSurchargeInItsStageAndBeforeItsCopiesLater) {
  ProgramVariant = 1;
  TBrenzoBase doc;
  while (doc.GetStages().GetCount() < 3) doc.AddFaze();
  for (const char* n : {"A", "B", "C"}) doc.GetFaze(1)->AddPritizeni(Named(n));
  doc.GetFaze(2)->AddPritizeni(Named("D"));  // stage 2's own, after the copies

  EXPECT_EQ(doc.GetFaze(1)->AddPritizeni(Named("N"), 2), 2);
  EXPECT_EQ(Order(doc, 1), "ANBC");
  EXPECT_EQ(Order(doc, 2), "ANBCD");
  EXPECT_EQ(Order(doc, 3), "ANBCD");
  // The chain of copies runs through the same rows.
  TBrenzoPritizeni* n1 = doc.GetFaze(1)->Pritizeni->GetItem(2);
  TBrenzoPritizeni* n2 = doc.GetFaze(2)->Pritizeni->GetItem(2);
  TBrenzoPritizeni* n3 = doc.GetFaze(3)->Pritizeni->GetItem(2);
  EXPECT_EQ(n1->Predchozi, nullptr);
  EXPECT_EQ(n1->Dalsi, n2);
  EXPECT_EQ(n2->Predchozi, n1);
  EXPECT_EQ(n2->Dalsi, n3);
  EXPECT_EQ(n3->Predchozi, n2);
  EXPECT_EQ(n3->Dalsi, nullptr);

  // Before a surcharge of the stage's own; stage 3 has lost the copy of B: the new one goes last.
  doc.GetFaze(3)->DeletePritizeni(3);
  EXPECT_EQ(Order(doc, 3), "ANCD");
  EXPECT_EQ(doc.GetFaze(2)->AddPritizeni(Named("P"), 3), 3);
  EXPECT_EQ(Order(doc, 1), "ANBC");
  EXPECT_EQ(Order(doc, 2), "ANPBCD");
  EXPECT_EQ(Order(doc, 3), "ANCDP");
  EXPECT_EQ(doc.GetFaze(2)->Pritizeni->GetItem(3)->Dalsi, doc.GetFaze(3)->Pritizeni->GetItem(5));

  // No position, or one that names no surcharge, appends.
  EXPECT_EQ(doc.GetFaze(1)->AddPritizeni(Named("E")), 5);
  EXPECT_EQ(doc.GetFaze(1)->AddPritizeni(Named("F"), 99), 6);
  EXPECT_EQ(Order(doc, 1), "ANBCEF");
  EXPECT_EQ(Order(doc, 3), "ANCDPEF");
}

}  // namespace
