// The plate-beam dialog: its checks and bounds texts, the record it hands back, the sketch in world
// coordinates (a recording world) and on the screen (pixels of the view), and the cross-section
// buttons through the section editors of the process.
#include "DS_Dlg_DeskovyDedira.h"

#include "DS_BeamServices.h"
#include "DS_Dlg_1Linie.h"
#include "DS_Linie.h"
#include "ComCreate.h"
#include "ComUtils.h"
#include "DimensionSections.h"
#include "Dalvoss_Beton_Startup.h"
#include "DialogTestUtil.h"
#include "DS_Units.h"
#include "KVApplication.h"
#include "KVModule.h"
#include "OutsideEditors.h"
#include "PlateMessageBoxes.h"
#include "Ql_Material.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "SectionChoosers.h"
#include "SteelSections.h"
#include "VGLDraw.h"
#include "VGLViewD.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

const double kNone = UnsetDouble();

// A drawing world that notes the polygons, hatches, lines and texts it is asked for, in world
// coordinates, with the brush, pen style and font colour of that moment.
class TNotingWorld : public TDrawWorld {
 public:
  using TDrawWorld::TDrawWorld;
  struct TShape {
    enum { Fill, Hatch, Line, Text } What;
    std::vector<TXYPt> Pts;
    TColor Brush = 0;
    TPenStyle Style = psSolid;
    std::string Str;
    TColor TextColor = 0;
  };
  std::vector<TShape> Shapes;

  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    if (!inFill_) Shapes.push_back({TShape::Fill, ResolveWorldPts(*this, Points.Items()), GetBrushColor(), psSolid, {}, 0});
    TDrawWorld::Polygon(Flags, Points, Hit);
  }
  void FillPolygon(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Points, bool Hit) override {
    Shapes.push_back({TShape::Hatch, ResolveWorldPts(*this, Points.Items()), 0, psSolid, {}, 0});
    inFill_ = true;
    TDrawWorld::FillPolygon(Flags, Fill, Points, Hit);
    inFill_ = false;
  }
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    Shapes.push_back({TShape::Line, {ResolveWorldPt(A), ResolveWorldPt(B)}, 0, GetPenStyle(), {}, 0});
    TDrawWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    Shapes.push_back({TShape::Text, {ResolveWorldPt(P)}, 0, psSolid, S, GetTextFont().Color});
    TDrawWorld::Text(P, S, Hit);
  }
  std::vector<TShape> Of(decltype(TShape::Fill) K) const {
    std::vector<TShape> r;
    std::copy_if(Shapes.begin(), Shapes.end(), std::back_inserter(r), [K](const TShape& s) { return s.What == K; });
    return r;
  }
  bool inFill_ = false;
  const TShape* TextOf(const std::string& S) const {
    for (const TShape& s : Shapes)
      if (s.What == TShape::Text && s.Str == S) return &s;
    return nullptr;
  }
};

double MinX(const std::vector<TXYPt>& P) {
  return std::min_element(P.begin(), P.end(), [](TXYPt a, TXYPt b) { return a.X < b.X; })->X;
}
double MaxX(const std::vector<TXYPt>& P) {
  return std::max_element(P.begin(), P.end(), [](TXYPt a, TXYPt b) { return a.X < b.X; })->X;
}
double MinY(const std::vector<TXYPt>& P) {
  return std::min_element(P.begin(), P.end(), [](TXYPt a, TXYPt b) { return a.Y < b.Y; })->Y;
}
double MaxY(const std::vector<TXYPt>& P) {
  return std::max_element(P.begin(), P.end(), [](TXYPt a, TXYPt b) { return a.Y < b.Y; })->Y;
}
double Number(std::string S) {
  std::replace(S.begin(), S.end(), ',', '.');
  return std::stod(S);
}

