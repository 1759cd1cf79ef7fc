#include "KVClipbrd.h"

#include "KVMessage.h"
#include "KVTypes.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPersistentClasses({TXYPtList::StaticClass(), TLongintList::StaticClass()});
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    velt::SetMessageBoxAnswerer(nullptr);
    ClipboardUnitExit();
  }
};

TEST_F(Clipboard, PointsPasteBackEqualWithTheClassNameAsText) {
  const TXYPt pts[] = {{1.5, -2}, {3, 4.25}};
  TXYPtList list(pts);
  EXPECT_EQ(KVClipboard().GetObject(TXYPtList::StaticClass()), nullptr);
  KVClipboard().PutObject(list);
  EXPECT_TRUE(KVClipboard().HasObject(TXYPtList::StaticClass()));
  EXPECT_FALSE(KVClipboard().HasObject(TLongintList::StaticClass()));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TXYPtList");
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-Velt_TXYPtList"));
  std::unique_ptr<TVeltObject> back = KVClipboard().GetObject(TXYPtList::StaticClass());
  ASSERT_NE(back, nullptr);
  auto* points = dynamic_cast<TXYPtList*>(back.get());
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->GetCount(), 2);
  EXPECT_EQ(points->GetPoints()[0].X, 1.5);
  EXPECT_EQ(points->GetPoints()[0].Y, -2);
  EXPECT_EQ(points->GetPoints()[1].X, 3);
  EXPECT_EQ(points->GetPoints()[1].Y, 4.25);
  EXPECT_EQ(KVClipboard().OpenCount(), 0);
}

TEST_F(Clipboard, AnotherClassUnderTheFormatIsRefused) {
  TLongintList other;
  TMemoryStream s;
  WriteObject(s, &other, 0);
  auto* data = new QMimeData;
  data->setData("application/x-Velt_TXYPtList", QByteArray(static_cast<const char*>(s.Memory()), s.GetSize()));
  QGuiApplication::clipboard()->setMimeData(data);
  EXPECT_THROW(KVClipboard().GetObject(TXYPtList::StaticClass()), EReadError);
  EXPECT_EQ(KVClipboard().OpenCount(), 0);
}

TEST_F(Clipboard, PutsInOneOpeningStayTogether) {
  const TXYPt pts[] = {{1, 2}};
  TXYPtList points(pts);
  TLongintList numbers;
  KVClipboard().Open();
  KVClipboard().PutObject(points);
  KVClipboard().PutObject(numbers);
  KVClipboard().Close();
  EXPECT_TRUE(KVClipboard().HasObject(TXYPtList::StaticClass()));
  EXPECT_TRUE(KVClipboard().HasObject(TLongintList::StaticClass()));

  KVClipboard().PutObject(points);
  KVClipboard().PutObject(numbers);
  EXPECT_FALSE(KVClipboard().HasObject(TXYPtList::StaticClass()));
  EXPECT_TRUE(KVClipboard().HasObject(TLongintList::StaticClass()));
}

TEST_F(Clipboard, NewerDataAreReportedAndGiveNothing) {
  // The list's own level claims version 99.
  TMemoryStream s;
  WriteString(s, "TXYPtList");
  WriteVersion(s, 99);
  auto* data = new QMimeData;
  data->setData("application/x-Velt_TXYPtList", QByteArray(static_cast<const char*>(s.Memory()), s.GetSize()));
  QGuiApplication::clipboard()->setMimeData(data);
  std::string shown;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    shown = r.text;
    return velt::mrOk;
  });
  EXPECT_EQ(KVClipboard().GetObject(TXYPtList::StaticClass()), nullptr);
  EXPECT_FALSE(shown.empty());
}

}  // namespace
