/*
 * Runs the lining designer, a modal window in which a lining is drawn, generated, imported from
 * DXF and handed back to its caller. The window owns the document while it is open, and keeps the
 * lining's name and reference point beside it. SetDocument is the way a new document comes in: it
 * ties the document to the drawing layers and refreshes the frame. Each mode has an input frame
 * made by CreateFrame, and ArrangeLayers decides which layers are shown and take clicks in that
 * mode. ExecuteLiningDesigner moves the document in, runs the window and takes the document out
 * again before the window is destroyed.
 */
#include "OsteniZ_Main.h"

#include "BrenzoN_DediraPrvky.h"
#include "BrenzoN_Nastaveni.h"
#include "BrenzoZ_DediraPrvky.h"
#include "BrenzoZ_InputFrame.h"
#include "BrenzoZ_VolneLinie.h"
#include "BrenzoZ_VolneUzly.h"
#include "BrenzoZ_ZahusLinie.h"
#include "BrenzoZ_ZahusUzlu.h"
#include "Brenzo_LayerBody.h"
#include "FileDialogs.h"
#include "GDEAdmin.h"
#include "GDELSnap.h"
#include "GDESchem.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "OsteniZ_Dlg_1Vlozit.h"
#include "OsteniZ_Dlg_DXFExport.h"
#include "OsteniZ_Dlg_Vlast.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCHooks.h"
#include "ScopedFlag.h"
#include "VGLViewD.h"
#include "VglLoad.h"
#include "VozevZ_Dlg_RozmerySveta.h"
#include "WRStream.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <filesystem>

using namespace velt;
using namespace velt::brenzo;

namespace velt::tunnel {

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// Registers the classes during static initialisation, through the initialiser of a constant. The
// constructors below mention the constant only to refer to it; the registration is not repeated.
const bool g_registered = [] {
  RegisterPersistentClasses({TNastaveniOsteni::StaticClass()});
  RegisterGDESchemaLayer(TLayer_OsteniNastaveni::StaticClass());
  return true;
}();

// Borrowed pointer, set by ExecuteLiningDesigner around the modal run and null otherwise.
TForm_MainOsteni* g_current = nullptr;

std::string LengthText(double Value) { return Fixed2(Value) + " [" + LengthUnitName() + "]"; }

// The cursors of the layers' click modes ("crBodEdit", "crBodDel", "crSelect", "crAdd",
// "crLinieEdit"), by the indexes the topology layers use.
TCursorList* CreateCursors(QObject* Owner) {
  static const std::array<Qt::CursorShape, 5> shapes{Qt::PointingHandCursor, Qt::ForbiddenCursor, Qt::CrossCursor,
                                                     Qt::UpArrowCursor, Qt::SizeAllCursor};
  // The cursors are static because the cursor table keeps plain pointers to them, which have to
  // outlast any one window. They are made on the first call, not at program start, since a QCursor
  // needs a running QApplication.
  static std::array<std::unique_ptr<QCursor>, 5> cursors;
  auto* list = new TCursorList(Owner);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (!cursors[i]) cursors[i] = std::make_unique<QCursor>(shapes[i]);
    // The position in the array fixes the cursor number: entry 0 becomes 256 and entry 2, the
    // cross, becomes 258. Reordering the shapes therefore changes which cursor a layer's click
    // mode shows.
    SetCursorEntry(256 + static_cast<int>(i), cursors[i].get());
    list->Add().SetCursorID(static_cast<std::int16_t>(256 + i));
  }
  return list;
}

// Describes the window to the shared program-window code: its modes, the tool panel, the menu
// names and the file type. The object names given here are looked up again in the constructor,
// "MI_Data" for example, so they must agree.
TProgramWindowKind OsteniWindowKind() {
  TProgramWindowKind kind;
  kind.Modes = {
      {kOsteniModeDesktop, "TB_Desktop", "Desktop", "MI_Data_Desktop"},
      {kOsteniModeZakladniData, "TB_ZakladniData", "Zákl. data", "MI_Data_ZakladniData"},
      {kOsteniModeUzly, "TB_Uzly", "Uzly", "MI_Data_Uzly"},
      {kOsteniModeLinie, "TB_Linie", "Linie", "MI_Data_Linie"},
      {kOsteniModeZahusUzlu, "TB_ZahusUzlu", "Zahuš. uzlů", "MI_Data_ZahusUzlu"},
      {kOsteniModeZahusLinii, "TB_ZahusLinii", "Zahuš. linií", "MI_Data_ZahusLinii"},
      {kOsteniModeNosniky, "TB_Nosniky", "Nosníky", "MI_Data_Nosniky"},
  };
  kind.Panels = {{"TW_Topologie", "Topologie", nullptr, "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Data",
                  "&Data"}};
  kind.MenuBarName = "MM_Osteni";
  kind.AboutName = "MI_Napoveda_OOsteni";
  kind.AppName = "QEL_Osteni";
  const std::string filter = "Soubory QEL Ostění (*.qos)|*.qos";
  kind.File = TFileSideKind{kOsteniFileKindId, kOsteniFileVersion, TVozevBase::StaticClass(), "qos", "", filter,
                            filter, "RecentFilesOsteni", "", kOsteniMainUnit, 0, ""};
  kind.File.NewAsksProject = false;
  kind.CoordinatePanels = true;
  return kind;
}

}  // namespace

TForm_MainOsteni* CurrentLiningDesigner() { return g_current; }

// --- Drawing settings of the basic-data layer ----------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniOsteni, TQelNastaveni)

TNastaveniOsteni::TNastaveniOsteni() {
  (void)g_registered;
  Reset(1);
}

// There is nothing to reset, but a scheme other than 1 or 2 raises an internal error.
void TNastaveniOsteni::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("OsteniZ_Nastaveni", 19);
}

