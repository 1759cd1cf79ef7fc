#pragma once
// The main window of a cross-section program with construction stages: besides the profile's
// layers, the embankment (its outline and its layers), the cut and the surcharges of the active
// stage; the stage toolbar's add and delete, the modes that follow a change of the stage (the
// interfaces only in the first stage, an embankment or a cut in the later ones, never both), the
// layers of the section's own modes, the world fitted to the section, the rulers over its width.
//
// A program's window states its mode table with the section's modes at the numbers below, makes
// its layers with the helpers of the profile window and of this one in its own drawing order, and
// states what is its own (its other layers, its frames' refresh, its stage's set-up). Used on the
// main thread only.

#include "ProfileWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TLayer_Nasep;
class TLayer_Pritizeni;
class TLayer_VrstvyNaspu;
class TLayer_Zarez;
class TQLFaze2D;
class TSubForm_Profil2D;

namespace velt {

// The section's modes, the same in every cross-section program: the interfaces, the embankment and
// the cut.
inline constexpr std::int32_t kSectionModeRozhrani = 1;
inline constexpr std::int32_t kSectionModeNasep = 2;
inline constexpr std::int32_t kSectionModeZarez = 3;

// Whether Stage holds an embankment or a cut.
bool StageHasEmbankment(const TQLFaze2D& Stage);
bool StageHasCut(const TQLFaze2D& Stage);

class TSectionWindow : public TProfileWindow {
  Q_OBJECT
 public:
  explicit TSectionWindow(QWidget* Parent = nullptr);
  ~TSectionWindow() override;

  // The layers of the current mode shown, hidden and activated.
  virtual void UpdateLayers() = 0;
  // The stage buttons, the frame and the modes follow the active stage, then the layers.
  void StageChanged() override;
  // The rulers span the section's width.
  void UpdateRulers();
  // The world fitted afresh to the section's limits, not to the drawing.
  void ReinitializeWorld() override;
  // A stage after the last one (once there are interfaces) becomes the active one; the last stage
  // goes.
  void TB_Faze_AddClick() override;
  void TB_Faze_DelClick() override;

  TLayer_Nasep* LayerNasep = nullptr;
  TLayer_VrstvyNaspu* LayerVrstvyNaspu = nullptr;
  TLayer_Zarez* LayerZarez = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;

 protected:
  // The file side's hooks (ProfileDocumentHooks) on Slot, the program's document, whose AddFaze
  // and DeleteLastFaze add and delete the stages of the stage toolbar.
  template <class TDocument>
  TFileSideHooks SectionDocumentHooks(const std::unique_ptr<TDocument>& Slot,
                                      std::function<void(std::unique_ptr<TDocument>)> Install,
                                      std::function<void(TDocument&)> Started = {}) {
    const std::unique_ptr<TDocument>* slot = &Slot;
    FAddStage = [slot]() -> TQLFaze2D* {
      auto* stage = (*slot)->AddFaze();
      (*slot)->AktFaze = stage;
      return stage;
    };
    FDeleteLastStage = [slot] { (*slot)->DeleteLastFaze(); };
    return ProfileDocumentHooks<TDocument>(Slot, std::move(Install), std::move(Started));
  }

  // The layers of the section's input after the profile's (AddInterfaceLayers): the embankment's
  // outline and its layers, then the cut; the surcharges' layer offering Kinds where the program
  // draws it. The layers share their settings: the stage interfaces and the assignment draw with the
  // interface input's, the embankment's layers with its outline's; the data file's settings
  // chunks start with the common ones, the interface input's, the embankment's and the cut's.
  void AddSectionLayers();
  void AddSurchargeLayer(std::int32_t Kinds);
  void AddSectionSettings();

  // Parts of the mode table: the rows of the section's modes (the interfaces, captioned Caption,
  // their frame set up by Setup; the embankment and the cut, which need the interfaces), the
  // surcharges' frame offering the surcharge layer's kinds, and the stage toolbar (captioned
  // Caption) with the cursor's coordinates in the status bar.
  std::vector<TModeRow> SectionModeRows(const char* Caption = "Rozhraní",
                                        std::function<void(TSubForm_Profil2D&)> Setup = {});
  TModeFrame SurchargeModeFrame(std::int32_t Mode);
  static void SetStageToolbar(TProgramWindowKind& Kind, const char* Caption = "Fáze budování");

