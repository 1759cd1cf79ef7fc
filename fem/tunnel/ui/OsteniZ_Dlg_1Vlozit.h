#pragma once
// Placing a generated lining outline on the designer's drawing and inserting it into the
// designer's model, and the designer's generator command that runs the template choice, the
// parameters and the placement in turn. Modal; main thread only.

#include "OsteniZ_Dlg_1GenerDataTvar.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class QPushButton;
class TBrenzoBase;
class TFloatEdit;

namespace velt {
class TCustomGDESchema;
}

namespace velt::tunnel {

inline constexpr char kDlgVlozitUnit[] = "OsteniZ_Dlg_1Vlozit";

// What the insert dialog needs of the designer window that hosts it.
struct TLiningDesignerHost {
  QWidget* Window = nullptr;                 // the dialog sits over its lower left part
  TBrenzoBase* Document = nullptr;           // the designer's model
  velt::TCustomGDESchema* Schema = nullptr;  // the designer's drawing, which shows the outline
  std::function<void()> ReinitializeWorld;   // redraws the designer's drawing
};

class TOsteni_Dlg_1_Vlozit : public QDialog {
  Q_OBJECT
 public:
  explicit TOsteni_Dlg_1_Vlozit(QWidget* Parent = nullptr);
  // Removes the preview layer from the designer's drawing.
  ~TOsteni_Dlg_1_Vlozit() override;

  // Edit mode (2) only; another mode is internal error 1.
  void Initialize(std::int32_t UsageMode, const IO_GenerDataTvar_Rec& Generator, const TLiningDesignerHost& Host,
                  std::shared_ptr<TDataGenerArr> Params);
  // A changed position: the outline generated again at (FE_Y, FE_Z) and the drawing redrawn.
  void PositionChanged();
  TLayer_GenerDataTvar* Layer() const { return FLayer; }
  // OK inserts the outline when the edits are valid.
  void done(int Result) override;

  TFloatEdit* FE_Y = nullptr;
  TFloatEdit* FE_Z = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  std::int32_t FUsageMode = 0;
  TLiningDesignerHost FHost;
  std::shared_ptr<TDataGenerArr> FParams;
  IO_GenerDataTvar_Rec FRec;
  TLayer_GenerDataTvar* FLayer = nullptr;
};

// The insert dialog; true when it ended with OK (the outline is then in the model).
bool ExecuteVlozitOsteni(const IO_GenerDataTvar_Rec& Generator, const TLiningDesignerHost& Host,
                         const TDataGenerArr& Params, const TDialogRunner& Runner = {});

// The designer's "Generátor...": template choice, parameters (back to the choice on "&Předchozí")
// and placement. True when an outline was inserted; the designer then refreshes its frame.
bool ExecuteLiningGenerator(const TLiningDesignerHost& Host, const TDialogRunner& Runner = {});

}  // namespace velt::tunnel