// The steel and concrete section editors of a host, as the program's start-up makes them.
class PlateBeamDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PublishApplicationObject());
    ModuleLoaded(nullptr);
    editors::RegisterOutsideEditorClasses();
  }
  static void TearDownTestSuite() {
    ModuleUnloading();
    UnpublishApplicationObject();
  }
  void SetUp() override {
    InitPlateUnits();
    DalvossOcelStartupInit();
    DalvossBetonStartupInit();
  }
  void TearDown() override {
    dialog_.reset();
    editors::InstallSectionChooser(nullptr);
    DalvossBetonStartupExit();
    DalvossOcelStartupExit();
    DonePlateUnits();
  }

  // The dialog set up for a record of the type with the given row values (rows in edit order).
  void Open(std::int32_t Typ, double T1, double T2, std::vector<double> Rows, com::ComPtr<IPrurez_Base> Section = {}) {
    TDSDediraDopocet r;
    r.Typ = Typ;
    r.Tvar = Section;
    dialog_ = std::make_unique<TDlg_DeskovyDedira>();
    dialog_->Setup("", r, T1, T2);
    for (std::size_t i = 0; i < Rows.size(); ++i) dialog_->FE[i]->SetValue(Rows[i]);
  }
  // The sketch drawn into a recording world mapped like the dialog's view.
  struct TSketch {
    QImage image{400, 300, QImage::Format_RGB32};
    std::unique_ptr<TCanvas> canvas;
    std::unique_ptr<TNotingWorld> world;
  };
  // The sketch's world, kept until the test ends.
  TNotingWorld* Sketch() {
    auto s = std::make_unique<TSketch>();
    s->image.fill(Qt::white);
    s->canvas = std::make_unique<TCanvas>(&s->image);
    s->world = std::make_unique<TNotingWorld>(s->canvas.get(), nullptr, TDeviceParams{0, 96, 96});
    s->world->SetDeviceRect(TRect{0, 0, 400, 300}, TXYRect{});
    s->world->SetMapping(TXYPt{0, 0}, 50, 0, 0);  // 50 mm a metre, y upward about the origin
    dialog_->DrawSketch(s->world.get());
    sketches_.push_back(std::move(s));
    return sketches_.back()->world.get();
  }
  static com::ComPtr<IPrurez_Base> Ipe(std::int32_t Number) {
    com::ComPtr<editors::IVeltSteelSection> steel = editors::CreateSteelSection(editors::kIpeSeries, Number);
    com::ComPtr<IPrurez_Base> section;
    steel->QueryInterface(IPrurez_Base::iid(), section.PutVoid());
    return section;
  }

  std::unique_ptr<TDlg_DeskovyDedira> dialog_;
  std::vector<std::unique_ptr<TSketch>> sketches_;
};

// The message names the symbol and the lower bound, up to the largest dimension a building holds.
void ExpectBound(const std::string& Message, const std::string& Symbol, double Lower) {
  const std::string head = Symbol + " není v rozsahu <";
  ASSERT_EQ(Message.substr(0, head.size()), head) << Message;
  const std::size_t semi = Message.find("; ");
  ASSERT_NE(semi, std::string::npos) << Message;
  EXPECT_NEAR(Number(Message.substr(head.size(), semi - head.size())), Lower, 1e-12) << Message;
  EXPECT_DOUBLE_EQ(Number(Message.substr(semi + 2, Message.size() - semi - 3)), velt::kMaxFieldLength) << Message;
  EXPECT_EQ(Message.back(), ')');
}

TEST_F(PlateBeamDialog, ChecksNameTheFirstBoundBrokenInTheirOrder) {
  const struct {
    std::int32_t typ;
    double t1, t2;
    std::vector<double> rows;
    bool section;
    std::string symbol;  // empty: valid, "!": the missing section
    double lower;
  } cases[] = {
      // z below half the larger thickness, whatever b is.
      {2, 0.2, 0.3, {0.0, 0.5, 0.1, 1, 1}, false, "z", 0.15},
      {2, 0.2, 0.3, {0.3, 0.5, 0.1, 1, 1}, false, "z", 0.15},
      // Without a first side only the second side's half thickness counts, and b1 is not tested.
      {2, kNone, 0.3, {0.3, 0.5, 0.15, 0, 1}, false, "", 0},
      {2, 0.2, 0.3, {0.3, 0.2, 0.15, 1, 1}, false, "h", 0.3},
      {2, 0.2, 0.3, {0.4, 0.5, 0.15, 0.1, 1}, false, "b1", 0.2},
      {3, 0.2, 0.2, {0.3, 0.0, 1, 1}, false, "h", 0},
      {3, 0.2, 0.2, {0.0, 0.3, 1, 1}, false, "b", 0},
      {0, 0.2, 0.2, {0.3, 0.0}, false, "h", 0},
      {4, 0.2, 0.2, {0.0, 0.5, 0.5}, true, "", 0},
      {4, 0.2, 0.2, {0.0, 0.5, 0.5}, false, "!", 0},
      {1, 0.2, 0.2, {}, false, "!", 0},
      {5, kNone, kNone, {}, true, "", 0},
  };
  for (const auto& c : cases) {
    Open(c.typ, c.t1, c.t2, c.rows, c.section ? Ipe(7) : nullptr);
    const std::string m = dialog_->CheckInput();
    if (c.symbol.empty())
      EXPECT_EQ(m, "") << c.typ;
    else if (c.symbol == "!")
      EXPECT_EQ(m, "Není zadán průřez!") << c.typ;
    else
      ExpectBound(m, c.symbol, c.lower);
  }
}

