/*
 * Keeps a whole model in vectors inside MockData and hands the generator raw pointers to their
 * elements, while calls leave their slot numbers in a shared log. A test adds nodes, lines and
 * regions first, then calls Record to give the objects present their log and names; until then
 * calls are answered but not recorded. Objects refer to one another by zero-based index, and
 * results arrive through put methods in plain fields that a test can read. The slot numbers are
 * written by hand and have to follow the vtable order of the interfaces.
 */
#pragma once
// A caller's model for the generator's tests: nodes, lines, regions, data and progress objects
// that answer from plain fields and record every slot called as "<object>.<slot>", so that a
// test sees what the generator asked for and that it never counted a reference.

#include "Meshvo.h"

#include <array>
#include <string>
#include <vector>

namespace velt::meshgen::test {

using Log = std::vector<std::string>;

// The reference counting of an object the test owns: recorded, never freeing.
#define MOCK_UNKNOWN                                                                         \
  HRESULT QueryInterface(const IID&, void** object) override {                               \
    Note(0);                                                                                 \
    *object = nullptr;                                                                       \
    return com::E_NOINTERFACE;                                                               \
  }                                                                                          \
  com::ULONG AddRef() override { return Note(1), 1; }                                        \
  com::ULONG Release() override { return Note(2), 1; }                                       \
  void Note(int slot) {                                                                      \
    if (log) log->push_back(name + "." + std::to_string(slot));                              \
  }                                                                                          \
  Log* log = nullptr;                                                                        \
  std::string name;

// MOCK_UNKNOWN covers slots 0 to 2, so the numbering goes on at 3; slots 3 to 14 come from the
// base interface. Methods with no field behind them answer with a fixed value and drop what is
// written.
struct MockNode final : I2DGenUzel {
  MOCK_UNKNOWN
  double X = 0, Y = 0, Dosah = 0, Delka = 0;
  std::int32_t BodSite = 0;

  double get_X() override { return Note(3), X; }
  double get_Y() override { return Note(4), Y; }
  std::int32_t get_ParentRegion() override { return Note(5), -1; }
  void put_ParentRegion(std::int32_t) override { Note(6); }
  // ListA and ListB read as empty whatever count was put before, so code that sizes a list and
  // then reads it back finds 0 entries.
  std::int32_t get_ListA_Count() override { return Note(7), 0; }
  void put_ListA_Count(std::int32_t) override { Note(8); }
  std::int32_t get_ListA_Data(std::int32_t) override { return Note(9), 0; }
  void put_ListA_Data(std::int32_t, std::int32_t) override { Note(10); }
  std::int32_t get_ListB_Count() override { return Note(11), 0; }
  void put_ListB_Count(std::int32_t) override { Note(12); }
  std::int32_t get_ListB_Data(std::int32_t) override { return Note(13), 0; }
  void put_ListB_Data(std::int32_t, std::int32_t) override { Note(14); }
  double get_Zahusteni_Dosah() override { return Note(15), Dosah; }
  double get_Zahusteni_Delka() override { return Note(16), Delka; }
  std::int32_t get_BodSite() override { return Note(17), BodSite; }
  // The one value a mock node takes over from the generator; the other put methods only leave a
  // log entry.
  void put_BodSite(std::int32_t v) override { Note(18), BodSite = v; }
};

// Kind decides which fields matter: AddStraight sets 0 with Start and End, and Circle in
// MockShapes.h sets 2 with the centre, radius and start angle.
struct MockLine final : I2DGenLinie {
  MOCK_UNKNOWN
  std::int32_t Kind = 0, Start = 0, End = 0, Tag = -1;
  double CX = 0, CY = 0, Radius = 0, StartAngle = 0;
  VARIANT_BOOL Sense = VARIANT_TRUE;
  TTypDeleniLinie Typ = dl_Nezadano;
  double Dosah = 0, Delka = 0;
  std::int32_t Pocet = 0;
  std::vector<std::int32_t> Body;

