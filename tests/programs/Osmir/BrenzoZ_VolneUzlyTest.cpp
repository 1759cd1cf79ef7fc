// The free-points input mode in the finite-element window: adding by clicking (rounded, refused on
// an existing point), the dialog's Přidej and its x-limits, deletion from the panel (one row, the
// selected rows, the answer Ne), an edit whose mesh question is declined, and the focus circle.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "../../support/TypedRange.h"
#include "BrenzoZ_VolneUzly.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_VolneUzly.h"
#include "QLZ_GrSupp.h"
#include "Brenzo_VolneLinie.h"
#include "../DialogTestUtil.h"
#include "GDESchem.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "RCEdits.h"
#include "VGLViewD.h"

#include <QImage>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;

// Row counts from 0 as the panel's grid does, while the document's list starts at its own base
// index, so the two are added here. Rows close up after a deletion: once the first three of four
// points are gone, row 0 is the former fourth.
TBrenzo_VolnyUzel* PointAt(TBrenzoBase& Doc, std::int32_t Row) {
  return Doc.GetVolneUzly()->GetItem(Doc.GetVolneUzly()->GetBaseIndex() + Row);
}

// Each point gets a fresh index of -1, so that the value left there by one addition is not passed
// on to the next. No pointer to the new object is kept; the tests look the points up again through
// PointAt.
void AddPoints(TBrenzoBase& Doc, std::initializer_list<TXYPt> Points) {
  for (const TXYPt& p : Points) {
    std::int32_t index = -1;
    Doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(p), true);
  }
}

// The window in the free-points mode over the two-layer document, with free points.
struct FreePointsWindow : Window {
  // Points are in the document before the mesh is generated, so the mesh takes them into account,
  // and the window receives the finished document. The message collector lives only for the mesh
  // call; each test makes its own afterwards and starts with no texts.
  explicit FreePointsWindow(std::initializer_list<TXYPt> Points = {}, bool Mesh = false) {
    auto doc = LayeredDocument(1, false);
    AddPoints(*doc, Points);
    if (Mesh) {
      Messages answers;
      EXPECT_TRUE(doc->GenerateMesh());
    }
    Take(std::move(doc));
    Form->ReinitializeWorld();
    Form->ModeButtons[kModeVolneUzly]->click();
    QApplication::processEvents();
    // The cast gives null when the mode button has brought up another kind of frame.
    Panel = dynamic_cast<TSubForm_VolneUzly*>(Form->CurrentFrame());
  }
  TLayer_VolneUzly* Layer() const { return Form->LayerVolneUzly; }
  std::int32_t Count() const { return Doc()->GetVolneUzly()->GetCount(); }
  TSubForm_VolneUzly* Panel = nullptr;
};

TEST(BrenzoFreePoints, AClickAddsTheRoundedPointUnlessAPointLiesThere) {
  FreePointsWindow w;
  ASSERT_NE(w.Panel, nullptr);
  EXPECT_FALSE(w.Panel->BB_Editovat->isEnabled());
  EXPECT_FALSE(w.Panel->BB_Odstranit->isEnabled());
  EXPECT_TRUE(w.Panel->BB_Pridat->isEnabled());
  w.Panel->TB_Add->click();
  EXPECT_EQ(w.Layer()->EditMode(), 1);
  Messages answers;
  // Both coordinates are rounded to two decimals: 1.234 becomes 1.23 and -2.346 becomes -2.35. The
  // later click at (1.2331, -2.3549) rounds to the same pair, which is why it is refused although
  // the raw values differ.
  w.Layer()->ItemAdd(NodeAddAbsolute(TXYPt{1.234, -2.346}));
  ASSERT_EQ(w.Count(), 1);
  EXPECT_DOUBLE_EQ(PointAt(*w.Doc(), 0)->Bod.X, 1.23);
  EXPECT_DOUBLE_EQ(PointAt(*w.Doc(), 0)->Bod.Y, -2.35);
  EXPECT_EQ(w.Panel->RowCount(), 1);
  // The flags are masked because only the focus bit matters here: the added point has become the
  // current one, and this is what enables the edit button.
  EXPECT_EQ(PointAt(*w.Doc(), 0)->Stav & kItemFocus, kItemFocus);
  EXPECT_TRUE(w.Panel->BB_Editovat->isEnabled());
  EXPECT_TRUE(answers.Texts.empty());

  // On the point just added (after rounding), and on a point of the terrain interface.
  w.Layer()->ItemAdd(NodeAddAbsolute(TXYPt{1.2331, -2.3549}));
  w.Layer()->ItemAdd(NodeAddAbsolute(TXYPt{-15, 0}));
  EXPECT_EQ(w.Count(), 1);
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[0], "Na zadaných souřadnicích již leží volný uzel č. 1 !\rOpravte zadání!");
  EXPECT_EQ(answers.Texts[1], "Na zadaných souřadnicích již leží bod rozhraní!\rOpravte zadání!");
  // The mode stays on for the next click; pressing its button again ends it.
  EXPECT_EQ(w.Layer()->EditMode(), 1);
  w.Panel->TB_Add->click();
  EXPECT_EQ(w.Layer()->EditMode(), 0);
  EXPECT_FALSE(w.Panel->TB_Add->isChecked());
}

