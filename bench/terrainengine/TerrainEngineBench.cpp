// The terrain engine's speed: 10^5 points with 10^3 breaklines triangulated (points/s, beside a
// reference constrained Delaunay triangulation of the same input as a ratio), 10^6 height
// queries (queries/s), and a volume run between two 10^4-point surfaces (seconds).
#include "TerrainModel.h"
#include "Triangulation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#ifdef VELT_BENCH_REFERENCE_CDT
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

namespace {

using namespace velt::terrain;

// Each breakline is a pair of indices into Points, so the order of Points must not change once the
// pairs are made.
struct TInput {
  std::vector<TVertex> Points;
  std::vector<std::pair<std::int32_t, std::int32_t>> Breaklines;
};

// Points on a 1 km square with a rolling surface; each breakline a short segment between two
// points of its own, some of them crossing.
TInput MakeInput(int Points, int Breaklines, unsigned Seed) {
  // A fixed seed repeats the same input from run to run. The draws are taken in order, so adding
  // or moving one changes every point after it.
  std::mt19937 random(Seed);
  std::uniform_real_distribution<double> u(0, 1000), d(-25, 25);
  auto z = [](double x, double y) { return 300 + 10 * std::sin(x / 97) * std::cos(y / 131); };
  TInput in;
  // The breakline ends count towards the total: 100000 points with 1000 breaklines make 98000 free
  // points and 2000 ends. Points must be at least twice Breaklines, or the total is exceeded.
  for (int i = 0; i < Points - 2 * Breaklines; ++i) {
    const double x = u(random), y = u(random);
    in.Points.push_back({x, y, z(x, y)});
  }
  for (int i = 0; i < Breaklines; ++i) {
    const double x = u(random), y = u(random);
    // The offset is at most 25 each way, so a segment is no longer than about 35.4. Clamping keeps
    // its end inside the square.
    const double x2 = std::clamp(x + d(random), 0.0, 1000.0), y2 = std::clamp(y + d(random), 0.0, 1000.0);
    // Taken before the two ends are appended, so they land at a and a + 1.
    const auto a = static_cast<std::int32_t>(in.Points.size());
    in.Points.push_back({x, y, z(x, y)});
    in.Points.push_back({x2, y2, z(x2, y2)});
    in.Breaklines.emplace_back(a, a + 1);
  }
  return in;
}

// Made on the first call and then shared, so both triangulations work on identical points and
// breaklines. The benchmarks fetch it before their timed loops.
const TInput& BigInput() {
  static const TInput in = MakeInput(100000, 1000, 42);
  return in;
}

#ifdef VELT_BENCH_REFERENCE_CDT
using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Tds = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<K>,
                                                 CGAL::Constrained_triangulation_face_base_2<K>>;
using Reference = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;

// Heights are dropped, as the triangulation works in plan only. Copying the points is part of the
// measured time.
std::size_t RunReference(const TInput& In) {
  Reference cdt;
  std::vector<K::Point_2> points;
  points.reserve(In.Points.size());
  for (const TVertex& p : In.Points) points.emplace_back(p.X, p.Y);
  std::vector<Reference::Vertex_handle> handles;
  handles.reserve(points.size());
  // Spatially sorted insertion, as ours.
  cdt.insert(points.begin(), points.end());
  // Constraints are given by coordinates, which match vertices already inserted. Crossing
  // breaklines are accepted because Reference uses Exact_predicates_tag.
  for (const auto& [a, b] : In.Breaklines) cdt.insert_constraint(points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)]);
  return cdt.number_of_faces();
}

// Runs the reference three times on the first call and keeps the shortest time, which is least
// disturbed by other load. Later calls return the stored value.
double ReferenceSeconds() {
  static const double seconds = [] {
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(RunReference(BigInput()));
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
  }();
  return seconds;
}