  std::int32_t get_LineKind() override { return Note(3), Kind; }
  std::int32_t get_StartNode() override { return Note(4), Start; }
  std::int32_t get_EndNode() override { return Note(5), End; }
  double get_Centre_X() override { return Note(6), CX; }
  double get_Centre_Y() override { return Note(7), CY; }
  double get_Radius() override { return Note(8), Radius; }
  VARIANT_BOOL get_PositiveSense() override { return Note(9), Sense; }
  double get_StartAngle() override { return Note(10), StartAngle; }
  std::int32_t get_LineTag() override { return Note(11), Tag; }
  void put_LineTag(std::int32_t v) override { Note(12), Tag = v; }
  std::int32_t get_Points_Count() override { return Note(13), 0; }
  double get_Points_X(std::int32_t) override { return Note(14), 0; }
  double get_Points_Y(std::int32_t) override { return Note(15), 0; }
  std::int32_t get_Region1() override { return Note(16), -1; }
  void put_Region1(std::int32_t) override { Note(17); }
  std::int32_t get_Region2() override { return Note(18), -1; }
  void put_Region2(std::int32_t) override { Note(19); }
  TTypDeleniLinie get_TypDeleni() override { return Note(20), Typ; }
  double get_Zahusteni_Dosah() override { return Note(21), Dosah; }
  double get_Zahusteni_Delka() override { return Note(22), Delka; }
  std::int32_t get_Pocet_Dilu() override { return Note(23), Pocet; }
  std::int32_t get_BodySite_Pocet() override { return Note(24), static_cast<std::int32_t>(Body.size()); }
  // The count has to be put before the data: new entries start at 0, and at() throws
  // std::out_of_range for an index past the end. After a put of 3 the indices 0 to 2 are valid.
  void put_BodySite_Pocet(std::int32_t v) override { Note(25), Body.resize(v); }
  std::int32_t get_BodySite_Data(std::int32_t i) override { return Note(26), Body.at(i); }
  void put_BodySite_Data(std::int32_t i, std::int32_t v) override { Note(27), Body.at(i) = v; }
};

// Lines, Inner and Parent hold indices into the vectors of MockData, and Prvky holds indices into
// its element list; none of them is checked here. Slots 3 to 25 come from the base interface, 26
// to 36 from the derived one.
struct MockRegion final : I2DGenOblast {
  MOCK_UNKNOWN
  std::int32_t Parent = -1;
  std::vector<std::int32_t> Lines;
  std::vector<double> PX, PY;  // closed outline: the last point repeats the first
  std::vector<std::int32_t> ListA, ListB, ListC, Inner;
  T2DGenTypOblasti Typ = to_Makroprvek;
  T2DGenTypSite TypSite = ts_JenTrojuhelniky;
  T2DGenSchemaOblasti Vysledne = so_Quad;
  VARIANT_BOOL Smoothing = VARIANT_FALSE;
  double SitDelka = 1;
  std::vector<std::int32_t> Prvky;

  std::int32_t get_ParentRegion() override { return Note(3), Parent; }
  void put_ParentRegion(std::int32_t v) override { Note(4), Parent = v; }
  std::int32_t get_Lines_Count() override { return Note(5), static_cast<std::int32_t>(Lines.size()); }
  std::int32_t get_Lines_Data(std::int32_t i) override { return Note(6), Lines.at(i); }
  std::int32_t get_Points_Count() override { return Note(7), static_cast<std::int32_t>(PX.size()); }
  double get_Points_X(std::int32_t i) override { return Note(8), PX.at(i); }
  double get_Points_Y(std::int32_t i) override { return Note(9), PY.at(i); }
// Writes the four accessors of one list, with L pasted into their names and s as the first slot:
// count getter, count setter, data getter and data setter take s to s + 3.
#define MOCK_LIST(L, s)                                                                          \
  std::int32_t get_##L##_Count() override { return Note(s), static_cast<std::int32_t>(L.size()); } \
  void put_##L##_Count(std::int32_t v) override { Note(s + 1), L.resize(v); }                    \
  std::int32_t get_##L##_Data(std::int32_t i) override { return Note(s + 2), L.at(i); }          \
  void put_##L##_Data(std::int32_t i, std::int32_t v) override { Note(s + 3), L.at(i) = v; }
  // ListA takes slots 10 to 13, ListB 14 to 17 and ListC 18 to 21, so InnerRegions goes on at 22.
  MOCK_LIST(ListA, 10)
  MOCK_LIST(ListB, 14)
  MOCK_LIST(ListC, 18)
#undef MOCK_LIST
  std::int32_t get_InnerRegions_Count() override { return Note(22), static_cast<std::int32_t>(Inner.size()); }
  void put_InnerRegions_Count(std::int32_t v) override { Note(23), Inner.resize(v); }
  std::int32_t get_InnerRegions_Data(std::int32_t i) override { return Note(24), Inner.at(i); }
  void put_InnerRegions_Data(std::int32_t i, std::int32_t v) override { Note(25), Inner.at(i) = v; }
  T2DGenTypOblasti get_TypOblasti() override { return Note(26), Typ; }
  T2DGenTypSite get_TypSite() override { return Note(27), TypSite; }
  // Fixed at so_Gen, while the value put through slot 30 is kept in Vysledne, where a test can
  // compare it with the so_Quad it starts at.
  T2DGenSchemaOblasti get_ZadaneSchemaSite() override { return Note(28), so_Gen; }
  T2DGenSchemaOblasti get_VysledneSchemaSite() override { return Note(29), Vysledne; }
  void put_VysledneSchemaSite(T2DGenSchemaOblasti v) override { Note(30), Vysledne = v; }
  VARIANT_BOOL get_Smoothing() override { return Note(31), Smoothing; }
  double get_Sit_Delka() override { return Note(32), SitDelka; }
  std::int32_t get_PrvkySite_Pocet() override { return Note(33), static_cast<std::int32_t>(Prvky.size()); }
  void put_PrvkySite_Pocet(std::int32_t v) override { Note(34), Prvky.resize(v); }
  std::int32_t get_PrvkySite_Data(std::int32_t i) override { return Note(35), Prvky.at(i); }
  void put_PrvkySite_Data(std::int32_t i, std::int32_t v) override { Note(36), Prvky.at(i) = v; }
};

// Owns the objects by value, so a pointer handed out for a node, line or region is good only until
// the next one is added to the same vector. Build the model before a run, and do not keep such
// pointers across a later Add call.
struct MockData final : I2DGenData {
  MOCK_UNKNOWN
  std::vector<MockNode> Nodes;
  std::vector<MockLine> Lines;
  std::vector<MockRegion> Regions;
  VARIANT_BOOL Renumbering = VARIANT_FALSE;
  VARIANT_BOOL Generovano = VARIANT_FALSE;
  // Coordinates of the mesh points, point i in BX[i] and BY[i]; put_BodySite_Pocet keeps the two
  // at one length.
  std::vector<double> BX, BY;
  std::vector<std::array<std::int32_t, 5>> Prvky;  // four nodes and the region

