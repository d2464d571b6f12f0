#include "set_up.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using misere::SetUpRefusal;

// Sizes as written; none stands for text that is no number.
struct HeapsCase {
  std::int64_t Count;
  std::vector<std::optional<std::int64_t>> Sizes;
  std::variant<std::vector<std::int32_t>, SetUpRefusal> Expected;
  // How many sizes are read before the answer: a refusal reads nothing after what it refuses.
  int SizesRead;
};

const HeapsCase kHeapsCases[] = {
    {1, {0, 0}, SetUpRefusal::AllHeapsEmpty, 1},
    {0, {5}, SetUpRefusal::HeapCount, 0},
    {8, {1, 1, 1, 1, 1, 1, 1, 1}, SetUpRefusal::HeapCount, 0},
    {-1, {}, SetUpRefusal::HeapCount, 0},
    {3, {4, 200, std::nullopt}, SetUpRefusal::HeapSize, 2},
    {3, {4, -1, 300}, SetUpRefusal::HeapSize, 2},
    {3, {4, std::nullopt, 300}, SetUpRefusal::NotANumber, 2},
    {2, {0, 0, 5}, SetUpRefusal::AllHeapsEmpty, 2},
    {3, {0, 199, 0, 7}, std::vector<std::int32_t>{0, 199, 0}, 3},
    {7, {1, 2, 3, 4, 5, 6, 7}, std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}, 7},
};

TEST(SetUpTest, HeapsAreReadInTurnAndTheFirstWrongValueRefusesThem) {
  for (const HeapsCase& each : kHeapsCases) {
    int read = 0;
    const auto heaps = misere::ReadHeaps(each.Count, [&](int heap) {
      EXPECT_EQ(heap, read) << "sizes are read in order, each once";
      ++read;
      return each.Sizes.at(static_cast<std::size_t>(heap));
    });
    EXPECT_EQ(heaps, each.Expected) << "count " << each.Count;
    EXPECT_EQ(read, each.SizesRead) << "count " << each.Count;
  }
}

TEST(SetUpTest, ASetNeedsAMemberFromOneUp) {
  misere::SubtractionSetFlags set{};
  EXPECT_EQ(misere::CheckSubtractionSet(set), SetUpRefusal::EmptySet);
  // Slot 0 would take nothing: never a member, whatever it holds.
  set[0] = true;
  EXPECT_EQ(misere::CheckSubtractionSet(set), SetUpRefusal::EmptySet);
  set[misere::kMaxRemoval] = true;
  EXPECT_EQ(misere::CheckSubtractionSet(set), std::nullopt);
}

}  // namespace
