// The two-dimensional materials of the tunnel edition: a material added through the catalogue
// shows the chosen item's name and design values, a cancelled choice adds nothing, and removing
// one asks first and marks the document modified.

#include "BrenzoWindowTestSupport.h"
#include "MaterialCatalogue.h"
#include "QLZ_ListGrid.h"
#include "QL_Norma.h"
#include "VozevZ_Material2D.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace brenzotest;
using velt::tunnel::TSubForm_Vozev_Material2D;
namespace lg = velt::list_grid;
namespace mat = velt::materials;

// Opens the materials mode on an empty tunnel document. The frame stays null if the mode did not
// open, so each test checks it first.
struct MaterialsWindow : Window {
  MaterialsWindow() : Window(2) {
    // The mode opens before any interface exists.
    Take(std::make_unique<TVozevBase>());
    // Cleared before the mode opens, so a later modified mark comes from the test's own steps or
    // from the opening itself.
    Doc()->SetModified(false);
    Form->ModeClick(kModeMaterial2D);
    // Lets events queued by the mode change run before the current frame is looked up.
    QApplication::processEvents();
    frame = dynamic_cast<TSubForm_Vozev_Material2D*>(Form->CurrentFrame());
  }
  // The handlers are not tied to a window and may hold references to a test's local variables, so
  // they are removed before the next test can call them.
  ~MaterialsWindow() { mat::SetCatalogueDialogs(nullptr, nullptr); }
  TVozevBase* Tunnel() const { return dynamic_cast<TVozevBase*>(Doc()); }
  TSubForm_Vozev_Material2D* frame = nullptr;
};

TEST(VozevMaterials2D, AddedThroughTheCatalogueWithTheItemsNameAndDesignValues) {
  MaterialsWindow w;
  ASSERT_NE(w.frame, nullptr);
  EXPECT_TRUE(w.frame->BB_Pridat->isEnabled());
  EXPECT_FALSE(w.frame->BB_Editovat->isEnabled());
  EXPECT_FALSE(w.frame->BB_Odstranit->isEnabled());
  // The second concrete the catalogue offers under the document's standard.
  std::vector<std::int32_t> kinds;
  // A copy of the chosen entry, as the list belongs to the caller and is only lent to the handler.
  mat::CatalogueEntry picked;
  mat::SetCatalogueDialogs(
      [&](const std::vector<mat::CatalogueEntry>& Items, std::size_t& Chosen) {
        for (const mat::CatalogueEntry& e : Items) kinds.push_back(e.kind);
        // Returning false counts as a cancelled choice, so a catalogue with fewer than two items
        // fails at the material count below instead of reading past the list.
        if (Items.size() < 2) return false;
        Chosen = 1;
        picked = Items[1];
        return true;
      },
      nullptr);
  w.frame->BB_Pridat->click();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(kinds.empty());
  for (std::int32_t k : kinds) EXPECT_EQ(k, mat::kKindConcrete);
  ASSERT_EQ(w.Tunnel()->Materials->GetCount(), 1);
  EXPECT_TRUE(w.Doc()->GetModified());
  ASSERT_EQ(w.frame->RowCount(), 1);
  EXPECT_TRUE(w.frame->BB_Odstranit->isEnabled());
  // What the catalogue itself says of that item.
  velt::com::ComPtr<velt::com::IUnknown> item;
  // The expected values are built from the chosen kind and number through the material editor, not
  // written as constants, so the test holds whichever item is second.
  ASSERT_EQ(mat::GetMaterialEditor()->CreateMaterial(picked.kind, picked.number, item.Put()), velt::com::S_OK);
  const mat::OwnMaterialValues v = mat::ValuesOf(item.Get());
  EXPECT_EQ(lg::CellValue(w.frame->CG_Materialy, 0, 0).Text, QString::fromStdString(picked.name));
  EXPECT_EQ(v.name, picked.name);
  EXPECT_DOUBLE_EQ(lg::CellValue(w.frame->CG_Materialy, 0, 1).Number, v.compressive);
  EXPECT_DOUBLE_EQ(lg::CellValue(w.frame->CG_Materialy, 0, 2).Number, v.tensile);
  EXPECT_DOUBLE_EQ(lg::CellValue(w.frame->CG_Materialy, 0, 3).Number, v.modulus);
  EXPECT_GT(v.modulus, 1000);  // a concrete's modulus in MPa

  // A cancelled choice adds nothing.
  mat::SetCatalogueDialogs([](const std::vector<mat::CatalogueEntry>&, std::size_t&) { return false; }, nullptr);
  w.frame->BB_Pridat->click();
  EXPECT_EQ(w.Tunnel()->Materials->GetCount(), 1);
  EXPECT_EQ(w.frame->RowCount(), 1);
}

TEST(VozevMaterials2D, RemovingAsksByNameAndNoKeepsTheMaterial) {
  MaterialsWindow w;
  ASSERT_NE(w.frame, nullptr);
  // Takes the first item; an empty catalogue acts as a cancelled choice.
  mat::SetCatalogueDialogs(
      [](const std::vector<mat::CatalogueEntry>& Items, std::size_t& Chosen) {
        Chosen = 0;
        return !Items.empty();
      },
      nullptr);
  w.frame->BB_Pridat->click();
  ASSERT_EQ(w.Tunnel()->Materials->GetCount(), 1);
  // The name is copied now, because the question must quote it and the material is gone by the
  // end.
  const std::string name = w.Tunnel()->Materials->GetItem(0)->MaterialName();
  lg::SetFocusedRow(w.frame->CG_Materialy, 0);
  // Adding has marked the document modified. Clearing the mark lets the test show that No leaves
  // it clear and Yes sets it.
  w.Doc()->SetModified(false);
  {
    Messages answers(mrNo);
    w.frame->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Chcete odstranit materiál: " + name);
  }
  EXPECT_EQ(w.Tunnel()->Materials->GetCount(), 1);
  EXPECT_FALSE(w.Doc()->GetModified());
  {
    Messages answers(mrYes);
    w.frame->BB_Odstranit->click();
  }
  EXPECT_EQ(w.Tunnel()->Materials->GetCount(), 0);
  EXPECT_EQ(w.frame->RowCount(), 0);
  EXPECT_TRUE(w.Doc()->GetModified());
  // With the last row gone, removing is disabled again, as it was for the empty table.
  EXPECT_FALSE(w.frame->BB_Odstranit->isEnabled());
}

}  // namespace
