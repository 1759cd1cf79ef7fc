#pragma once
// The gravity wall's design mode: the plain-concrete checks of the stem, a working joint or the
// toe, with the shear and the bending-with-compression verdicts, and its layer. Main thread only.

#include "WallDesign.h"

class TLayer_RIvoDimenzace : public TLayer_WallDimenzace {
  VELT_POLY_ITEM(TLayer_RIvoDimenzace)
 public:
  using TLayer_WallDimenzace::TLayer_WallDimenzace;
};

class TSubForm_Vypocet_RIvo_Dimenzace : public TSubForm_WallDimenzace {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_RIvo_Dimenzace(QWidget* Parent = nullptr);

  TTLDimenzace* NewRecord() const override;
  TTLDimenzace* CopyRecord(const TTLDimenzace& Record) const override;
  std::int32_t& Misto(TTLDimenzace& Record) const override;
  double& Hloubka(TTLDimenzace& Record) const override;
  TFloatList& Koeficienty(TTLDimenzace& Record) const override;
  void Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) override;
  void ShowVerdicts(TTLDimenzace* Record) override;
  const char* NoRecordCaption() const override { return "Posouzení"; }
  const char* UnitName() const override { return "RIvoZ_Dimenzace"; }
};
