/*
 * Saves, reloads, checks and copies the bar entries and last results of a footing's reinforcement
 * design, and reads the records of the list that owns them. Load and Store walk the fields in one
 * fixed order, so a change to either needs the same change in the other and, for files already
 * written, a new version. A record knows its list through a plain pointer that is not streamed, so
 * reading and copying set it separately.
 */
#include "Vudid_Dimenzace.h"

#include "KVEntryRange.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVudidDimenzaceTextUnit, &VudidDimenzaceTextBase);
  // The design drawing's texts follow at once, so that their block stays next to the record's.
  velt::RegisterOutTextUnit(kVudidZDimenzaceTextUnit, &VudidZDimenzaceTextBase);
  RegisterPersistentClasses({TVudid_Dimenzace::StaticClass(), TVudid_DimenzaceList::StaticClass()});
  return true;
}();

}  // namespace

// Constant-initialised, so this zero is in place before the registration above runs and cannot
// overwrite a base assigned by it.
std::int32_t VudidDimenzaceTextBase = 0;
std::int32_t VudidZDimenzaceTextBase = 0;

// ---- Record ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudid_Dimenzace, TVudidZaznam)

TVudid_Dimenzace::TVudid_Dimenzace(TVudid_DimenzaceList* AOwner) : Owner(AOwner) {
  (void)registered;
  SetDefaults();
}

void TVudid_Dimenzace::SetDefaults() {
  Rezerva = 0;
  Zatizeni = 0;
  n_x = n_y = 4;
  fi_x = fi_y = 16;
  kryti_x = kryti_y = 40;
  Areq_x = Aprov_x = Areq_y = Aprov_y = 0;
  n_b = 2;
  fi_b = 10;
  alfa_b = 45;
  SmykovaVyztuz = false;
  v_Rc = V_s = v_R = u = v_Ed = N = F = v_max = 0;
  ok_x = ok_y = ok_p = false;
  util_x = util_y = 0;
  // -1 marks punching as not assessed, in step with kNeposouzeno below; 0 would read as a
  // utilisation of 0 %.
  util_p = -1;
  Nelze_x = Nelze_y = false;
  Prevyztuzeno_x = Prevyztuzeno_y = false;
  VysledekP = kNeposouzeno;
  if (Checks) Checks->Clear();
}

void TVudid_Dimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Zatizeni = ReadInteger(Stream);
  for (double* v : {&n_x, &fi_x, &kryti_x, &Areq_x, &Aprov_x, &n_y, &fi_y, &kryti_y, &Areq_y, &Aprov_y, &n_b, &fi_b,
                    &alfa_b})
    *v = ReadReal(Stream);
  SmykovaVyztuz = ReadBoolean(Stream);
  for (double* v : {&v_Rc, &V_s, &v_R, &u, &v_Ed, &N, &F}) *v = ReadReal(Stream);
  ReadChecks(Stream);
  // Version 0 ends at the checks, so v_max is derived: a v_Rc of 300 gives 600. Store writes it
  // last, so it can only be read after ReadChecks.
  v_max = version >= 1 ? ReadDouble(Stream) : 2 * v_Rc;
  // A throw here leaves the object already overwritten with the refused values, so it must be
  // discarded.
  RequireEntryRanges();
}

void TVudid_Dimenzace::RequireEntryRanges() const {
  constexpr const char* kPocetX = "Počet vložek (podélná výztuž ve směru X)";
  constexpr const char* kPocetY = "Počet vložek (podélná výztuž ve směru Y)";
  velt::RequireInRange({{n_x, kPocetRange, kPocetX, 0},
                        {fi_x, kProfilRange, "Profil vložky (podélná výztuž ve směru X)"},
                        {kryti_x, kKrytiRange, "Krytí (podélná výztuž ve směru X)"},
                        {n_y, kPocetRange, kPocetY, 0},
                        {fi_y, kProfilRange, "Profil vložky (podélná výztuž ve směru Y)"},
                        {kryti_y, kKrytiRange, "Krytí (podélná výztuž ve směru Y)"},
                        {n_b, kPocetOhybuRange, "Počet ohybů"},
                        {fi_b, kProfilOhybuRange, "Profil ohybu"},
                        {alfa_b, kUhelOhybuRange, "Úhel sklonu ohybu"}});
  // The counts of bars are entered as whole numbers; a fraction is written with the decimals that
  // show it.
  for (const auto& [n, name] : {std::pair{n_x, kPocetX}, std::pair{n_y, kPocetY}})
    if (n != std::trunc(n)) {
      // Finds the fewest decimals that tell the count from a whole number: 4.04 reads like 4 at
      // one decimal, so two are used. The limit of 15 ends the loop for a fraction too small to
      // show.
      int decimals = 1;
      while (decimals < 15 && velt::EntryNumberText(n, decimals) == velt::EntryNumberText(std::round(n), decimals))
        ++decimals;
      throw EReadError(std::string(velt::kReaderAccountText) + name + " = " + velt::EntryNumberText(n, decimals) +
                       " není celé číslo.");
    }
}

void TVudid_Dimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteInteger(Stream, Zatizeni);
  for (double v : {n_x, fi_x, kryti_x, Areq_x, Aprov_x, n_y, fi_y, kryti_y, Areq_y, Aprov_y, n_b, fi_b, alfa_b})
    WriteReal(Stream, v);
  WriteBoolean(Stream, SmykovaVyztuz);
  for (double v : {v_Rc, V_s, v_R, u, v_Ed, N, F}) WriteReal(Stream, v);
  WriteChecks(Stream);
  WriteDouble(Stream, v_max);
}

std::unique_ptr<TVeltObject> TVudid_Dimenzace::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // The cast relies on the base Clone giving an object of this same class. The copy names the same
  // list as owner but is not added to it here.
  static_cast<TVudid_Dimenzace&>(*copy).Owner = Owner;
  return copy;
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudid_DimenzaceList, TVudidZaznamList)

TVudid_DimenzaceList::TVudid_DimenzaceList() : TVudidZaznamList(VudidDimenzaceTextBase) { (void)registered; }

// Returns a record the caller must take over. Until release the smart pointer holds it, so a throw
// on the way frees it.
TVeltObject* TVudid_DimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVudid_Dimenzace> item = velt::ReadObjectAs<TVudid_Dimenzace>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam záznamů dimenzace neobsahuje žádný záznam");
  item->SetOwner(this);
  return item.release();
}
