#pragma once

// The set-ups the window benchmarks measure: the default one, and the largest board in both
// variants.

#include <vector>

struct SetUp {
  const char* Name;
  std::vector<int> Heaps;
  std::vector<int> Set;  // empty: Nim
};

inline const std::vector<SetUp> kBenchSetUps = {
    {"default set-up: 22 6 14 5 17, subtraction {2 5 6}", {22, 6, 14, 5, 17}, {2, 5, 6}},
    {"7 x 199, subtraction {1..15}",
     {199, 199, 199, 199, 199, 199, 199},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"7 x 199, Nim", {199, 199, 199, 199, 199, 199, 199}, {}},
};
