#pragma once
// The analysis mode "Výpočet" of the excavation-settlement program. The frame adds, removes and
// selects the active stage's trough analyses, edits their method, shape, inflection coefficient,
// surcharge or entered crown displacement and drawing options, computes the selected one after
// every change and shows its four result lines; "&Podrobně" shows its full report. The canvas
// layer draws the selected analysis' trough over the geometry. Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"
#include "VeltVystup.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class TFloatEdit;
class TLayer_Profil1D;
class TLayer_RodidGeometrie;
class TRodidBase;
class TRodidFaze;
class TRodidVypocet;
class TSubForm_RodidVypocet;

namespace velt {
class TSchemaView;
}

// How the trough layer draws: the terrain's flag pair and seven colours (0x00BBGGRR).
class TNastaveniRodid_Vypocet : public TQelNastaveni {
  VELT_CLASS(TNastaveniRodid_Vypocet)
  TNastaveniRodid_Vypocet() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper); another raises "RodidZ_Vypocet" 1.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitRiruz{true, true};
  std::int32_t BarvaKotlina = 0x00FF00;
  std::int32_t BarvaRiruz = 0xFF00FF;
  std::int32_t BarvaHodnoty = 0xFFFF00;
  std::int32_t BarvaCelkovaKota = 0xFFFFFF;
  std::int32_t BarvaZnackaBodu = 0x00FFFF;
  std::int32_t BarvaPritizeni = 0x00FFFF;
  std::int32_t BarvaInflexniBod = 0x0000FF;
};

class TLayer_RodidVypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_RodidVypocet)
 public:
  explicit TLayer_RodidVypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_RodidVypocet() override;

  void SetDocument(TRodidBase* Value) { Document = Value; }
  // Something to draw only while the frame shows an analysis.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveniRodid_Vypocet> Settings;
  TRodidBase* Document = nullptr;
  TSubForm_RodidVypocet* Frame = nullptr;  // while the mode is shown
};

class TSubForm_RodidVypocet : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_RodidVypocet(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  TRodidFaze* Stage() const;
  void RebuildTabs();
  TRodidVypocet* CurrentVypocet() const;
  // Shows analysis N (from 1) and computes it.
  void FillVypocetControls(std::int32_t N);
  void ReadVypocetControls();
  void EnableMode();
  void ApplyKresbaToLayers();
  void UpdateResults();

  void BB_PridatClick();
  void BB_OdstranitClick();
  void BB_PodrobneClick();
  void BB_NapovedaClick();

  TRodidBase* Document = nullptr;
  TLayer_RodidVypocet* Layer = nullptr;
  TLayer_RodidGeometrie* GeometrieLayer = nullptr;
  TLayer_Profil1D* ProfilLayer = nullptr;
  // The drawing whose view the mode gives back as it was when the mode ends.
  velt::TSchemaView* View = nullptr;
  // Tells the window that the document was marked modified: the caption's mark then follows the
  // bytes the next save would write, so a drawing option set back to what the file holds drops it.
  std::function<void()> NoteMarked;
  // Where the detailed report goes; without it the preview shows itself.
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Title)> OnShowPreview;
  bool Updating = false;

  QPushButton* BB_Pridat;
  QPushButton* BB_Odstranit;
  QPushButton* BB_Podrobne;
  QPushButton* BB_Napoveda;
  QTabBar* TC_Posouzeni;
  QComboBox* CX_MetodaVypoctu;
  QComboBox* CX_TypKotliny;
  QCheckBox* CB_ZadatPosunVyrubu;
  QGroupBox* GB_PosunVyrubu;
  TFloatEdit* FE_PosunVyrubu;
  TFloatEdit* FE_KoefVypoctuInflBodu;
  QLabel* LA_PritizeniPovrchu;
  TFloatEdit* FE_PritizeniPovrchu;
  QLabel* LA_PritizeniPovrchuJedn;
  std::array<QLabel*, 4> LA_Vysledky{};
  QGroupBox* GB_Kresba;
  QCheckBox* CB_Hodnoty;
  QCheckBox* CB_PrubehySilne;
  QCheckBox* CB_Profil;
  QCheckBox* CB_KotyGeometrie;
  QCheckBox* CB_KotyKotlina;
  QRadioButton* RB_PopisMaly;
  QRadioButton* RB_PopisStredni;
  QRadioButton* RB_PopisVelky;
  TFloatEdit* FE_NasobekZkresleni;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  struct TSavedView {
    bool Kept = false;
    TXYPt Centre{0, 0};
    double Scale = 1;
    std::int32_t AxisModeA = 0, AxisModeB = 0;
  };
  TSavedView FSavedView;
  void InputChanged();
  void KresbaChanged(bool Geometry);
  void MarkModified();
};

// The recommended inflection coefficients and an edit of the coefficient K (2.10 .. 3.50); on OK
// K takes the edit's value and the answer is true.
bool ExecuteDlgNapovedaVypocet(double& K, QWidget* Parent = nullptr);
