/*
 * Builds and runs the program's main window on the TProgramWindow skeleton: WindowKind describes
 * modes, panels and files, and the constructor passes that table with the file hooks to
 * CreateWindowParts. A mode change passes CanEnterMode, then the row's Make and Connect callbacks,
 * then ModeEntered, which arranges the canvas layers. The regime buttons choose between topology
 * and stages, and the current stage decides which buttons open. FDocument is owned here while
 * layers, frames and toolbars hold plain pointers to it, so SetDocument and the destructor detach
 * them before it is freed.
 */
#include "BrenzoZ_Main.h"

#include "BrenzoN_Vypocet.h"
#include "BrenzoN_VysledkySit.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "BrenzoN_Nastaveni.h"
#include "BrenzoZ_Nastaveni.h"
#include "BrenzoZ_Aktivace.h"
#include "BrenzoZ_Oblasti.h"
#include "Brenzo_LayerBodySite.h"
#include "Brenzo_LayerUzlyLinie.h"
#include "BrenzoZ_VolneLinie.h"
#include "BrenzoZ_VolneUzly.h"
#include "BrenzoZ_ZahusLinie.h"
#include "BrenzoZ_DediraPrvky.h"
#include "BrenzoZ_Dlg_1DediraPrvek.h"
#include "BrenzoN_DediraPrvky.h"
#include "BrenzoN_Pritizeni.h"
#include "BrenzoN_TestTopo.h"
#include "BrenzoZ_Pritizeni.h"
#include "BrenzoN_Kotvy.h"
#include "BrenzoZ_Kotvy.h"
#include "BrenzoZ_ZahusUzlu.h"
#include "BrenzoN_Aktivace.h"
#include "BrenzoN_Kontakty.h"
#include "BrenzoZ_Dlg_1Kontakt.h"
#include "BrenzoZ_Kontakty.h"
#include "BrenzoN_Podepreni.h"
#include "BrenzoZ_Podepreni.h"
#include "Brenzo_LayerBody.h"
#include "BrenzoZ_Vypocet.h"
#include "Brenzo_Base.h"
#include "Brenzo_DataFile.h"
#include "Brenzo_LayerSmeryVelicin.h"
#include "Brenzo_Vysledky.h"
#include "Brenzo_StageItems.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "QL_Form_GenProgress.h"
#include "QL_PackDir.h"
#include "QLZ_RadaBodu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Nasep.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "QLZ_Zarez.h"
#include "QL_EditLimits.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "RCHooks.h"
#include "RCSettings.h"
#include "ScopedFlag.h"
#include "VozevN_Dlg_Monitory.h"
#include "VozevZ_Monitory.h"
#include "RtlStreams.h"
#include "VGLViewD.h"
#include "VglTisk.h"
#include "YMSkalaLegend.h"
#include "Vozev_Base.h"
#include "VozevN_Excavation.h"
#include "VozevZ_Dlg_1Excavation.h"
#include "VozevZ_Excavation.h"
#include "VozevZ_Osteni.h"
#include "VozevZ_Material2D.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace velt::brenzo {

namespace {

constexpr char kUnit[] = "BrenzoZ_Main";

// The classes of the tunnel edition's own layers; the plain input layer for the others.
TPolyItemClass TunnelLayerClass(std::int32_t Number) {
  // Reached from CreateLayers when a layer number has no class in its own lists. The three tunnel
  // classes are made in both editions, because CreateLayers casts these layers with static_cast
  // whatever the edition is; a number dropped here would become a plain TQelLayer and that cast
  // would be wrong.
  switch (Number) {
    case kLayerExcavation: return velt::tunnel::TLayer_Excavation::StaticClass();
    case kLayerOblastiExcavation: return velt::tunnel::TLayer_OblastiExcavation::StaticClass();
    case kLayerOsteni: return velt::tunnel::TLayer_VozevOsteni::StaticClass();
    default: return TQelLayer::StaticClass();
  }
}
// The layout word of the stages' shared anchor lists in this program.
constexpr std::int32_t kBrenzoKotvyLayout = 502;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// The modes that open without an interface.
bool OpensWithoutInterfaces(std::int32_t Mode) {
  // CanEnterMode asks this when the document has no interface. The listed modes still open, so the
  // user can reach the place where the first interface is entered; every other mode is refused
  // with a message.
  return Mode == kModeNone || Mode == kModeDesktop || Mode == kModeRozhrani || Mode == kModeZeminy ||
         Mode == kModeTuhaTelesa || Mode == kModeMaterial2D;
}

// Whether two states of World show the same place at the same scale: a canvas given another
// size keeps its centre to the pixel.
bool SameMapping(const TWorldUnitsSettings& A, const TWorldUnitsSettings& B, const TWorld& World) {
  // The test is written as !(Scale > 0) so that a zero, negative or NaN scale fails here, before
  // the division below. The scales are compared relatively: at a scale of 200 they may differ by
  // 2e-7.
  if (A.AxisModeA != B.AxisModeA || A.AxisModeB != B.AxisModeB || !(A.Scale > 0) ||
      std::abs(A.Scale - B.Scale) > 1e-9 * A.Scale)
    return false;
  // One pixel expressed in world units. With a pixel of 0.25 mm and a scale of 50 it is 0.005, so
  // centres 0.004 apart count as the same place and centres 0.006 apart do not.
  const double pixel = World.GetPixelSizeMM() / A.Scale;
  return std::abs(A.Centre.X - B.Centre.X) <= pixel && std::abs(A.Centre.Y - B.Centre.Y) <= pixel;
}

// Whether a stored result view is one the user set: it holds the canvas's centre and scale,
// which only a zoom or scroll of the results drawing stores.
bool HoldsUserView(const TBrenzoPohled& View) {
  // Looks at Point and Value and not at the rectangle, because SetDocument fills Rect and the axis
  // modes of a fresh record itself. A rectangle alone therefore says nothing about what the user
  // chose.
  return velt::IsDrawableMapping(View.Point, View.Value, View.Int1, View.Int2);
}

// Whether two view records hold the same numbers, as a file would store them.
bool SameRecord(const TBrenzoPohled& A, const TBrenzoPohled& B) {
  // Exact comparison without a tolerance: the records compared are plain copies of each other, so
  // an untouched copy matches in every number. A NaN in either record makes them differ.
  return A.Int1 == B.Int1 && A.Int2 == B.Int2 && std::equal(std::begin(A.Rect), std::end(A.Rect), std::begin(B.Rect)) &&
         A.Point.X == B.Point.X && A.Point.Y == B.Point.Y && A.Value == B.Value;
}

// The modes that need the document's input check.
bool NeedsInputCheck(std::int32_t Mode) {
  // For these modes CanEnterMode runs CheckData and refuses the mode while the check returns any
  // text. A mode that works on computed data belongs in this list, or it would open on incomplete
  // input.
  return Mode == kModeVypocet || Mode == kModeDaridovuv || Mode == kModeMonitory || Mode == kModeDimenzace;
}

// The connection of an entry layer's panel: the layer has it as its Panel and the panel has the
// layer; with EndsEntry leaving the mode ends the layer's entry first.
template <class TPanel, bool EndsEntry = true, class TLayer>
std::function<void(QWidget*)> PanelOfLayer(TLayer* const& Layer) {
  // Keeps the address of the window's layer member, not its present value. WindowKind runs before
  // CreateLayers has filled the members, so a copied pointer would be the one from before the
  // layers existed. For the same reason the argument must be the member itself and not a local
  // variable.
  TLayer* const* layer = &Layer;
  return [layer](QWidget* Frame) {
    // A null Frame means that the mode is being left. The entry is ended while the layer still has
    // its Panel, and only then is the pointer cleared. Layers connected with EndsEntry false skip
    // the SetEditMode call.
    if constexpr (EndsEntry)
      if (!Frame) (*layer)->SetEditMode(0);
    (*layer)->Panel = static_cast<TPanel*>(Frame);
    if (Frame) (*layer)->Panel->Layer = *layer;
  };
}

// A mode's frame until the mode has its own: empty, under the mode's caption.
class TEmptyFrame : public QWidget {
 public:
  TEmptyFrame(QWidget* Parent, const QString& Caption) : QWidget(Parent) {
    setObjectName(QStringLiteral("SubForm_Empty"));
    setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
  }
};

// The progress window of the packed folder: the window's progress form under a caption.
class TPackProgress final : public IGenProgress {
 public:
  // The form is borrowed, not owned. StoreTail and LoadTail make this adapter on their own stack
  // frame around CurrentProgress, so it goes before HideProgress deletes the form.
  explicit TPackProgress(velt::fem::TForm_GenProgress* Form) : form_(Form) {}
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {
    // A null result pointer is refused before anything is written through it. For an unknown
    // interface the caller's pointer is set to null, as COM callers expect of a failed query.
    if (!object) return velt::com::E_POINTER;
    if (iid == IGenProgress::iid() || iid == velt::com::IUnknown::iid()) {
      *object = static_cast<IGenProgress*>(this);
      return velt::com::S_OK;
    }
    *object = nullptr;
    return velt::com::E_NOINTERFACE;
  }
  // The counts are constants because a unique_ptr in the hook owns the object, so Release does not
  // delete it. Code given this interface must not keep it after the call returns, whatever
  // references it has taken.
  velt::com::ULONG AddRef() override { return 1; }
  velt::com::ULONG Release() override { return 1; }
  velt::com::HRESULT SetMessage(const std::string& Text) override { return form_->ChangeText(Text.c_str()); }
  velt::com::HRESULT SetMaximum(double Value) override { return form_->ClearProgress(Value); }
  velt::com::HRESULT SetPosition(double Value) override { return form_->ProgressTo(Value); }

 private:
  velt::fem::TForm_GenProgress* form_;
};

// The stage's results of the stress analysis (kind 0) or the stability analysis (kind 1).
bool HasResults(const TBrenzoFaze* Stage, std::int32_t Kind = 0) {
  // A missing stage, a missing result object and a result not yet computed all answer false, so
  // callers can pass the result of a lookup unchecked. Any Kind other than 0 is read as the
  // stability analysis.
  if (!Stage) return false;
  const TQMKVysledky* results = Kind == 0 ? Stage->Vysledky.get() : Stage->VysledkyStab.get();
  return results && results->IsComputed();
}

// The file type the readers take, by the name and the kind its header carries.
std::int32_t FileTypeOf(const std::string& Name) {
  // Opens the file by name on its own, so the position of the stream the caller is about to read
  // does not move. The buffer starts as zeros: a missing or short file gives kind 0 instead of
  // leftover memory.
  std::ifstream file(Name, std::ios::binary);
  char header[kDataFileHeaderSize] = {};
  file.read(header, sizeof header);
  std::int32_t kind = 0;
  // The kind is taken from four bytes at offset 32, so the header must be at least 36 bytes long.
  // memcpy is used because the char buffer need not be aligned for a 32-bit number.
  std::memcpy(&kind, header + 32, sizeof kind);
  return BrenzoFileType(Name, kind);
}

// Tells whether the stage regime may be entered: a document without mesh data and one whose mesh
// was dropped as invalid are treated alike.
bool MeshGenerated(const TBrenzoBase& Document) {
  const velt::fem::TQMKData* mesh = Document.GetSitData();
  return mesh && mesh->MeshValid;
}

}  // namespace

std::int32_t EditionNumber() {
  // The edition is the program variant, 1 for the finite-element program and 2 for the tunnel one.
  // DeclareModule sets it before the window is made; any other value is reported as an internal
  // error here, at the first question.
  if (ProgramVariant != 1 && ProgramVariant != 2) RaiseInternalError(kUnit, 11);
  return ProgramVariant;
}

bool FileKindAccepted(const std::string& FileName, std::int32_t KindId) {
  // Decides by the name's extension and the kind in the header together. The extension is compared
  // exactly, letter case included: "a.qtu" is a tunnel file, while "a.QTU" counts as a
  // finite-element one.
  const std::filesystem::path path(FileName);
  const std::int32_t edition = EditionNumber();
  // A topology file may carry either edition's kind, since both write ".qmt". Edition 2 takes both
  // kinds and edition 1 takes its own, so a topology exported by the tunnel edition does not open
  // in the finite-element one.
  if (path.extension() == ".qmt")
    return KindId == (edition == 2 ? kVozevFileKindId : kBrenzoFileKind) || (edition == 2 && KindId == kBrenzoFileKind);
  // A file of the tunnel edition has exactly ".qtu"; every other name is a finite-element file,
  // which only the tunnel edition reads besides its own.
  const std::int32_t type = path.extension() == ".qtu" ? 2 : 1;
  // In edition 1 a ".qtu" name is refused for both kinds. For the remaining names the edition no
  // longer matters: a ".qmk" file must carry the finite-element kind, even in the tunnel edition.
  if (type == 2) return edition == 2 && KindId == kVozevFileKindId;
  return KindId == kBrenzoFileKind;
}

// --- Hand-over question -----------------------------------------------------------------------------

