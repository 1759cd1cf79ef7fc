// Every button of every frame of the program windows is pressed, as a user presses it: each mode's
// frame is entered and each visible, enabled push or tool button in it clicked (in the plate
// program, which has no frames, the buttons of its input panel, its table window and its input
// view in each mode). A button either acts or is disabled: the press opens a window (a dialog, a
// preview, a popup: the test closes it again), changes something (the document's modified mark,
// the frame, the mode or the drawing) or shows a message. A button that does none of these is a
// button that does nothing.
//
// The windows run on a screen of 1024 x 768 where the test program gives them one (the sweeps of
// the ordinary programs and of the finite-element window): every window that a press opens lies
// inside the screen's available area, as a user of such a screen must be able to reach it whole.
// On that screen every command of the window's menus is given too (but the end, the help and the
// recent files), and every window it opens must lie inside the screen as well.
//
// Every dialog that a press or a command opens is a dialog the user types into: before it is closed,
// 1e90, 0, -1 and a letter are typed into each numeric field of it (on each page of its tabs) and
// the field left, and the dialog's fields checked as its OK checks them; so too into the first row's
// cell of each numeric column of its grids, clicked and left as a user does, the column naming the
// field. 1e90 is refused, naming the field, by every field; 0 and -1 are refused naming the field,
// or taken where they mean something there (listed with the reason in DialogValues.h; the check of
// what follows from them is the dialog's or the analysis's); a letter is dropped. Into each count,
// 1e90 and a letter are typed: both are refused naming the field; so too into the first row's cell
// of each integer column. A number whose only bound is the backstop, or a count or integer column
// without a range, is a fault but where BackstopFields.h names it with the reason. Whatever was
// typed, the dialog stays inside the small screen with its OK and Storno buttons, and Storno pressed
// over a field holding 1e90 leaves the dialog. Each kind of dialog (its class and caption) is typed
// into once a sweep.
//
// The sweep says what it never reaches: every dialog the program declares (in its own folders) that
// no button opens is printed, as "never opened by a button: <program> / <class>", and is a fault
// unless kReachedElsewhere names it with the test that types into its fields instead (one it names
// with no test is printed again, as "never reached by a test").
//
// VELT_BUTTON_PROGRAM runs one program only; VELT_BUTTON_LIST prints every button pressed or
// command given and what it did, and every dialog field typed into.

#include "BackstopFields.h"
#include "DialogValues.h"
#include "FieldTyping.h"
#include "FileDialogs.h"
#include "HangWatchdog.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "MaterialCatalogue.h"
#include "Orvand_Startup.h"
#include "ProgramWindow.h"
#include "QL_Base.h"
#include "QL_Base_1D.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCPrintDlg.h"
#include "ReportUi.h"
#include "VGLViewD.h"

#include "SweptPrograms.h"
#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN) && !defined(VELT_SWEEP_STAB)
#include "DS_Desktop.h"
#include "IlvarTestSupport.h"
#include "PlateSupportedSquare.h"
#include "ZirerZ_Main.h"
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace velt;

using TButtonWindow = TSweepWindow;

// A program's window, and the content of a job (put into the shown window) that opens the modes a
// new job keeps closed; none: the new job only.
struct TButtonProgram {
  const char* Launcher;
  std::function<TButtonWindow()> Make;
  std::function<void(TProgramWindow&)> Content = {};
  // A program that switches its modes itself, without frames (the plate program): the panels that
  // hold the buttons a user presses in a mode, which is entered when its button is down.
  std::function<std::vector<QWidget*>(TProgramWindow&)> Panels = {};
};

// A job of the tests' own, read as the user opens it.
[[maybe_unused]] std::function<void(TProgramWindow&)> JobFile(const char* Path) {
  return [Path](TProgramWindow& W) {
    EXPECT_TRUE(W.LoadFromFile(std::string(VELT_SOURCE_DIR "/") + Path)) << Path;
  };
}

#if defined(VELT_SWEEP_FEM)
// The finite-element window of an edition over a model of two soil layers with its mesh, so that
// the frames of the stages are open.
std::function<TButtonWindow()> LayeredBrenzoWindowOf(std::int32_t Edition) {
  return [Edition] {
    TButtonWindow w = BrenzoWindowOf(Edition)();
    As<brenzo::TForm_Main>(*w.Form).SetDocument(brenzotest::LayeredDocument(Edition, true));
    return w;
  };
}

const std::vector<TButtonProgram>& ButtonPrograms() {
  static const std::vector<TButtonProgram> programs = {
      {"Osmir", LayeredBrenzoWindowOf(1)},
      {"Kavrin", LayeredBrenzoWindowOf(2), JobFile("tests/programs/Kavrin/data/kruhovy_vyrub.qtu")},
  };
  return programs;
}
#elif defined(VELT_SWEEP_TERRAIN)
const std::vector<TButtonProgram>& ButtonPrograms() {
  static const std::vector<TButtonProgram> programs = {
      {"Rudok", TerrainWindow, TerrainContent},
  };
  return programs;
}
#elif defined(VELT_SWEEP_STAB)
// The slope-stability program's classes, which its module registers at its start.
struct TStabClasses {
  TStabClasses() { velt::stab::RegisterStabClasses(); }
};

const std::vector<TButtonProgram>& ButtonPrograms() {
  static const std::vector<TButtonProgram> programs = {
      {"Falvin", WindowOf<stab::TForm_Main, TStabClasses>("Falvin", {"VELT", "Roda", "VELT Roda", "1.0.0.0"}),
       JobFile("tests/programs/Falvin/data/fuzz/job.qst")},
  };
  return programs;
}
#else
// The plate: a square on its supported edges with a load case, its load and a combination, so that
// the tables of the items and the loads have rows and the load modes open.
void PlateContent(TProgramWindow& W) {
  auto& form = As<plate::TForm_Main>(W);
  plate::SupportedSquare square(4, 0.2, -10, 30000 / 2.6);
  square.m.CurrentLoadCase = &square.Case();
  form.SetProcessorMode(0);
  form.ClearDesktopsAndSettings();
  form.SetModel(square.Release());
  form.ResetDesktopsAndSettings();
  form.SetProcessorMode(1);
}

// Where the plate program's buttons are: its input panel, the table window's panel of the input
// mode and the input view's bars.
std::vector<QWidget*> PlatePanels(TProgramWindow& W) {
  auto& form = As<plate::TForm_Main>(W);
  std::vector<QWidget*> panels{form.ModePanel, form.GetTablePanel()};
  for (std::int32_t i = 0; form.DesktopPre && i < form.DesktopPre->ItemCount(); ++i)
    if (auto* view = dynamic_cast<plate::TForm_Child*>(form.DesktopPre->Items(i)->Form())) {
      panels.push_back(view);
      break;
    }
  return panels;
}

