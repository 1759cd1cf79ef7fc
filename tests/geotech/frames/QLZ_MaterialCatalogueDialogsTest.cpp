#include "QLZ_MaterialCatalogueDialogs.h"

#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "RCEdits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

namespace mat = velt::materials;


// The own-material dialog as the user meets it: Action plays the user on its edits (design,
// compressive strength, modulus and, for a reinforcing steel, yield strength) and accepts.
bool EditOwn(velt::com::ComPtr<velt::com::IUnknown>& Material, std::function<void(QList<TFloatEdit*>&)> Action) {
  bool seen = false;
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [&seen, timer, Action] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowTitle() != QString::fromUtf8("Vlastní materiál")) continue;
      timer->stop();
      timer->deleteLater();
      seen = true;
      // Its buttons speak as every dialog of the system does.
      const auto* box = w->findChild<QDialogButtonBox*>();
      EXPECT_TRUE(box && box->button(QDialogButtonBox::Cancel)->text() == QStringLiteral("Storno"));
      QList<TFloatEdit*> edits = w->findChildren<TFloatEdit*>();
      Action(edits);
      static_cast<QDialog*>(w)->accept();
      return;
    }
  });
  timer->start();
  velt::com::IUnknown* raw = Material.Detach();
  bool confirmed = false;
  EXPECT_EQ(mat::GetMaterialEditor()->EditOwnMaterial(&raw, &confirmed), velt::com::S_OK);
  Material = velt::com::ComPtr<velt::com::IUnknown>::Attach(raw);
  return seen && confirmed;
}

void Retype(TFloatEdit* Edit, const char* Text) {
  Edit->setFocus();
  Edit->selectAll();
  QTest::keyClick(Edit, Qt::Key_Delete);
  QTest::keyClicks(Edit, QString::fromUtf8(Text));
}

class OwnMaterialDialog : public ::testing::Test {
 protected:
  void SetUp() override { InstallMaterialCatalogueDialogs(); }
  void TearDown() override { mat::SetCatalogueDialogs(nullptr, nullptr); }
};

// A reinforcing steel shows its yield strength beside its design strength and keeps what the user
// leaves there or types; a new design strength empties a yield strength left untouched, so that
// the steel answers the new one.
TEST_F(OwnMaterialDialog, ReinforcingSteelShowsAndKeepsItsYieldStrength) {
  velt::com::ComPtr<velt::com::IUnknown> bar;
  ASSERT_EQ(mat::GetMaterialEditor()->CreateMaterial(mat::kKindReinforcement, 421, bar.Put()), velt::com::S_OK);
  const double design = mat::ValuesOf(bar.Get()).tensile;
  ASSERT_EQ(mat::ValuesOf(bar.Get()).yield, 500);

  ASSERT_TRUE(EditOwn(bar, [](QList<TFloatEdit*>& E) {
    ASSERT_EQ(E.size(), 5);
    EXPECT_EQ(E[3]->Value(), 500);
  }));
  EXPECT_EQ(mat::ValuesOf(bar.Get()).yield, 500);
  EXPECT_EQ(mat::ValuesOf(bar.Get()).tensile, design);

  ASSERT_TRUE(EditOwn(bar, [](QList<TFloatEdit*>& E) {
    ASSERT_EQ(E.size(), 5);
    Retype(E[0], "300");
    EXPECT_TRUE(E[3]->IsEmpty());
  }));
  EXPECT_EQ(mat::ValuesOf(bar.Get()).tensile, 300);
  EXPECT_EQ(mat::ValuesOf(bar.Get()).yield, 300);  // the design strength, as no yield strength is given

  // Typed after the new design strength, the yield strength stays.
  ASSERT_TRUE(EditOwn(bar, [](QList<TFloatEdit*>& E) {
    ASSERT_EQ(E.size(), 5);
    EXPECT_TRUE(E[3]->IsEmpty());
    Retype(E[0], "350");
    Retype(E[3], "420");
    Retype(E[0], "360");
    EXPECT_EQ(E[3]->Value(), 420);
  }));
  EXPECT_EQ(mat::ValuesOf(bar.Get()).tensile, 360);
  EXPECT_EQ(mat::ValuesOf(bar.Get()).yield, 420);

  // Kept through the material's stream, as a model file holds it.
  velt::com::ComPtr<velt::com::IUnknown> again = mat::CreateOwnMaterial(mat::ValuesOf(bar.Get()));
  EXPECT_EQ(mat::ValuesOf(again.Get()).yield, 420);
}