bool ExecuteHandOver(bool& AllStages, bool MarkDrop, QWidget* Parent) {
  // AllStages is written only after OK. Cancel, closing the dialog and any exception while it is
  // built or run all return false and leave the caller's value as it was, and the callers take
  // false as their Cancel choice.
  try {
    QDialog dialog(Parent);
    dialog.setObjectName(QStringLiteral("Brenzo_Dlg_PredaniParam"));
    dialog.setWindowTitle(Q("Předání parametrů"));
    dialog.resize(397, 102);
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QGroupBox(&dialog);
    group->setObjectName(QStringLiteral("GB_Parametry"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* unchanged = new QRadioButton(Q("Předat parametry nezměněným fázím"), group);
    unchanged->setObjectName(QStringLiteral("RB_PredatNezmenenymFazim"));
    QString allCaption = Q("Předat parametry všem fázím ");
    // MarkDrop changes the caption of the second choice and nothing else here; what is done with
    // the marks is up to the caller that receives the answer.
    if (MarkDrop) allCaption += Q("(vypustit \"Změnu parametrů\")");
    auto* all = new QRadioButton(allCaption, group);
    all->setObjectName(QStringLiteral("RB_PredatVsemFazim"));
    // The narrower hand-over is preselected, so pressing Enter at once gives AllStages false and
    // leaves the changed stages out.
    unchanged->setChecked(true);
    groupLayout->addWidget(unchanged);
    groupLayout->addWidget(all);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(Q("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BB_OK"));
    ok->setDefault(true);
    QPushButton* storno = buttons->addButton(Q("&Storno"), QDialogButtonBox::RejectRole);
    storno->setObjectName(QStringLiteral("BB_Storno"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    AllStages = all->isChecked();
    return true;
  } catch (...) {
    return false;
  }
}

// The mode table: the topology panel (0) and the stage panel (1), each in its order, with a gap
// where the panel has its separator. A mode of both panels has a button in each; its first row
// names its frame. The frames are the input layers' frames: each is handed to its layers before
// it takes the canvas and the document.
TProgramWindowKind TForm_Main::WindowKind(std::int32_t Edition) {
  // The point-row editors confirm their rows with the document under a row kind: the
  // interfaces' changes drop the mesh (the document asks first), the water's do not.
  TModeFrame rozhrani = InputModeFrame<TSubForm_Profil2D>(
      kModeRozhrani, LayerProfil, true, [](TSubForm_Profil2D& Frame) { Frame.RadaBodu->SetEnableKind(1); });
  TModeFrame voda =
      InputModeFrame<TSubForm_Voda2D>(kModeVoda, true, [](TSubForm_Voda2D& Frame) { Frame.RadaBodu->SetEnableKind(2); });
  // Replaces the connection that InputModeFrame provides. The layer is named by its member, which
  // is still unset while this table is being built.
  voda.Connect = LayerOfFrame<TSubForm_Voda2D>(LayerVoda);
  // The beams' panel edits the topology's beams, the stage's and the beams of the design.
  auto dediray = [this](std::int32_t Mode, std::int32_t Regime) {
    // Serves three modes with regimes 0, 1 and 2. These are the panel's numbers, not the layer's:
    // for the design the panel has 2, while ArrangeLayers gives LayerDediray regime 3.
    TModeFrame frame = InputModeFrame<TSubForm_DediraPrvky>(
        Mode, false, [Regime](TSubForm_DediraPrvky& Frame) { Frame.SetRegime(Regime); });
    frame.Connect = PanelOfLayer<TSubForm_DediraPrvky>(LayerDediray);
    return frame;
  };
  // The contacts' panel rows are the layer's items: the layer shows the panel's list from the start.
  auto kontakty = [this](std::int32_t Mode, std::int32_t Context) {
    // Context 0 is the topology's list and 1 the stage's. The layer gets the same number when the
    // frame connects, so that the panel's rows and the layer's items come from one list.
    TModeFrame frame =
        InputModeFrame<TSubForm_Kontakty>(Mode, false, [Context](TSubForm_Kontakty& Frame) { Frame.SetMode(Context); });
    frame.Connect = [this, Context](QWidget* Frame) {
      // On leaving, the entry ends while the panel is still connected. On entering, Context is set
      // before the panel is connected, so the layer does not show the new panel with the list of
      // the former mode.
      if (!Frame) LayerKontakty->SetEditMode(0);
      if (Frame) LayerKontakty->Context = Context;
      LayerKontakty->Panel = static_cast<TSubForm_Kontakty*>(Frame);
      if (Frame) LayerKontakty->Panel->Layer = LayerKontakty;
    };
    return frame;
  };
  // The supports' panel works on the point and the line supports, a page each.
  auto podepreni = [this](std::int32_t Mode, std::int32_t Regime) {
    TModeFrame frame =
        InputModeFrame<TSubForm_Podepreni>(Mode, false, [Regime](TSubForm_Podepreni& Frame) { Frame.Regime = Regime; });
    frame.Connect = [this, Regime](QWidget* Frame) {
      // One frame works on two layers, so both have their entry ended and their Panel cleared on
      // leaving, whichever page was open. A layer missed here would point to a deleted frame.
      if (!Frame) {
        LayerPodepreni->SetEditMode(0);
        LayerPodepreniLinie->SetEditMode(0);
        LayerPodepreni->Panel = nullptr;
        LayerPodepreniLinie->Panel = nullptr;
      } else if (auto* frame = static_cast<TSubForm_Podepreni*>(Frame)) {
        frame->SetLayers(LayerPodepreni, LayerPodepreniLinie);
        frame->SetRegime(Regime);
        // Turning a page changes the layer picked from without a mode change, so the arrangement
        // has to follow here. The page open when the mode starts is handled by ArrangeLayers,
        // which reads it from the frame.
        frame->OnPageChange = [this](bool Lines) { ArrangeSupportPage(Lines); };
      }
    };
    return frame;
  };
  // The anchors, the struts and the geotextiles share one panel and one layer, a kind each.
  auto kotvy = [this](std::int32_t Mode, std::int32_t Kind) {
    TModeFrame frame = InputModeFrame<TSubForm_KotvyBrenzo>(Mode, false);
    frame.Connect = [this, Kind](QWidget* Frame) {
      auto* panel = static_cast<TSubForm_KotvyBrenzo*>(Frame);
      // Add mode is switched off while LayerKotvy still has its panel, and only when it is on.
      // Kind is left as it was on leaving, because each of the three modes sets it again on
      // entering.
      if (!panel && LayerKotvy->AddModeOn()) LayerKotvy->SetAddMode(false);
      LayerKotvy->Panel = panel;
      if (panel) {
        // Panel and layer must agree on the kind. Going from kModeKotvy to kModeRozpery connects a
        // new frame and turns both from 0 to 1; if only one changed, the panel would list one kind
        // and the layer draw another.
        panel->Kind = Kind;
        panel->Layer = LayerKotvy;
        LayerKotvy->Kind = Kind;
      }
    };
    return frame;
  };
  // The lining is inserted or edited.
  auto osteni = [this](std::int32_t Mode, std::int32_t Kind) {
    TModeFrame frame;
    // Kind is a constructor argument here, so the frame is made by hand and then passed to
    // SetUpInputFrame instead of coming from InputModeFrame. The mode that edits passes 1 and the
    // mode that inserts passes 0.
    frame.Make = [this, Mode, Kind](QWidget* Parent) {
      return SetUpInputFrame(Mode, new velt::tunnel::TSubForm_VozevOsteni(Parent, Kind), false);
    };
    frame.Connect = LayerAndFrame<velt::tunnel::TSubForm_VozevOsteni>(LayerOsteni);
    frame.Finish = TFrameFinish::AsMade;
    return frame;
  };
  // The stress analysis and the stability analysis show their results in one frame, with the
  // result toolbar and the colour scale of the window.
  auto vypocet = [this](std::int32_t Mode, std::int32_t Kind) {
    TModeFrame frame;
    // Gives the frame the window's own widgets and a set of callbacks, because the result toolbar,
    // the colour scale and the stage buttons belong to the window and stay when the frame is
    // replaced.
    frame.Make = [this, Mode, Kind](QWidget* Parent) -> QWidget* {
      TVypocetOkno okno;
      okno.TB_Vysledky = TP_ZobrazeniVysledku;
      okno.SB_DeformovanaSit = TB_DefSit;
      okno.SB_NedeformovanaSit = TB_NedefSit;
      okno.FE_NasobekZkresleni = FE_NasobekZkresleni;
      okno.CX_Velicina = CX_Velicina;
      okno.CX_Vysledky = CX_Vysledky;
      okno.CX_Plosne = CX_Plosne;
      okno.PN_Skala = PN_Skala;
      okno.ST_Vypocet = ST_Vypocet;
      okno.Vrstva = LayerVypocet;
      // The address of the window's flag, shared with the frame. While it is set, the window's
      // handlers for the combos and for the deformation return at once, so filling those controls
      // is not taken for a choice by the user.
      okno.Aktualizace = &UpdatingResults;
      okno.Ulozit = [this] { SaveExecute(); };
      okno.PrvniFaze = [this] {
        // setChecked emits toggled but not clicked, so this marks the first stage without running
        // a click handler. The frame is therefore refreshed explicitly.
        if (!FStageButtons.empty()) FStageButtons.front()->setChecked(true);
        RefreshFrame();
      };
      okno.ObnovitFaze = [this] { RebuildStageButtons(); };
      okno.ObnovitRam = [this] { RefreshFrame(); };
      okno.PrekreslitVrstvu = [this] {
        LayerVypocet->Invalidate();
        GDESchema->Update();
      };
      okno.PrekreslitSkalu = [this] { UpdateScaleLabels(); };
      auto* f = new TSubForm_Vypocet(std::move(okno), Parent);
      // The kind is set before the document is given, so the frame already knows which of the two
      // analyses it shows when it first reads the data. okno has been moved from by now and must
      // not be read again.
      f->SetTypVypoctu(Kind);
      SetModeLayersFrame(Mode, f);
      f->SetDocument(FDocument.get());
      return f;
    };
    // On leaving, f is null: five layers lose their pointer to the frame or the kind it showed,
    // and both kinds go back to -1, which means no results view. A frame pointer left in any of
    // them would be used at the next repaint.
    frame.Connect = [this, Kind](QWidget* Frame) {
      auto* f = static_cast<TSubForm_Vypocet*>(Frame);
      LayerVypocet->Frame = f;
      LayerDediray->ResultsKind = f ? Kind : -1;
      LayerKotvy->ResultsView = f ? Kind : -1;
      LayerSmeryVelicin->Frame = f;
      LayerUhelSigma1->Frame = f;
      LayerDeviruKotlina->ActiveFrame = f;
    };
    frame.Finish = TFrameFinish::AsMade;
    return frame;
  };
  TModeFrame volneUzly = InputModeFrame<TSubForm_VolneUzly>(kModeVolneUzly, false);
  volneUzly.Connect = PanelOfLayer<TSubForm_VolneUzly>(LayerVolneUzly);
  TModeFrame volneLinie = InputModeFrame<TSubForm_VolneLinie>(kModeVolneLinie, false);
  volneLinie.Connect = PanelOfLayer<TSubForm_VolneLinie>(LayerVolneLinie);
  TModeFrame zahusUzlu = InputModeFrame<TSubForm_ZahusUzlu>(kModeZahusUzlu, false);
  zahusUzlu.Connect = PanelOfLayer<TSubForm_ZahusUzlu>(LayerZahusUzlu);
  TModeFrame zahusLinii = InputModeFrame<TSubForm_ZahusLinie>(kModeZahusLinii, false);
  zahusLinii.Connect = PanelOfLayer<TSubForm_ZahusLinie>(LayerZahusLinie);
  TModeFrame generace = InputModeFrame<TSubForm_BrenzoNastaveni>(kModeGenerace, false);
  generace.Connect = [this](QWidget* Frame) {
    // The highlight shows only with the panel: its place is drawn again either way.
    LayerTestTopo->Invalidate();
    LayerTestTopo->Panel = static_cast<TSubForm_BrenzoNastaveni*>(Frame);
    if (Frame) LayerTestTopo->Panel->Layer = LayerTestTopo;
    LayerTestTopo->Refresh();
  };
  TModeFrame aktivace = InputModeFrame<TSubForm_Aktivace>(kModeAktivace, false);
  // EndsEntry is false here: leaving the mode only takes the panel away from the layer and makes
  // no call to SetEditMode.
  aktivace.Connect = PanelOfLayer<TSubForm_Aktivace, false>(LayerAktivace);
  TModeFrame excavation = InputModeFrame<velt::tunnel::TSubForm_Excavation>(kModeExcavation, false);
  // The panel works with two layers, the excavations and the regions of its dialog, so it needs a
  // connection of its own. Only LayerExcavation points back to the panel.
  excavation.Connect = [this](QWidget* Frame) {
    auto* frame = static_cast<velt::tunnel::TSubForm_Excavation*>(Frame);
    LayerExcavation->Panel = frame;
    if (frame) {
      frame->Layer = LayerExcavation;
      frame->RegionLayer = LayerOblastiExcavation;
    }
  };
  TModeFrame oblasti = InputModeFrame<TSubForm_Oblasti>(kModeOblasti, false);
  // Written out because this panel keeps its layer in RegionLayer, while PanelOfLayer sets a
  // member called Layer.
  oblasti.Connect = [this](QWidget* Frame) {
    LayerOblasti->Panel = static_cast<TSubForm_Oblasti*>(Frame);
    if (Frame) LayerOblasti->Panel->RegionLayer = LayerOblasti;
  };
  TModeFrame pritizeni = InputModeFrame<TSubForm_MKPPritizeni>(kModePritizeni, false);
  pritizeni.Connect = PanelOfLayer<TSubForm_MKPPritizeni, false>(LayerPritizeni);
  TModeFrame monitory = InputModeFrame<velt::tunnel::TSubForm_Monitory>(kModeMonitory, true);
  // The form also gets the beam layer, and the layer takes the form's page. The copy of PageMode
  // is needed on entering, because the new form may start on another page than the layer last
  // showed.
  monitory.Connect = [this](QWidget* Frame) {
    if (!Frame) LayerMonitory->SetEditMode(0);
    LayerMonitory->Form = static_cast<velt::tunnel::TSubForm_Monitory*>(Frame);
    if (Frame) {
      LayerMonitory->Form->Layer = LayerMonitory;
      LayerMonitory->Form->BeamLayer = LayerDediray;
      LayerMonitory->PageMode = LayerMonitory->Form->PageMode;
    }
  };

  TProgramWindowKind kind;
  // The rows of the tunnel modes are in the table for both editions, and SetEditionControls hides
  // their buttons afterwards. A row with a null menu name gets no menu item here, so ModeItems
  // must be tested for null before use unless another method fills it. In a row the number after
  // the flag is the panel.
  kind.Modes = {
      {kModeDesktop, "ToolbarButton971", "Desktop", "Desktop1", false, 0, DesktopModeFrame(TFrameFinish::AsMade)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeZeminy, "TB_Zeminy", "Zeminy", "MI_Data_Zeminy", false, 0, SoilsModeFrame(false, {}, TFrameFinish::AsMade)},
      {kModeTuhaTelesa, "TB_TuhaTelesa", "Tuhá tělesa", "MI_Data_TuhaTelesa", false, 0,
       SoilsModeFrame(true, {}, TFrameFinish::AsMade)},
      {kModeRozhrani, "TB_Rozhrani", "Rozhraní", "MI_Data_Rozhrani", false, 0, rozhrani},
      {kModePrirazeni, "TB_Prirazeni", "Přiřazení", "Piazen1", false, 0,
       InputModeFrame<TSubForm_Prirazeni2D>(kModePrirazeni, LayerPrirazeni, false)},
      {kModeOsteni, "TB_Osteni", "Ostění", "MI_Data_Osteni", false, 0, osteni(kModeOsteni, 1)},
      {kModeVlozOsteni, "TB_VlozOsteni", "Vlož ostění", "MI_Data_VlozOsteni", false, 0, osteni(kModeVlozOsteni, 0)},
      {kModeVolneUzly, "TB_VolneUzly", "Uzly", "MI_Data_VolneUzly", false, 0, volneUzly},
      {kModeVolneLinie, "TB_VolneLinie", "Linie", "MI_Data_VolneLinie", false, 0, volneLinie},
      {kModeZahusUzlu, "TB_ZahusUzlu", "Zahuš. uzlů", "MI_Data_ZahusUzlu", false, 0, zahusUzlu},
      {kModeZahusLinii, "TB_ZahusLinii", "Zahuš. linií", "MI_Data_ZahusLinii", false, 0, zahusLinii},
      {kModeDediraPrvky, "TB_DediraPrvky", "Nosníky", "MI_Data_Dediray", false, 0, dediray(kModeDediraPrvky, 0)},
      {kModeKontakty, "TB_Kontakty", "Kontakty", "MI_Data_Kontakty", false, 0, kontakty(kModeKontakty, 0)},
      {kModeOkrajPodm, "TB_OkrajPodm", "Okr. podm.", "MI_Data_OkrajPodminky", false, 0, podepreni(kModeOkrajPodm, 0)},
      {kModeSeparator, nullptr, nullptr, nullptr},
      {kModeGenerace, "TB_Generace", "Gener. sítě", "Nastaven1", false, 0, generace},
      {kModeDesktop, "TB_Desktop", "Desktop", "MI_DataFaze_Desktop", false, 1},
      {kModeSeparator, nullptr, nullptr, nullptr, false, 1},
      {kModeAktivace, "TB_Aktivace", "Aktivace", "MI_DataFaze_Aktivace", false, 1, aktivace},
      {kModeExcavation, "TB_Excavation", "Exkavace", "MI_DataFaze_Exkavace", false, 1, excavation},
      {kModeOblasti, "TB_Oblasti", "Přiřazení", "MI_DataFaze_Prirazeni", false, 1, oblasti},
      {kModeKotvy, "TB_Kotvy", "Kotvy", "MI_DataFaze_Kotvy", false, 1, kotvy(kModeKotvy, 0)},
      {kModeRozpery, "TB_Rozpery", "Rozpěry", "MI_DataFaze_Rozpery", false, 1, kotvy(kModeRozpery, 1)},
      {kModeGeoverizay, "TB_Geoverizay", "Geovýztuhy", "MI_DataFaze_Geoverizay", false, 1, kotvy(kModeGeoverizay, 2)},
      {kModeDediraPrvkyFaze, "TB_DediraPrvkyFaze", "Nosníky", "MI_DataFaze_Dediray", false, 1,
       dediray(kModeDediraPrvkyFaze, 1)},
      {kModeKontaktyFaze, "TB_KontaktyFaze", "Kontakty", "MI_DataFaze_Kontakty", false, 1,
       kontakty(kModeKontaktyFaze, 1)},
      {kModeOkrajPodmFaze, "TB_OkrajPodmFaze", "Okr. podm.", "MI_DataFaze_OkrPodminky", false, 1,
       podepreni(kModeOkrajPodmFaze, 1)},
      {kModePritizeni, "TB_Pritizeni", "Přitížení", "MI_DataFaze_Pritizeni", false, 1, pritizeni},
      {kModeVoda, "TB_Voda", "Voda", "MI_DataFaze_Voda", false, 1, voda},
      {kModeSeparator, nullptr, nullptr, nullptr, false, 1},
      // Their menu items stand in "Výpočet" (CreateAnalysisMenu).
      {kModeVypocet, "TB_Vypocet", "Výpočet", nullptr, false, 1, vypocet(kModeVypocet, 0)},
      {kModeDaridovuv, "TB_Daridovuv", "Daridovuv", nullptr, false, 1, vypocet(kModeDaridovuv, 1)},
      {kModeMonitory, "TB_Monitory", "Monitory", nullptr, false, 1, monitory},
      {kModeDimenzace, "TB_Dimenzace", "Dimenzace", nullptr, false, 1, dediray(kModeDimenzace, 2)},
      // The tunnel's materials open from the program, with no button.
      {kModeMaterial2D, nullptr, nullptr, nullptr, false, 0,
       InputModeFrame<velt::tunnel::TSubForm_Vozev_Material2D>(kModeMaterial2D, false)},
  };
  // The order fixes the indices of ModeDocks: the constructor takes entry 0 as TW_Topologie and
  // entry 1 as TW_MKP, and the panel numbers in the mode rows refer to the same order.
  kind.Panels = {
      {"TW_Topologie", "Topologie", nullptr, "MI_Data", "&Data", "MI_Nastaveni_PanelyNastroju_Topologie", "&Topologie"},
      {"TW_MKP", "Data", nullptr, "MI_DataFaze", "Data", "MI_Nastaveni_PanelyNastroju_Data", "&Data"},
  };
  const bool tunnel = Edition == 2;
  const std::string appName = tunnel ? kVozevAppName : kBrenzoAppName;
  // Each edition names its own files by the program's title, as its caption names it; the tunnel
  // edition also opens finite-element files, named by their kind.
  const std::string fe = tunnel ? std::string("Soubory QEL MKP (*.qmk)|*.qmk") : ProgramFilesFilter("qmk");
  // A filter is a pair of caption and pattern joined by a bar. The tunnel edition offers two pairs
  // when opening, its own first, and only its own when saving, so a finite-element job opened
  // there is saved as a tunnel job.
  const std::string tu = ProgramFilesFilter("qtu");
  kind.MenuBarName = "MM_MKP";
  kind.AboutName = "MI_Napoveda_OBrenzo";
  kind.AppName = appName;
  kind.File = TFileSideKind{tunnel ? kVozevFileKindId : kBrenzoFileKind,
                            kBrenzoFileVersion,
                            tunnel ? TVozevBase::StaticClass() : TBrenzoBase::StaticClass(),
                            tunnel ? "qtu" : "qmk",
                            "",
                            tunnel ? tu + "|" + fe : fe,
                            tunnel ? tu : fe,
                            appName,
                            "",
                            kUnit,
                            0,
                            ""};
  // Asks FileKindAccepted about both kinds, so that the rule stands in one place. In edition 2 a
  // ".qmt" name gives both kinds and a ".qtu" name only the tunnel's; in edition 1 a ".qtu" name
  // gives an empty list.
  kind.File.KindsOf = [](const std::string& Name) {
    std::vector<std::int32_t> kinds;
    for (std::int32_t id : {kBrenzoFileKind, kVozevFileKindId})
      if (FileKindAccepted(Name, id)) kinds.push_back(id);
    return kinds;
  };
  kind.StageCaption = "Seznam fází budování";
  kind.StageLabel = " Fáze budování: ";
  kind.CoordinatePanels = true;
  return kind;
}

// --- Creation ---------------------------------------------------------------------------------------

TForm_Main::TForm_Main(QWidget* Parent) : TProgramWindow(Parent) {
  // The canvas callbacks and the file hooks are all set before CreateWindowParts, so that they are
  // in place when the skeleton builds the parts. Whatever needs those parts, such as docks, menus,
  // layers and the stage toolbar, stands after that call.
  const std::int32_t edition = EditionNumber();
  GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* W, bool& A) { InitializeCanvasWorld(W, A); };
  // Qt keeps override cursors on a stack, so this push must be matched by exactly one restore in
  // OnEndPaint; a paint that missed it would leave the wait cursor on.
  SchemaView->OnBeginPaint = [](auto&&...) { QApplication::setOverrideCursor(Qt::WaitCursor); };
  SchemaView->OnEndPaint = [this](auto&&...) {
    QApplication::restoreOverrideCursor();
    if (auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame()))
      if (auto* status = frame->PN_Status->findChild<QLabel*>()) status->setText(Q("Konec kreslení"));
  };
  // For this mode CanLeaveMode is called for its effect and its answer is not used. The place
  // where a refusal stops the change is OnCanCancel below.
  GDEAdmin->OnSetupMode = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool) {
    if (Info.Mode == 2) CanLeaveMode();
  };
  // The layers draw their quick figures (no fills, diagrams or mesh) while an item is entered.
  GDEAdmin->SetHoldsWorldWhileEntering(true);
  GDEAdmin->OnCanCancel = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool& Result) {
    Result = (Info.Mode == 3 || Info.Mode == 4) ? CanLeaveMode() : true;
  };
  ActiveLayersTakeClicks = true;
  // A zoom or scroll of the results drawing by the user is the document's result view; the
  // window's own fits and a new size of the canvas are not.
  SchemaView->OnWorldChanged = [this](auto*, const TWorldUnitsSettings& Settings) {
    // Must be worked out before FShownWorld takes the new settings. In the other order the
    // settings would be compared with themselves, every change would look like a mere resize and
    // no view would be stored.
    const bool resized = SameMapping(FShownWorld, Settings, *SchemaView->GetWorld());
    FShownWorld = Settings;
    // Each condition keeps out a change that is not the user's zoom of the stress results: a view
    // being applied, a fit in progress, a new canvas size, no document, or another mode. The
    // stability results do not store a view either.
    if (FApplyingView || FFittingWorld || resized || !FDocument || CurrentMode() != kModeVypocet) return;
    StoreDrawingView(Settings);
  };

  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
  // The file side reads only this program's documents.
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
    // A unique_ptr cannot be converted to a derived type, so ownership is released and taken over
    // again in one expression. The static_cast relies on the other hooks here delivering only
    // TBrenzoBase and classes derived from it.
    SetDocument(std::unique_ptr<TBrenzoBase>(static_cast<TBrenzoBase*>(Document.release())));
  };
  hooks.NewDocument = [] {
    std::unique_ptr<TBrenzoBase> document =
        EditionNumber() == 2 ? std::make_unique<TVozevBase>() : std::make_unique<TBrenzoBase>();
    // Gives a new job the same horizontal range, -15 to 15, that InitializeCanvasWorld uses for
    // the canvas.
    document->SetWorldRange(-15, 15);
    return std::unique_ptr<TQLBase>(std::move(document));
  };
  // No old data come to this program.
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [this] {
    ApplyPaperColor({SchemaView, StaticSchemaSkalaView}, GDESchema);
    RefreshSchema();
  };
  hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
  // The finite-element edition reads the class the file names; the tunnel edition makes every
  // file a tunnel document. The readers take the file type (1 finite-element, 2 tunnel).
  hooks.ReadDocument = [](TStream& Stream, const std::string& Name) -> std::unique_ptr<TVeltObject> {
    const std::int32_t type = FileTypeOf(Name);
    if (EditionNumber() == 2) return ReadObjectOfClass(Stream, TVozevBase::StaticClass(), type);
    return ReadObjectExpecting(Stream, TBrenzoBase::StaticClass(), type);
  };
  hooks.BeforeSave = [this](TQLBase&, const std::string& Name) {
    TBrenzoBase& doc = *FDocument;
    // Asked before the topology export is considered, so an export of a job with older results
    // asks as well. Returning false stops the save with the document unchanged. After Yes the flag
    // is cleared, so the question does not come back for this document.
    if (doc.StareVysledky) {
      if (AppMessageDlg("Ukládáte starší verzi načtených výsledků.\rPři přechodu na aktuální verzi se zruší starší "
                        "výsledky.\rPokračovat?",
                        mkWarning, mbYesNo, 0, -1) != mrYes)
        return false;
      doc.UpdateFazes();
      doc.StareVysledky = false;
    }
    // An export writes a side file: the job keeps its own name and its stage files keep theirs. In
    // an ordinary save the stage files are renamed after the document has its new name.
    if (!QMKTopologyExport) {
      doc.Soubor = Name;
      doc.RenameFazeFiles();
    }
    return true;
  };
  // The saved views are kept by their keeper and written with the job: a view saved or removed
  // shows in the caption's mark as any change of the job does.
  hooks.BeforeWrite = [this] { StoreSavedViews(); };
  // Without a visible window there is no progress form, and the folder is then written with a null
  // progress object. The export flag is passed on, so the same hook serves full saves and topology
  // exports.
  hooks.StoreTail = [this](TStream& Stream, TQLBase&) {
    std::unique_ptr<TPackProgress> progress;
    if (CurrentProgress) {
      CurrentProgress->ChangeText("Archivace pracovních souborů: ");
      progress = std::make_unique<TPackProgress>(CurrentProgress);
    }
    WriteBrenzoWorkFolder(Stream, *FDocument, QMKTopologyExport, progress.get());
  };
  hooks.LoadTail = [this](TStream& Stream, TQLBase& Document, std::int32_t Version) {
    std::unique_ptr<TPackProgress> progress;
    if (CurrentProgress) progress = std::make_unique<TPackProgress>(CurrentProgress);
    ReadBrenzoWorkFolder(Stream, static_cast<TBrenzoBase&>(Document), Version, progress.get());
  };
  hooks.ShowProgress = [this](const std::string& Caption) {
    // A hidden window opens no progress form. CurrentProgress then stays null, and the other
    // progress hooks test for that, so files can be read and written before the window is shown.
    if (!isVisible()) return;
    CurrentProgress = velt::fem::ShowGenProgress(QString::fromStdString(Caption));
    CurrentProgress->CodedText = false;
    CurrentProgress->ClearProgress(100);
  };
  hooks.Progress = [this](const std::string& Text, double Position) {
    if (!CurrentProgress) return;
    CurrentProgress->ChangeText(Text.c_str());
    CurrentProgress->ProgressTo(Position);
  };
  hooks.HideProgress = [this] {
    // Deleting a null pointer does nothing, so the hook may also run when no form was opened. The
    // pointer is cleared because the other hooks use it to tell whether a form exists.
    delete CurrentProgress;
    CurrentProgress = nullptr;
  };
  // A ".qmk" file opened in the tunnel edition has become a tunnel document and must not be saved
  // back under its old name. Every other combination keeps the name, for example "a.qmk" in
  // edition 1 or "a.qtu" in edition 2.
  hooks.KeepsName = [](const std::string& Name) {
    return !(EditionNumber() == 2 && std::filesystem::path(Name).extension() == ".qmk");
  };
  // The largest frame of the modes.
  // The analysis and stage frames are taller than many screens: they scroll in the edit window.
  KeepsWithinScreen = true;
  // WindowKind is evaluated before the call, so before any layer exists. Its lambdas therefore
  // read the layer members when they run, through this or through the member's address.
  CreateWindowParts(WindowKind(edition), std::move(hooks), {900}, {240});
  // The topology's export and import stand between the saving and the recent files.
  if (QMenu* soubor = menuBar()->findChild<QMenu*>(QStringLiteral("MI_Soubor"))) {
    // The two submenus are found by the object names given in FileOutputActions, so the names must
    // stay equal in both places. Inserting before the recent files gives: export, separator,
    // import, separator, recent files.
    QAction* recent = soubor->findChild<QMenu*>(QStringLiteral("MI_Soubor_ZnovuOtevrit"))->menuAction();
    for (const char* name : {"MI_Soubor_Exportovat", "MI_Soubor_Importovat"}) {
      QAction* item = findChild<QMenu*>(QString::fromLatin1(name))->menuAction();
      soubor->removeAction(item);
      soubor->insertAction(recent, item);
      soubor->insertSeparator(recent);
    }
  }
  TW_Topologie = ModeDocks[0];
  TW_MKP = ModeDocks[1];
  setWindowTitle(QString());
  // Possible only after CreateWindowParts, since the layers are made in the course of that call.
  LayerKeepingClicks = LayerRozhrani;
  // Every button of the two panels is 22 high, one under the other.
  for (QDockWidget* dock : ModeDocks) {
    QWidget* panel = DockPanel(dock);
    panel->layout()->setSpacing(0);
    for (QToolButton* b : panel->findChildren<QToolButton*>()) b->setFixedHeight(22);
  }

  // The regime buttons before the stage buttons.
  TB_Topologie = new QToolButton(TP_Faze);
  TB_Topologie->setObjectName(QStringLiteral("TB_Topologie"));
  TB_Topologie->setText(QStringLiteral("TOPO"));
  TB_Topologie->setCheckable(true);
  TB_Topologie->setChecked(true);
  TP_Faze->addWidget(TB_Topologie);
  TB_FazeBud = new QToolButton(TP_Faze);
  TB_FazeBud->setObjectName(QStringLiteral("TB_FazeBud"));
  TB_FazeBud->setText(Q("FÁZE"));
  TB_FazeBud->setCheckable(true);
  TP_Faze->addWidget(TB_FazeBud);
  TB_Faze_Add->setToolTip(Q("Přidá novou fázi budování na konec seznamu"));
  TB_Faze_Del->setToolTip(Q("Odstraní poslední fázi budování ze seznamu"));
  // A click on a checkable button has already toggled it when the handler runs. TB_TopologieClick
  // sets both checks to the regime really reached, so clicking the pressed button does not leave
  // both buttons up.
  connect(TB_Topologie, &QToolButton::clicked, this, [this] { TB_TopologieClick(false); });
  connect(TB_FazeBud, &QToolButton::clicked, this, [this] { TB_TopologieClick(true); });

  // The result toolbar comes first because it creates ST_Vypocet, which is given its settings
  // keeper at the end of the constructor.
  CreateResultToolbar();
  CreateAnalysisMenu();
  SetEditionControls();
  // Room for the scale's labels at the sides of the canvas.
  SchemaView->SetBorderSize(TXYRect{10, 2, 10, 2});
  SpravceNastaveni = new TSettingsAdmin(this);
  SpravceNastaveni->InitializeEmpty();
  static_cast<TSettingsToolbar*>(ST_Vypocet)->SetAdmin(SpravceNastaveni);
}

