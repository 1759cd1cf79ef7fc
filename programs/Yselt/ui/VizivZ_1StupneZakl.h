#pragma once
// The one-step dialog of the foundation-steps mode. Created, shown modally and freed by the
// panel's add and edit commands, on the main thread.

#include "VizivZ_StupneZakl.h"

#include <QDialog>

#include <functional>
#include <memory>

// The one-step dialog: mode 1 adds (it stays open for the next step, each starting from the one
// added before), mode 2 edits the step at Index.
class TQL_Dlg_1_StupenZakl : public QDialog {
  Q_OBJECT
 public:
  TQL_Dlg_1_StupenZakl(TSubForm_Viziv_StupneZakl* Panel, QWidget* Parent = nullptr);
  ~TQL_Dlg_1_StupenZakl() override;

  void Setup(int AMode, const TViziv_StupneZakl* Template, std::int32_t AIndex);
  void LoadEdits();
  void StoreEdits();
  void BB_PridejClick();
  // Whether OK may close the dialog (the edit then written).
  bool AcceptOK();
  void done(int Result) override;

  int Mode = 0;
  std::int32_t Index = -1;
  TSubForm_Viziv_StupneZakl* Panel;
  std::unique_ptr<TViziv_StupneZakl> Working;
  TFloatEdit *FE_Tloustka, *FE_PredniVystupek, *FE_ZadniVystupek;
  QPushButton *BB_Pridej, *BB_OK, *BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// Tests reach the dialog while it is shown (called right before the modal loop).
extern std::function<void(TQL_Dlg_1_StupenZakl*)> OnStepDialogShown;

