// The maze generator: its random numbers, small mazes traced by hand, the
// structure of many mazes, and the largest maze on a small call stack.
#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <cstdint>

#include "MazeTestSupport.h"
#include "maze/MazeGenerator.h"

namespace ornis {
namespace {

// Each draw: seed := seed * 134775813 + 1 (mod 2^32), result = (seed * n) >> 32.
TEST(MazeRandomTest, SequenceFollowsTheSeedStep) {
  struct Draw {
    std::uint32_t n, seedAfter, value;
  };
  struct Row {
    std::uint32_t seed;
    std::array<Draw, 4> draws;
    const char* derivation;
  };
  const Row rows[] = {
      {0,
       {{{2, 1, 0}, {3, 134775814, 0}, {4, 3698175007u, 3}, {2, 870078620, 0}}},
       "0*134775813+1 = 1, 1*2>>32 = 0; 1*134775813+1 = 134775814, *3 = 404327442 < 2^32 -> 0; "
       "134775814*134775813+1 = 18164519904586783 = 4229256*2^32 + 3698175007, *4 = 14792700028 -> 3 (3.44); "
       "3698175007*134775813+1 = 498424543184705692 = 870078620 (mod 2^32), *2 = 1740157240 -> 0"},
      {1,
       {{{2, 134775814, 0}, {2, 3698175007u, 1}, {3, 870078620, 0}, {4, 1172187917, 1}}},
       "the sequence of seed 0 one step on: 3698175007*2 = 7396350014 -> 1; 1172187917*4 = 4688751668 -> 1"},
      {19937,
       {{{2, 2670823782u, 1}, {3, 570443519, 0}, {2, 4271169276u, 1}, {4, 2478983917u, 2}}},
       "19937*134775813+1 = 2687025383782 mod 2^32 = 2670823782, *2 = 5341647564 -> 1; ... *4 = 9915935668 -> 2"},
      {0xFFFFFFFFu,
       {{{2, 4160191484u, 1}, {2, 866343917, 0}, {3, 2231304098u, 1}, {1000, 567969323, 132}}},
       "(2^32-1)*134775813+1 = -134775813+1 mod 2^32 = 4160191484; 567969323*1000>>32 = 132.2 -> 132"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "seed " << row.seed << ": " << row.derivation);
    TMazeRandom random(row.seed);
    for (const Draw& d : row.draws) {
      EXPECT_EQ(random.Next(d.n), d.value) << "draw below " << d.n;
      EXPECT_EQ(random.Seed(), d.seedAfter);
    }
  }
}

// Small mazes traced step by step from the rules: neighbours right, left,
// down, up; right taken without a draw, each later unvisited one drawn
// below k (k counting it) and taken on 0. The random values are those of
// the table above.
TEST(MazeGeneratorTest, SmallMazesTracedByHand) {
  struct Row {
    int cols, rows;
    std::uint32_t seed;
    std::vector<std::uint8_t> cells;  // row by row; 1 = open right, 2 = open down
    std::vector<std::int32_t> path;   // goal ... start
    const char* trace;
  };
  const Row rows[] = {
      {2, 2, 0, {2, 2, 1, 0}, {3, 2, 0},
       "(0,0): right unvisited (k=1), down unvisited: k=2, draw 0 -> down; (0,1): only right -> right; "
       "(1,1): up unvisited k=1, draw (always 0) -> up; (1,0) dead end depth 3; back to (1,1) = goal at "
       "depth 2: path counter 2, piece; (0,1) depth 1 >= counter 1: piece; start. Length 3."},
      {3, 2, 1, {2, 1, 2, 1, 1, 0}, {5, 4, 3, 0},
       "(0,0): k=2 draw 0 -> down; (0,1): right; (1,1): right k=1, up k=2 draw 1 -> keeps right; "
       "(2,1): up (draw 0); (2,0): left (draw 0); (1,0) dead end; back to (2,0), (2,1) = goal at depth 3; "
       "(1,1), (0,1) on the path; start. Length 4."},
      {1, 1, 5, {0}, {0}, "one cell: no neighbour, no draw; the start is the goal. Length 1."},
      {3, 1, 9, {1, 1, 0}, {2, 1, 0}, "one row: always right, no draws. Length 3."},
      {1, 3, 9, {2, 2, 0}, {2, 1, 0}, "one column: down k=1, draw 0 -> down each time. Length 3."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.cols << " x " << row.rows << " seed " << row.seed << ": " << row.trace);
    const TMaze maze = GenerateMaze(row.cols, row.rows, row.seed);
    EXPECT_EQ(maze.cells, row.cells);
    EXPECT_EQ(maze.path, row.path);
    EXPECT_EQ(maze.Length(), static_cast<int>(row.path.size()));
    EXPECT_EQ(test::MazeFault(maze), "");
  }
}

// A 3 x 3 maze, seed 7, traced in full (seed steps after 7: 943430692,
// 3603733685, 1081369482, 2984843699, 275106944, 862912129, 946699398,
// 2726856351):
//   (0,0) k=2 down: 943430692*2>>32 = 0 -> down
//   (0,1) right; down k=2: 3603733685*2>>32 = 1 -> right stays
//   (1,1) right k=1, down k=2: 0 -> down, up k=3: 2984843699*3>>32 = 2 -> down stays
//   (1,2) right k=1, left k=2: 0 -> left;  (0,2) dead end depth 4, back
//   (1,2) right;  (2,2) up k=1 -> up;  (2,1) up;  (2,0) left;  (1,0) dead end depth 7
//   back to (2,0), (2,1), (2,2) = goal at depth 4 -> path (2,2) (1,2) (1,1) (0,1) (0,0)
TEST(MazeGeneratorTest, ThreeByThreeTracedInFull) {
  const TMaze maze = GenerateMaze(3, 3, 7);
  const std::vector<std::uint8_t> cells = {2, 1, 2,  //
                                           1, 2, 2,  //
                                           1, 1, 0};
  EXPECT_EQ(maze.cells, cells);
  EXPECT_EQ(maze.path, (std::vector<std::int32_t>{8, 7, 4, 3, 0}));
  EXPECT_EQ(maze.GoalDepth(), 4);
}

TEST(MazeGeneratorTest, ManySeedsAndSizesGiveProperMazes) {
  const int sizes[][2] = {{1, 1}, {2, 1},  {1, 2},  {2, 2},   {10, 10}, {17, 3},
                          {3, 41}, {50, 30}, {64, 64}, {200, 7}, {1, 300}};
  for (const auto& s : sizes)
    for (std::uint32_t seed : {0u, 1u, 2u, 19937u, 123456789u, 0x80000000u, 0xFFFFFFFFu}) {
      SCOPED_TRACE(testing::Message() << s[0] << " x " << s[1] << " seed " << seed);
      const TMaze maze = GenerateMaze(s[0], s[1], seed);
      EXPECT_EQ(test::MazeFault(maze), "");
      // The same seed always gives the same maze.
      const TMaze again = GenerateMaze(s[0], s[1], seed);
      EXPECT_EQ(again.cells, maze.cells);
      EXPECT_EQ(again.path, maze.path);
    }
}

// A 10 x 10 solution runs from 19 cells (a staircase) to all 100.
TEST(MazeGeneratorTest, TenByTenLengthWithinBounds) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    const int length = GenerateMaze(10, 10, seed).Length();
    ASSERT_GE(length, 19) << seed;
    ASSERT_LE(length, 100) << seed;
  }
}