void TForm_Main::CreateAnalysisMenu() {
  QMenu* dataFaze = menuBar()->findChild<QMenu*>(QStringLiteral("MI_DataFaze"));
  MI_Vypocet = new QMenu(Q("Výpočet"), menuBar());
  MI_Vypocet->setObjectName(QStringLiteral("MI_Vypocet"));
  // QMenuBar can only insert before an action, so the order is made in three steps: the new menu
  // goes before the stage data menu, that menu is taken out, and it is put back before the new
  // one. The result is the data menu followed by "Výpočet".
  menuBar()->insertMenu(dataFaze->menuAction(), MI_Vypocet);
  menuBar()->removeAction(dataFaze->menuAction());
  menuBar()->insertMenu(MI_Vypocet->menuAction(), dataFaze);
  for (const auto& [mode, name] : {std::pair{kModeVypocet, "MI_Vypocet_Vypocet"}, std::pair{kModeDaridovuv, "MI_Vypocet_Daridovuv"}}) {
    QAction* item = MI_Vypocet->addAction(ModeCaption(mode));
    item->setObjectName(QString::fromLatin1(name));
    const std::int32_t m = mode;
    connect(item, &QAction::triggered, this, [this, m] { ModeClick(m); });
    // Entered under the mode, because the table's rows for these two modes have no menu name and
    // so no item of their own. Code that looks up an item by its mode then finds these as well.
    ModeItems[mode] = item;
  }
}

void TForm_Main::showEvent(QShowEvent* Event) {
  // The flag is read and set before the base class handles the event, so that only the first
  // showing restores the regime. Showing the window again after it was hidden leaves the user
  // where they were.
  const bool first = !FShownOnce;
  FShownOnce = true;
  TProgramWindow::showEvent(Event);
  // The document opened at the start comes back as it was saved, as one opened later does: in the
  // stages at its current stage once its first stage has results, else in the topology. A start in
  // the topology would make the first stage current, and the job would differ from its file.
  if (first && FDocument) EnterDocumentsRegime();
}

void TForm_Main::EnterDocumentsRegime() {
  // The first stage stands for the whole job. With stress results there, the call asks for the
  // stage regime, which opens the results or the activation; otherwise it opens the topology. The
  // caller must have made sure that there is a document.
  TB_TopologieClick(HasResults(FDocument->GetFaze(FDocument->GetStages().GetBaseIndex())));
}

