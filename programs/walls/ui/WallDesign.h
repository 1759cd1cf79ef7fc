#pragma once
// The design mode of the concrete walls (gravity and cantilever): the design records of the
// active stage as tabs, the place of the section checked (the stem, a working joint at a depth,
// the toe where the wall has one), the factors of the computed forces, the check run on every
// change with its two verdicts, and the design layer, which draws the computed forces and marks
// the section checked. A program derives both and states its records, their check and its own
// further inputs. Main thread only.

#include "TLZ_SpocteneSily.h"
#include "WallRecords.h"

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class TFloatEdit;
class TFloatList;
class TIndexLabel;
class TSubForm_WallDimenzace;
class TTLDimenzace;
class TTLDimenzaceList;

class TLayer_WallDimenzace : public TLayer_SpocteneSily {
 public:
  explicit TLayer_WallDimenzace(TPolyCollectionAdapter* Adapter);
  // The forces, then the section mark of the record the frame shows.
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TSubForm_WallDimenzace* Frame = nullptr;  // while the mode is shown
  // The layer of the wall's shape, whose dimensions the depth of a joint keeps clear of; not owned.
  velt::TGDEDimensionLayer* Structure = nullptr;
};

class TSubForm_WallDimenzace : public TSubForm_WallRecords {
  Q_OBJECT
 public:
  explicit TSubForm_WallDimenzace(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  void StoreInputs() override;
  void SelectVerification(std::int32_t Number) override;
  void ShowResults(std::int32_t Number) override;
  void EnableRecordControls(bool Enabled) override;

  // The depth row only for a joint; the verdict group's caption names the place.
  void UpdatePlaceControls();
  void PlaceChanged();
  // Whether the active stage's wall has a toe (never under design standard 5).
  bool HasToe() const { return FToe; }
  // The section mark's points: the toe's root and the point below it.
  TXYPt ToeRoot, ToeBase;

  // The program's records besides what every design mode states: the place and depth, the two
  // verdicts, the further inputs shown and stored, the group caption without a record.
  virtual std::int32_t& Misto(TTLDimenzace& Record) const = 0;
  virtual double& Hloubka(TTLDimenzace& Record) const = 0;
  virtual void ShowVerdicts(TTLDimenzace* Record) = 0;
  virtual void ShowInputs(TTLDimenzace*) {}
  virtual void StoreOwnInputs(TTLDimenzace&) {}
  virtual const char* NoRecordCaption() const = 0;
  virtual const char* UnitName() const = 0;
  static const char* NoRecordCaptionDefault();

  QGroupBox* GB_Misto;
  QComboBox* CX_Misto;
  TIndexLabel* IL_Hloubka;
  TFloatEdit* FE_Hloubka;
  TIndexLabel* IL_U_Hloubka;
  QGroupBox* GB_Posouzeni;
  QLabel *LA_Verdikt1_1, *LA_Verdikt1_2, *LA_Verdikt1_3;
  QLabel *LA_Verdikt2_1, *LA_Verdikt2_2, *LA_Verdikt2_3;
  // The panel beside the verdicts where a program puts its further inputs.
  QWidget* PN_Data;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool FToe = false;
};
