/*
 * Turns a heap count and a size reader into the heaps of a start position, or the first reason to
 * refuse them, and checks a subtraction set apart from the heaps.
 */
#include "set_up.h"

#include <algorithm>

namespace misere {

std::variant<std::vector<std::int32_t>, SetUpRefusal> ReadHeaps(std::int64_t count,
                                                                const HeapSizeReader& sizeOf) {
  if (count < 1 || count > kMaxHeaps) return SetUpRefusal::HeapCount;
  std::vector<std::int32_t> sizes;
  for (int heap = 0; heap < count; ++heap) {
    const std::optional<std::int64_t> size = sizeOf(heap);
    if (!size) return SetUpRefusal::NotANumber;
    if (*size < 0 || *size > kMaxHeapSize) return SetUpRefusal::HeapSize;
    // The range check above keeps this narrowing from losing anything.
    sizes.push_back(static_cast<std::int32_t>(*size));
  }
  if (std::all_of(sizes.begin(), sizes.end(), [](std::int32_t size) { return size == 0; })) {
    return SetUpRefusal::AllHeapsEmpty;
  }
  return sizes;
}

std::optional<SetUpRefusal> CheckSubtractionSet(const SubtractionSetFlags& set) {
  // The scan starts past slot 0, so a set with only that flag on still counts as empty.
  if (std::none_of(set.begin() + 1, set.end(), [](bool member) { return member; })) {
    return SetUpRefusal::EmptySet;
  }
  return std::nullopt;
}

}  // namespace misere
