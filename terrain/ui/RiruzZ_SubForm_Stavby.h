#pragma once
// The structures panels "Stavby" (the terrain document) and "Stavby kubatur" (the volume
// document): the points of the structure's outline in a table, the commands that add, edit,
// delete and move them through their dialogs, the structure's settings (elevation, offset, first
// numbers of the new points and edges), and "P&rovést", which cuts the structure into the
// document. The main window makes the panel of its mode and calls its scene entries; main thread.

#include "RiruzZ_FrameHost.h"
#include "RiruzZ_PanelSupp.h"
#include "Riruz_MakroStavby.h"
#include "Riruz_Vypocet.h"

#include <cstdint>
#include <functional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIntEdit;
class TTRKubaturyData;
class TTRStavba;

// What the structures panels ask of the main window besides the frames' hooks.
struct TStavbyHost : TTRFrameHost {
  // Whether the terrain model of the working folder may be asked for heights.
  std::function<bool()> ModelTerenu;
  // The height of a model at a position; an empty hook answers a refusal.
  std::function<velt::riruz::THeightResult(velt::riruz::TModel, double X, double Y)> Vyska;
  // The panel leaves the edit area (called once the command has returned).
  std::function<void()> ZavriPanel;
  // The terrain points mode (called once the command has returned).
  std::function<void()> PrepniNaBody;
};

class TSubForm_Stavby : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  // The scene layers of the structure's points in both editions.
  static constexpr std::int32_t kVrstvaStavby = 12;
  static constexpr std::int32_t kVrstvaKubaturyStavby = 7;
  static constexpr std::int32_t kVrstvaKubaturyBody = 9;

  explicit TSubForm_Stavby(QWidget* Parent = nullptr);

  TStavbyHost Okno;

  void NastavData(TTRData* AData);
  void ObnovPocet();
  // The numbering edits from the structure again.
  void NactiCislovani();

  // The scene's entries; Index is the point's list index (base 1).
  void EditujBod(std::int32_t Index);
  void OdstranBod(std::int32_t Index);

  void BB_PridatClick() override;
  void BB_EditovatClick() override;
  void BB_OdstranitClick() override;
  void BB_PresunClick();
  void BB_ProvedClick();
  TWRCollection* Items() const override;

  // The structure the panel edits (nil without its document), its edition and the layer of its
  // points.
  TTRStavba* Stavba() const;
  bool Kubatury() const { return FKubatury; }
  std::int32_t Vrstva() const { return FKubatury ? kVrstvaKubaturyStavby : kVrstvaStavby; }
  // The terrain document marked modified.
  void Upraveno();
  // The height a new structure point at (X, Y) takes: the highest elevation of the document's
  // points while its model may not be asked, else the model's answer (a refusal or an error
  // already shown).
  velt::riruz::THeightResult VyskaBodu(double X, double Y) const;
  // The dialog's position checks: a point of the document (check of the place) or another
  // structure point (not Self, not numbered Number) within 1e-4 of P; on a hit Number (and Kind)
  // tell what lies there.
  bool NajdiBodNaMiste(const TXYPt& P, std::int32_t& Kind, std::int32_t& Number) const;
  bool NajdiBodStavby(const TXYPt& P, std::int32_t& Number, const TTRBase* Self) const;
  // The step every structure point passes before it becomes a point of the document: it answers
  // 0, as the points carry their heights from their entry.
  std::int32_t PripravBod(TXYZPt& Bod) const;

  // The volume document of the volume edition (nil in the terrain's); Data is the terrain
  // document in both.
  TTRKubaturyData* KubaturyData = nullptr;

  TCellGrid* CG_3D_Body;
  TFloatEditCell* FC_X;
  TFloatEditCell* FC_Y;
  QPushButton* BB_Presun;
  QPushButton* BB_Proved;
  QGroupBox* VeltGroupBox1;
  TFloatEdit* FE_NadmorskaVyska;
  TFloatEdit* FE_Offset;
  TIntEdit* IE_CisloBodu;
  TIntEdit* IE_CisloHran;
  QCheckBox* CB_Dopocti;

 protected:
  TSubForm_Stavby(QWidget* Parent, bool AKubatury);
  void showEvent(QShowEvent* Event) override;
  // The settings edits from the structure.
  void NactiNastaveni();
  QGridLayout* Nastaveni = nullptr;

 private:
  // After a command changed the points: the count, the modified mark and the layer.
  void PoZmene();
  void PoProvedeni(bool DoTerenu);
  // Deletes the structure point of list index Index with its table row.
  bool SmazBod(std::int32_t Index);
  bool FKubatury;
};

// The volume edition: the volume document's structure, built into its points and edges, with the
// option to add the upper outline to the base terrain.
class TSubForm_StavbyKubatur : public TSubForm_Stavby {
  Q_OBJECT
 public:
  explicit TSubForm_StavbyKubatur(QWidget* Parent = nullptr);

  // The volume document and its terrain document.
  void NastavData(TTRKubaturyData* AKubatury);
  void CB_PridejDoPTClick();

  QCheckBox* CB_PridejDoPT;
};

// A structure point entered in the scene at (X, Y), already inside the working window: it takes
// the height of VyskaBodu and the first free number and goes into the panel's structure; the
// panel is refreshed. Nothing is added after a refusal or an error of the height query; false
// only after a refusal (nothing more happens then).
bool PridejBodStavbyZeSceny(TSubForm_Stavby& Panel, double X, double Y);