TForm_Main::~TForm_Main() {
  // The skeleton's parts outlive this window's: nothing of them may call it back.
  SchemaView->OnWorldChanged = nullptr;
  SchemaView->OnEndPaint = nullptr;
  // The view is parted from the schema, and the world callback, which captures this, is cleared,
  // before the window parts are closed.
  StaticSchemaSkalaView->SetSchema(nullptr);
  GDEClient->OnLocalInitializeWorld = nullptr;
  CloseWindowParts();
  // These handlers are not members of the window, yet their lambdas capture it. Left in place, a
  // question asked after this window is gone would call into freed memory.
  velt::fem::SetTransferQuestionHandler(nullptr);
  velt::fem::SetBrenzoQuestionHandler(nullptr);
  SetHandOverQuestion(nullptr);
  if (ST_Vypocet) {
    static_cast<TSettingsToolbar*>(ST_Vypocet)->SetSettings(nullptr);
    static_cast<TSettingsToolbar*>(ST_Vypocet)->SetAdmin(nullptr);
  }
  // FDocument is destroyed after this body ends, so the layers must drop their plain pointers now;
  // otherwise a late repaint could read a freed document.
  BindLayers(nullptr);
  LayerRozhrani->SetInterfaces(nullptr);
}

void TForm_Main::SetEditionControls() {
  const std::int32_t edition = EditionNumber();
  if (edition != 1 && edition != 2) RaiseInternalError(kUnit, 12);
  const bool tunnel = edition == 2;
  for (std::int32_t mode : {kModeOsteni, kModeVlozOsteni, kModeExcavation}) {
    ModeButtons[mode]->setVisible(tunnel);
    // Not every mode has an item in the menus, hence the test.
    if (ModeItems[mode]) ModeItems[mode]->setVisible(tunnel);
  }
  // The tunnel edition's monitors and design stay below the stage panel's visible part in the
  // finite-element edition.
  ModeButtons[kModeMonitory]->setVisible(tunnel);
  ModeButtons[kModeDimenzace]->setVisible(tunnel);
  // The height follows from the buttons, each 22 high. The tunnel edition shows 16 of them, 16 *
  // 22 = 352, and the finite-element one 13, 13 * 22 = 286. Both leave 26 for the rest of the
  // panel, giving 378 and 312. A new stage button needs 22 more here.
  TW_MKP->widget()->setFixedHeight(tunnel ? 378 : 312);
}

void TForm_Main::CreateResultToolbar() {
  addToolBarBreak(Qt::TopToolBarArea);
  auto* settings = new TSettingsToolbar(this);
  settings->setObjectName(QStringLiteral("ST_Vypocet"));
  settings->setWindowTitle(Q("Nastavení kresby"));
  // The drawing settings of the results, the beams' internal forces among them, on the first
  // custom button beside the setting sets.
  settings->SetUsed(kDefaultSettingsButtons | (1u << tsbCustom1));
  settings->SetCustomHint(1, Q("Nastavení kresby"));
  settings->OnCustomClick = [this](TCustomSettingsToolbar*, int Index, QWidget*) {
    // Index 2 is let through without any action, 1 opens the drawing settings, and any other index
    // is reported as an internal error.
    if (Index == 2) return;
    if (Index != 1) RaiseInternalError(kUnit, 5);
    // A null result covers both a missing document and settings of another class. In either case
    // the button does nothing.
    auto* kresba = FDocument ? dynamic_cast<TBrenzoNastaveniKresby*>(FDocument->NastaveniKresby.get()) : nullptr;
    if (!kresba) return;
    LayerVypocet->Invalidate();
    // The dialog is told which analysis is on screen; every mode other than kModeDaridovuv counts
    // as the stress analysis.
    const std::int32_t kind = CurrentMode() == kModeDaridovuv ? 1 : 0;
    if (!NastaveniGrafiky(*kresba, FDocument.get(), kind, BarvaPozadi, this)) return;
    // Reached only when the dialog was confirmed. The document is marked first, then the settings
    // announce the change, and then the frame and the results layer are brought up to date; a
    // cancelled dialog leaves the job unmarked.
    FDocument->SetModified(true);
    kresba->Changed(0);
    RefreshFrame();
    LayerVypocet->Invalidate();
    GDESchema->Update();
  };
  addToolBar(Qt::TopToolBarArea, settings);
  settings->hide();
  ST_Vypocet = settings;

  TP_ZobrazeniVysledku = new QToolBar(Q("Zobrazení výsledků"), this);
  TP_ZobrazeniVysledku->setObjectName(QStringLiteral("TP_ZobrazeniVysledku"));
  TP_ZobrazeniVysledku->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  auto button = [this](const char* Name, const char* Text, const char* Hint) {
    auto* b = new QToolButton(TP_ZobrazeniVysledku);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(Q(Text));
    b->setToolTip(Q(Hint));
    b->setCheckable(true);
    TP_ZobrazeniVysledku->addWidget(b);
    return b;
  };
  TB_DefSit = button("TB_DefSit", "Def.", "Zobrazení výsledků na deformované síti");
  TB_NedefSit = button("TB_NedefSit", "Nedef.", "Zobrazení výsledků na nedeformované síti");
  TB_DefSit->setChecked(true);
  auto label = [this](const char* Name, const char* Text) {
    auto* l = new QLabel(Q(Text), TP_ZobrazeniVysledku);
    l->setObjectName(QString::fromLatin1(Name));
    TP_ZobrazeniVysledku->addWidget(l);
    return l;
  };
  label("LA_Zkres", " Zkres.: ");
  FE_NasobekZkresleni = new TFloatEdit(TP_ZobrazeniVysledku);
  FE_NasobekZkresleni->setObjectName(QStringLiteral("FE_NasobekZkresleni"));
  // The factor in thousandths, as the result dialog shows it, within the one range of both.
  velt::QuantityEntry(FE_NasobekZkresleni, velt::ql_unit::kRatio2,
                      {.DecPlaces = 2, .Range = velt::FieldRange(TBrenzoNastaveniKresby::kNasobekZkresleniShown)});
  FE_NasobekZkresleni->AttrRange()->SetAllowEmpty(false);
  FE_NasobekZkresleni->SetExitChecks(ecFormat | ecRange);
  // Set before OnChangedValue is connected further down, so the initial value does not run
  // DeformationChanged while the toolbar is half built.
  FE_NasobekZkresleni->SetValue(1.0);
  FE_NasobekZkresleni->setFixedWidth(70);
  TP_ZobrazeniVysledku->addWidget(FE_NasobekZkresleni);
  auto combo = [this](const char* Name) {
    auto* c = new QComboBox(TP_ZobrazeniVysledku);
    c->setObjectName(QString::fromLatin1(Name));
    TP_ZobrazeniVysledku->addWidget(c);
    return c;
  };
  label("LA_Vysledky", " Výsledky: ");
  CX_Vysledky = combo("CX_Vysledky");
  label("LA_Velicina", " Veličina: ");
  CX_Velicina = combo("CX_Velicina");
  TP_ZobrazeniVysledku->addSeparator();
  label("LA_Plosne", " Plošné: ");
  CX_Plosne = combo("CX_Plosne");
  addToolBar(Qt::TopToolBarArea, TP_ZobrazeniVysledku);
  TP_ZobrazeniVysledku->hide();
  // The two buttons act as a pair: after a click exactly the clicked one is down, even if it was
  // down before. setChecked does not emit clicked, so the handlers do not call each other.
  for (QToolButton* b : {TB_DefSit, TB_NedefSit})
    connect(b, &QToolButton::clicked, this, [this, b] {
      TB_DefSit->setChecked(b == TB_DefSit);
      TB_NedefSit->setChecked(b == TB_NedefSit);
      DeformationChanged();
    });
  // DeformationChanged checks UpdatingResults, so a factor the frame puts into the field while it
  // fills the toolbar is not written back into the settings.
  FE_NasobekZkresleni->OnChangedValue = [this](TCustomTextEdit*) { DeformationChanged(); };
  // Both combos go through this handler, and both fields are stored each time. Only a new choice
  // of results prepares the values again; the scales are reset in either case, and Changed comes
  // last, when the frame already matches the settings.
  auto resultChoice = [this](bool Reference) {
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
    if (UpdatingResults || !frame || !frame->Kresba()) return;
    TBrenzoNastaveniKresby& kresba = *frame->Kresba();
    kresba.Velicina = CX_Velicina->currentData().toInt();
    kresba.Vysledky = CX_Vysledky->currentData().toInt();
    if (Reference) frame->PripravHodnoty();
    frame->NastavSkaly(true);
    kresba.Changed(0);
  };
  // The activated signal comes only from the user's choice, not from code that sets the index, so
  // filling these combos does not start a recalculation.
  connect(CX_Vysledky, &QComboBox::activated, this, [resultChoice] { resultChoice(true); });
  connect(CX_Velicina, &QComboBox::activated, this, [resultChoice] { resultChoice(false); });
  connect(CX_Plosne, &QComboBox::activated, this, [this] {
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
    if (UpdatingResults || !frame || !frame->Kresba()) return;
    // Stores the position in the list, not the item's data. The order of the items must therefore
    // match the numbers used by ScaleChoice, where 0 shows no legend and 1 to 3 pick a colour
    // scale.
    frame->Kresba()->Plosne = CX_Plosne->currentIndex();
    frame->Kresba()->Changed(0);
    UpdateScaleLabels();
  });

  // The colour-scale panel at the right of the canvas.
  PN_Skala = new QWidget(PN_Desktop);
  PN_Skala->setObjectName(QStringLiteral("PN_Skala"));
  PN_Skala->setFixedWidth(109);
  auto* skala = new QVBoxLayout(PN_Skala);
  LA_Max = new QLabel(PN_Skala);
  LA_Max->setObjectName(QStringLiteral("LA_Max"));
  LA_Min = new QLabel(PN_Skala);
  LA_Min->setObjectName(QStringLiteral("LA_Min"));
  LA_Units = new QLabel(PN_Skala);
  LA_Units->setObjectName(QStringLiteral("LA_Units"));
  // The legend of the frame's colour scale for the areal display the drawing settings choose.
  StaticSchemaSkala = new TStaticSchema(this);
  // The legend is a small schema with one layer. Two things must hold for it to show: the layer is
  // visible only with an areal display chosen, and it has its single item only when the current
  // stage has results of the frame's kind.
  StaticSchemaSkala->OnGetLayerCount = [](TCustomStaticSchema*, std::int32_t& Count) { Count = 1; };
  StaticSchemaSkala->OnGetLayerAttributes = [this](TCustomStaticSchema*, std::int32_t, TLayerAttributes& Attributes) {
    Attributes = ScaleChoice() != 0 ? (laVisible | laPrintable | laObjects | laAutoGetRect | laAutoGetExtent)
                                    : TLayerAttributes{};
  };
  StaticSchemaSkala->OnGetItemCount = [this](TCustomStaticSchema*, std::int32_t, std::int32_t& Count) {
    Count = ScaleComputed() ? 1 : 0;
  };
  StaticSchemaSkala->OnItemDraw = [this](TCustomStaticSchema*, TWorld* World, std::int32_t, std::int32_t,
                                         const TXYRect&) {
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
    const std::int32_t choice = ScaleChoice();
    // The choice is limited to 1 to 3 before it is used to fetch a scale, and a scale the frame
    // has not made yet draws nothing.
    if (!frame || choice < 1 || choice > 3 || !frame->Skala(choice)) return;
    // The levels in the quantity's number format, as the limits beside the legend.
    DrawLegend(*frame->Skala(choice), *World, choice, 0x808080, nullptr, false, false,
               [frame](double V) { return frame->HodnotaText(V); }, 10, 100.0, 5.0);
  };
  StaticSchemaSkala->OnInitializeWorld = [this](TCustomStaticSchema*, TWorld* World) {
    InitLegendWorld(*World, ScaleChoice());
  };
  StaticSchemaSkalaView = new TSchemaView(PN_Skala);
  StaticSchemaSkalaView->setObjectName(QStringLiteral("StaticSchemaSkalaView"));
  StaticSchemaSkalaView->SetSchema(StaticSchemaSkala);
  // Resize events of the legend view come to eventFilter, which fits the legend again once the new
  // size is in place.
  StaticSchemaSkalaView->installEventFilter(this);
  skala->addWidget(LA_Units);
  skala->addWidget(LA_Max);
  skala->addWidget(StaticSchemaSkalaView, 1);
  skala->addWidget(LA_Min);
  PN_Desktop->layout()->addWidget(PN_Skala);
  PN_Skala->hide();
}

std::vector<QAction*> TForm_Main::FileOutputActions() {
  ActExportTopologie = MakeAction(*this, "ExportTopologie", "&Topologii...", [this] {
    TFileDialog dialog;
    dialog.Save = true;
    dialog.Filter = "Soubory QEL MKP topologie (*.qmt)|*.qmt";
    dialog.DefaultExt = "qmt";
    // Suggests the job's own name in the topology format, without the folder: a job "work/job.qmk"
    // offers "job.qmt". An unnamed job suggests nothing.
    if (!GetFileName().empty())
      dialog.FileName = std::filesystem::path(GetFileName()).filename().replace_extension(".qmt").string();
    if (dialog.Execute(this)) ExportTopology(dialog.FileName);
  });
  ActImportTopologie = MakeAction(*this, "ImportTopologie", "&Topologii...", [this] {
    // The import replaces the open document, so unsaved changes are settled before a file is
    // chosen. Refusing here leaves everything as it is.
    if (!QuerySaveChanges()) return;
    TFileDialog dialog;
    dialog.Filter = "Soubory QEL MKP topologie (*.qmt)|*.qmt";
    dialog.DefaultExt = "qmt";
    if (dialog.Execute(this)) ImportTopology(dialog.FileName);
    ReinitializeWorld();
  });
  ActExportTopologie->setToolTip(Q("Exportovat pouze topologii úlohy"));
  ActImportTopologie->setToolTip(Q("Importovat pouze topologii úlohy"));
  // The object names given here are looked up by the constructor when it moves the submenus, and
  // the result is used there without a null test.
  auto submenu = [this](const char* Name, const char* Caption, std::initializer_list<QAction*> Items) {
    auto* menu = new QMenu(Q(Caption), this);
    menu->setObjectName(QString::fromLatin1(Name));
    for (QAction* a : Items) menu->addAction(a);
    return menu;
  };
  // The skeleton's graphic print action is reused under a new name and caption. It becomes the
  // first of two entries in a submenu, beside the print of the saved views.
  ActGrafickyTisk->setObjectName(QStringLiteral("TiskAktualniPohled"));
  ActGrafickyTisk->setText(Q("&Aktuální pohled..."));
  ActGrafickyTisk->setToolTip(Q("Tisk aktuálního pohledu"));
  ActTiskUlozenychPohledu = MakeAction(*this, "TiskUlozenychPohledu", "&Uložené pohledy...",
                                       [this] { TiskUlozenychPohleduExecute(); });
  ActTiskUlozenychPohledu->setToolTip(Q("Tisk uložených pohledů"));
  MI_Soubor_GrafickyTisk = submenu("MI_Soubor_GrafickyTisk", "&Grafický tisk", {ActGrafickyTisk, ActTiskUlozenychPohledu});
  // The saved views are the result views of the stress analysis.
  connect(MI_Soubor_GrafickyTisk, &QMenu::aboutToShow, this,
          [this] { ActTiskUlozenychPohledu->setEnabled(CurrentMode() == kModeVypocet); });
  return {ActTextovyTisk, MI_Soubor_GrafickyTisk->menuAction(),
          submenu("MI_Soubor_Exportovat", "&Exportovat", {ActExportTopologie})->menuAction(),
          submenu("MI_Soubor_Importovat", "&Importovat", {ActImportTopologie})->menuAction()};
}

void TForm_Main::AddSettingsMenus(QMenu& Nastaveni) {
  AddGridMenu(Nastaveni, true);
  MI_Nastaveni_UkladatInfoOVypoctu = Nastaveni.addAction(Q("Ukládat informace o průběhu výpočtu"));
  MI_Nastaveni_UkladatInfoOVypoctu->setObjectName(QStringLiteral("MI_Nastaveni_UkladatInfoOVypoctu"));
  MI_Nastaveni_UkladatInfoOVypoctu->setCheckable(true);
  connect(MI_Nastaveni_UkladatInfoOVypoctu, &QAction::triggered, this, [this] {
    if (!FDocument) return;
    // Flips the document's flag and not the state of the menu item. The check mark is read from
    // the document each time the menu opens, so it is right after another job is loaded, and
    // without a document it shows as unchecked.
    FDocument->UkladatInfoOVypoctu = !FDocument->UkladatInfoOVypoctu;
    FDocument->SetModified(true);
  });
  connect(&Nastaveni, &QMenu::aboutToShow, this, [this] {
    MI_Nastaveni_UkladatInfoOVypoctu->setChecked(FDocument && FDocument->UkladatInfoOVypoctu);
  });
}