  // Puts Document in place of the open one into Slot (the program's SetDocument): the current frame
  // goes, Own and the layers let go of the old document, every stage of the new one is set up
  // (SetUpStage), Own and the layers take it, then DocumentInstalled (with Rulers).
  template <class TDocument>
  void InstallDocument(std::unique_ptr<TDocument>& Slot, std::unique_ptr<TDocument> Document, bool Rulers = true,
                       std::function<void(TDocument*)> Own = {}) {
    ReplaceDocument(Slot, std::move(Document), [this, &Own](TDocument* Doc) {
      if (Doc) SetUpStages(*Doc);
      if (Own) Own(Doc);
      BindLayers(Doc);
    });
    DocumentInstalled(Rulers);
  }
  // A stage of a document put in place, or a stage just added, as the program wants it.
  virtual void SetUpStage(TQLFaze2D&) {}
  // The layers let go of the document (nullptr) or take it: the section's, then the program's.
  void BindLayers(TQLBase2D* Document);
  virtual void BindProgramLayers(TQLBase2D* Document) = 0;
  // After a document was put in place: the paper colour, and with a document its stages, the
  // rulers (with Rulers) and the start mode: the interfaces in the first stage, else the cut where
  // the stage has one and the embankment where it has none.
  void DocumentInstalled(bool Rulers = true);

  // The layers of Mode as far as the section's input goes: the interface input alone in place of
  // the stage interfaces in the interface mode, the embankment's or the cut's layers over the
  // interfaces of the stage before in theirs, and in every other mode none of these over the
  // active stage's interfaces. Answers the layers the section's mode activates (none for the
  // other modes).
  std::vector<TQelLayer*> ShowSectionLayers(std::int32_t Mode);
  // ShowSectionLayers, then the layer ModeLayers names for Mode as the one that takes the mouse.
  std::vector<TQelLayer*> ShowModeLayers(std::int32_t Mode);
  // The layer each of the program's other modes activates (filled once the layers are made).
  std::vector<std::pair<std::int32_t, TQelLayer*>> ModeLayers;
  // The stage-interface layer shows the active stage's interfaces, or with Previous those of the
  // stage before it (when there is one).
  void ShowStageInterfaces(bool Previous);

  // What a stage change does besides the section's modes: the frames of RefreshedModes refresh
  // (the assignment's rebuilds its table); the modes of FirstStageModes, like the interfaces, are
  // open in the first stage only.
  std::vector<std::int32_t> RefreshedModes;
  std::vector<std::int32_t> FirstStageModes;
  // After the modes followed a stage change, before the layers do.
  virtual void StageFollowed() {}

  // The lowest height the section is shown down to once it has interfaces.
  virtual double SectionBottom() const;
  // The paper (millimetres in World) that what the active mode writes down from the section's
  // lowest points takes below them: the scale stands that much lower, and the fit keeps room for
  // both. None unless a mode writes there.
  virtual double RoomBelowMM(TWorld& World) {
    (void)World;
    return 0;
  }
  // What the active mode draws above the section: Top raised to the highest height it reaches in
  // the world (the display's), and the paper (millimetres in World) its texts take above that.
  // The surcharges' arrows and values, where they reach over Top, unless a program measures what
  // its modes draw there itself.
  virtual double RoomAboveMM(TWorld& World, double& Top);
  // The start of the canvas's world: the square around the origin, or the whole section with a
  // margin once the active stage has interfaces, so that fitting the view never cuts the crest off.
  TXYRect SectionStart() const;
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing) override;
  // The section's fit is its start rectangle's: it stays shown while that rectangle does.
  bool FitStillShown() override;
  // The auxiliary layer's items over the active stage: the model's limits, the scale and the
  // reference plane.
  std::int32_t PomocnyItemCount() const override;
  void PomocnyItemDraw(TWorld* World, std::int32_t Item) override;

  // Every mode but the first ones needs the interfaces; a stage holds an embankment or a cut,
  // never both.
  bool CanEnterMode(std::int32_t Mode) override;
  bool HasBaseData() const override;
  std::string MissingDataText() const override;
  void ProfilePasted() override;

 private:
  void SetUpStages(TQLBase2D& Document);
  std::function<TQLFaze2D*()> FAddStage;
  std::function<void()> FDeleteLastStage;
  std::int32_t FSurchargeKinds = 0;
  // The start rectangle of the canvas's last fit, the room it kept below it, and the height and the
  // room above it.
  TXYRect FFittedStart{};
  double FFittedRoomBelow = 0;
  double FFittedTop = 0;
  double FFittedRoomAbove = 0;
  // The start rectangle raised to what the mode draws above the section, and the room above it.
  TXYRect StartWithRoomAbove(TWorld& World, double& Above);
  void RefreshStageFrame();
  void FollowStage();
};

}  // namespace velt