// The stored record is a single version number, 0, with no settings behind it. LoadSettings reads
// that number back, so a field added to one of them has to be added to the other.
void TNastaveniOsteni::SaveSettings(TStream& Stream) const { WriteInteger(Stream, 0); }

void TNastaveniOsteni::LoadSettings(TStream& Stream) { ::ReadVersion(Stream, 0, ClassName()); }

TLayer_OsteniNastaveni::TLayer_OsteniNastaveni(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniOsteni>()) {
  (void)g_registered;
  // Adds mouse-move handling to the attributes the base class has already set, rather than
  // replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

// --- Basic-data frame ----------------------------------------------------------------------------

TSubForm_OsteniNastaveni::TSubForm_OsteniNastaveni(TForm_MainOsteni& Window, QWidget* Parent)
    : QWidget(Parent), FWindow(Window) {
  setWindowTitle(QString::fromUtf8("Nastavení"));
  auto* rozsahy = new QGroupBox(QString::fromUtf8("Rozsahy"), this);
  auto* grid = new QGridLayout(rozsahy);
  const char* captions[] = {"Min. X :", "Max. X :", "Min. Z :", "Max. Z :"};
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), rozsahy), i, 0);
    LA_Rozsahy[i] = new QLabel(rozsahy);
    grid->addWidget(LA_Rozsahy[i], i, 1);
  }
  BB_Rozsahy = new QPushButton(QString::fromUtf8("Editovat"), rozsahy);
  grid->addWidget(BB_Rozsahy, 4, 1);
  auto* vlastnosti = new QGroupBox(QString::fromUtf8("Vlastnosti"), this);
  auto* grid2 = new QGridLayout(vlastnosti);
  grid2->addWidget(new QLabel(QString::fromUtf8("Název :"), vlastnosti), 0, 0);
  LA_Nazev = new QLabel(vlastnosti);
  grid2->addWidget(LA_Nazev, 0, 1);
  grid2->addWidget(new QLabel(QString::fromUtf8("Ref. bod X :"), vlastnosti), 1, 0);
  LA_RefX = new QLabel(vlastnosti);
  grid2->addWidget(LA_RefX, 1, 1);
  grid2->addWidget(new QLabel(QString::fromUtf8("Ref. bod Z :"), vlastnosti), 2, 0);
  LA_RefZ = new QLabel(vlastnosti);
  grid2->addWidget(LA_RefZ, 2, 1);
  BB_Vlastnosti = new QPushButton(QString::fromUtf8("Editovat"), vlastnosti);
  grid2->addWidget(BB_Vlastnosti, 3, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(rozsahy);
  layout->addWidget(vlastnosti);
  layout->addStretch();
  connect(BB_Rozsahy, &QPushButton::clicked, this, [this] { BB_RozsahyClick(); });
  connect(BB_Vlastnosti, &QPushButton::clicked, this, [this] { BB_VlastnostiClick(); });
}

// The document is borrowed from the window. Null is accepted and makes the ranges read as zero.
void TSubForm_OsteniNastaveni::SetDocument(TVozevBase* Document) {
  FDocument = Document;
  Refresh();
}

void TSubForm_OsteniNastaveni::Refresh() {
  // A refresh started from inside another refresh returns at once, so the labels are filled by the
  // outer call alone.
  if (FUpdating) return;
  const velt::ScopedFlag updatingGuard(FUpdating);
  const double values[] = {FDocument ? FDocument->XMin : 0, FDocument ? FDocument->XMax : 0,
                           FDocument ? FDocument->YMin : 0, FDocument ? FDocument->YMax : 0};
  for (int i = 0; i < 4; ++i) LA_Rozsahy[i]->setText(Q(LengthText(values[i])));
  // The name and the reference point come from the window, not from the document, so they are
  // shown even when there is no document.
  LA_Nazev->setText(Q(FWindow.LiningName));
  LA_RefX->setText(Q(LengthText(FWindow.ReferencePoint.X)));
  LA_RefZ->setText(Q(LengthText(FWindow.ReferencePoint.Y)));
}

void TSubForm_OsteniNastaveni::BB_RozsahyClick() {
  if (!FDocument) return;
  // The dialog edits copies; on Storno the function returns before any of them reaches the
  // document.
  double x1 = FDocument->XMin, x2 = FDocument->XMax, z1 = FDocument->YMin, z2 = FDocument->YMax;
  if (!ExecuteRozmerySveta(x1, x2, z1, z2, &FWindow, FWindow.DialogRunner)) return;
  FDocument->SetWorldRange(x1, x2);
  FDocument->YMin = z1;
  FDocument->YMax = z2;
  FDocument->SetModified(true);
  // The view goes back to its fixed square here, not to the new range. The new limits become
  // visible through the lines and dots that PomocnyItemDraw takes from the document.
  FWindow.ReinitializeWorld();
  Refresh();
}

// Works without a document too, since both values belong to the window. They are saved in the
// lining's file, which is why an existing document is marked modified although none of its own
// data changes.
void TSubForm_OsteniNastaveni::BB_VlastnostiClick() {
  std::string name = FWindow.LiningName;
  TXYPt ref = FWindow.ReferencePoint;
  if (!ExecuteVlastnostiOsteni(name, ref, &FWindow, FWindow.DialogRunner)) return;
  FWindow.LiningName = name;
  FWindow.ReferencePoint = ref;
  if (FDocument) FDocument->SetModified(true);
  FWindow.ReinitializeWorld();
  Refresh();
}

// --- Window --------------------------------------------------------------------------------------

bool TForm_MainOsteni::eventFilter(QObject* Watched, QEvent* Event) {
  // Only moves the buttons; the event itself still goes on to the base class.
  if (Watched == ModePanel && Event->type() == QEvent::Resize) PlaceDialogButtons();
  return TProgramWindow::eventFilter(Watched, Event);
}