// Gives null for a layer that is not a TQelLayer. The at() access checks the number, so a bad
// layer number throws instead of reading past the end.
TQelLayer* TForm_Main::Layer(std::int32_t Number) const { return dynamic_cast<TQelLayer*>(Layers.at(Number)); }

// Each layer is stored in Layers under its number, and the typed members are set from there with
// static_cast. The class passed to add must therefore be the class named in the cast, since a
// mismatch would not be noticed at run time.
void TForm_Main::CreateLayers() {
  TGDESchemaLayers& layers = GDESchema->Layers();
  // The auxiliary layer: the model's limits, the scale and the reference plane.
  TCustomGDESchemaLayer* pomocny = layers.AddLayer(TGDESchemaLayer::StaticClass());
  pomocny->SetName("Pomocny");
  pomocny->SetAttributes(laVisible | laPrintable | laObjects | laInfinite | laAutoGetRect | laAutoGetExtent);
  pomocny->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& Count) { Count = PomocnyItemCount(); };
  pomocny->OnItemDraw = [this](TCustomGDESchemaLayer*, TWorld* World, std::int32_t Item, const TXYRect&) {
    PomocnyItemDraw(World, Item);
  };
  Layers[kLayerPomocny] = pomocny;
  // The landed layers of their classes; the others are plain input layers until their modes come.
  auto add = [&](std::int32_t Number, TPolyItemClass Class) {
    // A null class means that the loops below have no class for this number; TunnelLayerClass then
    // supplies a tunnel layer or the plain input layer.
    Layers[Number] = layers.AddLayer(Class ? Class : TunnelLayerClass(Number));
    return Layers[Number];
  };
  LayerCommon = static_cast<TLayer_Common*>(add(kLayerCommon, TLayer_Common::StaticClass()));
  ::LayerCommon = LayerCommon;
  LayerRozhrani = static_cast<TLayer_Rozhrani*>(add(kLayerRozhrani, TLayer_Rozhrani::StaticClass()));
  LayerProfil = static_cast<TLayer_Profil2D*>(add(kLayerProfil, TLayer_Profil2D::StaticClass()));
  LayerNasep = static_cast<TLayer_Nasep*>(add(kLayerNasep, TLayer_Nasep::StaticClass()));
  LayerVrstvyNaspu = static_cast<TLayer_VrstvyNaspu*>(add(kLayerVrstvyNaspu, TLayer_VrstvyNaspu::StaticClass()));
  LayerZarez = static_cast<TLayer_Zarez*>(add(kLayerZarez, TLayer_Zarez::StaticClass()));
  LayerPrirazeni = static_cast<TLayer_Prirazeni2D*>(add(kLayerPrirazeni, TLayer_Prirazeni2D::StaticClass()));
  // Covers every number from kLayerAktivace to kLayerPritizeni, so a new constant in that range
  // gets a layer without further code, but a plain one until its class is named in this chain.
  for (std::int32_t n = kLayerAktivace; n <= kLayerPritizeni; ++n)
    add(n, n == kLayerUzly     ? TLayer_Uzly::StaticClass()
           : n == kLayerLinie   ? TLayer_Linie::StaticClass()
           : n == kLayerOblasti ? TLayer_Oblasti::StaticClass()
           : n == kLayerAktivace ? TLayer_Aktivace::StaticClass()
           : n == kLayerPritizeni ? TLayer_MKPPritizeni::StaticClass()
           : n == kLayerKotvy ? TLayer_MKPKotvy::StaticClass()
                                : nullptr);
  LayerVoda = static_cast<TLayer_Voda2D*>(add(kLayerVoda, TLayer_Voda2D::StaticClass()));
  LayerVypocet = static_cast<TLayer_Vypocet*>(add(kLayerVypocet, TLayer_Vypocet::StaticClass()));
  LayerDeviruKotlina = static_cast<TLayer_DeviruKotlina*>(add(kLayerDeviruKotlina, TLayer_DeviruKotlina::StaticClass()));
  LayerSmeryVelicin = static_cast<TLayer_SmeryVelicin*>(add(kLayerSmeryVelicin, TLayer_SmeryVelicin::StaticClass()));
  LayerUhelSigma1 = static_cast<TLayer_UhelSigma1*>(add(kLayerUhelSigma1, TLayer_UhelSigma1::StaticClass()));
  // Takes the rest of the numbers up to kLayerCount in the same way. The monitor layer is made in
  // both editions, and only its settings depend on the edition.
  for (std::int32_t n = kLayerPodepreniGener; n < kLayerCount; ++n)
    add(n, n == kLayerVolneUzly    ? TLayer_VolneUzly::StaticClass()
           : n == kLayerVolneLinie ? TLayer_VolneLinie::StaticClass()
           : n == kLayerZahusUzlu  ? TLayer_ZahusUzlu::StaticClass()
           : n == kLayerZahusLinie ? TLayer_ZahusLinie::StaticClass()
           : n == kLayerDediray    ? TLayer_DediraPrvky::StaticClass()
           : n == kLayerBody       ? TLayer_Body::StaticClass()
           : n == kLayerHrany      ? TLayer_Hrany::StaticClass()
           : n == kLayerTestTopo   ? TLayer_TestTopo::StaticClass()
           : n == kLayerBodySite   ? TLayer_BodySite::StaticClass()
           : n == kLayerPodepreniGener ? TLayer_PodepreniGener::StaticClass()
           : n == kLayerKontakty ? TLayer_Kontakty::StaticClass()
           : n == kLayerPodepreni ? TLayer_Podepreni::StaticClass()
           : n == kLayerPodepreniLinie ? TLayer_PodepreniLinie::StaticClass()
           : n == kLayerMonitory ? velt::tunnel::TLayer_Monitory::StaticClass()
                                   : nullptr);
  LayerVypocet->SetItemClass(icLinies);
  LayerVolneUzly = static_cast<TLayer_VolneUzly*>(Layers[kLayerVolneUzly]);
  // Must come before any layer is given CursorList. From here on each layer gets the list first
  // and calls CreateUserModes after that, so that the click modes are made with their cursors at
  // hand.
  CreateCursorList();
  LayerVolneUzly->CursorList = CursorList;
  LayerVolneUzly->CreateUserModes();
  LayerBody = static_cast<TLayer_Body*>(Layers[kLayerBody]);
  LayerBody->PickMode->Cursor = CursorList->Item(kCursorClick).CursorID();
  LayerBody->PickMode->ActiveCursor = CursorList->Item(kCursorPick).CursorID();
  LayerVolneUzly->Body = LayerBody;
  LayerHrany = static_cast<TLayer_Hrany*>(Layers[kLayerHrany]);
  LayerHrany->PickMode->Cursor = CursorList->Item(kCursorClick).CursorID();
  LayerHrany->PickMode->ActiveCursor = CursorList->Item(kCursorPick).CursorID();
  LayerVolneLinie = static_cast<TLayer_VolneLinie*>(Layers[kLayerVolneLinie]);
  LayerVolneLinie->CursorList = CursorList;
  LayerVolneLinie->CreateUserModes();
  LayerVolneLinie->Body = LayerBody;
  LayerVolneLinie->SetLinkLayer(LayerBody);
  LayerZahusUzlu = static_cast<TLayer_ZahusUzlu*>(Layers[kLayerZahusUzlu]);
  LayerZahusUzlu->CursorList = CursorList;
  LayerZahusUzlu->CreateUserModes();
  // The pick layer says what a click hits: model points on LayerBody for the node tools, model
  // edges on LayerHrany for the line tools. ArrangeLayers has to show and activate the same layer,
  // or there is nothing to pick.
  LayerZahusUzlu->PickLayer = LayerBody;
  LayerZahusLinie = static_cast<TLayer_ZahusLinie*>(Layers[kLayerZahusLinie]);
  LayerZahusLinie->CursorList = CursorList;
  LayerZahusLinie->CreateUserModes();
  LayerZahusLinie->PickLayer = LayerHrany;
  LayerZahusLinie->SetLinkLayer(LayerHrany);
  LayerDediray = static_cast<TLayer_DediraPrvky*>(Layers[kLayerDediray]);
  LayerDediray->CursorList = CursorList;
  LayerDediray->CreateUserModes();
  LayerDediray->PickLayer = LayerHrany;
  LayerDediray->SetLinkLayer(LayerHrany);
  LayerKontakty = static_cast<TLayer_Kontakty*>(Layers[kLayerKontakty]);
  LayerKontakty->CursorList = CursorList;
  LayerKontakty->CreateUserModes();
  LayerKontakty->PickLayer = LayerHrany;
  LayerKontakty->SetLinkLayer(LayerHrany);
  // The contacts ask for more than the supports below: besides the stress results they need the
  // undeformed mesh to be chosen.
  LayerKontakty->ResultsShown = [this] {
    const auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
    return CurrentMode() == kModeVypocet && frame && frame->GetAnalysisKind() == 0 && TB_NedefSit->isChecked();
  };
  // The supports: points picked on the points layer, lines on the edges layer, one settings object.
  LayerPodepreni = static_cast<TLayer_Podepreni*>(Layers[kLayerPodepreni]);
  LayerPodepreni->CursorList = CursorList;
  LayerPodepreni->CreateUserModes();
  LayerPodepreni->PickLayer = LayerBody;
  LayerPodepreniLinie = static_cast<TLayer_PodepreniLinie*>(Layers[kLayerPodepreniLinie]);
  LayerPodepreniLinie->CursorList = CursorList;
  LayerPodepreniLinie->CreateUserModes();
  LayerPodepreniLinie->PickLayer = LayerHrany;
  LayerPodepreniLinie->SetLinkLayer(LayerHrany);
  // A plain pointer to an object that LayerPodepreni owns. One page of drawing settings therefore
  // serves both support layers, and the object is added to Desktop once, through its owner.
  LayerPodepreniLinie->Settings = LayerPodepreni->Settings.get();
  LayerPodepreni->ResultsShown = LayerPodepreniLinie->ResultsShown = [this] {
    const auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
    return CurrentMode() == kModeVypocet && frame && frame->GetAnalysisKind() == 0;
  };
  LayerTestTopo = static_cast<TLayer_TestTopo*>(Layers[kLayerTestTopo]);
  LayerPritizeni = static_cast<TLayer_MKPPritizeni*>(Layers[kLayerPritizeni]);
  LayerPritizeni->CursorList = CursorList;
  LayerKotvy = static_cast<TLayer_MKPKotvy*>(Layers[kLayerKotvy]);
  LayerUzly = static_cast<TLayer_Uzly*>(Layers[kLayerUzly]);
  LayerBodySite = static_cast<TLayer_BodySite*>(Layers[kLayerBodySite]);
  LayerPodepreniGener = static_cast<TLayer_PodepreniGener*>(Layers[kLayerPodepreniGener]);
  LayerLinie = static_cast<TLayer_Linie*>(Layers[kLayerLinie]);
  // The corrected topology draws with the mesh settings of the results.
  LayerUzly->Settings = LayerVypocet->Settings.get();
  LayerOblasti = static_cast<TLayer_Oblasti*>(Layers[kLayerOblasti]);
  // The region layer draws with the mesh settings that LayerVypocet owns, as LayerUzly and
  // LayerLinie do. A change on the mesh page thus reaches all of them without copying.
  LayerOblasti->Sit = LayerVypocet->Settings.get();
  LayerAktivace = static_cast<TLayer_Aktivace*>(Layers[kLayerAktivace]);
  LayerLinie->Settings = LayerVypocet->Settings.get();

  // Shared settings: the stage interfaces and the assignment draw with the interface input's.
  LayerRozhrani->Settings = LayerProfil->Settings;
  LayerPrirazeni->Settings = LayerProfil->Settings;
  LayerOblasti->Profil = LayerProfil->Settings;
  LayerAktivace->Profil = LayerProfil->Settings;
  LayerVrstvyNaspu->Settings = LayerNasep->Settings.get();

  // The order of the settings chunks in the data file (layers with settings objects of their own).
  Desktop->Add(LayerCommon->Settings.get());
  Desktop->Add(LayerProfil->Settings);
  Desktop->Add(LayerNasep->Settings.get());
  Desktop->Add(LayerZarez->Settings.get());
  Desktop->Add(LayerVoda->Settings.get());
  Desktop->Add(LayerVypocet->Settings.get());
  Desktop->Add(LayerVolneUzly->Settings.get());
  Desktop->Add(LayerBody->Settings.get());
  Desktop->Add(LayerVolneLinie->Settings.get());
  Desktop->Add(LayerHrany->Settings.get());
  Desktop->Add(LayerTestTopo->Settings.get());
  Desktop->Add(LayerBodySite->Settings.get());
  Desktop->Add(LayerKontakty->Settings.get());
  Desktop->Add(LayerAktivace->Settings.get());
  Desktop->Add(LayerZahusUzlu->Settings.get());
  Desktop->Add(LayerZahusLinie->Settings.get());
  Desktop->Add(LayerDediray->Settings.get());
  Desktop->Add(LayerPritizeni->Settings.get());
  Desktop->Add(LayerKotvy->Settings.get());
  Desktop->Add(LayerPodepreni->Settings.get());
  // The tunnel edition's monitors; their settings join its desktop only.
  LayerMonitory = static_cast<velt::tunnel::TLayer_Monitory*>(Layers[kLayerMonitory]);
  LayerMonitory->CursorList = CursorList;
  LayerMonitory->InitUserModes();
  // Keeps the finite-element edition at 20 settings objects. The tunnel edition adds this one and
  // the two excavation objects below, 23 in all, each behind the 20 they have in common.
  if (EditionNumber() == 2) Desktop->Add(LayerMonitory->Nastaveni.get());
  // The excavations and the regions of their dialog, in the tunnel edition only.
  LayerExcavation = static_cast<velt::tunnel::TLayer_Excavation*>(Layers[kLayerExcavation]);
  LayerOblastiExcavation = static_cast<velt::tunnel::TLayer_OblastiExcavation*>(Layers[kLayerOblastiExcavation]);
  LayerExcavation->CursorList = CursorList;
  // The placed linings' settings stay out of the desktop: their first scheme holds.
  LayerOsteni = static_cast<velt::tunnel::TLayer_VozevOsteni*>(Layers[kLayerOsteni]);
  if (EditionNumber() == 2) {
    Desktop->Add(LayerExcavation->Settings.get());
    Desktop->Add(LayerOblastiExcavation->Settings.get());
  }
}

void TForm_Main::CreateCursorList() {
  // The click modes' cursors by index: the active cursor of edit modes, of delete modes, the
  // cursor of every click mode, of the points layer's pick mode and of the free lines' edit mode.
  static const std::array<Qt::CursorShape, 5> shapes{Qt::PointingHandCursor, Qt::ForbiddenCursor, Qt::CrossCursor,
                                                     Qt::UpArrowCursor, Qt::SizeAllCursor};
  // The cursors are static because SetCursorEntry is given plain pointers to them; they outlive
  // the window and serve the next one too. They are created on the first call and not at program
  // start, since a QCursor needs the application object.
  static std::array<std::unique_ptr<QCursor>, 5> cursors;
  CursorList = new TCursorList(this);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (!cursors[i]) cursors[i] = std::make_unique<QCursor>(shapes[i]);
    // Position i gets the number 16700 + i, so the five run from 16700 to 16704 and fit in 16
    // bits. The kCursor constants index the list by position, so the order of the shapes must not
    // change alone.
    const std::int16_t id = static_cast<std::int16_t>(16700 + i);
    SetCursorEntry(id, cursors[i].get());
    CursorList->Add().SetCursorID(id);
  }
}

// --- Document ---------------------------------------------------------------------------------------

