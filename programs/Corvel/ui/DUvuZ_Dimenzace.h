#pragma once
// The cantilever wall's design mode: the reinforced-concrete checks of the stem, a working joint
// or the toe, with the cover, the section width, the bars and the required and entered areas,
// the bending and detailing verdicts, and its layer. Main thread only.

#include "WallDesign.h"

class TIntEdit;

class TLayer_DUvuDimenzace : public TLayer_WallDimenzace {
  VELT_POLY_ITEM(TLayer_DUvuDimenzace)
 public:
  using TLayer_WallDimenzace::TLayer_WallDimenzace;
};

class TSubForm_Vypocet_DUvu_Dimenzace : public TSubForm_WallDimenzace {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_DUvu_Dimenzace(QWidget* Parent = nullptr);

  TTLDimenzace* NewRecord() const override;
  TTLDimenzace* CopyRecord(const TTLDimenzace& Record) const override;
  std::int32_t& Misto(TTLDimenzace& Record) const override;
  double& Hloubka(TTLDimenzace& Record) const override;
  TFloatList& Koeficienty(TTLDimenzace& Record) const override;
  void Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) override;
  void ShowVerdicts(TTLDimenzace* Record) override;
  void ShowInputs(TTLDimenzace* Record) override;
  void StoreOwnInputs(TTLDimenzace& Record) override;
  const char* NoRecordCaption() const override { return "Dimenzace"; }
  const char* UnitName() const override { return "DUvuZ_Dimenzace"; }

  QGroupBox* GB_Data;
  TFloatEdit* FE_Kryti;
  TFloatEdit* FE_SirkaPrur;
  TIntEdit* IE_PocetVlozek;
  TFloatEdit* FE_ProfVyzt;
  QLabel* LA_NutnaPlocha_2;
  QLabel* LA_ZadanaPlocha_2;

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  int PanelWidth = 310;
};
