// The point structures: the dialog over a terrain model of planes (heights, thicknesses and water
// depth worked out from the planes), its proposals and checks, the analysis files kept or voided
// by an edit, the neighbour buttons, the panel's delete; the twin dialog on a line and the
// reference borehole dialog on a linear structure's working copy.
#include "RiruzZ_Dlg_1RariruNaLinii.h"
#include "RiruzZ_Dlg_1RariruStavba.h"
#include "RiruzZ_Dlg_VztaznyVrt.h"
#include "RiruzZ_SubForm_BodoveStavby.h"

#include "../data/TerrainTempDir.h"
#include "Atlas_Engine.h"
#include "KVTypes.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "Riruz_Connect.h"
#include "Riruz_Stavby.h"
#include "RiruzZ_Util.h"
#include "TerrainPanelTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>

using namespace velt::riruz;

namespace {

// The model: the terrain 100 + 0.1 x, the interfaces 5 m and then 3 + 0.2 y m deeper, the first
// water table 2 m below the terrain; no height beyond x = 8.
double Teren(double X, double) { return 100 + 0.1 * X; }
// Both interfaces hang from Teren, so X cancels out of the thicknesses: the first layer is 5 m
// everywhere and the second depends on Y alone, 3 m at Y = 0 and 5 m at Y = 10.
double Rozhrani1(double X, double Y) { return Teren(X, Y) - 5; }
double Rozhrani2(double X, double Y) { return Rozhrani1(X, Y) - (3 + 0.2 * Y); }

// Fixture in which a test's dialogs, the panel and the fake height engine work on one document.
// data is declared before panel, so the panel is destroyed while the document it was given still
// exists.
class PointStructures : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    RegisterTerrainClasses();
    CreateTempDir();
    // Add takes the front of ProgramyRariru(), which must not be empty, so the programs are loaded
    // before a test adds a structure.
    NactiProgramy();
    // Three here matches the three surfaces reported by the fake engine; the dialog then shows two
    // thicknesses, one between each pair of neighbouring surfaces.
    data.SetPocetVrstev(3);
    // The working window reaches X = 10 while the model ends at X = 8, so a point such as (9, 1)
    // passes the window check and still has no heights.
    data.PracovniOknoMin = {-10, -10};
    data.PracovniOknoMax = {10, 10};
    data.ModelVygenerovan = true;
    TAtlasEngineCalls fake;
    fake.LibraryLoaded = [] { return true; };
    // Any path opens as model 1, so no model file has to exist on disk.
    fake.OpenModel = [](const std::string&, const std::string&) { return 1; };
    fake.CloseModel = [](std::int32_t) {};
    fake.SurfaceCount = [](std::int32_t, std::int32_t& S, std::int32_t& W) {
      S = 3;
      W = 1;
    };
    // The engine takes Y before X, the plane functions X before Y. Mixing the two up would go
    // unnoticed only at points with X equal to Y.
    fake.SurfaceHeightAt = [](std::int32_t, std::int32_t Surface, double Y, double X, double& Z) {
      // The limit is exclusive: X = 8 still has heights. Past it Z is left as it was, and only the
      // returned code tells that there is none.
      if (X > 8) return kAtlasNoHeight;
      switch (Surface) {
        case 1: Z = Teren(X, Y); break;
        case 2: Z = Rozhrani1(X, Y); break;
        case 3: Z = Rozhrani2(X, Y); break;
        // Surfaces 1 to 3 are the terrain and the two interfaces; whatever other number is asked
        // for gets the water table.
        default: Z = Teren(X, Y) - 2; break;
      }
      return kAtlasOk;
    };
    SetAtlasEngine(fake);
    panel.NastavData(&data);
  }
  void TearDown() override {
    // The engine table is set from outside the fixture and would outlast it, so an empty one
    // replaces the fake.
    SetAtlasEngine({});
    // The structures refer to entries of the program list through Info->Program, so they are
    // removed before the list is released.
    data.BodoveStavby->Clear();
    UvolniProgramy();
    RemoveTempDir();
    TerrainTempDir::TearDown();
  }
  // Puts a structure straight into the document without the dialog's checks, so the caller chooses
  // a free number. The list takes the pointer over, and the returned one is good only until the
  // structure is removed or the list cleared.
  TTRRariruStavba* Add(std::int32_t Number, double X, double Y, double Srovnavaci = 0) {
    auto* s = new TTRRariruStavba(&data, data.PocetVrstev());
    s->Cislo = Number;
    s->Nazev = "S" + std::to_string(Number);
    s->Bod = {X, Y, Teren(X, Y)};
    s->SrovnavaciVyska = Srovnavaci;
    s->Info->Program = ProgramyRariru().front();
    s->Info->NazevProgramu = s->Info->Program->AppName;
    data.BodoveStavby->Add(s);
    // The structure was added without the panel's part in it, so the panel is given the document
    // again to show it.
    panel.NastavData(&data);
    return s;
  }
  // Mode 1 opens the dialog for a new structure, mode 2 for an edit. Index is the position in the
  // list counted from 1, not the structure's number, and is set before Inicializuj, which loads
  // that item.
  std::unique_ptr<TDlg_1RariruStavba> Dialog(std::int32_t Mode, std::int32_t Index = 0) {
    auto d = std::make_unique<TDlg_1RariruStavba>(data, &panel);
    d->IndexPolozky = Index;
    d->Inicializuj(Mode, TXYPt{0, 0});
    d->show();
    return d;
  }
  // The handler is called by hand once both fields hold their text, so the heights are worked out
  // for the new pair and not for a new X with the old Y.
  static void Place(TDlg_1RariruStavba& D, const char* X, const char* Y) {
    D.FE_X->setText(X);
    D.FE_Y->setText(Y);
    D.FE_XYChangedValue();
  }
  // The temporary stream closes at the end of its statement, so the file is complete on disk
  // before its path is handed out.
  std::string File(const char* Name) {
    const std::string f = (dir_ / Name).string();
    std::ofstream(f) << "x";
    return f;
  }
  TTRData data;
  TSubForm_BodoveStavby panel;
  AnsweredBoxes boxes;
};

