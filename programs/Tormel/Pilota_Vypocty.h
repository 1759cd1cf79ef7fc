#pragma once
// The analysis records of a pile stage: vertical capacity (floating pile, limit load-settlement
// curve, end-bearing pile), horizontal capacity on a Kh subgrade, and the finite-element
// load-settlement curve. Each record is one analysis of the document's pile under one chosen
// foundation load (0: the worst of all loads), with its own layers along the pile and the results
// its analysis writes back, most of them stored so that a reopened document shows them. The
// stage keeps one numbered list of each kind. Main thread only.

#include "Pilota_Geometrie.h"
#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "QL_VystupyMKP.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kPilotaSvislaUnosTextUnit[] = "OBI_PILOTA_SVISLAUNOS_PAS";
inline constexpr char kPilotaVodorUnosTextUnit[] = "OBI_PILOTA_VODORUNOS_PAS";
inline constexpr char kPilotaMKPSvislaUnosTextUnit[] = "OBI_PILOTAMKP_SVISLAUNOS_PAS";
extern std::int32_t PilotaSvislaUnosTextBase, PilotaVodorUnosTextBase, PilotaMKPSvislaUnosTextBase;

class TPilotaVypocetList;

// What the three record kinds share: the owner, the report while one is prepared, the check
// marks of the report and the layers along the pile. Each kind writes its own stream level.
class TPilotaVypocet : public TVeltObject {
  VELT_CLASS(TPilotaVypocet)
  explicit TPilotaVypocet(TPilotaVypocetList* AOwner);
  ~TPilotaVypocet() override;

  // The inputs' defaults and no results; the layers are emptied.
  virtual void Clear();
  // A stream copy with the same owner.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TVrstvyPilotList& GetVrstvy() const { return *Vrstvy; }

  TPilotaVypocetList* Owner = nullptr;  // not stored; the list sets it after reading
  bool Flag1 = true, Flag2 = true, Flag3 = true;  // stored, not used
  std::int32_t Rezerva = 0;                        // stored, not used
  std::int32_t ZatezStav = 0;                      // 0 every load (the worst), n the stage's load n
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;  // while a report is prepared; not stored

 protected:
  void ReadFlags(TStream& Stream);
  void WriteFlags(TStream& Stream) const;
  // The check marks and the layer list, in this order.
  void ReadChecksAndLayers(TStream& Stream, std::int32_t Context);
  void WriteChecksAndLayers(TStream& Stream, std::int32_t Context) const;

 private:
  std::unique_ptr<TVrstvyPilotList> Vrstvy;
};

class TPilota_SvislaUnos : public TPilotaVypocet {
  VELT_CLASS(TPilota_SvislaUnos)
  TPilota_SvislaUnos() : TPilota_SvislaUnos(nullptr) {}
  explicit TPilota_SvislaUnos(TPilotaVypocetList* AOwner);

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kBodyKrivky = 41;
  // The technology factor its frame enters, 0.01 to 100; the reader refuses a record holding
  // another, and regression coefficients that are no number.
  static constexpr velt::TEntryRange kKoefKRange{0.01, 100};
  // Methods.
  static constexpr std::int32_t kTeorieMS = 0, kZatezovaciKrivka = 1, kOprena = 2;

  void Clear() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Inputs.
  std::int32_t TypVypoctu = kTeorieMS;
  std::int32_t TypBet = 0;     // 0..5 the factors 1.0, 1.1, 1.2, 1.25, 1.5, 1.6; 6 entered
  double Koef_k = 1.0;         // technology factor gamma_R1
  double e = 0.0, f = 0.0;     // regression coefficients of the base stress
  std::int32_t BetonazZivira = 0;  // 0 dry, 1 under water or slurry, 2 steel casing left in place
  // Results.
  double Vd = 0, Uvd = 0, Vyuziti = 0;
  bool Vyhovuje = true;
  double Ufd = 0, Ubd = 0;                          // method 0
  double SVd = 0, Qyu = 0, sy = 0, Qbu = 0, Qpu = 0;  // method 1
  std::array<double, kBodyKrivky> KrivkaS{}, KrivkaR{};
  double Es = 0;              // methods 1 and 2
  double Iwp = 0, s = 0;      // method 2
  // Not stored.
  std::int32_t Vysledek = 0;  // result code of methods 1 and 2
  double Qsu = 0, q0 = 0, qs = 0, Beta = 0, I1 = 0, Rk = 0, Rh = 0;
};

class TPilota_VodorUnos : public TPilotaVypocet {
  VELT_CLASS(TPilota_VodorUnos)
  TPilota_VodorUnos() : TPilota_VodorUnos(nullptr) {}
  explicit TPilota_VodorUnos(TPilotaVypocetList* AOwner);
  ~TPilota_VodorUnos() override;