  // Gives every object the log and its name ("Uzel0", "Linie2", "Oblast1").
  void Record(Log* to) {
    // Only the pointer is kept, so the log must outlive the calls made on these objects. A null
    // pointer turns recording off.
    log = to;
    name = "Data";
    for (std::size_t i = 0; i < Nodes.size(); ++i) Nodes[i].log = to, Nodes[i].name = "Uzel" + std::to_string(i);
    for (std::size_t i = 0; i < Lines.size(); ++i) Lines[i].log = to, Lines[i].name = "Linie" + std::to_string(i);
    for (std::size_t i = 0; i < Regions.size(); ++i) Regions[i].log = to, Regions[i].name = "Oblast" + std::to_string(i);
  }

  std::int32_t get_Nodes_Count() override { return Note(3), static_cast<std::int32_t>(Nodes.size()); }
  std::int32_t get_Lines_Count() override { return Note(4), static_cast<std::int32_t>(Lines.size()); }
  std::int32_t get_Regions_Count() override { return Note(5), static_cast<std::int32_t>(Regions.size()); }
  // Lends a pointer without logging an AddRef, as the vector keeps ownership. Slot 14 gives the
  // same node through the derived interface.
  HRESULT get_Nodes_Data(std::int32_t i, sorter2d::I2DBaseUzel** p) override { Note(6); *p = &Nodes.at(i); return com::S_OK; }
  HRESULT get_Lines_Data(std::int32_t i, sorter2d::I2DBaseLinie** p) override { Note(7); *p = &Lines.at(i); return com::S_OK; }
  HRESULT get_Regions_Data(std::int32_t i, sorter2d::I2DBaseOblast** p) override { Note(8); *p = &Regions.at(i); return com::S_OK; }
  VARIANT_BOOL get_Sorted() override { return Note(9), VARIANT_TRUE; }
  void put_Sorted(VARIANT_BOOL) override { Note(10); }
  double get_Epsilon() override { return Note(11), 1e-6; }
  // Fixed for the model as a whole; a test can switch smoothing on only per region, in
  // MockRegion::Smoothing.
  VARIANT_BOOL get_Smoothing() override { return Note(12), VARIANT_FALSE; }
  VARIANT_BOOL get_Renumbering() override { return Note(13), Renumbering; }
  HRESULT get_GenUzly_Data(std::int32_t i, I2DGenUzel** p) override { Note(14); *p = &Nodes.at(i); return com::S_OK; }
  HRESULT get_GenLinie_Data(std::int32_t i, I2DGenLinie** p) override { Note(15); *p = &Lines.at(i); return com::S_OK; }
  HRESULT get_GenOblasti_Data(std::int32_t i, I2DGenOblast** p) override { Note(16); *p = &Regions.at(i); return com::S_OK; }
  std::int32_t get_BodySite_Pocet() override { return Note(17), static_cast<std::int32_t>(BX.size()); }
  void put_BodySite_Pocet(std::int32_t v) override { Note(18), BX.resize(v), BY.resize(v); }
  double get_BodySite_Data_X(std::int32_t i) override { return Note(19), BX.at(i); }
  void put_BodySite_Data_X(std::int32_t i, double v) override { Note(20), BX.at(i) = v; }
  double get_BodySite_Data_Y(std::int32_t i) override { return Note(21), BY.at(i); }
  void put_BodySite_Data_Y(std::int32_t i, double v) override { Note(22), BY.at(i) = v; }
  std::int32_t get_PrvkySite_Pocet() override { return Note(23), static_cast<std::int32_t>(Prvky.size()); }
  // New rows are filled with zeros, so a field the generator does not write reads as 0.
  void put_PrvkySite_Pocet(std::int32_t v) override { Note(24), Prvky.resize(v); }
// Column k of a row in Prvky is one field of an element; its getter has slot s and its setter s +
// 1.
#define MOCK_ELEMENT(F, k, s)                                                                         \
  std::int32_t get_PrvkySite_Data_##F(std::int32_t i) override { return Note(s), Prvky.at(i)[k]; } \
  void put_PrvkySite_Data_##F(std::int32_t i, std::int32_t v) override { Note(s + 1), Prvky.at(i)[k] = v; }
  // The five fields run from Bod1 at slots 25 and 26 to Makroprvek at 33 and 34, so Generovano
  // goes on at 35.
  MOCK_ELEMENT(Bod1, 0, 25)
  MOCK_ELEMENT(Bod2, 1, 27)
  MOCK_ELEMENT(Bod3, 2, 29)
  MOCK_ELEMENT(Bod4, 3, 31)
  MOCK_ELEMENT(Makroprvek, 4, 33)
#undef MOCK_ELEMENT
  VARIANT_BOOL get_Generovano() override { return Note(35), Generovano; }
  void put_Generovano(VARIANT_BOOL v) override { Note(36), Generovano = v; }
};

struct MockProgress final : I2DGenProgress {
  MOCK_UNKNOWN
  std::vector<std::string> Texts;
  // Stores a copy of the text, so the generator may reuse its buffer for the next message.
  HRESULT ChangeText(const char* text) override { Note(3), Texts.emplace_back(text); return com::S_OK; }
  HRESULT ClearProgress(double) override { return Note(4), com::S_OK; }
  HRESULT ProgressTo(double) override { return Note(5), com::S_OK; }
};

#undef MOCK_UNKNOWN

// Model building helpers: a node, a straight line, an arc, and a region over lines with its
// outline polygon taken from the given corner points.
inline int AddNode(MockData& d, double x, double y, double dosah = 0, double delka = 0) {
  MockNode n;
  n.X = x, n.Y = y, n.Dosah = dosah, n.Delka = delka;
  d.Nodes.push_back(n);
  // The zero-based index of the new node, which is what AddStraight takes for its ends.
  return static_cast<int>(d.Nodes.size()) - 1;
}
inline int AddStraight(MockData& d, int a, int b) {
  MockLine l;
  l.Kind = 0, l.Start = a, l.End = b;
  d.Lines.push_back(l);
  return static_cast<int>(d.Lines.size()) - 1;
}
// The outline must have at least one point, as front() is read to close it. It is not compared
// with the lines, so the caller has to keep the two in step.
inline int AddRegion(MockData& d, std::vector<std::int32_t> lines, std::vector<std::pair<double, double>> outline,
                     double sit_delka, T2DGenTypOblasti typ = to_Makroprvek) {
  MockRegion r;
  r.Lines = std::move(lines);
  for (auto [x, y] : outline) r.PX.push_back(x), r.PY.push_back(y);
  // Closes the outline with a copy of the first corner: 4 corners give 5 entries in PX and in PY.
  r.PX.push_back(outline.front().first), r.PY.push_back(outline.front().second);
  r.SitDelka = sit_delka;
  r.Typ = typ;
  d.Regions.push_back(r);
  return static_cast<int>(d.Regions.size()) - 1;
}
// A rectangle region with its four lines and corners, counter-clockwise from (x0, y0).
inline int AddRectangle(MockData& d, double x0, double y0, double x1, double y1, double h) {
  // Makes new nodes and lines even where another rectangle has the same side; NodeAt and
  // LineBetween in MockShapes.h reuse them instead.
  const int a = AddNode(d, x0, y0), b = AddNode(d, x1, y0), c = AddNode(d, x1, y1), e = AddNode(d, x0, y1);
  const int l1 = AddStraight(d, a, b), l2 = AddStraight(d, b, c), l3 = AddStraight(d, c, e), l4 = AddStraight(d, e, a);
  return AddRegion(d, {l1, l2, l3, l4}, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, h);
}

}  // namespace velt::meshgen::test