TEST(BrenzoFreePoints, PridejAddsOnePointPerPressAndXKeepsToTheWorldUnlessUnlimited) {
  struct Case {
    bool Unlimited;
    double X;
    std::int32_t Added;
  };
  // X = 4 lies within the world and X = 20 outside it. The same 20 gives no points while the limit
  // holds and three once Unlimited is set, so the refusal comes from the limit alone.
  for (const Case& c : {Case{false, 4, 3}, Case{false, 20, 0}, Case{true, 20, 3}}) {
    SCOPED_TRACE(c.X);
    FreePointsWindow w;
    w.Panel->Unlimited = c.Unlimited;
    Messages answers;
    QString caption;
    // Starts as true so that a dialog which never appears fails the check below instead of passing
    // it.
    bool okShown = true;
    // The handler has to be in place before the button is clicked: the dialog is worked and
    // cancelled during that click, and the captured values are read right after it.
    WhenShown(Named("TBrenzo_Dlg_1_VolnyUzel"), [&](QWidget* d) {
      auto* dialog = static_cast<TBrenzo_Dlg_1_VolnyUzel*>(d);
      caption = dialog->windowTitle();
      okShown = dialog->BB_OK->isVisible();
      for (int i = 0; i < 3; ++i) {
        dialog->FE_X->SetValue(c.X);
        // Each press uses another depth, -1, -2 and -3, since a repeated position would be refused
        // as already taken. The third point therefore sits in row 2 with Y = -3.
        dialog->FE_Z->SetValue(-1 - i);
        dialog->BB_Pridej->click();
      }
      dialog->BB_Storno->click();
    });
    w.Panel->BB_Pridat->click();
    EXPECT_EQ(caption, QString::fromUtf8("Nový volný uzel"));
    EXPECT_FALSE(okShown);
    ASSERT_EQ(w.Count(), c.Added);
    EXPECT_EQ(w.Panel->RowCount(), c.Added);
    if (c.Added) {
      EXPECT_DOUBLE_EQ(PointAt(*w.Doc(), 2)->Bod.Y, -3);
      // The last point added is the current one.
      EXPECT_EQ(w.Panel->FocusedRow(), 2);
      // The whole flag byte is compared, not just one bit: the last point has the focus and
      // nothing else, and the first has kept no flag from the time when it was current.
      EXPECT_EQ(PointAt(*w.Doc(), 2)->Stav, kItemFocus);
      EXPECT_EQ(PointAt(*w.Doc(), 0)->Stav, 0);
    }
  }
}

