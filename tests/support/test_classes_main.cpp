#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_classes.h"

namespace {

// Built on first use, since the registrations run during static initialisation in any order.
std::map<std::string, TestClassRunner>& Registry() {
  static std::map<std::string, TestClassRunner> registry;
  return registry;
}

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s TEST [Qt Test options]\nruns the Qt Test class of TEST.cpp, one of:\n",
               program);
  for (const auto& [name, run] : Registry()) std::fprintf(stderr, "  %s\n", name.c_str());
  return 2;
}

}  // namespace

bool RegisterTestClass(const char* sourcePath, TestClassRunner run) {
  Registry().emplace(std::filesystem::path(sourcePath).stem().string(), run);
  return true;
}

// What QTEST_MAIN does for a widgets test, for the class named by the first argument: the
// application made from the remaining arguments, at 96 dpi, then the class run. (QTEST_MAIN also
// calls a class's static initMain(); no class here has one.)
int main(int argc, char** argv) {
  const auto found = argc > 1 ? Registry().find(argv[1]) : Registry().end();
  if (found == Registry().end()) return Usage(argv[0]);

  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  int count = argc - 1;
  QApplication app(count, args.data());
  app.setAttribute(Qt::AA_Use96Dpi, true);
  return found->second(count, args.data());
}
