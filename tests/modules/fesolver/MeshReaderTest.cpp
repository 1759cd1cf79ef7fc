// The mesh sections of hand-written stage files.

#include "RunContext.h"
#include "TestFolder.h"
#include "StageFiles.h"
#include "prepost/Reader.h"
#include "share/Problem.h"
#include "../../support/PeakMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

// Writes small text inputs to disk, runs ReadCommon on them and checks the global auxiliary tables
// or the logged errors. The tests start from one valid mesh, kMesh, and edit it by text search, so
// its wording is part of what they depend on. Results live in globals, so the old model has to be
// freed before another read. Most tests go through Read(), which supplies this heading; the
// free-element tests need a different problem block and assemble the file themselves.
const char kHead[] = "% QELO MKP INPUT FILE\n\nproblem description\n 2d homogenization\nend\n";

class MeshReader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // input.
    path_ = folder_.Path() / ("fesolver_mesh_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
  }
  void TearDown() override {
    FreeProblem();
    FreeAuxiliary();
    fs::remove(path_);
  }
  // Returns true only if ReadCommon returns 1; a RunStop counts as a refusal, and its messages
  // stay in the log for the caller. Freeing the model and clearing the log first lets a test call
  // this in a loop and still find only the messages of the latest read.
  bool Read(const std::string& body) {
    FreeProblem();
    FreeAuxiliary();
    Log().Clear();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // ReadCommon opens the same path.
    std::ofstream(path_) << kHead << body << test::kSupportsOfMesh;
    try {
      return ReadCommon(path_.c_str(), nullptr) == 1;
    } catch (const RunStop&) {
      return false;
    }
  }
  TTestFolder folder_;
  fs::path path_;
};

// Nodes, faces and elements are listed out of numerical order so that sorting shows, and node 5
// leaves out z to exercise the default. The closing "end" must remain the last one in the text,
// because tests use rfind("end") to add lines to elemtypes.
const char kMesh[] =
    "nodes\n"
    " 5 x=2 y=3\n"
    " 1 x=0 y=0 z=0\n"
    " 3 x=1.5 y=-1 z=0\n"
    " 7 x=4 y=4 z=0\n"
    "end\n"
    "faces\n"
    " 20 nodes=[5,1]\n"
    " 10 nodes=[1,3]\n"
    "end\n"
    "elements\n"
    " 2 nodes=[1,3,5] faces=[10,20] trans=[0,1,-1,0] psi=30\n"
    " 1 nodes=[3,7,5] faces=[]\n"
    " 4 nodes=[5,7] faces=[]\n"
    "end\n"
    "freenodes\n"
    " 1 x=0.5 y=0.5 element=[2]\n"
    " 2 x=3 y=3 node=[7] masternode=[7]\n"
    "end\n"
    "facetypes\n"
    " type=FL2 faces=[10,20]\n"
    "end\n"
    "elemtypes\n"
    " type=T3s_PlaneStrain elements=[1-2]\n"
    " type=B2n2D elements=[4]\n"
    "end\n";

TEST_F(MeshReader, SectionsFillTheSortedArrays) {
  ASSERT_TRUE(Read(kMesh)) << Log().Errors();
  const Auxiliary& a = *auxiliary;
  ASSERT_EQ(a.nodes.size(), 4u);
  EXPECT_EQ(a.nodes[0].number, 1);
  // Numbers 5, 1, 3, 7 in the file become 1, 3, 5, 7, so index 3 holds node 7.
  EXPECT_EQ(a.nodes[3].number, 7);
  const Node* n5 = GetNodeByNumber(5);
  EXPECT_EQ(n5->x, 2);
  EXPECT_EQ(n5->y, 3);
  EXPECT_EQ(n5->z, 0);
  EXPECT_EQ(n5->ID, (std::vector<int>(5, -2)));  // 2d: model 5 unknown kinds

  const Element* e2 = GetElementByNumber(2);
  ASSERT_EQ(e2->node.size(), 3u);
  // Sorting the tables leaves connectivity as written: nodes=[1,3,5] puts node 5 at index 2, and
  // the pointer leads into the sorted table.
  EXPECT_EQ(e2->node[2], n5);
  ASSERT_EQ(e2->face.size(), 2u);
  EXPECT_EQ(e2->face[0]->number, 10);
  EXPECT_EQ(e2->trans_matrix, (std::vector<double>{0, 1, -1, 0}));
  EXPECT_EQ(e2->psi, 30);
  // Angles do not carry over to the next line.
  EXPECT_EQ(GetElementByNumber(1)->psi, 0);
  // Element 1 is read right after element 2, so a matrix left over from the line before would show
  // up here.
  EXPECT_TRUE(GetElementByNumber(1)->trans_matrix.empty());

  EXPECT_EQ(GetFaceByNumber(20)->definition->name, "FL2");
  EXPECT_EQ(GetFaceByNumber(20)->node[0], n5);
  EXPECT_EQ(e2->definition->name, "T3s_PlaneStrain");
  EXPECT_EQ(e2->definition->mode, kPlaneStrain);
  EXPECT_EQ(GetElementByNumber(4)->definition->mode, kBeam);
  EXPECT_EQ(GetElementByNumber(4)->definition->num_dofs, 6);

  // Names keep their first three characters lowered: Clay1 is found as CLAy1.
  EXPECT_EQ(e2->material->name, "clay1");
  // kMesh names no materials; these, like the constraints and the spring below, come from
  // kSupportsOfMesh.
  EXPECT_EQ(GetElementByNumber(4)->material->name, "beam");
  EXPECT_EQ(GetNodeByNumber(1)->constraints.size(), 2u);
  EXPECT_EQ(GetNodeByNumber(7)->spring->spring[0], 100);
  EXPECT_EQ(a.constraints[0].constraint[0], 'c');
  EXPECT_EQ(a.constraints[0].constraint[1], 'u');

  const FreeNode* f1 = GetFreeNodeByNumber(1);
  EXPECT_EQ(f1->tying_object, 2);
  EXPECT_EQ(f1->element, e2);
  const FreeNode* f2 = GetFreeNodeByNumber(2);
  // The value is 0 although the tie is to node 7, so the node has to be reached through
  // masternode.
  EXPECT_EQ(f2->tying_object, 0);
  EXPECT_EQ(f2->masternode, GetNodeByNumber(7));
}

