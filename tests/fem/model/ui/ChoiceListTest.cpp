/*
 * Checks what the fill functions put into combo boxes and a drop-down cell: the visible texts in
 * order and the id stored with an item. The second test then goes the other way, from an id back
 * to an index, first on the quantity combo it has just filled and then on a list widget.
 */
#include "Brenzo_SupportUi.h"
#include "RCCells.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

QStringList Texts(const QComboBox& Combo) {
  QStringList texts;
  for (int i = 0; i < Combo.count(); ++i) texts << Combo.itemText(i);
  return texts;
}

TEST(ChoiceLists, ResultKindsOffersElementsAndBeams) {
  QComboBox first, later;
  FillResultKindCombo(&first, 1);
  // Argument 1 yields the total alone; 2 adds the two difference kinds after it, the last of them
  // with id 2.
  FillResultKindCombo(&later, 2);
  EXPECT_EQ(Texts(first), QStringList{"Celkové"});
  EXPECT_EQ(Texts(later), (QStringList{"Celkové", "Oproti minulé fázi", "Oproti 1. fázi"}));
  EXPECT_EQ(later.itemData(2).toInt(), 2);

  QComboBox offer, elements;
  FillQuantityOfferCombo(&offer);
  FillElementTypeCombo(&elements);
  EXPECT_EQ(Texts(offer), (QStringList{"Základní", "Rozšířené"}));
  EXPECT_EQ(Texts(elements), (QStringList{"3-uzlový trojúhelník", "6-uzlový trojúhelník"}));

  TDropDownCell cell;
  FillBeamTypeCell(&cell);
  EXPECT_EQ(cell.Items(), (QStringList{"Obdélníkový nosník", "Pilotová stěna", "Štětovnice", "Ocelový I-průřez",
                                       "Vlastní zadání A,I,E,G"}));
}

TEST(ChoiceLists, QuantitiesCarryTheirNumbersAndSeparators) {
  QComboBox combo;
  // The leftover item shows that filling clears the combo first; otherwise five texts would come
  // back below.
  combo.addItem("stale");
  FillQuantityCombo(&combo, 1, 0, false);
  EXPECT_EQ(Texts(combo), (QStringList{"Def Z", "Def X", "EpsEq", "EpsEq Plast"}));
  // The id is not the row: row 3 carries 37.
  EXPECT_EQ(combo.itemData(3).toInt(), 37);

  FillQuantityCombo(&combo, 0, 1, true);
  ASSERT_EQ(combo.count(), 24);
  EXPECT_EQ(combo.itemText(0), "Def Z spočt.");
  EXPECT_EQ(combo.itemText(10), "----------------------");
  EXPECT_EQ(combo.itemData(10).toInt(), 1);
  EXPECT_EQ(combo.itemText(23), "Eps XZ Plast");

  // Looking up an id: its item, else the first, -1 only for an empty list.
  EXPECT_EQ(ComboIndexOfIdOrFirst(&combo, 43), 23);
  EXPECT_EQ(ComboIndexOfIdOrFirst(&combo, 99), 0);
  QComboBox empty;
  EXPECT_EQ(ComboIndexOfIdOrFirst(&empty, 1), -1);
  QListWidget list;
  EXPECT_EQ(IndexOfIdOrFirst(&list, 5), -1);
  for (int id : {4, 5}) {
    // Passing the list as parent appends the item and makes the list its owner, so ids 4 and 5
    // land in rows 0 and 1.
    auto* item = new QListWidgetItem(QString::number(id), &list);
    item->setData(Qt::UserRole, id);
  }
  EXPECT_EQ(IndexOfIdOrFirst(&list, 5), 1);
  EXPECT_EQ(IndexOfIdOrFirst(&list, 6), 0);
}

}  // namespace
