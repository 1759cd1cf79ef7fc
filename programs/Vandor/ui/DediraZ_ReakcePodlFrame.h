#pragma once
// The subsoil frame of the beam program: the subsoil kind (C1 and C2 entered, computed from the
// soil profile, or Edef, ny and hz entered), the points of the entered courses in a table with a
// tab per course, and the settings of the subsoil computation; and the dialog of one point of a
// course. Every edit marks the document changed. Main thread only.

#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class TCellGrid;
class TDediraBase;
class TFloatEdit;
class TIntEdit;
class TLayer_ReakcePodl;
class TQLRadaBodu;

class TSubForm_ReakcePodl : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_ReakcePodl(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  // The band (1 C1 .. 5 hz) of the current tab; 0 for the kind computed from the profile.
  std::int32_t CurrentBand() const;
  TQLRadaBodu* CurrentRow() const;
  void ArrangeForKind();
  void UpdateButtons();
  void ReloadRows();
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  // The document's results are out of date and it is modified; the layer is redrawn.
  void MarkChanged();
  void SetKind(std::int32_t Kind);
  void StoreSettings();
  // Inserts or moves a point through the row's checks, asking the side of a point at an
  // existing x; Index (from 1) is the point moved, 0 for a new one. True when it was stored.
  bool StorePoint(std::int32_t& Index, double X, double Value);

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  TDediraBase* Document = nullptr;
  TLayer_ReakcePodl* Layer = nullptr;
  bool Updating = false;
  // After a change of the kind: the main window follows with its profile modes and its world.
  std::function<void()> OnKindChanged;

  QPushButton* BB_Zadat;
  QPushButton* BB_Pocitat;
  QPushButton* BB_ZEdef;
  QWidget* PN_Tabulka;
  QTabBar* TC_Rady;
  TCellGrid* CG_Body;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QGroupBox* GB_Napeti;
  QRadioButton* RB_OdZakladoveSpary;
  QRadioButton* RB_OdTerenu;
  TIntEdit* IE_Iterace;
  QGroupBox* GB_Nastaveni;
  TIntEdit* IE_Deleni;
  QCheckBox* CB_VylouceniTahu;
  QGroupBox* GB_InfoC;
  QGroupBox* GB_InfoEdef;

 protected:
  void showEvent(QShowEvent* Event) override;
};

class TDedira_Dlg_1_ReakcePodl : public QDialog {
  Q_OBJECT
 public:
  // Mode 1 a new point from (X, Value), 2 the edit of point Index (from 1).
  TDedira_Dlg_1_ReakcePodl(TSubForm_ReakcePodl* AFrame, std::int32_t AMode, std::int32_t AIndex, double X,
                           double Value);

  void Load(std::int32_t AIndex);
  void BB_PridejClick();
  bool ApplyEdit();
  void Step(std::int32_t Direction);
  void accept() override;

  TSubForm_ReakcePodl* Frame;
  std::int32_t Mode;
  std::int32_t Index;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Hodnota;
  QLabel* LA_Hodnota;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OK_Predchozi;
  QPushButton* BB_OK_Dalsi;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};
