/*
 * Describes the program's main window as data and hands it, with a set of callbacks, to the shared
 * window base. The constructor builds the mode table and the hooks, and the base then reaches the
 * document only through those hooks. SetDocument is the single place where the owned document is
 * replaced: it leaves the current mode, swaps the document, redraws, and for a non-null document
 * reconnects change notification and enters a mode. Each mode gets the same empty frame, which
 * differs only in its caption.
 */
#include "BrenzoZ_Main.h"

#include "Brenzo_Base.h"
#include "GDESchem.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"

#include <QDockWidget>
#include <QVBoxLayout>

namespace velt::brenzo {

namespace {

constexpr char kUnit[] = "BrenzoZ_Main";

// The mode table: the topology panel (0) and the stage panel (1), each in its order, with a gap
// where the panel has its separator. A mode of both panels has a button in each.
TProgramWindowKind BrenzoWindowKind() {
  // Rows that stop after four values keep the defaults of the remaining fields; the rows for the
  // stage panel spell out false and the panel index 1. So kModeDesktop appears twice, as
  // ToolbarButton971 in panel 0 and as TB_Desktop in panel 1. Separator rows carry null names, so
  // a reader of the table must test the mode before using the strings.
  TProgramWindowKind kind;
  kind.Modes = {
      {kModeDesktop, "ToolbarButton971", "Desktop", "Desktop1"},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy"},
      {kModeTuhaTelesa, "TB_TuhaTelesa", "Tuhá tělesa", "MI_Data_TuhaTelesa"},
      {kModeRozhrani, "TB_Rozhrani", "Rozhraní", "MI_Data_Rozhrani"},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "Piazen1"},
      {kModeVolneUzly, "TB_VolneUzly", "Uzly", "MI_Data_VolneUzly"},
      {kModeVolneLinie, "TB_VolneLinie", "Linie", "MI_Data_VolneLinie"},
      {kModeZahusUzlu, "TB_ZahusUzlu", "Zahuš. uzlů", "MI_Data_ZahusUzlu"},
      {kModeZahusLinii, "TB_ZahusLinii", "Zahuš. linií", "MI_Data_ZahusLinii"},
      {kModeDediraPrvky, "TB_DediraPrvky", "Nosníky", "MI_Data_Dediray"},
      {kModeKontakty, "TB_Kontakty", "Kontakty", "MI_Data_Kontakty"},
      {kModeOkrajPodm, "TB_OkrajPodm", "Okr. podm.", "MI_Data_OkrajPodminky"},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeGenerace, "TB_Generace", "Gener. sítě", "Nastaven1"},
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_DataFaze_Desktop", false, 1},
      {kModeSeparator, nullptr, nullptr, nullptr, false, 1},
      {kModeAktivace, "TB_Aktivace", "Aktivace", "MI_DataFaze_Aktivace", false, 1},
      {kModeOblasti, "TB_Oblasti", "Přiřazení", "MI_DataFaze_Prirazeni", false, 1},
      {kModeKotvy, "TB_Kotvy", "Kotvy", "MI_DataFaze_Kotvy", false, 1},
      {kModeRozpery, "TB_Rozpery", "Rozpěry", "MI_DataFaze_Rozpery", false, 1},
      {kModeGeoverizay, "TB_Geoverizay", "Geovýztuhy", "MI_DataFaze_Geoverizay", false, 1},
      {kModeDediraPrvkyFaze, "TB_DediraPrvkyFaze", "Nosníky", "MI_DataFaze_Dediray", false, 1},
      {kModeKontaktyFaze, "TB_KontaktyFaze", "Kontakty", "MI_DataFaze_Kontakty", false, 1},
      {kModeOkrajPodmFaze, "TB_OkrajPodmFaze", "Okr. podm.", "MI_DataFaze_OkrPodminky", false, 1},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_DataFaze_Pritizeni", false, 1},
      {kModeVoda, "TB_Voda", "Voda", "MI_DataFaze_Voda", false, 1},
      {kModeSeparator, nullptr, nullptr, nullptr, false, 1},
      {kModeVypocet, "TB_Vypocet", "Výpočet", "MI_Vypocet_Vypocet", false, 1},
      {kModeDaridovuv, "TB_Daridovuv", "Daridovuv", "MI_Vypocet_Daridovuv", false, 1},
  };
  // The position here is the panel index used by the mode rows and by ModeDocks in the
  // constructor. Swapping the two entries would put the stage modes into the topology panel.
  kind.Panels = {
      {"TW_Topologie", "Topologie", nullptr, "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Topologie", "&Topologie"},
      {"TW_MKP", "Data", nullptr, "MI_DataFaze", "Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"},
  };
  kind.MenuBarName = "MM_MKP";
  kind.AboutName = "MI_Napoveda_OBrenzo";
  kind.AboutCaption = "O aplikaci...";
  kind.AppName = kBrenzoAppName;
  // The values are positional, so their order must follow the fields of TFileSideKind. The class
  // given here matches the type to which the SetDocument hook casts.
  kind.File = TFileSideKind{kBrenzoFileKind,
                            kBrenzoFileVersion,
                            TBrenzoBase::StaticClass(),
                            "qmk",
                            "",
                            "Soubory QEL MKP (*.qmk)|*.qmk",
                            "Soubory QEL MKP (*.qmk)|*.qmk",
                            kBrenzoAppName,
                            "",
                            kUnit,
                            0,
                            ""};
  kind.StageCaption = "Seznam fází budování";
  kind.StageLabel = " Fáze budování: ";
  kind.CoordinatePanels = true;
  return kind;
}