TEST_F(PlateBeamDialog, FinishRefusesInvalidInputAndPreviousHandsItBackUnchecked) {
  MessageBoxes boxes;
  std::string description = "kept";
  TDSDediraDopocet r;
  r.Typ = 3;
  r.P1 = 0.3;
  r.P2 = 0;  // invalid h
  r.P4 = 0.7;
  r.P5 = 0.9;
  // Finish is refused with the message; then Previous closes with the values.
  test::WhenShown(test::Named("TDlg_DeskovyDedira"), [](QWidget* w) {
    test::Click(w, "BB_OK");
    test::Click(w, "BB_Predchozi");
  });
  EXPECT_EQ(ShowPlateBeamDialog(description, r, 0.2, kNone), kBeamDialogPrevious);
  ASSERT_EQ(boxes.texts.size(), 1u);
  ExpectBound(boxes.texts[0], "h", 0);
  EXPECT_EQ(r.Typ, 3);
  EXPECT_DOUBLE_EQ(r.P1, 0.3);
  EXPECT_DOUBLE_EQ(r.P2, 0);
  EXPECT_DOUBLE_EQ(r.P3, 0);
  // The hidden b2 row (no second side) still hands its value back.
  EXPECT_DOUBLE_EQ(r.P4, 0.7);
  EXPECT_DOUBLE_EQ(r.P5, 0.9);
  EXPECT_EQ(description, "kept");

  // Valid input with an empty description: finishing generates it.
  r.P2 = 0.25;
  description.clear();
  test::WhenShown(test::Named("TDlg_DeskovyDedira"), [](QWidget* w) { test::Click(w, "BB_OK"); });
  EXPECT_EQ(ShowPlateBeamDialog(description, r, 0.2, kNone), kBeamDialogFinish);
  EXPECT_EQ(description.rfind("Spodní 0.3", 0), 0u) << description;
  EXPECT_DOUBLE_EQ(r.P2, 0.25);

  // Cancel leaves both alone.
  test::WhenShown(test::Named("TDlg_DeskovyDedira"), [](QWidget* w) { test::Click(w, "BB_Storno"); });
  r.P1 = 9;
  EXPECT_EQ(ShowPlateBeamDialog(description, r, 0.2, kNone), kBeamDialogCancel);
  EXPECT_DOUBLE_EQ(r.P1, 9);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST_F(PlateBeamDialog, SymmetricConcreteRibInWorldCoordinates) {
  Open(0, 0.2, 0.2, {0.4, 0.3});
  dialog_->GenerateName();
  // b and the total height 2 h + t1.
  const std::string name = dialog_->TE_Nazev->text().toStdString();
  const std::string head = "Symetrický ";
  ASSERT_EQ(name.substr(0, head.size()), head);
  EXPECT_DOUBLE_EQ(Number(name.substr(head.size(), name.find(" x ") - head.size())), 0.4);
  EXPECT_DOUBLE_EQ(Number(name.substr(name.find(" x ") + 3)), 0.8);

  const auto w = Sketch();
  const auto fills = w->Of(TNotingWorld::TShape::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_DOUBLE_EQ(MinX(fills[0].Pts), -0.6);
  EXPECT_DOUBLE_EQ(MaxX(fills[0].Pts), 0.6);
  EXPECT_DOUBLE_EQ(MinY(fills[0].Pts), -0.4);
  EXPECT_DOUBLE_EQ(MaxY(fills[0].Pts), 0.4);
  EXPECT_EQ(fills[0].Brush, 0xD0D0D0u);
  // Two hatched rib parts outside the plate.
  const auto hatches = w->Of(TNotingWorld::TShape::Hatch);
  ASSERT_EQ(hatches.size(), 2u);
  EXPECT_DOUBLE_EQ(MinY(hatches[0].Pts), -0.4);
  EXPECT_DOUBLE_EQ(MaxY(hatches[0].Pts), -0.1);
  // The cut ends of the strip are not stroked; the dotted axis runs along y = 0.
  for (const auto& l : w->Of(TNotingWorld::TShape::Line)) {
    if (l.Style == psDot) {
      EXPECT_EQ(l.Pts[0].Y, 0);
      continue;
    }
    const bool cutEnd = std::fabs(std::fabs(l.Pts[0].X) - 0.6) < 1e-12 && l.Pts[0].X == l.Pts[1].X;
    EXPECT_FALSE(cutEnd);
  }
  // The plate thickness stands at x = −b and measures 0.2; the symbols label the rib.
  bool thickness = false;
  for (const auto& t : w->Of(TNotingWorld::TShape::Text))
    if (t.Str != "b" && t.Str != "h") {
      EXPECT_NEAR(t.Pts[0].X, -0.4, 0.05) << t.Str;
      EXPECT_DOUBLE_EQ(Number(t.Str), 0.2);
      thickness = true;
    }
  EXPECT_TRUE(thickness);
  EXPECT_TRUE(w->TextOf("b"));
  EXPECT_TRUE(w->TextOf("h"));
}

TEST_F(PlateBeamDialog, AsymmetricBeamStripAndHatchEnds) {
  // 1.3 b1 = 0.455 is below b: the strip ends at −b, the hatch at −b1.
  Open(2, 0.2, 0.2, {0.6, 0.5, 0.15, 0.35, 0.4});
  ASSERT_EQ(dialog_->CheckInput(), "");
  const auto w = Sketch();
  const auto fills = w->Of(TNotingWorld::TShape::Fill);
  const auto hatches = w->Of(TNotingWorld::TShape::Hatch);
  ASSERT_EQ(fills.size(), 1u);
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_EQ(fills[0].Pts.size(), 12u);
  EXPECT_DOUBLE_EQ(MinX(fills[0].Pts), -0.6);
  EXPECT_DOUBLE_EQ(MaxX(fills[0].Pts), 0.6);  // max(b, 1.3 · 0.4 = 0.52)
  EXPECT_DOUBLE_EQ(MinX(hatches[0].Pts), -0.35);
  EXPECT_DOUBLE_EQ(MaxX(hatches[0].Pts), 0.4);
  // Rib from z below the mid-plane to h − z above it.
  EXPECT_DOUBLE_EQ(MinY(fills[0].Pts), -0.15);
  EXPECT_DOUBLE_EQ(MaxY(fills[0].Pts), 0.35);

  // Without a first side the outline keeps 8 points and no plate thickness is dimensioned.
  Open(2, kNone, 0.2, {0.6, 0.5, 0.15, 0, 0.4});
  const auto one = Sketch();
  EXPECT_EQ(one->Of(TNotingWorld::TShape::Fill)[0].Pts.size(), 8u);
  for (const auto& t : one->Of(TNotingWorld::TShape::Text))
    EXPECT_TRUE(t.Str == "b" || t.Str == "b2" || t.Str == "h" || t.Str == "z") << t.Str;
}

TEST_F(PlateBeamDialog, SteelWithoutSectionDrawsTheStripAndTheMessage) {
  Open(1, 0.2, 0.2, {});
  const auto w = Sketch();
  const auto fills = w->Of(TNotingWorld::TShape::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_DOUBLE_EQ(MinX(fills[0].Pts), -0.3);  // ±1.5 t1
  EXPECT_DOUBLE_EQ(MaxX(fills[0].Pts), 0.3);
  const auto* message = w->TextOf("Není zadán průřez!");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->TextColor, 0x0000FFu);
  EXPECT_NEAR(message->Pts[0].Y, w->GetWorldRect().Y1, 1e-9);  // on the lower edge
  EXPECT_NEAR(message->Pts[0].X, (w->GetWorldRect().X1 + w->GetWorldRect().X2) / 2, 1e-9);
}

TEST_F(PlateBeamDialog, ARolledSectionChosenThroughTheEditorShowsItsNameAndOutline) {
  int asked = 0;
  editors::InstallSectionChooser([&](editors::SectionKind Kind) {
    ++asked;
    return Kind == editors::SectionKind::Rolled ? Ipe(7) : com::ComPtr<IPrurez_Base>();
  });
  Open(1, 0.2, 0.2, {});
  EXPECT_EQ(dialog_->LA_Prurez->text(), QStringLiteral("Průřez: (neurčený)"));
  dialog_->BB_Valcovany->click();
  EXPECT_EQ(asked, 1);
  std::string name;
  Ipe(7)->GetNazev(&name);
  EXPECT_EQ(dialog_->LA_Prurez->text().toStdString(), "Průřez: " + name);
  EXPECT_EQ(dialog_->CheckInput(), "");
  // The editor gives up: the section stays.
  dialog_->BB_Svarovany->click();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(dialog_->LA_Prurez->text().toStdString(), "Průřez: " + name);

  // The strip follows the section's height, the section's outline is drawn about the origin.
  const editors::RolledISection& ipe = editors::RolledISections(editors::kIpeSeries)[6];
  const auto w = Sketch();
  const auto fills = w->Of(TNotingWorld::TShape::Fill);
  ASSERT_FALSE(fills.empty());
  EXPECT_NEAR(MaxX(fills[0].Pts), 1.5 * ipe.H / 1000, 1e-12);
  EXPECT_FALSE(w->TextOf("Není zadán průřez!"));
  // The outline's flanges reach ±h/2 and ±b/2 (drawn as regions or polygons after the strip).
  bool outline = false;
  for (const auto& l : w->Of(TNotingWorld::TShape::Line))
    outline = outline || (std::fabs(l.Pts[0].Y + ipe.H / 2000) < 1e-9 && std::fabs(l.Pts[1].Y + ipe.H / 2000) < 1e-9);
  EXPECT_TRUE(outline);

  // The concrete editor's rectangle.
  editors::InstallSectionChooser([](editors::SectionKind Kind) {
    return Kind == editors::SectionKind::Concrete ? editors::CreateConcreteSection(0.3, 0.6)
                                                  : com::ComPtr<IPrurez_Base>();
  });
  dialog_->BB_Betonovy->click();
  EXPECT_EQ(dialog_->LA_Prurez->text().toStdString(), "Průřez: " + editors::ConcreteSectionName(0.3, 0.6));
}

TEST_F(PlateBeamDialog, TheSketchInPixelsAndTheViewFitsIt) {
  Open(0, 0.2, 0.2, {0.4, 0.3});
  TNotingWorld* w = Sketch();
  const QImage& image = sketches_.back()->image;
  auto colour = [&](TXYPt P) {
    const TPoint px = w->WorldToPixel(P);
    EXPECT_TRUE(image.rect().contains(px.X, px.Y)) << px.X << " " << px.Y;
    const QRgb c = image.pixel(px.X, px.Y);
    return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
  };
  EXPECT_EQ(colour({-0.55, 0.05}), 0xD0D0D0u);  // in the plate strip
  EXPECT_EQ(colour({-0.65, 0.05}), 0xFFFFFFu);  // beyond its cut end
  EXPECT_EQ(colour({-0.3, 0.3}), 0xFFFFFFu);    // beside the rib
  EXPECT_NE(colour({-0.15, 0.3}), 0xFFFFFFu);   // in the rib above the plate

  // The dialog's view shows the whole strip with its dimensions.
  dialog_->show();
  QApplication::processEvents();
  QApplication::processEvents();
  TWorld* view = dialog_->SSV_Dedira->GetWorld();
  ASSERT_TRUE(view);
  const TXYRect r = view->GetWorldRect();
  EXPECT_LE(r.X1, -0.6);
  EXPECT_GE(r.X2, 0.6);
  EXPECT_LE(r.Y1, -0.4);
  EXPECT_GE(r.Y2, 0.4);
  if (const char* keep = std::getenv("VELT_KEEP_SHOTS"))
    dialog_->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/beam_dialog.png"));
}

TEST_F(PlateBeamDialog, TheLineDialogsBeamStepsRunTheseDialogs) {
  InstallPlateBeamServices();
  const TLineBeamServices& services = LineBeamServices();
  ASSERT_TRUE(services.BeamType && services.PlateBeam && services.NumericSection);
  std::int32_t type = 0;
  test::WhenShown(test::Named("TDlg_TypDedirau"), [](QWidget* w) { test::Click(w, "BB_OK"); });
  EXPECT_EQ(services.BeamType(true, type, 0.2, kNone), TBeamStep::Next);
  EXPECT_EQ(type, 3);  // an edge of the plate

  TDSDediraPrurez record;
  record.BeamKind = 3;
  record.Dim1 = 0.3;
  record.Dim2 = 0.4;
  record.Dim4 = 0.6;
  record.Dim5 = 0.7;
  std::string description;
  test::WhenShown(test::Named("TDlg_DeskovyDedira"), [](QWidget* w) {
    w->findChild<TFloatEdit*>(QStringLiteral("FE_2"))->SetValue(0.45);
    test::Click(w, "BB_OK");
  });
  EXPECT_EQ(services.PlateBeam(description, record, 0.2, kNone), TBeamStep::Finish);
  EXPECT_DOUBLE_EQ(record.Dim1, 0.3);
  EXPECT_DOUBLE_EQ(record.Dim2, 0.45);
  EXPECT_DOUBLE_EQ(record.Dim4, 0.6);
  EXPECT_DOUBLE_EQ(record.Dim5, 0.7);  // the hidden second side's row as it stood
  EXPECT_FALSE(description.empty());
  LineBeamServices() = TLineBeamServices{};
}

}  // namespace