const std::vector<TButtonProgram>& ButtonPrograms() {
  static const std::vector<TButtonProgram> programs = {
      {"Pelvar", WindowOf<plate::TForm_Main>("Pelvar", {"VELT", "Pelvar", "VELT Pelvar", "1.0.0.0"}), PlateContent,
       PlatePanels},
      {"Zarvok", WindowOf<footing::TForm_Main, zarvoktest::CzechTexts>("Zarvok", {"VELT", "Vudid", "VELT Vudid", "1.0.0.0"}),
       OneSoilContent},
      {"Corvel", WindowOf<duvu::TForm_Main, corveltest::CzechTexts>("Corvel", {"VELT", "DUvu", "VELT DUvu", "1.0.0.0"}),
       OneSoilContent},
      {"Belmor", WindowOf<rivo::TForm_Main, belmortest::CzechTexts>("Belmor", {"VELT", "RIvo", "VELT RIvo", "1.0.0.0"}),
       OneSoilContent},
      {"Ulvek", WindowOf<vovi::TForm_Main, ulvektest::CzechTexts>("Ulvek", {"VELT", "Vovi", "VELT Vovi", "1.0.0.0"}),
       OneSoilContent},
      {"Yselt", WindowOf<viziv::TForm_Main, yselttest::CzechTexts>("Yselt", {"VELT", "Vozav", "VELT Vozav", "1.0.0.0"}),
       OneSoilContent},
      {"Dunmar",
       WindowOf<zaruro::TForm_Main, dunmartest::CzechTexts>("Dunmar", {"VELT", "Zaruro", "VELT Zaruro", "1.0.0.0"}),
       OneSoilContent},
      {"Ekvor", WindowOf<vada::TForm_Main, ekvortest::CzechTexts>("Ekvor", {"VELT", "VAda", "VELT VAda", "1.0.0.0"}),
       OneSoilContent},
      {"Wermit", WindowOf<wermit::TForm_Main, wermittest::Texts>("Wermit", {"VELT", "Wermit", "VELT Wermit", "1.0.0.0"}),
       OneSoilContent},
      {"Vandor",
       WindowOf<dedira::TForm_Main, dediratest::CzechTexts>("Vandor", {"VELT", "Dedira", "VELT Dedira", "1.0.0.0"})},
      {"Selvan",
       WindowOf<selvan::TForm_Main, selvantest::CzechTexts>("Selvan", {"VELT", "Selvan", "VELT Selvan", "1.0.0.0"}),
       OneSoilContent},
      {"Lorvin", WindowOf<rodid::TForm_Main, lorvintest::CzechTexts>("Lorvin", {"VELT", "Rodid", "VELT Rodid", "1.0.0.0"}),
       OneSoilContent},
      {"Kelmor", WindowOf<mp::TForm_Main, kelmortest::CzechTexts>("Kelmor",
                                                                   {"VELT", "Zurudedoder", "VELT Zurudedoder", "1.0.0.0"}),
       MicropileContent},
      {"Tormel", WindowOf<pilota::TForm_Main, piletest::CzechTexts>("Tormel", {"VELT", "Pilota", "VELT Pilota", "1.0.0.0"}),
       OneSoilContent},
      {"Hestrov", WindowOf<veriza::TForm_Main, hestrovtest::Texts>("Hestrov", {"VELT", "Veriza", "VELT Veriza", "1.0.0.0"}),
       ReinforcedSlopeContent},
      {"Jorvek", WindowOf<didodi::TForm_Main, jorvektest::Texts>("Jorvek", {"VELT", "DiDodi", "VELT DiDodi", "1.0.0.0"}),
       RockSlopeContent},
      {"Ilvar", WindowOf<zirer::TForm_Main, ilvartest::CzechTexts>("Ilvar", {"VELT", "Zirer", "VELT Zirer", "1.0.0.0"}),
       OneSoilContent},
      {"Garnek", WindowOf<deviru::TForm_Main, TGarnekTexts>("Garnek", {"VELT", "Deviru", "VELT Deviru", "1.0.0.0"}),
       SettlementContent},
  };
  return programs;
}
#endif

// The test program gives its windows the small screen of 1024 x 768 (SmallScreenTestApp.cpp); on
// another screen (the default offscreen one, a virtual display's) where windows lie is not checked.
bool OnSmallScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->geometry().size() == QSize(1024, 768);
}
bool InsideScreen(const QRect& Place) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->availableGeometry().contains(Place);
}

// The dialog classes typed into in this run of the test program, of every sweep.
std::set<std::string>& OpenedDialogs() {
  static std::set<std::string> opened;
  return opened;
}

// A dialog of a program that no button of the sweep opens (a canvas tool, a table's row, another
// dialog opens it, or a job the sweep does not hold), and the test that types into its fields
// instead; none named: no test does yet, and the sweep lists it as never reached.
struct TDialogReachedElsewhere {
  const char* Program;
  const char* Class;
  const char* Test;
};

