// The five engine libraries as the binding loads them from the engine folder, driven through
// their C entries on the files of a working folder: generation, heights, model records, volumes,
// and the refusals of names outside the folder.
#include "EngineTestSupport.h"
#include "TerrainEngineApi.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <set>

namespace {

// Drives the engine's shared libraries through their C entries and checks the results against a
// tilted plane whose heights, areas and volumes have closed forms. TLibraries loads the libraries,
// and the fixture looks up typed function pointers in them before each test body. Most data passes
// through the working folder: a test writes control and input files, a generate or volume run
// turns them into model files, and the open calls read those back by handle. Generation therefore
// has to precede opening, and a handle serves only until it is closed. Coordinates go in and come
// out as Y, then X.
class TLibraries {
 public:
  TLibraries() {
    // The position in this list is the library number that Entry takes, so reordering the names
    // would send lookups to the wrong library.
    for (const char* name : {"xnmba400", "Atl320", "AtlMB320", "AtlDD320", "AtlDM320"}) {
      const std::string path = std::string(VELT_BIN_DIR) + "/terrainengine/CS/lib" + name + ".so";
      // RTLD_NOW makes an unresolved symbol fail here rather than at a later call, and RTLD_LOCAL
      // keeps one library's symbols from satisfying another's. A failed load is stored as null
      // too, so later libraries keep their numbers.
      handles_.push_back(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
      EXPECT_NE(handles_.back(), nullptr) << path << ": " << dlerror();
    }
  }
  ~TLibraries() {
    for (void* h : handles_)
      if (h) dlclose(h);
  }
  // F is a function type taken with decltype from the API header. That is an unevaluated use, so
  // the test names the C entries without linking against them. The pointer returned is valid only
  // while this object keeps the library loaded.
  template <class F>
  F* Entry(int Library, const char* Name) const {
    void* f = handles_[static_cast<std::size_t>(Library)] ? dlsym(handles_[static_cast<std::size_t>(Library)], Name) : nullptr;
    // An EXPECT because the ASSERT macros return without a value, which a function with a result
    // cannot do.
    EXPECT_NE(f, nullptr) << Name;
    return reinterpret_cast<F*>(f);
  }

 private:
  std::vector<void*> handles_;
};

// GoogleTest builds a new fixture for each test, so the libraries are loaded and the entries
// looked up afresh every time.
class EngineLibraries : public EngineTempDir {
 protected:
  void SetUp() override {
    EngineTempDir::SetUp();
    Version = libs.Entry<decltype(VeltEngineVersion)>(0, "VeltEngineVersion");
    Open = libs.Entry<decltype(VeltEngineOpenModel)>(1, "VeltEngineOpenModel");
    HeightAt = libs.Entry<decltype(VeltEngineHeightAt)>(1, "VeltEngineHeightAt");
    Close = libs.Entry<decltype(VeltEngineCloseModel)>(1, "VeltEngineCloseModel");
    SurfaceCount = libs.Entry<decltype(VeltEngineSurfaceCount)>(1, "VeltEngineSurfaceCount");
    SurfaceHeightAt = libs.Entry<decltype(VeltEngineSurfaceHeightAt)>(1, "VeltEngineSurfaceHeightAt");
    Along = libs.Entry<decltype(VeltEngineHeightsAlongLine)>(1, "VeltEngineHeightsAlongLine");
    ModelOpen = libs.Entry<decltype(VeltModelOpen)>(2, "VeltModelOpen");
    ModelCount = libs.Entry<decltype(VeltModelCount)>(2, "VeltModelCount");
    ModelItem = libs.Entry<decltype(VeltModelItem)>(2, "VeltModelItem");
    ModelClose = libs.Entry<decltype(VeltModelClose)>(2, "VeltModelClose");
    ModelRelease = libs.Entry<decltype(VeltModelRelease)>(2, "VeltModelRelease");
    ModelSurfaces = libs.Entry<decltype(VeltModelSurfaceCount)>(2, "VeltModelSurfaceCount");
    ModelHeights = libs.Entry<decltype(VeltModelPointHeights)>(2, "VeltModelPointHeights");
    ModelLineCount = libs.Entry<decltype(VeltModelLineCount)>(2, "VeltModelLineCount");
    ModelLine = libs.Entry<decltype(VeltModelLine)>(2, "VeltModelLine");
    Volumes = libs.Entry<decltype(VeltEngineVolumes)>(3, "VeltEngineVolumes");
    Generate = libs.Entry<decltype(VeltEngineGenerate)>(4, "VeltEngineGenerate");
    // One entry from each of libraries 1 to 4. A null among them ends the test before its body
    // could call through it.
    ASSERT_TRUE(Generate && Open && ModelOpen && Volumes);
  }

