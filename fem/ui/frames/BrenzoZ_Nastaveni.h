#pragma once
// The mesh-generation mode: the side panel with the mesh parameters (element side, smoothing, the
// element type), "Generuj síť", the mesh status and counts and the table of the topology check's
// warnings; and the canvas layer that outlines on the drawing the nodes, lines or region of the
// warning focused in that table. The parameters and the mesh belong to the document's mesh data;
// the panel only calls the document's sorting, check and generation in their order and shows what
// they report. Main thread only.

#include "Brenzo_NastaveniTopologie.h"
#include "ComPtr.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TBrenzoBase;
class TCellGrid;
class TFloatEdit;

namespace velt::sorter2d {
struct I2DCheckItem;
}

namespace velt::brenzo {

class TSubForm_BrenzoNastaveni;

inline constexpr char kNastaveniUnit[] = "BrenzoZ_Nastaveni";

// The table text of a warning kind (1 to 7); another kind is internal error Error of the unit.
QString TopologyWarningText(std::int32_t Kind, int Error);
// The check item of warning Index of the document's warning list; empty when the list, the entry
// or its item is missing.
com::ComPtr<sorter2d::I2DCheckItem> TopologyWarning(const TBrenzoBase* Document, std::int32_t Index);
// The number of warnings the document's last check left (0 without a list).
std::int32_t TopologyWarningCount(const TBrenzoBase* Document);

class TLayer_TestTopo : public TQelLayer {
  VELT_POLY_ITEM(TLayer_TestTopo)
 public:
  explicit TLayer_TestTopo(TPolyCollectionAdapter* Adapter);

  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }
  TBrenzoBase* GetDocument() const { return Document; }

  // One item, the highlight, once the document has a warning list.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;

  // Set while the mode's panel exists: the highlight shows only then.
  TSubForm_BrenzoNastaveni* Panel = nullptr;
  std::unique_ptr<TNastaveniTestTopo> Settings;
  // The warning outlined, -1 none.
  std::int32_t SelectedWarning = -1;

 private:
  TBrenzoBase* Document = nullptr;
};

class TSubForm_BrenzoNastaveni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_BrenzoNastaveni(QWidget* Parent);

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  TBrenzoBase* GetDocument() const { return Document; }

  // The controls from the mesh data (left as they are without a document or stage), and back;
  // storing drops the mesh and every result at once: the mesh no longer fits its parameters.
  void LoadControls(TBrenzoBase* ADocument);
  void StoreControls();
  void UpdateStatus();
  void ShowMeshCounts();
  // Sorts and corrects the topology, checks it into the document's warning list and shows the
  // warnings; the first one is outlined.
  void CheckTopology();
  // A parameter control changed.
  void ControlChanged();
  void BB_GenerujSitClick();
  // A row of the warning table became the current one.
  void WarningFocused(std::int32_t Row);
  // The text the warning table shows in a cell; only column 0 exists.
  QString WarningCell(std::int32_t Row, std::int32_t Column) const;

  TLayer_TestTopo* Layer = nullptr;  // not owned; set by the main window

  QTabWidget* PC_1 = nullptr;
  TFloatEdit* FE_Delka = nullptr;
  QLabel* IL_U_Delka = nullptr;
  QLabel* LA_StatusSite = nullptr;
  QPushButton* BB_GenerujSit = nullptr;
  QCheckBox* CB_Vyhlazovat = nullptr;
  QComboBox* CX_TypPrvkuProVypocet = nullptr;
  QComboBox* CX_TypSite = nullptr;
  TFloatEdit* FE_TloustkaPrvku = nullptr;
  QGroupBox* GB_InfoSite = nullptr;
  QLabel* LA_PocetUzlu = nullptr;
  QLabel* LA_PocetPrvku = nullptr;
  QLabel* LA_PocetPlosnych = nullptr;
  QLabel* LA_PocetNosnikovych = nullptr;
  QLabel* LA_PocetPrechodovych = nullptr;
  QGroupBox* GB_KontrolaTopo = nullptr;
  TCellGrid* CG_KontrolaTopo = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void RedrawSchema();
  TBrenzoBase* Document = nullptr;
  bool Updating = false;
};

}  // namespace velt::brenzo