// A free point lies within a model's extent, at the origin or below it too.
TEST(BrenzoFreePoints, ThePointsCoordinatesRefuseWhatNoModelHasNamingTheField) {
  FreePointsWindow w;
  // With the world's x-limits lifted, a refusal of 1e90 can come only from the field's own range.
  w.Panel->Unlimited = true;
  Messages answers;
  // Cancelling leaves the count at 0, and so would a dialog that never opened; this flag tells the
  // two apart.
  bool shown = false;
  WhenShown(Named("TBrenzo_Dlg_1_VolnyUzel"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_VolnyUzel*>(d);
    shown = true;
    std::vector<velt::test::TTypedCase> cases;
    for (TFloatEdit* e : {dialog->FE_X, dialog->FE_Z}) {
      cases.push_back({e, "1e90", true, "beyond any model"});
      cases.push_back({e, "0", false, "the origin"});
      cases.push_back({e, "-1", false, "below the origin"});
    }
    velt::test::ExpectTypedCases(cases);
    dialog->BB_Storno->click();
  });
  w.Panel->BB_Pridat->click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(w.Count(), 0);
}

TEST(BrenzoFreePoints, NeToADeletionGivesBackTheExactFlags) {
  // Without a selection the focused row goes; with one, the selected rows.
  for (bool selection : {false, true}) {
    SCOPED_TRACE(selection);
    FreePointsWindow w({{1, -1}, {2, -2}, {3, -3}});
    velt::list_grid::SetFocusedRow(w.Panel->Grid(), 1);
    if (selection) {
      // Rows 0 and 2 are selected around the focused row 1. The question then speaks of 2 points
      // out of 3, which shows that the focused row is not counted unless it is selected.
      velt::list_grid::SetSelected(w.Panel->Grid(), 0, true);
      velt::list_grid::SetSelected(w.Panel->Grid(), 2, true);
    }
    std::vector<std::uint8_t> before;
    // The complete flag bytes are kept for the comparison after the answer. The two checks that
    // follow make sure the focus and selection bits really are set, as otherwise the comparison
    // could hold for bytes that are all zero.
    for (int i = 0; i < 3; ++i) before.push_back(PointAt(*w.Doc(), i)->Stav);
    EXPECT_EQ(before[1] & kItemFocus, kItemFocus);
    if (selection) {
      EXPECT_EQ(before[2] & kItemSelect, kItemSelect);
    }
    Messages answers(mrNo);
    w.Panel->BB_Odstranit->click();
    // One question covers the whole selection, however many rows it has. The single-row text
    // numbers points from 1, so row 1 is called 2.
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], selection ? "Opravdu odstranit všechny vybrané volné uzly (aktuální počet: 2 z 3)"
                                          : "Chcete odstranit volný bod č.: 2");
    EXPECT_EQ(w.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PointAt(*w.Doc(), i)->Stav, before[static_cast<size_t>(i)]) << i;
  }
}

// A panel that records which deletions tell the document's listeners.
class SpyPanel : public TSubForm_VolneUzly {
 public:
  using TSubForm_VolneUzly::TSubForm_VolneUzly;
  // One entry for each deleted row, in the order of the calls.
  std::vector<bool> Notified;

 protected:
  // Records the flag and then runs the real deletion, so the document and the table change as they
  // would with the ordinary panel.
  void DeleteItem(std::int32_t Row, bool Notify) override {
    Notified.push_back(Notify);
    TSubForm_VolneUzly::DeleteItem(Row, Notify);
  }
};

TEST(BrenzoFreePoints, DeletingTheSelectedRowsNotifiesOnceAndTakesTheirLines) {
  Window w;
  auto doc = LayeredDocument(1, false);
  AddPoints(*doc, {{1, -1}, {2, -2}, {3, -3}, {4, -5}});
  // A free line from point 1 to point 4 goes with point 1.
  auto* line = new TBrenzo_VolnaLinie();
  line->Bod1Volny = line->Bod2Volny = true;
  // The ends are indices into the free-points list and include its base index: the first point is
  // the base itself and the fourth is the base plus 3.
  line->Index1 = doc->GetVolneUzly()->GetBaseIndex();
  line->Index2 = doc->GetVolneUzly()->GetBaseIndex() + 3;
  std::int32_t lineIndex = -1;
  doc->AddVolnaLinie(lineIndex, line, true);
  ASSERT_EQ(doc->GetVolneLinie()->GetCount(), 1);
  w.Take(std::move(doc));
  SpyPanel panel(nullptr);
  // Panel and layer refer to each other, so both links are set before the panel gets its document.
  panel.Layer = w.Form->LayerVolneUzly;
  w.Form->LayerVolneUzly->Panel = &panel;
  panel.SetDocument(w.Doc());
  for (int r : {0, 1, 2}) velt::list_grid::SetSelected(panel.Grid(), r, true);
  Messages answers(mrYes);
  panel.BB_Odstranit->click();
  // The panel is declared after the window and is destroyed before it, so the layer must let go of
  // it first. This stands ahead of the ASSERT below, which may leave the test early.
  w.Form->LayerVolneUzly->Panel = nullptr;
  // Three rows are deleted, but the listeners are told only with the last one, when the document
  // has reached its final state.
  EXPECT_EQ(panel.Notified, (std::vector<bool>{false, false, true}));
  ASSERT_EQ(w.Doc()->GetVolneUzly()->GetCount(), 1);
  EXPECT_EQ(PointAt(*w.Doc(), 0)->Bod.X, 4);
  EXPECT_EQ(panel.RowCount(), 1);
  // The line is gone although its other end, the fourth point, is still there: losing one end is
  // enough.
  EXPECT_EQ(w.Doc()->GetVolneLinie()->GetCount(), 0);
}