  // 40 points of a plane on [0, 20] x [0, 10] with the point (Y 5, X 12, Z) among them, a
  // breakline, and four corner boreholes of two layers.
  static double Plane(double x, double y) { return 250 + 0.1 * x - 0.2 * y; }
  void WriteTerrain(const std::string& Extra = "") {
    // RandomPlan puts the four corners first and adds 35 random points. With (12, 5) appended that
    // makes the 40 points the record test counts.
    auto xy = RandomPlan(39, 0, 20, 0, 10, 11);
    xy.emplace_back(12, 5);
    Write("velt_ter.pbd", "; points\r\n" + PointsText(xy, Plane));
    Write("velt_ter.psp", ".P\r\n1\r\n3\r\n");
    std::string holes;
    // Each line reads Y, X, Z, a water depth of 1.5, -1 for no second water, and a thickness of 2.
    // The tests therefore expect the interface 2 m and the water 1.5 m below the terrain.
    // std::to_string keeps six decimals, which loses nothing here: the corner heights are 250,
    // 252, 250 and 248.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {20, 0}, {20, 10}, {0, 10}})
      holes += std::to_string(y) + " " + std::to_string(x) + " " + std::to_string(Plane(x, y)) + " 1.5 -1 2\r\n";
    Write("velt_ter.pvr", holes);
    // These settings fix the later expectations: two surfaces, one water table, a 5 m grid and a
    // 0.5 m contour step, the last written with a decimal comma.
    Write("velt_ter.vic", TerrainControl(Folder(), "Plochy= 2\r\nKrokSite= 5\r\nKrokVrstevnic= 0,5\r\nHPV1= 1\r\n" + Extra,
                                         "Body= velt_ter.pbd\r\nHrany= velt_ter.psp\r\nVrty= velt_ter.pvr\r\n"));
  }

