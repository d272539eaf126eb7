#pragma once

#include <QString>

#include <vector>

// Pearson's chi-square test of observed counts against an exact distribution.

struct Bin
{
    QString name;
    double expected = 0; // count
    long observed = 0;
};

struct ChiSquare
{
    std::vector<Bin> bins; // after merging
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1;
    // The bins that pull the statistic most, with what was seen and what was due.
    QString differences() const;
};

// Merges neighbouring bins, in the order given, until each expects at least 5 (the test's
// approximation needs that), then compares.
ChiSquare chiSquare(const std::vector<Bin> &bins);

// P(X >= x) for X chi-square distributed with the given degrees of freedom.
double chiSquareUpperTail(double x, int degreesOfFreedom);

// The x that a chi-square variable exceeds with probability alpha.
double chiSquareCriticalValue(double alpha, int degreesOfFreedom);
