#include "ui/conversions.h"

#include "ui/runtime.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace ui {

namespace {

[[noreturn]] void overflow()
{
    throw RuntimeError("переполнение");
}

// Whether the text is a decimal number with optional blanks around it: an optional sign,
// digits with an optional fraction or a fraction alone, and an optional exponent. Checked by
// hand, not with std::regex: the first battle turn reads captions before the first window is
// shown, and building such a regex costs more start-up than the rest of that turn.
bool isDecimal(std::string_view text)
{
    std::size_t at = 0;
    // Takes one character of the class, if it comes next.
    const auto one = [&text, &at](auto inClass) {
        const bool taken = at < text.size() && inClass(text[at]);
        at += taken ? 1 : 0;
        return taken;
    };
    // Takes every character of the class that comes next, and says how many.
    const auto run = [&one](auto inClass) {
        std::size_t count = 0;
        while (one(inClass)) {
            ++count;
        }
        return count;
    };
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto sign = [](char c) { return c == '+' || c == '-'; };
    const auto point = [](char c) { return c == '.'; };
    const auto exponent = [](char c) { return c == 'e' || c == 'E'; };

    run(blank);
    one(sign);
    const std::size_t whole = run(digit);
    const std::size_t fraction = one(point) ? run(digit) : 0;
    if (whole == 0 && fraction == 0) {
        return false;
    }
    if (one(exponent)) {
        one(sign);
        if (run(digit) == 0) {
            return false;
        }
    }
    run(blank);
    return at == text.size();
}

} // namespace

double number(const QString &text)
{
    const std::string utf8 = text.toStdString();
    if (!isDecimal(utf8)) {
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