// Places the buttons from the bottom of the panel upwards. With a panel 400 high and a button
// height hint of 25, Storno starts at 370 and OK at 370 - 5 - 25 = 340. The lower bound of 0 keeps
// the width from going negative when the panel is narrower than its margins.
void TForm_MainOsteni::PlaceDialogButtons() {
  const QMargins m = ModePanel->layout() ? ModePanel->layout()->contentsMargins() : QMargins();
  const int width = std::max(0, ModePanel->width() - m.left() - m.right());
  const int storno = ModePanel->height() - 30;
  BB_Storno->setGeometry(m.left(), storno, width, BB_Storno->sizeHint().height());
  BB_OK->setGeometry(m.left(), storno - 5 - BB_OK->sizeHint().height(), width, BB_OK->sizeHint().height());
}

// The order matters: the hooks are moved into CreateWindowParts and so must be complete before it.
// The code after that call adapts the finished buttons, menus and schema to the designer.
TForm_MainOsteni::TForm_MainOsteni(QWidget* Parent) : TProgramWindow(Parent) {
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) {
    FitViewWorld(W, A, TXYRect{-15, -15, 15, 15}, 0, SchemaView);
  };
  // The hourglass while the view paints.
  SchemaView->OnBeginPaint = [](auto&&...) { QApplication::setOverrideCursor(Qt::WaitCursor); };
  SchemaView->OnEndPaint = [](auto&&...) { QApplication::restoreOverrideCursor(); };
  ActiveLayersTakeClicks = true;
  TFileSideHooks hooks;
  // The document hooks of the file side are stubs here. A lining travels through WriteBody and
  // ReadBody instead, and ReadBody puts the loaded document in place itself.
  hooks.Document = []() -> TQLBase* { return nullptr; };
  hooks.SetDocument = [](std::unique_ptr<TQLBase>) {};
  hooks.NewDocument = []() -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [] {};
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  hooks.IsModified = [this] { return FDocument && FDocument->GetModified(); };
  hooks.SetModified = [this](bool Modified) {
    if (FDocument) FDocument->SetModified(Modified);
  };
  hooks.NewModel = [this] { NewModel(); };
  // The caption names the lining until it has a file: the designer's window is not the main one.
  hooks.DisplayName = [this] { return GetDisplayName(); };
  hooks.WriteBody = [this](TStream& Stream) {
    // FDocument is dereferenced without a test, so saving requires a document to be present.
    WriteLiningFileBody(Stream, *FDocument, LiningName, ReferencePoint, *Desktop);
    return std::string();
  };
  hooks.ReadBody = [this](TStream& Stream, std::int32_t, const std::string&) {
    // Name, point and document are read into locals first. If reading throws, the window keeps the
    // lining it had.
    std::string name;
    TXYPt ref{0, 0};
    std::unique_ptr<TVozevBase> document;
    try {
      document = ReadLiningFileBody(Stream, *Desktop, name, ref);
    } catch (const EVeltNovejsiVerzeDat&) {
      // For data from a newer version the desktop's items are notified before the error is passed
      // on to the caller.
      Desktop->NotifyAll(1);
      throw;
    }
    LiningName = name;
    ReferencePoint = ref;
    SetDocument(std::move(document));
  };
  CreateWindowParts(OsteniWindowKind(), std::move(hooks), {774}, {200});
  resize(940, 640);
  // The designer is always a dialog of its caller: OK and Storno are always there.
  BB_OK->show();
  BB_Storno->show();
  BB_OK->setEnabled(true);
  BB_Storno->setEnabled(true);
  // Not under the mode buttons but at the foot of their panel, placed on every resize; the panel
  // keeps room for them below its buttons.
  if (auto* layout = qobject_cast<QBoxLayout*>(ModePanel->layout())) {
    // Once out of the layout the buttons remain children of the panel but are no longer positioned
    // by it; PlaceDialogButtons does that from now on.
    layout->removeWidget(BB_OK);
    layout->removeWidget(BB_Storno);
    // Reserves the same strip that PlaceDialogButtons uses: 30 for Storno, 5 for the gap and the
    // height of OK. With a hint of 25 that is 60, so a change to one calculation belongs in the
    // other as well.
    layout->addSpacing(30 + 5 + BB_OK->sizeHint().height());
  }
  ModePanel->installEventFilter(this);
  PlaceDialogButtons();

  ActExportDxf = new QAction(QString::fromUtf8("&Formát DXF..."), this);
  ActExportDxf->setObjectName(QStringLiteral("MI_Soubor_Exportovat_DXF"));
  ActImportDxf = new QAction(QString::fromUtf8("F&ormát DXF..."), this);
  ActImportDxf->setObjectName(QStringLiteral("MI_Soubor_Importovat_DXF"));
  ActGenerator = new QAction(QString::fromUtf8("Generátor..."), this);
  ActGenerator->setObjectName(QStringLiteral("MI_Data_Generator"));
  connect(ActExportDxf, &QAction::triggered, this, [this] { ExportDxfClick(); });
  connect(ActImportDxf, &QAction::triggered, this, [this] { ImportDxfClick(); });
  connect(ActGenerator, &QAction::triggered, this, [this] { GeneratorClick(); });
  if (QMenu* soubor = menuBar()->findChild<QMenu*>(QStringLiteral("MI_Soubor"))) {
    // The DXF commands with the file commands, before the outputs and "Konec".
    QAction* before = nullptr;
    // Finds the first output command. If there is none, before stays null and Qt appends the two
    // submenus at the end of the menu.
    for (QAction* a : soubor->actions())
      if (a->objectName() == QLatin1String("MI_Soubor_TextovyTisk") || a == ActTextovyTisk) {
        before = a;
        break;
      }
    auto* exportMenu = new QMenu(QString::fromUtf8("&Exportovat"), soubor);
    exportMenu->addAction(ActExportDxf);
    auto* importMenu = new QMenu(QString::fromUtf8("&Importovat"), soubor);
    importMenu->addAction(ActImportDxf);
    // Both menus are inserted before the same action, so they end up in the order of the calls:
    // export, import, then the separator.
    soubor->insertMenu(before, exportMenu);
    soubor->insertMenu(before, importMenu);
    if (before) soubor->insertSeparator(before);
  }
  if (QMenu* data = menuBar()->findChild<QMenu*>(QStringLiteral("MI_Data"))) {
    // The designer's own Data menu: its modes named in full and its generator. The description of
    // the project is the job's, entered in the main window; a lining has none.
    const QList<QAction*> items = data->actions();
    // The loop runs over a copy of the action list, so removing actions from the menu does not
    // shift the indexes. A separator directly above the removed command goes with it, otherwise it
    // would be left without its group.
    for (qsizetype i = 0; i < items.size(); ++i)
      if (items[i]->objectName() == QLatin1String("MI_Data_PopisProjektu")) {
        if (i > 0 && items[i - 1]->isSeparator()) data->removeAction(items[i - 1]);
        data->removeAction(items[i]);
      }
    const std::pair<std::int32_t, const char*> modeItems[] = {
        {kOsteniModeDesktop, "&Desktop"},        {kOsteniModeZakladniData, "&Základní data"},
        {kOsteniModeUzly, "&Uzly"},              {kOsteniModeLinie, "&Linie"},
        {kOsteniModeZahusUzlu, "Z&ahuštění uzlů"}, {kOsteniModeZahusLinii, "Zah&uštění linií"},
        {kOsteniModeNosniky, "&Nosníky"}};
    // ModeItems is indexed by the mode number itself; a mode without a menu item has a null entry
    // and is skipped.
    for (const auto& [mode, text] : modeItems)
      if (QAction* item = ModeItems[static_cast<std::size_t>(mode)]) item->setText(QString::fromUtf8(text));
    data->addSeparator();
    data->addAction(ActGenerator);
  }
  SchemaView->SetBorderSize(TXYRect{10, 2, 10, 2});
  // A horizontal ruler only, over the working range's start.
  SchemaView->Rulers().SetVisibleRulers(vrHorizontal);
  SchemaView->Rulers().RulersRange().SetMinX(-15);
  SchemaView->Rulers().RulersRange().SetMaxX(15);
  SchemaView->Rulers().SetUnits(QStringLiteral("[m]"));
  // Zoom by 0.8; lines entered as arcs, added only; circles through three points; sweep angles in
  // steps of 5 degrees (up to 360), heights and radii of 1 (up to 1000).
  GDEAdmin->SetZoomFactor(0.8);
  GDEAdmin->SetEntryLinieKind(lkArc);
  GDEAdmin->SetEntryLinieMethod(lmAddOnly);
  GDEAdmin->SetEntryCircleUsing(cuThreePoints);
  GDEAdmin->EntrySnapAngle().SetFrequency(5);
  GDEAdmin->EntrySnapAngle().SetMax(360);
  for (TLinearSnapClass* snap : {&GDEAdmin->EntrySnapHeight(), &GDEAdmin->EntrySnapRadius()}) {
    snap->SetFrequency(1);
    snap->SetMax(1000);
  }
  // A yellow grid of half a metre.
  GDESchema->Grid().Frequency().SetXYPt(TXYPt{0.5, 0.5});
  GDESchema->SetGridColor(0x00FFFF);
  GDESchema->SetGridShow(true);
  GDEClient->SetGridShow(true);

}

