/*
 * Reads the load, load case, active field and output field sections into the shared auxiliary and
 * problem records. For most load sections ForEachLoadLine takes the kind word of a line, ReadLine
 * hands the remaining tokens to a lambda that fills a new record, and the record's address is then
 * stored in the nodes, faces or elements listed. Those objects must therefore exist before the
 * loads are read, and the load lists must keep their records in place while they grow. Sections
 * are searched forward only, so the readers have to run in file order unless the stream is
 * repositioned between them.
 */
#include "LoadReader.h"

#include "MaterialReader.h"
#include "MeshReader.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>
#include <cmath>

namespace velt::fesolver {

namespace {

// "history": a list t1, f1, t2, f2, ... becoming the next history slot.
int ReadLoadHistory(Lexer& lexer) {
  // The slot is the index the new history will get, so nothing else may add to the list before the
  // emplace_back below. The list "[0,0,1,1.5]" becomes the pairs (0, 0) and (1, 1.5).
  auto& histories = auxiliary->load_histories;
  const int slot = static_cast<int>(histories.size());
  std::vector<double> values = NextList(lexer);
  if (values.size() % 2 != 0)
    FE_STOP(Format("Function ReadLoadHistory() : history #%d : only even number allowed\n", slot));
  // A time or a factor beyond every number (a value like 1e999) is no load history.
  for (size_t i = 0; i < values.size(); ++i)
    if (!std::isfinite(values[i]))
      FE_STOP(Format("Function ReadLoadHistory() : history #%d : ", slot) +
              Format(i % 2 == 0 ? "time %g is not finite\n" : "factor %g is not finite\n", values[i]));
  LoadHistory& h = histories.emplace_back();
  for (size_t i = 0; i < values.size(); i += 2) h.interval.emplace_back(values[i], values[i + 1]);
  return slot;
}

// What every load line shares: its history (the default one when it names none).
struct LineHistory {
  // -1 means that the line has named no history yet. If it names several, each one takes a slot in
  // the list but the last one read is used.
  int slot = -1;
  void Finish(int& history) {
    if (slot < 0) {
      // Slot 0 serves as the default history, and the flag records that some line relies on it.
      history = 0;
      auxiliary->default_history_used = 1;
    } else {
      history = slot;
    }
  }
};

// On a match this also consumes the value, so the current token is no longer the keyword and the
// caller must not test it further. On false the token is untouched and can be tried against other
// keywords. The array needs room for six values.
bool ForceKeyword(Lexer& lexer, double* value) {
  static const char* const keys[][2] = {{"f1", "fx"}, {"f2", "fy"}, {"f3", "fz"},
                                        {"f4", nullptr}, {"f5", nullptr}, {"f6", nullptr}};
  // The null test comes before the second IsKeyword because that call takes the length of its
  // argument; f4 to f6 have no second name.
  for (int i = 0; i < 6; ++i)
    if (lexer.IsKeyword(keys[i][0]) || (keys[i][1] && lexer.IsKeyword(keys[i][1]))) {
      value[i] = NextReal(lexer);
      return true;
    }
  return false;
}

// Order and duplicates of the input list are kept. Callers assign the result, so a second "nodes"
// on one line replaces the first.
std::vector<Node*> NodeList(Lexer& lexer) {
  std::vector<Node*> nodes;
  for (double v : NextList(lexer)) nodes.push_back(GetNodeByNumber(ToNumber(v)));
  return nodes;
}
std::vector<Element*> ElementList(Lexer& lexer) {
  std::vector<Element*> elements;
  for (double v : NextList(lexer)) elements.push_back(GetElementByNumber(ToNumber(v)));
  return elements;
}
std::vector<FreeElement*> FreeElementList(Lexer& lexer, const char* routine) {
  std::vector<FreeElement*> list;
  for (double v : NextList(lexer)) {
    FreeElement* fe = GetFreeElementByNumber(ToNumber(v));
    // A failed lookup stops the run here, so the callers can use the pointers without a null test.
    // The routine name only serves the message.
    if (!fe) FE_STOP(Format("Function %s() : free element #%d cannot be found ", routine, ToNumber(v)));
    list.push_back(fe);
  }
  return list;
}

// Reads a load line's keywords up to its end: `own` handles the kind's own keywords.
template <class Own>
void ReadLine(Lexer& lexer, int& history, Own own) {
  // For "concentrated fx=10 nodes=[1,2]" the kind word is already consumed; own() sees "fx" and
  // "nodes" and reads their values itself. Tokens it does not know are passed over. The history is
  // written once, after the line end, so it may stand anywhere on the line.
  LineHistory h;
  while (NextOnLine(lexer)) {
    if (lexer.IsKeyword("history"))
      h.slot = ReadLoadHistory(lexer);
    else
      own();
  }
  h.Finish(history);
}

// Reads a section's lines, each introduced by its kind word.
template <class Kind>
void ForEachLoadLine(Lexer& lexer, Kind kind) {
  // kind() is expected to consume the rest of its line. For an unknown kind word it reads nothing,
  // and the next token of the same line is then tried as a kind word.
  for (;;) {
    int mode = lexer.ReadToken();
    if (mode == kEndOfFile) EndOfFile();
    if (mode == kEndOfLine) continue;
    if (lexer.IsKeyword("end")) return;
    kind();
  }
}

void ReserveNodeLoadSlots() {
  // An empty list gets a blank record at index 0, so loads from the file start at index 1. This
  // must happen before the first load is added; lists already filled are left alone.
  Auxiliary& a = *auxiliary;
  if (a.forceddisplacements.empty()) a.forceddisplacements.emplace_back();
  if (a.temperatures.empty()) a.temperatures.emplace_back();
  if (a.porepressures.empty()) a.porepressures.emplace_back();
  if (a.k0gravity.empty()) a.k0gravity.emplace_back();
}

}  // namespace

void ReadLoadNodes(Lexer& lexer) {
  // Without this test a file that has no such section would stop the run in FindSection.
  if (!auxiliary->counts.load_nodes) return;
  lexer.FindSection("load-nodes");
  ReserveNodeLoadSlots();
  Auxiliary& a = *auxiliary;
  ForEachLoadLine(lexer, [&] {
    std::vector<Node*> nodes;
    if (lexer.IsKeyword("concentrated")) {
      VectorLoad& load = a.nodeconcforces.emplace_back();
      ReadLine(lexer, load.history, [&] {
        // ForceKeyword goes first; once it has taken a force, the word held is the number, and the
        // short circuit keeps it from being tested as "nodes".
        if (!ForceKeyword(lexer, load.value) && lexer.IsKeyword("nodes")) nodes = NodeList(lexer);
      });
      // A node holds one pointer per load kind, so a later line naming the same node replaces the
      // earlier load instead of adding to it.
      for (Node* n : nodes) n->concentrated = &load;
    } else if (lexer.IsKeyword("forceddisp")) {
      VectorLoad& load = a.forceddisplacements.emplace_back();
      ReadLine(lexer, load.history, [&] {
        static const char* const keys[] = {"u1", "u2", "u3", "u4", "u5", "u6"};
        // The return leaves the lambda as soon as a component is read, since the current token is
        // then its value and no longer a keyword.
        for (int i = 0; i < 6; ++i)
          if (lexer.IsKeyword(keys[i])) return void(load.value[i] = NextReal(lexer));
        if (lexer.IsKeyword("nodes")) nodes = NodeList(lexer);
      });
      for (Node* n : nodes) n->forced_disp = &load;
    } else if (lexer.IsKeyword("temperature")) {
      TemperatureLoad& load = a.temperatures.emplace_back();
      ReadLine(lexer, load.history, [&] {
        if (lexer.IsKeyword("t"))
          load.t = NextReal(lexer);
        else if (lexer.IsKeyword("gt"))
          load.gt = NextReal(lexer);
        else if (lexer.IsKeyword("nodes"))
          nodes = NodeList(lexer);
      });
      for (Node* n : nodes) n->temperature = &load;
    } else if (lexer.IsKeyword("porepressure") || lexer.IsKeyword("k0gravity")) {
      // Word() can be compared directly because IsKeyword has just lowered it in place. The answer
      // is kept in a variable since ReadLine overwrites the word.
      const bool pore = lexer.Word() == "porepressure";
      ScalarLoad& load = pore ? a.porepressures.emplace_back() : a.k0gravity.emplace_back();
      ReadLine(lexer, load.history, [&] {
        if (lexer.IsKeyword(pore ? "p" : "stress"))
          load.value = NextReal(lexer);
        else if (lexer.IsKeyword("nodes"))
          nodes = NodeList(lexer);
      });
      for (Node* n : nodes) (pore ? n->porepressure : n->k0gravity) = &load;
    }
  });
}

void ReadLoadFaces(Lexer& lexer) {
  if (!auxiliary->counts.load_faces) return;
  lexer.FindSection("load-faces");
  Auxiliary& a = *auxiliary;
  ForEachLoadLine(lexer, [&] {
    std::vector<Face*> faces;
    // Unlike the node lists, faces are appended, so several "faces" entries on one line add up.
    auto face_list = [&] {
      for (double v : NextList(lexer)) faces.push_back(GetFaceByNumber(ToNumber(v)));
    };
    if (lexer.IsKeyword("concentrated")) {
      PointLoad& load = a.faceconcforces.emplace_back();
      ReadLine(lexer, load.history, [&] {
        if (ForceKeyword(lexer, load.value)) return;
        if (lexer.IsKeyword("x"))
          load.x = NextReal(lexer);
        else if (lexer.IsKeyword("y"))
          load.y = NextReal(lexer);
        else if (lexer.IsKeyword("z"))
          load.z = NextReal(lexer);
        else if (lexer.IsKeyword("faces"))
          face_list();
      });
      // Point loads accumulate on a face, whereas the distributed load below is a single pointer
      // that the last line wins.
      for (Face* f : faces) f->cforces.push_back(&load);
    } else if (lexer.IsKeyword("distributed")) {
      DistributedLoad& load = a.distributed.emplace_back();
      ReadLine(lexer, load.history, [&] {
        if (lexer.IsKeyword("intensity")) {
          if (!load.value.empty())
            Log().Error(Format("You tried to allocate not NULL variable %s in file %s line %d\n",
                               "distributed->value", SourceName(__FILE__), __LINE__));
          std::vector<double> v = NextList(lexer);
          load.value.clear();
          // Values are stored as triples, and the parity of the count picks the input layout.
          // "[1,2,3,4]" is two pairs, stored as 1, 2, 0, 3, 4, 0; "[1,2,3]" is one triple, stored
          // as it stands.
          if (v.size() % 2 == 0) {
            for (size_t i = 0; i < v.size(); i += 2) load.value.insert(load.value.end(), {v[i], v[i + 1], 0.0});
          } else {
            for (size_t i = 0; i + 2 < v.size(); i += 3) load.value.insert(load.value.end(), {v[i], v[i + 1], v[i + 2]});
          }
        } else if (lexer.IsKeyword("faces")) {
          face_list();
        }
      });
      for (Face* f : faces) f->distributed = &load;
    }
  });
}

void ReadLoadElements(Lexer& lexer) {
  if (!auxiliary->counts.load_elements) return;
  lexer.FindSection("load-elements");
  Auxiliary& a = *auxiliary;
  const int model = problem->model;
  ForEachLoadLine(lexer, [&] {
    std::vector<Element*> elements;
    std::vector<FreeElement*> free;
    if (lexer.IsKeyword("concentrated")) {
      PointLoad& load = a.elemconcforces.emplace_back();
      ReadLine(lexer, load.history, [&] {
        if (ForceKeyword(lexer, load.value)) return;
        if (lexer.IsKeyword("x"))
          load.x = NextReal(lexer);
        else if (lexer.IsKeyword("y"))
          load.y = NextReal(lexer);
        else if (lexer.IsKeyword("z"))
          load.z = NextReal(lexer);
        else if (lexer.IsKeyword("elements"))
          elements = ElementList(lexer);
      });
      for (Element* e : elements) e->cforces.push_back(&load);
    } else if (lexer.IsKeyword("gravity") || lexer.IsKeyword("elementunloading") ||
               lexer.IsKeyword("elementunloading_totalstress")) {
      // A copy is needed, because Word() returns a reference to the lexer's buffer and ReadLine
      // changes that with each token.
      const std::string kind = lexer.Word();
      // Gravity and both unloading kinds share this list; what tells them apart is the element
      // pointer that is set after the line.
      ScalarLoad& load = a.gravityloads.emplace_back();
      ReadLine(lexer, load.history, [&] {
        if (lexer.IsKeyword("rho"))
          load.value = NextReal(lexer);
        else if (lexer.IsKeyword("elements"))
          elements = ElementList(lexer);
        else if (kind == "elementunloading" && lexer.IsKeyword("freeelements"))
          free = FreeElementList(lexer, "ReadElementUnloading");
      });
      for (Element* e : elements) {
        if (kind == "gravity") {
          e->gravity = &load;
        } else {
          e->unloading = &load;
          if (kind == "elementunloading_totalstress") e->flags |= kTotalStressUnloading;
        }
      }
      for (FreeElement* fe : free) fe->unloading = &load;
    } else if (lexer.IsKeyword("stress")) {
      VectorLoad& load = a.istresses.emplace_back();
      ReadLine(lexer, load.history, [&] {
        // The position in the table is the index in load.value, and it differs between the two:
        // sxy goes to value[2] for models 5 and 3, but to value[5] for model 6. Other models read
        // no component, though the listed elements are still linked.
        static const char* const plane[] = {"sxx", "syy", "sxy", "szz"};
        static const char* const solid[] = {"sxx", "syy", "szz", "syz", "sxz", "sxy"};
        if (model == 5 || model == 3) {
          for (int i = 0; i < 4; ++i)
            if (lexer.IsKeyword(plane[i])) return void(load.value[i] = NextReal(lexer));
        } else if (model == 6) {
          for (int i = 0; i < 6; ++i)
            if (lexer.IsKeyword(solid[i])) return void(load.value[i] = NextReal(lexer));
        }
        if (lexer.IsKeyword("elements"))
          elements = ElementList(lexer);
        else if (lexer.IsKeyword("freeelements"))
          free = FreeElementList(lexer, "ReadElementStress");
      });
      for (Element* e : elements) e->istress = &load;
      for (FreeElement* fe : free) fe->istress = &load;
    }
  });
}

void ReadLoadExcavations(Lexer& lexer) {
  if (!auxiliary->counts.load_excavations) return;
  lexer.FindSection("load-excavations");
  ForEachLoadLine(lexer, [&] {
    // The word that opens the line is the excavation number itself, not a kind; text without
    // leading digits parses as 0.
    const int number = ParseInteger(lexer.Word());
    Excavation* excavation = GetOrAddExcavation(number);
    // Records found before stay valid: the list is not resized while the line is read.
    LineHistory h;
    while (NextOnLine(lexer)) {
      if (lexer.IsKeyword("history")) {
        h.slot = ReadLoadHistory(lexer);
      } else if (lexer.IsKeyword("fraction")) {
        excavation->fraction = NextReal(lexer);
      } else if (lexer.IsKeyword("rho")) {
        const double rho = NextReal(lexer);
        // Each rho belongs to the element list right behind it, so one line can hold several pairs
        // with different values. A line end here leaves an empty word and stops the run through
        // the test below.
        if (lexer.ReadToken() == kEndOfFile) EndOfFile();
        if (!lexer.IsKeyword("elements"))
          FE_STOP(Format("Function ReadLoadExcavations() : keyword \"elements\" expected instead of \"%s\" ",
                         lexer.Word().c_str()));
        std::vector<int> numbers;
        // The lookup result is dereferenced at once, so it has to be a valid element for each
        // number in the list.
        for (double v : NextList(lexer)) numbers.push_back(GetElementByNumber(ToNumber(v))->number);
        AddExcavatedElements(*excavation, numbers, rho);
      }
    }
    h.Finish(excavation->history);
  });
}

void ReadLoadCases(Lexer& lexer) {
  // There is no count test here, so the section is mandatory: without the heading the run stops.
  lexer.FindSection("loads");
  Problem& p = *problem;
  p.loadcases.clear();
  static const char* const k2d[] = {"exx", "eyy", "exy", "ezz"};
  static const char* const s2d[] = {"sxx", "syy", "sxy", "szz"};
  static const char* const k3d[] = {"exx", "eyy", "ezz", "eyz", "exz", "exy"};
  static const char* const s3d[] = {"sxx", "syy", "szz", "syz", "sxz", "sxy"};
  for (;;) {
    int mode = lexer.ReadToken();
    if (mode == kEndOfFile) EndOfFile();
    if (mode == kEndOfLine) continue;
    if (lexer.IsKeyword("end")) break;
    LoadCase& lc = p.loadcases.emplace_back();
    LineHistory h;
    // The first token of the line is tested like every other.
    bool first = true;
    // A load case has no kind word, so the token already read is part of its data. While first is
    // true, NextOnLine is not called and that token is not lost.
    while (first || NextOnLine(lexer)) {
      first = false;
      if (lexer.IsKeyword("history")) {
        h.slot = ReadLoadHistory(lexer);
        continue;
      }
      // For model 5, "exx=0.01 syy=5" sets strain[0] and stress[1]. Models other than 5 and 6 get
      // a count of 0: their lines still add a load case, but no component is read.
      const int count = p.model == 5 ? 4 : p.model == 6 ? 6 : 0;
      const char* const* strains = p.model == 5 ? k2d : k3d;
      const char* const* stresses = p.model == 5 ? s2d : s3d;
      for (int i = 0; i < count; ++i) {
        if (lexer.IsKeyword(strains[i])) {
          lc.strain[i] = NextReal(lexer);
          break;
        }
        if (lexer.IsKeyword(stresses[i])) {
          lc.stress[i] = NextReal(lexer);
          break;
        }
      }
    }
    h.Finish(lc.history);
    // periodic 1 sets all six flags to 0 and periodic 2 sets them to 1; with other values the
    // flags keep what the new record started with.
    const int flag = p.periodic == 1 ? 0 : p.periodic == 2 ? 1 : -1;
    if (flag >= 0) std::fill(lc.flags, lc.flags + 6, flag);
  }
  p.num_loadcases = static_cast<int>(p.loadcases.size());
}

void ReadActiveFields(Lexer& lexer) {
  lexer.FindSection("active-fields");
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  // These two lists start afresh, while the element, free element and boundary node lists of the
  // problem are appended to below; print_nodes is replaced.
  a.multi_nodes.clear();
  a.subst_nodes.clear();
  // Lines have no meaning in this section: a line end has an empty word, matches no keyword and
  // falls through to the read at the bottom of the loop. mode is updated with each lookahead below
  // so that the end of the file is noticed on the next pass.
  int mode = lexer.ReadToken();
  for (;;) {
    if (mode == kEndOfFile) EndOfFile();
    if (lexer.IsKeyword("end")) break;
    bool reread = false;  // the next token was read as part of this one and is tested anew
    if (lexer.IsKeyword("crack_faces") || lexer.IsKeyword("crack_path")) {
      if (lexer.IsKeyword("crack_path")) a.crack_path = 1;
      std::vector<double> v = NextList(lexer);
      if (v.size() % 2 != 0)
        FE_STOP(Format("Function ReadSolutionParameters() : num_crack_faces must be %s ", "even"));
      a.num_crack_faces = static_cast<int>(v.size() / 2);
      a.icrack_face_ids.clear();
      a.icrack_pos.clear();
      for (size_t i = 0; i < v.size(); i += 2) {
        a.icrack_face_ids.push_back(ToNumber(v[i]));
        // The position is held strictly between 0 and 1: an input of 0 is stored as 0.000001 and 1
        // as 0.999999.
        a.icrack_pos.push_back(std::clamp(v[i + 1], 0.000001, 0.999999));
      }
    } else if (lexer.IsKeyword("materials")) {
      a.crack_materials.clear();
      // One name fewer than there are crack faces is read, so four faces take three names. The
      // face list must have been read before this keyword. Names are taken untested, which keeps
      // their case.
      for (int i = 0; i + 1 < a.num_crack_faces; ++i) {
        if (lexer.ReadToken() == kEndOfFile) EndOfFile();
        a.crack_materials.push_back(GetMaterialByName(lexer.Word()));
      }
    }
    if (lexer.IsKeyword("boundary")) {
      mode = lexer.ReadToken();
      if (lexer.IsKeyword("nodes")) {
        for (Node* n : NodeList(lexer)) {
          n->flags |= kNodeBoundary;
          p.boundary_nodes.push_back(n);
        }
      } else {
        reread = true;
      }
    }
    if (!reread && lexer.IsKeyword("active")) {
      mode = lexer.ReadToken();
      if (lexer.IsKeyword("elements")) {
        for (Element* e : ElementList(lexer)) {
          e->flags |= kElementActive;
          p.elements.push_back(e);
        }
      } else if (lexer.IsKeyword("freeelements")) {
        for (FreeElement* fe : FreeElementList(lexer, "ReadActiveFields")) {
          fe->flags |= kFreeActive;
          p.freeelements.push_back(fe);
        }
      } else if (lexer.IsKeyword("freeelementsets")) {
        for (double v : NextList(lexer)) {
          FreeElementSet* set = GetFreeElementSetByNumber(ToNumber(v));
          if (!set) FE_STOP(Format("Function ReadActiveFields() : free element set #%d cannot be found ", ToNumber(v)));
          set->flags |= kFreeActive;
          p.freeelementsets.push_back(set);
        }
      } else {
        reread = true;
      }
    }
    if (!reread && lexer.IsKeyword("print")) {
      mode = lexer.ReadToken();
      if (lexer.IsKeyword("nodes"))
        p.print_nodes = NodeList(lexer);
      else
        reread = true;
    }
    // Going round without reading keeps the lookahead token. In "active hinge=[1,0]" the word
    // after "active" is no list keyword, so "hinge" is tested from the top as a keyword of its
    // own.
    if (reread) continue;
    if (lexer.IsKeyword("multi_node")) {
      std::vector<Node*> group = NodeList(lexer);
      // Sorting inside the group makes the comparison between groups at the end independent of the
      // order in the file.
      std::sort(group.begin(), group.end(), [](Node* x, Node* y) { return x->number < y->number; });
      a.multi_nodes.push_back(group);
    } else if (lexer.IsKeyword("substitute_node")) {
      std::vector<double> v = NextList(lexer);
      if (v.size() != 2) FE_STOP(Format("Function ReadSubstNode() : num_nodes = %d is invalid ", static_cast<int>(v.size())));
      // The pair is stored the other way round: "[3,7]" becomes node 7 first, node 3 second.
      a.subst_nodes.emplace_back(GetNodeByNumber(ToNumber(v[1])), GetNodeByNumber(ToNumber(v[0])));
    } else if (lexer.IsKeyword("new_beam_elements")) {
      for (Element* e : ElementList(lexer)) p.new_beam_elements.push_back(e);
    } else if (lexer.IsKeyword("new_contact_elements")) {
      for (Element* e : ElementList(lexer)) p.new_contact_elements.push_back(e);
    } else if (lexer.IsKeyword("new_solid_elements")) {
      for (Element* e : ElementList(lexer)) p.new_solid_elements.push_back(e);
    } else if (lexer.IsKeyword("hinge")) {
      std::vector<double> tags = NextList(lexer);
      if (tags.size() != 2) FE_STOP(Format("Function ReadHinge() : num_tags = %d is invalid ", static_cast<int>(tags.size())));
      // FindMode passes over line ends, so "elements" may stand on a later line. With "hinge=[1,0]
      // elements=[4]" element 4 gets kHingeFirst, and its other hinge bit is left as it was.
      lexer.FindMode(kWord);
      if (!lexer.IsKeyword("elements"))
        FE_STOP(Format("Function ReadHinge() : keyword elements expected instead of %s", lexer.Word().c_str()));
      for (Element* e : ElementList(lexer)) {
        if (tags[0] != 0) e->flags |= kHingeFirst;
        if (tags[1] != 0) e->flags |= kHingeSecond;
      }
    }
    mode = lexer.ReadToken();
  }
  // The nodes, faces and free nodes of the active elements are active.
  for (Element* e : p.elements) {
    // This runs after "end", when the element list is complete. Nodes and faces shared by elements
    // are flagged repeatedly, which changes nothing since the bit is only or-ed in.
    for (Node* n : e->node) n->flags |= kNodeActive;
    for (Face* f : e->face) f->flags |= 1;
  }
  for (FreeElement* fe : p.freeelements)
    for (FreeNode* fn : fe->freenode) fn->flags |= 1;
  if (a.num_multi_nodes == 0)
    std::sort(a.multi_nodes.begin(), a.multi_nodes.end(), [](const auto& x, const auto& y) {
      // Groups are ordered by the first position where their node numbers differ, so {1,9} comes
      // before {2,3}. When num_multi_nodes is not zero, the groups stay in file order.
      const size_t n = std::min(x.size(), y.size());
      for (size_t i = 0; i < n; ++i)
        if (x[i]->number != y[i]->number) return x[i]->number < y[i]->number;
      return false;
    });
}

void ReadOutputFields(Lexer& lexer) {
  lexer.FindSection("output-fields");
  Problem& p = *problem;
  p.output_fields.clear();
  for (;;) {
    int mode = lexer.ReadToken();
    if (mode == kEndOfFile) EndOfFile();
    if (mode == kEndOfLine) continue;
    if (lexer.IsKeyword("end")) return;
    // The index in this table is the code stored in output_fields, so "stress" is stored as 1;
    // reordering the names would change the codes.
    static const char* const fields[] = {"strain", "stress", "strain-plastic", "strain-creep"};
    for (int i = 0; i < 4; ++i)
      if (lexer.IsKeyword(fields[i])) {
        p.output_fields.push_back(i);
        break;
      }
    // Only the first word of a line is tested and the rest is skipped, so each field needs a line
    // of its own. Unknown names are ignored.
    lexer.FindMode(kEndOfLine);
  }
}

}  // namespace velt::fesolver
