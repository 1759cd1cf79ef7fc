/*
 * Saves and restores the state of a run in two binary files: the restart file passes a finished
 * stage to the next one, and the step file holds the solution vectors and the state of the active
 * records. Output is gathered in a ByteWriter before the file is opened, and input is loaded whole
 * before a ByteReader parses it. ReadRestartFile is called twice: the first call reads the head
 * (excavations, free objects and sets), the second goes on at the kept position with nodes and
 * elements. The files store no counts for nodes and elements, so writer and reader must walk the
 * same mesh in the same order, and each write routine must match its read routine field by field.
 */
#include "RestartFile.h"

#include "Reader.h"
#include "RunContext.h"
#include "Stage.h"
#include "share/Binary.h"
#include "share/Problem.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace velt::fesolver {

namespace {

// The restart input between the two reading calls of a run: the whole file and where the second
// call goes on.
struct RestartInput {
  std::string bytes;
  std::size_t pos = 0;
  // True only between a first call that read the head and the second call that takes the rest.
  bool pending = false;
};
RestartInput& Input() {
  // One instance for the whole process, which outlives a run; that is why the first reading call
  // resets it.
  static RestartInput input;
  return input;
}

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

const Name& StepName() { return auxiliary->restart_step; }

void RequireStepName(const char* routine) {
  if (!StepName())
    FE_STOP(Format("Function %s() : file name %s is set to \"\n\"", routine, "(null)"));
}

// Length of each solution vector in the step file, used by writer and reader alike. With 100
// equations and 4 cell components it is 104 numbers, so both counts must be final before a step is
// written or read.
int StepLength() { return problem->num_equations + auxiliary->num_cell_components; }

bool FreeElementActive(const FreeElement& f) { return (f.flags & kFreeActive) != 0; }

// Also serves as a check: a free element without a material, or with a law other than kElastic,
// stops the run before its record is written or its stored state is read.
int FreeElementCode(const FreeElement& f) {
  if (!f.material || f.material->law != kElastic)
    FE_STOP(Format("Only Hook's law allowed for Freeelement %d ", f.number));
  return MatLawToCode(f.material->law);
}

int FreeElementComponents(const FreeElement& f) { return f.definition ? f.definition->num_components : 1; }

// Bytes left over mean that the file was written for another mesh, even if the values read so far
// looked plausible.
void RequireEnd(const ByteReader& in, const char* routine) {
  if (in.Left() != 0)
    FE_STOP(Format("Function %s() : the file holds %zu bytes more than the mesh of the input ", routine, in.Left()));
}

// An inactive element takes a single 0. An active one takes 1, its flags, a fixed 1 and its
// integration points, whose number is not stored.
void WriteFreeElementStep(const FreeElement& f, ByteWriter& out) {
  const int code = FreeElementCode(f);
  const bool active = FreeElementActive(f);
  out.Int(active ? 1 : 0);
  if (!active) return;
  out.Int(f.flags);
  out.Int(1);
  for (const IntPoint& point : f.int_points) WriteBinaryIntPoint(FreeElementComponents(f), code, 0, point, out);
}

// A stored 0 leaves the element as it is. Otherwise the points are read into the existing
// int_points, which must already have the length they had when the step was written.
void ReadFreeElementStep(FreeElement& f, ByteReader& in) {
  const int code = FreeElementCode(f);
  const std::int32_t written = in.Int();
  if (written != 0 && written != 1)
    FE_STOP(Format("Function ReadRestartFileStep() : invalid flag %d of free element %d ", written, f.number));
  if (!written) return;
  f.flags = in.Int();
  // Skips the fixed 1 of the writer, to keep the following reads aligned.
  in.Int();
  for (IntPoint& point : f.int_points) ReadBinaryIntPoint(FreeElementComponents(f), code, point, in);
}

// Index of a record in its array, for the restart file.
template <class T>
int IndexIn(const std::vector<T>& records, const T* record) {
  // Valid only for a record that lies inside this very vector. The stored index finds the same
  // record later only if the next input lists its mesh in the same order.
  return static_cast<int>(record - records.data());
}

// Marks the free nodes of the active free elements; returns their count and the active elements'.
std::pair<int, int> MarkRestartFreeNodes() {
  Auxiliary& a = *auxiliary;
  // Bit 1 is a mark for this pass, so old marks are cleared first. Marking before counting makes a
  // shared node count once: two active elements of three nodes with one in common give 5, not 6.
  for (FreeNode& f : a.freenodes) f.flags &= ~1;
  int elements = 0;
  for (FreeElement& fe : a.freeelements) {
    if (!FreeElementActive(fe)) continue;
    ++elements;
    for (FreeNode* f : fe.freenode) f->flags |= 1;
  }
  int nodes = 0;
  for (const FreeNode& f : a.freenodes)
    if (f.flags & 1) ++nodes;
  return {nodes, elements};
}

// The record varies in length: the master node's index follows only if its flag is 1, and
// tying_object (0 node, 1 face, 2 element) tells which array the next index belongs to.
void WriteBinaryFreeNode(const FreeNode& f, ByteWriter& out) {
  Auxiliary& a = *auxiliary;
  out.Int(f.number);
  out.Real(f.x);
  out.Real(f.y);
  out.Real(f.z);
  out.Int(f.masternode ? 1 : 0);
  if (f.masternode) out.Int(IndexIn(a.nodes, f.masternode));
  out.Int(f.tying_object);
  switch (f.tying_object) {
    case 0: out.Int(IndexIn(a.nodes, f.node)); break;
    case 1: out.Int(IndexIn(a.faces, f.face)); break;
    case 2: out.Int(IndexIn(a.elements, f.element)); break;
    default: FE_STOP(Format("Function WriteBinaryFreeNode : unsupported tying_object %d ", f.tying_object));
  }
  out.Int(f.num_dofs);
  out.Int(f.num_tie_dofs);
  // The number of rows is not stored. The reader expects num_dofs of them, so L must have exactly
  // that many.
  for (const auto& row : f.L) out.Reals(row.data(), f.num_tie_dofs);
}

// An index of a record of the input's mesh; anything else is a damaged file.
int ReadIndex(ByteReader& in, std::size_t size, const char* what) {
  // Valid indices run from 0 to size - 1, so an empty array refuses every index.
  const int index = in.Int();
  if (index < 0 || static_cast<std::size_t>(index) >= size)
    FE_STOP(Format("Function ReadRestartFile() : %s index %d is not in the input's mesh ", what, index));
  return index;
}

void ReadBinaryFreeNode(ByteReader& in) {
  Auxiliary& a = *auxiliary;
  const int number = in.Int();
  // Only free nodes of the input are restored: a new record would move those the input's free
  // elements refer to.
  FreeNode* f = GetFreeNodeByNumber(number);
  if (!f) FE_STOP(Format("Function ReadRestartFile() : free node %d is not in the input ", number));
  // Filled on the side and moved over the input's free node at the end, so a stop halfway leaves
  // that node unchanged. The move replaces the contents but not the address, so pointers to the
  // node stay valid; fields not read here fall back to their defaults.
  FreeNode read;
  read.number = number;
  read.x = in.Real();
  read.y = in.Real();
  read.z = in.Real();
  if (in.Int() != 0) read.masternode = &a.nodes[ReadIndex(in, a.nodes.size(), "master node")];
  read.tying_object = in.Int();
  // Number of nodes the free node is tied to, which fixes the width of the tying matrix.
  int nodes = 0;
  switch (read.tying_object) {
    case 0:
      read.node = &a.nodes[ReadIndex(in, a.nodes.size(), "node")];
      nodes = 1;
      break;
    case 1:
      read.face = &a.faces[ReadIndex(in, a.faces.size(), "face")];
      nodes = static_cast<int>(read.face->node.size());
      break;
    case 2:
      read.element = &a.elements[ReadIndex(in, a.elements.size(), "element")];
      nodes = static_cast<int>(read.element->node.size());
      break;
    default: FE_STOP(Format("Function ReadBinaryFreeNode : unsupported tying_object %d ", read.tying_object));
  }
  read.num_dofs = in.Int();
  read.num_tie_dofs = in.Int();
  // For 2 degrees of freedom tied to a face of 3 nodes, num_tie_dofs must be 2 * 3 = 6, and L has
  // 2 rows of 6 numbers.
  if (read.num_dofs < 1 || read.num_dofs > 6 || read.num_tie_dofs != read.num_dofs * nodes)
    FE_STOP(Format("Function ReadRestartFile() : free node %d has %d and %d degrees of freedom for %d tying nodes ",
                   number, read.num_dofs, read.num_tie_dofs, nodes));
  // Makes sure the matrix is really there before memory is set aside for it. In the example above
  // it takes 12 numbers, or 96 bytes.
  if (in.Left() / 8 < static_cast<std::size_t>(read.num_tie_dofs) * static_cast<std::size_t>(read.num_dofs))
    FE_STOP(Format("Function ReadRestartFile() : the tying matrix of free node %d is cut short ", number));
  // The file holds no equation numbers for the tying; this only gives ID its length.
  read.ID.assign(static_cast<std::size_t>(read.num_tie_dofs), 0);
  read.L.resize(static_cast<std::size_t>(read.num_dofs));
  for (auto& row : read.L) in.Reals(row, read.num_tie_dofs);
  *f = std::move(read);
}

// Changes the element it writes by clearing its active flag, so whoever needs to know which
// elements are active must ask before this call.
void WriteBinaryFreeElement(FreeElement& fe, ByteWriter& out) {
  const int code = FreeElementCode(fe);
  // Taken from the type where there is one, while the loop below writes int_points. The two must
  // agree, or the reader loses its place.
  const int points = fe.definition ? fe.definition->num_int_points : static_cast<int>(fe.int_points.size());
  const int n = FreeElementComponents(fe);
  out.Int(fe.number);
  out.Int(static_cast<std::int32_t>(fe.freenode.size()));
  for (const FreeNode* f : fe.freenode) out.Int(f->number);
  out.Int(points);
  out.Int(n);
  // The next stage's active fields activate it anew.
  fe.flags &= ~kFreeActive;
  out.Int(fe.flags);
  out.Int(1);
  for (const IntPoint& point : fe.int_points) WriteBinaryIntPoint(n, code, 0, point, out);
}

void ReadBinaryFreeElement(ByteReader& in) {
  const int number = in.Int();
  FreeElement* fe = GetFreeElementByNumber(number);
  if (!fe) FE_STOP(Format("Function ReadRestartFile() : free element %d is not in the input ", number));
  const int code = FreeElementCode(*fe);
  const int count = in.Count(4, static_cast<int>(auxiliary->freenodes.size()));
  fe->freenode_num.clear();
  for (int k = 0; k < count; ++k) fe->freenode_num.push_back(in.Int());
  const int points = in.Int(), n = in.Int();
  // The counts must match the element's type before they are used as sizes for the vectors below.
  if (!fe->definition || points != fe->definition->num_int_points || n != fe->definition->num_components)
    FE_STOP(Format("Function ReadRestartFile() : free element %d has %d points of %d components, not its type's ",
                   number, points, n));
  std::vector<IntPoint> read(static_cast<std::size_t>(points));
  for (IntPoint& point : read)
    for (auto* v : {&point.stress, &point.strain, &point.stress_in}) v->assign(static_cast<std::size_t>(n), 0.0);
  fe->flags = in.Int();
  in.Int();
  for (IntPoint& point : read) ReadBinaryIntPoint(n, code, point, in);
  fe->int_points = std::move(read);
  // The free nodes came first in the file: their numbers are resolved at once.
  fe->freenode.clear();
  // The lookup gives pointers into the input's own free nodes, which ReadBinaryFreeNode has
  // already filled in place.
  for (int k : fe->freenode_num) {
    FreeNode* f = GetFreeNodeByNumber(k);
    if (!f) FE_STOP(Format("Function ReadRestartFile() : free element %d names free node %d ", number, k));
    fe->freenode.push_back(f);
  }
  fe->freenode_num.clear();
}

void WriteFreeObjects(ByteWriter& out) {
  Auxiliary& a = *auxiliary;
  // The counts are taken first, because WriteBinaryFreeElement deactivates each element as it
  // goes. Free nodes are written before the elements that name them.
  const auto [nodes, elements] = MarkRestartFreeNodes();
  out.Int(nodes);
  for (const FreeNode& f : a.freenodes)
    if (f.flags & 1) WriteBinaryFreeNode(f, out);
  out.Int(elements);
  for (FreeElement& fe : a.freeelements)
    if (FreeElementActive(fe)) WriteBinaryFreeElement(fe, out);
}

void ReadFreeObjects(ByteReader& in) {
  Auxiliary& a = *auxiliary;
  // A free-node record holds at least its number, coordinates, master flag, tying kind and index
  // and its two counts.
  const int freenodes = in.Count(4 + 3 * 8 + 4 * 5, static_cast<int>(a.freenodes.size()));
  for (int k = 0; k < freenodes; ++k) ReadBinaryFreeNode(in);
  // Six integers are present in each record: number, node count, points, components, flags and the
  // fixed 1. The seventh allows for at least one free node number, which makes 28 bytes.
  const int freeelements = in.Count(7 * 4, static_cast<int>(a.freeelements.size()));
  for (int k = 0; k < freeelements; ++k) ReadBinaryFreeElement(in);
}

}  // namespace