// A mode's frame until the mode has its own: empty, under the mode's caption.
class TEmptyFrame : public QWidget {
 public:
  // The parent owns the frame, and the layout installs itself on the frame because it is
  // constructed with it.
  TEmptyFrame(QWidget* Parent, const QString& Caption) : QWidget(Parent) {
    setObjectName(QStringLiteral("SubForm_Empty"));
    setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
  }
};

}  // namespace

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  TFileSideHooks hooks;
  // The pointer is only lent. It is null until a document is set, and it goes stale once
  // SetDocument replaces the document.
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    // Ownership passes through release() into the typed pointer. The cast is unchecked, so it
    // relies on the document really being a TBrenzoBase; null stays null.
    SetDocument(std::unique_ptr<TBrenzoBase>(static_cast<TBrenzoBase*>(Document.release())));
  };
  hooks.NewDocument = [] { return std::unique_ptr<TQLBase>(std::make_unique<TBrenzoBase>()); };
  // No old data come to this program.
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView}, GDESchema);
    RefreshSchema();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The largest frame of the modes.
  CreateWindowParts(BrenzoWindowKind(), std::move(hooks), {900}, {240});
  // The indices follow the order of kind.Panels.
  TW_Topologie = ModeDocks[0];
  TW_MKP = ModeDocks[1];
}

// Runs in this destructor's body, while FDocument and the other members that the hooks reach
// through this still exist.
TForm_Main::~TForm_Main() { CloseWindowParts(); }

void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  // The cast holds because the class requested is the one cast to. The member hides the global of
  // the same name, hence the :: in the next assignment.
  LayerCommon = static_cast<TLayer_Common*>(layers.AddLayer(TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  Desktop->Add(LayerCommon->Settings.get());
}

QWidget* TForm_Main::CreateFrame(std::int32_t Mode, QWidget* Parent) { return new TEmptyFrame(Parent, ModeCaption(Mode)); }

void TForm_Main::SetDocument(std::unique_ptr<TBrenzoBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  // The previous document is destroyed here, so nothing may still hold a pointer to it.
  FDocument = std::move(Document);
  TBrenzoBase* doc = FDocument.get();
  ApplyPaperColor({SchemaView}, GDESchema);
  RefreshSchema();
  // With null the window has already been redrawn without a document, and no mode is entered.
  if (!doc) return;
  doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  // The callback reports only later changes, so the initial state is shown by a direct call.
  DocumentModifiedChanged();
  RebuildStageButtons();
  // Clicking the button takes the same path as a user's choice, and it comes last so that the mode
  // opens on the new document.
  ModeButtons[kModeRozhrani]->click();
}

}  // namespace velt::brenzo