TEST(BrenzoFreePoints, AnEditWhoseMeshQuestionIsDeclinedClosesAndKeepsPointAndMesh) {
  FreePointsWindow w({{2, -2}}, true);
  ASSERT_TRUE(w.Doc()->SitData->MeshValid);
  bool closed = false;
  WhenShown(Named("TBrenzo_Dlg_1_VolnyUzel"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_VolnyUzel*>(d);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Editace volného uzlu"));
    EXPECT_FALSE(dialog->BB_Pridej->isVisible());
    dialog->FE_X->SetValue(5);
    dialog->BB_OK->click();
    // Read straight after OK, inside the handler, so it shows that the dialog closed by itself
    // even though the question was answered with No.
    closed = !dialog->isVisible();
  });
  Messages answers(mrNo);
  w.Panel->BB_Editovat->click();
  EXPECT_TRUE(closed);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?");
  EXPECT_EQ(PointAt(*w.Doc(), 0)->Bod.X, 2);
  EXPECT_TRUE(w.Doc()->SitData->MeshValid);
}

// OK with nothing changed asks nothing and keeps the point, the mesh and what the stage computed;
// the job stays unmarked.
TEST(BrenzoFreePoints, AnEditThatChangesNothingAsksNothingAndKeepsTheMesh) {
  FreePointsWindow w({{2, -2}}, true);
  ASSERT_TRUE(w.Doc()->SitData->MeshValid);
  FillResults(*w.Doc());
  // Cleared after the results are filled in, so that a mark found at the end can come only from
  // the edit.
  w.Doc()->SetModified(false);
  bool closed = false;
  WhenShown(Named("TBrenzo_Dlg_1_VolnyUzel"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_VolnyUzel*>(d);
    dialog->BB_OK->click();
    closed = !dialog->isVisible();
  });
  // Yes would agree to dropping the mesh, so a question asked by mistake would show up in the lost
  // mesh as well as in the texts.
  Messages answers(mrYes);
  w.Panel->BB_Editovat->click();
  EXPECT_TRUE(closed);
  // The streamed text is evaluated only when the expectation fails, that is when there is a first
  // text to take.
  EXPECT_TRUE(answers.Texts.empty()) << answers.Texts.front();
  EXPECT_EQ(PointAt(*w.Doc(), 0)->Bod.X, 2);
  EXPECT_TRUE(w.Doc()->SitData->MeshValid);
  EXPECT_TRUE(w.Doc()->GetCurrentStage()->Vysledky->IsComputed());
  EXPECT_FALSE(w.Doc()->GetModified());
}

