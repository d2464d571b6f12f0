#pragma once

// One name with its value, as the command line or a query gives it, before it is understood.

#include <string>
#include <vector>

#include "start_position.h"

namespace misere {

struct NamedValue {
  std::string Name;
  std::string Value;
  // A name given with no value at all, as "--heaps" at the end of the arguments.
  bool HasValue = true;
  // How the user wrote it, for the message that refuses it.
  std::string Written;
};

// Understands the values in order; the first that is wrong refuses them all.
StartReading ReadNamedValues(const std::vector<NamedValue>& values,
                             const Translations& translations);

}  // namespace misere