void BM_ReferenceTriangulation(benchmark::State& State) {
  const TInput& in = BigInput();
  std::size_t faces = 0;
  for (auto _ : State) faces = RunReference(in);
  State.counters["points/s"] =
      benchmark::Counter(static_cast<double>(in.Points.size()) * State.iterations(), benchmark::Counter::kIsRate);
  State.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_ReferenceTriangulation)->Unit(benchmark::kMillisecond);
#endif

void BM_Triangulation(benchmark::State& State) {
  const TInput& in = BigInput();
  std::size_t triangles = 0;
  // Sums the time of construction and Build alone, for the ratio; listing the triangles falls
  // outside it but inside the benchmark's own time. For example, 2 s over 10 passes against a
  // reference of 0.25 s gives 0.2 / 0.25 = 0.8.
  double seconds = 0;
  for (auto _ : State) {
    const auto t0 = std::chrono::steady_clock::now();
    TTriangulation t;
    t.Build(in.Points, in.Breaklines);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    triangles = t.FiniteTriangles().size();
  }
  State.counters["points/s"] =
      benchmark::Counter(static_cast<double>(in.Points.size()) * State.iterations(), benchmark::Counter::kIsRate);
  State.counters["triangles"] = static_cast<double>(triangles);
#ifdef VELT_BENCH_REFERENCE_CDT
  // Our time over the reference's for the same input: below 1 is faster.
  State.counters["ratio_to_reference"] = seconds / static_cast<double>(State.iterations()) / ReferenceSeconds();
#endif
}
BENCHMARK(BM_Triangulation)->Unit(benchmark::kMillisecond);

void BM_HeightQueries(benchmark::State& State) {
  // Static, because the library may call this function several times while it settles the number
  // of iterations. The index is made from the model, so the model must come first.
  static const TModel model = [] {
    TTriangulation t;
    t.Build(BigInput().Points, BigInput().Breaklines);
    return TModel::FromTriangulation(t);
  }();
  static const TModelIndex index(model);
  std::mt19937 random(7);
  // The range reaches 10 beyond the square on every side, so about 4% of the queries, 1 - (1000 /
  // 1020)^2, fall outside all the points and the miss path is exercised too.
  std::uniform_real_distribution<double> u(-10, 1010);
  std::vector<std::pair<double, double>> queries(1000000);
  for (auto& q : queries) q = {u(random), u(random)};
  for (auto _ : State) {
    double sum = 0;
    int found = 0;
    for (const auto& [x, y] : queries) {
      // Left unset, and read only when HeightAt returns true.
      double z;
      if (index.HeightAt(0, x, y, z)) {
        sum += z;
        ++found;
      }
    }
    // Handing over both results keeps the compiler from dropping the queries.
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(found);
  }
  State.counters["queries/s"] =
      benchmark::Counter(static_cast<double>(queries.size()) * State.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeightQueries)->Unit(benchmark::kMillisecond);

void BM_VolumeRun(benchmark::State& State) {
  // Different seeds place the points differently on the same height function, so the two
  // triangulations do not share their edges.
  const TInput a = MakeInput(10000, 0, 1), b = MakeInput(10000, 0, 2);
  for (auto _ : State) {
    TTriangulation ta, tb;
    ta.Build(a.Points, {});
    tb.Build(b.Points, {});
    TModel base = TModel::FromTriangulation(ta), modified = TModel::FromTriangulation(tb);
    // Without this shift the surfaces would differ only by their triangulation error; lowering one
    // by 1 gives a cut over nearly the whole area. Heights runs parallel to Points.
    for (std::size_t i = 0; i < modified.Points.size(); ++i) modified.Heights[i] -= 1.0;
    const TModelIndex index(base);
    const TVolumes v = ComputeVolumes(index, modified, 0);
    benchmark::DoNotOptimize(v.Cut.front());
  }
}
BENCHMARK(BM_VolumeRun)->Unit(benchmark::kMillisecond);

}  // namespace
