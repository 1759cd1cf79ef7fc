// The lining designer's dialogs driven headless: the parameter dialog with its preview, range
// coupling, refusals and beam page; the insert dialog on a designer drawing; the generator command
// through all three steps; the properties and the world-dimensions dialogs.

#include "OsteniZ_Dlg_1Gener.h"
#include "OsteniZ_Dlg_1GenerDataTvar.h"
#include "OsteniZ_Dlg_1Vlozit.h"
#include "OsteniZ_Dlg_Vlast.h"
#include "VozevZ_Dlg_RozmerySveta.h"

#include "../LiningTestSupport.h"

#include "Brenzo_DediraPrvky.h"
#include "FormatIntf.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "TypedRange.h"
#include "VGLViewD.h"
#include "Vozev_Base.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt::tunnel;

// Drives the designer's dialogs without a user and checks what they hand back. Each Execute
// function receives a callback that takes the open dialog, fills its fields, clicks its buttons
// and returns its result; some tests build the parameter dialog directly instead. The base fixture
// supplies the document in Doc, its points and the Messages list in which shown texts are
// collected. A test that counts messages therefore depends on everything shown before it in the
// same test.
class LiningDialogs : public LiningDocumentTest {
 protected:
  static IO_GenerDataTvar_Rec Generator(std::int32_t Template) {
    IO_GenerDataTvar_Rec r;
    r.Template = Template;
    r.Picture = GenerTemplatePicture(Template);
    return r;
  }
  // Calls the change handler by hand after setting the value, with the edit itself as sender, so
  // that range coupling and the preview react as they do to typed input.
  static void Enter(TFloatEdit* Edit, double Value) {
    Edit->SetValue(Value);
    Edit->OnChangedValue(Edit);
  }
};

