#include "registry.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, TestFactory> &tests()
{
    static std::map<std::string, TestFactory> registered;
    return registered;
}

} // namespace

bool registerTest(const char *name, TestFactory make)
{
    return tests().emplace(name, make).second;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As QTEST_MAIN has it: layouts measured in points see the same pixels on every machine.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const auto test = argc < 2 ? tests().end() : tests().find(argv[1]);
    if (test == tests().end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]; the tests:\n", argv[0]);
        for (const auto &[name, make] : tests()) {
            std::fprintf(stderr, "  %s\n", name.c_str());
        }
        return 2;
    }
    const std::unique_ptr<QObject> object = test->second();
    // QTest reads its options from after the test's name, which takes the program's place.
    argv[1] = argv[0];
    return QTest::qExec(object.get(), argc - 1, argv + 1);
}
