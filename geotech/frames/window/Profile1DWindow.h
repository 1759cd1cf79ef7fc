#pragma once
// The window of a program whose job stands on one vertical soil profile: the skeleton with the
// program's own document, the common layer and the profile's two layers at the bottom of the
// schema, each further layer of the program declared once with what it takes part in (the open
// document, the data file's settings chunks, starting hidden), the file side's hooks, the profile's
// page first among the drawing settings, and the first mode opened on every document.
//
// A program window derives from TProfile1DWindow<its document>, adds its layers in
// CreateProgramLayers in their drawing order (which is also the order of their settings chunks in
// the data file), builds itself with CreateProfile1DWindow from its constructor and calls
// CloseProfile1DWindow from its destructor. Used on the main thread only.

#include "GDESchem.h"
#include "ProgramFileKind.h"
#include "ProgramWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QDockWidget;
class TLayer_Prirazeni1D;
class TLayer_Profil1D;
class TQelNastaveni;
class TQLBase;
class TQLBase1D;

namespace velt {

// The modes every profile program has in the same place; a program's window takes them into its
// own namespace (using namespace) and numbers its own modes after them.
namespace profile_modes {
inline constexpr std::int32_t kModeNone = kNoMode;
inline constexpr std::int32_t kModeDesktop = kDesktopMode;
inline constexpr std::int32_t kModeProfil = 1;
inline constexpr std::int32_t kModeZeminy = 2;
inline constexpr std::int32_t kModePrirazeni = 3;
}  // namespace profile_modes

// What a layer of a window's table takes part in besides being drawn.
enum TLayerUse : unsigned {
  kLayerDrawn = 0,
  kLayerBound = 1,   // it takes the open document (its SetDocument, else its Document)
  kLayerSaved = 2,   // its settings chunk is saved, in the order the layers are added
  kLayerHidden = 4,  // it starts hidden, for its mode to show it
};
inline constexpr unsigned kLayerBoundSaved = kLayerBound | kLayerSaved;

// What the profile programs' windows share whatever their document's class.
class TProfileWindowBase : public TProgramWindow {
 public:
  // The canvas's world fits the start rectangle of the profile programs on its initialisation.
  explicit TProfileWindowBase(QWidget* Parent = nullptr);

  // The mode panel and the panel inside it that holds the buttons.
  QDockWidget* TW_Buttony = nullptr;
  QWidget* TD_Right = nullptr;

  // The profile's layers, next above the common layer.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;

  // With AddResultView, the result view right of the canvas's and its client.
  TGDEClient* GDEClientVysledky = nullptr;
  TSchemaView* SchemaViewVysledky = nullptr;

 protected:
  // What a profile program's window is, to be completed by the program: its one mode panel "Data",
  // headed by the desktop, a gap, the profile, the soils (Soils running before the soils frame is
  // made) and the soil assignment, the profile's and the assignment's frames as given (by default
  // their own), with Gap a gap, then the program's Rows.
  TProgramWindowKind Profile1DWindowKind(std::vector<TModeRow> Rows, std::function<void()> Soils = {}, bool Gap = true,
                                       TModeFrame Profil = {}, TModeFrame Prirazeni = {});
  // Builds the window (CreateWindowParts) and names its first mode panel.
  void CreateProfile1DWindow(TProgramWindowKind Kind, TFileSideHooks Hooks, const std::vector<std::int32_t>& FrameWidths,
                           const std::vector<std::int32_t>& FrameHeights);
  // The common layer and the profile's two, the profile column drawn by the soil assignment with
  // the profile's settings; the common and the profile's settings are the first chunks.
  void AddBaseLayers();
  void SaveSettings(TQelNastaveni* Settings);
  // The layers Mode activates (first the one that takes the mouse): the profile's and the soil
  // assignment's in their two modes, else those of Mode in Table, none for a mode Table has not. A
  // mode the window has not is internal error Code of Unit.
  std::vector<TQelLayer*> ModeLayers(std::int32_t Mode,
                                     const std::vector<std::pair<std::int32_t, std::vector<TQelLayer*>>>& Table,
                                     const char* Unit, std::int32_t Code) const;
  // The desktop draws the layers in their own colours, every other mode in the input's; a change
  // repaints the whole schema.
  void ShowOwnColours(std::int32_t Mode);
  void CreateLayers() final;
  // The program's layers above the profile's, in their drawing order.
  virtual void CreateProgramLayers() = 0;
  // The profile's layers take Document (nullptr: let the old one go).
  void BindProfileLayers(TQLBase1D* Document);
  // The profile's page first, then the program's.
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) final;
  virtual void AddProgramPages(TSubForm_NastaveniKresby&) {}
  virtual void OpenFirstMode();
  // The modes in CheckedModes open only on data that pass the document's input check; the others
  // as the skeleton lets them.
  bool CanEnterMode(std::int32_t Mode) override;
  // The frame shown takes the pasted profile.
  void ProfilePasted() override { GiveFrameThePastedProfile(); }
  // The result view beside the canvas's, on the schema and its administrator with a client of its
  // own, its world starting as the canvas's; hidden until a mode shows it, and let go of the
  // schema and the administrator by CloseProfile1DWindow.
  void AddResultView();
  void ReleaseResultView();
  // The views that take the paper colour: the canvas's and the result view's.
  virtual std::vector<TCustomStaticSchemaView*> CanvasViews() const;
  // Two views the graphic output and the picture copy take together: the print divides its page
  // by the weights, one view above the other (Stacked, or with AutoLayout on a portrait page) or
  // side by side, within the margins grown by Widen mm; the picture stacks them with Stacked.
  struct TViewPair {
    TGDEClient* FirstClient;
    TGDEClient* SecondClient;
    TSchemaView* First;
    TSchemaView* Second;
    std::int32_t FirstWeight = 1;
    std::int32_t SecondWeight = 1;
    bool AutoLayout = false;
    bool Stacked = false;
    double Widen = 0;
    // The second view alone, with the widened margins: the mode shows that view only.
    bool SecondAlone = false;
  };
  // The pair the output takes now; none (the canvas alone) without it or when it answers none.
  std::function<std::optional<TViewPair>()> OutputPair;
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  void CopyPicture(TColorConversions& Conversions) override;
  // The paper colour into the views and the schema repainted.
  void RepaintCanvas();

