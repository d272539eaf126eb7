#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace odds {

struct Series
{
    QString name;
    QColor colour;
    std::vector<double> values; // probabilities, one per category
};

// Bars side by side for each category, on a percentage axis.
struct BarChart
{
    QString title;
    QString xTitle;
    QString yTitle;
    QStringList categories;
    std::vector<Series> series;
};

QImage drawBars(const BarChart &chart);

// One panel per distribution: row r, column c coloured by cell[r][c], on a square-root
// scale so that the one-in-a-thousand cells still show beside the large ones.
struct HeatPanel
{
    QString title;
    std::vector<std::vector<double>> cell;
};

struct HeatMap
{
    QString title;
    QString xTitle;
    QString yTitle;
    QStringList columns;
    QStringList rows;
    std::vector<HeatPanel> panels;
};

QImage drawHeatMap(const HeatMap &map);

} // namespace odds
