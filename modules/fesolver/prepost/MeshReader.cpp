/*
 * Builds the mesh held in auxiliary from the solver input. SoftInput passes over the file first
 * and records how many lines each section has or whether it is there; the Read functions then go
 * to their sections and use those counts. Objects refer to each other by pointers found by number,
 * so nodes have to be read before faces, both before elements, and free nodes before free elements
 * and their sets. The type sections come after the objects they assign definitions to. Damaged
 * input, such as a short section or an object with too few nodes, stops the run.
 */
#include "MeshReader.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>
#include <deque>

namespace velt::fesolver {

std::vector<double> NextList(Lexer& lexer) {
  lexer.FindMode(kValue);
  return ReadValues(lexer.Word(), ObjectCount());
}

namespace {

// Skips a section's lines up to its "end".
void SkipSection(Lexer& lexer) {
  for (;;) {
    if (lexer.ReadToken() == kEndOfFile) EndOfFile();
    // Only a plain word can close the section; a string token that reads "end" does not.
    if (lexer.Mode() == kWord && lexer.IsKeyword("end")) return;
  }
}

// The side length of the transformation matrix in ReadElements: 1, 2 or 3, so "trans" must bring
// 1, 4 or 9 values.
int Dimension() {
  switch (problem->model) {
    case 2: return 1;
    case 3:
    case 5: return 2;
    default: return 3;
  }
}

// The records of one section, as its lines are read. The counting pass counts every line of a
// section, so a run of blank lines can announce far more records than the file holds, and a
// section that ends before its count is a damaged input. The records grow in small blocks as
// their lines are read and then move into one block of exactly their number, sorted by number: no
// block is larger than the lines read need (a doubling vector's last block could be twice that,
// half a gigabyte for a million nodes).
template <class T>
class SectionRecords {
 public:
  // Keeps the pointer to what, not a copy, so the text must outlive the object; the callers pass
  // literals.
  SectionRecords(int count, const char* what) : count_(count), what_(what) {}

  // Moves to the next line's first word and opens a record for it. That word stays the current
  // token, and the caller parses the object's number from it. The returned reference stays valid
  // while more records are added, since a deque does not move its elements when it grows at the
  // end.
  T& Next(Lexer& lexer) {
    lexer.FindMode(kWord);
    if (lexer.IsKeyword("end"))
      FE_STOP(Format("Function Read%s() : ", what_) + Format("the section ends after %d ", static_cast<int>(read_.size())) +
              Format("of %d lines ", count_));
    return read_.emplace_back();
  }

  void MoveTo(std::vector<T>& records) {
    // Swapping with an empty vector frees the old storage before the new block is reserved;
    // clear() would keep it.
    std::vector<T>().swap(records);
    records.reserve(read_.size());
    // Each block goes as soon as its records have moved.
    while (!read_.empty()) {
      records.push_back(std::move(read_.front()));
      read_.pop_front();
    }
    // Records with the same number keep their file order. Sorting moves records, so pointers to
    // them may be taken only after this.
    std::stable_sort(records.begin(), records.end(), [](const T& a, const T& b) { return a.number < b.number; });
  }