TEST_F(LiningDialogs, ParameterDialogStartsWithTheStandardShapeAndItsPicture) {
  TBrenzo_Dlg_1_GenerTvar d;
  d.Initialize(2, Generator(1), Doc.get());
  ASSERT_EQ(d.Rows().size(), 2u);
  EXPECT_EQ(d.Rows()[0].Real->Value(), 3.0);
  EXPECT_EQ(d.Rows()[1].Real->Value(), 30.0);
  EXPECT_FALSE(d.IM_Help->pixmap().isNull());
  EXPECT_FALSE(d.BeamChecked());
  ASSERT_EQ(d.Layer()->GetItemCount(), 1);
  // With r = 3 and 30 degrees from the downward vertical the start is (-3 sin 30, -3 cos 30) =
  // (-1.5, -2.598).
  EXPECT_NEAR(d.Layer()->Rec.Start.X, -1.5, 1e-9);
  EXPECT_NEAR(d.Layer()->Rec.Start.Y, -1.5 * std::sqrt(3.0), 1e-9);
  // The integer row of the parabola sits at its narrower place.
  TBrenzo_Dlg_1_GenerTvar p;
  p.Initialize(2, Generator(4), Doc.get());
  ASSERT_EQ(p.Rows().size(), 5u);
  ASSERT_TRUE(p.Rows()[0].Integer);
  EXPECT_EQ(p.Rows()[0].Integer->x(), 108);
  EXPECT_EQ(p.Rows()[1].Real->x(), 60);
  EXPECT_EQ(p.Rows()[1].Real->y() - p.Rows()[0].Integer->y(), 27);
  // The template's markup becomes rich text: the letter a between \S and \N turns into a Greek
  // alpha, and \_ and \- open and close the subscript.
  EXPECT_EQ(TemplateLabelText("\\S\\a\\N\\_1\\- ="), QString::fromUtf8("α<sub>1</sub> ="));
  EXPECT_THROW(d.Initialize(1, Generator(1), Doc.get()), EVeltException);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(LiningDialogs, RangesFollowTheRadiusAndTheFirstPoint) {
  TBrenzo_Dlg_1_GenerTvar d;
  d.Initialize(2, Generator(3), Doc.get());
  // a and b are the horizontal distances of the ends from the centre, so neither may exceed r.
  // Lowering r to 1.5 must cut their maximum and pull both values from 2 down to 1.5.
  Enter(d.Rows()[0].Real, 1.5);  // r below a = b = 2
  EXPECT_EQ(d.Rows()[1].Real->Value(), 1.5);
  EXPECT_EQ(d.Rows()[2].Real->Value(), 1.5);
  EXPECT_EQ(d.Rows()[1].Real->AttrRange()->Max(), 1.5);
  EXPECT_NEAR(d.Layer()->Rec.Start.X, -1.5, 1e-12);
  EXPECT_NEAR(d.Layer()->Rec.Start.Y, 0.0, 1e-12);  // a = r: the end at the centre's height

  TBrenzo_Dlg_1_GenerTvar p;
  p.Initialize(2, Generator(4), Doc.get());
  // The parabola needs x1 < x2. Rows 1 and 3 hold these two, and entering x1 = 6 pushes x2 from 5
  // to 6.1, one tenth past it.
  Enter(p.Rows()[1].Real, 6);  // x1 beyond x2 = 5
  EXPECT_NEAR(p.Rows()[3].Real->Value(), 6.1, 1e-12);
  // Ten segments give eleven points, so the outline was still generated after x2 had been moved.
  EXPECT_EQ(p.Layer()->Rec.Points->GetCount(), 11);
  // "St&andard" brings the table's values back.
  p.BB_Standard->click();
  EXPECT_EQ(p.Rows()[1].Real->Value(), 2.0);
  // Read from the layer and not from the edit, which shows that the button regenerated the outline
  // as well as resetting the fields.
  EXPECT_NEAR(p.Layer()->Rec.Third.X, 5.0, 1e-12);
}

TEST_F(LiningDialogs, AShapeThatCannotBeMadeCannotBeFinished) {
  // Two values of template 1 are passed in although template 5 has three. A size of 2 afterwards
  // thus proves that a cancelled dialog wrote nothing back.
  TDataGenerArr params = StandardGenerParams(1);
  IO_GenerDataTvar_Rec rec = Generator(5);
  bool finished = false;
  const int result = ExecuteGenerTvar(rec, params, Doc.get(), [&](QDialog& Dialog) {
    auto& d = dynamic_cast<TBrenzo_Dlg_1_GenerTvar&>(Dialog);
    // The floor would lie at 2 - 20 = -18, but the wall circles of radius 4 have their centres at
    // y = -1.414 and reach down no further than -5.414, so there is no foot to find.
    Enter(d.Rows()[2].Real, 20);  // h far below what the walls reach
    EXPECT_EQ(d.Layer()->Rec.Failed, 1);
    d.BB_OK->click();
    // The result is read before Storno is clicked, because that click overwrites it. OK would have
    // left 1 here, Storno leaves 2.
    finished = d.result() == 1;
    d.BB_Storno->click();
    return d.result();
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(params.size(), 2u);  // the caller's array stays
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0],
            "Ze zadaných hodnot se nepodařilo konstrukci vygenerovat!\rPokuste se modifikovat zadání: r1=2m, r2=4m, "
            "h=6m.\rOpravte zadání!");
  EXPECT_EQ(Messages[1], "Ostění není správně zadáno!\rOpravte zadání!");

  // "&Předchozí" answers 7.
  EXPECT_EQ(ExecuteGenerTvar(rec, params, Doc.get(),
                             [](QDialog& Dialog) {
                               dynamic_cast<TBrenzo_Dlg_1_GenerTvar&>(Dialog).BB_Prev->click();
                               return Dialog.result();
                             }),
            7);
}

TEST_F(LiningDialogs, ABeamWithoutMaterialBlocksOnlyWhileItIsAsked) {
  // Left empty on purpose: after OK the array must hold the two standard values of template 1.
  TDataGenerArr params;
  IO_GenerDataTvar_Rec rec = Generator(1);
  std::vector<int> results;
  const int result = ExecuteGenerTvar(rec, params, Doc.get(), [&](QDialog& Dialog) {
    auto& d = dynamic_cast<TBrenzo_Dlg_1_GenerTvar&>(Dialog);
    // A rectangular section without a material leaves the area field blank instead of showing a
    // number, and once the beam box is checked OK is refused.
    d.OwnBeam()->TypPrurezu = TBrenzo_DediraPrvek::kObdelnik;
    d.OwnBeam()->Material = nullptr;
    d.CB_DediraovyPrvek->setChecked(true);
    EXPECT_TRUE(d.FE_Jiny_A->text().isEmpty());
    EXPECT_EQ(d.LA_NazevMaterial_Popis->text(), QString::fromUtf8("materiál nezadán"));
    d.BB_OK->click();
    results.push_back(d.result());
    // Own values need no material; the page shows them.
    d.EditBeam = [](std::unique_ptr<TBrenzo_DediraPrvek>& Beam, TBrenzoBase*) {
      Beam->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
      Beam->A = 0.25;
      Beam->I = 0.002;
      return true;
    };
    d.BB_Dedira->click();
    EXPECT_EQ(d.FE_Jiny_A->Value(), 0.25);
    d.BB_OK->click();
    return d.result();
  });
  // The first OK left the result at 0, so the dialog stayed open and the beam could still be
  // corrected.
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_EQ(result, 1);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Materiál není zadán!\rOpravte zadání!");
  EXPECT_EQ(params.size(), 2u);
  EXPECT_EQ(params[0].Real, 3.0);
  EXPECT_TRUE(rec.BeamFlag);
  ASSERT_TRUE(rec.Beam);
  EXPECT_EQ(rec.Beam->A, 0.25);
}

// The yellow of the outline in the rendered preview, near a world point of the square view.
bool OutlineNear(const QImage& Image, const QRect& View, double X, double Z) {
  // The shorter side of the view spans 30 world units with the origin at its centre. In a view 300
  // pixels square the scale is 10, and the crown (0, 2) is looked for 20 pixels above the centre.
  const double scale = std::min(View.width(), View.height()) / 30.0;
  const int cx = View.center().x() + static_cast<int>(std::lround(X * scale));
  // Subtracted because world Z grows upwards while pixel rows grow downwards.
  const int cy = View.center().y() - static_cast<int>(std::lround(Z * scale));
  // Searches a square of 13 by 13 pixels, which absorbs rounding and the width of the line. Points
  // told apart by this test must lie further from the outline than that.
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      const QPoint p(cx + dx, cy + dy);
      if (!Image.rect().contains(p)) continue;
      const QColor c = Image.pixelColor(p);
      // Thresholds instead of one exact colour let slightly blended edge pixels count as yellow.
      if (c.red() > 200 && c.green() > 200 && c.blue() < 60) return true;
    }
  return false;
}