  static constexpr std::int32_t kVersion = 0;
  // The ranges the record's entries take: the head's prescribed displacement [mm] and rotation
  // [mrad] within 1000 either way; the bars 4 to 64 mm, 6 to 50 of them, covered by 10 mm up to a
  // quarter of the pile's diameter (KrytiRange). The reader refuses a record holding another.
  static constexpr velt::TEntryRange kDeformaceRange{-1000, 1000};
  static constexpr velt::TEntryRange kPootoceniRange{-1000, 1000};
  static constexpr velt::TEntryRange kProfilRange{4, 64};
  static constexpr velt::TEntryRange kPocetRange{6, 50};
  // The cover of a pile of diameter D [m]; the least diameter leaves it the least cover.
  static constexpr velt::TEntryRange KrytiRange(double D) { return {10, D / 4 * 1000}; }
  // Kh distributions.
  static constexpr std::int32_t kKhUzivatelske = 0, kKhLinearni = 1, kKhKonstantni = 2, kKhCSN = 3;
  static constexpr std::uint8_t kKreslitVse = 1u << 0, kNekreslitHodnoty = 1u << 1, kKreslitVyznamne = 1u << 2,
                                kSrafovat = 1u << 3, kPrubehySilne = 1u << 5;

  void Clear() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The head is given a deformation and/or rotation instead of a load.
  bool ZatizenDeformaci() const { return ZatezStav == -1; }
  bool GetKreslitVse() const { return Kresba & kKreslitVse; }
  void SetKreslitVse(bool On) { SetBit(kKreslitVse, On); }
  bool GetNekreslitHodnoty() const { return Kresba & kNekreslitHodnoty; }
  void SetNekreslitHodnoty(bool On) { SetBit(kNekreslitHodnoty, On); }
  bool GetKreslitVyznamne() const { return Kresba & kKreslitVyznamne; }
  void SetKreslitVyznamne(bool On) { SetBit(kKreslitVyznamne, On); }
  bool GetSrafovat() const { return Kresba & kSrafovat; }
  void SetSrafovat(bool On) { SetBit(kSrafovat, On); }
  bool GetPrubehySilne() const { return Kresba & kPrubehySilne; }
  void SetPrubehySilne(bool On) { SetBit(kPrubehySilne, On); }

  TQLRadaBodu& GetKh() const { return *Kh; }
  TQLRadaBodu& GetKhPrubeh() const { return *KhPrubeh; }
  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every input lies in the
  // range its entry takes on a pile of diameter Prumer; the reader (before it knows the pile) and
  // the import of older data refuse what fails.
  void RequireEntryRanges(double Prumer) const;
  // The results forgotten, to be computed again.
  void DropResults();
  // Whether the stored results are ones an analysis gives: every number finite and within what a
  // quantity can be, each course's depths in order. The reader drops any other.
  bool ResultsSound() const;

  std::int32_t TypVypoctu = kKhUzivatelske;
  bool Zelezobeton = true;
  bool DeformaceHlavy = true;
  bool PootoceniHlavy = true;
  double Deformace = 0, Pootoceni = 0;  // [mm], [mrad]
  bool VetknutaVPate = false;
  double Pocet = 6, Profil = 16, Kryti = 40;
  // Results of the section check.
  double Nmin = 0, Nmax = 0, M = 0, NRdMin = 0, MRdMin = 0, NRdMax = 0, MRdMax = 0;
  double Ro = 0, RoMin = 0, RoMax = 0, Ec = 0, Es = 0, fcd = 0, fctd = 0, fyd = 0, fycd = 0;
  std::int32_t KodMin = 0, KodMax = 0;
  std::array<std::unique_ptr<TVystupy_MKP>, 3> Vystupy;
  bool Spocteno = false;
  bool VyhovujeUnosnost = false;
  double VyuzitiUnosnost = 0;
  bool VyhovujeVyztuzeni = false;
  double StupenVyztuzeni = 0;
  std::uint8_t Kresba = kKreslitVse | kSrafovat;
  std::int32_t VelikostPopisu = 4;
  double M1 = 0, M2 = 0, H1 = 0, H2 = 0;
  std::string Zprava;

 private:
  void SetBit(std::uint8_t Bit, bool On) { Kresba = static_cast<std::uint8_t>(On ? Kresba | Bit : Kresba & ~Bit); }
  std::unique_ptr<TQLRadaBodu> Kh, KhPrubeh;
};

// A value table over load increments (rows) and nodes (columns) of the finite-element curve.
struct TPrubehyPoPiloteDorvik {
  std::vector<double> Zatizeni;  // head load of each increment
  double MaxOsa = 0;             // axis maximum of the drawing
  std::vector<double> Uzly;      // node positions from the toe [m]
  std::vector<std::vector<double>> Hodnoty;  // [increment][node]

  void Clear() { *this = {}; }
};
void WritePrubehy(TStream& Stream, const TPrubehyPoPiloteDorvik& Table);
// Counts that do not fit the bytes left raise EReadError before anything is allocated.
void ReadPrubehy(TStream& Stream, TPrubehyPoPiloteDorvik& Table);