// A steel of older data has no yield strength: the field is empty and stays so; a concrete shows
// no such field.
TEST_F(OwnMaterialDialog, OlderSteelAndConcreteHaveNoYieldStrength) {
  mat::OwnMaterialValues old;
  old.kind = mat::kKindReinforcement;
  old.name = "10 216";
  old.tensile = 190;
  old.compressive = 190;
  old.modulus = 210000;
  velt::com::ComPtr<velt::com::IUnknown> steel = mat::CreateOwnMaterial(old);
  ASSERT_TRUE(EditOwn(steel, [](QList<TFloatEdit*>& E) {
    ASSERT_EQ(E.size(), 5);
    EXPECT_TRUE(E[3]->IsEmpty());
  }));
  EXPECT_EQ(mat::ValuesOf(steel.Get()).yield, 190);
  EXPECT_EQ(mat::ValuesOf(steel.Get()).tensile, 190);
  // Still the six-value form of older data: no yield strength was added.
  velt::com::ComPtr<velt::com::IPersistStream> persist;
  ASSERT_EQ(steel->QueryInterface(velt::com::IPersistStream::iid(), persist.PutVoid()), velt::com::S_OK);
  std::uint64_t size = 0;
  ASSERT_EQ(persist->GetSizeMax(&size), velt::com::S_OK);
  EXPECT_EQ(size, 8u + 6u + 6u * 8u);

  mat::OwnMaterialValues c;
  c.kind = mat::kKindConcrete;
  c.name = "C20/25";
  c.tensile = 0.9;
  c.compressive = 11.5;
  c.modulus = 30000;
  velt::com::ComPtr<velt::com::IUnknown> concrete = mat::CreateOwnMaterial(c);
  ASSERT_TRUE(EditOwn(concrete, [](QList<TFloatEdit*>& E) { EXPECT_EQ(E.size(), 4); }));
}

// The own-material dialog as the user confirms it: Action plays the user on the dialog, then its OK
// button is pressed. A dialog that refuses stays open; its messages are kept and it is cancelled.
bool ConfirmOwn(velt::com::ComPtr<velt::com::IUnknown>& Material, std::function<void(QDialog&)> Action,
                std::vector<std::string>& Messages) {
  velt::SetMessageBoxAnswerer([&Messages](const velt::TMessageRequest& R) {
    Messages.push_back(R.text);
    return velt::DefaultMessageResult(R.buttons);
  });
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, Action] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowTitle() != QString::fromUtf8("Vlastní materiál")) continue;
      timer->stop();
      timer->deleteLater();
      auto* dialog = static_cast<QDialog*>(w);
      Action(*dialog);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      if (dialog->isVisible()) dialog->reject();
      return;
    }
  });
  timer->start();
  velt::com::IUnknown* raw = Material.Detach();
  bool confirmed = false;
  EXPECT_TRUE(velt::com::SUCCEEDED(mat::GetMaterialEditor()->EditOwnMaterial(&raw, &confirmed)));
  Material = velt::com::ComPtr<velt::com::IUnknown>::Attach(raw);
  velt::SetMessageBoxAnswerer(nullptr);
  return confirmed;
}

TFloatEdit* Named(QDialog& D, const char* Name) { return D.findChild<TFloatEdit*>(QString::fromLatin1(Name)); }

// A new modulus keeps the material's Poisson's ratio: the concrete B 20 (E 27 000, G 11 250 MPa,
// ν = E / 2G - 1 = 0.2) given Eb 30 000 computes with G = 30 000 / 2.4 = 12 500 MPa, shown as it is
// typed; a ν typed beside it gives its own G.
TEST_F(OwnMaterialDialog, ANewModulusKeepsPoissonsRatioAndShowsTheShearModulusThatFollows) {
  velt::com::ComPtr<velt::com::IUnknown> concrete;
  ASSERT_EQ(mat::GetMaterialEditor()->CreateMaterial(mat::kKindConcrete, 303, concrete.Put()), velt::com::S_OK);
  std::vector<std::string> messages;
  ASSERT_TRUE(ConfirmOwn(
      concrete,
      [](QDialog& D) {
        TFloatEdit* nu = Named(D, "FE_Poisson");
        ASSERT_NE(nu, nullptr);
        EXPECT_DOUBLE_EQ(nu->Value(), 0.2);
        Retype(D.findChildren<TFloatEdit*>()[2], "30000");
        EXPECT_EQ(D.findChild<QLabel*>(QStringLiteral("LA_G"))->text(), QStringLiteral("12500.00"));
      },
      messages));
  EXPECT_TRUE(messages.empty()) << messages.front();
  mat::OwnMaterialValues v = mat::ValuesOf(concrete.Get());
  EXPECT_DOUBLE_EQ(v.modulus, 30000);
  EXPECT_NEAR(v.shear, 12500, 1e-9);

  ASSERT_TRUE(ConfirmOwn(
      concrete, [](QDialog& D) { Retype(Named(D, "FE_Poisson"), "0.25"); }, messages));
  v = mat::ValuesOf(concrete.Get());
  EXPECT_NEAR(v.shear, 30000 / 2.5, 1e-9);
}