TEST_F(PointStructures, HeightsAtAPointFollowThePlanes) {
  auto d = Dialog(1);
  Place(*d, "4", "5");
  EXPECT_TRUE(d->VyskyDefinovany);
  EXPECT_DOUBLE_EQ(d->FE_Z->Value(), 100.4);
  ASSERT_EQ(d->Stavba->Mocnosti->GetCount(), 2);
  EXPECT_NEAR(Mocnost(*d->Stavba->Mocnosti, 1), 5.0, 1e-12);
  // At Y = 5 the second layer is 3 + 1 = 4 m; the tolerance absorbs the rounding from subtracting
  // two heights near 100.
  EXPECT_NEAR(Mocnost(*d->Stavba->Mocnosti, 2), 3 + 0.2 * 5, 1e-12);
  EXPECT_EQ(d->CG_Vrstvy->Rows().Count(), 2);
  // The water depth shows only for a document with that level and a borehole.
  EXPECT_TRUE(d->FE_HPVVypoctova_1->IsEmpty());
  data.HPV1 = true;
  AddBorehole(data, 1, 0, 0, 100);
  Place(*d, "4", "6");
  // The fake water table runs parallel to the terrain, so the depth is 2 m at every point with
  // heights, and the move from Y = 5 to 6 does not alter it.
  EXPECT_NEAR(d->FE_HPVVypoctova_1->Value(), 2.0, 1e-12);
  EXPECT_TRUE(d->FE_HPVVypoctova_2->IsEmpty());
  // Off the model's mesh nothing is known.
  EXPECT_NE(d->VyskyVBode(9, 0), 0);
  // X = 9 lies past the fake's limit of 8: the call returns a non-zero code and drops the flag
  // that the earlier point had set.
  EXPECT_FALSE(d->VyskyDefinovany);
}