// Returns false if the file cannot be opened or a read fails. fread gives 0 at the end of the file
// and on an error alike, so ferror decides at the end; after a failed read, bytes holds only the
// part that was read.
bool ReadWholeFile(const std::string& name, std::string& bytes) {
  std::unique_ptr<std::FILE, FileCloser> f(OpenRunFile(name, "rb"));
  if (!f) return false;
  bytes.clear();
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, got);
  return !std::ferror(f.get());
}

bool WriteWholeFile(const std::string& name, const std::string& bytes) {
  std::FILE* f = OpenRunFile(name, "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closed whether or not the write succeeded, and checked as well, because buffered data may
  // reach the disk only now and fail there.
  const bool closed = std::fclose(f) == 0;
  // A file cut short would be read back as a different state: it goes instead.
  if (!written || !closed) std::remove(name.c_str());
  return written && closed;
}

// Clears the active flags of free elements and sets while writing them, so a second call would
// find none active and store zero for both.
void WriteRestartSections(ByteWriter& out) {
  Auxiliary& a = *auxiliary;
  // Called before the loop; its result is stored as the count by which ReadRestartHead takes the
  // pieces.
  out.Int(AdvanceExcavations());
  for (const Excavation& excavation : a.excavations) WriteExcavation(excavation, out);

  WriteFreeObjects(out);
  int sets = 0;
  for (const FreeElementSet& set : a.freeelementsets)
    if (set.flags & 2) ++sets;
  out.Int(sets);
  for (FreeElementSet& set : a.freeelementsets) {
    if (!(set.flags & 2)) continue;
    // The next stage activates the set anew.
    set.flags &= ~2;
    out.Int(set.number);
    out.Int(set.flags);
    out.Int(static_cast<std::int32_t>(set.freeelementsnumbers.size()));
    for (int number : set.freeelementsnumbers) out.Int(number);
  }

  // Takes the whole mesh of auxiliary, not just the active part held by problem, and writes no
  // counts.
  for (const Node& node : a.nodes) WriteBinaryNode(node, out);
  for (const Element& element : a.elements) WriteBinaryElement(element, out);
}

// Reads the part that must be known before the loads of the new stage, in the order
// WriteRestartSections wrote it, and leaves the reader at the first node.
void ReadRestartHead(ByteReader& in) {
  Auxiliary& a = *auxiliary;
  const int elements = static_cast<int>(a.elements.size());
  // An excavation piece holds at least its number, remaining fraction and element count.
  const int excavations = in.Count(4 + 8 + 4, elements);
  // Excavations from the file replace the list as a whole, so a list that already has entries is
  // refused and not merged.
  if (!a.excavations.empty()) {
    Log().Error(Format("You tried to allocate not NULL variable %s in file %s line %d\n", "auxiliary->excavations",
                       SourceName(__FILE__), __LINE__));
    FE_STOP(Format("Function ReadRestartFile() : the input already holds excavations "));
  }
  std::vector<Excavation> read(excavations);
  for (Excavation& excavation : read) ReadExcavation(excavation, in);
  // Sorting puts equal numbers side by side, so comparing neighbours finds each duplicate: 7, 3, 7
  // becomes 3, 7, 7.
  std::sort(read.begin(), read.end(), [](const Excavation& x, const Excavation& y) { return x.number < y.number; });
  for (std::size_t i = 1; i < read.size(); ++i)
    if (read[i].number == read[i - 1].number)
      FE_STOP(Format("Function ReadRestartFile() : excavation %d is stored twice ", read[i].number));
  a.excavations = std::move(read);

  ReadFreeObjects(in);
  // A set takes at least 12 bytes for its number, flags and member count; the upper limit is
  // 16777216 sets.
  const int sets = in.Count(3 * 4, 1 << 24);
  for (int s = 0; s < sets; ++s) {
    const int number = in.Int();
    const int flags = in.Int();
    const int members = in.Count(4, static_cast<int>(a.freeelements.size()));
    FreeElementSet* set = GetFreeElementSetByNumber(number);
    if (!set) FE_STOP(Format("Function ReadRestartFile() : free element set %d is not in the input ", number));
    // Bit 2 marks an active set and is dropped here too, so stored flags of 3 become 1.
    set->flags = flags & ~2;
    set->freeelementsnumbers.clear();
    // Members stay numbers here; they are not looked up among the free elements.
    for (int m = 0; m < members; ++m) set->freeelementsnumbers.push_back(in.Int());
  }
}

// Reads into the records the input created, so the mesh must already have its full size. Nothing
// may remain in the file afterwards.
void ReadRestartMesh(ByteReader& in) {
  Auxiliary& a = *auxiliary;
  for (Node& node : a.nodes) ReadBinaryNode(node, in);
  for (Element& element : a.elements) ReadBinaryElement(element, in);
  RequireEnd(in, "ReadRestartFile");
}

// A value of 1 makes the first call; any other value means the second. Without a restart_in name
// neither call reads anything.
void ReadRestartFile(int call) {
  const Name& name = problem->restart_in;
  RestartInput& input = Input();
  if (call == 1) {
    input = RestartInput{};
    if (!name) return;
    if (!ReadWholeFile(*name, input.bytes)) FileFailure("open", *name, SourceName(__FILE__), __LINE__);
    ByteReader in(reinterpret_cast<const std::uint8_t*>(input.bytes.data()), input.bytes.size(), input.pos);
    try {
      ReadRestartHead(in);
    } catch (...) {
      // Drops the half-read file before the stop goes on, so that a later second call cannot
      // continue from it.
      input = RestartInput{};
      throw;
    }
    // Set only now, after the whole head was accepted.
    input.pending = true;
    return;
  }
  if (!name) return;
  if (!input.pending) FE_STOP(Format("Function ReadRestartFile() : file %s has not been opened ", name->c_str()));
  // Moved into a local so that the bytes are freed when the function is left, by a stop as well.
  RestartInput taken = std::move(input);
  // Needed after the move, which copies a bool and leaves pending true. With the reset, another
  // second call stops instead of parsing an empty buffer.
  input = RestartInput{};
  ByteReader in(reinterpret_cast<const std::uint8_t*>(taken.bytes.data()), taken.bytes.size(), taken.pos);
  ReadRestartMesh(in);
}

void WriteRestartFile() {
  const Name& name = problem->restart_out;
  if (!name) FE_STOP(Format("Function WriteRestartFile() : file name is set to \"%s\"\n", "(null)"));
  ByteWriter out;
  // Everything is gathered in memory first, so a stop during this call leaves an existing restart
  // file untouched.
  WriteRestartSections(out);
  if (!WriteWholeFile(*name, out.Bytes())) FileFailure("open", *name, SourceName(__FILE__), __LINE__);
}

// A null vector is skipped and leaves no trace in the file, so the reader must pass null in the
// same places. Unlike the restart file, this one covers the active lists of problem.
void WriteStepSections(ByteWriter& out, const double* first, const double* second) {
  Problem& p = *problem;
  const int n = StepLength();
  if (first) out.Reals(first, n);
  if (second) out.Reals(second, n);
  for (const Node* node : p.nodes) WriteNodeStep(*node, out);
  for (const Element* element : p.elements) WriteElementStep(*element, out);
  for (const FreeElement* f : p.freeelements) WriteFreeElementStep(*f, out);
  for (const FreeElementSet* set : p.freeelementsets) out.Int(set->flags);
}

// Mirrors WriteStepSections. Each vector given must have room for StepLength() numbers, and the
// active lists must be the same as when the step was written.
void ReadStepSections(ByteReader& in, double* first, double* second) {
  Problem& p = *problem;
  const int n = StepLength();
  std::vector<double> v;
  for (double* target : {first, second}) {
    if (!target) continue;
    // v is reused for both vectors, and its contents are copied out before the next read.
    in.Reals(v, n);
    std::copy(v.begin(), v.begin() + n, target);
  }
  for (Node* node : p.nodes) ReadNodeStep(*node, in);
  for (Element* element : p.elements) ReadElementStep(*element, in);
  for (FreeElement* f : p.freeelements) ReadFreeElementStep(*f, in);
  for (FreeElementSet* set : p.freeelementsets) set->flags = in.Int();
  RequireEnd(in, "ReadRestartFileStep");
}

void WriteRestartFileStep(const double* first, const double* second) {
  // Checked first, since the name is dereferenced below.
  RequireStepName("ReadRestartFileStep");
  ByteWriter out;
  WriteStepSections(out, first, second);
  if (!WriteWholeFile(*StepName(), out.Bytes())) FileFailure("open", *StepName(), SourceName(__FILE__), __LINE__);
}

void ReadRestartFileStep(double* first, double* second) {
  RequireStepName("ReadRestartFileStep");
  std::string bytes;
  if (!ReadWholeFile(*StepName(), bytes)) FileFailure("open", *StepName(), SourceName(__FILE__), __LINE__);
  std::size_t pos = 0;
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
  ReadStepSections(in, first, second);
}

// Runs a complete restore from memory, without the restart and step files or the state kept in
// Input(). It returns 0 if all three buffers were accepted, else the code of the stop. The records
// are freed before it returns, so the code is all the caller gets.
int ReadStateBuffers(const std::string& input, const std::string& restart, const std::string& step) {
  return ReadInputBuffer(reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), [&] {
    AssignStage();
    std::size_t pos = 0;
    ByteReader in(reinterpret_cast<const std::uint8_t*>(restart.data()), restart.size(), pos);
    // Head and mesh share one reader here, so the mesh follows on without a stored position.
    ReadRestartHead(in);
    ReadRestartMesh(in);
    const int n = StepLength();
    // The values are thrown away, but both vectors are given, so the step buffer must contain
    // both.
    std::vector<double> first(n), second(n);
    std::size_t step_pos = 0;
    ByteReader step_in(reinterpret_cast<const std::uint8_t*>(step.data()), step.size(), step_pos);
    ReadStepSections(step_in, first.data(), second.data());
  });
}

}  // namespace velt::fesolver
