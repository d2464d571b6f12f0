#include "grundy_period.h"

#include <unordered_map>
#include <vector>

#include "grundy.h"

namespace misere {

namespace {

// Values are at most the number of members, at most 15: four bits each, and the last
// kMaxRemoval of them fit in one 64-bit word.
constexpr int kBitsPerValue = 4;

}  // namespace

GrundyPeriod FindGrundyPeriod(const std::array<bool, kMaxRemoval + 1>& set) {
  std::int32_t largest = 0;
  for (std::int32_t k = 1; k <= kMaxRemoval; ++k) {
    if (set[k]) largest = k;
  }
  if (largest == 0) return {};

  const std::uint64_t runMask = largest * kBitsPerValue == 64
                                    ? ~std::uint64_t{0}
                                    : (std::uint64_t{1} << (largest * kBitsPerValue)) - 1;
  std::vector<std::int32_t> values{0};
  // The run of `largest` values that ends at a size, and the first size it ended at.
  std::unordered_map<std::uint64_t, std::int32_t> runEnds;
  std::uint64_t run = 0;
  for (std::int32_t size = 0;; ++size) {
    if (size > 0) values.push_back(NextGrundyValue(set, values));
    run = ((run << kBitsPerValue) | static_cast<std::uint64_t>(values[size])) & runMask;
    if (size + 1 < largest) continue;
    const auto [first, isNew] = runEnds.try_emplace(run, size);
    if (isNew) continue;
    // The repetition begins with the first run. Had the value before it come again too, the run
    // ending one size before the first would have come again one size before this one, and the
    // search would have stopped there.
    return {size - first->second, first->second - largest + 1};
  }
}

}  // namespace misere