TEST_F(MeshReader, FreeElementsAndSets) {
  std::string body = std::string(kMesh);
  // The new sections go in after freenodes, whose entries 1 and 2 they refer to.
  body.insert(body.find("facetypes"),
              "freeelements\n 4 freenodes=[1,2] anchor\n 3 freenodes=[2,1] georeinforcement nocompression\nend\n"
              "freeelementsets\n 1 freeelements=[3]\nend\n");
  // This must happen before the supports are appended, while the last "end" is still the one
  // closing elemtypes.
  body.insert(body.rfind("end"), " type=A2D freeelements=[3,4]\n");
  std::string file = "problem\n 2d safetyfactor log_file=\"l\" restart_step=\"s\"\nend\n" + body +
                     test::kSupportsOfMesh + test::kEmptyParameters;
  FreeProblem();
  FreeAuxiliary();
  std::ofstream(path_) << file;
  ASSERT_NO_THROW(ReadCommon(path_.c_str(), nullptr)) << Log().Errors();
  const FreeElement* fe3 = GetFreeElementByNumber(3);
  ASSERT_NE(fe3, nullptr);
  // The line for element 3 follows the anchor line of element 4, so this also shows that flags
  // start afresh on each line. kFreeWorking is set without any keyword.
  EXPECT_EQ(fe3->flags, kFreeWorking | kFreeGeoreinforcement | kFreeNoCompression);
  EXPECT_EQ(fe3->freenode[0]->number, 2);
  EXPECT_EQ(fe3->definition->name, "A2D");
  EXPECT_EQ(GetFreeElementByNumber(4)->flags, kFreeWorking | kFreeAnchor);
  EXPECT_EQ(auxiliary->freeelementsets[0].freeelements[0], fe3);
}

// The node count can be judged only once a type is assigned, so the refusal comes from
// ReadElemTypes. Type A2D accepts two free nodes in the test above; here the element has one.
TEST_F(MeshReader, FreeElementWithFewerFreeNodesThanItsTypeIsRefused) {
  std::string body = std::string(kMesh);
  body.insert(body.find("facetypes"), "freeelements\n 4 freenodes=[1] anchor\nend\n");
  body.insert(body.rfind("end"), " type=A2D freeelements=[4]\n");
  FreeProblem();
  FreeAuxiliary();
  std::ofstream(path_) << "problem\n 2d safetyfactor log_file=\"l\" restart_step=\"s\"\nend\n" << body
                       << test::kSupportsOfMesh << test::kEmptyParameters;
  EXPECT_THROW(ReadCommon(path_.c_str(), nullptr), RunStop);
  EXPECT_NE(Log().Errors().find("Function ReadElemTypes : free element #4 has too few nodes "), std::string::npos)
      << Log().Errors();
}

TEST_F(MeshReader, BlankLinesAnnouncingAMillionNodesAllocateNothingForThem) {
  // A megabyte of empty lines counts as a million nodes; the section holds four.
  std::string body = kMesh;
  body.insert(body.find(" 5 x=2 y=3\n"), std::string(1000000, '\n'));
  // Measured after the body is built, so the megabyte of text itself is not counted as growth.
  const long before = velt::test::PeakResidentKiB(true);
  EXPECT_FALSE(Read(body));
  // 64 MiB spread over 1000004 announced lines is about 67 bytes each, so a table of larger
  // records sized by the line count would break this limit.
  EXPECT_LT(velt::test::PeakResidentKiB(false) - before, 64 * 1024);
  EXPECT_NE(Log().Errors().find("Function ReadNodes() : the section ends after 4 of 1000004 lines "), std::string::npos)
      << Log().Errors();
}