TEST_F(LiningDialogs, PreviewDrawsTheOutlineOrTheCross) {
  TBrenzo_Dlg_1_GenerTvar d;
  d.Initialize(2, Generator(5), Doc.get());
  d.show();
  // Lets the pending layout and paint events run, so that the view has its final size before it is
  // grabbed.
  QApplication::processEvents();
  const QImage shown = d.SV_Schema->grab().toImage();
  // Measured on the grabbed image and not on the widget, since the two differ in pixels when the
  // screen is scaled.
  const QRect view = shown.rect();
  EXPECT_TRUE(OutlineNear(shown, view, 0, 2));                    // the crown
  EXPECT_TRUE(OutlineNear(shown, view, 1.638, -4));               // the right foot
  // (0, -4) lies midway between the feet. The outline consists of the vault and its walls, with no
  // line joining the feet.
  EXPECT_FALSE(OutlineNear(shown, view, 0, -4));                  // no floor
  Enter(d.Rows()[2].Real, 20);
  QApplication::processEvents();
  const QImage failed = d.SV_Schema->grab().toImage();
  EXPECT_FALSE(OutlineNear(failed, view, 0, 2));
  // The cross passes through the middle of the view, so a single pixel is enough to find it.
  const QColor centre = failed.pixelColor(view.center());
  EXPECT_TRUE(centre.blue() > 200 && centre.green() > 200 && centre.red() < 60);  // the cyan cross
}

