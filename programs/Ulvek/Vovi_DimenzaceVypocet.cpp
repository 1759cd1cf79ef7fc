// The facing of a nailed slope designed as a strip on the nail heads: a vertical strip along the
// whole face (hinged where the facing is cast in separate lifts) or a horizontal strip of three
// nail spacings, its internal forces by the frame solver, and the concrete checks of its sections.
#include "Vovi_Base.h"

#include "OutputStyles.h"
#include "QL_Beton.h"
#include "QL_MKP.h"
#include "QL_NumSupp.h"
#include "QL_PrubehTabulka.h"
#include "String_Common.h"
#include "gg_geom.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr char kUnit[] = "Vovi_Base";

// Texts are numbered within the unit of Vovi_Base, whose base this file shares, so new numbers
// must not collide with those used there.
std::string OutText(std::int32_t N) { return velt::ReportText(VoviBaseTextBase + N); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

// The support always blocks displacement; FixedRotation also clamps the rotation. The model's
// Podminky collection takes the condition over.
void AddSupport(TQLMKP& Model, double X, bool FixedRotation) {
  auto support = std::make_unique<TQLOkrajovaPodminka>();
  support->X = X;
  support->TypPosunu = 1;
  support->TypPootoceni = FixedRotation ? 1 : 0;
  Model.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(support)));
}

// A joint of the facing's lifts: bending released, no support.
void AddHinge(TQLMKP& Model, double X) {
  auto hinge = std::make_unique<TQLOkrajovaPodminka>();
  hinge->X = X;
  hinge->Kloub = 1;
  Model.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(hinge)));
}

// The bending check of the section, its verdicts and utilisations; Output (may be nil) receives
// the check's lines.
void CheckReinforcement(TVoviBase& Document, TVoviRez& Section, velt::report::IVeltVystup* Output) {
  // Works on the Md already stored in the section, so the moment has to be set first. The last
  // argument is the strip width of 1 m. The larger of the two utilisations governs: 0.62 and 0.85
  // give Vyuziti 0.85.
  TQlMaterial& material = Document.GetMaterial();
  velt::TCheckResult result;
  Section.MomentUnosnosti = BetonCheckReinforcement(Document.Norma, material.Beton.Get(), material.OcelPodelna.Get(),
                                                    Output, result, Section.Md, Section.Pocet, Section.Kryti,
                                                    Section.Profil, Document.GetGeometrie().TloustkaKrytu, 1.0);
  Section.Vyhovuje1 = result.Vyhovuje[0];
  Section.Vyuziti1 = result.Vyuziti[0];
  Section.Vyhovuje2 = result.Vyhovuje[1];
  Section.Vyuziti2 = result.Vyuziti[1];
  Section.Vyuziti = std::max(Section.Vyuziti1, Section.Vyuziti2);
}

}  // namespace

