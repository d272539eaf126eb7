/*
 * Pearson's test in three steps: merged joins neighbouring bins in order until each group expects
 * at least minimumExpected, chiSquare sums each merged bin's squared deviation over its
 * expectation, and the p-value is the regularised upper incomplete gamma at half the degrees of
 * freedom and half the statistic. chiSquareCriticalValue inverts that tail by bisection, and
 * differences ranks the merged bins by what each adds to the statistic.
 */
#include "chi_square.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double minimumExpected = 5;

// The regularised upper incomplete gamma function Q(a, x): a power series below a + 1,
// a continued fraction (modified Lentz) above, each to full double precision.
double upperGamma(double a, double x)
{
    // Q(a, 0) is 1, and the logarithm below needs x above zero.
    if (x <= 0) {
        return 1;
    }
    // The logarithm of x^a e^-x / Gamma(a), kept in logs so that a large a or x cannot overflow
    // before the exponential.
    const double logPrefix = a * std::log(x) - x - std::lgamma(a);
    // Below a + 1 the series for the lower part P converges fast, and Q is 1 - P.
    if (x < a + 1) {
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < 10000 && std::fabs(term) > std::fabs(sum) * 1e-17; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1 - sum * std::exp(logPrefix);
    }
    // Lentz's method replaces any denominator that falls below this floor, so that no step divides
    // by zero.
    constexpr double tiny = std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1 - a;
    double c = 1 / tiny;
    double d = 1 / b;
    double fraction = d;
    for (int n = 1; n < 10000; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        d = std::fabs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::fabs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double delta = d * c;
        fraction *= delta;
        if (std::fabs(delta - 1) < 1e-17) {
            break;
        }
    }
    return fraction * std::exp(logPrefix);
}

std::vector<Bin> merged(const std::vector<Bin> &bins)
{
    struct Group
    {
        QString first;
        QString last;
        double expected = 0;
        long observed = 0;
    };
    std::vector<Group> groups;
    bool open = false;
    for (const Bin &bin : bins) {
        if (!open) {
            groups.push_back(Group { bin.name, bin.name });
        }
        Group &group = groups.back();
        group.last = bin.name;
        group.expected += bin.expected;
        group.observed += bin.observed;
        // A group takes in the next bin while it expects under five: expected counts 2, 2, 3, 6, 1
        // give groups of 7 and 6 and an open 1, which the tail step folds into the 6 to make 7.
        open = group.expected < minimumExpected;
    }
    // A last group that still expects too little joins the one before it.
    if (open && groups.size() > 1) {
        // Copied, because the reference into groups is no longer valid after pop_back.
        const Group tail = groups.back();
        groups.pop_back();
        groups.back().last = tail.last;
        groups.back().expected += tail.expected;
        groups.back().observed += tail.observed;
    }
    std::vector<Bin> out;
    for (const Group &group : groups) {
        const QString name
            = group.first == group.last ? group.first : group.first + QStringLiteral(" to ") + group.last;
        out.push_back(Bin { name, group.expected, group.observed });
    }
    return out;
}

} // namespace

ChiSquare chiSquare(const std::vector<Bin> &bins)
{
    ChiSquare result;
    result.bins = merged(bins);
    for (const Bin &bin : result.bins) {
        const double d = static_cast<double>(bin.observed) - bin.expected;
        result.statistic += d * d / bin.expected;
    }
    // Counted after merging, so each merged group counts once.
    result.degreesOfFreedom = static_cast<int>(result.bins.size()) - 1;
    result.pValue = chiSquareUpperTail(result.statistic, result.degreesOfFreedom);
    return result;
}

QString ChiSquare::differences() const
{
    // A copy, so the result keeps its bins in merge order.
    std::vector<Bin> sorted = bins;
    const auto pull = [](const Bin &bin) {
        const double d = static_cast<double>(bin.observed) - bin.expected;
        return d * d / bin.expected;
    };
    std::sort(sorted.begin(), sorted.end(), [&](const Bin &a, const Bin &b) { return pull(a) > pull(b); });
    QStringList lines;
    // At most five, largest contribution first.
    for (std::size_t i = 0; i < sorted.size() && i < 5; ++i) {
        lines << QStringLiteral("%1: observed %2, expected %3 (adds %4)")
                     .arg(sorted[i].name)
                     .arg(sorted[i].observed)
                     .arg(sorted[i].expected, 0, 'f', 1)
                     .arg(pull(sorted[i]), 0, 'f', 1);
    }
    return lines.join(QStringLiteral("; "));
}

double chiSquareUpperTail(double x, int degreesOfFreedom)
{
    // A chi-square tail with k degrees at x equals Q(k/2, x/2); for k = 2 that is e^(-x/2), so x =
    // 2 gives about 0.368.
    return upperGamma(degreesOfFreedom / 2.0, x / 2);
}

double chiSquareCriticalValue(double alpha, int degreesOfFreedom)
{
    // The tail falls as x grows: bisect between a bound below and one above.
    double low = 0;
    // Doubling from here until the tail is at most alpha brackets the answer, since the tail at 0
    // is 1.
    double high = degreesOfFreedom + 10.0;
    while (chiSquareUpperTail(high, degreesOfFreedom) > alpha) {
        high *= 2;
    }
    // Two hundred halvings narrow the bracket past double precision.
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (chiSquareUpperTail(mid, degreesOfFreedom) > alpha ? low : high) = mid;
    }
    return (low + high) / 2;
}
