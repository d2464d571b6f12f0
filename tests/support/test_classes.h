#pragma once

#include <QTest>

// Several Qt Test classes share one executable, so that their common code is compiled and linked
// once. `EXECUTABLE NAME [Qt Test options]` runs the class registered in NAME.cpp; CTest runs each
// class that way, in a process of its own, as if it had its own executable.

using TestClassRunner = int (*)(int argc, char** argv);

// Registers the class of the source file `sourcePath` (its __FILE__); returns true.
bool RegisterTestClass(const char* sourcePath, TestClassRunner run);

// Takes the place of QTEST_MAIN in a source file of a shared test executable.
#define REGISTER_TEST_CLASS(TestClass)                        \
  [[maybe_unused]] static const bool registered##TestClass =  \
      RegisterTestClass(__FILE__, [](int argc, char** argv) { \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
      })