 private:
  std::deque<T> read_;
  int count_;
  const char* what_;
};

}  // namespace

// The bound grows while free objects are being added, because their number is taken from the
// arrays and not from the counting pass. With 100 nodes, 40 faces, 60 elements and no free objects
// it is 201. The sum is made in long long so that large counts cannot overflow an int.
long long ObjectCount() {
  const SectionCounts& c = auxiliary->counts;
  return static_cast<long long>(c.nodes) + c.faces + c.elements +
         static_cast<long long>(auxiliary->freenodes.size() + auxiliary->freeelements.size()) + 1;
}

// Headings are recognised in whatever order the sections come. For the load and free-object
// sections only their presence is noted, and their lines are skipped; the others of interest are
// counted by line.
void SoftInput(Lexer& lexer) {
  SectionCounts& c = auxiliary->counts;
  // Sections whose lines name nodes or elements themselves are passed over whole, so that their
  // keywords are not taken for headings.
  static const char* const kSkipped[] = {
      "constrainttypes", "materials", "constraints", "loads", "active-fields", "solver-general-parameters", "solver-method-parameters",
      "solver-linesearch-parameters", "solver-plasticity-parameters"};
  for (;;) {
    int mode = lexer.ReadToken();
    if (mode == kEndOfFile) return;
    if (mode != kWord) continue;
    if (lexer.IsKeyword("nodes")) {
      c.nodes = lexer.CountLines();
    } else if (lexer.IsKeyword("faces")) {
      c.faces = lexer.CountLines();
    } else if (lexer.IsKeyword("elements")) {
      c.elements = lexer.CountLines();
    } else if (lexer.IsKeyword("materialtypes")) {
      c.materialtypes = lexer.CountLines();
    } else if (lexer.IsKeyword("output-fields")) {
      c.output_fields = lexer.CountLines();
    } else if (lexer.IsKeyword("load-nodes")) {
      c.load_nodes = true;
      SkipSection(lexer);
    } else if (lexer.IsKeyword("load-faces")) {
      c.load_faces = true;
      SkipSection(lexer);
    } else if (lexer.IsKeyword("load-elements")) {
      c.load_elements = true;
      SkipSection(lexer);
    } else if (lexer.IsKeyword("load-excavations")) {
      c.load_excavations = true;
      SkipSection(lexer);
    } else if (lexer.IsKeyword("facetypes")) {
      c.facetypes = lexer.CountLines();
    } else if (lexer.IsKeyword("freenodes")) {
      c.freenodes = true;
      SkipSection(lexer);
    } else if (lexer.IsKeyword("freeelements")) {
      c.freeelements = true;
      SkipSection(lexer);
    } else if (lexer.IsKeyword("freeelementsets")) {
      c.freeelementsets = true;
      SkipSection(lexer);
    } else if (lexer.IsKeyword("elemtypes")) {
      // A line count would not do here, because element types and free element types go into
      // separate arrays. Each "type" is counted by the kind of its name: two element types and one
      // free type give elemtypes 2 and felemtypes 1.
      for (;;) {
        if (lexer.ReadToken() == kEndOfFile) EndOfFile();
        if (lexer.IsKeyword("end")) break;
        if (!lexer.IsKeyword("type")) continue;
        lexer.FindMode(kValue);
        if (IsElementTypeName(lexer.Word())) {
          ++c.elemtypes;
        } else {
          // The definition filled here is discarded; ReadElemTypes fills the lasting one.
          ElementDefinition probe;
          GetFreeElementDefinitionByName(probe, lexer.Word(), 1);
          ++c.felemtypes;
        }
      }
    } else {
      for (const char* heading : kSkipped)
        if (lexer.IsKeyword(heading)) {
          SkipSection(lexer);
          break;
        }
    }
  }
}

// A mesh without nodes stops the run, while ReadFaces simply returns when there are no faces.
void ReadNodes(Lexer& lexer) {
  const int count = auxiliary->counts.nodes;
  lexer.FindSection("nodes");
  if (count == 0) FE_STOP(Format("Function ReadNodes(): num_nodes = %d ", count));
  SectionRecords<Node> nodes(count, "Nodes");
  for (int i = 0; i < count; ++i) {
    Node& node = nodes.Next(lexer);
    node.number = ParseInteger(lexer.Word());
    // The per-node arrays get one entry for each unknown the problem allows at a node, so
    // max_node_dofs has to be set before the nodes are read.
    node.ID.assign(problem->max_node_dofs, -2);
    node.u.assign(problem->max_node_dofs, 0.0);
    node.du.assign(problem->max_node_dofs, 0.0);
    while (NextOnLine(lexer)) {
      if (lexer.IsKeyword("x"))
        node.x = NextReal(lexer);
      else if (lexer.IsKeyword("y"))
        node.y = NextReal(lexer);
      else if (lexer.IsKeyword("z"))
        node.z = NextReal(lexer);
    }
  }
  nodes.MoveTo(auxiliary->nodes);
}

void ReadFaces(Lexer& lexer) {
  const int count = auxiliary->counts.faces;
  if (count == 0) return;
  lexer.FindSection("faces");
  SectionRecords<Face> faces(count, "Faces");
  for (int i = 0; i < count; ++i) {
    Face& face = faces.Next(lexer);
    face.number = ParseInteger(lexer.Word());
    while (NextOnLine(lexer)) {
      if (!lexer.IsKeyword("nodes")) continue;
      // A repeated "nodes" on one line replaces the earlier list and does not extend it.
      face.node.clear();
      for (double v : NextList(lexer)) face.node.push_back(GetNodeByNumber(ToNumber(v)));
    }
  }
  faces.MoveTo(auxiliary->faces);
}

void ReadElements(Lexer& lexer) {
  const int count = auxiliary->counts.elements;
  lexer.FindSection("elements");
  if (count == 0) FE_STOP(Format("Function ReadElements: num_elements = %d ", count));
  const int d = Dimension();
  SectionRecords<Element> elements(count, "Elements");
  for (int i = 0; i < count; ++i) {
    Element& element = elements.Next(lexer);
    element.number = ParseInteger(lexer.Word());
    // Angles belong to the line that gives them.
    while (NextOnLine(lexer)) {
      if (lexer.IsKeyword("nodes")) {
        element.node.clear();
        for (double v : NextList(lexer)) element.node.push_back(GetNodeByNumber(ToNumber(v)));
      } else if (lexer.IsKeyword("faces")) {
        element.face.clear();
        for (double v : NextList(lexer)) element.face.push_back(GetFaceByNumber(ToNumber(v)));
      } else if (lexer.IsKeyword("trans")) {
        std::vector<double> values = NextList(lexer);
        // The size is checked against the model before storing: a model of dimension 2 needs 4
        // values. trans_size then keeps the side length, 2 in that case.
        if (static_cast<int>(values.size()) != d * d)
          FE_STOP(Format("Function ReadElements() : transformation matrix contains %d ",
                         static_cast<int>(values.size())) +
                  Format("instead of %d  ", d * d));
        element.trans_matrix = values;
        element.trans_size = d;
      } else if (lexer.IsKeyword("psi")) {
        element.psi = NextReal(lexer);
      } else if (lexer.IsKeyword("phi")) {
        element.phi = NextReal(lexer);
      } else if (lexer.IsKeyword("theta")) {
        element.theta = NextReal(lexer);
      }
    }
  }
  elements.MoveTo(auxiliary->elements);
}

namespace {

// One object number from a list that must hold exactly one.
int Single(Lexer& lexer, const char* what) {
  std::vector<double> values = NextList(lexer);
  // An empty list is refused as well as a longer one, so values[0] exists below.
  if (values.size() != 1)
    FE_STOP(Format("Function ReadFreeNodes : only 1 %s allowed in freenode definition, not #%d ", what,
                   static_cast<int>(values.size())));
  return ToNumber(values[0]);
}

// Reads the lines of a free-object section; each line starts with the object's number.
template <class Line>
void ForEachNumberedLine(Lexer& lexer, Line line) {
  for (;;) {
    int mode = lexer.ReadToken();
    if (mode == kEndOfFile) EndOfFile();
    if (mode == kEndOfLine) continue;
    if (lexer.IsKeyword("end")) return;
    line(ParseInteger(lexer.Word()));
  }
}

}  // namespace

void ReadFreeNodes(Lexer& lexer) {
  if (!auxiliary->counts.freenodes) return;
  lexer.FindSection("freenodes");
  ForEachNumberedLine(lexer, [&](int number) {
    FreeNode* fn = AddFreeNode(number);
    while (NextOnLine(lexer)) {
      if (lexer.IsKeyword("x")) {
        fn->x = NextReal(lexer);
      } else if (lexer.IsKeyword("y")) {
        fn->y = NextReal(lexer);
      } else if (lexer.IsKeyword("z")) {
        fn->z = NextReal(lexer);
      } else if (lexer.IsKeyword("node")) {
        fn->node = GetNodeByNumber(Single(lexer, "node"));
        // tying_object records which of node, face or element the free node is tied to, as 0, 1 or
        // 2. If a line names several, the last one decides; "masternode" leaves it unchanged.
        fn->tying_object = 0;
      } else if (lexer.IsKeyword("face")) {
        fn->face = GetFaceByNumber(Single(lexer, "face"));
        fn->tying_object = 1;
      } else if (lexer.IsKeyword("element")) {
        fn->element = GetElementByNumber(Single(lexer, "element"));
        fn->tying_object = 2;
      } else if (lexer.IsKeyword("masternode")) {
        fn->masternode = GetNodeByNumber(Single(lexer, "master node"));
      }
    }
  });
}

void ReadFreeElements(Lexer& lexer) {
  if (!auxiliary->counts.freeelements) return;
  lexer.FindSection("freeelements");
  ForEachNumberedLine(lexer, [&](int number) {
    FreeElement* fe = AddFreeElement(number);
    // A free element starts as working; the keywords on its line only add flags and do not clear
    // this one.
    fe->flags |= kFreeWorking;
    while (NextOnLine(lexer)) {
      if (lexer.IsKeyword("freenodes")) {
        // A second list on the same element is reported but does not stop the run; the new list
        // then replaces the old one.
        if (!fe->freenode.empty())
          Log().Error(Format("You tried to allocate not NULL variable %s in file %s line %d\n",
                             "p_freeelem->freenode", SourceName(__FILE__), __LINE__));
        fe->freenode.clear();
        for (double v : NextList(lexer)) {
          FreeNode* fn = GetFreeNodeByNumber(ToNumber(v));
          if (!fn) FE_STOP(Format("Function ReadFreeElements() : cannot find freenode #%d ", ToNumber(v)));
          fe->freenode.push_back(fn);
        }
      } else if (lexer.IsKeyword("prop")) {
        fe->flags |= kFreeProp;
      } else if (lexer.IsKeyword("anchor")) {
        fe->flags |= kFreeAnchor;
      } else if (lexer.IsKeyword("georeinforcement")) {
        fe->flags |= kFreeGeoreinforcement;
      } else if (lexer.IsKeyword("nocompression")) {
        fe->flags |= kFreeNoCompression;
      }
    }
  });
}

// Relies on the flags set by ReadFreeElements: a member that was not declared "georeinforcement"
// there stops the run.
void ReadFreeElementsSets(Lexer& lexer) {
  if (!auxiliary->counts.freeelementsets) return;
  lexer.FindSection("freeelementsets");
  ForEachNumberedLine(lexer, [&](int number) {
    FreeElementSet* set = AddFreeElementSet(number);
    while (NextOnLine(lexer)) {
      if (!lexer.IsKeyword("freeelements")) continue;
      if (!set->freeelements.empty())
        Log().Error(Format("You tried to allocate not NULL variable %s in file %s line %d\n",
                           "p_freeelemset->freeelements", SourceName(__FILE__), __LINE__));
      set->freeelements.clear();
      for (double v : NextList(lexer)) {
        FreeElement* fe = GetFreeElementByNumber(ToNumber(v));
        if (!fe) FE_STOP(Format("Function ReadFreeElementsSets() : cannot find freenode #%d ", ToNumber(v)));
        if (!(fe->flags & kFreeGeoreinforcement))
          FE_STOP(Format("Function ReadFreeElementsSets() : freeelement %d is not a georeinforcement ", fe->number));
        set->freeelements.push_back(fe);
      }
    }
  });
}

void ReadFaceTypes(Lexer& lexer) {
  const int count = auxiliary->counts.facetypes;
  if (count == 0) return;
  lexer.FindSection("facetypes");
  auto& defs = auxiliary->facedefs;
  // The array gets its full size before any face points into it and is not resized afterwards, so
  // the addresses stored below stay valid.
  defs.assign(count, FaceDefinition{});
  for (FaceDefinition& def : defs) {
    while (NextOnLine(lexer)) {
      if (lexer.IsKeyword("type")) {
        lexer.FindMode(kValue);
        // Overwrites the record in place. A "faces" list that came earlier on the line already
        // holds its address and sees the new contents, so the two keywords may come in either
        // order.
        def = GetFaceDefinitionByName(lexer.Word());
      } else if (lexer.IsKeyword("faces")) {
        for (double v : NextList(lexer)) GetFaceByNumber(ToNumber(v))->definition = &def;
      }
    }
  }
  // Reached only when the input has face types; from then on every face needs one, not just those
  // listed.
  for (const Face& face : auxiliary->faces) {
    if (!face.definition) FE_STOP(Format("Function ReadFaceTypes() : face %d is without a type ", face.number));
    // The shape functions read as many nodes as the type has: a shorter list is a damaged input.
    if (static_cast<int>(face.node.size()) < face.definition->num_nodes)
      FE_STOP(Format("Function ReadFaceTypes() : face %d has too few nodes ", face.number));
  }
}

namespace {

// The node unknowns of a type are numbered among the problem's kinds of node unknown: a type that
// takes more of them (a plane element in a heat problem) has nowhere to put the rest.
void RequireKindsOfProblem(const ElementDefinition& def, int kinds) {
  for (int dofs : def.node_dofs)
    if (dofs > kinds)
      FE_STOP(Format("Function ReadElemTypes() : type %s ", def.name.c_str()) +
              Format("takes %d unknowns at a node, the problem has %d ", dofs, kinds));
}

}  // namespace

// Each pass of the outer loop reads one line: a type followed by the objects that use it. Both
// definition arrays are sized from the counting pass before the first pointer into them is stored.
void ReadElemTypes(Lexer& lexer) {
  const SectionCounts& c = auxiliary->counts;
  lexer.FindSection("elemtypes");
  if (c.elemtypes == 0) FE_STOP(Format("Function ReadElemTypes: %d types specified ", c.elemtypes));
  auto& defs = auxiliary->elemdefs;
  auto& fdefs = auxiliary->felemdefs;
  defs.assign(c.elemtypes, ElementDefinition{});
  fdefs.assign(c.felemtypes, ElementDefinition{});
  const int kinds = problem->max_node_dofs;
  size_t next_def = 0, next_fdef = 0;
  for (int line = 0; line < c.elemtypes + c.felemtypes; ++line) {
    ElementDefinition* def = nullptr;
    bool free_type = false;
    // An empty line counts as a line without a type and stops the run.
    if (lexer.ReadToken() == kEndOfLine)
      FE_STOP(Format("Function ReadElemTypes : no (free)element type %s", "assigned"));
    // The first token has already been read, so the loop handles it before asking for the next.
    // End of file is tested inside, because the loop ends only at the end of a line.
    do {
      if (lexer.Mode() == kEndOfFile) EndOfFile();
      if (lexer.IsKeyword("type")) {
        lexer.FindMode(kValue);
        std::string name = lexer.Word();
        if (IsElementTypeName(name)) {
          // Guards the index in case more types turn up than were counted.
          if (next_def >= defs.size()) FE_STOP(Format("Function ReadElemTypes: %d types specified ", c.elemtypes));
          def = &defs[next_def++];
          FillElementDefinition(*def, name, kinds);
          RequireKindsOfProblem(*def, kinds);
          free_type = false;
        } else {
          if (next_fdef >= fdefs.size())
            FE_STOP(Format("Function ReadElemTypes: %d types specified ", c.elemtypes));
          def = &fdefs[next_fdef++];
          GetFreeElementDefinitionByName(*def, name, kinds);
          RequireKindsOfProblem(*def, kinds);
          free_type = true;
        }
      } else if (lexer.IsKeyword("elements")) {
        std::vector<double> values = NextList(lexer);
        // free_type tells which array def points into, so an "elements" list after a free type is
        // refused, as is a "freeelements" list after an element type. A list that comes before any
        // type on its line is refused as well.
        if (def && free_type) FE_STOP(Format("Function ReadElemTypes() : type %s suggests freeelement ", def->name.c_str()));
        if (!def) FE_STOP(Format("Function ReadElemTypes : no (free)element type %s", "assigned"));
        for (double v : values) {
          Element* e = GetElementByNumber(ToNumber(v));
          // An element may be listed under one type only; a second listing stops the run even if
          // it names the same type.
          if (e->definition)
            FE_STOP(Format("Function ReadElemTypes : element #%d has two definitions assigned ", e->number));
          e->definition = def;
        }
      } else if (lexer.IsKeyword("freeelements")) {
        std::vector<double> values = NextList(lexer);
        if (def && !free_type) FE_STOP(Format("Function ReadElemTypes() : type %s suggests element ", def->name.c_str()));
        if (!def) FE_STOP(Format("Function ReadElemTypes : no (free)element type %s", "assigned"));
        for (double v : values) {
          FreeElement* fe = GetFreeElementByNumber(ToNumber(v));
          if (!fe) FE_STOP(Format("Function ReadElemTypes() : cannot find free element #%d ", ToNumber(v)));
          if (fe->definition)
            FE_STOP(Format("Function ReadElemTypes : free element #%d has two definitions assigned ", fe->number));
          fe->definition = def;
        }
      }
    } while (lexer.ReadToken() != kEndOfLine);
    if (!def) FE_STOP(Format("Function ReadElemTypes : no (free)element type %s", "assigned"));
  }
  // The definitions stay in line order: elements point at them.
  // The element routines read as many nodes as the type has: a shorter list is a damaged input.
  for (const Element& e : auxiliary->elements)
    if (e.definition && static_cast<int>(e.node.size()) < e.definition->num_nodes)
      FE_STOP(Format("Function ReadElemTypes : element #%d has too few nodes ", e.number));
  for (const FreeElement& fe : auxiliary->freeelements)
    if (fe.definition && static_cast<int>(fe.freenode.size()) < fe.definition->num_nodes)
      FE_STOP(Format("Function ReadElemTypes : free element #%d has too few nodes ", fe.number));
}

}  // namespace velt::fesolver