  // Owns the loaded code behind all the pointers below, which must not be called once it is
  // destroyed.
  TLibraries libs;
  decltype(VeltEngineVersion)* Version = nullptr;
  decltype(VeltEngineOpenModel)* Open = nullptr;
  decltype(VeltEngineHeightAt)* HeightAt = nullptr;
  decltype(VeltEngineCloseModel)* Close = nullptr;
  decltype(VeltEngineSurfaceCount)* SurfaceCount = nullptr;
  decltype(VeltEngineSurfaceHeightAt)* SurfaceHeightAt = nullptr;
  decltype(VeltEngineHeightsAlongLine)* Along = nullptr;
  decltype(VeltModelOpen)* ModelOpen = nullptr;
  decltype(VeltModelCount)* ModelCount = nullptr;
  decltype(VeltModelItem)* ModelItem = nullptr;
  decltype(VeltModelClose)* ModelClose = nullptr;
  decltype(VeltModelRelease)* ModelRelease = nullptr;
  decltype(VeltModelSurfaceCount)* ModelSurfaces = nullptr;
  decltype(VeltModelPointHeights)* ModelHeights = nullptr;
  decltype(VeltModelLineCount)* ModelLineCount = nullptr;
  decltype(VeltModelLine)* ModelLine = nullptr;
  decltype(VeltEngineVolumes)* Volumes = nullptr;
  decltype(VeltEngineGenerate)* Generate = nullptr;
};

TEST_F(EngineLibraries, GeneratedTerrainAnswersHeightsOfEverySurfaceInsideAndMinusSixOutside) {
  WriteTerrain();
  ASSERT_EQ(Generate(Path("velt_ter.vic").c_str(), Path("velt_ter.err").c_str()), kEngineOk);
  for (const char* ext : {".bod", ".hra", ".trj", ".vrs", ".car"}) EXPECT_TRUE(std::filesystem::exists(Path(std::string("model0") + ext)));
  const std::int32_t h = Open(Path("velt_ter.vic").c_str(), Path("velt_ter.err").c_str());
  ASSERT_GE(h, 1);
  double z = 0;
  // Y before X.
  ASSERT_EQ(HeightAt(h, 3.0, 7.0, 0, &z), kEngineOk);
  // Plane(7, 3) is 250 + 0.7 - 0.6 = 250.1. Swapped coordinates would give 249.6 and fail.
  EXPECT_NEAR(z, Plane(7, 3), 1e-9);
  EXPECT_EQ(HeightAt(h, 3.0, 25.0, 0, &z), kEngineNoHeight);
  EXPECT_EQ(HeightAt(h, -0.5, 7.0, 0, &z), kEngineNoHeight);
  std::int32_t surfaces = 0, waters = 0;
  // The return value is the total, 2 surfaces + 1 water table. Surfaces are numbered from 1 with
  // the water after the interfaces: 1 is the terrain, 2 the interface, 3 the water, and 4 is out
  // of range.
  EXPECT_EQ(SurfaceCount(h, &surfaces, &waters), 3);
  EXPECT_EQ(surfaces, 2);
  EXPECT_EQ(waters, 1);
  ASSERT_EQ(SurfaceHeightAt(h, 2, 3.0, 7.0, &z), kEngineOk);
  EXPECT_NEAR(z, Plane(7, 3) - 2, 1e-9);
  ASSERT_EQ(SurfaceHeightAt(h, 3, 3.0, 7.0, &z), kEngineOk);
  EXPECT_NEAR(z, Plane(7, 3) - 1.5, 1e-9);
  EXPECT_EQ(SurfaceHeightAt(h, 4, 3.0, 7.0, &z), kEngineBadArgument);
  // Along a line: the count first, then the points.
  std::int32_t n = 0;
  // A capacity of 0 is refused, yet n still receives the number of points needed, which sizes the
  // buffer for the second call.
  EXPECT_EQ(Along(h, 1, 1, 1, 9, 19, 0, nullptr, &n), kEngineBadArgument);
  ASSERT_GT(n, 2);
  std::vector<double> pts(4 * static_cast<std::size_t>(n));
  ASSERT_EQ(Along(h, 1, 1, 1, 9, 19, n, pts.data(), &n), kEngineOk);
  // Each point takes four doubles: Y, X, Z and the distance from the start of the line.
  for (int i = 0; i < n; ++i) EXPECT_NEAR(pts[4 * i + 2], Plane(pts[4 * i + 1], pts[4 * i]), 1e-9);
  EXPECT_NEAR(pts[4 * (n - 1) + 3], std::hypot(8, 18), 1e-9);
  EXPECT_EQ(Along(h, 1, 5, -5, 5, 25, 0, nullptr, &n), kEngineBadArgument);
  pts.resize(4 * static_cast<std::size_t>(n));
  // The line runs along Y = 5 from X = -5 to 25 and leaves the model at both ends. The status
  // reports the gap, but the inside points are still delivered, with distances counted from the
  // line's own start, so X = 0 is at 5.
  EXPECT_EQ(Along(h, 1, 5, -5, 5, 25, n, pts.data(), &n), kEngineNoHeight);
  EXPECT_NEAR(pts[1], 0.0, 1e-9);  // the part inside, from X 0
  EXPECT_NEAR(pts[3], 5.0, 1e-9);
  Close(h);
  EXPECT_EQ(HeightAt(h, 3.0, 7.0, 0, &z), kEngineBadHandle);
  Close(-5);  // a failed open's handle is closed too
}

TEST_F(EngineLibraries, ModelRecordsHoldYBeforeXAndTrianglesFollowFromTheirEdges) {
  WriteTerrain();
  ASSERT_EQ(Generate(Path("velt_ter.vic").c_str(), Path("velt_ter.err").c_str()), kEngineOk);
  std::int32_t h = -1;
  // The model is named by its path without an extension, since it is spread over several files.
  ASSERT_EQ(ModelOpen((Folder() + "model0").c_str(), 255, 31, 0, 0, &h), kEngineOk);
  ASSERT_GE(h, 1);
  const std::int32_t np = ModelCount(h, kModelPoints), ne = ModelCount(h, kModelEdges), nt = ModelCount(h, kModelTriangles);
  EXPECT_EQ(np, 40);  // the borehole tops stand on the corner points, which keep their place
  // Euler: every point of a random rectangle's hull is a corner, so h = 4.
  EXPECT_EQ(nt, 2 * np - 4 - 2);
  // With 40 points there are 74 triangles and 40 + 74 - 1 = 113 edges.
  EXPECT_EQ(ne, np + nt - 1);
  // One slot more than there are points, because item numbers start at 1 and edge records refer to
  // points by those numbers.
  std::vector<std::array<double, 3>> points(static_cast<std::size_t>(np) + 1);
  bool found = false;
  for (std::int32_t i = 1; i <= np; ++i) {
    unsigned char r[30];
    ASSERT_EQ(ModelItem(h, kModelPoints, i, r), kEngineOk);
    double y, x, z;
    // The fields start at byte 2 of a packed record and are not aligned for a double, so they are
    // copied out instead of read through a cast pointer.
    std::memcpy(&y, r + 2, 8);
    std::memcpy(&x, r + 10, 8);
    std::memcpy(&z, r + 18, 8);
    points[static_cast<std::size_t>(i)] = {x, y, z};
    // Exact comparison is intended: the input was written with 17 significant digits, enough to
    // restore the same double.
    found = found || (y == 5 && x == 12 && z == Plane(12, 5));
  }
  EXPECT_TRUE(found);
  // The triangles by the third-vertex rule cover the rectangle's 200 m2 and lie on the plane.
  double area = 0;
  for (std::int32_t t = 1; t <= nt; ++t) {
    unsigned char r[14], e1[18], e2[18];
    ASSERT_EQ(ModelItem(h, kModelTriangles, t, r), kEngineOk);
    std::int32_t i1, i2;
    std::memcpy(&i1, r + 2, 4);
    std::memcpy(&i2, r + 6, 4);
    ASSERT_EQ(ModelItem(h, kModelEdges, i1, e1), kEngineOk);
    ASSERT_EQ(ModelItem(h, kModelEdges, i2, e2), kEngineOk);
    std::int32_t a, b, c, d;
    std::memcpy(&a, e1 + 2, 4);
    std::memcpy(&b, e1 + 6, 4);
    std::memcpy(&c, e2 + 2, 4);
    std::memcpy(&d, e2 + 6, 4);
    // A triangle record names two of its edges, and these share one point. The third corner is the
    // end of the second edge that is not on the first: for edges (4, 9) and (9, 2), c equals b, so
    // the corner is d = 2.
    const std::int32_t third = (c == a || c == b) ? d : c;
    const auto &p = points[static_cast<std::size_t>(a)], &q = points[static_cast<std::size_t>(b)],
               &s = points[static_cast<std::size_t>(third)];
    // Half the absolute cross product, so the sum does not depend on the direction in which the
    // corners come out.
    area += std::fabs((q[0] - p[0]) * (s[1] - p[1]) - (s[0] - p[0]) * (q[1] - p[1])) / 2;
  }
  EXPECT_NEAR(area, 200.0, 1e-9);
  // Every surface's height at a point: the terrain, the interface 2 m down, the water 1.5 m down.
  double heights[3];
  // Success answers the number of heights written, not a status. Room for only two of the three is
  // refused.
  ASSERT_EQ(ModelHeights(h, 1, 3, heights), 3);
  EXPECT_NEAR(heights[0], points[1][2], 1e-12);
  EXPECT_NEAR(heights[1], points[1][2] - 2, 1e-9);
  EXPECT_NEAR(heights[2], points[1][2] - 1.5, 1e-9);
  EXPECT_EQ(ModelHeights(h, 1, 2, heights), kEngineBadArgument);
  std::int32_t surfaces = 0, waters = 0;
  EXPECT_EQ(ModelSurfaces(h, &surfaces, &waters), 3);
  // Contours of the terrain on the 0.5 m step lie on the plane; grid lines of each surface on the
  // 5 m step.
  const std::int32_t lines = ModelLineCount(h);
  std::set<std::pair<int, int>> kinds;
  for (std::int32_t i = 1; i <= lines; ++i) {
    std::uint8_t kind = 0, flags = 0;
    std::int32_t surface = 0, n = 0;
    EXPECT_EQ(ModelLine(h, i, &kind, &flags, &surface, 0, nullptr, &n), kEngineBadArgument);
    ASSERT_GE(n, 2);
    std::vector<double> p(3 * static_cast<std::size_t>(n));
    ASSERT_EQ(ModelLine(h, i, &kind, &flags, &surface, n, p.data(), &n), kEngineOk);
    kinds.insert({kind, surface});
    // Indexed by surface number, so entry 0 is only a filler.
    const double offset[] = {0, 0, 2, 1.5};
    for (std::int32_t k = 0; k < n; ++k) {
      const double y = p[3 * k], x = p[3 * k + 1], z = p[3 * k + 2];
      EXPECT_NEAR(z, Plane(x, y) - offset[surface], 1e-9);
      if (kind == 2) {
        // std::remainder measures to the nearest multiple, so a height a hair below a level gives
        // a tiny negative value, where std::fmod would give nearly 0.5.
        EXPECT_NEAR(std::remainder(z, 0.5), 0.0, 1e-9);
      } else {
        EXPECT_TRUE(std::fabs(std::remainder(x, 5.0)) < 1e-9 || std::fabs(std::remainder(y, 5.0)) < 1e-9);
      }
    }
  }
  // Grid lines (kind 1) come for all three surfaces, contours (kind 2) for the terrain alone.
  EXPECT_EQ(kinds, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}}));
  EXPECT_EQ(ModelItem(h, kModelPoints, 0, nullptr), kEngineBadArgument);
  EXPECT_EQ(ModelItem(h, kModelPoints, np + 1, points.data()), kEngineBadArgument);
  EXPECT_EQ(ModelClose(h, 0), kEngineOk);
  ModelRelease(h);
  // A model of zero items: the counts are 0.
  const char header[16] = {'V', 'E', 'L', 'T', 'T', 'M', '0', '1', 30, 0, 0, 0, 0, 0, 0, 0};
  // The length is given because the header contains zero bytes, at which a plain C string would
  // end. Byte 8 is the record length, 30 for points, 18 for edges and 14 for triangles, and is the
  // only byte that differs between the three files.
  std::string empty(header, 16);
  Write("empty.bod", empty);
  empty[8] = 18;
  Write("empty.hra", empty);
  empty[8] = 14;
  Write("empty.trj", empty);
  ASSERT_EQ(ModelOpen((Folder() + "empty").c_str(), 255, 31, 0, 0, &h), kEngineOk);
  EXPECT_EQ(ModelCount(h, kModelPoints), 0);
  EXPECT_EQ(ModelCount(h, kModelTriangles), 0);
  ModelClose(h, 0);
  // A damaged file: no handle.
  Write("empty.trj", empty.substr(0, 15));
  EXPECT_EQ(ModelOpen((Folder() + "empty").c_str(), 255, 31, 0, 0, &h), kEngineFormatError);
  // h held a positive handle before, so the 0 shows that a failed open overwrites it.
  EXPECT_EQ(h, 0);
  ModelRelease(h);
}