void TForm_MainOsteni::AddSettingsMenus(QMenu& Nastaveni) { AddGridMenu(Nastaveni, true); }

// The handlers come off before the parts are closed, so that nothing during the teardown calls
// back into the window. The layers then let go of the document while FDocument still exists,
// because members are destroyed only after this body.
TForm_MainOsteni::~TForm_MainOsteni() {
  GDEClient->OnLocalInitializeWorld = nullptr;
  SchemaView->OnBeginPaint = nullptr;
  SchemaView->OnEndPaint = nullptr;
  CloseWindowParts();
  BindLayers(nullptr);
}

void TForm_MainOsteni::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  LayerPomocny = layers.AddLayer(TGDESchemaLayer::StaticClass());
  LayerPomocny->SetName("Pomocny");
  LayerPomocny->SetAttributes(laVisible | laPrintable | laObjects | laInfinite | laAutoGetRect | laAutoGetExtent);
  // The count has to match the cases of PomocnyItemDraw: items 0 and 1 are the range limits and
  // item 2 is the reference point. Without a document the layer is empty.
  LayerPomocny->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& Count) { Count = FDocument ? 3 : 0; };
  LayerPomocny->OnItemDraw = [this](TCustomGDESchemaLayer*, TWorld* World, std::int32_t Item, const TXYRect&) {
    PomocnyItemDraw(World, Item);
  };
  // AddLayer returns a base pointer. Each static_cast is valid only because it names the same
  // class as the StaticClass argument beside it.
  LayerBody = static_cast<TLayer_Body*>(layers.AddLayer(TLayer_Body::StaticClass()));
  LayerHrany = static_cast<TLayer_Hrany*>(layers.AddLayer(TLayer_Hrany::StaticClass()));
  LayerVolneUzly = static_cast<TLayer_VolneUzly*>(layers.AddLayer(TLayer_VolneUzly::StaticClass()));
  LayerVolneLinie = static_cast<TLayer_VolneLinie*>(layers.AddLayer(TLayer_VolneLinie::StaticClass()));
  LayerZahusUzlu = static_cast<TLayer_ZahusUzlu*>(layers.AddLayer(TLayer_ZahusUzlu::StaticClass()));
  LayerZahusLinie = static_cast<TLayer_ZahusLinie*>(layers.AddLayer(TLayer_ZahusLinie::StaticClass()));
  LayerDediray = static_cast<TLayer_DediraPrvky*>(layers.AddLayer(TLayer_DediraPrvky::StaticClass()));
  LayerOsteniNastaveni =
      static_cast<TLayer_OsteniNastaveni*>(layers.AddLayer(TLayer_OsteniNastaveni::StaticClass()));

  CursorList = CreateCursors(this);
  // Each editing layer gets its CursorList before CreateUserModes is called; keep that order for a
  // new layer.
  LayerVolneUzly->CursorList = CursorList;
  LayerVolneUzly->CreateUserModes();
  LayerVolneUzly->Body = LayerBody;
  // These two layers serve as pick targets, so their existing pick modes get the cursors directly:
  // one for hovering and one for active picking.
  LayerBody->PickMode->Cursor = CursorList->Item(kCursorClick).CursorID();
  LayerBody->PickMode->ActiveCursor = CursorList->Item(kCursorPick).CursorID();
  LayerHrany->PickMode->Cursor = CursorList->Item(kCursorClick).CursorID();
  LayerHrany->PickMode->ActiveCursor = CursorList->Item(kCursorPick).CursorID();
  LayerVolneLinie->CursorList = CursorList;
  LayerVolneLinie->CreateUserModes();
  LayerVolneLinie->Body = LayerBody;
  LayerVolneLinie->SetLinkLayer(LayerBody);
  LayerZahusUzlu->CursorList = CursorList;
  LayerZahusUzlu->CreateUserModes();
  // Node refinement picks from LayerBody, while line refinement and beams pick from LayerHrany.
  // ArrangeLayers has to show and activate the same layer in the matching mode, or there is
  // nothing to pick from.
  LayerZahusUzlu->PickLayer = LayerBody;
  LayerZahusLinie->CursorList = CursorList;
  LayerZahusLinie->CreateUserModes();
  LayerZahusLinie->PickLayer = LayerHrany;
  LayerZahusLinie->SetLinkLayer(LayerHrany);
  LayerDediray->CursorList = CursorList;
  LayerDediray->CreateUserModes();
  LayerDediray->PickLayer = LayerHrany;
  LayerDediray->SetLinkLayer(LayerHrany);

  // The desktop receives plain pointers to the settings; the layers go on owning them.
  Desktop->Add(LayerVolneUzly->Settings.get());
  Desktop->Add(LayerVolneLinie->Settings.get());
  Desktop->Add(LayerZahusUzlu->Settings.get());
  Desktop->Add(LayerZahusLinie->Settings.get());
  Desktop->Add(LayerDediray->Settings.get());
  Desktop->Add(LayerBody->Settings.get());
  Desktop->Add(LayerHrany->Settings.get());
  Desktop->Add(LayerOsteniNastaveni->Settings.get());
}

