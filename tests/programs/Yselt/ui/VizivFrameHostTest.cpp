/*
 * Puts eight layers of the input modes into one host and opens the drawing settings over them,
 * then checks the pages, the pictures and a change of setting. The constructor adds the layers,
 * links the section and plan partners, gives each its view and document, and registers the
 * settings with the desktop. The pages themselves come later, when the settings mode creates its
 * frame and calls AddPages, which is also when geometryPage is filled.
 */
#include "VizivFrameHost.h"
#include "VizivZ_Geometrie.h"
#include "VizivZ_Kridla.h"
#include "VizivZ_Material.h"
#include "VizivZ_StupneZakl.h"
#include "VizivZ_Zatizeni.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace yselttest;

// Every layer of the abutment's input modes in the main window's order, each bound to its view.
struct AllLayers {
  AllLayers() {
    geometriePudorys = host.AddLayer<TLayer_Viziv_Geometrie_Pudorys>();
    geometrieRez = host.AddLayer<TLayer_Viziv_Geometrie_Rez>();
    kridlaPudorys = host.AddLayer<TLayer_Viziv_Kridla_Pudorys>();
    kridlaRez = host.AddLayer<TLayer_Viziv_Kridla_Rez>();
    stupnePudorys = host.AddLayer<TLayer_Viziv_StupneZakl_Pudorys>();
    stupneRez = host.AddLayer<TLayer_Viziv_StupneZakl_Rez>();
    zatizeni = host.AddLayer<TLayer_Viziv_Zatizeni>();
    material = host.AddLayer<TLayer_Viziv_Material>();
    geometriePudorys->Rez = geometrieRez;
    geometrieRez->Pudorys = geometriePudorys;
    // Both wing layers name the section layer as their Rez, the section layer thus itself, while
    // Other points across to the partner.
    kridlaPudorys->Rez = kridlaRez->Rez = kridlaRez;
    kridlaPudorys->Other = kridlaRez, kridlaRez->Other = kridlaPudorys;
    stupnePudorys->Other = stupneRez, stupneRez->Other = stupnePudorys;
    // The list's element type is written out because the pointers have different classes and a
    // plain braced list would give the loop no common type.
    for (TLayer_Viziv* l : std::initializer_list<TLayer_Viziv*>{kridlaRez, stupneRez, zatizeni, material}) {
      l->View = &host.ViewRez;
      l->SetDocument(&host.Document);
    }
    for (TLayer_Viziv* l : std::initializer_list<TLayer_Viziv*>{kridlaPudorys, stupnePudorys}) {
      l->View = &host.ViewPudorys;
      l->SetDocument(&host.Document);
    }
    // Both geometry layers have their view before either is given the document, so neither meets a
    // partner without one.
    geometrieRez->View = &host.ViewRez;
    geometriePudorys->View = &host.ViewPudorys;
    geometrieRez->SetDocument(&host.Document);
    geometriePudorys->SetDocument(&host.Document);
    for (TQelNastaveni* s : std::initializer_list<TQelNastaveni*>{
             geometriePudorys->Settings.get(), geometrieRez->Settings.get(), kridlaPudorys->Settings.get(),
             kridlaRez->Settings.get(), zatizeni->Settings.get(), material->Settings.get(),
             stupnePudorys->Settings.get(), stupneRez->Settings.get()})
      host.Desktop.Add(s);
    // This runs while the settings frame is being created. It captures this object, which
    // therefore has to stay in place as long as the mode can be opened. The order of the calls is
    // the order of the tabs, after the global page.
    host.AddPages = [this](TSubForm_NastaveniKresby& F) {
      TQLBase* doc = &host.Document;
      geometryPage =
          F.AddPage<TSubForm_NastaveniViziv_GeometrieRez>(QString::fromUtf8("Geom. - řez"), geometrieRez, doc);
      F.AddPage<TSubForm_NastaveniViziv_GeometriePudorys>(QString::fromUtf8("Geom. - půdorys"), geometriePudorys, doc);
      F.AddPage<TSubForm_NastaveniViziv_KridlaRez>(QString::fromUtf8("Křídla - řez"), kridlaRez, doc);
      F.AddPage<TSubForm_NastaveniViziv_KridlaPudorys>(QString::fromUtf8("Křídla - půdorys"), kridlaPudorys, doc);
      F.AddPage<TSubForm_NastaveniViziv_StupneZaklPudorys>(QString::fromUtf8("Stupně zákl. - půdorys"),
                                                           stupnePudorys, doc);
      F.AddPage<TSubForm_NastaveniViziv_StupneZaklRez>(QString::fromUtf8("Stupně zákl. - řez"), stupneRez, doc);
      F.AddPage<TSubForm_NastaveniViziv_Zatizeni>(QString::fromUtf8("Zatížení"), zatizeni, doc);
      F.AddPage<TSubForm_NastaveniViziv_Material>(QString::fromUtf8("Materiál"), material, doc);
    };
  }
  void AddSteps() {
    TViziv_StupneZaklList& steps = host.Document.GetStupneZakl();
    steps.Add(new TViziv_StupneZakl);
    auto* second = new TViziv_StupneZakl;
    second->Tloustka = 0.6;
    steps.Add(second);
    host.Document.UpdateStepRects();
  }