void TForm_Main::BindLayers(TBrenzoBase* Document) {
  // Called with a document to connect the layers and with null to part them from it. Each layer
  // keeps a plain pointer, so a new layer that reads the document needs its line here, or it would
  // go on using a freed one.
  LayerRozhrani->SetDocument(Document);
  LayerProfil->SetDocument(Document);
  LayerNasep->SetDocument(Document);
  LayerVrstvyNaspu->SetDocument(Document);
  LayerZarez->SetDocument(Document);
  LayerPrirazeni->SetDocument(Document);
  LayerVoda->SetDocument(Document);
  LayerVypocet->Mesh = Document ? Document->GetSitData() : nullptr;
  LayerVypocet->Kresba = Document ? dynamic_cast<TBrenzoNastaveniKresby*>(Document->NastaveniKresby.get()) : nullptr;
  // Elements of regions the current stage leaves inactive (an excavation) are no part of its
  // drawing. The flags are worked out again whenever the stage, the mesh or a region's activity
  // differs from when they were last worked out.
  LayerVypocet->PrvekAktivni = [this](std::int32_t Element) {
    const TBrenzoFaze* stage = FDocument ? FDocument->GetCurrentStage() : nullptr;
    const velt::fem::TQMKData* mesh = FDocument ? FDocument->GetSitData() : nullptr;
    // Without a stage or a valid mesh nothing can be ruled out, so every element counts as active
    // and is drawn.
    if (!stage || !mesh || !mesh->MeshValid) return true;
    // The key joins the stage, the address and number of the mesh elements and one activity flag
    // per region. With two regions, switching the second off turns the flags from {1, 1} to {1,
    // 0}; the keys differ and the element flags are worked out again.
    TActiveElementsKey key{stage, mesh->Elements.data(), mesh->Elements.size(), {}};
    for (std::int32_t r = 0; r < stage->Oblasti->GetCount(); ++r)
      key.Regions.push_back(stage->Oblasti->GetItem(stage->Oblasti->GetBaseIndex() + r)->Aktivni);
    if (!(key == FActiveElementsKey)) {
      // The function is asked element by element, so the costly step runs only when the key has
      // changed and later elements read the stored flags.
      FActiveElements = FDocument->ActiveElements(stage);
      FActiveElementsKey = std::move(key);
    }
    // An index outside the stored flags counts as active, so an element the flags do not cover is
    // drawn and not read past the end.
    return Element < 0 || static_cast<std::size_t>(Element) >= FActiveElements.size() ||
           FActiveElements[static_cast<std::size_t>(Element)];
  };
  LayerVypocet->VysledkyNapjatosti = [this]() -> const TQMKVysledky* {
    const TBrenzoFaze* stage = FDocument ? FDocument->GetCurrentStage() : nullptr;
    // Only results of the stress analysis are handed out. Without them the layer receives null,
    // even when the stability analysis has been computed.
    return HasResults(stage) ? stage->Vysledky.get() : nullptr;
  };
  LayerDeviruKotlina->Document = Document;
  LayerSmeryVelicin->Document = Document;
  LayerUhelSigma1->Document = Document;
  LayerVolneUzly->SetDocument(Document);
  LayerBody->SetDocument(Document);
  LayerVolneLinie->SetDocument(Document);
  LayerHrany->SetDocument(Document);
  LayerZahusUzlu->SetDocument(Document);
  LayerZahusLinie->SetDocument(Document);
  LayerDediray->SetDocument(Document);
  LayerKontakty->SetDocument(Document);
  LayerTestTopo->SetDocument(Document);
  LayerUzly->SetDocument(Document);
  LayerLinie->SetDocument(Document);
  LayerBodySite->SetDocument(Document);
  LayerOblasti->SetDocument(Document);
  LayerAktivace->SetDocument(Document);
  LayerPodepreniGener->SetDocument(Document);
  LayerPritizeni->SetDocument(Document);
  LayerKotvy->SetDocument(Document);
  LayerPodepreni->SetDocument(Document);
  LayerPodepreniLinie->SetDocument(Document);
  LayerMonitory->SetDocument(Document);
  // The monitors evaluate and report the quantities their drawing settings write.
  if (auto* tunnel = dynamic_cast<TVozevBase*>(Document)) {
    // Both callbacks are stored in the document whose pointer or window they use. The second
    // captures the document itself, which is fine because the callback goes together with it.
    tunnel->MonitorShownQuantities = [this] { return LayerMonitory->Nastaveni->ShownQuantities(); };
    tunnel->MonitorExponentFlag = [tunnel] {
      const auto* kresba = dynamic_cast<const TBrenzoNastaveniKresby*>(tunnel->NastaveniKresby.get());
      return kresba && kresba->StupniceExponent != 0;
    };
  }
  LayerExcavation->SetDocument(Document);
  // For a finite-element document the cast gives null, so the lining layer stays without a
  // document in that case.
  LayerOsteni->SetDocument(dynamic_cast<TVozevBase*>(Document));
}

// Takes ownership of the document, or of null for an empty window. The order is fixed: the frame,
// the interfaces, the settings toolbar and the layers let go of the old document first, since the
// move assignment below deletes it.
void TForm_Main::SetDocument(std::unique_ptr<TBrenzoBase> Document) {
  // The frame goes whatever it would answer: it must not outlive the document it edits.
  LeaveCurrentMode();
  LayerRozhrani->SetInterfaces(nullptr);
  auto* settingsBar = static_cast<TSettingsToolbar*>(ST_Vypocet);
  settingsBar->SetSettings(nullptr);
  BindLayers(nullptr);
  FDocument = std::move(Document);
  TBrenzoBase* doc = FDocument.get();
  BindLayers(doc);
  ApplyPaperColor({SchemaView, StaticSchemaSkalaView}, GDESchema);
  // With no document the layers have already been bound to null and the paper colour is set. The
  // rest of the method reads the document and is skipped.
  if (!doc) return;
  LoadSavedViews();
  if (auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(doc->NastaveniKresby.get())) {
    settingsBar->SetSettings(kresba);
    kresba->SetMainForm(this);
    // The canvas's world is the document's view until the user picks another; a view the data
    // file brought stays the document's.
    const TWorldUnitsSettings world = SchemaView->GetWorld()->GetSettings();
    const double* stored = kresba->Pohled.Rect;
    // A rectangle of four exact zeros means that no view was stored. Only the axis modes and the
    // rectangle are filled in then; Point and Value stay untouched, so that ShowStoredView does
    // not take the record for a view the user set.
    if (stored[0] == 0 && stored[1] == 0 && stored[2] == 0 && stored[3] == 0) {
      kresba->Pohled.Int1 = world.AxisModeA;
      kresba->Pohled.Int2 = world.AxisModeB;
      kresba->Pohled.Rect[0] = world.WorldRect.X1;
      kresba->Pohled.Rect[1] = world.WorldRect.Y1;
      kresba->Pohled.Rect[2] = world.WorldRect.X2;
      kresba->Pohled.Rect[3] = world.WorldRect.Y2;
    }
    // Remembers the record as already shown. A later SetDrawingView with the same numbers is then
    // ignored and does not undo a fit made in the meantime.
    FViewTaken = kresba->Pohled;
  }
  doc->OnChange = [this](TVeltObject*) { DocumentModifiedChanged(); };
  // The stages' shared anchor lists take this program's layout.
  for (std::int32_t s = doc->GetStages().GetBaseIndex(); s <= doc->GetStages().GetLastIndex(); ++s)
    doc->GetFaze(s)->TQLFaze::GetKotvy().Druhy = kBrenzoKotvyLayout;
  // Changed results rebuild the stage buttons only: an edit in a topology frame drops the mesh
  // and its results, and must leave the user in that frame.
  doc->OnZmenaVysledku = [this] {
    // Rebuilding the buttons can come back through StageChanged. With this flag set, that method
    // updates the buttons and stops before it would refresh the frame or click a mode button.
    const velt::ScopedFlag noticeGuard(FResultsNotice);
    RebuildStageButtons();
  };
  doc->OnTextPrubehu = [this](const std::string& Text) {
    SB_Panels[2]->setText(QString::fromStdString(Text));
    // repaint draws at once instead of waiting for the event loop, so progress text is seen even
    // while a calculation keeps the main thread busy.
    SB_Panels[2]->repaint();
  };
  velt::fem::SetBrenzoQuestionHandler([this](const std::string& Text) {
    return AppMessageDlg(Text, mkConfirmation, mbYesNo, 0, -1) == mrYes;
  });
  // The yes or no of ExecuteHandOver and its AllStages value become one of three choices. Here
  // MarkDrop comes from the caller; the transfer question below passes false. The destructor
  // removes these handlers because they capture the window.
  SetHandOverQuestion([this](bool MarkDrop) {
    bool all = false;
    if (!ExecuteHandOver(all, MarkDrop, this)) return velt::fem::TTransferChoice::Cancel;
    return all ? velt::fem::TTransferChoice::All : velt::fem::TTransferChoice::Unchanged;
  });
  velt::fem::SetTransferQuestionHandler([this] {
    bool all = false;
    if (!ExecuteHandOver(all, false, this)) return velt::fem::TTransferChoice::Cancel;
    return all ? velt::fem::TTransferChoice::All : velt::fem::TTransferChoice::Unchanged;
  });
  // These come last, when layers, settings and callbacks all belong to the new document: the
  // caption first, then the stage buttons, and then the regime, which opens a mode and with it a
  // frame on the document.
  DocumentModifiedChanged();
  RebuildStages();
  EnterDocumentsRegime();
}

// The export is an ordinary save with QMKTopologyExport raised. The BeforeSave and StoreTail hooks
// read the flag during SaveToFile, so it must be set before that call and be cleared on both ways
// out.
bool TForm_Main::ExportTopology(const std::string& Name) {
  // The flag goes also when the save fails: later saves carry their results again.
  QMKTopologyExport = true;
  bool saved = false;
  try {
    saved = SaveToFile(Name);
  } catch (...) {
    QMKTopologyExport = false;
    throw;
  }
  QMKTopologyExport = false;
  return saved;
}

// The loaded topology starts a new, unnamed and modified job. With the name cleared, a later save
// does not write over the imported file. A failed load returns before anything is renamed or
// marked.
bool TForm_Main::ImportTopology(const std::string& Name) {
  if (!LoadFromFile(Name)) return false;
  SetFileName("");
  FDocument->SetModified(true);
  return true;
}

// --- Regimes and stages -------------------------------------------------------------------------------

bool TForm_Main::TopologyRegime() const { return TB_Topologie->isChecked(); }

// Faze is the regime wanted, not always the one reached. Without a valid mesh the stage regime is
// refused and the buttons go back to topology. The data menus are set last, from the check that
// really stands.
void TForm_Main::TB_TopologieClick(bool Faze) {
  TBrenzoBase* doc = FDocument.get();
  if (!doc) return;
  if (!Faze) {
    // The topology works on the first stage, so entering this regime makes that stage current,
    // whichever one was shown before.
    doc->SetCurrentStage(doc->GetFaze(doc->GetStages().GetBaseIndex()));
    TB_Topologie->setChecked(true);
    TB_FazeBud->setChecked(false);
    TW_Topologie->show();
    TW_MKP->hide();
    for (QToolButton* b : FStageButtons) b->setEnabled(false);
    TB_Faze_Add->setEnabled(false);
    TB_Faze_Del->setEnabled(false);
    // click goes through the same path as the user, including CanEnterMode, and does nothing on a
    // disabled button. The regime buttons must already be set, since arranging the layers reads
    // TopologyRegime.
    ModeButtons[kModeRozhrani]->click();
  } else if (MeshGenerated(*doc)) {
    TB_Topologie->setChecked(false);
    TB_FazeBud->setChecked(true);
    TW_MKP->show();
    TW_Topologie->hide();
    // Comes after the two regime checks are changed, because EnableStageButtons reads them to
    // decide whether any stage button may open.
    RebuildStages();
    std::string text;
    doc->CheckData(text);
    // With a clean input check the results open. Otherwise the activation does, since CanEnterMode
    // would refuse kModeVypocet with an error message the user did not ask for.
    ModeButtons[text.empty() ? kModeVypocet : kModeAktivace]->click();
  } else {
    Error(std::string("Není vygenerována síť!") + "\r" + "Opravte zadání!");
    TB_Topologie->setChecked(true);
    TB_FazeBud->setChecked(false);
  }
  // The data menus of the regime.
  menuBar()->findChild<QMenu*>(QStringLiteral("MI_Data"))->menuAction()->setVisible(TopologyRegime());
  menuBar()->findChild<QMenu*>(QStringLiteral("MI_DataFaze"))->menuAction()->setVisible(!TopologyRegime());
  MI_Vypocet->menuAction()->setVisible(!TopologyRegime());
}

void TForm_Main::RebuildStages() {
  RebuildStageButtons();
}

void TForm_Main::EnableStageButtons() {
  TBrenzoBase* doc = FDocument.get();
  // The null test on TB_Topologie covers calls from the skeleton before the constructor has made
  // the regime buttons.
  if (!doc || !TB_Topologie) return;
  TB_Faze_Add->setEnabled(!TopologyRegime());
  TB_Faze_Del->setEnabled(!TopologyRegime());
  if (TopologyRegime()) {
    for (QToolButton* b : FStageButtons) b->setEnabled(false);
    return;
  }
  const std::int32_t count = static_cast<std::int32_t>(FStageButtons.size());
  // StagePosition counts from 1 and FStageButtons from 0, so FStageButtons[current] below is the
  // stage after the current one. In the document the same stage has the index base + current - 1.
  const std::int32_t current = StagePosition();
  const std::int32_t base = doc->GetStages().GetBaseIndex();
  std::int32_t computed = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    const bool results = HasResults(doc->GetFaze(base + i - 1));
    // Counts stages with stress results. With four stages, two computed and the second current,
    // the loop opens 1 and 2, the rules after it open the third twice over, and the fourth stays
    // closed. The count serves as the index of the first open stage as long as the computed ones
    // run on from the first.
    computed += results ? 1 : 0;
    FStageButtons[i - 1]->setEnabled(results);
  }
  // The stage after a computed current stage, the first stage not computed yet, and the first
  // stage are always open.
  if (current >= 1 && current < count && HasResults(doc->GetFaze(base + current - 1)))
    FStageButtons[current]->setEnabled(true);
  if (computed + 1 <= count) FStageButtons[computed]->setEnabled(true);
  if (count > 0) FStageButtons[0]->setEnabled(true);
}

void TForm_Main::RefreshFrame() {
  QWidget* frame = CurrentFrame();
  // The results frame has its own way to reload, so it is tested first. Other frames of the
  // TQelFrame kind get Refresh, and anything else, an empty frame or none, is left alone.
  if (auto* vypocet = dynamic_cast<TSubForm_Vypocet*>(frame)) {
    vypocet->Obnovit();
    return;
  }
  if (auto* qel = dynamic_cast<TQelFrame*>(frame)) qel->Refresh();
}

void TForm_Main::StageChanged() {
  // The skeleton does its part first and the buttons follow. The rest changes frames and modes and
  // is skipped during a notice of changed results, so that an edit does not throw the user out of
  // the current frame.
  TProgramWindow::StageChanged();
  EnableStageButtons();
  if (FResultsNotice) return;
  TBrenzoBase* doc = FDocument.get();
  if (!doc || !TB_Topologie) return;
  // The modes excluded here keep their frame as it is. All others show data of the current stage
  // and must be read again.
  if (CurrentMode() != kModeNone && CurrentMode() != kModeDesktop && CurrentMode() != kModeZeminy &&
      CurrentMode() != kModeTuhaTelesa)
    RefreshFrame();
  if (TopologyRegime()) {
    ModeButtons[kModeRozhrani]->click();
  } else {
    const TBrenzoFaze* stage = doc->GetCurrentStage();
    for (std::int32_t mode : {kModeZeminy, kModeTuhaTelesa}) ModeButtons[mode]->setEnabled(true);
    // The stage modes below can be entered only when the stage has items for them: design, beams,
    // contacts, and supports of either kind. A null stage or list counts as having none.
    ModeButtons[kModeDimenzace]->setEnabled(stage && stage->DediraySit && stage->DediraySit->GetCount() > 0);
    ModeButtons[kModeDediraPrvkyFaze]->setEnabled(stage && stage->Dediray && stage->Dediray->GetCount() > 0);
    ModeButtons[kModeKontaktyFaze]->setEnabled(stage && stage->Kontakty && stage->Kontakty->GetCount() > 0);
    ModeButtons[kModeOkrajPodmFaze]->setEnabled(
        stage && ((stage->Podepreni && stage->Podepreni->GetCount() > 0) ||
                  (stage->PodepreniLinie && stage->PodepreniLinie->GetCount() > 0)));
    if (StagePosition() == 1)
      for (std::int32_t mode : {kModePrirazeni, kModeGenerace}) ModeButtons[mode]->setEnabled(true);
    // The menu items repeat the state of their buttons, so that a mode cannot be open in the menu
    // and closed in the panel.
    for (std::int32_t mode : {kModeZeminy, kModeTuhaTelesa}) ModeItems[mode]->setEnabled(ModeButtons[mode]->isEnabled());
  }
  if (CurrentMode() != kModeNone) ArrangeLayers();
  RefreshSchema();
}