TEST_F(PointStructures, ANewStructureProposesItsNumberAndReferenceHeight) {
  {
    auto d = Dialog(1);
    EXPECT_EQ(d->windowTitle(), "Nová bodová stavba");
    EXPECT_EQ(d->IE_Cislo->Value(), 1);
    // No structure exists and no point is entered yet, so there is neither an earlier reference
    // height nor a terrain height to propose.
    EXPECT_DOUBLE_EQ(d->FE_SrovnavaciVyska->Value(), 0);
    EXPECT_TRUE(d->FE_X->IsEmpty());
    EXPECT_FALSE(d->Buttons.OK->isVisibleTo(d.get()));
    EXPECT_FALSE(panel.BB_Editovat->isEnabled());
    EXPECT_EQ(panel.LA_Pocet->text(), "Počet : 0");
  }
  {
    // From the scene the picked point is known, and so are the heights there.
    TDlg_1RariruStavba d(data, &panel);
    // Set before Inicializuj, which then takes the passed point as the structure's place. Without
    // the flag the point is ignored, as the empty X field above shows for (0, 0).
    d.ZeSceny = true;
    d.Inicializuj(1, TXYPt{2, 3});
    EXPECT_EQ(d.TE_Nazev->text(), "Bodová st. číslo 1");
    EXPECT_DOUBLE_EQ(d.FE_SrovnavaciVyska->Value(), Teren(2, 3));
  }
  Add(1, 0, 0);
  Add(2, 1, 0);
  // Only the last structure has a reference height other than 0, so the 7.5 proposed next must
  // come from it.
  Add(5, 2, 0, 7.5);
  auto d = Dialog(1);
  EXPECT_DOUBLE_EQ(d->FE_SrovnavaciVyska->Value(), 7.5);
  d->IE_Cislo->SetValue(3);
  d->TE_Nazev->setText("Tři");
  Place(*d, "1", "1");
  d->BB_PridejClick();
  ASSERT_EQ(Numbers(*data.BodoveStavby), (std::vector<std::int32_t>{1, 2, 3, 5}));
  // After 3 is stored the dialog offers 4, the free number between 3 and 5, and not 6 past the
  // highest.
  EXPECT_EQ(d->IE_Cislo->Value(), 4);
  EXPECT_EQ(data.PosledniCisla[3], 3);
  EXPECT_EQ(panel.CG_BodoveStavby->Rows().Count(), 4);
  // GetItem counts from 1, and the list is kept sorted by number, so the structure added last is
  // at position 3 and not at the end.
  const auto* s = static_cast<const TTRRariruStavba*>(data.BodoveStavby->GetItem(3));
  EXPECT_DOUBLE_EQ(s->Bod.Z, Teren(1, 1));
  EXPECT_EQ(s->Info->NazevProgramu, ProgramyRariru().front()->AppName);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
}

TEST_F(PointStructures, AddChecksStopAtTheFirstFailure) {
  Add(1, 0, 0);
  // Some rows break two rules to fix the order of the checks: number 1 is taken in the last three,
  // yet the empty name and the missing heights are reported before it.
  struct Case {
    const char* x;
    const char* y;
    const char* name;
    std::int32_t number;
    std::string message;
  } cases[] = {
      {"", "1", "A", 2, "Souřadnice X: Data nejsou správně zadána."},
      {"10.01", "1", "A", 2,
       "X-ová souřadnice bodové stavby přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>."},
      {"1", "-10.5", "A", 2,
       "Y-ová souřadnice bodové stavby přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>."},
      {"1", "1", "", 1, "Nebyl zadán název bodové stavby."},
      {"9", "1", "A", 1, "Alespoň jedna z výšek není definována (bod leží mimo síť nebo v ostrově/obalu)."},
      {"1", "1", "A", 1, "Bodová stavba číslo 1 již existuje!"},
  };
  for (const Case& c : cases) {
    auto d = Dialog(1);
    d->TE_Nazev->setText(c.name);
    d->IE_Cislo->SetValue(c.number);
    Place(*d, c.x, c.y);
    // Emptied after the fields are filled, so that Last() can only return what the click itself
    // reported.
    boxes.texts.clear();
    d->BB_PridejClick();
    EXPECT_EQ(boxes.Last(), c.message) << c.x << " " << c.y;
    EXPECT_EQ(data.BodoveStavby->GetCount(), 1);
    // A refused add leaves the entries in the dialog, so the user can correct the one at fault.
    EXPECT_EQ(d->TE_Nazev->text(), c.name);
  }
  // The window's edges themselves are inside.
  auto d = Dialog(1);
  d->TE_Nazev->setText("Hrana");
  Place(*d, "-10", "10");
  // The right edge moves in to 8 because the model has no heights beyond it: at X = 10 the missing
  // heights would refuse the point although the window allows it.
  data.PracovniOknoMax = {8, 10};
  Place(*d, "8", "10");
  boxes.texts.clear();
  d->BB_PridejClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  EXPECT_EQ(data.BodoveStavby->GetCount(), 2);
}

