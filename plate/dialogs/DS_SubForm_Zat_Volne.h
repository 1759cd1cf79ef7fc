#pragma once
// The tables of the free loads of the current load case: point loads (X, Y, Fz, Mx, My), line
// loads (type and values, the points of the focused load below) and area loads (type and values,
// the plane points and the outline of the focused load below). Rows follow the case's list of the
// kind; every change goes through the input manager. Main thread only.

#include "DS_Dlg_Zat_Base.h"
#include "DS_Zatizeni.h"

class QLineEdit;
class QPlainTextEdit;
class TDropDownCell;
class TFloatEditCell;

namespace velt::plate {

inline constexpr char kSubFormZatVolneBodoveUnit[] = "DS_SubForm_Zat_Volne_Bodove";
inline constexpr char kSubFormZatVolneLinioveUnit[] = "DS_SubForm_Zat_Volne_Liniove";
inline constexpr char kSubFormZatVolnePlosneUnit[] = "DS_SubForm_Zat_Volne_Plosne";

class TSubForm_ZatVolneBase : public TDSLoadGridTable {
  Q_OBJECT
 public:
  // Kind: 1 point, 2 line, 4 area loads.
  TSubForm_ZatVolneBase(QWidget* Parent, std::int32_t Kind, const QString& Caption);

  std::int32_t Kind() const { return FKind; }
  std::int32_t LoadCount() const;
  TDSZatVolne* LoadAt(std::int32_t Row) const;
  // The rows from the loads with their selection, then the buttons.
  void RefreshRows();
  void UpdateButtons();
  // The detail of the focused load (line and area tables).
  virtual void UpdateInfo() {}
  void RefreshData() override;

  // IDSLoadTable
  void ReloadRows() override { RefreshRows(); }
  void UpdateCountAndButtons() override { UpdateButtons(); }
  void UpdateDetail() override { UpdateInfo(); }

  QGroupBox* GB_Velikost = nullptr;
  QPushButton* BB_Pridat = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Odstranit = nullptr;

 protected:
  virtual void ReadCell(const TDSZatVolne& Load, std::int32_t Column, TCell* Cell) = 0;
  void showEvent(QShowEvent* Event) override;
  // A value column under a first-row caption, its second row "Letter [unit]".
  TFloatEditCell* ValueColumn(const char* Name, const QString& Row0, const QString& Letter, units::IFU_Base* Unit);
  TDropDownCell* TypeColumn(const QStringList& Types, int Width);
  // Where a table puts what stands below its grid.
  QVBoxLayout* Below = nullptr;
  std::int32_t FKind;

 private:
  void PridatClick();
  void EditovatClick();
  void OdstranitClick();
};

class TSubForm_ZatVolneBodove : public TSubForm_ZatVolneBase {
  Q_OBJECT
 public:
  explicit TSubForm_ZatVolneBodove(QWidget* Parent = nullptr);

 protected:
  void ReadCell(const TDSZatVolne& Load, std::int32_t Column, TCell* Cell) override;
};

class TSubForm_ZatVolneLiniove : public TSubForm_ZatVolneBase {
  Q_OBJECT
 public:
  explicit TSubForm_ZatVolneLiniove(QWidget* Parent = nullptr);
  void UpdateInfo() override;
  QLineEdit* TE_SouradniceBodu = nullptr;

 protected:
  void ReadCell(const TDSZatVolne& Load, std::int32_t Column, TCell* Cell) override;
};

class TSubForm_ZatVolnePlosne : public TSubForm_ZatVolneBase {
  Q_OBJECT
 public:
  explicit TSubForm_ZatVolnePlosne(QWidget* Parent = nullptr);
  void UpdateInfo() override;
  QPlainTextEdit* ME_Body = nullptr;

 protected:
  void ReadCell(const TDSZatVolne& Load, std::int32_t Column, TCell* Cell) override;
  void resizeEvent(QResizeEvent* Event) override;
};

}  // namespace velt::plate
