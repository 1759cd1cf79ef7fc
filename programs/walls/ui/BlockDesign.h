#pragma once
// The design mode of the walls stacked from blocks: the joint records of the active stage as
// tabs, the joint checked ("Spára nad blokem číslo"), the coefficients of the computed forces,
// the check run on every change with its overturning and sliding verdicts, and the design layer,
// which draws the computed forces, the outline of the wall above the joint and the joint itself.
// A program derives both and states its records and their check. Main thread only.

#include "HXOPoly.h"
#include "KVTypes.h"
#include "TLZ_SpocteneSily.h"
#include "WallRecords.h"

#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QSpinBox;
class TFloatList;
class TSubForm_BlockDimenzace;
class TTLDimenzace;
class TTLDimenzaceList;

class TLayer_BlockDimenzace : public TLayer_SpocteneSily {
 public:
  explicit TLayer_BlockDimenzace(TPolyCollectionAdapter* Adapter);
  // The forces, then the wall above the joint and the joint of the record the frame shows.
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetItemCount() override;

  TSubForm_BlockDimenzace* Frame = nullptr;  // while the mode is shown
};

class TSubForm_BlockDimenzace : public TSubForm_WallRecords {
  Q_OBJECT
 public:
  explicit TSubForm_BlockDimenzace(QWidget* Parent = nullptr);

  void StoreInputs() override;
  void SelectVerification(std::int32_t Number) override;
  void ShowResults(std::int32_t Number) override;
  void EnableRecordControls(bool Enabled) override;
  void SE_CisloSparyChange();

  // The program's records and wall besides what every design mode states: a record's joint and
  // verdicts (check 1 overturning, 2 sliding), the number of blocks, the outline of the wall above
  // Joint and the lines that mark the joint.
  virtual std::int32_t& Spara(TTLDimenzace& Record) const = 0;
  virtual bool Satisfied(TTLDimenzace& Record, std::int32_t Check) const = 0;
  virtual double Utilisation(TTLDimenzace& Record, std::int32_t Check) const = 0;
  virtual std::int32_t BlockCount() const = 0;
  virtual std::vector<TXYPt> OutlineAbove(std::int32_t Joint) const = 0;
  virtual std::vector<std::pair<TXYPt, TXYPt>> JointLines(std::int32_t Joint) const = 0;
  // More verdicts of a program (shown after the two); nothing by default.
  virtual void ShowMoreVerdicts(TTLDimenzace*) {}

  QGroupBox* GB_MistoDimenzace;
  QSpinBox* SE_CisloSpary;
  QGroupBox* GB_Dimenzace;
  QLabel *LA_Preklopeni_1, *LA_Preklopeni_2, *LA_Preklopeni_3;
  QLabel *LA_Posunuti_1, *LA_Posunuti_2, *LA_Posunuti_3;
  TLayer_BlockDimenzace* Layer = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The design frame over a program's wall document, stage and joint records (each record with its
// joint Spara, its coefficients, CloneRecord and the verdicts Vyhovuje and utilisations Vyuziti of
// its checks; the stage's VerifyJoint; the document's blocks and BuildOutline). The program adds
// the joint's marks.
template <class TDocument, class TStage, class TRecord>
class TBlockDimenzaceOf : public TSubForm_BlockDimenzace {
 public:
  using TSubForm_BlockDimenzace::TSubForm_BlockDimenzace;

  TTLDimenzace* NewRecord() const override { return new TRecord; }
  TTLDimenzace* CopyRecord(const TTLDimenzace& R) const override {
    return static_cast<const TRecord&>(R).CloneRecord().release();
  }
  std::int32_t& Spara(TTLDimenzace& R) const override { return static_cast<TRecord&>(R).Spara; }
  TFloatList& Koeficienty(TTLDimenzace& R) const override { return static_cast<TRecord&>(R).GetKoeficienty(); }
  bool Satisfied(TTLDimenzace& R, std::int32_t Check) const override { return static_cast<TRecord&>(R).Vyhovuje[Check]; }
  double Utilisation(TTLDimenzace& R, std::int32_t Check) const override {
    return static_cast<TRecord&>(R).Vyuziti[Check];
  }
  void Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) override {
    if (auto* stage = dynamic_cast<TStage*>(Stage())) stage->VerifyJoint(Number, Viewer, nullptr);
  }
  std::int32_t BlockCount() const override { return Wall() ? Wall()->GetBloky().GetCount() : 0; }
  std::vector<TXYPt> OutlineAbove(std::int32_t Joint) const override {
    std::vector<TXYPt> points;
    if (!Wall()) return points;
    velt::THXPolygon polygon;
    Wall()->BuildOutline(Joint, polygon);
    for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i) points.push_back(polygon.GetPoint(i));
    return points;
  }

  TDocument* Wall() const { return dynamic_cast<TDocument*>(Document); }
};

