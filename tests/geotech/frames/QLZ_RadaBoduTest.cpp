// The point-row panel driven headless in the frame host: adding by the dialog and by clicks on the
// canvas, the left/right question, deleting a selection, the edit dialog's enabled coordinates,
// the refusal of OK and the read-only mode; and how its layer draws the points.
#include "FrameHost.h"
#include "GDEEntryAdd.h"
#include "ProfilDocs.h"
#include "QLZ_GrSupp.h"
#include "QLZ_RadaBodu.h"
#include "QL_RadaBodu.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace velt;
using namespace velt::test;

namespace {

// Answers no to whatever it is asked, so OKClick stops before it reaches OnOK.
class TRefusingDocument : public THostDocument {
 public:
  bool IsEnabled(std::int32_t) const override { return false; }
};

// The program registers the entry machines before it makes its administrator.
struct EntryMachines {
  EntryMachines() { RegisterGDEEntryMachines(); }
};

// The registration sits in a base class because bases are constructed before members: it has run
// by the time host, and the administrator in it, is made. A call in the constructor's body would
// come too late.
struct PointRow : EntryMachines {
  TFrameHost host;
  QWidget owner;
  QToolButton* ok = new QToolButton(&owner);
  QToolButton* storno = new QToolButton(&owner);
  QToolButton* end = new QToolButton(&owner);
  TSubForm_RadaBodu* frame;
  TQLRadaBodu row;

