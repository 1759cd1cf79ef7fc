// The ellipse dialog of a polygonal analysis case and its preview layer on the main drawing.

#include "GDESchem.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "VerizaZ_Dlg_1Elipsa.h"
#include "Veriza_DataVypocet.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velt::veriza;

struct Log {
  std::vector<std::string> Texts;
  Log() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Texts.push_back(R.text);
      return velt::DefaultMessageResult(R.buttons);
    });
  }
  ~Log() { velt::SetMessageBoxAnswerer(nullptr); }
};

std::unique_ptr<TVerizaDataVypocet> EllipseCase() {
  auto c = std::make_unique<TVerizaDataVypocet>();
  c->ElipsaStred = {20, 15};
  c->ElipsaA = 12;
  c->ElipsaB = 8;
  c->ElipsaDeleni = 10;
  return c;
}

TEST(EllipseDialog, TheSemiAxesRangesAndTheDivisions) {
  velt::TGDESchema schema;
  TVYZ_Dlg_1_Elipsa d(nullptr, &schema, nullptr, nullptr);
  const struct {
    TCustomTextEdit* Edit;
    const char* Text;
    bool Leaves;
  } cases[] = {{d.FE_A, "0.1", false}, {d.FE_A, "0.11", true}, {d.FE_B, "0", true},      {d.FE_B, "-0.01", false},
               {d.FE_A, "", true},     {d.IE_Deleni, "2", false}, {d.IE_Deleni, "3", true}, {d.IE_Deleni, "100", true},
               {d.IE_Deleni, "101", false}, {d.IE_Deleni, "", false}};
  for (const auto& c : cases) {
    c.Edit->setText(QString::fromUtf8(c.Text));
    EXPECT_EQ(c.Edit->PassesChecks(ecFormat | ecRange), c.Leaves) << c.Edit->objectName().toStdString() << " " << c.Text;
  }
}

TEST(EllipseDialog, OkStoresTheEllipseAndAFlatOneIsTaken) {
  Log log;
  velt::TGDESchema schema;
  auto owned = EllipseCase();
  TVerizaDataVypocet& c = *owned;
  std::int32_t layersWhileOpen = 0;
  const bool ok = ExecuteEllipseDialog(c, nullptr, &schema, nullptr, nullptr, [&](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Elipsa&>(D);
    layersWhileOpen = schema.GetLayerCount();
    EXPECT_EQ(d.Layer->GetItemCount(), 1);
    EXPECT_DOUBLE_EQ(d.Layer->Ellipse.A, 12);
    d.FE_B->SetValue(0);
    d.IE_Deleni->SetValue(20);
    d.accept();
    return d.result();
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_DOUBLE_EQ(c.ElipsaB, 0);
  EXPECT_DOUBLE_EQ(c.ElipsaA, 12);
  EXPECT_DOUBLE_EQ(c.ElipsaStred.X, 20);
  EXPECT_EQ(c.ElipsaDeleni, 20);
  // The preview layer lived as long as the dialog.
  EXPECT_EQ(layersWhileOpen, 1);
  EXPECT_EQ(schema.GetLayerCount(), 0);
}

TEST(EllipseDialog, AnEmptiedCentreRemovesThePreviewAndCancelKeepsTheCase) {
  Log log;
  velt::TGDESchema schema;
  auto owned = EllipseCase();
  TVerizaDataVypocet& c = *owned;
  const bool ok = ExecuteEllipseDialog(c, nullptr, &schema, nullptr, nullptr, [&](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Elipsa&>(D);
    d.FE_A->setText(QStringLiteral("5"));
    emit d.FE_A->textEdited(d.FE_A->text());
    EXPECT_DOUBLE_EQ(d.Layer->Ellipse.A, 5);
    d.FE_StredZ->setText(QString());
    emit d.FE_StredZ->textEdited(QString());
    EXPECT_EQ(d.Layer->GetItemCount(), 0);
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(ok);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Elipsa není dostatečně zadána!\rOpravte zadání!");
  EXPECT_DOUBLE_EQ(c.ElipsaA, 12);
  EXPECT_DOUBLE_EQ(c.ElipsaStred.Y, 15);
}

}  // namespace
