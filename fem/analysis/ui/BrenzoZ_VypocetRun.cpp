// The analysis run of the analysis frame: the input checks, the solver input file written into a
// private exchange folder, the solver module under the progress window (or the outside solver
// executable), the results read back, and the refresh of the frame and the main window.

#include "BrenzoZ_SubForm_Vypocet.h"

#include "Brenzo_Base.h"
#include "Brenzo_DataVypocet.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Dlg_Progress.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_Sit.h"
#include "Brenzo_SolverInput.h"
#include "Brenzo_SolverMessages.h"
#include "Brenzo_StageLoads.h"
#include "FClasses.h"
#include "HXOPoly.h"
#include "KVDosExec.h"
#include "KVMessage.h"
#include "MeshAssertion.h"
#include "OutputStyles.h"
#include "QL_Form_GenProgress.h"
#include "QL_Zeminy.h"
#include "RichEdit98X.h"
#include "SolverMain.h"
#include "String_Common.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The solver's two exchange files in a folder of their own (mode 0700) under the temporary
// folder; the folder goes with everything in it when the run ends, however it ends.
class TExchangeFolder {
 public:
  TExchangeFolder() {
    std::string pattern = (fs::temp_directory_path() / "velt-fem-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Nelze vytvořit dočasnou složku pro výpočet.");
    folder_ = pattern;
    Input = (folder_ / "vstup.in").string();
    Output = (folder_ / "vystup.out").string();
  }
  ~TExchangeFolder() {
    std::error_code ec;
    fs::remove(Output, ec);
    fs::remove(Input, ec);
    fs::remove_all(folder_, ec);
  }
  TExchangeFolder(const TExchangeFolder&) = delete;
  TExchangeFolder& operator=(const TExchangeFolder&) = delete;

  std::string Input, Output;

 private:
  fs::path folder_;
};

std::unique_ptr<TSolverFileLines> ReadLines(const std::string& Path) {
  std::ifstream in(Path);
  if (!in) return nullptr;
  auto lines = std::make_unique<TSolverFileLines>();
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines->push_back(std::move(line));
  }
  return lines;
}

// The generic progress form as the progress of the input writer and of the completion of results.
class TGenProgressAdapter : public velt::fem::ISolverInputProgress, public IBrenzoDopocetProgress {
 public:
  explicit TGenProgressAdapter(velt::fem::TForm_GenProgress* Form) : form_(Form) {}
  void Text(const std::u16string& T) override {
    if (form_) form_->ChangeText(QString::fromStdU16String(T).toStdString().c_str());
  }
  void Position(double Percent) override {
    if (form_) form_->ProgressTo(Percent);
  }
  velt::com::HRESULT SetMaximum(std::int32_t Value) override {
    return form_ ? form_->ClearProgress(Value) : velt::com::S_OK;
  }
  velt::com::HRESULT SetText(const std::string& T) override {
    return form_ ? form_->ChangeText(T.c_str()) : velt::com::S_OK;
  }
  velt::com::HRESULT SetPosition(std::int32_t Value) override {
    return form_ ? form_->ProgressTo(Value) : velt::com::S_OK;
  }

 private:
  velt::fem::TForm_GenProgress* form_;
};

// Soil model names of the material checks.
std::string SoilModelName(std::int32_t Model) {
  return Model >= 0 && Model <= 5 ? GetMaterialModelName(Model, false) : std::to_string(Model);
}

bool ReducibleModel(std::int32_t Model) { return Model == 1 || Model == 5 || Model == 2; }

std::string Fill(std::string Format, std::initializer_list<std::string> Values) {
  for (const std::string& v : Values) {
    const auto s = Format.find("%s"), d = Format.find("%d");
    const auto at = std::min(s, d);
    if (at == std::string::npos) break;
    Format.replace(at, 2, v);
  }
  return Format;
}

// The error messages a failed run of the solver module left at the end of its output file, in
// Czech where the solver's message is a known one, without their source locations and the code
// line that the result code says already; Stopped tells whether the analysis itself stopped after
// the input had been read.
std::vector<std::string> SolverStopMessages(const TSolverFileLines* Output, bool& Stopped) {
  std::vector<std::string> messages;
  Stopped = false;
  if (!Output) return messages;
  bool inside = false;
  for (const std::string& line : *Output) {
    if (line == velt::fesolver::kAnalysisStoppedHeading || line == velt::fesolver::kSolverMessagesHeading) {
      inside = true;
      Stopped = line == velt::fesolver::kAnalysisStoppedHeading;
      messages.clear();
      continue;
    }
    if (!inside || line.rfind("% ", 0) != 0) continue;
    std::string text = line.substr(2);
    // The location line a message may end with says nothing to the user.
    if (text.rfind("Error #", 0) == 0 || text.rfind("in file ", 0) == 0) continue;
    const auto at = text.rfind(" in file ");
    if (at != std::string::npos && text.find(" line ", at) != std::string::npos) text.erase(at);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (!text.empty()) messages.push_back(velt::fem::CzechSolverMessage(text));
  }
  return messages;
}

