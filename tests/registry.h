#pragma once

#include <QObject>

#include <memory>

// The in-process tests share one executable, so that the Qt headers are read and the program
// linked once rather than once per area. Each test file registers its test object under its
// own name, and ctest runs one area by that name: `enchant_tests tst_enchant [QTest options]`.
using TestFactory = std::unique_ptr<QObject> (*)();
bool registerTest(const char *name, TestFactory make);

template <class Test> bool registerTest(const char *name)
{
    return registerTest(name, []() -> std::unique_ptr<QObject> { return std::make_unique<Test>(); });
}
