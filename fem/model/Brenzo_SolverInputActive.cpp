// The writer's active-fields section: which parts of the common mesh take part in the stage, the
// node groups that act as one node, the nodes that take over from others when the activity
// changes, and the hinges of beam elements.

#include "Brenzo_Base.h"
#include "Brenzo_SolverInputParts.h"

#include <cmath>

namespace velt::fem {

namespace {

[[noreturn]] void Raise(std::int32_t Code, const char* Text = nullptr) { RaiseInternalError(kBrenzoBaseUnit, Code, Text); }

// Compares each axis on its own with a strict tolerance of 1e-6, so coordinates 0.0000005 apart
// still match. The hinge code needs this because it finds a beam's ends among the mesh nodes by
// position, not by index.
bool Same(const TXYPt& A, const TXYPt& B) { return std::fabs(A.X - B.X) < 1e-6 && std::fabs(A.Y - B.Y) < 1e-6; }

void Append(std::vector<std::int32_t>& To, const std::vector<std::int32_t>& From) { To.insert(To.end(), From.begin(), From.end()); }

}  // namespace

void TSolverInputWriter::ActiveFields() {
  // Free elements and free-element sets.
  std::vector<std::int32_t> free, sets;
  for (std::int32_t i = S.Kotvy->GetBaseIndex(); i <= S.Kotvy->GetLastIndex(); ++i) {
    const TBrenzoKotva& a = *S.Kotvy->GetItem(i);
    // An item is listed when it has no copy in the previous stage or when that copy's Stav0 is 2.
    // One carried over with another Stav0 goes into neither list.
    const bool fresh = !a.Predchozi || a.Predchozi->Stav0 == 2;
    if (!fresh) continue;
    // For kind 1 the kKotva items stay out of the list, because PrepareLoads turns to
    // KotvyNaZatizeni for that kind. The 102 must agree with the call in LoadElements that unloads
    // removed items, so that both name the same elements.
    if (!(Kind == 1 && a.Druh == TBrenzoKotva::kKotva)) Append(free, AnchorFreeElements(a, 102));
    if (a.Druh == TBrenzoKotva::kGeovyztuha) sets.push_back(a.CisloReseni);
  }
  if (!free.empty()) L(" active freeelements=[" + JoinNumbers(free) + "]");
  if (!sets.empty()) L(" active freeelementsets=[" + JoinNumbers(sets) + "]");

  // Active elements.
  std::string active;
  // Skipping empty text keeps doubled commas out of the list. Ranges and single numbers share one
  // string, for example "1-40" followed by "57,58" gives "1-40,57,58".
  auto add = [&active](const std::string& Text) {
    if (Text.empty()) return;
    active += (active.empty() ? "" : ",") + Text;
  };
  for (std::int32_t r = 0; r < RegionCount(); ++r) {
    if (RegionActive(S, r))
      add(RegionRange(r));
    else
      Message(1, "Oblast č. " + std::to_string(r + 1) + " není aktivní pro výpočet!");
  }
  std::string text;
  std::int32_t code = 0;
  for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
    if (!beam.Aktivni) {
      Message(1, "Nosník č. " + std::to_string(i - S.DediraySit->GetBaseIndex() + 1) + " není aktivní pro výpočet!");
      continue;
    }
    // The three calls walk the same KorigUseky and return one entry per mesh line, even an empty
    // one, so index p is valid in all three.
    const auto beams = Parts(beam, 0), left = Parts(beam, 1), right = Parts(beam, 2);
    for (std::size_t p = 0; p < beams.size(); ++p) {
      add(JoinIndexes(beams[p]));
      for (const std::int32_t side : {1, 0}) {
        // The check comes before the contact flags: if it returns a text, the user gets the
        // message and the contact elements of that side stay inactive even when the flag is set.
        // Side 1 is left, side 0 right.
        S.CheckDediraSit(beam, side, text, code);
        if (!text.empty())
          Message(code, text);
        else if (side == 1 ? beam.KontaktVlevo : beam.KontaktVpravo)
          add(JoinIndexes(side == 1 ? left[p] : right[p]));
      }
    }
  }
  for (std::int32_t i = S.KontaktySit->GetBaseIndex(); i <= S.KontaktySit->GetLastIndex(); ++i) {
    const TBrenzo_Kontakt& contact = *S.KontaktySit->GetItem(i);
    S.CheckKontaktSit(contact, text);
    if (!text.empty())
      Message(2, text);
    else if (contact.Aktivni)
      add(JoinIndexes(AllParts(contact, 1)));
    else
      Message(1, "Kontakt č. " + std::to_string(i - S.KontaktySit->GetBaseIndex() + 1) + " není aktivní pro výpočet!");
  }
  if (!active.empty()) L(" active elements=[" + active + "]");