void TForm_Main::TB_Faze_AddClick() {
  // Adding a stage changes what the open frame may be showing, so the frame is first asked whether
  // its entry can be given up. A refusal leaves the stages as they are.
  if (!FDocument || !CanLeaveMode()) return;
  if (FDocument->GetRozhrani()->GetCount() == 0) {
    Error("Není zadáno žádné rozhraní!");
    return;
  }
  const std::int32_t edition = EditionNumber();
  if (edition != 1 && edition != 2) RaiseInternalError(kUnit, 18);
  // Fetched before AddFaze, since afterwards the last index belongs to the new stage.
  TBrenzoFaze* before = FDocument->GetFaze(FDocument->GetStages().GetLastIndex());
  TBrenzoFaze* stage = FDocument->AddFaze();
  // The new stage becomes current only when the one before it is computed. Otherwise its button
  // would stay disabled under the rules of EnableStageButtons, and the current stage would be one
  // the user cannot click.
  if (HasResults(before)) FDocument->SetCurrentStage(stage);
  RebuildStages();
}

void TForm_Main::TB_Faze_DelClick() {
  // The question whether the last stage may be deleted is answered elsewhere; a false answer ends
  // the method before the document is touched.
  if (!LastStageMayGo()) return;
  const std::int32_t edition = EditionNumber();
  if (edition != 1 && edition != 2) RaiseInternalError(kUnit, 19);
  FDocument->DeleteLastFaze();
  RebuildStages();
}

// --- Modes ------------------------------------------------------------------------------------------

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  // kModeNone, which is -1, is a valid value here, while CreateFrame accepts modes from 0 up.
  if (Mode < kModeNone || Mode > kLastMode) RaiseInternalError(kUnit, 10);
  if (!FDocument) return false;
  if (FDocument->GetRozhrani()->GetCount() == 0 && !OpensWithoutInterfaces(Mode)) {
    Error("Není zadáno žádné rozhraní!");
    return false;
  }
  if (NeedsInputCheck(Mode)) {
    std::string text;
    // An empty text means that the input is in order. Any text is shown to the user with the
    // request to correct the input, and the present mode stays open.
    FDocument->CheckData(text);
    if (!text.empty()) {
      Error(text + "\r" + "Opravte zadání!");
      return false;
    }
  }
  // The results layer draws nothing while the frames are being replaced.
  LayerVypocet->KreslitVypnuto = true;
  return true;
}

void TForm_Main::ModeEntered(std::int32_t Mode) {
  SetDrawingSettingsModeActive(Mode == kModeDesktop);
  // The layers are arranged while the results layer is still switched off. Drawing is allowed
  // next, then the stored view is applied, and one update at the end shows the finished state.
  ArrangeLayers();
  LayerVypocet->KreslitVypnuto = false;
  if (Mode == kModeVypocet) ShowStoredView();
  // The arrangement's invalidation reaches the views only through an update.
  GDESchema->Update();
}

void TForm_Main::AddDesktopPages(TSubForm_NastaveniKresby& Frame) {
  Frame.AddPage<TSubForm_NastaveniRozhrani_2D>(Q("Rozhraní"))->Setup(LayerProfil, 17, FDocument.get());
  Frame.AddPage<TSubForm_NastaveniVolneUzly>(Q("Volné uzly"), LayerVolneUzly);
  Frame.AddPage<TSubForm_NastaveniVolneLinie>(Q("Volné linie"), LayerVolneLinie);
  Frame.AddPage<TSubForm_NastaveniZahusUzlu>(Q("Zahuštění uzlů"), LayerZahusUzlu);
  Frame.AddPage<TSubForm_NastaveniZahusLinie>(Q("Zahuštění linie"), LayerZahusLinie);
  Frame.AddPage<TSubForm_NastaveniDediraPrvky>(Q("Nosníkové prvky"), LayerDediray);
  Frame.AddPage<TSubForm_NastaveniKontakty>(Q("Kontakty"), LayerKontakty);
  Frame.AddPage<TSubForm_NastaveniPodepreni>(Q("Podepření"), LayerPodepreni, LayerPodepreniLinie);
  // Three pages share one layer and differ in the kind, 0, 1 and 2, the same numbers that the
  // three modes of this layer use in the mode table.
  Frame.AddPage<TSubForm_NastaveniMKPKotev>(Q("Kotvy"), LayerKotvy, 0);
  Frame.AddPage<TSubForm_NastaveniMKPKotev>(Q("Rozpěry"), LayerKotvy, 1);
  Frame.AddPage<TSubForm_NastaveniMKPKotev>(Q("Geovýztuhy"), LayerKotvy, 2);
  Frame.AddPage<TSubForm_NastaveniMKPPritizeni>(Q("Přitížení"), LayerPritizeni);
  Frame.AddPage<TSubForm_NastaveniVoda_2D>(Q("Voda"))->Setup(LayerVoda, LayerVoda->Settings.get(), FDocument.get());
  auto* sit = Frame.AddPage<TSubForm_NastaveniVysledkySit>(Q("Síť"));
  sit->Settings = LayerVypocet->Settings.get();
  // These layers draw with the one settings object of the line above, so a change on this page
  // concerns all three. Nacti comes after both are set, since it reads the settings into the page.
  sit->Layers = {LayerVypocet, Layers[kLayerUzly], Layers[kLayerLinie]};
  sit->Nacti();
  Frame.AddPage<TSubForm_NastaveniAktivace>(Q("Aktivace"), LayerAktivace);
  Frame.AddPage<TSubForm_NastaveniTestTopo>(Q("Varování konstrukce"), LayerTestTopo);
  if (EditionNumber() == 2) {
    Frame.AddPage<velt::tunnel::TSubForm_NastaveniExcavation>(Q("Exkavace"), LayerExcavation);
    Frame.AddPage<velt::tunnel::TSubForm_NastaveniMonitory>(Q("Monitory"), LayerMonitory);
  }
}

// The modes without a row in the table have no frame of their own yet: an empty one.
QWidget* TForm_Main::CreateFrame(std::int32_t Mode, QWidget* Parent) {
  // Only real modes get a frame, so kModeNone is an internal error here although CanEnterMode lets
  // it through.
  if (Mode < 0 || Mode > kLastMode) RaiseInternalError(kUnit, 10);
  return new TEmptyFrame(Parent, ModeCaption(Mode));
}

// --- Layers -----------------------------------------------------------------------------------------

void TForm_Main::ArrangeSupportPage(bool Lines) {
  // Both support layers draw as active; the point page picks model points, the line page model
  // edges, and the free items stay out of the way. The page's own layer lies on top.
  const std::int32_t own = Lines ? kLayerPodepreniLinie : kLayerPodepreni;
  const std::int32_t top = GDESchema->Layers().Count() - 1;
  // Moved only when it is not on top already, so turning to the same page again does not reorder
  // the layers.
  if (GDESchema->Layers().IndexOf(Layers[own]) != top) Layers[own]->SetIndex(top);
  ShowLayer(Layers[kLayerHrany]);
  if (Lines) {
    HideLayer(Layers[kLayerBody]);
    HideLayer(Layers[kLayerVolneLinie]);
  } else {
    ShowLayer(Layers[kLayerBody]);
    HideLayer(Layers[kLayerVolneUzly]);
  }
  // The list is activated first and the pick layer is added after it. The pick layer is the edges
  // on the line page and the points on the point page, matching the PickLayer set in CreateLayers.
  ActivateLayers({Layer(kLayerPodepreni), Layer(kLayerPodepreniLinie)});
  Layer(Lines ? kLayerHrany : kLayerBody)->SetActive(true);
}

void TForm_Main::ShowModelLayers() {
  // The common starting state of most modes. It hides as well as shows, so a mode that needs one
  // of these layers must show it after this call; in the other order the layer would be hidden
  // again.
  for (std::int32_t n : {kLayerProfil, kLayerNasep, kLayerVrstvyNaspu, kLayerZarez, kLayerBody, kLayerHrany,
                         kLayerBodySite, kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1,
                         kLayerPodepreniGener, kLayerOsteni, kLayerOblastiExcavation, kLayerTestTopo})
    HideLayer(Layers[n]);
  // The interfaces drawn are those of the current stage, so they are set anew at each arrangement.
  // Without a document the layer gets null.
  LayerRozhrani->SetInterfaces(FDocument ? FDocument->GetCurrentStage() : nullptr);
  for (std::int32_t n : {kLayerRozhrani, kLayerVolneUzly, kLayerVolneLinie, kLayerZahusUzlu, kLayerZahusLinie,
                         kLayerDediray, kLayerKontakty, kLayerPodepreni, kLayerPodepreniLinie})
    ShowLayer(Layers[n]);
  if (TopologyRegime())
    HideLayer(Layers[kLayerMonitory]);
  else
    ShowLayer(Layers[kLayerMonitory]);
}

void TForm_Main::ArrangeLayers() {
  // Sets visibility, activity and order of all layers for the current mode. Most modes begin with
  // standard or ShowModelLayers and then state their differences. A mode without a case here is
  // reported as an internal error.
  const std::int32_t mode = CurrentMode();
  if (mode < kModeNone || mode > kLastMode) RaiseInternalError(kUnit, 4);
  // The overview: the desktop mode draws every item of the input.
  KreslitZadani = mode == kModeDesktop;
  // The beams as entered in the topology, the stage beams in the stage input and its design.
  LayerDediray->Regime = mode == kModeDimenzace ? 3 : TopologyRegime() ? 0 : 1;
  LayerPodepreni->Regime = LayerPodepreniLinie->Regime = TopologyRegime() ? 0 : 1;
  auto hide = [this](std::initializer_list<std::int32_t> Numbers) {
    for (std::int32_t n : Numbers) HideLayer(Layers[n]);
  };
  auto show = [this](std::initializer_list<std::int32_t> Numbers) {
    for (std::int32_t n : Numbers) ShowLayer(Layers[n]);
  };
  auto active = [this](std::initializer_list<std::int32_t> Numbers) {
    std::vector<TQelLayer*> list;
    for (std::int32_t n : Numbers) list.push_back(Layer(n));
    ActivateLayers(list);
  };
  // Active besides the listed layers, without the mouse.
  auto alsoActive = [this](std::int32_t Number) { Layer(Number)->SetActive(true); };
  const std::initializer_list<std::int32_t> meshGroup = {kLayerOblasti, kLayerUzly, kLayerLinie};
  // Takes away the results, activation, excavation and mesh layers and then shows the model. It is
  // the base for the modes that edit input without a mesh behind it.
  auto standard = [&] {
    hide({kLayerVypocet, kLayerAktivace, kLayerExcavation, kLayerOblasti, kLayerUzly, kLayerLinie});
    ShowModelLayers();
  };
  switch (mode) {
    case kModeNone:
      // Without a mode nothing is arranged, and the regime and repaint steps after the switch are
      // left out too.
      return;
    case kModeDesktop:
      ShowModelLayers();
      hide({kLayerAktivace});
      show({kLayerVypocet});
      show(meshGroup);
      active({});
      break;
    case kModeRozhrani:
      // In this mode LayerProfil shows the interfaces being edited, so the layer with the stage's
      // interfaces is hidden and parted from its stage; both together would draw the lines twice.
      // The model layers are listed by hand, because ShowModelLayers would bring that layer back.
      hide({kLayerRozhrani});
      LayerRozhrani->SetInterfaces(nullptr);
      hide({kLayerNasep, kLayerVrstvyNaspu, kLayerZarez, kLayerVypocet, kLayerAktivace, kLayerExcavation});
      hide(meshGroup);
      hide({kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1, kLayerPodepreniGener, kLayerOsteni,
            kLayerMonitory, kLayerBody, kLayerHrany, kLayerBodySite});
      show({kLayerProfil, kLayerVolneUzly, kLayerVolneLinie, kLayerZahusUzlu, kLayerZahusLinie, kLayerDediray,
            kLayerKontakty});
      active({kLayerProfil});
      break;
    case kModeZeminy:
    case kModeTuhaTelesa:
    case kModeMaterial2D:
      standard();
      active({});
      break;
    case kModePrirazeni:
      standard();
      active({kLayerPrirazeni});
      break;
    case kModeAktivace:
      hide({kLayerVypocet, kLayerExcavation});
      hide(meshGroup);
      // May stand before ShowModelLayers, since that method does not touch the activation layer.
      show({kLayerAktivace});
      ShowModelLayers();
      active({kLayerAktivace});
      break;
    case kModePritizeni:
      standard();
      active({kLayerPritizeni});
      break;
    case kModeVoda:
      standard();
      active({kLayerVoda});
      break;
    case kModeGenerace:
      hide({kLayerAktivace, kLayerExcavation});
      show({kLayerVypocet});
      show(meshGroup);
      ShowModelLayers();
      // Must follow ShowModelLayers, which hides this layer.
      show({kLayerTestTopo});
      active({kLayerVypocet, kLayerOblasti, kLayerUzly, kLayerLinie, kLayerTestTopo});
      break;
    case kModeVypocet:
    case kModeDaridovuv: {
      hide({kLayerAktivace, kLayerExcavation});
      show({kLayerVypocet});
      show(meshGroup);
      ShowModelLayers();
      // Brings back the result layers that ShowModelLayers has just hidden, so the two calls
      // cannot change places.
      show({kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1, kLayerPodepreni, kLayerPodepreniLinie,
            kLayerPodepreniGener});
      active({kLayerVypocet, kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1, kLayerPodepreniGener});
      // The results lie under everything; the interfaces, beams and anchors over everything.
      const std::int32_t top = GDESchema->Layers().Count() - 1;
      // Each layer is moved to the top in turn, so the last one ends highest: anchors over beams
      // over interfaces. The results then go to index 0, under all the others, so that their
      // coloured areas do not cover the lines.
      for (std::int32_t n : {kLayerRozhrani, kLayerDediray, kLayerKotvy}) Layers[n]->SetIndex(top);
      Layers[kLayerVypocet]->SetIndex(0);
      break;
    }
    case kModeVolneUzly:
      standard();
      active({kLayerVolneUzly});
      break;
    case kModeVolneLinie:
      standard();
      show({kLayerBody});
      // Both layers are in the active list, so points can be clicked along with the lines. The
      // point and edge refinement modes differ: there the picked layer is active without taking
      // the mouse.
      active({kLayerVolneLinie, kLayerBody});
      break;
    case kModeZahusUzlu:
      standard();
      show({kLayerBody});
      active({kLayerZahusUzlu});
      alsoActive(kLayerBody);
      break;
    case kModeZahusLinii:
      standard();
      // The free lines are hidden because here the edges of the model are picked, and lines lying
      // on them would be in the way.
      hide({kLayerVolneLinie});
      show({kLayerHrany});
      active({kLayerZahusLinie});
      alsoActive(kLayerHrany);
      break;
    case kModeDediraPrvky:
    case kModeDediraPrvkyFaze:
    case kModeDimenzace:
      standard();
      hide({kLayerVolneLinie});
      show({kLayerHrany});
      active({kLayerDediray});
      alsoActive(kLayerHrany);
      break;
    case kModeOkrajPodm:
    case kModeOkrajPodmFaze: {
      standard();
      const auto* frame = dynamic_cast<const TSubForm_Podepreni*>(CurrentFrame());
      // A frame of another class, or none yet, counts as the point page.
      ArrangeSupportPage(frame && frame->LinePageActive());
      break;
    }
    case kModeOblasti:
      hide({kLayerVypocet, kLayerAktivace, kLayerExcavation});
      show({kLayerOblasti});
      ShowModelLayers();
      active({kLayerOblasti});
      break;
    case kModeKontakty:
    case kModeKontaktyFaze:
      standard();
      hide({kLayerVolneLinie});
      show({kLayerHrany});
      active({kLayerKontakty});
      alsoActive(kLayerHrany);
      break;
    case kModeVlozOsteni:
      standard();
      show({kLayerOsteni});
      active({kLayerOsteni});
      break;
    case kModeOsteni:
      // Differs from the inserting mode above: here the layer of the placed linings is hidden and
      // no layer is active, so the canvas takes no entry.
      standard();
      hide({kLayerOsteni});
      active({});
      break;
    case kModeExcavation:
      hide({kLayerAktivace});
      show({kLayerExcavation});
      hide({kLayerVypocet});
      hide(meshGroup);
      ShowModelLayers();
      active({kLayerExcavation});
      break;
    case kModeMonitory:
      hide({kLayerAktivace, kLayerExcavation});
      hide(meshGroup);
      ShowModelLayers();
      active({kLayerMonitory});
      break;
    case kModeKotvy:
    case kModeRozpery:
    case kModeGeoverizay:
      // The mesh of LayerVypocet stays visible behind the anchors, while the regions and the
      // corrected topology are hidden.
      hide({kLayerAktivace, kLayerExcavation, kLayerOblasti, kLayerUzly, kLayerLinie});
      show({kLayerVypocet});
      ShowModelLayers();
      active({kLayerKotvy});
      break;
    default:
      RaiseInternalError(kUnit, 4);
  }
  UpdateLayerRegime();
  // One repaint for the whole arrangement, when the window next paints.
  GDESchema->InvalidateAll();
}