const TDialogReachedElsewhere kReachedElsewhere[] = {
    {"Dunmar", "TQL_Dlg_1_Blok", "ZaruroShapeFrame.TheDialogInsertsAtTheTopRowAndKeepsWhatWasTypedUnderTheMeshBox"},
    {"Falvin", "TDlg_Kruh", "CircleDialog.ARadiusOfZeroOrBelowCannotBeConfirmed"},
    {"Falvin", "TQLZ_Dlg_ExportRozhrani", "ExportRozhraniDialog.CloseAndOkResults"},
    {"Garnek", "TDeviru_Dlg_NastaveniVypocet", "DeviruMainWindow.TheResultDialogKeepsTheHighBytes"},
    {"Hestrov", "TVYZ_Dlg_1_Elipsa", "EllipseDialog.TheSemiAxesRangesAndTheDivisions"},
    {"Hestrov", "TVYZ_Dlg_1_Material", "ReinforcementMaterials.AddingKeepsTheDialogOpenAndRefusesAnEmptyName"},
    {"Hestrov", "TVYZ_Dlg_1_Verizaa",
     "ReinforcementDialog.AStartWithinFiveCentimetresOfAnotherIsRefusedWithItsNumber"},
    {"Jorvek", "TDiDodi_Dlg_1_Blok", "DiDodiBlockParameters.TheDialogShowsTheRowsOfItsBlock"},
    {"Kavrin", "TBrenzo_Dlg_1_GenerModelar", "LiningDialogs.GeneratorGoesBackToTheChoiceAndInserts"},
    {"Kavrin", "TBrenzo_Dlg_1_GenerTvar", "LiningDialogs.ParameterDialogStartsWithTheStandardShapeAndItsPicture"},
    {"Kavrin", "TOsteniZ_Dlg_Vlast", "LiningDialogs.PropertiesComeBackOnlyOnOK"},
    {"Kavrin", "TOsteni_Dlg_1_Vlozit", "LiningDialogs.InsertDialogPlacesTheOutlineAndInsertsItOnOK"},
    {"Kavrin", "TOsteni_Dlg_DXFExport", "DxfExportDialog.OkNeedsOneChoiceAndStornoKeepsTheOptions"},
    {"Kavrin", "TVozevN_Dlg_1_Monitor", "TunnelMonitors.ClosingTheSettingsDialogLeavesTenQuantityRecordsInRowOrder"},
    {"Kavrin", "TVozevZ_Dlg_RozmerySveta", "LiningDialogs.WorldDimensionsRefuseEmptyOrInvertedRangesAxisByAxis"},
    {"Kavrin", "TVozev_Dlg_1_Monitor",
     "KavrinWholePath.TheMonitorAndTheExcavationEnteredInTheirDialogsCloseAsTheClosedFormSays"},
    {"Kavrin", "TVozev_Dlg_VlozitOsteni",
     "VozevLinings.TwoPlacementsOfTheSecondShapeDrawWithTheirNumbersAndReferenceLabels"},
    {"Osmir", "TBrenzo_Dlg_1_DediraPrvek",
     "KavrinLining.ALiningsBeamAndCircleRemovedAndEnteredAgainOnAComputedJobComputeAndSave"},
    {"Osmir", "TBrenzo_Dlg_1_Kontakt", "BrenzoContacts.APickedEdgeIsConfirmedInTheDialogAndRefusedTheSecondTime"},
    {"Osmir", "TBrenzo_Dlg_1_Oblast", "BrenzoRegionDialog.TheTunnelEditionOpensItFromTheButtonTheTableAndTheCanvas"},
    {"Osmir", "TBrenzo_Dlg_1_Podepreni",
     "BrenzoSupports.TheDialogRefusesSupportsThatHoldNothingAndValuesNoSupportHas"},
    {"Osmir", "TBrenzo_Dlg_1_Pritizeni", "BrenzoWholePath.ANewUserEntersTheTaskThroughTheWindow"},
    {"Osmir", "TBrenzo_Dlg_1_VolnaLinie", "BrenzoFreeLineDialog.EachArcErrorIsShownAndBlocksTheLine"},
    {"Osmir", "TBrenzo_Dlg_1_VolnyUzel",
     "BrenzoFreePoints.PridejAddsOnePointPerPressAndXKeepsToTheWorldUnlessUnlimited"},
    {"Osmir", "TBrenzo_Dlg_1_ZahusLinie",
     "BrenzoDensificationLines.APickedSegmentOrCircleIsConfirmedAndRefusedTheSecondTime"},
    {"Osmir", "TBrenzo_Dlg_1_ZahusUzlu",
     "BrenzoDensificationPoints.APickedPointIsConfirmedInTheDialogAndRefusedTheSecondTime"},
    {"Osmir", "TBrenzo_Dlg_NastaveniVypocet",
     "NastaveniGrafikyDlg.FirstStageDeformationsMapTheDisplacementQuantities"},
    {"Osmir", "TBrenzo_Dlg_NastaveniVypoctu", "NastaveniVypoctuDlg.ArcLengthModesDependOnTheStage"},
    {"Osmir", "TForm_Progress", "ProgressWindow.BarLabelsAndUnknownSteps"},
    {"Osmir", "TQL_Dlg_1_Kotva",
     "BrenzoAnchorDialog.ALineBelowTheInterfacesOpensWithItsLengthAndSlopeAndStoresItsEnd"},
    {"Pelvar", "TDlg_DXFExport", "PlateDxfExportDialog.BoxesFollowTheBitsAndOkNeedsOneTicked"},
    {"Pelvar", "TForm_Progress", "PlateProgressForm.MeshTextsThenSolverNumbersThenPlainTexts"},
    {"Osmir", "TQLZ_Dlg_VstupyVystupy", "VypocetRun.ViewerShowsTheInputAndAnEmptyOutputAfterAFailedRun"},
    {"Pelvar", "TDS_Dlg_Bod2D", "PointWindow.TheNodeDialogRefusesANodeThatDoesNotExist"},
    {"Pelvar", "TDS_Dlg_NastaveniRastru",
     "PlateRasterDialog.AStepOfZeroAndAnAngleOf400AreRefusedAndMinus360Accepted"},
    {"Pelvar", "TDS_Dlg_Usecka2D", "LineValuesWindow.TheDialogsRefuseEqualPointsAndAMissingLine"},
    {"Pelvar", "TDlg_1D_Spec", "SpecialAdjustments.EachRadioButtonEnablesItsOwnGroup"},
    {"Pelvar", "TDlg_2D_Bod", "PointDialog.AddingAndInsertingBeforeTheSameRow"},
    {"Pelvar", "TDlg_CisloLinie", "LineValuesWindow.TheDialogsRefuseEqualPointsAndAMissingLine"},
    {"Pelvar", "TDlg_CisloStycniku", "PointWindow.TheNodeDialogRefusesANodeThatDoesNotExist"},
    {"Pelvar", "TDlg_DS_1Linie", "LineDialog.NewLinesTakeTheSmallestFreeNumbersOneAfterAnother"},
    {"Pelvar", "TDlg_DS_1Makroprvek", "MacroDialog.BoundaryTextsAreReadOrReportedWhereTheyFail"},
    {"Pelvar", "TDlg_DS_1Otvor", "OpeningDialog.EditKeepsItsOwnPositionAndRefusesATakenNumber"},
    {"Pelvar", "TDlg_DS_1Stycnik", "NodeDialog.NewNodesAreCheckedForNumberAndPositionAndKeepTheirValuesForTheNext"},
    {"Pelvar", "TDlg_DS_1ZatVolneBodove", "FreeLoadDialogs.PointLoadZeroRefusedUpwardAskedSeriesRepeats"},
    {"Pelvar", "TDlg_DS_1ZatVolneLiniove", "FreeLoadDialogs.LineLoadNeedsTwoPointsAndATrapezoidTakesEitherValue"},
    {"Pelvar", "TDlg_DS_1ZatVolnePlosne", "FreeLoadDialogs.AreaOutlineMustEncloseAnAreaWithoutCrossing"},
    {"Pelvar", "TDlg_DS_ObecnaData", "GeneralData.ChangingTheStandardClearsEveryMaterialOnceWithItsMessage"},
    {"Pelvar", "TDlg_DS_VyberStycniku", "NodeChoice.RowsAreTheNodesByNumberOrThePolygonPointsByPosition"},
    {"Pelvar", "TDlg_DeskovyDedira", "PlateBeamDialog.FinishRefusesInvalidInputAndPreviousHandsItBackUnchecked"},
    {"Pelvar", "TDlg_DimMakroprvky", "GeneralData.MacroElementDesignDirectionTwoFollowsDirectionOne"},
    {"Pelvar", "TDlg_DimObecnaData", "GeneralData.DesignDataRefuseABendAngleOutsideItsRangeAndMissingSteels"},
    {"Pelvar", "TDlg_DopocetC1C2",
     "MacroDialog.TheSubsoilFollowsFromTheDeformationModulusAndRefusesPoissonRatiosOutsideTheRange"},
    {"Pelvar", "TDlg_Kombinace", "Combinations.TheNameProposalJoinsTheUsedLoadCases"},
    {"Pelvar", "TDlg_KombinaceTable", "Combinations.TheTableDialogChecksRowsAgainstEarlierOnesAndReplacesAll"},
    {"Pelvar", "TDlg_Moznosti", "PlateOptionsEntry.TheGridAndSnapsGoToTheDrawingAndBack"},
    {"Pelvar", "TDlg_NastaveniKresby", "DrawingSettingsDialog.OkWritesEveryBoxCancelLeavesTheFlags"},
    {"Pelvar", "TDlg_PredVypoctem", "Assignment.BeforeAnalysisShowsWhyTheDesignCannotRunAndKeepsItsFlag"},
    {"Pelvar", "TDlg_PrirazeniLinii", "Assignment.NoTickedGroupKeepsTheDialogOpen"},
    {"Pelvar", "TDlg_PrirazeniMakroprvku", ""},
    {"Pelvar", "TDlg_PrirazeniStycniku", ""},
    {"Pelvar", "TDlg_PrurezCiselne", "PlateNumericSection.AnEmptyDescriptionRefusesOkAndOkHandsTheValuesBack"},
    {"Pelvar", "TDlg_TypDedirau", "PlateBeamDialog.TheLineDialogsBeamStepsRunTheseDialogs"},
    {"Pelvar", "TDlg_VyberOdDo", "ToggleButtonDialog.ARangeAddsItsNumbersAndLeavesTheOthersDown"},
    {"Pelvar", "TDlg_VyberZatLinie", "LoadChoice.DeletingShowsOnlyTheDeleteButtonAtTheTopAndCancelChoosesNothing"},
    {"Pelvar", "TDlg_VyberZatMakroprvku",
     "LoadChoice.AMacroElementPlaneLoadShowsItsPointsAndAUniformOneOnlyItsValue"},
    {"Pelvar", "TDlg_ZatDefLinie", "LineLoadDialogs.DeformationOnlyWhereFixed"},
    {"Pelvar", "TDlg_ZatDefStycniku",
     "NodeDeformationDialog.OnlyFixedComponentsAreOfferedAndADisabledOneIsStoredAsZero"},
    {"Pelvar", "TDlg_ZatSilLinie", "LineLoadDialogs.PointLoadMayStandAnywhereOnTheLine"},
    {"Pelvar", "TDlg_ZatSilMakroprvku", "MacroLoadDialogs.PlanePointsAreCheckedAfterTheValuesInTheirOrder"},
    {"Pelvar", "TDlg_ZatSilStycniku",
     "NodeLoadDialogs.ZeroValuesAreRefusedBeforeTheUpwardQuestionAndOnlyYesStoresAnUpwardLoad"},
    {"Pelvar", "TDlg_ZatStav", "LoadCases.RefusedNamesSelfWeightAndCoefficientsLeaveTheListAlone"},
    {"Pelvar", "TDlg_ZatTepLinie", "LineLoadDialogs.TemperatureNeedsABeamAndOneLoadPerLine"},
    {"Pelvar", "TDlg_ZatTepMakroprvku",
     "MacroTemperatureDialog.TheThicknessButtonTakesTheMacroElementsThicknessOrNamesAMissingOne"},
    {"Pelvar", "TForm_VyberPrirazeni", "PlateWindow.PropertyAssignmentAsksForAnExistingPatternNode"},
    {"Pelvar", "TSPDBtnDlg", "ToggleButtonDialog.RowsFollowTheColumnsGivenOrChosenAndTheFormFitsThem"},
    {"Pelvar", "TSubForm_ZatDefLinii", "LineLoadDialogs.TablesShowTheValuesTheKindUses"},
    {"Pelvar", "TSubForm_ZatSilMakroprvku",
     "MacroLoadDialogs.AUniformSeriesNeedsAnExistingMacroElementAndLeavesZeroPointsInThePrototype"},
    {"Pelvar", "TSubForm_ZatStycniku",
     "NodeDeformationDialog.OnlyFixedComponentsAreOfferedAndADisabledOneIsStoredAsZero"},
    {"Pelvar", "TSubForm_ZatTepLinii", "LineLoadDialogs.TablesShowTheValuesTheKindUses"},
    {"Pelvar", "TSubForm_ZatTepMakroprvku", ""},
    {"Pelvar", "TSubForm_ZatVolneBodove", "PlateLineFreeLoads.TheTableWindowShowsTheLineAndFreeLoadTables"},
    {"Pelvar", "TSubForm_ZatVolneLiniove", "FreeLoadDialogs.TablesShowTheValuesOfTheTypeAndTheFocusedLoadsPoints"},
    {"Pelvar", "TSubForm_ZatVolnePlosne", "FreeLoadDialogs.TablesShowTheValuesOfTheTypeAndTheFocusedLoadsPoints"},
    {"Pelvar", "TSubform_ZatSilLinii", "LineLoadDialogs.TablesShowTheValuesTheKindUses"},
    {"Rudok", "TDlg_1LiniovaStavba",
     "RiruzStructuresAsANewUser.PointAndLinearStructuresEnteredLaunchedSavedAndOpenedAgain"},
    {"Rudok", "TDlg_1RariruNaLinii",
     "RiruzStructuresAsANewUser.PointAndLinearStructuresEnteredLaunchedSavedAndOpenedAgain"},
    {"Rudok", "TDlg_1RariruStavba",
     "RiruzStructuresAsANewUser.PointAndLinearStructuresEnteredLaunchedSavedAndOpenedAgain"},
    {"Rudok", "TDlg_DXFExport", "DXFExportDialog.WithoutAModelOnlyPointsAndEdgesAndOKNeedsOnePart"},
    {"Rudok", "TDlg_TR_3D_BodKubatury", "RiruzVolumesRoad.TheGeneratedTerrainTakenOverIsTheModifiedTerrainsStart"},
    {"Rudok", "TDlg_TR_BodLinie",
     "RiruzStructuresAsANewUser.PointAndLinearStructuresEnteredLaunchedSavedAndOpenedAgain"},
    {"Rudok", "TDlg_TR_HranaKubatury", "VolumeEdges.TheDialogsChecksInTheirOrder"},
    {"Rudok", "TDlg_TR_PracOkno", "BasicData.CoordinateSystemRefusesALocalPointOutsideTheWorkingWindow"},
    {"Rudok", "TDlg_TR_PresunStavbu", "StructuresPanel.MoveTestsThePlaceOnlyWhenTheNumberChanges"},
    {"Rudok", "TDlg_TR_ProgressBar", "ProgressBar.SetupGivesTheRangeAndTheTextToLabelAndCaption"},
    {"Rudok", "TDlg_TR_SouradneSystemy", "BasicData.ClearingTheFirstWaterLevelClearsAndDisablesTheSecond"},
    {"Rudok", "TDlg_TR_VztaznyVrt",
     "RiruzStructuresAsANewUser.PointAndLinearStructuresEnteredLaunchedSavedAndOpenedAgain"},
    {"Rudok", "TTR_Dlg_Vrstvy", "RiruzDrawingDialog.LoadsStoresAndKeepsInvalidSizesOpen"},
    {"Rudok", "TTR_Dlg_ZobrazRozhrani", "Surfaces.BoreholesListEveryInterfaceAndBothWaterTables"},
    {"Selvan", "TDud2Z_Dlg_1_Iterace",
     "Dud2AnalysisFrame.TheIterationDialogProposesItsCountAndRefusesZeroAndAboveAThousand"},
    {"Selvan", "TDud2Z_Dlg_IProfil", ""},
    {"Tormel", "TZiviraZ_Dlg_1Kh",
     "PilotaVodorUnos.TheEndPointsOfTheUsersKhStayAndTwoPointsShareADepthByTheSideChosen"},
    {"Tormel", "TZiviraZ_Dlg_1_Editace", "ZiviraDlgEditace.TheStepButtonsStopAtTheFirstAndTheLastLayer"},
    {"Vandor", "TDedira_Dlg_1_Pritizeni", "DediraLoads.ASurchargeIsOneABeamCarries"},
    {"Vandor", "TDedira_Dlg_NastaveniVypocet", "DediraResults.TheSettingsDialogTellsWhenTheChoiceOfResultsChanges"},
    {"Vandor", "TSubForm_KombiTabulka", "DediraCombinations.TheDecisiveCombinationFollowsEditsDeletionsAndTheTable"},
    {"Wermit", "TZar1Z_Dlg_1ZadanyTlak",
     "Zar1Frames.AGivenPressureStartsFromTheNewDocumentsDiagramAndRefusesPointsBelowTheZeroPoint"},
    {"Zarvok", "TVudidZ_Dlg_Navrh_Rozmeru",
     "VudidSizeDesignDialog.OkKeepsTheDesignWithItsPressureAndStornoPutsTheGeometryBack"},
};

