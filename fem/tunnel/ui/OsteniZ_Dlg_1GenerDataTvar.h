#pragma once
// The second step of generating a lining from a template: the template's parameters, a
// dimensioned preview of the outline, and the beam element every inserted line may receive. The
// preview layer also shows the outline on the designer's own drawing while the insert dialog
// places it (insert mode: outline and axes, no dimensions). Main thread only; the dialog is modal.

#include "QLZ_LayerUi.h"
#include "Vozev_Support.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TBrenzoBase;
class TBrenzo_DediraPrvek;
class TCustomTextEdit;
class TFloatEdit;
class TIntEdit;

namespace velt {
class TGDEAdmin;
class TGDEClient;
class TGDESchema;
class TSchemaView;
}  // namespace velt

namespace velt::tunnel {

inline constexpr char kDlgGenerDataTvarUnit[] = "OsteniZ_Dlg_1GenerDataTvar";

// Runs a modal dialog and answers its result; tests answer the dialogs without showing them.
using TDialogRunner = std::function<int(QDialog&)>;
int RunDialog(QDialog& Dialog, const TDialogRunner& Runner);

// The dialog's input and output.
struct IO_GenerDataTvar_Rec {
  std::int32_t Mode = 0;  // 0 geometry; 1 is not built
  std::int32_t Template = 0;
  std::string Picture;
  bool BeamFlag = false;                       // out: "Zadat nosníkový prvek"
  std::unique_ptr<TBrenzo_DediraPrvek> Beam;   // out: a clone of the dialog's beam when the flag is set
};

// The outline of a generated record, as the preview and the designer draw it.
class TLayer_GenerDataTvar : public TQelLayer {
  VELT_POLY_ITEM(TLayer_GenerDataTvar)
 public:
  explicit TLayer_GenerDataTvar(TPolyCollectionAdapter* Adapter);

  // One item when the document is set and the parameters are not empty.
  std::int32_t GetItemCount() override;
  void ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(TWorld* World, std::int32_t Item) override;

  // Frees the beam clone and the point list of the record and generates it again at C; the
  // answer is GenerateTvar's text.
  std::string Regenerate(const TXYPt& C, const TBrenzo_DediraPrvek* Beam, bool BeamFlag);

  TBrenzoBase* Document = nullptr;
  std::shared_ptr<TDataGenerArr> Params;
  TGenerTvar_Rec Rec;  // owns its beam clone and point list
  bool InsertMode = false;

 private:
  void DrawDimensions(TWorld& World);
};

class TBrenzo_Dlg_1_GenerTvar : public QDialog {
  Q_OBJECT
 public:
  enum : int { kFinish = 1, kCancel = 2, kPrevious = 7 };

  explicit TBrenzo_Dlg_1_GenerTvar(QWidget* Parent = nullptr);
  ~TBrenzo_Dlg_1_GenerTvar() override;

  // Edit mode (2) only; another mode is internal error 1.
  void Initialize(std::int32_t UsageMode, const IO_GenerDataTvar_Rec& Record, TBrenzoBase* Document);
  // The rows' values.
  TDataGenerArr ReadRows() const;
  bool BeamChecked() const;
  TBrenzo_DediraPrvek* OwnBeam() const { return FBeam.get(); }
  TLayer_GenerDataTvar* Layer() const { return FLayer; }

  void BB_StandardClick();
  void BB_DediraClick();
  void CB_DediraovyPrvekClick();
  void PC_1Change();
  void BB_PrevClick();
  // Results 1 pass the close check first.
  void done(int Result) override;

  // The beam dialog of "Nosníkový prvek"; tests replace it.
  std::function<bool(std::unique_ptr<TBrenzo_DediraPrvek>& Beam, TBrenzoBase* Document)> EditBeam;

  QTabWidget* PC_1 = nullptr;
  QGroupBox* GB_Parametry = nullptr;
  QLabel* IM_Help = nullptr;
  QCheckBox* CB_DediraovyPrvek = nullptr;
  QPushButton* BB_Dedira = nullptr;
  QLabel* IL_TypDedirauPopis = nullptr;
  QLabel* LA_NazevMaterial_Popis = nullptr;
  TFloatEdit* FE_Jiny_A = nullptr;
  TFloatEdit* FE_Jiny_I = nullptr;
  TFloatEdit* FE_Jiny_E = nullptr;
  TFloatEdit* FE_Jiny_G = nullptr;
  TFloatEdit* FE_Jiny_MernaTiha = nullptr;
  QPushButton* BB_Prev = nullptr;
  QPushButton* BB_Standard = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
  velt::TSchemaView* SV_Schema = nullptr;

  struct TRow {
    std::int32_t Kind = 1;  // 1 real, 2 integer
    QLabel* Label = nullptr;
    QLabel* Unit = nullptr;
    TFloatEdit* Real = nullptr;
    TIntEdit* Integer = nullptr;
  };
  const std::vector<TRow>& Rows() const { return FRows; }

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void BuildRows();
  void LoadStandard(bool Regenerate);
  void CoupleRanges();
  void Regenerate();
  void RefreshBeamPage();
  bool CloseQuery();

  std::int32_t FUsageMode = 0;
  IO_GenerDataTvar_Rec FRec;
  TBrenzoBase* FDocument = nullptr;
  std::unique_ptr<TBrenzo_DediraPrvek> FBeam;
  std::vector<TRow> FRows;
  bool FLoading = false;
  velt::TGDESchema* FSchema = nullptr;
  velt::TGDEAdmin* FAdmin = nullptr;
  velt::TGDEClient* FClient = nullptr;
  TLayer_GenerDataTvar* FLayer = nullptr;
  QWidget* FBeamPage = nullptr;
};

// The modal parameter dialog: 1 finished (Params replaced by the rows, the record's beam flag and
// beam clone set), 7 the previous step, 2 cancelled or ended by an exception.
int ExecuteGenerTvar(IO_GenerDataTvar_Rec& Record, TDataGenerArr& Params, TBrenzoBase* Document,
                     const TDialogRunner& Runner = {});

// A label of the template tables with its symbol-font marks as rich text ("\S\a\N\_1\- =" gives
// alpha with the subscript 1).
QString TemplateLabelText(const std::string& Label);

}  // namespace velt::tunnel