TEST_F(EngineLibraries, VolumeRunOverTheVolumeControlFileCutsTheLoweredArea) {
  WriteTerrain();
  ASSERT_EQ(Generate(Path("velt_ter.vic").c_str(), Path("velt_ter.err").c_str()), kEngineOk);
  // The modified terrain: the same rectangle lowered by 0.75 m.
  Write("kubmodel.pbd", PointsText(RandomPlan(30, 0, 20, 0, 10, 5), [](double x, double y) { return Plane(x, y) - 0.75; }));
  // velt_kub.vic as the program writes it, with a decimal comma.
  Write("velt_kub.vic",
        "; Vygenerovano programem RIRUZ - modul KUBATURY\r\n; dne 20.12.2026 v 10:00:00\r\n\r\n[General]\r\n"
        "Version=1\r\nLanguage=Cestina\r\nDefaultDir= " + Folder() + "\r\n\r\n[Vrstvy]\r\nNazvyVrstev= vrstva\r\n"
        "vrstva= kubmodel [246,25]\r\n\r\n[Vrt]\r\n\r\n");
  std::int32_t layers[4], n = 0;
  double cut[4], fill[4];
  ASSERT_EQ(Volumes(Path("velt_kub.vic").c_str(), Path("velt_kub.err").c_str(), 4, layers, cut, fill, &n), kEngineOk);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(layers[0], 1);
  // Cut is reported as negative: 0.75 m over 200 m2 gives -150. The interface lies 2 m down, so
  // the whole cut stays in layer 1 and layer 2 gets 0.
  EXPECT_NEAR(cut[0], -0.75 * 200, 1e-9);
  EXPECT_NEAR(cut[1], 0.0, 1e-9);
  EXPECT_NEAR(fill[0], 0.0, 1e-9);
  // The modified terrain's model files were written for the volume triangles and its heights.
  const std::int32_t h = Open(Path("velt_kub.vic").c_str(), Path("velt_kub.err").c_str());
  ASSERT_GE(h, 1);
  double z = 0;
  ASSERT_EQ(HeightAt(h, 4, 9, 0, &z), kEngineOk);
  EXPECT_NEAR(z, Plane(9, 4) - 0.75, 1e-9);
  Close(h);
  // Room for one layer is too little for two, so the call is refused and n again tells the size
  // needed.
  EXPECT_EQ(Volumes(Path("velt_kub.vic").c_str(), nullptr, 1, layers, cut, fill, &n), kEngineBadArgument);
  EXPECT_EQ(n, 2);
}