// The folders, below the source top, where the program's own dialogs are declared.
std::vector<std::string> DialogFolders(const std::string& Launcher) {
  if (Launcher == "Pelvar") return {"programs/Pelvar", "plate"};
  if (Launcher == "Rudok") return {"programs/Rudok", "terrain/ui"};
  if (Launcher == "Osmir") return {"programs/Osmir", "fem/ui", "fem/analysis/ui", "fem/mesh/ui", "fem/model/ui"};
  if (Launcher == "Kavrin") return {"programs/Kavrin", "fem/tunnel/ui"};
  return {"programs/" + Launcher};
}

// The dialog classes every header of the source tree declares, with the folder of their header: a
// class whose base is QDialog or another such class, but for the bases themselves, which are never
// shown on their own.
std::vector<std::pair<std::string, std::string>> DeclaredDialogs() {
  namespace fs = std::filesystem;
  std::multimap<std::string, std::string> baseOf;
  std::vector<std::pair<std::string, std::string>> declared;  // folder, class
  const fs::path top(VELT_SOURCE_DIR);
  for (const char* root : {"programs", "plate", "terrain", "fem", "geotech", "frames"})
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(top / root)) {
      if (!e.is_regular_file() || e.path().extension() != ".h") continue;
      std::ifstream in(e.path());
      for (std::string line; std::getline(in, line);) {
        // "class TName : public TBase {" as the headers write a class.
        if (line.rfind("class ", 0) != 0) continue;
        const std::size_t colon = line.find(" : public ");
        if (colon == std::string::npos) continue;
        const std::string name = line.substr(6, colon - 6);
        std::string base = line.substr(colon + 10);
        base = base.substr(0, base.find_first_of(" ,{<"));
        baseOf.emplace(name, base);
        declared.emplace_back(fs::relative(e.path().parent_path(), top).generic_string(), name);
      }
    }
  const std::function<bool(const std::string&, int)> dialog = [&](const std::string& Name, int Depth) {
    if (Name == "QDialog") return true;
    if (Depth > 8) return false;
    const auto [from, to] = baseOf.equal_range(Name);
    return std::any_of(from, to, [&](const auto& b) { return dialog(b.second, Depth + 1); });
  };
  std::set<std::string> bases;
  for (const auto& [name, base] : baseOf)
    if (base != "QDialog" && dialog(base, 0)) bases.insert(base);
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& [folder, name] : declared)
    if (dialog(name, 0) && !bases.contains(name)) found.emplace_back(folder, name);
  return found;
}

