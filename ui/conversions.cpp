#include "ui/conversions.h"

#include "ui/runtime.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

namespace ui {

namespace {

[[noreturn]] void overflow()
{
    throw RuntimeError("переполнение");
}

} // namespace

double number(const QString &text)
{
    static const std::regex decimal(R"(\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*)");
    const std::string utf8 = text.toStdString();
    if (!std::regex_match(utf8, decimal)) {
        throw RuntimeError(QStringLiteral("несоответствие типа: «%1» не число").arg(text).toStdString());
    }
    // from_chars takes a minus sign but neither blanks nor a plus sign.
    const auto first = utf8.find_first_not_of(" \t\r\n\f\v+");
    const auto last = utf8.find_last_not_of(" \t\r\n\f\v") + 1;
    double value = 0;
    const auto [rest, error] = std::from_chars(utf8.data() + first, utf8.data() + last, value);
    if (error == std::errc::result_out_of_range) {
        overflow();
    }
    return value;
}

QString text(double value)
{
    if (value == 0) {
        return QStringLiteral("0");
    }
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qlonglong>(value));
    }
    return QString::number(value, 'g', 15);
}

double checked(double value)
{
    if (std::isnan(value)) {
        throw RuntimeError("недопустимая операция");
    }
    if (std::isinf(value)) {
        overflow();
    }
    return value;
}

float narrow(double value)
{
    if (std::fabs(checked(value)) > std::numeric_limits<float>::max()) {
        overflow();
    }
    return static_cast<float>(value);
}

qint16 whole16(double value)
{
    if (checked(value) < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        overflow();
    }
    return static_cast<qint16>(value);
}

} // namespace ui