std::string SolverFailureText(std::int32_t Result) {
  switch (Result) {
    case 1: return "Chyba při čtení vstupního souboru!";
    case 2: return "Zadaný typ analýzy neexistuje!";
    case 3: return "Arc-length metoda neřeší časově závislé úlohy!";
    default: return "Neznámý kód ukončení DLL (kód " + std::to_string(Result) + ")!";
  }
}

}  // namespace

void TSubForm_Vypocet::BB_PocitejClick() {
  try {
    if (!Dokument || !Faze()) return;
    if (Dokument->StareVysledky) {
      const int answer = velt::AppMessage(
          "Předchozí výsledky jsou spočtené starší verzí programu!\rPro další výpočet se zruší veškeré výsledky "
          "(výpočet je třeba\rprovést od 1. fáze budování).\rPokračovat?",
          velt::mkWarning, velt::mbYesNo);
      if (answer != velt::mrYes) return;
      Dokument->ResetAllFazeResults(Dokument->GetStages().GetBaseIndex());
      Dokument->StareVysledky = false;
      if (!IsFirstStage() && Okno.PrvniFaze) Okno.PrvniFaze();
    }
    Faze()->ClearResults(TypVypoctu);
    if (Dokument->UlozitPredVypoctem && Okno.Ulozit) Okno.Ulozit();
    RunAnalysis();
  } catch (const std::exception& e) {
    velt::AppMessage(e.what(), velt::mkError, velt::mbOK);
  }
}