  CzechTexts texts;
  TVizivFrameHost host;
  TLayer_Viziv_Geometrie_Pudorys* geometriePudorys;
  TLayer_Viziv_Geometrie_Rez* geometrieRez;
  TLayer_Viziv_Kridla_Pudorys* kridlaPudorys;
  TLayer_Viziv_Kridla_Rez* kridlaRez;
  TLayer_Viziv_StupneZakl_Pudorys* stupnePudorys;
  TLayer_Viziv_StupneZakl_Rez* stupneRez;
  TLayer_Viziv_Zatizeni* zatizeni;
  TLayer_Viziv_Material* material;
  TSubForm_NastaveniRadky* geometryPage = nullptr;
};

TEST(VizivFrameHost, TheDesktopShowsEveryPartInItsOwnViewAndEditsItsSettings) {
  AllLayers a;
  a.AddSteps();
  ASSERT_TRUE(a.host.SelectSettingsMode());
  auto* frame = static_cast<TSubForm_NastaveniKresby*>(a.host.Frame);
  // One global page plus the eight from AddPages makes nine, so index 1 is the first AddPage call
  // and index 6 the sixth.
  ASSERT_EQ(frame->PC_Nastaveni->count(), 9);
  EXPECT_EQ(frame->PC_Nastaveni->tabText(1), QString::fromUtf8("Geom. - řez"));
  EXPECT_EQ(frame->PC_Nastaveni->tabText(6), QString::fromUtf8("Stupně zákl. - řez"));

  // In the desktop mode every layer draws in its own colours: the structure, the wings and the
  // steps on both drawings, the bearing on the section only.
  const QImage section = a.host.Section({-8, -1, 6, 14});
  const QImage plan = a.host.Plan({-8, -2, 4, 8});
  const TColor structure = a.geometrieRez->Settings->BarvaKonstrukce, wings = a.kridlaRez->Settings->BarvaKridla,
               steps = a.stupneRez->Settings->BarvaStupnu;
  // The colours come from the section layers' settings but are looked for on the plan too, which
  // works only while the plan layers start with the same ones.
  for (TColor c : {structure, wings, steps}) {
    EXPECT_GT(walltest::CountColour(section, c), 0) << std::hex << c;
    EXPECT_GT(walltest::CountColour(plan, c), 0) << std::hex << c;
  }

  // A page's check box switches only the "always" byte, and the document remembers the change.
  TSubForm_NastaveniRadky* page = a.geometryPage;
  ASSERT_NE(page, nullptr);
  // Cleared here so that the flag found set below can come only from the click.
  a.host.Document.SetModified(false);
  QCheckBox* numbers = page->Checks[5];
  ASSERT_NE(numbers, nullptr);
  numbers->click();
  EXPECT_EQ(a.geometrieRez->Settings->CislaBodu, (TDrawFlags{true, false}));
  EXPECT_TRUE(a.host.Document.GetModified());
  ASSERT_NE(page->FE_TlCary, nullptr);
}

}  // namespace