TEST_F(PointStructures, AnEditVoidsTheAnalysisOnlyWhenThePlaceOrReferenceChanges) {
  struct Case {
    const char* what;
    std::function<void(TDlg_1RariruStavba&)> change;
    bool voided;
  } cases[] = {
      {"name", [](TDlg_1RariruStavba& D) { D.TE_Nazev->setText("Nový název"); }, false},
      {"X", [](TDlg_1RariruStavba& D) { Place(D, "3", "1"); }, true},
      {"reference height", [](TDlg_1RariruStavba& D) { D.FE_SrovnavaciVyska->SetValue(4); }, true},
      // Read without a program, the structure gets the list's first one.
      {"program", [](TDlg_1RariruStavba&) {}, true},
  };
  for (const Case& c : cases) {
    data.BodoveStavby->Clear();
    TTRRariruStavba* s = Add(1, 1, 1);
    // what is a char pointer; comparing it with a std::string compares the text, where two bare
    // pointers would compare addresses.
    if (c.what == std::string("program")) s->Info->Program = nullptr;
    const std::string dat = File("~TD1"), out = File("~TV1");
    s->Info->SouborDat = dat;
    s->Info->SouborVystupu = out;
    // A state other than 0, so that the reset to 0 by a voiding edit can be told from a state that
    // was never set.
    s->Info->Stav = 1;
    // Cleared after the setup, so that a set flag at the end comes from the dialog.
    data.SetModified(false);
    auto d = Dialog(2, 1);
    EXPECT_EQ(d->windowTitle(), "Editace bodové stavby");
    c.change(*d);
    d->ZmenaPopisu = c.what == std::string("name");
    // Pokracovani tells the close query what follows the save: 0 closes the dialog, 1 goes to the
    // previous structure, 2 to the next one.
    d->Pokracovani = 0;
    EXPECT_TRUE(d->FormCloseQuery()) << c.what << boxes.Last();
    EXPECT_TRUE(data.GetModified()) << c.what;
    EXPECT_EQ(std::filesystem::exists(dat), !c.voided) << c.what;
    EXPECT_EQ(std::filesystem::exists(out), !c.voided) << c.what;
    EXPECT_EQ(s->Info->Stav, c.voided ? 0 : 1) << c.what;
  }
}

TEST_F(PointStructures, EditNumberAndNeighbours) {
  Add(1, 0, 0);
  Add(2, 1, 0);
  Add(5, 2, 0);
  // Position 3 holds structure 5, the last of the list, hence the disabled button for the next
  // one.
  auto d = Dialog(2, 3);
  EXPECT_FALSE(d->Buttons.OK_Next->isEnabled());
  EXPECT_TRUE(d->Buttons.OK_Prev->isEnabled());
  // Its own number passes; another structure's does not.
  d->IE_Cislo->SetValue(2);
  EXPECT_FALSE(d->FormCloseQuery());
  EXPECT_EQ(boxes.Last(), "Bodová stavba číslo 2 již existuje!");
  // A new number re-sorts the list; OK + Další on the last stays on it.
  d->IE_Cislo->SetValue(0 + 9);
  d->Pokracovani = 2;
  // False does not mean a refusal here: the edit is stored, as the new order of numbers shows, but
  // the dialog stays open to go on.
  EXPECT_FALSE(d->FormCloseQuery());
  EXPECT_EQ(Numbers(*data.BodoveStavby), (std::vector<std::int32_t>{1, 2, 9}));
  EXPECT_EQ(d->IndexPolozky, 3);
  EXPECT_EQ(d->IE_Cislo->Value(), 9);
  EXPECT_FALSE(d->Buttons.OK_Next->isEnabled());
  // OK + Před moves to the neighbour and loads it.
  d->Pokracovani = 1;
  EXPECT_FALSE(d->FormCloseQuery());
  EXPECT_EQ(d->IndexPolozky, 2);
  EXPECT_EQ(d->IE_Cislo->Value(), 2);
  EXPECT_EQ(d->TE_Nazev->text(), "S2");
  // Grid rows count from 0 and list positions from 1, so position 2 is row 1.
  EXPECT_EQ(panel.FocusedRow(), 1);
}

