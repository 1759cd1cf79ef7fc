// Drop-down lists whose items carry identifiers: lookup, selection and reading back.
#include "QLZ_ComboObjects.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace velt;

TEST(ComboObjects, IdentifiersInsteadOfPositions) {
  QComboBox box;
  EXPECT_EQ(AddComboObject(&box, "Mohr-Coulomb", 7), 0);
  EXPECT_EQ(AddComboObject(&box, "Elastický", 2), 1);
  EXPECT_EQ(AddComboObject(&box, "Bez id", -1), 2);
  EXPECT_EQ(AddComboObject(&box, "Elastický 2", 2), 3);
  EXPECT_EQ(IndexOfComboObject(&box, 2), 1);  // the first item carrying it
  EXPECT_EQ(IndexOfComboObject(&box, 9), -1);
  int fired = 0;
  QObject::connect(&box, &QComboBox::activated, [&fired] { ++fired; });
  SelectComboObject(&box, 7, false);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(fired, 0);
  SelectComboObject(&box, 2, true);
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(GetComboItemValue(&box, 0), 2);
  EXPECT_EQ(GetItemObject(&box, 0, 0), 7);
  EXPECT_EQ(GetItemObject(&box, 4, 0), -1);
  EXPECT_EQ(GetItemObject(&box, -1, 1), 0);
}

TEST(ComboObjects, EdgeCases) {
  const struct {
    const char* what;
    std::int32_t select;  // identifier selected with fire
    const char* typed;    // text typed into the editable box afterwards, or null
    int index, fired;
    std::int32_t mode0, mode1;
  } cases[] = {
      // A text no item has reads -1 in mode 0 and 0 in mode 1.
      {"unknown text", 5, "Jiný", 0, 1, -1, 0},
      // An identifier no item carries leaves no selection and still calls the handler.
      {"unknown id", 9, nullptr, -1, 1, -1, 0},
      // -1 is never searched for, even though an item carries it.
      {"id -1", -1, nullptr, -1, 1, -1, 0},
  };
  for (const auto& c : cases) {
    QComboBox box;
    box.setEditable(true);
    AddComboObject(&box, "Pět", 5);
    AddComboObject(&box, "Žádné", -1);
    int fired = 0;
    QObject::connect(&box, &QComboBox::activated, [&fired] { ++fired; });
    SelectComboObject(&box, c.select, true);
    if (c.typed) box.setEditText(QString::fromUtf8(c.typed));
    EXPECT_EQ(box.currentIndex(), c.index) << c.what;
    EXPECT_EQ(fired, c.fired) << c.what;
    EXPECT_EQ(GetComboItemValue(&box, 0), c.mode0) << c.what;
    EXPECT_EQ(GetComboItemValue(&box, 1), c.mode1) << c.what;
  }
}