TEST_F(MeshReader, TheTablesHoldNoMoreThanTheLinesRead) {
  // One node line more than a first block of 4096 would hold: the table once doubled to 8192
  // records, half of them empty (for a million nodes, a block of 512 MiB).
  std::string body = kMesh;
  std::string extra;
  // Numbers run from 100 to 4192, clear of the mesh's own 1, 3, 5 and 7. These 4093 lines and the
  // original four make 4097, one past 4096.
  for (int n = 100; n < 100 + 4093; ++n) extra += " " + std::to_string(n) + " x=9 y=9\n";
  body.insert(body.find(" 5 x=2 y=3\n"), extra);
  ASSERT_TRUE(Read(body)) << Log().Errors();
  const Auxiliary& a = *auxiliary;
  ASSERT_EQ(a.nodes.size(), 4097u);
  EXPECT_EQ(a.nodes.capacity(), 4097u);
  EXPECT_EQ(a.nodes.front().number, 1);
  EXPECT_EQ(a.nodes.back().number, 4192);
  EXPECT_EQ(a.faces.capacity(), 2u);
  EXPECT_EQ(a.elements.capacity(), 3u);
}

TEST_F(MeshReader, Errors) {
  // Only the first occurrence of from is replaced. For example, "faces=[10,20]" alone hits the
  // line of element 2, while the longer " type=FL2 faces=[10,20]" reaches facetypes. The message
  // is matched literally, including its spelling and spacing.
  struct Case {
    std::string from, to, message;
  };
  const Case cases[] = {
      {"[1,3,5] faces=[10", "[1,3,9] faces=[10", "Function GetNodeByNumber() : cannot find node #9 in file "},
      {"trans=[0,1,-1,0]", "trans=[0,1,-1]",
       "Function ReadElements() : transformation matrix contains 3 instead of 4  in file "},
      {" type=FL2 faces=[10,20]", " type=FL2 faces=[10]", "Function ReadFaceTypes() : face 20 is without a type in file "},
      {"type=B2n2D elements=[4]", "type=A2D elements=[4]",
       "Function ReadElemTypes() : type A2D suggests freeelement in file "},
      {"type=B2n2D", "type=Weird", "Function GetFreeElementDefinitionByName() : unknown freeelement type Weird "},
      {"node=[7]", "node=[7,5]", "Function ReadFreeNodes : only 1 node allowed in freenode definition, not #2 "},
      {"elements=[4]", "elements=[2]", "Function ReadElemTypes : element #2 has two definitions assigned "},
      {"type=FL2", "type=FL9", "Uknown face type FL9 "},
      {"faces=[10,20]", "faces=[1-100000000]", "exceeds the"},
      {"elemtypes\n", "elemtypes\n\n", "Function ReadElemTypes : no (free)element type assigned"},
      // Fewer nodes than the type has: the shape functions would read past the list.
      {" 2 nodes=[1,3,5]", " 2 nodes=[1,3]", "Function ReadElemTypes : element #2 has too few nodes "},
      {" 20 nodes=[5,1]", " 20 nodes=[5]", "Function ReadFaceTypes() : face 20 has too few nodes "},
      {" type=T3s_PlaneStrain elements=[1-2]", " type=T6s_PlaneStrain elements=[1-2]",
       "Function ReadElemTypes : element #1 has too few nodes "},
      // A blank line counts as a record: the section ends before its count.
      {" 5 x=2 y=3\n", " 5 x=2 y=3\n\n", "Function ReadNodes() : the section ends after 4 of 5 lines "},
      {" 10 nodes=[1,3]\n", " 10 nodes=[1,3]\n\n", "Function ReadFaces() : the section ends after 2 of 3 lines "},
      {" 4 nodes=[5,7] faces=[]\n", "\n 4 nodes=[5,7] faces=[]\n",
       "Function ReadElements() : the section ends after 3 of 4 lines "},
  };
  for (const auto& c : cases) {
    std::string body = kMesh;
    size_t at = body.find(c.from);
    // A fragment missing from kMesh would make replace() throw out_of_range; this stops with the
    // fragment's name instead.
    ASSERT_NE(at, std::string::npos) << c.from;
    body.replace(at, c.from.size(), c.to);
    EXPECT_FALSE(Read(body)) << c.to;
    EXPECT_NE(Log().Errors().find(c.message), std::string::npos) << c.to << "\n" << Log().Errors();
  }
}

}  // namespace
}  // namespace velt::fesolver