void TSubForm_Vypocet::RunAnalysis() {
  TBrenzoFaze* faze = Faze();
  if (!Dokument || !faze) return;
  std::string text;
  Dokument->CheckData(text);
  if (text.empty()) CheckStabilityInput(text);
  if (text.empty()) CheckStressInput(text);
  if (!text.empty()) {
    velt::AppMessage(text + "\r" + "Opravte zadání!", velt::mkError, velt::mbOK);
    return;
  }

  SynchronizujNastroje();
  SetBusy(true);
  std::int32_t result = -1;
  std::vector<std::string> failure;  // the red lines of a run that left no results
  std::unique_ptr<velt::fem::TForm_GenProgress> gen;
  try {
    RE_Vysledky->Clear();
    velt::report::IVeltVystup* messages = RE_Vysledky->GetVystup();
    gen.reset(velt::fem::ShowGenProgress(QStringLiteral("Zápis vstupů pro výpočet")));
    gen->CodedText = false;
    TGenProgressAdapter progress(gen.get());

    const std::int32_t kind = TypVypoctu;
    TQMKVysledky& results = StageResults(*faze, kind);
    const velt::fem::TQMKData& mesh = *Dokument->SitData;
    const bool run = (mesh.MeshValid && results.Stav != TQMKVysledky::kComputed) ||
                     (kind == 1 && velt::fem::IsUndefinedFloat(results.StupenStability));
    if (run) {
      TBrenzoDataVypocet& settings = faze->GetNastaveni(kind);
      settings.JeDaridovuv = kind == 1;
      TExchangeFolder files;
      faze->WriteSolverInput(kind, files.Input, &progress);
      std::unique_ptr<TSolverFileLines> inputLines = ReadLines(files.Input), outputLines;
      const bool exe = CB_PouzitEXE->isChecked();
      // The viewer comes after the run however it ended, with the lines kept from the two files.
      auto showFiles = [&] {
        if (!CB_ZobrazitVstupyVystupy->isChecked()) return;
        if (ShowFiles)
          ShowFiles(inputLines.get(), outputLines.get());
        else
          ShowSolverFiles(inputLines.get(), outputLines.get(), this);
      };
      try {
        bool ok = false;
        if (exe) {
          std::error_code ec;
          fs::remove(files.Output, ec);
          const std::string program =
              SolverExecutable.empty() ? QDir(QCoreApplication::applicationDirPath()).filePath("Ormisk").toStdString()
                                       : SolverExecutable;
          ok = velt::ExecDosProgram(program, "", "", CB_ZavritOknoOrmisk->isChecked(), 1, "", {files.Input, files.Output});
          // The outside program gives no result code: its clean end counts as the module's 0.
          if (ok) result = 0;
        } else {
          result = ShowCalculationProgress("Výpočet MKP", kind, &settings, files.Input, files.Output, this);
          ok = result == 0;
        }
        if (ok) {
          gen->setWindowTitle(QStringLiteral("Načtení výsledků"));
          gen->ChangeText("Načítání výsledků...");
          gen->ClearProgress(100);
          outputLines = ReadLines(files.Output);
          faze->DediraySit->ClearResults(kind);
          faze->KontaktySit->ClearResults(kind);
          results.AllocateValues(static_cast<std::int32_t>(mesh.MeshNodes.size()));
          if (!results.ReadOutputFile(kind, files.Output, gen->SortProgress()))
            throw velt::fem::EMeshAssertion(velt::fem::kAssertionFailure, kSubFormVypocetUnit, __LINE__);
          if (faze->RunFinished(kind)) {
            faze->DopocetVysledku(kind, results, &progress);
            Dokument->ResetFazeResults(faze->GetIndex() + 1, kind);
          } else {
            // An analysis that did not converge or broke off wrote the state it had reached,
            // often nothing: the stage stays not computed and the result code says why. The
            // later stages keep their results, as after any failed run.
            faze->ClearResults(kind);
            faze->DediraySit->ClearResults(kind);
            faze->KontaktySit->ClearResults(kind);
            failure.push_back(velt::ReportText(BrenzoBaseTextBase + (kind == 0 ? 15 : 29)));
            for (std::string& line : faze->RunOutcomeLines(kind)) failure.push_back(std::move(line));
          }
          Dokument->SetModified(1);
        } else if (!exe) {
          // The solver's own words follow the code's text; an analysis that stopped after the
          // input had been read is not a reading error.
          outputLines = ReadLines(files.Output);
          bool stopped = false;
          std::vector<std::string> reasons = SolverStopMessages(outputLines.get(), stopped);
          failure.push_back(result == 1 && stopped ? std::string("Výpočet byl ukončen chybou řešiče:")
                                                   : SolverFailureText(result));
          for (std::string& line : reasons) failure.push_back(std::move(line));
        }
        if (!failure.empty() && messages) {
          for (const std::string& line : failure) WriteOutputWarning(messages, line);
          RE_Vysledky->Refresh();
        }
      } catch (...) {
        showFiles();
        throw;
      }
      showFiles();
    }

    // The refresh, also when nothing ran.
    VychoziVelicina();
    PripravHodnoty();
    PripravPlochy();
    NastavSkaly(false);
    StavOvladacu();
    const bool computed = result == 0 && failure.empty();
    if (computed) ZapisSouhrn(0);
    if (Okno.ObnovitFaze) Okno.ObnovitFaze();
    if (computed && Okno.ObnovitRam) Okno.ObnovitRam();
    // The main window's refresh rewrites the results text with the stage's summary ("not
    // computed"): a failed run says why once more after it, so that it never fails silently.
    if (!failure.empty()) {
      RE_Vysledky->Clear();
      if (velt::report::IVeltVystup* text = RE_Vysledky->GetVystup())
        for (const std::string& line : failure) WriteOutputWarning(text, line);
      RE_Vysledky->Refresh();
    }
    Redraw();
  } catch (...) {
    SetBusy(false);
    throw;
  }
  SetBusy(false);
}

