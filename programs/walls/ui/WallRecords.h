#pragma once
// What the design modes of the walls share: the design records of the active stage as tabs, the
// coefficient column of the computed forces, adding a record (a copy of the shown one, else a
// new one), deleting the shown one and the preview of its detailed report. A design mode derives
// it and states its records, their check, what is shown for a record and which controls need one.
// Main thread only.

#include "QLZ_Vypocet_Base.h"

#include <vector>

class TCustomIntEdit;
class TFloatList;
class TTLDimenzace;
class TTLDimenzaceList;

class TSubForm_WallRecords : public TSubForm_Vypocet_Base {
  Q_OBJECT
 public:
  explicit TSubForm_WallRecords(QWidget* Parent = nullptr);

  // The tabs "[i]" of the records; the controls that need a record follow whether there is one.
  void RebuildTabs() override;
  void CG_SpocteneSilyDataRead(int Row, int Column) override;
  // A coefficient typed into column 5: stored and the record checked again, unless unchanged.
  void CG_SpocteneSilyDataWrite(int Row, int Column) override;

  // The record of the selected tab; nullptr without tabs.
  TTLDimenzace* CurrentRecord() const;
  TTLDimenzaceList* Records() const;
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void BB_PodrobneClick();

  // The program's records: a new one, a copy, its coefficients, its check (into Viewer when
  // given), the controls enabled only with a record and the preview's title.
  virtual TTLDimenzace* NewRecord() const = 0;
  virtual TTLDimenzace* CopyRecord(const TTLDimenzace& Record) const = 0;
  virtual TFloatList& Koeficienty(TTLDimenzace& Record) const = 0;
  virtual void Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) = 0;
  virtual void EnableRecordControls(bool Enabled) = 0;
  virtual const char* PreviewTitle() const { return "Dimenzace"; }

 protected:
  // Shows the preview of the detailed report (modal); a seam for the tests.
  virtual void ShowPreview(velt::report::IVeltVystupPreview* Preview);
  double Factor(TTLDimenzace& Record, std::int32_t I) const;
};

// Makes Edit the bar count of a design record's reinforcement: whole bars per metre within the
// range every wall program's check takes (TL_Dimenzace.h), never empty while it is enabled.
void BarCountEntry(TCustomIntEdit* Edit);
