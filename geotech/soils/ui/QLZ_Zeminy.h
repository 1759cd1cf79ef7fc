#pragma once
// The soil list panel: the side panel through which a program shows and edits the soils of its
// document (or, in rigid-body mode, its rigid bodies). A one-column list of names, the commands
// to add, insert, edit and delete, and an information box with the focused soil's pattern and
// main values. Every change goes through the one-soil dialog or the document; the panel keeps no
// copy of soil data. Main thread only.

#include "QL_Zeminy.h"

#include <QWidget>

#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class TCellGrid;
class TIndexLabel;
class TQLBase;
class TTextEditCell;

// The soil-assignment layer of the one-dimensional programs, as the soil panel and the one-soil
// dialog redraw it after a change of the soils.
class ISoilAssignmentLayer {
 public:
  virtual void Invalidate() = 0;
  virtual void Refresh() = 0;

 protected:
  ~ISoilAssignmentLayer() = default;
};

namespace velt {
// Set by the main window of a program that has the layer; null in every other program.
extern ISoilAssignmentLayer* Layer_Prirazeni1D;
}  // namespace velt

class TSubForm_Zeminy : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_Zeminy(QWidget* Parent = nullptr);
  ~TSubForm_Zeminy() override;

  // Once, before SetBase: the program's parameter set and the mode.
  void Setup(const ZeminaParamSet& Set, bool Rigid);
  // Binds the document (not owned); the list shows its soils or rigid bodies.
  void SetBase(TQLBase* Document);
  TQLBase* GetBase() const { return document_; }
  TQLZeminaList* List() const;
  bool IsRigid() const { return rigid_; }
  const ZeminaParamSet& GetParamSet() const { return set_; }

  void UpdateButtons();
  void RefreshInfo();
  // Mode 2 of the one-soil dialog for the soil at Index; true when it closed with OK.
  bool EditZemina(std::int32_t Index, const ZeminaParamSet& Set);

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void IM_VzorekDblClick();

  TCellGrid* CG_SeznamZemin = nullptr;
  TTextEditCell* TC_NazevZeminy = nullptr;
  QPushButton *BB_Pridat = nullptr, *BB_Vsunout = nullptr, *BB_Editovat = nullptr, *BB_Odstranit = nullptr;
  QToolBar* TP_Edit = nullptr;
  QAction *TB_Pridat = nullptr, *TB_Editovat = nullptr, *TB_Odstranit = nullptr, *TB_Vsunout = nullptr;
  QGroupBox* GB_Info = nullptr;
  QLabel* IM_Vzorek = nullptr;
  // The information rows: φ, c, γ, γsu, Edef, ν.
  TIndexLabel *LA_Fi = nullptr, *LA_c = nullptr, *LA_Gama = nullptr, *LA_GamaSu = nullptr, *LA_Edef = nullptr,
              *LA_Ny = nullptr;
  QLabel *LA_FiValue = nullptr, *LA_cValue = nullptr, *LA_GamaValue = nullptr, *LA_GamaSuValue = nullptr,
         *LA_EdefValue = nullptr, *LA_NyValue = nullptr;
  TIndexLabel *LA_FiUnit = nullptr, *LA_cUnit = nullptr, *LA_GamaUnit = nullptr, *LA_GamaSuUnit = nullptr,
              *LA_EdefUnit = nullptr, *LA_NyUnit = nullptr;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void PlaceInfoRow(TIndexLabel* Caption, TIndexLabel* Unit, int& Top, int Kind, QLabel* Value);
  int FocusedRow() const;

  TQLBase* document_ = nullptr;
  ZeminaParamSet set_;
  bool rigid_ = false;
};