void TSubForm_Vypocet::CheckLoadsAndContacts(std::string& Text) {
  Text.clear();
  TBrenzoFaze* faze = Faze();
  if (!Dokument || !faze) return;
  const velt::fem::TQMKData* mesh = Dokument->SitData.get();

  // Surcharges as the stage places them on the mesh.
  TBrenzoZatizeniArray placed, outside;
  if (mesh && mesh->MeshValid) {
    faze->PritizeniNaZatizeni(TypVypoctu, placed, false, outside);
    velt::THXPolygon ground;
    {
      const std::unique_ptr<TXYPtList> terrain = faze->GetTerrainLine(false);
      for (std::int32_t i = terrain->GetBaseIndex(); i <= terrain->GetLastIndex(); ++i) ground.Add(terrain->GetPoint(i));
      ground.Add(TXYPt{Dokument->XMax, Dokument->YMin});
      ground.Add(TXYPt{Dokument->XMin, Dokument->YMin});
    }
    constexpr std::uint8_t kOutside = 2;
    for (const TBrenzoZatizeni& load : placed) {
      if (load.Zdroj < 0) continue;
      const std::int32_t number = load.Zdroj + 1;
      const TXYPt p{load.X, load.Y};
      if (ground.GetCount() >= 3 && ground.ContainsPoint(p) == kOutside) {
        std::string where;
        if (faze->ClassifyPoint(p, where) < 0) {
          Text = Fill("Přitížení č. %d je zadáno nad terénem!", {std::to_string(number)});
          return;
        }
        continue;
      }
      const std::int32_t element = load.Prvek - 1;
      if (element < 0) continue;
      for (std::int32_t r = 0; r < mesh->Regions->GetCount() && r < faze->Oblasti->GetCount(); ++r) {
        const velt::fem::TIntArray& elements = mesh->Region(r)->Elements;
        if (elements.empty() || elements.front() > element || elements.back() < element) continue;
        if (faze->Oblasti->GetItem(faze->Oblasti->GetBaseIndex() + r)->Aktivni != TBrenzo_Oblast::kAktivni) {
          Text = Fill("Přitížení č. %d je zadáno na neaktivní oblast č. %d!",
                      {std::to_string(number), std::to_string(r + 1)});
          return;
        }
        break;
      }
    }
    for (const TBrenzoZatizeni& load : outside)
      if (load.Zdroj >= 0) {
        Text = Fill("Přitížení č. %d je zadáno mimo aktivní prvky!", {std::to_string(load.Zdroj + 1)});
        return;
      }
  }

  // The soil that a beam's contact reduces must have a model with strength parameters.
  const TBrenzo_DediraPrvekList& beams = *faze->DediraySit;
  for (std::int32_t i = beams.GetBaseIndex(); i <= beams.GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *beams.GetItem(i);
    if (!beam.Aktivni) continue;
    for (const std::int32_t side : {1, 0}) {
      const bool on = side == 1 ? beam.KontaktVlevo : beam.KontaktVpravo;
      const TBrenzo_Kontakt* contact = side == 1 ? beam.ParametryVlevo.get() : beam.ParametryVpravo.get();
      if (!on || !contact || !contact->Redukce) continue;
      std::int32_t region = -1;
      const TQLZemina* soil = faze->GetSideRegion(beam, side, region);
      if (!soil || ReducibleModel(soil->MaterModel)) continue;
      Text = Fill(
          "Zemina pro redukci parametrů kontaktu u nosníku má zadaný špatný model!\r\r(zemina: %s, nosník č.: %d, "
          "oblast č.: %d)\rAktuální model zeminy: %s\rPožadovaný model zeminy: %s, %s, %s",
          {soil->Nazev, std::to_string(i - beams.GetBaseIndex() + 1), std::to_string(region + 1),
           SoilModelName(soil->MaterModel), SoilModelName(1), SoilModelName(5), SoilModelName(2)});
      return;
    }
  }
}

void TSubForm_Vypocet::CheckStabilityInput(std::string& Text) {
  CheckLoadsAndContacts(Text);
  if (!Text.empty() || TypVypoctu != 1) return;
  const TBrenzoFaze* faze = Faze();
  const TBrenzo_OblastiList& regions = *faze->Oblasti;
  for (std::int32_t r = regions.GetBaseIndex(); r <= regions.GetLastIndex(); ++r) {
    const TQLZemina* soil = regions.GetItem(r)->Zemina;
    if (!soil || (soil->Priznaky & TQLZemina::kTuheTeleso) || ReducibleModel(soil->MaterModel)) continue;
    Text = "Zemina: \"" + soil->Nazev + "\" má zadaný špatný materiálový model!\rAktuální     : " +
           SoilModelName(soil->MaterModel) + "\rPožadovaný: " + SoilModelName(1) + ", " + SoilModelName(5) + ", " +
           SoilModelName(2);
    return;
  }
  if (Dokument->SitData && !Dokument->SitData->QuadraticElements)
    Text = "Stabilitu lze počítat se šestiuzlovými prvky v síti KP!";
}

void TSubForm_Vypocet::CheckStressInput(std::string& Text) {
  CheckLoadsAndContacts(Text);
  if (!Text.empty() || TypVypoctu != 0) return;
  const TBrenzoFaze* faze = Faze();
  if (IsFirstStage()) {
    if (faze->GetNastaveni(0).GeostatickaStandardni != 0) {
      Text = velt::fem::GeostaticK0Finding(*faze);
      return;
    }
    const bool loaded = faze->Kotvy->GetCount() > 0 || faze->Pritizeni->GetCount() > 0 ||
                        faze->GetVoda().TypVody != 0 || faze->Oblasti->CountActive() < faze->Oblasti->GetCount() ||
                        faze->DediraySit->CountActive() > 0 || faze->KontaktySit->CountActive() > 0 ||
                        faze->Podepreni->CountActive() > 0;
    if (loaded)
      Text =
          "Výpočet napjatosti Ko procedurou není přípustný pro dané zadání!\r(V této fázi nemohou být zadány kotvy, "
          "rospěry, geovýztuhy, přitížení,\raktivní nosníky, voda, aktivní podepření, všechny oblasti musí být "
          "aktivní pro výpočet).";
    return;
  }
  const TBrenzoFaze* previous = Dokument->GetPrevStage();
  if (previous && previous->GetNastaveni(0).KodVysledku != 0)
    Text = "Nejsou k dispozici výsledky z předchozí fáze!\rVýpočet nelze spustit!";
}