// The program's dialogs that no sweep of this run typed into, each printed.
std::vector<std::string> DialogsNeverOpened(const std::string& Launcher) {
  static const std::vector<std::pair<std::string, std::string>> declared = DeclaredDialogs();
  std::set<std::string> never;
  const std::vector<std::string> folders = DialogFolders(Launcher);
  for (const auto& [folder, name] : declared) {
    const std::string& in = folder;
    const bool own = std::any_of(folders.begin(), folders.end(), [&](const std::string& f) {
      return in == f || in.rfind(f + "/", 0) == 0;
    });
    if (own && !OpenedDialogs().contains(name)) never.insert(name);
  }
  for (const std::string& name : never) std::printf("never opened by a button: %s / %s\n", Launcher.c_str(), name.c_str());
  std::fflush(stdout);
  return {never.begin(), never.end()};
}

const TDialogReachedElsewhere* ReachedElsewhere(const std::string& Launcher, const std::string& Class) {
  for (const TDialogReachedElsewhere& r : kReachedElsewhere)
    if (Launcher == r.Program && Class == r.Class) return &r;
  return nullptr;
}

// The dialogs typed into during one sweep of a program's window, and what was wrong with them.
struct TDialogEntries {
  std::string Program;  // the launcher, as the sweep names it
  QSet<QString> Swept;  // class and caption
  std::vector<std::string> Faults;
};

// A numeric entry of a dialog: a field (a number or a count), or a numeric column of a grid, typed
// into in its first row.
struct TNumericEntry {
  QPointer<TCustomTextEdit> Field;
  QPointer<TCustomCellGrid> Grid;
  int Column = -1;
  // The edit the user types into: the field, or the cell's editor once the cell is clicked.
  TCustomTextEdit* Enter() const {
    if (Grid) return Grid->isVisible() ? velt::test::EnterNumericCell(*Grid, 0, Column) : nullptr;
    return Field && Field->isVisible() && Field->isEnabled() ? Field.data() : nullptr;
  }
  std::string Name() const {
    return Grid ? "column " + std::to_string(Column) + " of " + Grid->objectName().toStdString()
                : Field->objectName().toStdString();
  }
};

// A dialog's OK and Storno buttons, as far as it has them.
std::vector<QAbstractButton*> OkAndStorno(QDialog& D) {
  std::vector<QAbstractButton*> found;
  for (QAbstractButton* b : D.findChildren<QAbstractButton*>()) {
    QString text = b->text();
    text.remove(u'&');
    text = text.trimmed();
    if (b->isVisible() && (text == QLatin1String("OK") || text == QLatin1String("Storno"))) found.push_back(b);
  }
  return found;
}