// A combination that is no material is refused at entry, naming its field: ν outside 0 to 0.5
// (older data may hold E 45 000 with G 11 250 MPa, ν = 1.0, which opens as it is and is refused
// until mended), a modulus of 0 or beyond what any material has, a strength of 0 or beyond any. A
// modulus of 1e90 typed shows no G, so that the dialog keeps its width and its buttons on a small
// screen.
TEST_F(OwnMaterialDialog, APoissonsRatioOutsideItsRangeOrANullModulusIsRefusedNamingTheField) {
  mat::OwnMaterialValues old;
  old.kind = mat::kKindConcrete;
  old.name = "Beton";
  old.compressive = 11.5;
  old.tensile = 0.9;
  old.modulus = 45000;
  old.shear = 11250;
  const struct {
    const char* field;
    const char* text;
    const char* named;
  } cases[] = {{nullptr, nullptr, "ν"}, {"FE_Poisson", "0.6", "ν"}, {"FE_Poisson", "-0.1", "ν"}, {"2", "0", "Eb"},
               {"2", "1E90", "Eb"},        {"2", "1000001", "Eb"},    {"1", "0", "Rbd"},          {"1", "-1", "Rbd"},
               {"1", "1E90", "Rbd"},       {"0", "0", "Rbtd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "as stored");
    velt::com::ComPtr<velt::com::IUnknown> m = mat::CreateOwnMaterial(old);
    std::vector<std::string> messages;
    EXPECT_FALSE(ConfirmOwn(
        m,
        [&c](QDialog& D) {
          if (!c.field) {
            EXPECT_DOUBLE_EQ(Named(D, "FE_Poisson")->Value(), 1.0);
            return;
          }
          Retype(Named(D, "FE_Poisson"), "0.2");
          const bool byIndex = c.field[0] >= '0' && c.field[0] <= '9';
          Retype(byIndex ? D.findChildren<TFloatEdit*>()[c.field[0] - '0'] : Named(D, c.field), c.text);
          EXPECT_NE(D.findChild<QLabel*>(QStringLiteral("LA_G"))->text().size(), 0);
          EXPECT_LT(D.findChild<QLabel*>(QStringLiteral("LA_G"))->text().size(), 12);
          EXPECT_LT(D.sizeHint().width(), 500);
        },
        messages));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().rfind(c.named, 0), 0u) << messages.front();
    EXPECT_DOUBLE_EQ(mat::ValuesOf(m.Get()).shear, 11250);  // unchanged
  }
}

}  // namespace

namespace {

// A structural steel of the catalogue tells no compressive strength (0): its dialog confirms as it
// opens, while a concrete's or a reinforcement's strength of 0 is refused (above).
TEST_F(OwnMaterialDialog, AStructuralSteelConfirmsWithoutACompressiveStrength) {
  velt::com::ComPtr<velt::com::IUnknown> steel;
  ASSERT_EQ(mat::GetMaterialEditor()->CreateMaterial(mat::kKindSteel, 101, steel.Put()), velt::com::S_OK);
  ASSERT_EQ(mat::ValuesOf(steel.Get()).compressive, 0);
  std::vector<std::string> messages;
  EXPECT_TRUE(ConfirmOwn(steel, [](QDialog&) {}, messages));
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(mat::ValuesOf(steel.Get()).tensile, 210);
}

// A value beyond its field's range, left by Tab, is refused at once, naming the field, and the
// field shows again the value in use, so that OK confirms the material as it was: not a
// "1.0000E+90" that stays in the field until OK.
TEST_F(OwnMaterialDialog, AValueRefusedAsItsFieldIsLeftGivesWayAtOnceToTheValueInUse) {
  mat::OwnMaterialValues c;
  c.kind = mat::kKindConcrete;
  c.name = "C20/25";
  c.tensile = 0.9;
  c.compressive = 11.5;
  c.modulus = 30000;
  c.shear = 12500;  // ν 0.2
  const struct {
    int field;  // 3 is ν
    const char* text;
    const char* named;
    const char* shown;
  } cases[] = {{0, "1e90", "Rbtd", "0.90"},   {1, "1e90", "Rbd", "11.50"},  {1, "-1", "Rbd", "11.50"},
               {2, "1e90", "Eb", "30000.00"}, {2, "0", "Eb", "30000.00"}, {3, "1e90", "ν", "0.200"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.named) + " " + k.text);
    velt::com::ComPtr<velt::com::IUnknown> m = mat::CreateOwnMaterial(c);
    std::vector<std::string> messages;
    EXPECT_TRUE(ConfirmOwn(
        m,
        [&k, &messages](QDialog& D) {
          TFloatEdit* e = k.field == 3 ? Named(D, "FE_Poisson") : D.findChildren<TFloatEdit*>()[k.field];
          ASSERT_EQ(e->text(), QString::fromUtf8(k.shown));
          QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
          QCoreApplication::sendEvent(e, &in);
          e->setText(QString::fromLatin1(k.text));
          QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
          QCoreApplication::sendEvent(e, &out);
          ASSERT_EQ(messages.size(), 1u);
          EXPECT_EQ(messages.front().rfind(k.named, 0), 0u) << messages.front();
          EXPECT_EQ(e->text(), QString::fromUtf8(k.shown));
        },
        messages));
    EXPECT_EQ(messages.size(), 1u);
    const mat::OwnMaterialValues v = mat::ValuesOf(m.Get());
    EXPECT_DOUBLE_EQ(v.tensile, 0.9);
    EXPECT_DOUBLE_EQ(v.compressive, 11.5);
    EXPECT_DOUBLE_EQ(v.modulus, 30000);
    EXPECT_NEAR(v.shear, 12500, 1e-9);
  }
}

}  // namespace
