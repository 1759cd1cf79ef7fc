#pragma once
// The edge dialog "Hrana" of the modified terrain: the terrain edge dialog over the volume
// document's points and edges. Its numbers have no upper limit, equal ends leave the number as
// it is, and an edge stored here is no longer the one taken over from the base terrain. Made,
// shown and freed by the openers below on the main thread.

#include "RiruzZ_Dlg_1Hrana.h"

class TSubForm_HranyKubatury;
class TTRKubaturyData;

class TDlg_TR_HranaKubatury : public TDlg_TR_Hrana {
  Q_OBJECT
 public:
  TDlg_TR_HranaKubatury(TTRKubaturyData& AKubatury, TSubForm_HranyKubatury* APanel, QWidget* Parent = nullptr);

  TTRKubaturyData& Kubatury;

 protected:
  bool KontrolaCisla(std::int32_t Cislo) override;
  TTRHrana* NovaHrana() override;
  void Ulozena(TTRHrana& Hrana) override;
  void StejneKonce() override {}
};

// The openers: each shows the dialog modally and answers whether it added or stored an edge. A
// new edge's dialog always stands against the panel's table, an edited one's unless from the scene.
bool OtevriNovouHranu(TSubForm_HranyKubatury* Panel);
bool OtevriEditaciHrany(std::int32_t Index, TSubForm_HranyKubatury* Panel, bool FromScene);