// Numbers outside 1..2000 are clamped before use: no division by zero, no
// empty grid.
TEST(MazeGeneratorTest, OutOfRangeSizesAreClamped) {
  struct Row {
    int cols, rows, wantCols, wantRows;
  };
  for (const Row& r : {Row{0, 0, 1, 1}, Row{-5, 3, 1, 3}, Row{4, 0, 4, 1}, Row{2001, 1, 2000, 1}}) {
    SCOPED_TRACE(testing::Message() << r.cols << " x " << r.rows);
    const TMaze maze = GenerateMaze(r.cols, r.rows, 3);
    EXPECT_EQ(maze.cols, r.wantCols);
    EXPECT_EQ(maze.rows, r.wantRows);
    EXPECT_EQ(test::MazeFault(maze), "");
  }
}

// The largest maze on a thread with a 256 KB call stack: a recursive search
// would need millions of frames.
TEST(MazeGeneratorTest, LargestMazeNeedsNoCallStack) {
  struct Job {
    TMaze maze;
  } job;
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* p) -> void* {
                  static_cast<Job*>(p)->maze = GenerateMaze(kMazeMaxSide, kMazeMaxSide, 20261216);
                  return nullptr;
                },
                &job),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(job.maze.cols, 2000);
  EXPECT_EQ(job.maze.rows, 2000);
  EXPECT_EQ(test::MazeFault(job.maze), "");
}

}  // namespace
}  // namespace ornis
