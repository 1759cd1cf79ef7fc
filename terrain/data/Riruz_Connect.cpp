#include "Riruz_Connect.h"

#include "KVInitExit.h"

#include <memory>
#include <string>

namespace {

struct TExchangeLists {
  velt::TVeltProgramList Owned;  // every descriptor read, each listed once or twice below
  TProgramList Rariru, NaLinii, Rezy;
};

TExchangeLists& Lists() {
  static TExchangeLists lists;
  return lists;
}

std::unique_ptr<TVeltProgram>& NotInstalled() {
  static std::unique_ptr<TVeltProgram> program = [] {
    auto p = std::make_unique<TVeltProgram>();
    p->ProductName = "Qelo";
    p->AppName = "Nenainstalovaný program";
    p->Installed = 0;
    return p;
  }();
  return program;
}

// A program counts under a required name only when it holds that value and the value reads as a
// non-zero integer; a value that is no integer does not count.
bool HoldsValue(const TVeltProgram& Program, const std::string& Name) {
  for (const auto& v : Program.Values) {
    if (v->Name != Name) continue;
    try {
      return v->AsInteger() != 0;
    } catch (const std::exception&) {
      return false;
    }
  }
  return false;
}

void Take(velt::TVeltProgramList Found, const char* Required, TProgramList& List) {
  for (auto& p : Found) {
    if (Required && !HoldsValue(*p, Required)) continue;
    List.push_back(p.get());
    Lists().Owned.push_back(std::move(p));
  }
}

void UnitInit() { NactiProgramy(); }
void UnitExit() { UvolniProgramy(); }

const bool registered = [] {
  velt::RegisterUnitProcs(&UnitInit, &UnitExit, "Riruz_Connect");
  return true;
}();

}  // namespace

const TProgramList& ProgramyRariru() { return Lists().Rariru; }
const TProgramList& ProgramyRariruNaLinii() { return Lists().NaLinii; }
const TProgramList& ProgramyRezu() { return Lists().Rezy; }
TVeltProgram* NenainstalovanyProgram() { return NotInstalled().get(); }

void NactiProgramy() {
  UvolniProgramy();
  TExchangeLists& l = Lists();
  Take(velt::GetRegisteredPrograms(2, {0}, {"Rariru"}), "Rariru", l.Rariru);
  Take(velt::GetRegisteredPrograms(2, {0}, {"RariruNaLinii"}), "RariruNaLinii", l.NaLinii);
  Take(velt::GetRegisteredPrograms(3, {0}, {}), nullptr, l.Rezy);
  l.NaLinii.insert(l.NaLinii.end(), l.Rariru.begin(), l.Rariru.end());
  for (TProgramList* list : {&l.Rariru, &l.NaLinii, &l.Rezy})
    if (list->empty()) list->push_back(NenainstalovanyProgram());
}

void UvolniProgramy() {
  TExchangeLists& l = Lists();
  l.Rariru.clear();
  l.NaLinii.clear();
  l.Rezy.clear();
  l.Owned.clear();
}

TVeltProgram* NajdiProgram(const velt::com::GUID& ClassID) {
  const TExchangeLists& l = Lists();
  for (const TProgramList* list : {&l.Rariru, &l.NaLinii, &l.Rezy})
    for (TVeltProgram* p : *list)
      if (p != NenainstalovanyProgram() && p->ClassID == ClassID) return p;
  for (const TProgramList* list : {&l.Rariru, &l.NaLinii, &l.Rezy})
    for (TVeltProgram* p : *list)
      if (p != NenainstalovanyProgram() && p->PairID != velt::com::GUID_NULL && p->PairID == ClassID) return p;
  return NenainstalovanyProgram();
}