// Types 1e90, 0, -1 and a letter into each numeric field of the dialog (1e90 and a letter into each
// count) and leaves it as the user does, then presses Storno over a field holding 1e90 (see the
// header). Boxes shown meanwhile go to Boxes.
void TypeIntoDialog(QDialog& D, const std::string& Name, std::vector<std::string>& Boxes, TDialogEntries& Entries) {
  const auto fits = [&](const std::string& When) {
    if (!OnSmallScreen()) return;
    const QRect place = D.frameGeometry();
    if (!InsideScreen(place))
      Entries.Faults.push_back(Name + When + QStringLiteral(": at %1, %2 size %3 x %4, beyond the screen")
                                                 .arg(place.x())
                                                 .arg(place.y())
                                                 .arg(place.width())
                                                 .arg(place.height())
                                                 .toStdString());
    for (QAbstractButton* b : OkAndStorno(D))
      if (!InsideScreen(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
        Entries.Faults.push_back(Name + When + ": its button \"" + b->text().remove(u'&').toStdString() +
                                 "\" lies beyond the screen");
  };
  fits("");
  QApplication::setActiveWindow(&D);
  const bool list = std::getenv("VELT_BUTTON_LIST") != nullptr;
  const auto typeInto = [&](const TNumericEntry& entry) {
    QPointer<TCustomTextEdit> edit = D.isVisible() ? entry.Enter() : nullptr;
    if (!edit) return;
    const std::string caption = FieldCaption(edit).toStdString();
    if (caption.empty()) {
      Entries.Faults.push_back(Name + ": a field without a caption (" + entry.Name() + ")");
      return;
    }
    // A warning names the field as the user reads it: a caption with the markup of an indexed
    // label in it ("K\_h\-") is a label that shows its markup instead of the index.
    if (caption.find('\\') != std::string::npos)
      Entries.Faults.push_back(Name + ": the field is named with its markup, \"" + caption + "\"");
    const auto* integer = qobject_cast<TCustomIntEdit*>(edit.data());
    const bool count = integer != nullptr;
    const auto* number = qobject_cast<TCustomFloatEdit*>(edit.data());
    const bool backstop =
        number ? velt::test::BoundOnlyByBackstop(*number) : integer && velt::test::BoundOnlyByBackstop(*integer);
    if (backstop &&
        !velt::test::BackstopOnPurpose(Entries.Program, Name, caption, entry.Name()))
      Entries.Faults.push_back(velt::test::BackstopFault(Entries.Program, Name, caption, entry.Name()) +
                               (count ? ": no range bounds it" : ": no quantity bounds it"));
    const QString before = edit->text();
    const std::vector<const char*> values =
        count ? std::vector<const char*>{"1E90", "x"} : std::vector<const char*>{"1E90", "0", "-1", "x"};
    for (const char* typed : values) {
      // A field refused before takes the focus back first; a cell is clicked again.
      QApplication::processEvents();
      edit = D.isVisible() ? entry.Enter() : nullptr;
      if (!edit) break;
      const std::string where = Name + ", \"" + caption + "\", " + typed;
      Boxes.clear();
      edit->setFocus(Qt::OtherFocusReason);
      velt::test::TypeOver(edit, QString::fromLatin1(typed));
      // The dialog's OK checks each field as here (and asks a grid to leave its cell, as leaving it did).
      if (Boxes.empty() && edit && !entry.Grid) edit->CheckValid();
      fits(", \"" + caption + "\" holding " + typed);
      // A field whose own value the dialog refuses (a new item's empty length) may say so as the
      // focus passes it: only what names the field typed into counts for it.
      bool named = false, unnamed = false;
      std::string shown;
      for (const std::string& b : Boxes) {
        const bool own = b.rfind("Chybná hodnota|" + caption + ": ", 0) == 0;
        named = named || own;
        unnamed = unnamed || b.rfind("Chybná hodnota|", 0) != 0;
        shown += "\n  " + b;
      }
      if (list) std::printf("%s: %s\n", where.c_str(), named ? "refused" : "taken");
      if (unnamed && !named) Entries.Faults.push_back(where + ": refused without naming the field:" + shown);
      if (typed[0] == 'x') {
        // A number drops a letter as it is typed (the field is left as it was, or empty and then
        // refused unless it may stay empty); a count refuses it, as it refuses 1e90, whose E it
        // would otherwise drop, taking 190.
        const std::string holds = edit ? edit->text().toStdString() : std::string();
        if (count && !named)
          Entries.Faults.push_back(where + ": a letter taken by a count, which holds \"" + holds + "\"" + shown);
        else if (edit && edit->text().contains(u'x', Qt::CaseInsensitive))
          Entries.Faults.push_back(where + ": the letter stays in the field" + shown);
      } else if (!named && typed[0] == '1') {
        const std::string as = count && edit ? " as \"" + edit->text().toStdString() + "\"" : "";
        Entries.Faults.push_back(where + ": taken" + as + shown);
      } else if (!named && !velt::test::MeaningfulInDialog(Name, caption, std::atof(typed))) {
        Entries.Faults.push_back(where + ": taken, though it means nothing there" + shown);
      }
      // A cell that took the value gives it back as the user types the old one again.
      if (edit && entry.Grid) velt::test::TypeOver(edit, before);
      else if (edit) edit->setText(before);
    }
  };
  // The dialog as it opens, then each page of its tabs as the user turns to it: the entries shown
  // there that were not typed into yet.
  std::vector<TNumericEntry> entries;
  std::vector<std::pair<QPointer<QTabWidget>, int>> pages{{nullptr, -1}};
  for (QTabWidget* tabs : D.findChildren<QTabWidget*>())
    for (int page = 0; page < tabs->count(); ++page) pages.emplace_back(tabs, page);
  for (const auto& [tabs, page] : pages) {
    if (!D.isVisible()) break;
    if (tabs && (!tabs->isVisible() || !tabs->isTabEnabled(page))) continue;
    if (tabs) tabs->setCurrentIndex(page);
    QApplication::processEvents();
    const auto known = [&](const TNumericEntry& New) {
      return std::any_of(entries.begin(), entries.end(), [&](const TNumericEntry& e) {
        return e.Field == New.Field && e.Grid == New.Grid && e.Column == New.Column;
      });
    };
    const std::size_t from = entries.size();
    for (TCustomTextEdit* e : D.findChildren<TCustomTextEdit*>())
      if ((qobject_cast<TCustomFloatEdit*>(e) || qobject_cast<TCustomIntEdit*>(e)) && e->isVisible() &&
          e->isEnabled() && !e->isReadOnly() && !velt::test::InGrid(e) && !known({e}))
        entries.push_back({e});
    for (TCustomCellGrid* grid : D.findChildren<TCustomCellGrid*>())
      for (const int column : velt::test::NumericColumns(*grid, 0, true))
        if (!known({nullptr, grid, column})) entries.push_back({nullptr, grid, column});
    for (std::size_t k = from; k < entries.size(); ++k) typeInto(entries[k]);
  }
  // Storno leaves the dialog whatever the field it is pressed from holds.
  QAbstractButton* storno = nullptr;
  for (QAbstractButton* b : OkAndStorno(D))
    if (b->text().remove(u'&').trimmed() == QLatin1String("Storno") && b->isEnabled()) storno = b;
  TCustomTextEdit* first = nullptr;
  for (const TNumericEntry& entry : entries)
    if (!first && qobject_cast<TCustomFloatEdit*>(entry.Field.data()) && entry.Field->isVisible() &&
        entry.Field->isEnabled())
      first = entry.Field;
  if (!storno || !first || !D.isVisible()) return;
  Boxes.clear();
  first->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  first->setText(QStringLiteral("1E90"));
  QTest::mouseClick(storno, Qt::LeftButton);
  QApplication::processEvents();
  if (D.isVisible())
    Entries.Faults.push_back(Name + ": Storno pressed from \"" + FieldCaption(first).toStdString() +
                             "\" holding 1E90 does not leave the dialog" + (Boxes.empty() ? "" : ": " + Boxes.front()));
}

// What one press brought about. While it watches, every question is answered No (or Storno) and
// every other message box with its default button, every file and print dialog is refused, and a
// modal window or popup that shows is closed as soon as it shows (a dialog rejected): a user who
// looks and cancels, so that the job keeps what the modes after this one need.
class TPressWatch {
 public:
  TPressWatch() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      (typing_ ? typed_ : Messages).push_back(R.caption + "|" + R.text);
      if (R.buttons & mbCancel) return static_cast<int>(mrCancel);
      if (R.buttons & mbNo) return static_cast<int>(mrNo);
      return DefaultMessageResult(R.buttons);
    });
    SetFileDialogAnswerer([this](TFileDialog& D) {
      Windows.push_back("file dialog \"" + D.Title + "\"");
      return false;
    });
    SetPrintDialogAnswerer([this](QDialog& D) {
      Windows.push_back("print dialog \"" + D.windowTitle().toStdString() + "\"");
      return false;
    });
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) Before.insert(w);
    closer_.setInterval(1);
    QObject::connect(&closer_, &QTimer::timeout, [this] { CloseWhatShows(); });
    closer_.start();
  }
  ~TPressWatch() {
    closer_.stop();
    SetPrintDialogAnswerer(nullptr);
    SetFileDialogAnswerer(nullptr);
    SetMessageBoxAnswerer(nullptr);
  }
  TPressWatch(const TPressWatch&) = delete;
  TPressWatch& operator=(const TPressWatch&) = delete;

  // The windows that showed without being modal (previews, tool windows), closed again.
  void CloseNewWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !Before.contains(w) && !w->inherits("QMenu") && !w->inherits("QToolTip") &&
          !w->inherits("QTipLabel")) {
        Note(w);
        w->close();
      }
  }

  std::vector<std::string> Windows;
  std::vector<std::string> Messages;
  std::vector<std::string> Outside;  // the windows that showed beyond the screen, with their place
  // Where the dialogs that show are typed into before they are closed; none: closed at once.
  TDialogEntries* Entries = nullptr;

 private:
  static std::string Describe(QWidget* W) {
    return std::string(W->metaObject()->className()) + " \"" + W->windowTitle().toStdString() + "\"";
  }
  // Notes a window that is shown, and where it lies when that is beyond its screen's available area.
  void Note(QWidget* W) {
    Windows.push_back(Describe(W));
    const QRect place = W->frameGeometry();
    if (!OnSmallScreen() || InsideScreen(place)) return;
    Outside.push_back(Describe(W) + QStringLiteral(" at %1, %2 size %3 x %4")
                                        .arg(place.x())
                                        .arg(place.y())
                                        .arg(place.width())
                                        .arg(place.height())
                                        .toStdString());
  }
  void CloseWhatShows() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      Note(popup);
      popup->close();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // The dialog being typed into stays; one that its fields open meanwhile is closed at once.
    if (!modal || !modal->isVisible() || modal == typing_) return;
    Note(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      const QString kind = QString::fromLatin1(dialog->metaObject()->className()) + u'|' + dialog->windowTitle();
      if (Entries && !typing_ && !Entries->Swept.contains(kind)) {
        Entries->Swept.insert(kind);
        OpenedDialogs().insert(dialog->metaObject()->className());
        const QPointer<QDialog> alive = dialog;
        typing_ = dialog;
        TypeIntoDialog(*dialog, Describe(dialog), typed_, *Entries);
        typing_ = nullptr;
        if (!alive || !alive->isVisible()) return;
      }
      dialog->reject();
    } else {
      modal->close();
    }
  }

  QSet<QWidget*> Before;
  QTimer closer_;
  QPointer<QDialog> typing_;       // the dialog being typed into
  std::vector<std::string> typed_;  // the boxes shown while a dialog is typed into
};