TEST(BrenzoFreePoints, TheFocusCircleIsDrawnOnlyWhileTheLayerIsActive) {
  FreePointsWindow w({{2, -2}});
  ASSERT_EQ(PointAt(*w.Doc(), 0)->Stav & kItemFocus, kItemFocus);
  // Counts the pure yellow pixels in a square around the point, leaving out those beyond the
  // image's edge. It grabs the canvas anew at each call, so the same lambda serves before and
  // after the change of mode.
  auto yellowAround = [&] {
    QApplication::processEvents();
    TWorld* world = w.Form->SchemaView->GetWorld();
    const QImage image = w.Form->SchemaView->grab().toImage();
    const auto c = world->WorldToPixel(TXYPt{2, -2});
    // Half the side of the square: 3.5 mm on the canvas converted to world units, then to pixels,
    // plus one pixel for the rounding.
    const int r = std::abs(static_cast<int>(world->WorldToPixel(TXYPt{2 + world->MMToWorld(3.5), -2}).X - c.X)) + 1;
    int count = 0;
    for (int y = static_cast<int>(c.Y) - r; y <= static_cast<int>(c.Y) + r; ++y)
      for (int x = static_cast<int>(c.X) - r; x <= static_cast<int>(c.X) + r; ++x)
        if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(255, 255, 0)) ++count;
    return count;
  };
  EXPECT_GT(yellowAround(), 10);
  // VELT_SCREENSHOT_DIR keeps the window for a look by eye.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_volne_uzly.png"));
  // Another mode: the layer is drawn but no longer active.
  w.Form->ModeButtons[kModeRozhrani]->click();
  EXPECT_EQ(yellowAround(), 0);
}

// The colour of the canvas at a model point.
QColor PixelAt(Window& W, TXYPt P) {
  QApplication::processEvents();
  const QImage image = W.Form->SchemaView->grab().toImage();
  // The point is given in model coordinates and passes through the height factor before it becomes
  // a pixel. It must lie on the visible canvas, as there is no bounds check here.
  const auto c = W.Form->SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay(P));
  return image.pixelColor(static_cast<int>(std::lround(c.X)), static_cast<int>(std::lround(c.Y)));
}

TEST(BrenzoPointsLayer, ListsInterfacePointsThenFreePointsAndDrawsThemByKindAndState) {
  FreePointsWindow w;
  TLayer_Body* body = w.Form->LayerBody;
  // Two interfaces of two points each.
  ASSERT_EQ(body->GetItemCount(), 4);
  Messages answers;
  w.Panel->TB_Add->click();
  w.Layer()->ItemAdd(NodeAddAbsolute(TXYPt{2, -2}));
  ASSERT_EQ(body->GetItemCount(), 5);
  // Free points follow the interface points, so with four of those the first free point is item 4.
  EXPECT_TRUE(body->IsFreePoint(4));
  EXPECT_FALSE(body->IsFreePoint(3));
  EXPECT_EQ(body->Point(4).X, 2);

  // The lines mode shows the points layer active: a free point's disc is aqua; inactive, silver.
  w.Form->ModeButtons[kModeVolneLinie]->click();
  EXPECT_TRUE(body->Active());
  EXPECT_EQ(PixelAt(w, TXYPt{2, -2}), QColor(0, 255, 255));
  body->SetActive(false);
  w.Form->GDESchema->Refresh();
  EXPECT_EQ(PixelAt(w, TXYPt{2, -2}), QColor(0xC0, 0xC0, 0xC0));
  body->SetActive(true);

  // Under a height factor the positions and the picking are the displayed ones.
  SetHeightExaggeration(2);
  // The (0, 0) passed in is replaced by the item's displayed position: with factor 2 the depth -2
  // becomes -4.
  TGetItemInfo info = NodePositionInfo(4, TXYPt{0, 0});
  body->GetItemInfo(info);
  EXPECT_EQ(info.Pt.X, 2);
  EXPECT_EQ(info.Pt.Y, -4);
  TWorld* world = w.Form->SchemaView->GetWorld();
  EXPECT_TRUE(body->ItemContainsPt(world, 4, TXYPt{2, -4 + world->MMToWorld(2.5)}));
  // The model position is no longer hit, as the point is now displayed two units lower.
  EXPECT_FALSE(body->ItemContainsPt(world, 4, TXYPt{2, -2}));
  // The factor is not tied to this window, so it goes back to 1 before the test ends. It also puts
  // the point back at (2, -2), which leaves the inactive layer as the only reason for the miss
  // below.
  SetHeightExaggeration(1);
  body->SetActive(false);
  EXPECT_FALSE(body->ItemContainsPt(world, 4, TXYPt{2, -2}));
}

}  // namespace