void TForm_MainOsteni::BindLayers(TVozevBase* Document) {
  // LayerBody stands for the whole set: while it is null the layers have not been created and
  // there is nothing to bind. LayerPomocny is not listed because it reads FDocument directly.
  if (!LayerBody) return;
  LayerBody->SetDocument(Document);
  LayerHrany->SetDocument(Document);
  LayerVolneUzly->SetDocument(Document);
  LayerVolneLinie->SetDocument(Document);
  LayerZahusUzlu->SetDocument(Document);
  LayerZahusLinie->SetDocument(Document);
  LayerDediray->SetDocument(Document);
}

// The steps must keep their order. Leaving the mode and unbinding come first, because assigning
// FDocument destroys the old document and frames or layers would be left with a dangling pointer.
// Null is allowed and leaves the window without a document.
void TForm_MainOsteni::SetDocument(std::unique_ptr<TVozevBase> Document) {
  LeaveCurrentMode();
  BindLayers(nullptr);
  FDocument = std::move(Document);
  BindLayers(FDocument.get());
  if (FDocument) FDocument->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  ApplyPaperColor({SchemaView}, GDESchema);
  RefreshFrame();
}

// Gives up ownership and leaves the window empty. The change handler captures this window, so it
// is cleared before the document goes on to live without it.
std::unique_ptr<TVozevBase> TForm_MainOsteni::TakeDocument() {
  LeaveCurrentMode();
  BindLayers(nullptr);
  if (FDocument) FDocument->OnChange = nullptr;
  return std::move(FDocument);
}

// Free nodes or free lines are enough, one of either. closeEvent uses this to decide whether a
// lining may be handed over and whether leaving needs a question.
bool TForm_MainOsteni::HasGeometry() const {
  return FDocument && (FDocument->VolneUzly->GetCount() > 0 || FDocument->VolneLinie->GetCount() > 0);
}

// A file name wins over the lining's own name. FileSide is tested because the name may be asked
// for before the file side exists.
std::string TForm_MainOsteni::GetDisplayName() const {
  const std::string file = FileSide ? FileSide->GetFileName() : std::string();
  return file.empty() ? LiningName : file;
}

// Makes an empty lining with a range of 30 by 10, X from -15 to 15 and Z from -5 to 5. The
// modified flag is cleared before SetDocument attaches the change handler. The name and the
// reference point are left as they are.
void TForm_MainOsteni::NewModel() {
  auto document = std::make_unique<TVozevBase>();
  document->SetWorldRange(-15, 15);
  document->YMin = -5;
  document->YMax = 5;
  document->SetModified(false);
  SetDocument(std::move(document));
}