void TForm_Main::UpdateLayerRegime() {
  // Every mode but the topology's contact mode draws the contacts in context 1, even within the
  // topology regime.
  LayerKontakty->Context = CurrentMode() == kModeKontakty ? 0 : 1;
  LayerOblasti->StageInput = !TopologyRegime();
  LayerPritizeni->Regime = TopologyRegime() ? 0 : 1;
  LayerKotvy->Regime = TopologyRegime() ? 0 : 1;
  if (TopologyRegime())
    LayerVypocet->Mode = 0;
  else
    LayerVypocet->Mode = CurrentMode() == kModeMonitory ? 2 : 1;
  // Comes last on purpose: the mesh generation keeps mode 0 even when it is opened while the stage
  // regime is on.
  if (CurrentMode() == kModeGenerace) LayerVypocet->Mode = 0;
}

// --- Drawing settings window ------------------------------------------------------------------------

bool TForm_Main::AnalysisShown() const {
  // Asks for the mode and the frame together, because during a change of mode the number and the
  // frame need not belong to each other yet.
  return (CurrentMode() == kModeVypocet || CurrentMode() == kModeDaridovuv) &&
         dynamic_cast<TSubForm_Vypocet*>(CurrentFrame()) != nullptr;
}

bool TForm_Main::ShowsResultDrawing() const { return AnalysisShown(); }

void TForm_Main::RedrawResultLayers() {
  // Outside the results this does nothing and the counter does not move. Under a lock the layers
  // are still marked for repaint, and UnlockRedraw sends the update later.
  if (!AnalysisShown()) return;
  ++ResultRedraws;
  for (std::int32_t n : {kLayerVypocet, kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1})
    Layers[n]->Invalidate();
  if (FRedrawLocks == 0) GDESchema->Update();
}

void TForm_Main::SetDrawingView(const TBrenzoPohled& View) {
  // The view just stored from the canvas is the one it shows, and a record the canvas took
  // already stays behind the fits that came after it.
  if (FApplyingView || !AnalysisShown() || SameRecord(View, FViewTaken)) return;
  TWorld* world = SchemaView->GetWorld();
  const TXYRect rect{View.Rect[0], View.Rect[1], View.Rect[2], View.Rect[3]};
  // A rectangle without width or height, or with an infinite or NaN side, cannot be fitted and
  // would give the canvas a useless scale. It is refused before FViewTaken changes.
  if (rect.X1 == rect.X2 || rect.Y1 == rect.Y2 || !std::isfinite(rect.X1) || !std::isfinite(rect.X2) ||
      !std::isfinite(rect.Y1) || !std::isfinite(rect.Y2))
    return;
  FViewTaken = View;
  // The view taken is not a change of the view by the user.
  velt::ScopedFlag applyingGuard(FApplyingView);
  // Fitting changes the world and so calls OnWorldChanged. The guard makes that handler return, or
  // the fitted view would be stored as one the user chose.
  world->FitWorldRect(rect, View.Int1, View.Int2, nullptr, nullptr);
  applyingGuard.Release();
  SchemaView->update();
}

void TForm_Main::StoreDrawingView(const TWorldUnitsSettings& Settings) {
  // The caller has checked that there is a document; only the class of its settings is tested
  // here.
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(FDocument->NastaveniKresby.get());
  if (!kresba) return;
  TBrenzoPohled& view = kresba->Pohled;
  view.Int1 = Settings.AxisModeA;
  view.Int2 = Settings.AxisModeB;
  view.Rect[0] = Settings.WorldRect.X1;
  view.Rect[1] = Settings.WorldRect.Y1;
  view.Rect[2] = Settings.WorldRect.X2;
  view.Rect[3] = Settings.WorldRect.Y2;
  // The record's point and last number are the canvas's centre and scale: the view as the user
  // left it, whatever the size of the canvas it is shown on again.
  view.Point = Settings.Centre;
  view.Value = Settings.Scale;
  // Recorded before Changed is sent. If the notice leads back to SetDrawingView, the guard and the
  // equal record both stop it from fitting the canvas to the view it already shows.
  FViewTaken = view;
  const velt::ScopedFlag applyingGuard(FApplyingView);
  kresba->Changed(0);
}

void TForm_Main::ShowStoredView() {
  const auto* kresba =
      FDocument ? dynamic_cast<const TBrenzoNastaveniKresby*>(FDocument->NastaveniKresby.get()) : nullptr;
  // Without a view set by the user the canvas keeps the fit it has.
  if (!kresba || !HoldsUserView(kresba->Pohled)) return;
  const TBrenzoPohled& view = kresba->Pohled;
  FViewTaken = view;
  velt::ScopedFlag applyingGuard(FApplyingView);
  // Restores centre and scale and not the rectangle. On a canvas of another size the drawing keeps
  // its scale and its middle, and only the visible edges differ.
  SchemaView->GetWorld()->SetMapping(view.Point, view.Value, view.Int1, view.Int2);
  applyingGuard.Release();
  SchemaView->update();
}

void TForm_Main::ReinitializeWorld() {
  {
    // The guard covers the skeleton's fit alone, so the fit does not overwrite the stored view.
    // Once the block ends the view set by the user is shown again, which in the stress results
    // takes precedence over the fit.
    const velt::ScopedFlag fittingGuard(FFittingWorld);
    TProgramWindow::ReinitializeWorld();
  }
  if (CurrentMode() == kModeVypocet) ShowStoredView();
}

void TForm_Main::LockRedraw() { ++FRedrawLocks; }

void TForm_Main::UnlockRedraw() {
  // Locks nest: after two locks the first unlock only counts down and the second one updates. An
  // unlock without a lock is ignored, so the count does not fall below zero.
  if (FRedrawLocks > 0 && --FRedrawLocks == 0) GDESchema->Update();
}

void TForm_Main::DeformationChanged() {
  // The flag is up while the frame itself fills the toolbar; reacting then would write half-set
  // controls back into the settings.
  if (UpdatingResults) return;
  const bool deformed = TB_DefSit->isChecked();
  FE_NasobekZkresleni->setEnabled(deformed);
  TP_ZobrazeniVysledku->findChild<QLabel*>(QStringLiteral("LA_Zkres"))->setEnabled(deformed);
  auto* kresba = FDocument ? dynamic_cast<TBrenzoNastaveniKresby*>(FDocument->NastaveniKresby.get()) : nullptr;
  if (!kresba) return;
  kresba->DeformovanaSit = deformed ? 1 : 0;
  // The field holds thousandths, so a value of 1000 is stored as the factor 1. It is stored in the
  // undeformed state too, so the factor is kept for switching back.
  kresba->NasobekZkresleni = FE_NasobekZkresleni->Value() / 1000.0;
  kresba->Changed(0);
  if (auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame())) {
    // The order matters: the values come first, then the areas cut from them over the mesh, and
    // the scales last.
    frame->PripravHodnoty();
    // The bands are cut over the mesh as it is drawn: deformed or not, and by how much.
    frame->PripravPlochy();
    frame->NastavSkaly(true);
  }
}

std::int32_t TForm_Main::ScaleChoice() const {
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
  // 0 stands for no areal display and also for no results frame, so the legend code needs no
  // separate test for the frame.
  return frame && frame->Kresba() ? frame->Kresba()->Plosne : 0;
}

bool TForm_Main::ScaleComputed() const {
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
  const TBrenzoFaze* stage = FDocument ? FDocument->GetCurrentStage() : nullptr;
  // The frame's own kind is passed on, so the legend of the stability analysis depends on those
  // results and not on the stress results.
  return frame && HasResults(stage, frame->TypVypoctu);
}

bool TForm_Main::eventFilter(QObject* Watched, QEvent* Event) {
  // The view takes its new size after this event: the fit waits for it.
  if (Watched == StaticSchemaSkalaView && Event->type() == QEvent::Resize)
    QTimer::singleShot(0, this, [this] {
      // Looked up when the timer fires, since the panel may have been hidden after the resize. The
      // timer is tied to this window, so it does not fire once the window is gone.
      if (PN_Skala->isVisible()) UpdateScaleLabels();
    });
  return TProgramWindow::eventFilter(Watched, Event);
}

void TForm_Main::UpdateScaleLabels() {
  // The legend is fitted and repainted even when nothing is to be shown, so that an old legend
  // disappears.
  StaticSchemaSkala->ReinitializeWorld(StaticSchemaSkalaView->GetWorld());
  StaticSchemaSkalaView->update();
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame());
  const bool shown = ScaleChoice() >= 1 && ScaleChoice() <= 3 && ScaleComputed();
  if (!shown) {
    LA_Min->clear();
    LA_Max->clear();
    LA_Units->clear();
    return;
  }
  // The frame is not null here: ScaleComputed is part of shown and requires it. The scale itself
  // may still be missing, and then the labels keep their text.
  const TSkalaBarev* scale = frame->Skala(frame->Kresba()->Plosne);
  if (!scale) return;
  LA_Min->setText(QString::fromStdString("Min : " + frame->HodnotaText(scale->Minimum())));
  LA_Max->setText(QString::fromStdString("Max : " + frame->HodnotaText(scale->Maximum())));
  LA_Units->setText(QString::fromStdString("[" + FormatUnit(QuantityFormatKind(frame->Kresba()->Velicina)) + "]"));
}

// --- Canvas -----------------------------------------------------------------------------------------

void TForm_Main::InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) {
  // The square from -15 to 15 is passed as the extent to start from, the same range a new document
  // gets.
  FitViewWorld(World, AdminProcessing, TXYRect{-15, -15, 15, 15}, 0, SchemaView);
}

// Without a document the auxiliary layer has no items; with one it has three, and PomocnyItemDraw
// passes the item number on.
std::int32_t TForm_Main::PomocnyItemCount() { return FDocument ? 3 : 0; }

void TForm_Main::PomocnyItemDraw(TWorld* World, std::int32_t Item) {
  if (!FDocument) return;
  const TBrenzoBase& doc = *FDocument;
  const TQLRozhrani2DList& list = *doc.GetRozhrani();
  const bool interfaces = list.GetCount() > 0;
  // The bottom of the region below the last interface: the depth below the lowest interface.
  double bottom = -15.0;
  if (interfaces) {
    // Starts above any real height so that the first interface with points replaces it. With
    // lowest points at -4 and -9 and a depth of 5 the candidates are -9 and -14, and the bottom
    // becomes -14. An interface without points is passed over, since it has no extent.
    bottom = 1.7e308;
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      if (list.GetItem(i)->GetCount() > 0) bottom = std::min(bottom, list.GetItem(i)->GetExtent().Y1 - doc.HloubkaPod);
  }
  // The heights are drawn exaggerated, so the bottom is scaled as well, and a thirtieth of the
  // model's width is left below it. With a bottom of -14, no exaggeration and a width of 60 the
  // result is -14 - 2 = -16. Without interfaces the margin is left out.
  const double lowest = bottom * HeightExaggeration() - (interfaces ? std::fabs(doc.XMax - doc.XMin) / 30 : 0);
  // The row being entered is needed only for the first interface. Once one exists, or in another
  // mode, both the flag and the row are passed as empty.
  auto* entry = CurrentMode() == kModeRozhrani && !interfaces ? dynamic_cast<TSubForm_Profil2D*>(CurrentFrame()) : nullptr;
  DrawModelLimitsItem(*World, Item, doc, &list, bottom, lowest, entry != nullptr, entry ? entry->NewRow.get() : nullptr,
                      1);
}

// --- Output and clipboard ---------------------------------------------------------------------------

void TForm_Main::CopyPicture(TColorConversions& Conversions) {
  // The results drawing goes with its colour scale beside it.
  if (AnalysisShown() && ScaleComputed()) {
    // The legend goes along only when results are shown and computed; otherwise the skeleton
    // copies the canvas alone.
    CopyTwoSchemasToClipboard(GDEClient, StaticSchemaSkala, &Conversions, 4, 1, 10, false);
    return;
  }
  TProgramWindow::CopyPicture(Conversions);
}

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  // The results drawing goes with its colour scale at its right, over the whole of the drawing's
  // part of the page: the part of the model the user zoomed to, else the whole of what it draws
  // (the mesh deformed or not), even before the screen's fit has followed the drawing's last change.
  if (ModeButtons[kModeVypocet]->isChecked() || ModeButtons[kModeDaridovuv]->isChecked()) {
    PrintSchemaViewWithStrip(GDEClient, StaticSchemaSkala, &Conversions, UnitsRect(Margins, unMM),
                             UnitsRect(StaticSchemaSkalaView->BorderSize(), unMM), 2000,
                             ShowsOwnFit() ? TPrintedPart::Items : TPrintedPart::ViewCutToItems);
    return;
  }
  TProgramWindow::PrintGraphic(Conversions, Margins);
}

void TForm_Main::TiskUlozenychPohleduExecute() {
  auto* kresba = FDocument ? dynamic_cast<TBrenzoNastaveniKresby*>(FDocument->NastaveniKresby.get()) : nullptr;
  if (!kresba) return;
  // Each page shows its view's results as its settings have them (the quantity, the mesh deformed
  // or not, the bands cut over it), in the view the user set or else over the model so drawn; the
  // drawing settings taken back are shown the same way.
  auto take = [this, kresba] {
    // The frame is refreshed first, so that the model is already drawn by the page's settings when
    // the fit measures it. The fit is made only for a view without a user's centre and scale.
    if (auto* frame = dynamic_cast<TSubForm_Vypocet*>(CurrentFrame())) frame->Obnovit();
    if (!HoldsUserView(kresba->Pohled)) ReinitializeWorld();
  };
  {
    // Holds for this block only. The screen colours are back when it ends, before the drawing
    // settings are shown again by the last call of take.
    const velt::TWhitePaperColours onWhite(Desktop.get());
    TColorConversions conversions;
    MakeColorConversion(BarvaPozadi, conversions);
    // A page is the part of its view that the model covers, as the current view's print is.
    auto fitted = [] {
      auto print = std::make_unique<TVeltVglTisk>();
      print->FitToExtent = true;
      return print;
    };
    // The callback runs take for the settings of each view, and printing leaves the settings as
    // they were before. The call after the block brings frame and canvas back to them.
    PrintSavedViews(*SpravceNastaveni, *kresba, GDEClient, &conversions, UnitsRect(GraphicMargins(), unMM), fitted,
                    nullptr, take);
  }
  take();
  RefreshSchema();
  NoteUnmarkedChanges();
}

void TForm_Main::LoadSavedViews() {
  // The keeper is emptied and the flag lowered first, so that no view of the former document
  // remains on any way out.
  SpravceNastaveni->InitializeEmpty();
  FKeeperHoldsViews = false;
  if (!FDocument) return;
  try {
    TMemoryStream stream;
    FDocument->SpravceNastaveni.Save(stream);
    // Writing leaves the position at the end of the stream, so it is set back to the start before
    // reading.
    stream.Seek(0, soBeginning);
    SpravceNastaveni->LoadFromStream(stream);
    // Raised only after a complete load. StoreSavedViews does nothing without it, so a set that
    // could not be read stays in the document as it was and is not replaced by an empty one at the
    // next save.
    FKeeperHoldsViews = true;
  } catch (const std::exception&) {
    // A stored set the keeper cannot take: none is offered, and the document keeps its own.
    SpravceNastaveni->InitializeEmpty();
  }
}

void TForm_Main::StoreSavedViews() {
  // The way back from the keeper into the document, called by the BeforeWrite hook so that the
  // file receives the present set of views.
  if (!FDocument || !FKeeperHoldsViews) return;
  TMemoryStream stream;
  SpravceNastaveni->SaveToStream(stream);
  stream.Seek(0, soBeginning);
  FDocument->SpravceNastaveni.Load(stream);
}

// The profile can be copied only with a current stage that is the first one; later stages and an
// empty window answer false.
bool TForm_Main::ProfileCopyAllowed() { return FDocument && FDocument->AktFaze && StagePosition() == 1; }

void TForm_Main::ProfilePasted() { GiveFrameThePastedProfile(); }

}  // namespace velt::brenzo