// The buttons of a frame that a user presses: push and tool buttons, shown and enabled, not the
// parts of other controls (a tab bar's scroll arrows, a combo box's, a grid's row and selection
// buttons, which act on the grid's rows), nor the tool that is already the chosen one.
std::vector<QAbstractButton*> ButtonsOf(QWidget* Frame) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* b : Frame->findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) continue;
    if (!b->isVisible() || !b->isEnabled() || b->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (b->isCheckable() && b->isChecked()) continue;
    bool part = false;
    for (QWidget* p = b->parentWidget(); p && p != Frame; p = p->parentWidget())
      if (qobject_cast<QTabBar*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<TCellGridClient*>(p)) part = true;
    if (!part) buttons.push_back(b);
  }
  return buttons;
}

// A button as the report names it: its caption, else its name or its tip.
std::string ButtonName(const QAbstractButton* B) {
  QString text = B->text();
  text.remove(QLatin1Char('&'));
  if (text.isEmpty()) text = B->toolTip();
  return "\"" + text.toStdString() + "\" (" + B->objectName().toStdString() + ")";
}

QImage Picture(QWidget* W) { return W ? W->grab().toImage() : QImage(); }

class ButtonSweep : public TProgramSweep<TButtonProgram> {
 protected:
  void SetUp() override {
    TProgramSweep::SetUp();
    // The report component's windows (the previews), as every program's start-up registers them.
    report::RegisterReportUiClasses();
    // Each program starts as its own process does: with a catalogue no frame of another program
    // has given its dialogs.
    materials::SetCatalogueDialogs(nullptr, nullptr);
  }
  void TearDown() override {
    materials::SetCatalogueDialogs(nullptr, nullptr);
    TProgramSweep::TearDown();
  }
};

// The program's window shown over its new job or over the content, whatever its start shows
// closed again.
TButtonWindow ShownWindow(const TButtonProgram& Program, bool WithContent) {
  TPressWatch starting;
  TButtonWindow w = Program.Make();
  // As large as the small screen lets it be (a window of the default screen is larger).
  w.Form->resize(OnSmallScreen() ? QSize(1024, 740) : QSize(1100, 700));
  w.Form->show();
  QApplication::processEvents();
  if (WithContent) {
    Program.Content(*w.Form);
    QApplication::processEvents();
  }
  return w;
}

// Presses every button of every frame of the program's window over its new job or over the content.
void SweepButtons(const TButtonProgram& Program, bool WithContent) {
  const bool list = std::getenv("VELT_BUTTON_LIST") != nullptr;
  const std::string launcher = Program.Launcher + std::string(WithContent ? " (with content)" : "");
  TButtonWindow w = ShownWindow(Program, WithContent);
  TProgramWindow& form = *w.Form;
  TDialogEntries entries{launcher};
  // The modes whose buttons the user sees and may press.
  const auto open = [&](std::int32_t Mode) {
    const QToolButton* button = form.ModeButtons[static_cast<std::size_t>(Mode)];
    return button && button->isVisible() && button->isEnabled();
  };
  std::vector<std::int32_t> modes;
  for (std::int32_t mode = 0; mode < form.ModeCount(); ++mode)
    if (open(mode)) modes.push_back(mode);
  const auto in = [&](std::int32_t Mode) {
    return form.CurrentMode() == Mode || (Program.Panels && form.ModeButtons[static_cast<std::size_t>(Mode)]->isChecked());
  };
  // Where the buttons of the current mode are: its frame, or the program's panels.
  const auto panels = [&] {
    std::vector<QWidget*> found = Program.Panels ? Program.Panels(form) : std::vector<QWidget*>{form.CurrentFrame()};
    std::erase(found, nullptr);
    return found;
  };
  // The mode's frame is made again when the mode is entered again: its buttons are found anew (but
  // the modes' own).
  const auto buttonsOf = [&](std::int32_t Mode) {
    std::vector<QAbstractButton*> buttons;
    if (!in(Mode)) {
      if (!open(Mode)) return buttons;
      TPressWatch entering;
      entering.Entries = &entries;
      form.ModeButtons[static_cast<std::size_t>(Mode)]->click();
      QApplication::processEvents();
      entering.CloseNewWindows();
      if (list && !in(Mode))
        std::printf("%s, %s: not entered%s\n", launcher.c_str(), form.ModeCaption(Mode).toStdString().c_str(),
                    entering.Messages.empty() ? "" : (": " + entering.Messages.front()).c_str());
    }
    if (!in(Mode)) return buttons;
    for (QWidget* panel : panels())
      for (QAbstractButton* b : ButtonsOf(panel))
        if (std::find(form.ModeButtons.begin(), form.ModeButtons.end(), b) == form.ModeButtons.end()) buttons.push_back(b);
    return buttons;
  };
  int pressed = 0;
  for (const std::int32_t mode : modes) {
    const std::string modeName = form.ModeCaption(mode).toStdString();
    const std::size_t count = buttonsOf(mode).size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::vector<QAbstractButton*> buttons = buttonsOf(mode);
      if (i >= buttons.size()) break;
      QAbstractButton* button = buttons[i];
      const std::string where = launcher + ", " + modeName + ", " + ButtonName(button);
      TQLBase* document = form.Document();
      if (document) document->SetModified(false);
      QApplication::processEvents();
      const std::vector<QWidget*> before = panels();
      const std::vector<QPointer<QWidget>> frames(before.begin(), before.end());
      std::vector<QImage> framePictures;
      for (QWidget* f : before) framePictures.push_back(Picture(f));
      const QImage canvasPicture = Picture(form.SchemaView), windowPicture = Program.Panels ? Picture(&form) : QImage();
      const QString title = form.windowTitle();
      TPressWatch watch;
      watch.Entries = &entries;
      button->click();
      QApplication::processEvents();
      watch.CloseNewWindows();
      QApplication::processEvents();
      ++pressed;
      std::string changed;
      const auto gone = [&] {
        return std::any_of(frames.begin(), frames.end(), [](const QPointer<QWidget>& f) { return !f; }) ||
               panels() != before;
      };
      const auto repainted = [&] {
        for (std::size_t k = 0; k < frames.size(); ++k)
          if (Picture(frames[k]) != framePictures[k]) return true;
        return false;
      };
      if (form.Document() != document || (document && document->GetModified())) changed = "the document";
      else if (!in(mode) || gone()) changed = "the mode";
      else if (form.windowTitle() != title) changed = "the caption";
      else if (repainted()) changed = "the frame";
      else if (Picture(form.SchemaView) != canvasPicture) changed = "the drawing";
      else if (Program.Panels && Picture(&form) != windowPicture) changed = "the window";
      if (list)
        std::printf("%s: %s%s%s\n", where.c_str(), watch.Windows.empty() ? "" : ("window " + watch.Windows[0] + "; ").c_str(),
                    watch.Messages.empty() ? "" : ("message " + watch.Messages[0] + "; ").c_str(),
                    changed.empty() ? "" : ("changed " + changed).c_str());
      EXPECT_TRUE(!watch.Windows.empty() || !watch.Messages.empty() || !changed.empty())
          << where << ": opens no window, changes nothing and shows no message";
      for (const std::string& outside : watch.Outside) ADD_FAILURE() << where << ": opens " << outside << ", beyond the screen";
    }
  }
  EXPECT_GT(pressed, 0) << launcher << ": no button was pressed";
  for (const std::string& fault : entries.Faults) ADD_FAILURE() << launcher << ", " << fault;
}