  // The mode opened on every document (OpenFirstMode).
  std::int32_t FirstMode = profile_modes::kModeProfil;
  std::vector<std::int32_t> CheckedModes;
};

template <class TDocument>
class TProfile1DWindow : public TProfileWindowBase {
 public:
  explicit TProfile1DWindow(QWidget* Parent = nullptr) : TProfileWindowBase(Parent) {}

  TDocument* GetDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and, on a document, opens the
  // first mode.
  void SetDocument(std::unique_ptr<TDocument> Document) {
    TDocument* doc = ReplaceDocument(FDocument, std::move(Document), [this](TDocument* D) { BindLayers(D); });
    RepaintCanvas();
    if (!doc) return;
    DocumentOpened(doc);
    DocumentModifiedChanged();
    OpenFirstMode();
  }
  // The document's input check (CheckDocumentData).
  bool CheckInputData() { return CheckDocumentData(FDocument.get()); }

 protected:
  // The file side's hooks: it reads and imports only this program's documents; a new document as
  // NewDocument makes it (by default with its defaults), old data as ReadConverted reads them (by
  // default none); the restored desktop repaints the canvas.
  TFileSideHooks DocumentHooks(std::function<std::unique_ptr<TQLBase>(const std::string&)> ReadConverted = {},
                               std::function<std::unique_ptr<TQLBase>()> NewDocument = {}) {
    TFileSideHooks hooks;
    hooks.Document = [this]() -> TQLBase* { return FDocument.get(); };
    hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) {
      SetDocument(std::unique_ptr<TDocument>(static_cast<TDocument*>(Document.release())));
    };
    if (NewDocument)
      hooks.NewDocument = std::move(NewDocument);
    else
      hooks.NewDocument = [] { return std::make_unique<TDocument>(); };
    if (ReadConverted)
      hooks.ReadConverted = std::move(ReadConverted);
    else
      hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
    hooks.DesktopRestored = [this] { RepaintCanvas(); };
    hooks.ReinitializeWorld = [this] { ReinitializeWorld(); };
    return hooks;
  }

  // A layer of Use into Slot, on top of the schema; with Global, that pointer names it too until
  // the window closes. Bind takes the document in its place (a layer bound in a way of its own).
  template <class TLayer>
  TLayer* AddLayer(TLayer*& Slot, unsigned Use, TLayer** Global = nullptr) {
    TLayer* layer = AddLayerOf<TLayer>(Slot, Use, Global);
    if (Use & kLayerBound) FBinders.push_back([layer](TDocument* D) { BindLayer(layer, D); });
    return layer;
  }
  template <class TLayer>
  TLayer* AddLayer(TLayer*& Slot, unsigned Use, std::function<void(TDocument*)> Bind, TLayer** Global = nullptr) {
    TLayer* layer = AddLayerOf<TLayer>(Slot, Use, Global);
    FBinders.push_back(std::move(Bind));
    return layer;
  }
  // The profile's layers and every bound layer take Document (nullptr: let the old one go), in the
  // order they were added, then LayersBound runs.
  void BindLayers(TDocument* Document) {
    BindProfileLayers(Document);
    for (const auto& bind : FBinders) bind(Document);
    LayersBound(Document);
  }
  virtual void LayersBound(TDocument*) {}
  // A document was opened, before its caption and its first mode.
  virtual void DocumentOpened(TDocument*) {}
  // The frames go first (they refer to the layers and the document), then the layers let the
  // document go, the global names of the window's layers are cleared and the result view lets go.
  void CloseProfile1DWindow() {
    CloseWindowParts();
    BindLayers(nullptr);
    for (const auto& release : FReleases) release();
    ReleaseResultView();
  }

  std::unique_ptr<TDocument> FDocument;

 private:
  template <class TLayer>
  TLayer* AddLayerOf(TLayer*& Slot, unsigned Use, TLayer** Global) {
    TLayer* layer = static_cast<TLayer*>(GDESchema->Layers().AddLayer(TLayer::StaticClass()));
    Slot = layer;
    if (Global) {
      *Global = layer;
      FReleases.push_back([layer, Global] {
        if (*Global == layer) *Global = nullptr;
      });
    }
    // A layer without settings of its own has no chunk.
    if constexpr (requires { layer->Settings.get(); })
      if (Use & kLayerSaved) SaveSettings(layer->Settings.get());
    if (Use & kLayerHidden) HideLayer(layer);
    return layer;
  }
  // A layer added as bound that has no way to take a document is internal error 1.
  template <class TLayer>
  static void BindLayer(TLayer* Layer, TDocument* Document) {
    if constexpr (requires { Layer->SetDocument(Document); })
      Layer->SetDocument(Document);
    else if constexpr (requires { Layer->Document = Document; })
      Layer->Document = Document;
    else
      RaiseInternalError("ProfileWindow", 1);
  }

  std::vector<std::function<void(TDocument*)>> FBinders;
  std::vector<std::function<void()>> FReleases;
};

}  // namespace velt
