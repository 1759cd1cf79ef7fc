/*
 * Builds the settings page for contacts, with five rows that each pair a switch and a colour from
 * the layer's Settings.
 */
#include "BrenzoN_Kontakty.h"

#include "BrenzoZ_Kontakty.h"

namespace velt::brenzo {

TSubForm_NastaveniKontakty::TSubForm_NastaveniKontakty(TLayer_Kontakty* ALayer, QWidget* Parent)
    : TSubForm_NastaveniPolozek(ALayer, "GB_KresleniKontakty", "Kreslení kontaktů", Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniKontakty"));
  TNastaveniKontakty& s = *ALayer->Settings;
  AddRow("Kontakty :", "CB_Kontakty", &s.KreslitLinie, "BB_BarvaKontaktu", &s.BarvaLinie);
  AddRow("Značky bodů:", "CB_ZnackyBodu", &s.KreslitZnacky, "BB_BarvaZnackyBodu", &s.BarvaZnacky);
  AddRow("Popis bodů:", "CB_PopisBodu", &s.KreslitPopis, "BB_BarvaPopisBodu", &s.BarvaPopisu);
  AddRow("Čísla bodů:", "CB_CislaBodu", &s.KreslitCisla, "BB_BarvaCislaBodu", &s.BarvaCisla);
  AddRow("Začátek:", "CB_ZacatekKontaktu", &s.KreslitZacatek, "BB_BarvaZacatekKontaktu", &s.BarvaZacatku);
  // Loading comes after the last AddRow, since it takes no arguments and can fill only the
  // controls that exist by then.
  LoadControls();
}

}  // namespace velt::brenzo