TEST_P(ButtonSweep, EveryEnabledButtonOfEveryFrameActs) {
  const TButtonProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher, "VELT_BUTTON_PROGRAM")) GTEST_SKIP();
  // A press that has not come back after ten minutes has hung (a window nobody closes, a loop): the
  // process stops, naming the program, instead of holding the whole run to its limit.
  const velt::test::HangWatchdog watchdog("the button sweep of " + std::string(program.Launcher),
                                          std::chrono::minutes(10));
  SweepButtons(program, false);
  if (program.Content) SweepButtons(program, true);
  for (const std::string& never : DialogsNeverOpened(program.Launcher)) {
    const TDialogReachedElsewhere* elsewhere = ReachedElsewhere(program.Launcher, never);
    if (!elsewhere)
      ADD_FAILURE() << program.Launcher << ": the dialog " << never
                    << " is opened by no button, and kReachedElsewhere names no test that types into it";
    else if (!*elsewhere->Test)
      std::printf("never reached by a test: %s / %s\n", program.Launcher, never.c_str());
  }
}

// The commands of the window's menus that may be given in a sweep: not the end of the program, not
// the help (which hands a page to the desktop's browser), not the recent files.
bool SweptCommand(const QAction* Action, const QMenu* Menu) {
  if (!Action || Action->isSeparator() || Action->menu() || !Action->isEnabled() || !Action->isVisible()) return false;
  const QString name = Action->objectName(), menu = Menu ? Menu->objectName() : QString();
  return !name.contains(QStringLiteral("Konec")) && !name.contains(QStringLiteral("Napoveda")) &&
         !menu.contains(QStringLiteral("Napoveda")) && !menu.contains(QStringLiteral("ZnovuOtevrit")) &&
         !Action->text().contains(QStringLiteral("Konec")) && !Action->text().contains(QStringLiteral("Nápov"));
}

// Every command of the window's menus, each menu as it shows (its items enabled as it sets them).
std::vector<std::pair<QMenu*, QAction*>> MenuCommands(QWidget& Form) {
  std::vector<std::pair<QMenu*, QAction*>> found;
  const std::function<void(QMenu*)> walk = [&](QMenu* Menu) {
    emit Menu->aboutToShow();
    for (QAction* a : Menu->actions()) {
      if (a->menu()) walk(a->menu());
      else if (SweptCommand(a, Menu)) found.emplace_back(Menu, a);
    }
  };
  if (auto* window = qobject_cast<QMainWindow*>(&Form))
    for (QAction* a : window->menuBar()->actions())
      if (a->menu() && a->isVisible()) walk(a->menu());
  return found;
}

// Gives every command of every menu of the program's window, over its new job or over the content:
// on a small screen every window a command opens lies inside it.
void SweepMenus(const TButtonProgram& Program, bool WithContent) {
  // The print administration, as a program's start makes it: the print commands and the print
  // set-up dialogs open their windows.
  struct TPrintAdmin {
    TPrintAdmin() { OrvandStartupInit(); }
    ~TPrintAdmin() { OrvandStartupExit(); }
  } admin;
  const std::string launcher = Program.Launcher + std::string(WithContent ? " (with content)" : "");
  TButtonWindow w = ShownWindow(Program, WithContent);
  TDialogEntries entries{launcher};
  const std::size_t count = MenuCommands(*w.Form).size();
  EXPECT_GT(count, 0u) << launcher;
  for (std::size_t i = 0; i < count; ++i) {
    // A command may change the menus (a new job, another mode): they are read again each time.
    const auto commands = MenuCommands(*w.Form);
    if (i >= commands.size()) break;
    QAction* command = commands[i].second;
    const std::string where = launcher + ", menu \"" + commands[i].first->title().remove('&').toStdString() + "\", \"" +
                              command->text().remove('&').toStdString() + "\"";
    TPressWatch watch;
    watch.Entries = &entries;
    command->trigger();
    QApplication::processEvents();
    watch.CloseNewWindows();
    QApplication::processEvents();
    if (std::getenv("VELT_BUTTON_LIST"))
      std::printf("%s: %s%s\n", where.c_str(), watch.Windows.empty() ? "" : ("window " + watch.Windows[0]).c_str(),
                  watch.Messages.empty() ? "" : ("; message " + watch.Messages[0]).c_str());
    for (const std::string& outside : watch.Outside) ADD_FAILURE() << where << ": opens " << outside << ", beyond the screen";
  }
  for (const std::string& fault : entries.Faults) ADD_FAILURE() << launcher << ", " << fault;
}

TEST_P(ButtonSweep, EveryWindowAMenuCommandOpensFitsTheScreen) {
  const TButtonProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher, "VELT_BUTTON_PROGRAM")) GTEST_SKIP();
  if (!OnSmallScreen()) GTEST_SKIP() << "the windows' places are looked at on the small screen only";
  const velt::test::HangWatchdog watchdog("the menu sweep of " + std::string(program.Launcher),
                                          std::chrono::minutes(10));
  SweepMenus(program, false);
  if (program.Content) SweepMenus(program, true);
}

#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN) && !defined(VELT_SWEEP_STAB)
// The tests the sources under tests/ declare, as "Suite.Name": TEST, TEST_F and TEST_P, however the
// declaration is broken over lines.
std::set<std::string> DeclaredTests() {
  namespace fs = std::filesystem;
  std::set<std::string> tests;
  const auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(VELT_SOURCE_DIR) / "tests")) {
    if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at = text.find("TEST"); at != std::string::npos; at = text.find("TEST", at + 4)) {
      if (at > 0 && identifier(text[at - 1])) continue;
      std::size_t k = at + 4;
      while (k < text.size() && (std::isupper(static_cast<unsigned char>(text[k])) || text[k] == '_')) ++k;
      const std::string macro = text.substr(at, k - at);
      if (macro != "TEST" && macro != "TEST_F" && macro != "TEST_P") continue;
      // The macro's two arguments: the suite and the test.
      std::string args[2];
      for (std::string& arg : args) {
        while (k < text.size() && (std::isspace(static_cast<unsigned char>(text[k])) || text[k] == '(' || text[k] == ',')) ++k;
        const std::size_t from = k;
        while (k < text.size() && identifier(text[k])) ++k;
        arg = text.substr(from, k - from);
      }
      while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
      if (!args[0].empty() && !args[1].empty() && k < text.size() && text[k] == ')') tests.insert(args[0] + "." + args[1]);
    }
  }
  return tests;
}

// Each dialog kReachedElsewhere names is one its program declares, and the test it names for it is
// one the sources declare: a test renamed or gone leaves its dialog untested without a word. The
// table is one for every build of this sweep; the programs of the ordinary build check it.
TEST(ReachedElsewhere, EachRowNamesADialogOfItsProgramAndATestThatIsDeclared) {
  static const std::vector<std::pair<std::string, std::string>> declared = DeclaredDialogs();
  const std::set<std::string> tests = DeclaredTests();
  ASSERT_FALSE(tests.empty());
  for (const TDialogReachedElsewhere& row : kReachedElsewhere) {
    const std::vector<std::string> folders = DialogFolders(row.Program);
    const bool own = std::any_of(declared.begin(), declared.end(), [&](const auto& d) {
      return d.second == row.Class && std::any_of(folders.begin(), folders.end(), [&](const std::string& f) {
               return d.first == f || d.first.rfind(f + "/", 0) == 0;
             });
    });
    EXPECT_TRUE(own) << row.Program << " declares no dialog " << row.Class;
    if (*row.Test) EXPECT_TRUE(tests.contains(row.Test)) << row.Program << " / " << row.Class << ": no test " << row.Test;
  }
}
#endif

INSTANTIATE_TEST_SUITE_P(Programs, ButtonSweep, ::testing::ValuesIn(ButtonPrograms()),
                         [](const ::testing::TestParamInfo<TButtonProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