  PointRow() {
    frame = new TSubForm_RadaBodu(&owner, ok, storno, end, nullptr);
    frame->AttachSchema(&host.Schema, &host.Admin);
    // The points end up at positions 1 to 3 in order of x. The tests lean on this: 1 and 3 are the
    // ends, 2 is the interior point.
    for (auto p : {TXYPt{0, 0}, TXYPt{5, 1}, TXYPt{10, 0}}) {
      std::string msg;
      std::int32_t index = 0, err = 0;
      row.InsertPoint(p, 0, msg, index, err);
    }
    frame->SetRadaBodu(1, &row, host.Document.get());
    host.Window.show();
  }
  ~PointRow() {
    // The frame holds pointers to row and to the host's schema and document, so it goes first,
    // while they all live. Left to its parent owner, it would be deleted only after row, since
    // members are destroyed in reverse order.
    delete frame;
    // The height factor is shared by the whole process; without this a test that changes it would
    // pass it on to the next.
    SetNasobitelVysky(1.0);
  }
  std::vector<TXYPt> Points() const {
    std::vector<TXYPt> out;
    // The row counts its points from 1, the vector from 0: Points()[1] is GetPoint(2).
    for (std::int32_t i = 1; i <= row.GetCount(); ++i) out.push_back(TXYPt{row.GetPoint(i).X, row.GetPoint(i).Y});
    return out;
  }
  // A user's click at a drawn (exaggerated) point of the world.
  void Click(TXYPt Drawn) {
    QWidget* viewer = host.View.Viewer();
    const TPoint px = host.View.GetWorld()->WorldToPixel(Drawn);
    const QPointF at(px.X, px.Y);
    // Only the press reports the left button as held; at the release it is already up. sendEvent
    // delivers at once, so the caller can check the row as soon as Click returns.
    for (auto type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(type, at, viewer->mapToGlobal(at), b, type == QEvent::MouseButtonPress ? b : Qt::NoButton, {});
      QCoreApplication::sendEvent(viewer, &e);
    }
  }
};

TEST(RadaBodu, PointAtAnExistingXAsksTheSideAndStornoAddsNothing) {
  PointRow f;
  // Set before AddPoint, because the question is asked and answered inside that call.
  OnNextDialog<TDlg_VlevoVpravoStorno>([](TDlg_VlevoVpravoStorno* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Nový bod rozhraní"));
    d->BB_Storno->click();
  });
  f.frame->AddPoint(TXYPt{5, 3});
  EXPECT_EQ(f.row.GetCount(), 3);
  EXPECT_EQ(f.frame->CG_Rozhrani2D->Rows().Count(), 3);

  // "Vpravo" puts the new point after the existing one: a vertical step at x = 5.
  OnNextDialog<TDlg_VlevoVpravoStorno>([](TDlg_VlevoVpravoStorno* d) { d->BB_Vpravo->click(); });
  f.frame->AddPoint(TXYPt{5, 3});
  ASSERT_EQ(f.row.GetCount(), 4);
  EXPECT_EQ(f.Points()[1].Y, 1);
  EXPECT_EQ(f.Points()[2].Y, 3);
  EXPECT_EQ(f.frame->CG_Rozhrani2D->Rows().Count(), 4);
}

TEST(RadaBodu, UniqueXRefusesAPointAtAnExistingX) {
  PointRow f;
  MessageLog log;
  f.frame->UniqueX = true;
  f.frame->AddPoint(TXYPt{5, 3});
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Body musí mít různé souřadnice X!"});
  EXPECT_EQ(f.row.GetCount(), 3);
}

TEST(RadaBodu, ClickedPointLosesTheExaggerationTypedPointIsStoredAsTyped) {
  PointRow f;
  SetNasobitelVysky(2.0);
  // Click converts through the world's current mapping, so the view is fitted after the factor has
  // changed and before the first click.
  f.host.Admin.ZoomToAll(&f.host.Client);
  f.frame->SetEntryMode(1);
  f.Click(TXYPt{3, 0.8});
  ASSERT_EQ(f.row.GetCount(), 4);
  // x = 3 falls between 0 and 5, so the new point is the second. With the factor 2, a height drawn
  // at 0.8 is stored as 0.4.
  const TXYPt clicked = f.Points()[1];
  // One pixel of the view is the tolerance of a click.
  const double pixel = f.host.View.GetWorld()->MMToWorld(f.host.View.GetWorld()->GetMMPerPixel().X);
  EXPECT_NEAR(clicked.X, 3, pixel);
  EXPECT_NEAR(clicked.Y, 0.4, pixel);
  f.frame->SetEntryMode(0);

  TDlg_GEBod dialog(f.frame, 1, 0);
  EXPECT_TRUE(dialog.BB_OK->isHidden());
  dialog.FE_X->SetValue(7);
  dialog.FE_Y->SetValue(0.8);
  dialog.BB_Pridej->click();
  ASSERT_EQ(f.row.GetCount(), 5);
  // The row now runs 0, 3, 5, 7, 10, so the typed point is at index 3, its height not divided by
  // the factor.
  EXPECT_EQ(f.Points()[3].X, 7);
  EXPECT_EQ(f.Points()[3].Y, 0.8);
}

TEST(RadaBodu, DeletingASelectionAnsweredNoKeepsEveryPointAndNoMark) {
  PointRow f;
  TRows& rows = f.frame->CG_Rozhrani2D->Rows();
  // Selecting a grid row, counted from 0, marks the point of the row one higher.
  for (int r = 0; r < 3; ++r) rows.SetLSelected(r, true);
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_TRUE(f.row.GetPoint(i).Marks & kBodSelected) << i;
  MessageLog log;
  int markedWhileAsked = 0;
  // Runs while the question is open: all three points must carry the deletion mark then, and lose
  // it once the answer is no.
  log.Answer = [&](const TMessageRequest&) {
    for (std::int32_t i = 1; i <= f.row.GetCount(); ++i) markedWhileAsked += (f.row.GetPoint(i).Marks & kBodToDelete) != 0;
    return int(mrNo);
  };
  f.frame->BB_OdstranitBodClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Opravdu odstranit vybrané body?"});
  EXPECT_EQ(markedWhileAsked, 3);
  EXPECT_EQ(f.row.GetCount(), 3);
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_FALSE(f.row.GetPoint(i).Marks & kBodToDelete) << i;

  // Yes deletes the selected rows, from the last to the first.
  rows.SetLSelected(1, false);
  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  f.frame->BB_OdstranitBodClick();
  ASSERT_EQ(f.row.GetCount(), 1);
  EXPECT_EQ(f.Points()[0].X, 5);
  EXPECT_EQ(rows.Count(), 1);
}

TEST(RadaBodu, EditDialogOfAnInterfaceEndEnablesOnlyTheFreeCoordinate) {
  // Among these cases an end has its x open instead of its height for kind 1 at the last point,
  // kind 2 at the first and kind 3 at the last.
  struct Case {
    std::int32_t kind, index;
    bool x, z;
  } cases[] = {
      {0, 1, false, true},  // on the left world edge: only the height
      {0, 3, false, true},
      {3, 3, true, false},  // right end on another interface: only along it
      {2, 1, true, false},
      {1, 3, true, false},
      {0, 2, true, true},   // an interior point is free
  };
  PointRow f;
  for (const Case& c : cases) {
    f.row.Kind = c.kind;
    f.frame->SetRadaBodu(2, &f.row, f.host.Document.get());
    TDlg_GEBod dialog(f.frame, 2, c.index);
    EXPECT_EQ(dialog.FE_X->isEnabled(), c.x) << c.kind << "," << c.index;
    EXPECT_EQ(dialog.FE_Y->isEnabled(), c.z) << c.kind << "," << c.index;
  }
  // A free row (mode 1) leaves both open at its ends.
  f.frame->SetRadaBodu(1, &f.row, f.host.Document.get());
  // Kind is still 0 from the last case, where mode 2 closed the x of point 1; the mode alone opens
  // it here.
  TDlg_GEBod dialog(f.frame, 2, 1);
  EXPECT_TRUE(dialog.FE_X->isEnabled() && dialog.FE_Y->isEnabled());
}

TEST(RadaBodu, OkAsksTheDocumentAndMissingEventsAreInternalErrors) {
  PointRow f;
  int oks = 0;
  f.frame->OnOK = [&](TQLRadaBodu*&, bool&) { ++oks; };
  f.frame->OKClick();
  EXPECT_EQ(oks, 1);
  TRefusingDocument refusing;
  f.frame->SetRadaBodu(1, &f.row, &refusing);
  f.frame->OKClick();
  EXPECT_EQ(oks, 1);

  f.frame->OnOK = nullptr;
  // The document still refuses here, so a missing handler is an error even when OK would not have
  // gone through.
  EXPECT_THROW(f.frame->OKClick(), Exception);
  EXPECT_THROW(f.frame->StornoClick(), Exception);
  EXPECT_THROW(f.frame->EndEditClick(), Exception);
  // Besides switching to mode 2, this takes the frame off the refusing document, which is
  // destroyed before the frame.
  f.frame->SetRadaBodu(2, &f.row, f.host.Document.get());
  EXPECT_THROW(f.frame->AddPoint(TXYPt{3, 3}), Exception);
  EXPECT_THROW(f.frame->DeletePoint(0), Exception);
  EXPECT_THROW(f.frame->SetEntryMode(4), Exception);
  EXPECT_THROW(f.frame->SetRadaBodu(3, &f.row, nullptr), Exception);
}

TEST(RadaBodu, ReadOnlyModeDrawsNothingAndDisablesEveryButton) {
  PointRow f;
  f.frame->SetRadaBodu(4, &f.row, f.host.Document.get());
  EXPECT_EQ(f.frame->CG_Rozhrani2D->Rows().Count(), 3);
  EXPECT_EQ(f.frame->Layer->GetItemCount(), 0);
  for (QWidget* w : {static_cast<QWidget*>(f.frame->BB_PridatBod), static_cast<QWidget*>(f.frame->BB_EditovatBod),
                     static_cast<QWidget*>(f.frame->BB_OdstranitBod), static_cast<QWidget*>(f.frame->RB_Prubezne),
                     static_cast<QWidget*>(f.frame->RB_Kotlina)})
    EXPECT_FALSE(w->isEnabled());
  // isHidden reads the button's own state; isVisible would be false for all of them, as owner is
  // never shown.
  EXPECT_TRUE(f.ok->isHidden() && f.storno->isHidden() && f.end->isHidden());
  f.frame->SetRadaBodu(2, &f.row, f.host.Document.get());
  EXPECT_EQ(f.frame->Layer->GetItemCount(), 3);
  EXPECT_TRUE(f.ok->isHidden());
  EXPECT_FALSE(f.end->isHidden());
}

TEST(RadaBodu, CirclesLie2mmFromThePointsFocusedThickSelectedLime) {
  PointRow f;
  f.host.Admin.ZoomToAll(&f.host.Client);
  f.frame->SetFocusedRow(0);
  f.frame->CG_Rozhrani2D->Rows().SetLSelected(2, true);
  f.host.View.Buffer().Flush();
  QCoreApplication::processEvents();
  f.host.Schema.InvalidateAll();
  f.host.View.Buffer().Flush();
  const QImage image = f.host.View.Buffer().ScreenImage().copy();
  TWorld* world = f.host.View.GetWorld();
  const double pxPerMM = 1.0 / world->GetMMPerPixel().X;
  // The innermost and outermost pixel of the colour on the ray from the point (mm), -1 for none.
  auto ring = [&](TXYPt P, int Direction, const QColor& Colour) {
    const TPoint c = world->WorldToPixel(P);
    double inner = -1, outer = -1;
    for (int k = 1; k <= int(3 * pxPerMM); ++k) {
      if (image.pixelColor(c.X + Direction * k, c.Y) != Colour) continue;
      if (inner < 0) inner = k / pxPerMM;
      outer = k / pxPerMM;
    }
    return std::pair{inner, outer};
  };
  const QColor yellow(255, 255, 0), lime(0, 255, 0);
  const double pixel = 1.0 / pxPerMM;
  const auto focused = ring(TXYPt{0, 0}, 1, yellow);
  const auto plain = ring(TXYPt{5, 1}, 1, yellow);
  // Read leftwards, towards the other points, as this is the right end of the row.
  const auto selected = ring(TXYPt{10, 0}, -1, lime);
  for (const auto& r : {focused, plain, selected}) EXPECT_NEAR(r.second, 2.0, 1.5 * pixel) << r.first;
  EXPECT_GE(focused.second - focused.first, 0.8 - 2.5 * pixel);
  // The span between the first and last yellow pixel is at most one pixel, so a plain circle's
  // line is no more than two pixels wide.
  EXPECT_LE(plain.second - plain.first, pixel);
  // Lime replaces the yellow of a selected point: no yellow may be left on the same ray.
  EXPECT_EQ(ring(TXYPt{10, 0}, -1, yellow).first, -1);
}

}  // namespace