class TQL_MKP_Pilota_SvislaUnos : public TPilotaVypocet {
  VELT_CLASS(TQL_MKP_Pilota_SvislaUnos)
  TQL_MKP_Pilota_SvislaUnos() : TQL_MKP_Pilota_SvislaUnos(nullptr) {}
  explicit TQL_MKP_Pilota_SvislaUnos(TPilotaVypocetList* AOwner);
  ~TQL_MKP_Pilota_SvislaUnos() override;

  static constexpr std::int32_t kVersion = 2;
  // The range of the factor of the shaft friction for the technology: above 0 (from 0.01 at its
  // entry's two decimals) up to 10. The reader refuses a record holding another.
  static constexpr velt::TEntryRange kKoefPlastTreniRange{0.01, 10};
  // The ranges its frame enters and the analysis computes with: the largest settlement 1 to
  // 100 mm, 1 to 1000 load increments, an element's length over the pile's diameter above 1 up
  // to 3. The analysis refuses a record holding another (a damaged file may hold anything).
  static constexpr velt::TEntryRange kMaxDeformaceRange{1, 100};
  static constexpr velt::TEntryRange kPocetPrirZatRange{1, 1000};
  static constexpr velt::TEntryRange kPomerLdRange{1, 3, false};

  void Clear() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TQLRadaBodu& GetZatezKrivka() const { return *ZatezKrivka; }
  TQLRadaBodu& GetSmykDeformace() const { return *SmykDeformace; }
  // The results of an analysis of From (its curves, tables, code, validity, design load and the
  // depth it limited), its inputs left as they are.
  void TakeResults(const TQL_MKP_Pilota_SvislaUnos& From);

  std::int32_t Zobrazeni = 0;
  double Pomer_l_d = 2.5;
  double DelkaZatKrivky = 1.0;
  double MaxDeformace = 25.0;
  std::int32_t PocetPrirZat = 10;
  std::int32_t Vysledek = 0;
  double Zatizeni = 0;  // design load of the last analysis [kN]
  std::array<double, 2> Rezervy1{};
  bool Rezerva2 = true;
  bool Spocteno = false;
  std::array<double, 5> Rezervy3{};
  // Normal force, normalised normal force, shaft force above the node and its normalised form.
  std::array<TPrubehyPoPiloteDorvik, 4> Prubehy;
  double KoefPlastTreni = 1.0;
  std::array<double, 3> Rezervy4{};
  double HloubkaProSmyk = 4.0;

 private:
  std::unique_ptr<TQLRadaBodu> ZatezKrivka, SmykDeformace;
};

// A stage's numbered list of records of one kind, from 1, owning; a node of the report tree
// whose children are the records' reports.
class TPilotaVypocetList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TPilotaVypocetList)
  TPilotaVypocetList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TPilotaVypocet* GetVypocet(std::int32_t Index) const { return static_cast<TPilotaVypocet*>(GetItem(Index)); }
  // The record at position P from 0.
  TPilotaVypocet* At(std::int32_t P) const { return GetVypocet(GetBaseIndex() + P); }
  // A record for the frames: a copy of Shown when the list holds records, else a new one.
  TPilotaVypocet* AddVypocet(const TPilotaVypocet* Shown);

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  std::int32_t Rezerva = 0;  // stored, not used

 protected:
  virtual TVeltClass RecordClass() const = 0;
  virtual std::int32_t TitleBase() const = 0;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TPilota_SvislaUnosList : public TPilotaVypocetList {
  VELT_CLASS(TPilota_SvislaUnosList)
  TPilota_SvislaUnosList() = default;
  TPilota_SvislaUnos* GetSvislaUnos(std::int32_t Index) const { return static_cast<TPilota_SvislaUnos*>(GetItem(Index)); }

 protected:
  TVeltClass RecordClass() const override { return TPilota_SvislaUnos::StaticClass(); }
  std::int32_t TitleBase() const override { return PilotaSvislaUnosTextBase; }
};

class TPilota_VodorUnosList : public TPilotaVypocetList {
  VELT_CLASS(TPilota_VodorUnosList)
  TPilota_VodorUnosList() = default;
  TPilota_VodorUnos* GetVodorUnos(std::int32_t Index) const { return static_cast<TPilota_VodorUnos*>(GetItem(Index)); }

 protected:
  TVeltClass RecordClass() const override { return TPilota_VodorUnos::StaticClass(); }
  std::int32_t TitleBase() const override { return PilotaVodorUnosTextBase; }
};

class TQL_MKP_Pilota_SvislaUnosList : public TPilotaVypocetList {
  VELT_CLASS(TQL_MKP_Pilota_SvislaUnosList)
  TQL_MKP_Pilota_SvislaUnosList() = default;
  TQL_MKP_Pilota_SvislaUnos* GetMKP(std::int32_t Index) const {
    return static_cast<TQL_MKP_Pilota_SvislaUnos*>(GetItem(Index));
  }

 protected:
  TVeltClass RecordClass() const override { return TQL_MKP_Pilota_SvislaUnos::StaticClass(); }
  std::int32_t TitleBase() const override { return PilotaMKPSvislaUnosTextBase; }
};