TEST_F(PointStructures, DeletingMarkedStructuresKeepsTheRestInOrder) {
  for (std::int32_t n : {1, 2, 3, 4, 5, 6}) Add(n, n, 0);
  // Three neighbours are marked because each removal shifts the items behind it; a forward loop
  // that ignored the shift would leave structure 3 behind.
  for (std::int32_t i : {2, 3, 4}) static_cast<TTRBase*>(data.BodoveStavby->GetItem(i))->Oznaceny = true;
  boxes.answers = {velt::mrNo};
  panel.BB_OdstranitClick();
  EXPECT_EQ(data.BodoveStavby->GetCount(), 6);
  EXPECT_FALSE(data.Mazani);
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit označené bodové stavby?");
  // The one queued answer was used up by the first click, so this one gets the default answer of
  // the boxes, which lets the deletion go ahead.
  panel.BB_OdstranitClick();
  EXPECT_EQ(Numbers(*data.BodoveStavby), (std::vector<std::int32_t>{1, 5, 6}));
  EXPECT_EQ(panel.CG_BodoveStavby->Rows().Count(), 3);
  EXPECT_EQ(panel.LA_Pocet->text(), "Počet : 3");
  EXPECT_TRUE(data.GetModified());
  EXPECT_FALSE(data.Mazani);
}

// ---- On a line ------------------------------------------------------------------------------------

class StructuresOnALine : public PointStructures {
 protected:
  void SetUp() override {
    // The base part comes first: the line and its points are built on data, which must already
    // have its layers and registered classes.
    PointStructures::SetUp();
    linie = std::make_unique<TTRLiniovaStavba>(&data);
    // An axis (0, 0) - (3, 4) - (3, 10): 5 m, then 6 m.
    for (auto [n, x, y] : {std::tuple{1, 0.0, 0.0}, std::tuple{2, 3.0, 4.0}, std::tuple{3, 3.0, 10.0}}) {
      auto* b = new TTRBodTerenu(&data);
      b->Cislo = n;
      b->Bod = {x, y, 0};
      linie->BodyLinie->Add(b);
    }
  }
  // Hides the point structures' Dialog, so tests of this fixture open the twin for a line. The
  // host passes the grid to be filled and a callback whose calls zmeny counts.
  std::unique_ptr<TDlg_1RariruNaLinii> Dialog(std::int32_t Mode, std::int32_t Index = 0) {
    auto d = std::make_unique<TDlg_1RariruNaLinii>(data, *linie, TLinieDialogHost{nullptr, &grid, [this] { ++zmeny; }});
    d->IndexPolozky = Index;
    d->Inicializuj(Mode);
    d->show();
    return d;
  }
  static void Offset(TDlg_1RariruNaLinii& D, const char* Text) {
    D.FE_RelativeOffset->setText(Text);
    D.FE_RelativeOffsetChangedValue();
  }
  // Refers to data; as a member of the derived class it is destroyed before the document.
  std::unique_ptr<TTRLiniovaStavba> linie;
  TCellGrid grid;
  int zmeny = 0;
};

TEST_F(StructuresOnALine, TheDistanceAlongTheAxisPlacesTheStructure) {
  auto d = Dialog(1);
  EXPECT_EQ(d->windowTitle(), "Nová bodová stavba na linii");
  EXPECT_EQ(d->IE_Cislo->Value(), 1);
  // At distance 0 the heights are known: the reference height proposes the terrain there.
  EXPECT_DOUBLE_EQ(d->FE_SrovnavaciVyska->Value(), Teren(0, 0));
  // Half of the first 5 m stretch, so the point is halfway to (3, 4): (1.5, 2), with the terrain
  // at 100 + 0.15.
  Offset(*d, "2.5");
  EXPECT_DOUBLE_EQ(d->FE_X->Value(), 1.5);
  EXPECT_DOUBLE_EQ(d->FE_Y->Value(), 2.0);
  EXPECT_DOUBLE_EQ(d->FE_Z->Value(), 100.15);
  // The first stretch uses up 5 m and the remaining 3 m run along Y from (3, 4), which gives (3,
  // 7).
  Offset(*d, "8");
  EXPECT_DOUBLE_EQ(d->FE_X->Value(), 3.0);
  EXPECT_DOUBLE_EQ(d->FE_Y->Value(), 7.0);
  EXPECT_NEAR(Mocnost(*d->Stavba->Mocnosti, 2), 3 + 0.2 * 7, 1e-12);
  d->TE_Nazev->setText("Na ose");
  d->BB_PridejClick();
  ASSERT_EQ(linie->BodoveNaLinii->GetCount(), 1);
  EXPECT_EQ(grid.Rows().Count(), 1);
  // One call in all for opening the dialog, two moves and the add.
  EXPECT_EQ(zmeny, 1);
  EXPECT_EQ(d->IE_Cislo->Value(), 2);
  EXPECT_EQ(data.PosledniCisla[4], 1);
  const auto* s = static_cast<const TTRRariruNaLinii*>(linie->BodoveNaLinii->GetItem(1));
  EXPECT_DOUBLE_EQ(s->PosunNaLinii, 8);
  EXPECT_EQ(s->Linie, linie.get());
  // Past the axis's end no height is known.
  Offset(*d, "11.5");
  // The axis is 5 + 6 = 11 m long, so 11.5 has no point on it to take heights at.
  EXPECT_FALSE(d->VyskyDefinovany);
}