TEST_F(LiningDialogs, InsertDialogPlacesTheOutlineAndInsertsItOnOK) {
  velt::TGDESchema schema;
  int redraws = 0;
  TLiningDesignerHost host{nullptr, Doc.get(), &schema, [&] { ++redraws; }};
  // Taken before a dialog opens, as the reference for checking that the preview layer is added
  // once and removed again after both Storno and OK.
  const std::int32_t layers = schema.Layers().Count();
  const TDataGenerArr params = StandardGenerParams(1);
  // Storno leaves the model and takes the outline away.
  EXPECT_FALSE(ExecuteVlozitOsteni(Generator(1), host, params, [&](QDialog& Dialog) {
    auto& d = dynamic_cast<TOsteni_Dlg_1_Vlozit&>(Dialog);
    EXPECT_EQ(schema.Layers().Count(), layers + 1);
    EXPECT_TRUE(d.Layer()->InsertMode);
    d.BB_Storno->click();
    return d.result();
  }));
  EXPECT_EQ(schema.Layers().Count(), layers);
  EXPECT_EQ(Points(), 0);

  EXPECT_TRUE(ExecuteVlozitOsteni(Generator(1), host, params, [&](QDialog& Dialog) {
    auto& d = dynamic_cast<TOsteni_Dlg_1_Vlozit&>(Dialog);
    // The dialog's Y and Z are the outline's X and Y: entering 2 and 1 puts the centre at (2, 1)
    // and the start at height 1 - 2.598 = -1.598.
    Enter(d.FE_Y, 2);
    Enter(d.FE_Z, 1);
    EXPECT_NEAR(d.Layer()->Rec.Centre.X, 2, 0);
    EXPECT_NEAR(d.Layer()->Rec.Start.Y, 1 - 1.5 * std::sqrt(3.0), 1e-9);
    d.BB_OK->click();
    return d.result();
  }));
  EXPECT_GT(redraws, 0);
  EXPECT_EQ(schema.Layers().Count(), layers);
  ASSERT_EQ(Points(), 2);
  // The points are the outline's own, not the three decimals the dialog shows.
  EXPECT_NEAR(Point(0).X, 0.5, 1e-9);
  EXPECT_NEAR(Point(0).Y, 1 - 1.5 * std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(Point(1).X, 3.5, 1e-9);
  EXPECT_EQ(Doc->GetVolneLinie()->GetCount(), 1);
}

TEST_F(LiningDialogs, GeneratorGoesBackToTheChoiceAndInserts) {
  velt::TGDESchema schema;
  // The redraw callback is left empty here, and the generator must run without it.
  TLiningDesignerHost host{nullptr, Doc.get(), &schema, {}};
  std::vector<std::string> steps;
  // One callback serves the whole sequence. It is called again for every dialog that opens, tells
  // the steps apart by type and logs each one in steps before clicking.
  const bool inserted = ExecuteLiningGenerator(host, [&](QDialog& Dialog) {
    if (auto* choice = dynamic_cast<TBrenzo_Dlg_1_GenerModelar*>(&Dialog)) {
      steps.push_back("choice " + std::to_string(choice->Choice().Template));
      // The buttons count from 0 and the templates from 1, so index 4 picks template 5 and index 5
      // picks template 6. The size is 1 on the first visit because the step has just been logged.
      choice->BB_Tvar[steps.size() == 1 ? 4 : 5]->click();
      return choice->result();
    }
    if (auto* params = dynamic_cast<TBrenzo_Dlg_1_GenerTvar*>(&Dialog)) {
      steps.push_back("parameters " + std::to_string(params->Rows().size()));
      // Two logged steps mean the first parameter page, which goes back; the second page, reached
      // with four steps, is confirmed.
      if (steps.size() == 2) params->BB_Prev->click();
      else params->BB_OK->click();
      return params->result();
    }
    auto& place = dynamic_cast<TOsteni_Dlg_1_Vlozit&>(Dialog);
    steps.push_back("insert");
    place.BB_OK->click();
    return place.result();
  });
  EXPECT_TRUE(inserted);
  // Template 5, back, then template 6 with its standard values at the origin.
  EXPECT_EQ(steps, (std::vector<std::string>{"choice 0", "parameters 3", "choice 5", "parameters 4", "insert"}));
  // Two vault ends, two wall feet and two leg corners make six points; the walls share the vault's
  // ends. The five lines are the vault, two walls and two legs.
  EXPECT_EQ(Points(), 6);
  EXPECT_EQ(Doc->GetVolneLinie()->GetCount(), 5);
  EXPECT_TRUE(Messages.empty());

  // "&Zavři" ends the generator without change.
  EXPECT_FALSE(ExecuteLiningGenerator(host, [](QDialog& Dialog) {
    dynamic_cast<TBrenzo_Dlg_1_GenerModelar&>(Dialog).BB_Zavri->click();
    return Dialog.result();
  }));
  EXPECT_EQ(Points(), 6);
}

TEST_F(LiningDialogs, PropertiesComeBackOnlyOnOK) {
  std::string name = "Ostění 1";
  TXYPt ref{1, 2};
  EXPECT_TRUE(ExecuteVlastnostiOsteni(name, ref, nullptr, [](QDialog& Dialog) {
    auto& d = dynamic_cast<TOsteniZ_Dlg_Vlast&>(Dialog);
    EXPECT_EQ(d.TE_Nazev->text(), QString::fromUtf8("Ostění 1"));
    EXPECT_EQ(d.FE_RefBodZ->Value(), 2.0);
    d.TE_Nazev->setText(QString::fromUtf8("Kalota"));
    // Z is left alone, so afterwards ref.X must be the new -3.5 and ref.Y the 2 that was passed
    // in.
    d.FE_RefBodX->SetValue(-3.5);
    d.BB_OK->click();
    return d.result();
  }));
  EXPECT_EQ(name, "Kalota");
  EXPECT_EQ(ref.X, -3.5);
  EXPECT_EQ(ref.Y, 2.0);
  EXPECT_FALSE(ExecuteVlastnostiOsteni(name, ref, nullptr, [](QDialog& Dialog) {
    dynamic_cast<TOsteniZ_Dlg_Vlast&>(Dialog).TE_Nazev->setText("x");
    Dialog.reject();
    return Dialog.result();
  }));
  EXPECT_EQ(name, "Kalota");
}

TEST_F(LiningDialogs, WorldDimensionsRefuseEmptyOrInvertedRangesAxisByAxis) {
  const std::string x = "Maximální X musí být větší než minimální X!";
  const std::string z = "Maximální Z musí být větší než minimální Z!";
  // Equal limits count as refused too. The third case has both axes wrong but expects the X text
  // alone, because the check stops at the first bad axis.
  struct Case {
    double MinX, MaxX, MinZ, MaxZ;
    std::vector<std::string> Refusals;
  } cases[] = {
      {5, 5, -5, 5, {x}}, {6, 5, -5, 5, {x}}, {6, 5, 5, -5, {x}}, {-15, 15, 5, 5, {z}}, {-15, 15, -5, 5, {}},
  };
  for (const Case& c : cases) {
    Messages.clear();
    double minX = -1, maxX = 1, minZ = -1, maxZ = 1;
    const bool ok = ExecuteRozmerySveta(minX, maxX, minZ, maxZ, nullptr, [&](QDialog& Dialog) {
      auto& d = dynamic_cast<TVozevZ_Dlg_RozmerySveta&>(Dialog);
      EXPECT_EQ(d.FE_MaxX->Value(), 1.0);
      d.FE_MinX->SetValue(c.MinX);
      d.FE_MaxX->SetValue(c.MaxX);
      d.FE_MinZ->SetValue(c.MinZ);
      d.FE_MaxZ->SetValue(c.MaxZ);
      d.BB_OK->click();
      // After a refusal the dialog is still open, so it has to be closed with Storno before the
      // callback returns.
      if (d.result() == QDialog::Accepted) return d.result();
      d.BB_Storno->click();
      return d.result();
    });
    EXPECT_EQ(Messages, c.Refusals) << c.MinX << " " << c.MinZ;
    EXPECT_EQ(ok, c.Refusals.empty());
    if (ok) {
      EXPECT_EQ(minX, c.MinX);
      EXPECT_EQ(maxZ, c.MaxZ);
    } else {
      EXPECT_EQ(minX, -1.0);  // cancelled: unchanged
      EXPECT_EQ(maxZ, 1.0);
    }
  }
  // Both wrong: X first; once X is right, Z on the next OK.
  Messages.clear();
  double a = 1, b = 0, c = 1, d = 0;
  EXPECT_TRUE(ExecuteRozmerySveta(a, b, c, d, nullptr, [](QDialog& Dialog) {
    auto& w = dynamic_cast<TVozevZ_Dlg_RozmerySveta&>(Dialog);
    w.BB_OK->click();
    // The three clicks meet X with 1 and 0, then Z with 1 and 0, then two valid ranges, which
    // gives two messages and an accepted dialog.
    w.FE_MaxX->SetValue(2);
    w.BB_OK->click();
    w.FE_MaxZ->SetValue(2);
    w.BB_OK->click();
    return w.result();
  }));
  EXPECT_EQ(Messages, (std::vector<std::string>{"Maximální X musí být větší než minimální X!",
                                                 "Maximální Z musí být větší než minimální Z!"}));
  EXPECT_EQ(b, 2.0);
}

// A refused value of the world's dimensions gives way at once to the value in use: the OK that
// follows takes the dimensions the dialog shows.
TEST(LiningWorldDialog, ARefusedValueGivesWayAtOnce) {
  for (const char* field : {"FE_MinX", "FE_MaxX", "FE_MinZ", "FE_MaxZ"}) {
    SCOPED_TRACE(field);
    double minX = -1, maxX = 1, minZ = -2, maxZ = 2;
    std::vector<std::string> shown;
    QString before, after;
    std::string caption;
    const bool ok = ExecuteRozmerySveta(minX, maxX, minZ, maxZ, nullptr, [&](QDialog& Dialog) {
      Dialog.show();
      QApplication::processEvents();
      auto& d = dynamic_cast<TVozevZ_Dlg_RozmerySveta&>(Dialog);
      auto* edit = d.findChild<TFloatEdit*>(QString::fromLatin1(field));
      caption = velt::FieldCaption(edit).toStdString();
      before = edit->text();
      // Types a number far outside the field's range, leaves the field and presses OK, collecting
      // the texts shown on the way.
      shown = velt::test::TypeLeaveAndPress(edit, QStringLiteral("1E90"), d.BB_OK);
      after = edit->text();
      // The first press may have been used up by the refusal, so OK is pressed once more if the
      // dialog is still open.
      if (d.result() != QDialog::Accepted) d.BB_OK->click();
      return d.result();
    });
    EXPECT_TRUE(velt::test::RefusedNaming(shown, caption)) << (shown.empty() ? "" : shown[0]);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(ok);
    // Compares the four limits together: the refused number must not have reached its own field's
    // value or any other.
    EXPECT_EQ((std::vector<double>{minX, maxX, minZ, maxZ}), (std::vector<double>{-1, 1, -2, 2}));
  }
}

}  // namespace
