// Generation of mazes up to 2000 x 2000 cells (4 million), and painting
// them into pictures up to 3000 x 3000 pixels, path shown as a rainbow line
// or as blocks. Targets: generation of the largest maze under 1 s, painting
// under 2 s.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "maze/MazeGenerator.h"
#include "maze/MazePicture.h"

namespace {

using namespace ornis;

void BM_GenerateMaze(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  std::uint32_t seed = 1;
  for (auto _ : state) {
    const TMaze maze = GenerateMaze(side, side, seed++);
    benchmark::DoNotOptimize(maze.path.data());
  }
  state.counters["cells"] = static_cast<double>(side) * side;
  state.counters["cells/s"] =
      benchmark::Counter(static_cast<double>(side) * side, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GenerateMaze)->Arg(50)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// Painting only (the maze made beforehand): cells x cells into pixels x
// pixels; the picture is (pixels + 1) squared, or larger where the cells need
// 2 pixels each (2000 cells: 4001 x 4001).
void BM_PaintMaze(benchmark::State& state) {
  const int cells = static_cast<int>(state.range(0)), pixels = static_cast<int>(state.range(1));
  TMazeStyle style;
  style.pathStyle = state.range(2) ? psBlock : psLine;
  const TMazePicture picture = MakeMazePicture(cells, cells, 19937, pixels, pixels, style);
  QImage image(picture.size, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    TPainterMazeSink sink(painter);
    PaintMaze(sink, picture.maze, picture.geometry, picture.style);
  }
  state.counters["path"] = picture.maze.Length();
  state.counters["width"] = picture.size.width();
}
BENCHMARK(BM_PaintMaze)
    ->ArgNames({"cells", "pixels", "block"})
    ->Args({50, 500, 0})
    ->Args({1500, 3000, 0})
    ->Args({1500, 3000, 1})
    ->Args({2000, 3000, 0})
    ->Args({2000, 3000, 1})
    ->Unit(benchmark::kMillisecond);

// What the window does for one redraw: generate, then paint.
void BM_RedrawLargest(benchmark::State& state) {
  for (auto _ : state) {
    const TMazePicture picture = MakeMazePicture(2000, 2000, 7, 3000, 3000, TMazeStyle());
    const QImage image = RenderMazeImage(picture);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RedrawLargest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