TEST_F(StructuresOnALine, ANegativeDistanceAndADoubleNumberAreRefused) {
  auto d = Dialog(1);
  d->TE_Nazev->setText("A");
  // The handler is left out on purpose of the check: the click on its own has to refuse the
  // distance.
  d->FE_RelativeOffset->setText("-1");
  d->BB_PridejClick();
  EXPECT_EQ(linie->BodoveNaLinii->GetCount(), 0);
  EXPECT_FALSE(boxes.texts.empty());
  Offset(*d, "1");
  d->BB_PridejClick();
  ASSERT_EQ(linie->BodoveNaLinii->GetCount(), 1);
  // The add has moved the proposal on, so the taken number is entered again by hand.
  d->IE_Cislo->SetValue(1);
  d->TE_Nazev->setText("B");
  d->BB_PridejClick();
  EXPECT_EQ(boxes.Last(), "Bodová stavba na linii číslo 1 již existuje!");
  // Numbers are unique per line: another line's structure 1 is no obstacle.
  TTRLiniovaStavba other(&data);
  auto* b = new TTRBodTerenu(&data);
  b->Bod = {0, 0, 0};
  other.BodyLinie->Add(b);
  b = new TTRBodTerenu(&data);
  b->Bod = {1, 0, 0};
  other.BodyLinie->Add(b);
  TDlg_1RariruNaLinii o(data, other, {});
  o.Inicializuj(1);
  // The first line already has a structure 1, so a proposal counted over the whole document would
  // be 2.
  EXPECT_EQ(o.IE_Cislo->Value(), 1);
}

TEST_F(StructuresOnALine, AnEditOfTheNameKeepsTheAnalysisAndOfTheDistanceVoidsIt) {
  for (bool moved : {false, true}) {
    linie->BodoveNaLinii->Clear();
    auto* s = new TTRRariruNaLinii(&data, data.PocetVrstev(), linie.get());
    s->Cislo = 1;
    s->Nazev = "A";
    s->PosunNaLinii = 1;
    // A program is assigned because, as with the point structures, filling in a missing one could
    // void the analysis and blur what the name edit does.
    s->Info->Program = ProgramyRariruNaLinii().front();
    const std::string dat = File("~TD2");
    s->Info->SouborDat = dat;
    s->Info->Stav = 1;
    linie->BodoveNaLinii->Add(s);
    data.SetModified(false);
    auto d = Dialog(2, 1);
    EXPECT_DOUBLE_EQ(d->FE_X->Value(), s->Bod.X);
    if (moved)
      Offset(*d, "2");
    else
      d->TE_Nazev->setText("B");
    d->Pokracovani = 0;
    EXPECT_TRUE(d->FormCloseQuery()) << boxes.Last();
    EXPECT_TRUE(data.GetModified());
    EXPECT_EQ(std::filesystem::exists(dat), !moved);
    EXPECT_EQ(s->Info->Stav, moved ? 0 : 1);
  }
}

// ---- Reference boreholes ------------------------------------------------------------------------------