// Analyses the strip of record Index if its results are not valid, then checks its sections on
// every call, even when the analysis is reused. Viewer and Report may each be null; Report also
// receives the table of courses.
void TVoviFaze::ComputeFacing(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Report) {
  TVoviBase* document = GetVoviBase();
  if (!document) velt::RaiseInternalError(kUnit, 4, "fáze nemá dokument");
  // Set before the pressure is computed, and also for a call with Index 0 or below, which does
  // nothing else.
  velt::vovi::SetNailingSettings(document->GetNastaveni());
  if (Index <= 0) return;
  if (!Dimenzace->ValidIndex(Index)) velt::RaiseInternalError(kUnit, 7, "takový záznam dimenzace líce neexistuje");
  TVoviDimenzace& record = *Dimenzace->GetDimenzace(Index);
  const TVoviList& nails = document->GetHrebiky();
  // Changes to the face, the nails or the strip's options have no effect on the forces until
  // Spocteno is cleared.
  if (!record.Spocteno) {
    const TQLRadaBodu& face = document->GetGeometrie().GetBody();
    // The outline's X is the depth, so the last point gives the height of the face.
    const double h = face.GetCount() > 0 ? face.LastX() : 0.0;
    auto pressure = std::make_unique<TQLRadaBodu>();
    pressure->SetBaseIndex(1);
    FacePressure(*pressure);
    TQLMKP model;
    auto section = std::make_unique<TQLUsek>();
    // The strip's internal forces do not depend on its stiffness: one nominal section.
    section->E = section->G = 10000.0;
    section->A = section->I = section->B = 1.0;
    // The reference outlives the move: the model now owns the section, whose length is known only
    // in the branches below.
    TQLUsek& usek = *section;
    model.Useky->Add(std::unique_ptr<TVeltObject>(std::move(section)));
    if (record.SvislaVyztuz) {
      // The vertical strip carries the face pressure as it is, depth serving as the coordinate
      // along the strip.
      record.SetZatizeni(pressure->CloneRow());
      usek.Delka = record.DelkaPasu = h;
      // At least 18 elements along the strip: a 9 m face is divided into elements of at most 0.5
      // m.
      model.MaxDelkaPrvku = record.DelkaPasu / 18;
      // Every nail head is a support, and every lift bottom but the last a hinge, as the last lift
      // runs down to the toe. Three rows give three supports and two hinges.
      for (std::int32_t i = nails.GetBaseIndex(); i <= nails.GetLastIndex(); ++i) {
        AddSupport(model, nails.GetVovi(i)->Hlava.Y, false);
        if (i < nails.GetLastIndex()) AddHinge(model, nails.GetVovi(i)->Etaz);
      }
      // The support at the top makes the strip stable. With n nail supports and n - 1 hinges there
      // is one reaction too few for equilibrium; this one makes the count n + 1 and the strip
      // statically determinate.
      AddSupport(model, 0.0, false);
    } else {
      const std::int32_t count = nails.GetCount();
      // The limited row number is written back to the record, so row 7 in a list of four rows
      // becomes 4 for later calls too.
      record.HrebikCislo = std::clamp(record.HrebikCislo, 1, std::max(1, count));
      const std::int32_t n = record.HrebikCislo;
      // Turns a row number counted from 1 into an index of the collection, whatever its base, and
      // gives that row's lift bottom.
      const auto lift = [&](std::int32_t Row) { return nails.GetVovi(nails.GetBaseIndex() + Row - 1)->Etaz; };
      const double s = nails.GetVovi(nails.GetBaseIndex() + n - 1)->Vzdalenost;
      record.DelkaPasu = 3 * s;
      model.MaxDelkaPrvku = record.DelkaPasu / 18;
      usek.Delka = record.DelkaPasu;
      // The strip takes the pressure of its own lift: from the bottom of the lift above, or the
      // top of the face for row 1, to its own bottom, or the toe for the last row. With lift
      // bottoms at 1.5 and 3.0 and a 5 m face, row 2 of 3 takes 1.5 to 3.0 and row 3 takes 3.0 to
      // 5.0.
      const double za = n > 1 ? lift(n - 1) : 0.0;
      const double zb = n == count ? h : lift(n);
      // The load is the mean pressure over the lift: 10 kPa rising evenly to 20 kPa over 1.5 m has
      // an area of 22.5 and gives 15 kPa. The area is limited to the depths the pressure row
      // covers, yet divided by the whole lift height. A lift without height, or a row of fewer
      // than two points, leaves 0.
      double q = 0.0;
      if (zb > za && pressure->GetCount() >= 2)
        q = pressure->AreaBetween(std::max(za, pressure->FirstX()), std::min(zb, pressure->LastX())) / (zb - za);
      auto load = std::make_unique<TQLRadaBodu>();
      load->SetBaseIndex(1);
      // Two points of equal value describe the uniform load over all three spans.
      for (double x : {0.0, record.DelkaPasu}) {
        const TBodRady p = MakeBodRady(true, x, q);
        load->Add(&p);
      }
      record.SetZatizeni(std::move(load));
      // The strip goes on beyond its end supports, which therefore keep their rotation.
      for (std::int32_t k = 0; k <= 3; ++k) AddSupport(model, k * s, k == 0 || k == 3);
    }
    // Only a damaged file holds a strip without length (the input check and the dialogs keep the
    // face and the spacings positive).
    if (!(record.DelkaPasu > 1e-6) || !std::isfinite(record.DelkaPasu))
      velt::RaiseInternalError(kUnit, 8, "pás líce nemá žádnou délku");
    // The model gets a copy, since the record keeps its own row for the report and for the strip's
    // end.
    model.RadaZatizeni = record.GetZatizeni().CloneRow();
    model.RadaC1->Clear();
    model.RadaC2->Clear();
    std::string message;
    model.Compute(message);
    TVystupy_MKP& results = record.GetVysledky();
    // The courses are cloned because the model is local and its rows go with it at the end of this
    // block.
    results.Posouvajici = model.RadaQ->CloneRow();
    results.Moment = model.RadaM->CloneRow();
    results.ExtPosouvajici = model.RadaQ->MaxAbsY();
    results.MaxAbsMoment = model.RadaM->MaxAbsY();
    // Set last, so an exception thrown on the way leaves the record uncomputed and the next call
    // starts again.
    record.Spocteno = true;
  }

  // Stays empty without a Report, and CheckSection then writes no long output.
  velt::com::ComPtr<velt::report::IVeltVystup> sections;
  if (Report) {
    velt::com::ComPtr<velt::report::IVeltVystup> courses;
    velt::com::OleCheck(Report->AddSection(OutText(54).c_str(), 0, courses.Put()));
    if (courses) {
      WriteOutputHeading(courses.Get(), OutText(55));
      // Captions fill entries 0 to 3 and their units 8 to 11; the remaining entries stay empty.
      std::array<std::string, 16> headers{};
      // The position along the strip in metres, the load on it in kPa.
      const std::int32_t top[4] = {56, 57, 58, 59}, units[4] = {32, 33, 60, 61};
      for (int c = 0; c < 4; ++c) {
        headers[static_cast<std::size_t>(c)] = OutText(top[c]);
        headers[static_cast<std::size_t>(8 + c)] = OutText(units[c]);
      }
      const TVystupy_MKP& results = record.GetVysledky();
      WriteCourseTable(record.GetZatizeni(), results.Posouvajici.get(), results.Moment.get(), courses.Get(), true,
                       headers, nullptr, nullptr, nullptr);
    }
    velt::com::OleCheck(Report->AddSection(OutText(62).c_str(), 0, sections.Put()));
  }
  TVoviRezList& list = record.GetRezy();
  const double end = record.GetZatizeni().GetCount() > 0 ? record.GetZatizeni().LastX() : 0.0;
  // Runs backwards so that removing a section does not shift the ones still to be visited.
  for (std::int32_t i = list.GetLastIndex(); i >= list.GetBaseIndex(); --i) {
    const TVoviRez& section = *list.GetRez(i);
    // A section beyond the strip's end is dropped: going from a 9 m face to three spacings of 1.5
    // m ends the strip at 4.5 and removes a section at 6.0. Sections at the maximum stay, as their
    // position is found anew below.
    if (!section.Maximum && section.Hloubka > end + 1e-6) list.AtClear(i);
  }
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    CheckSection(Index, *list.GetRez(i), sections.Get(), Viewer);
  // A section at the largest moment may have moved past its neighbours.
  list.Sort();
}