  // Contact elements that start to act in this stage.
  if (!First) {
    for (std::int32_t i = S.KontaktySit->GetBaseIndex(); i <= S.KontaktySit->GetLastIndex(); ++i) {
      const TBrenzo_Kontakt& contact = *S.KontaktySit->GetItem(i);
      S.CheckKontaktSit(contact, text);
      const bool before = contact.Predchozi && contact.Predchozi->Aktivni;
      if (text.empty() && contact.Aktivni && !before)
        L(" new_contact_elements=[" + JoinIndexes(AllParts(contact, 1)) + "]");
    }
    for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
      const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
      // This is tested before Aktivni, so an inactive beam must also have exactly one mesh line.
      // It runs only for stages after the first.
      if (!beam.KorigUseky || beam.KorigUseky->GetCount() != 1)
        Raise(88, "Korigovanému nosníku musí odpovídat jediná linie sítě!");
      const TBrenzo_DediraPrvek* prev = beam.Predchozi;
      if (!beam.Aktivni) continue;
      for (const std::int32_t side : {1, 0}) {
        S.CheckDediraSit(beam, side, text, code);
        const bool on = side == 1 ? beam.KontaktVlevo : beam.KontaktVpravo;
        if (!text.empty() || !on) continue;
        // Contact on a side is new if the beam has no previous copy, if that copy was inactive, or
        // if it had no contact on this side.
        bool fresh = !prev || !prev->Aktivni;
        if (!fresh) fresh = !(side == 1 ? prev->KontaktVlevo : prev->KontaktVpravo);
        if (fresh) L(" new_contact_elements=[" + JoinIndexes(AllParts(beam, side == 1 ? 1 : 2)) + "]");
      }
    }
  }

  // Node groups and substitutions.
  TArrOfBoolean regions;
  TQMKAktivitaLinieArr lines;
  D.BuildActivity(S.GetFazeIndex(), regions, lines);
  if (auto groups = M.StageNodeGroups(regions, lines))
    for (const TIntArray& group : groups->Skupiny) L(" multi_node=[" + JoinIndexes(group) + "]");
  if (!First) {
    TArrOfBoolean prevRegions;
    TQMKAktivitaLinieArr prevLines;
    D.BuildActivity(Prev->GetFazeIndex(), prevRegions, prevLines);
    TParBoduArray pairs;
    // The arguments are not in pairs: previous regions, result, current lines, current regions,
    // previous lines. Both region arrays have the same type, as do both line arrays, so a swap
    // would compile without complaint.
    M.StageSubstituteNodes(prevRegions, pairs, lines, regions, prevLines);
    for (const TNodePair& pair : pairs)
      L(" substitute_node=[" + std::to_string(pair.B + 1) + "," + std::to_string(pair.A + 1) + "]");
  }

  // Hinges of the beam elements.
  for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
    if (!beam.Aktivni) continue;
    const auto beams = Parts(beam, 0);
    if (beams.empty()) continue;
    // Ulozeni 1 puts a hinge at the start, 2 at the end, 3 at both, and other values at neither.
    const std::int32_t startHinge = beam.Ulozeni == 1 || beam.Ulozeni == 3 ? 1 : 0;
    const std::int32_t endHinge = beam.Ulozeni == 2 || beam.Ulozeni == 3 ? 1 : 0;
    const TXYPt start = beam.GetStartPoint(), end = beam.GetEndPoint();
    std::vector<std::int32_t> byCode[4];
    const auto& part = beams.front();
    for (std::int32_t element : part) {
      if (element < 0 || element >= static_cast<std::int32_t>(M.Elements.size())) Raise(96);
      const TPrvek& e = M.Elements[static_cast<std::size_t>(element)];
      std::int32_t a = 0, b = 0;
      // The element's own end nodes, in its order: the solver reads the hinge pair in that order.
      if (e.Nodes.size() >= 2) {
        const TXYPt& n1 = M.MeshNodes[static_cast<std::size_t>(e.Nodes[0])];
        const TXYPt& n2 = M.MeshNodes[static_cast<std::size_t>(e.Nodes[1])];
        const bool touches = Same(n1, start) || Same(n1, end) || Same(n2, start) || Same(n2, end);
        if (!touches) {
        } else if (part.size() == 1) {
          // A lone element carries both beam ends, so both values are set here. If the mesh runs
          // it from end to start, the pair is swapped to follow the element's own node order.
          if (Same(n1, start))
            a = startHinge, b = endHinge;
          else
            a = endHinge, b = startHinge;
        } else if (Same(n1, start)) {
          a = startHinge;
        } else if (Same(n2, start)) {
          b = startHinge;
        } else if (Same(n1, end)) {
          a = endHinge;
        } else {
          b = endHinge;
        }
      }
      // The pair is packed into an index for byCode and words, so the order of words must follow
      // it: a=0, b=1 gives 2, which is " hinge=[0,1]". Elements that touch neither beam end keep 0
      // and are still written, as [0,0].
      const std::int32_t hinge = a + 2 * b;
      if (hinge < 0 || hinge > 3) Raise(96);
      byCode[hinge].push_back(element);
    }
    static const char* const words[4] = {" hinge=[0,0] elements=[", " hinge=[1,0] elements=[", " hinge=[0,1] elements=[",
                                         " hinge=[1,1] elements=["};
    for (std::int32_t c = 0; c < 4; ++c)
      if (!byCode[c].empty()) L(words[c] + JoinIndexes(byCode[c]) + "]");
  }
}

}  // namespace velt::fem
