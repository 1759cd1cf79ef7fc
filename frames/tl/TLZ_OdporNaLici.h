#pragma once
// The input mode "Odpor na líci": whether the soil in front of the structure resists it (not at
// all, by passive pressure or by pressure at rest), which soil of the document's list it is, its
// height h and slope beta and the friction angle delta,p of passive pressure. The side panel
// writes the active stage's front-face resistance and tells the stage; the canvas layer fills the
// soil body with the soil's pattern and offers h and beta as dimensions edited in place.
// Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <memory>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class TFloatEdit;
class TIndexLabel;
class TPushRadioButton;
class TSubForm_OdporNaLici;
class TTLBase;
class TTLOdporNaLici;

class TNastaveniOdporNaLici : public TQelNastaveni {
  VELT_CLASS(TNastaveniOdporNaLici)
  TNastaveniOdporNaLici();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 1;

  // Another scheme than 1 or 2 is internal error 8 of "TLZ_OdporNaLici".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  // Version 0 lacks the outline colour: it becomes fuchsia.
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZeminu;
  TDrawFlags KreslitKoty;
  TColor BarvaKotaOdporNaLici = 0;
  TColor BarvaOkraje = 0;
};

class TLayer_OdporNaLici : public TQelLayer {
  VELT_POLY_ITEM(TLayer_OdporNaLici)
 public:
  explicit TLayer_OdporNaLici(TPolyCollectionAdapter* Adapter);
  ~TLayer_OdporNaLici() override;

  void SetDocument(TTLBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override { return Document ? 1 : 0; }
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // Dimension 0 the height h (from 0), 1 the slope beta (-45..45).
  std::int32_t GetDimensionCount(std::int32_t) override { return 2; }
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  TSubForm_OdporNaLici* Frame = nullptr;
  std::unique_ptr<TFloatRangeAttr> DimensionRange;
  std::unique_ptr<TNastaveniOdporNaLici> Settings;
  TTLBase* Document = nullptr;

 private:
  TTLOdporNaLici* Resistance() const;
};

// The program's front-face layer; the side panel repaints it.
extern TLayer_OdporNaLici* LayerOdporNaLici;

class TSubForm_OdporNaLici : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_OdporNaLici(QWidget* Parent = nullptr);

  // A stored type outside 0..2 raises internal error 2 of "TLZ_OdporNaLici".
  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  void LoadParameters();
  void StoreControls();
  // No type button pressed raises internal error 3.
  std::int32_t GetSelectedType() const;
  void UpdatePicture();
  // Fills the soil list and selects the resistance's soil.
  void FormShow();
  void CX_SeznamZeminChange();

  TTLBase* Document = nullptr;
  bool Updating = false;

  TPushRadioButton* RB_OdporNeuvazovat;
  TPushRadioButton* RB_OdporNaLiciPasivni;
  TPushRadioButton* RB_OdporNaLiciKlidovy;
  QGroupBox* GB_HelpOdporNaLici;
  QLabel* IM_HelpOdporNaLici;
  QGroupBox* GB_ZeminaZeSeznamu;
  QComboBox* CX_SeznamZemin;
  QGroupBox* GB_ParametryTerenu;
  TFloatEdit* FE_Mocnost;
  TFloatEdit* FE_SklonTerenu;
  QGroupBox* GB_ParametryZeminy;
  TFloatEdit* FE_Delta;

 private:
  TTLOdporNaLici* Resistance() const;
  void Invalidate();
  void RefreshLayer();
};

// The explanation picture of a kind and type ("IM_OdporNaLiciNeni" for type 2); internal error 9
// (passive) or 10 (at rest) for a kind without pictures.
std::string FrontSoilPictureName(std::int32_t Kind, std::int32_t Type);