// Takes the section's moment from the stored results, computes its steel areas and checks, then
// writes the requested reports. It does not start the analysis itself, so ComputeFacing has to
// have filled the record for the moment to be current.
void TVoviFaze::CheckSection(std::int32_t Index, TVoviRez& Section, velt::report::IVeltVystup* Output,
                             velt::report::IVeltVystup* Viewer) {
  if (Index <= 0) return;
  TVoviBase& document = *GetVoviBase();
  if (!Dimenzace->ValidIndex(Index)) velt::RaiseInternalError(kUnit, 7, "takový záznam dimenzace líce neexistuje");
  const TVoviDimenzace& record = *Dimenzace->GetDimenzace(Index);
  const TQLRadaBodu* moment = record.GetVysledky().Moment.get();
  // A section at the maximum follows the moment course, its position being overwritten on each
  // check; any other keeps its position and reads the moment there. Without a course, or outside
  // it, the moment is 0.
  if (Section.Maximum) {
    double x = 0.0;
    Section.Md = moment ? moment->MaxAbsYAt(x) : 0.0;
    Section.Hloubka = x;
  } else {
    double m = 0.0;
    Section.Md = moment && moment->TryYAt(Section.Hloubka, m) ? m : 0.0;
  }
  const double b = 1.0, t = document.GetGeometrie().TloustkaKrytu;
  // Area of one bar times the number of bars: Profil 8 and Pocet 10 give 64 * pi / 4 * 10, about
  // 502.7.
  Section.PlochaVyztuze = Section.Profil * Section.Profil * std::numbers::pi / 4 * Section.Pocet;
  TQlMaterial& material = document.GetMaterial();
  bool minimum = false;
  // The design takes the moment's magnitude, while the check below gets it with its sign. The
  // required area is stored only when the design succeeds.
  double area = 0.0;
  if (BetonDesignReinforcement(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), std::fabs(Section.Md),
                               Section.Kryti, Section.Profil, t, b, area, minimum))
    Section.PotrebnaPlocha = area;
  // Run without output so that the verdicts are filled even when neither report is wanted.
  CheckReinforcement(document, Section, nullptr);
  if (Viewer) WriteSectionReport(Index, Section, Viewer, false);
  if (Output) WriteSectionReport(Index, Section, Output, true);
}

// Writes the heading, for the long form also the inputs, and then the check. The check's lines
// exist only while it runs, so it is repeated here with Output set; its inputs are unchanged since
// CheckSection.
void TVoviFaze::WriteSectionReport(std::int32_t, TVoviRez& Section, velt::report::IVeltVystup* Output, bool Long) {
  TVoviBase& document = *GetVoviBase();
  // The printed width has to agree with the 1.0 that CheckReinforcement passes to the check.
  const double b = 1.0, t = document.GetGeometrie().TloustkaKrytu;
  const auto f = [](double V) { return velt::FloatToFixedStr(7, 2, V); };
  WriteOutputHeading(Output, OutText(64) + velt::FloatToFixedStr(5, 2, Section.Hloubka) + OutText(65) +
                                 (Section.Maximum ? OutText(63) : std::string()));
  if (Long) {
    Line(Output, OutText(66));
    Line(Output, OutText(67) + f(Section.Profil) + OutText(68));
    Line(Output, OutText(69) + f(Section.Pocet) + OutText(70));
    Line(Output, OutText(71) + f(Section.Kryti) + OutText(68));
    Line(Output, OutText(72) + f(b) + OutText(73));
    Line(Output, OutText(74) + f(t) + OutText(73));
    if (Section.Md < 0) Line(Output, OutText(76));
    Line(Output, "");
  }
  CheckReinforcement(document, Section, Output);
  Line(Output, "");
}