TEST_F(EngineLibraries, NamesOutsideTheWorkingFolderAndDamagedInputAreRefused) {
  Write("velt_ter.pbd", PointsText(RandomPlan(10, 0, 1, 0, 1, 1), Plane));
  struct TCase {
    const char* Data;
    std::int32_t Status;
  };
  // The status tells a refused name from a failed lookup: a name with a folder part is refused as
  // such, while a plain name that does not exist is a file error. The third case shows that a
  // valid first entry does not excuse a bad second one.
  for (const TCase& c : {TCase{"Body= ../velt_ter.pbd\r\n", kEngineRefusedName},
                         TCase{"Body= /etc/passwd\r\n", kEngineRefusedName},
                         TCase{"Body= velt_ter.pbd\r\nHrany= sub/x.psp\r\n", kEngineRefusedName},
                         TCase{"Body= missing.pbd\r\n", kEngineFileError},
                         TCase{"Hrany= velt_ter.pbd\r\n", kEngineFormatError}}) {
    SCOPED_TRACE(c.Data);
    Write("velt_ter.vic", TerrainControl(Folder(), "", c.Data));
    EXPECT_EQ(Generate(Path("velt_ter.vic").c_str(), Path("velt_ter.err").c_str()), c.Status);
    std::ifstream err(Path("velt_ter.err"));
    std::string text((std::istreambuf_iterator<char>(err)), {});
    EXPECT_FALSE(text.empty());
    // This holds only while no run in this test has succeeded, so these cases must come before the
    // successful generation below.
    EXPECT_FALSE(std::filesystem::exists(Path("model0.bod")));
  }
  // A breakline naming no point, a point line of four numbers, collinear points only.
  for (const auto& [points, edges, status] :
       std::vector<std::tuple<std::string, std::string, std::int32_t>>{
           {"0 0 1\n1 0 1\n0 1 1\n", ".P\n1\n4\n", kEngineFormatError},
           {"0 0 1 5\n", "", kEngineFormatError},
           {"0 0 1\n1 1 1\n2 2 1\n2 2 5\n", "", kEngineTooFewPoints}}) {
    // In the last case the fourth point repeats the third in plan with another height, so it adds
    // no position off the line and no triangle can be formed.
    Write("p.pbd", points);
    Write("e.psp", edges);
    Write("velt_ter.vic", TerrainControl(Folder(), "", "Body= p.pbd\r\nHrany= e.psp\r\n"));
    EXPECT_EQ(Generate(Path("velt_ter.vic").c_str(), Path("velt_ter.err").c_str()), status) << points;
  }
  // A "DefaultDir" naming another folder is not followed: the model lands beside the control file.
  Write("velt_ter.vic", TerrainControl("/nonexistent/elsewhere/"));
  // The null error path is accepted. The body file is the valid one written at the start of the
  // test.
  EXPECT_EQ(Generate(Path("velt_ter.vic").c_str(), nullptr), kEngineOk);
  EXPECT_TRUE(std::filesystem::exists(Path("model0.bod")));
  // An error file outside the control file's folder is never written.
  Write("velt_ter.vic", TerrainControl(Folder(), "", "Body= none.pbd\r\n"));
  const std::string outside = dir_.parent_path().string() + "/velt_engine_outside.err";
  // The missing body file makes the run fail, so there is an error to report and the refusal to
  // write it outside the folder is really exercised.
  EXPECT_EQ(Generate(Path("velt_ter.vic").c_str(), outside.c_str()), kEngineFileError);
  EXPECT_FALSE(std::filesystem::exists(outside));
  // Open answers a handle of at least 1 or a negative status, so one value carries both.
  EXPECT_LT(Open(Path("nothing.vic").c_str(), nullptr), 0);
  // A model that cannot be opened says why in its error file.
  std::filesystem::remove(Path("model0.trj"));
  // Removed so that the text measured below can only come from this failed open.
  std::filesystem::remove(Path("velt_ter.err"));
  EXPECT_EQ(Open(Path("velt_ter.vic").c_str(), Path("velt_ter.err").c_str()), kEngineFileError);
  EXPECT_GT(std::filesystem::file_size(Path("velt_ter.err")), 0u);
  EXPECT_EQ(Version(), 1);
}

}  // namespace