void TForm_MainOsteni::RefreshFrame() {
  // The basic-data frame is a plain widget and the input frames derive from TQelFrame, so each
  // kind needs its own cast. With no frame open both casts give null and nothing is refreshed.
  if (auto* frame = dynamic_cast<TSubForm_OsteniNastaveni*>(CurrentFrame())) frame->Refresh();
  else if (auto* input = dynamic_cast<TQelFrame*>(CurrentFrame())) input->Refresh();
  // With a document present the designer goes to the node mode, whatever mode it was in. Since
  // SetDocument and GeneratorClick both end in this function, loading, importing and generating
  // all lead there.
  if (FDocument && CurrentMode() != kOsteniModeUzly) ModeClick(kOsteniModeUzly);
  ArrangeLayers();
}

void TForm_MainOsteni::ReinitializeWorld() {
  // The screen always starts on the same 30 m square, whatever the lining holds.
  bool processing = false;
  // The rectangle is the same as in the OnLocalInitializeWorld handler of the constructor; the two
  // have to be changed together. The processing flag is only needed for the call and its result is
  // not used.
  FitViewWorld(SchemaView->GetWorld(), processing, TXYRect{-15, -15, 15, 15}, 0, SchemaView);
  RefreshSchema();
}

// Makes the frame for a mode. The desktop and basic-data frames return early because no editing
// layer works with them; the others are first linked to their layer and then given the document.
// An unknown mode raises an internal error.
QWidget* TForm_MainOsteni::CreateFrame(std::int32_t Mode, QWidget* Parent) {
  QWidget* frame = nullptr;
  switch (Mode) {
    case kOsteniModeDesktop: {
      auto* desktop = new TSubForm_NastaveniKresby(Parent);
      desktop->Views = {SchemaView};
      desktop->Setup(GDESchema, Desktop.get(), FDocument.get(), FDocument ? FDocument->GetProgramKind() : 0);
      AddDesktopPages(*desktop);
      return desktop;
    }
    case kOsteniModeZakladniData: {
      auto* basic = new TSubForm_OsteniNastaveni(*this, Parent);
      basic->SetDocument(FDocument.get());
      return basic;
    }
    case kOsteniModeUzly: frame = new TSubForm_VolneUzly(Parent); break;
    case kOsteniModeLinie: frame = new TSubForm_VolneLinie(Parent); break;
    case kOsteniModeZahusUzlu: frame = new TSubForm_ZahusUzlu(Parent); break;
    case kOsteniModeZahusLinii: frame = new TSubForm_ZahusLinie(Parent); break;
    case kOsteniModeNosniky: {
      auto* beams = new TSubForm_DediraPrvky(Parent);
      beams->SetRegime(3);
      frame = beams;
      break;
    }
    default: RaiseInternalError(kOsteniMainUnit, 10);
  }
  // The link comes before SetDocument, so the frame already knows its layer when the document
  // arrives.
  SetModeLayersFrame(Mode, frame);
  if (auto* input = dynamic_cast<TQelFrame*>(frame)) input->SetDocument(FDocument.get());
  if (Mode == kOsteniModeNosniky) static_cast<TSubForm_DediraPrvky*>(frame)->Refresh();
  return frame;
}

// Links an editing layer and its frame in both directions, or separates them when Frame is null.
// On separation the edit mode is ended first, while Panel still points to the frame. The casts are
// unchecked, so the frame must be of the type CreateFrame makes for that mode.
void TForm_MainOsteni::SetModeLayersFrame(std::int32_t Mode, QWidget* Frame) {
  switch (Mode) {
    case kOsteniModeUzly:
      if (!Frame) LayerVolneUzly->SetEditMode(0);
      LayerVolneUzly->Panel = static_cast<TSubForm_VolneUzly*>(Frame);
      if (Frame) LayerVolneUzly->Panel->Layer = LayerVolneUzly;
      break;
    case kOsteniModeLinie:
      if (!Frame) LayerVolneLinie->SetEditMode(0);
      LayerVolneLinie->Panel = static_cast<TSubForm_VolneLinie*>(Frame);
      if (Frame) LayerVolneLinie->Panel->Layer = LayerVolneLinie;
      break;
    case kOsteniModeZahusUzlu:
      if (!Frame) LayerZahusUzlu->SetEditMode(0);
      LayerZahusUzlu->Panel = static_cast<TSubForm_ZahusUzlu*>(Frame);
      if (Frame) LayerZahusUzlu->Panel->Layer = LayerZahusUzlu;
      break;
    case kOsteniModeZahusLinii:
      if (!Frame) LayerZahusLinie->SetEditMode(0);
      LayerZahusLinie->Panel = static_cast<TSubForm_ZahusLinie*>(Frame);
      if (Frame) LayerZahusLinie->Panel->Layer = LayerZahusLinie;
      break;
    case kOsteniModeNosniky:
      if (!Frame) LayerDediray->SetEditMode(0);
      LayerDediray->Panel = static_cast<TSubForm_DediraPrvky*>(Frame);
      if (Frame) LayerDediray->Panel->Layer = LayerDediray;
      break;
    default: break;
  }
}

// Each page is tied to the layer it is for. Only the five editing layers get one; LayerBody,
// LayerHrany and LayerOsteniNastaveni do not.
void TForm_MainOsteni::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniVolneUzly>(QString::fromUtf8("Volné uzly"), LayerVolneUzly);
  Frame.AddPage<TSubForm_NastaveniVolneLinie>(QString::fromUtf8("Volné linie"), LayerVolneLinie);
  Frame.AddPage<TSubForm_NastaveniZahusUzlu>(QString::fromUtf8("Zahuštění uzlů"), LayerZahusUzlu);
  Frame.AddPage<TSubForm_NastaveniZahusLinie>(QString::fromUtf8("Zahuštění linie"), LayerZahusLinie);
  Frame.AddPage<TSubForm_NastaveniDediraPrvky>(QString::fromUtf8("Nosníkové prvky"), LayerDediray);
}

