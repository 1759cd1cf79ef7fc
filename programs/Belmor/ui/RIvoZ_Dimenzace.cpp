/*
 * Connects the shared wall design frame to the gravity wall's own records: it creates and copies
 * them, gives the base frame references to their fields, starts a section check and shows its two
 * verdicts. The casts are unchecked, so each record passed in must be a TTZedDimenzace, the type
 * NewRecord makes.
 */
#include "RIvoZ_Dimenzace.h"

#include "QLZ_Dlg_KresbaVypoctu.h"
#include "RIvo_Base.h"

#include <QLabel>

TSubForm_Vypocet_RIvo_Dimenzace::TSubForm_Vypocet_RIvo_Dimenzace(QWidget* Parent) : TSubForm_WallDimenzace(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vypocet_RIvo_Dimenzace"));
  setMinimumHeight(143);
  resize(650, 180);
  LA_Verdikt1_1->setText(QStringLiteral("SMYK:"));
  LA_Verdikt2_1->setText(QStringLiteral("TLAK A OHYB:"));
}

TTLDimenzace* TSubForm_Vypocet_RIvo_Dimenzace::NewRecord() const { return new TTZedDimenzace; }

TTLDimenzace* TSubForm_Vypocet_RIvo_Dimenzace::CopyRecord(const TTLDimenzace& Record) const {
  // release() gives up ownership, so the caller has to free the copy.
  return static_cast<const TTZedDimenzace&>(Record).CloneRecord().release();
}

std::int32_t& TSubForm_Vypocet_RIvo_Dimenzace::Misto(TTLDimenzace& Record) const {
  return static_cast<TTZedDimenzace&>(Record).Misto;
}

double& TSubForm_Vypocet_RIvo_Dimenzace::Hloubka(TTLDimenzace& Record) const {
  return static_cast<TTZedDimenzace&>(Record).Hloubka;
}

TFloatList& TSubForm_Vypocet_RIvo_Dimenzace::Koeficienty(TTLDimenzace& Record) const {
  return static_cast<TTZedDimenzace&>(Record).GetKoeficienty();
}

void TSubForm_Vypocet_RIvo_Dimenzace::Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) {
  // Does nothing when there is no stage or it is of another class.
  if (auto* stage = dynamic_cast<TTZedFaze*>(Stage())) stage->CheckSection(Number, Viewer, nullptr);
}

void TSubForm_Vypocet_RIvo_Dimenzace::ShowVerdicts(TTLDimenzace* Record) {
  auto* r = static_cast<TTZedDimenzace*>(Record);
  // Without a record the verdict labels are left untouched.
  if (!r) return;
  velt::ShowVerdict(r->VyhovujeSmyk, LA_Verdikt1_2, LA_Verdikt1_3, r->VyuzitiSmyk);
  velt::ShowVerdict(r->VyhovujeTlakOhyb, LA_Verdikt2_2, LA_Verdikt2_3, r->VyuzitiTlakOhyb);
}