class ReferenceBoreholes : public StructuresOnALine {
 protected:
  void SetUp() override {
    StructuresOnALine::SetUp();
    // The line (0, 0) - (10, 0).
    static_cast<TTRBodTerenu*>(linie->BodyLinie->GetItem(2))->Bod = {10, 0, 0};
  }
  std::unique_ptr<TDlg_TR_VztaznyVrt> Dialog(std::int32_t Mode, std::int32_t Index = 0) {
    auto d = std::make_unique<TDlg_TR_VztaznyVrt>(data, *linie, TLinieDialogHost{nullptr, &grid, [this] { ++zmeny; }});
    d->IndexPolozky = Index;
    d->NastavDialog(Mode);
    return d;
  }
};

TEST_F(ReferenceBoreholes, AProjectionInsideTheLineIsReferred) {
  // The document has no borehole yet, so opening the dialog is enough to raise the message.
  Dialog(1);
  EXPECT_EQ(boxes.Last(), "Vrt s tímto číslem neexistuje!");
  // The foot of (5, 5) on the line is (5, 0): 5 m along it and 5 m away from it.
  AddBorehole(data, 4, 5, 5, 300);
  AddBorehole(data, 6, 0, -3, 0);
  AddBorehole(data, 7, 10, 2, 0);
  AddBorehole(data, 8, 10.5, 1, 0);
  boxes.texts.clear();
  auto d = Dialog(1);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  EXPECT_EQ(d->IE_CisloVrtu->Value(), 4);
  EXPECT_DOUBLE_EQ(d->FE_KolmaVzdalenost->Value(), 5.0);
  d->BB_PridejClick();
  ASSERT_EQ(linie->VztazneVrty->GetCount(), 1);
  const auto* r = static_cast<const TTRVztaznyVrt*>(linie->VztazneVrty->GetItem(1));
  EXPECT_DOUBLE_EQ(r->KolmaVzdalenost, 5.0);
  EXPECT_DOUBLE_EQ(r->VztaznaVzdalenost, 5.0);
  EXPECT_FALSE(r->Strana);  // left of the line's direction
  EXPECT_EQ(grid.Rows().Count(), 1);
  // Feet exactly on A and on B are inside; one beyond B is not; a borehole referred already is
  // refused.
  struct Case {
    std::int32_t number;
    std::string message;
    double along;
  } cases[] = {{6, "", 0.0}, {7, "", 10.0}, {8, "Vrt se nenachází v kolmém průmětu na linii!", 0},
               {4, "Vrt s tímto číslem se již v seznamu vztažných vrtů nachází!", 0}};
  for (const Case& c : cases) {
    boxes.texts.clear();
    // A new reference goes to the end of the list, so after an accepted add it is found at
    // position before + 1.
    const std::int32_t before = linie->VztazneVrty->GetCount();
    d->IE_CisloVrtu->SetValue(c.number);
    d->BB_PridejClick();
    EXPECT_EQ(boxes.Last(), c.message) << c.number;
    EXPECT_EQ(linie->VztazneVrty->GetCount(), before + (c.message.empty() ? 1 : 0)) << c.number;
    if (c.message.empty()) {
      EXPECT_DOUBLE_EQ(static_cast<const TTRVztaznyVrt*>(linie->VztazneVrty->GetItem(before + 1))->VztaznaVzdalenost,
                       c.along);
    }
  }
  // An edit confirmed unchanged passes; another referred number does not.
  auto e = Dialog(2, 1);
  e->Pokracovani = 0;
  EXPECT_TRUE(e->FormCloseQuery());
  // Position 1 refers to borehole 4, while 6 belongs to the reference added after it.
  e->IE_CisloVrtu->SetValue(6);
  EXPECT_FALSE(e->FormCloseQuery());
  EXPECT_EQ(boxes.Last(), "Vrt s tímto číslem se již v seznamu vztažných vrtů nachází!");
}

TEST_F(ReferenceBoreholes, AxisPointsCloserThanOneCentimetreAcceptNone) {
  // The two points are about 0.007 m apart. The foot of the borehole falls some 30 percent along
  // the stretch, so only the length limit can refuse it.
  static_cast<TTRBodTerenu*>(linie->BodyLinie->GetItem(2))->Bod = {0.005, 0.005, 0};
  AddBorehole(data, 1, 0.002, 0.001, 0);
  auto d = Dialog(1);
  d->BB_PridejClick();
  EXPECT_EQ(boxes.Last(), "Vrt se nenachází v kolmém průmětu na linii!");
  EXPECT_EQ(linie->VztazneVrty->GetCount(), 0);
}

}  // namespace