void TForm_MainOsteni::ModeEntered(std::int32_t Mode) {
  SetDrawingSettingsModeActive(Mode == kOsteniModeDesktop);
  ArrangeLayers();
}

// Sets the layers for the current mode from a fixed starting point: pick layers hidden, the others
// shown. Each mode then states only its exceptions, so the result does not depend on the mode
// before. In line refinement, for example, LayerHrany is shown, LayerVolneLinie is hidden and
// LayerZahusLinie takes the clicks.
void TForm_MainOsteni::ArrangeLayers() {
  const std::int32_t mode = CurrentMode();
  // kOsteniModeNone is a legal value; it reaches the default branch and leaves the list of active
  // layers empty.
  if (mode < kOsteniModeNone || mode > kOsteniModeNosniky) RaiseInternalError(kOsteniMainUnit, 4);
  KreslitZadani = mode == kOsteniModeDesktop;
  for (TCustomGDESchemaLayer* layer : {static_cast<TCustomGDESchemaLayer*>(LayerBody), static_cast<TCustomGDESchemaLayer*>(LayerHrany)})
    HideLayer(layer);
  for (TCustomGDESchemaLayer* layer :
       {static_cast<TCustomGDESchemaLayer*>(LayerVolneUzly), static_cast<TCustomGDESchemaLayer*>(LayerVolneLinie),
        static_cast<TCustomGDESchemaLayer*>(LayerZahusUzlu), static_cast<TCustomGDESchemaLayer*>(LayerZahusLinie),
        static_cast<TCustomGDESchemaLayer*>(LayerDediray), static_cast<TCustomGDESchemaLayer*>(LayerOsteniNastaveni)})
    ShowLayer(layer);
  std::vector<TQelLayer*> active;
  switch (mode) {
    case kOsteniModeUzly: active = {LayerVolneUzly}; break;
    case kOsteniModeLinie:
      ShowLayer(LayerBody);
      active = {LayerVolneLinie, LayerBody};
      break;
    case kOsteniModeZahusUzlu:
      ShowLayer(LayerBody);
      active = {LayerZahusUzlu};
      break;
    case kOsteniModeZahusLinii:
      ShowLayer(LayerHrany);
      HideLayer(LayerVolneLinie);
      active = {LayerZahusLinie};
      break;
    case kOsteniModeNosniky:
      ShowLayer(LayerHrany);
      HideLayer(LayerVolneLinie);
      active = {LayerDediray};
      break;
    default: break;
  }
  ActivateLayers(active);
  // The pick layer is activated separately and after ActivateLayers, so that nothing that call
  // does to layers outside its list can undo it.
  if (mode == kOsteniModeZahusUzlu) LayerBody->SetActive(true);
  if (mode == kOsteniModeZahusLinii || mode == kOsteniModeNosniky) LayerHrany->SetActive(true);
  RefreshSchema();
}

void TForm_MainOsteni::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TVozevBase& doc = *FDocument;
  World->SetPenColor(0xFFFFFF);
  World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM});
  const TXYRect visible = World->GetWorldRect();
  // The visible rectangle may have its Y values in either order, so they are sorted here.
  const double bottom = std::min(visible.Y1, visible.Y2), top = std::max(visible.Y1, visible.Y2);
  switch (Item) {
    case 0:
    case 1: {
      // Items 0 and 1 draw dotted vertical lines at XMin and XMax over the full visible height.
      // The dots carry the Z limits: YMax is marked on the left line and YMin on the right one.
      // With the range of a new model they lie at (-15, 5) and (15, -5).
      const double x = Item == 0 ? doc.XMin : doc.XMax;
      World->SetPenStyle(psDot);
      World->LineXY(dfPen, TXYPt{x, bottom}, TXYPt{x, top}, false);
      World->SetPenStyle(psSolid);
      // The ends of the line come from the visible rectangle and are used as they are. The height
      // of the dot comes from the document, so it goes through XYPtToDisplay, like the reference
      // point below.
      World->PenDotXY(XYPtToDisplay(TXYPt{x, Item == 0 ? doc.YMax : doc.YMin}), false);
      break;
    }
    case 2: {
      TArrowPoints points;
      const TXYPt at = XYPtToDisplay(ReferencePoint);
      DrawForceDefault(*World, 1, at, 0, TUnitsValue{10, unMM}, "X", false, points);
      DrawForceDefault(*World, 1, at, 90, TUnitsValue{10, unMM}, "Z", false, points);
      break;
    }
    default: break;
  }
}

// Decides whether the window may close. The current mode must agree first; then OK is refused for
// a lining without geometry, and any other result asks for confirmation if there is geometry to
// lose. An empty lining can be left with Storno without a question.
void TForm_MainOsteni::closeEvent(QCloseEvent* Event) {
  bool close = false;
  try {
    close = CanLeaveMode();
    if (close) {
      const bool ok = GetModalResult(this) == kModalResultOK;
      if (ok && !HasGeometry()) {
        AppMessageDlg("Není zadán volný uzel ani linie v ostění!\rOpravte zadání!", mkError, mbOK, 0, 0);
        close = false;
      } else if (!ok && HasGeometry()) {
        close = AppMessageDlg("Opravdu skončit bez předání dat?", DialogMode() ? mkWarning : mkConfirmation,
                              mbYesNo, 0, -1) == mrYes;
      }
    }
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, 0);
    close = false;
  }
  if (close) {
    // Calls the QMainWindow handler by name, which passes over any handler of TProgramWindow.
    QMainWindow::closeEvent(Event);
  } else {
    // The result is cleared together with ignoring the event; otherwise the window would stay open
    // with the old OK or Storno still recorded.
    SetModalResult(this, kModalResultNone);
    Event->ignore();
  }
}

