// The node, element and integration-point pieces of the restart and step files: written and read
// back to the same state for every layout of a law, extra stored node values dropped, and a
// damaged piece refused.

#include "RunContext.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

namespace velt::fesolver {
namespace {

// Each test fills one plane strain triangle by hand, writes it to a byte buffer and reads it back,
// so no file or solver run is involved. The global problem and the log are set up before each test
// because the element code reports through them.
class RestartPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().Clear();
    Log().SetEcho(false);
    AllocateProblem();
    AllocateAuxiliary();
    ASSERT_TRUE(FillElementDefinition(def_, "T3s_PlaneStrain", 2));
  }
  void TearDown() override {
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
  }
  // An element of the law whose point holds values that differ in every field.
  Element Make(Material& m, int law) {
    m.law = law;
    // The laws from kKelvin to kLeonov get two chains, and the count is set before SetupElement
    // runs. The damage test relies on it, as it puts a 3 where this 2 was written.
    m.viscoelastic.num_mu = (law >= kKelvin && law <= kLeonov) ? 2 : 0;
    m.ea = 1000;
    m.nua = 0.3;
    Element e;
    e.number = 3;
    e.definition = &def_;
    e.material = &m;
    SetupElement(e);
    double v = 1;
    IntPoint& p = e.int_points[0];
    for (auto* vec : {&p.strain, &p.stress, &p.strain_pl, &p.strain_cr})
      for (double& x : *vec) x = v++;
    p.stress_pore = {v, v + 1, v + 2, v + 3};
    for (auto& row : p.strain_mu)
      for (double& x : row) x = v++;
    for (auto& row : p.stress_mu)
      for (double& x : row) x = v++;
    for (double* x : {&p.visco_state[0], &p.visco_state[1], &p.visco_state[2], &p.mises_state[0], &p.mises_state[1],
                      &p.plastic_state[0], &p.plastic_state[1], &p.plastic_state[2], &p.bulk_modulus,
                      &p.friction_angle, &p.precons_pressure, &p.void_ratio, &p.cohesion, &p.dilatancy_angle,
                      &p.joint_angle})
      *x = v++;
    p.state = 13;
    // Rp counts up from 100, apart from the running counter of the point values, so a mix-up of
    // the two shows in the bytes.
    for (size_t j = 0; j < e.Rp.size(); ++j) e.Rp[j] = 100.0 + static_cast<double>(j);
    return e;
  }
  ElementDefinition def_;
};

TEST_F(RestartPieces, EveryLawsLayoutReadsBackToTheSameBytes) {
  for (int law = kElastic; law <= kContactJoint; ++law) {
    SCOPED_TRACE(law);
    Log().Clear();
    Material m;
    Element source = Make(m, law);
    ByteWriter out;
    ASSERT_NO_THROW(WriteBinaryElement(source, out)) << Log().Errors();
    // The receiving element needs a material with the same law and chain count, since the reader
    // checks the stored piece against its own material.
    Material m2 = m;
    Element copy;
    copy.number = 3;
    copy.definition = &def_;
    copy.material = &m2;
    SetupElement(copy);
    std::size_t pos = 0;
    ByteReader in(reinterpret_cast<const std::uint8_t*>(out.Bytes().data()), out.Bytes().size(), pos);
    ASSERT_NO_THROW(ReadBinaryElement(copy, in)) << law << Log().Errors();
    // The reader advances pos through the reference it was given; ending at the buffer size proves
    // that no byte was left over.
    EXPECT_EQ(pos, out.Bytes().size()) << law;
    ByteWriter again;
    // Comparing a second writing, not the fields, covers exactly what the law's layout stores and
    // ignores fields it leaves out.
    WriteBinaryElement(copy, again);
    EXPECT_EQ(again.Bytes(), out.Bytes()) << law;
    // The step piece is the same without the leading law code.
    ByteWriter step;
    WriteElementStep(source, step);
    EXPECT_EQ(step.Bytes(), out.Bytes().substr(4)) << law;
  }
}

TEST_F(RestartPieces, DamagedPiecesAreReadingErrors) {
  Material m;
  Element source = Make(m, kKelvin);
  ByteWriter out;
  WriteBinaryElement(source, out);
  const std::string& b = out.Bytes();
  auto read = [&](const std::string& bytes, Element& into) {
    std::size_t pos = 0;
    ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
    ReadBinaryElement(into, in);
  };
  Material m2;
  Element copy = Make(m2, kKelvin);
  // One byte short cuts into the last real of Rp, so the end of the buffer must be noticed even
  // there.
  EXPECT_THROW(read(b.substr(0, b.size() - 1), copy), RunStop);
  // A chain count other than the material's, and a law code without a layout.
  std::string chains = b;
  const std::int32_t three = 3, twelve = 12;
  // The chain count lies at byte 104: 4 for the law code, 64 for eight strains and stresses, 4 for
  // the state and 32 for four more reals.
  std::memcpy(chains.data() + 4 + 8 * 8 + 4 + 8 * 4, &three, 4);
  EXPECT_THROW(read(chains, copy), RunStop);
  std::string code = b;
  std::memcpy(code.data(), &twelve, 4);
  EXPECT_THROW(read(code, copy), RunStop);
}

TEST_F(RestartPieces, NodeKeepsOnlyItsOwnDisplacements) {
  Node wide;
  wide.num_dofs = 3;
  wide.u = {1, 2, 3};
  InitSmoothed(wide, 1, 4);
  wide.smoothed.stress = {-1, -2, -3, -4};
  ByteWriter out;
  WriteBinaryNode(wide, out);
  Node narrow;
  narrow.num_dofs = 2;
  std::size_t pos = 0;
  ByteReader in(reinterpret_cast<const std::uint8_t*>(out.Bytes().data()), out.Bytes().size(), pos);
  ReadBinaryNode(narrow, in);
  // The reader has to consume the third displacement although it drops it; otherwise the smoothed
  // values after it would be read 8 bytes early.
  EXPECT_EQ(pos, out.Bytes().size());
  EXPECT_EQ(narrow.u, (std::vector<double>{1, 2}));
  EXPECT_EQ(narrow.smoothed.num_components, 4);
  EXPECT_EQ(narrow.smoothed.stress, (std::vector<double>{-1, -2, -3, -4}));
  // Field type 4 is refused, unlike types 0, 1 and 2, which the other tests use for strain, stress
  // and plastic strain.
  EXPECT_THROW(InitSmoothed(narrow, 4, 4), RunStop);
}

}  // namespace
}  // namespace velt::fesolver