void TForm_MainOsteni::ExportDxfClick() {
  if (!FDocument) return;
  std::string name;
  // When AskDxfFileName is set it replaces the file dialog, with true for saving and false for
  // opening.
  if (AskDxfFileName) {
    name = AskDxfFileName(true);
  } else {
    QString chosen = QFileDialog::getSaveFileName(this, QString(), QString::fromStdString(TFileDialog().StartDir()),
                                                  QStringLiteral("Soubory DXF(*.dxf)"));
    // Adds the extension only when there is none: "tunel" becomes "tunel.dxf", while "tunel.txt"
    // stays. The test for an empty name keeps a cancelled dialog from turning into a file called
    // ".dxf".
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".dxf");
    name = chosen.toStdString();
  }
  if (name.empty()) return;
  // Both boxes start checked at each export; the choice made last time is not kept.
  std::uint8_t options = kDxfExportStycniky | kDxfExportLinie;
  if (!ExportDxfDialog(options, this)) return;
  try {
    ExportDxfShown(name, *FDocument, options);
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, 0);
  }
}

void TForm_MainOsteni::ImportDxfClick() {
  // The import replaces the current document, so unsaved changes are settled first and a refusal
  // ends the command.
  if (!FileSide->QuerySaveChanges()) return;
  std::string name;
  if (AskDxfFileName) {
    name = AskDxfFileName(false);
  } else {
    name = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(TFileDialog().StartDir()),
                                        QStringLiteral("Soubory DXF(*.dxf)"))
               .toStdString();
  }
  if (!name.empty()) ImportDxfFile(name);
  ReinitializeWorld();
}

// Works on a separate document until SetDocument, so a failed import leaves the current lining as
// it was. False means that nothing was replaced.
bool TForm_MainOsteni::ImportDxfFile(const std::string& Name) {
  std::unique_ptr<TVozevBase> document;
  try {
    document = ImportDxfShown(Name);
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, 0);
    return false;
  }
  if (!document) return false;
  // The nodes and lines are rebuilt before their extents are measured.
  document->RebuildVsechnyBody();
  document->RebuildVsechnyLinie();
  double x1 = 0, x2 = 0, z1 = 0, z2 = 0;
  // The limits start reversed, so the first call of widen replaces all four. If the nodes span X
  // from -4 to 4 and the lines from -6 to 2, the range becomes -6 to 4.
  document->XMin = document->YMin = 1e99;
  document->XMax = document->YMax = -1e99;
  auto widen = [&] {
    document->XMin = std::min(document->XMin, x1);
    document->XMax = std::max(document->XMax, x2);
    document->YMin = std::min(document->YMin, z1);
    document->YMax = std::max(document->YMax, z2);
  };
  document->VolneUzly->GetExtent(x1, x2, z1, z2);
  widen();
  document->VolneLinie->GetExtent(x1, x2, z1, z2);
  widen();
  SetDocument(std::move(document));
  // The lining takes the path of the DXF file with the extension changed, "a.dxf" giving "a.qos".
  // It is marked modified so that the file side treats it as unsaved.
  FileSide->SetFileName(std::filesystem::path(Name).replace_extension(".qos").string());
  FDocument->SetModified(true);
  return true;
}

// The generator borrows the window, document and schema for the length of the call. Its answer is
// not looked at; the frame is refreshed in either case.
void TForm_MainOsteni::GeneratorClick() {
  if (!FDocument) return;
  TLiningDesignerHost host;
  host.Window = this;
  host.Document = FDocument.get();
  host.Schema = GDESchema;
  host.ReinitializeWorld = [this] { ReinitializeWorld(); };
  ExecuteLiningGenerator(host, DialogRunner);
  RefreshFrame();
}

void TForm_MainOsteni::TextovyTiskExecute() {
  if (!FDocument) return;
  RunTextOutput(*FDocument, FDocument.get(), OnShowOutput, [this] { TextOutputDone(); });
}

// Takes the document over for the run and always puts it back, in the state the window left it.
// Only the carrier's name and reference point depend on OK, so the caller has to go by the
// returned value and not by the document.
bool ExecuteLiningDesigner(std::unique_ptr<TVozevBase>& Document, TDataSaveOsteni& Carrier,
                           const std::function<int(TForm_MainOsteni&)>& Runner) {
  auto window = std::make_unique<TForm_MainOsteni>();
  bool result = false;
  try {
    // The drawing colours and the height exaggeration are set before SetDocument, so they are in
    // place when it colours the paper and refreshes the frame.
    BarvaPozadi = Carrier.BackgroundColor;
    ColorSleepZadavani = Carrier.InactiveColor;
    SetHeightExaggeration(Carrier.HeightMultiplier);
    window->SetDocument(std::move(Document));
    window->LiningName = Carrier.Name;
    window->ReferencePoint = Carrier.ReferencePoint;
    window->FileSide->SetFileName("");
    // The lining as the calling program hands it over is the job as made: no change to mark.
    window->FileSide->TakeAsMade();
    g_current = window.get();
    // A given Runner takes the place of the modal loop and has to return a modal result in the
    // same way.
    const int modal = Runner ? Runner(*window) : ShowModal(window.get());
    if (modal == kModalResultOK) {
      Carrier.Name = window->LiningName;
      Carrier.ReferencePoint = window->ReferencePoint;
      result = true;
    }
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, 0);
    result = false;
  }
  // Stands after the try block so that it also runs after an error. Without it the document would
  // be destroyed together with the window.
  Document = window->TakeDocument();
  g_current = nullptr;
  return result;
}

}  // namespace velt::tunnel
