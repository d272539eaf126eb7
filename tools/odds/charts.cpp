/*
 * Paints probability charts into white RGB32 images with QPainter. drawBars draws grouped bars per
 * category on a fixed 1000 by 520 canvas. It scales the percentage axis by niceStep, then adds
 * grid lines, thinned category labels, a legend row and the titles. drawHeatMap sizes its image
 * from the number of panels and rows and places the panels side by side, with cells shaded by the
 * square root of the probability and a row of sample shades at the bottom. Both share the margins,
 * the font helper and percent for their labels.
 */
#include "tools/odds/charts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace odds {

namespace {

// The canvas for bar charts. drawHeatMap computes its own size but reuses the four margins.
constexpr int width = 1000;
constexpr int height = 520;
constexpr int marginLeft = 70;
constexpr int marginRight = 20;
constexpr int marginTop = 70;
constexpr int marginBottom = 60;

QFont font(int pixelSize, bool bold = false)
{
    // Named, and installed with the build packages, so that the charts redraw the same.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QImage canvas(int w, int h)
{
    // A new QImage holds uninitialised pixels, so the fill is what gives the white background.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void drawTitles(
    QPainter &painter, const QRect &plot, const QString &title, const QString &xTitle, const QString &yTitle)
{
    painter.setPen(Qt::black);
    painter.setFont(font(17, true));
    painter.drawText(QRect(0, 6, painter.device()->width(), 28), Qt::AlignCenter, title);
    painter.setFont(font(13));
    // 30 px below the plot puts the x title under the category labels, which start 4 px below it.
    painter.drawText(QRect(plot.left(), plot.bottom() + 30, plot.width(), 22), Qt::AlignCenter, xTitle);
    painter.save();
    // Rotating about a point 16 px from the left edge at the plot's middle height makes the y
    // title read upwards. Its rect is centred on that point, and restore undoes the transform for
    // later drawing.
    painter.translate(16, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-plot.height() / 2, -10, plot.height(), 22), Qt::AlignCenter, yTitle);
    painter.restore();
}

// A step of 1, 2 or 5 times a power of ten that gives about five grid lines.
double niceStep(double top)
{
    // For a top of 0.37: rough is 0.074 and power is 0.01. 1, 2 and 5 times 0.01 all fall short of
    // 0.074, so the step is 0.1.
    const double rough = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : { 1.0, 2.0, 5.0 }) {
        if (m * power >= rough) {
            return m * power;
        }
    }
    return 10 * power;
}

QString percent(double value, double step)
{
    // A step of 0.05 gives "5 %", a step of 0.005 one decimal, and anything finer two. The heat
    // map scale passes 0.001, so 0.001 prints as "0.1 %".
    const int decimals = step >= 0.01 ? 0 : (step >= 0.001 ? 1 : 2);
    return QString::number(value * 100, 'f', decimals) + QStringLiteral(" %");
}

// In one row between the title and the plot, where no bar can reach it.
void drawLegend(QPainter &painter, const QRect &plot, const std::vector<Series> &series)
{
    painter.setFont(font(13));
    const QFontMetrics metrics(painter.font());
    int total = 0;
    for (const Series &s : series) {
        // Swatch and gap, text and spacing are added just as the drawing loop advances x, so the
        // row ends up centred on the plot.
        total += 22 + metrics.horizontalAdvance(s.name) + 24;
    }
    int x = plot.center().x() - total / 2;
    // The row sits 22 px above the plot. The text rect starts 3 px higher than the 14 px swatch so
    // the two centre on each other.
    const int y = plot.top() - 22;
    for (const Series &s : series) {
        painter.fillRect(QRect(x, y, 14, 14), s.colour);
        painter.setPen(Qt::black);
        const int textWidth = metrics.horizontalAdvance(s.name);
        painter.drawText(QRect(x + 22, y - 3, textWidth + 4, 20), Qt::AlignLeft | Qt::AlignVCenter, s.name);
        x += 22 + textWidth + 24;
    }
}

} // namespace

QImage drawBars(const BarChart &chart)
{
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plot(marginLeft, marginTop, width - marginLeft - marginRight, height - marginTop - marginBottom);

    // The highest value over all series sets the scale. It is then rounded up to whole steps, so
    // the top grid line falls exactly on the top of the plot: 0.37 with step 0.1 becomes 0.4.
    double top = 0;
    for (const Series &s : chart.series) {
        top = std::max(top, *std::max_element(s.values.begin(), s.values.end()));
    }
    const double step = niceStep(top);
    top = std::ceil(top / step) * step;
    const auto yOf = [&](double v) { return plot.bottom() - v / top * plot.height(); };

    painter.setFont(font(12));
    // The half-step slack absorbs rounding in the repeated additions, so the line at top is drawn
    // and no line past it.
    for (double v = 0; v <= top + step / 2; v += step) {
        const int y = static_cast<int>(std::lround(yOf(v)));
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, y - 10, marginLeft - 6, 20), Qt::AlignRight | Qt::AlignVCenter, percent(v, step));
    }

    const int count = static_cast<int>(chart.categories.size());
    // Each category gets an equal slot. Its bars fill the middle 80 %, split evenly among the
    // series, with 10 % left empty on each side.
    const double slot = static_cast<double>(plot.width()) / count;
    const double bar = slot * 0.8 / static_cast<double>(chart.series.size());
    // Labels are kept at least 28 px apart. For 41 categories on the 910 px plot a slot is about
    // 22.2 px, 28 / 22.2 rounds up to 2, and every second category is labelled.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil(28 / slot)));
    for (int i = 0; i < count; ++i) {
        const double left = plot.left() + i * slot + slot * 0.1;
        double x = left;
        for (const Series &s : chart.series) {
            const double v = s.values.at(i);
            painter.fillRect(QRectF(x, yOf(v), bar, plot.bottom() - yOf(v)), s.colour);
            x += bar;
        }
        if (i % labelEvery == 0) {
            painter.setPen(Qt::black);
            // The label rect spans three slots centred on slot i, so a label wider than one slot
            // stays centred under its bars.
            painter.drawText(QRectF(plot.left() + (i - 1) * slot, plot.bottom() + 4, 3 * slot, 20),
                Qt::AlignHCenter | Qt::AlignTop, chart.categories.at(i));
        }
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    drawLegend(painter, plot, chart.series);
    drawTitles(painter, plot, chart.title, chart.xTitle, chart.yTitle);
    return image;
}

QImage drawHeatMap(const HeatMap &map)
{
    const int panelWidth = 470;
    const int cellHeight = 14;
    const int rows = static_cast<int>(map.rows.size());
    const int columns = static_cast<int>(map.columns.size());
    const int legendHeight = 50;
    // Each panel takes its width plus a 30 px gap after it, all after the left margin.
    const int w = marginLeft + static_cast<int>(map.panels.size()) * (panelWidth + 30);
    // The 30 px below the top margin holds the panel titles, and legendHeight holds the scale row
    // at the bottom.
    const int h = marginTop + 30 + rows * cellHeight + marginBottom + legendHeight;
    QImage image = canvas(w, h);
    QPainter painter(&image);
    const double cellWidth = static_cast<double>(panelWidth) / columns;
    const auto shade = [](double p) {
        // White at 0, dark blue at 1, by the square root of the probability.
        const double t = std::sqrt(std::clamp(p, 0.0, 1.0));
        return QColor::fromRgbF(
            static_cast<float>(1 - 0.9 * t), static_cast<float>(1 - 0.75 * t), 1.0F - static_cast<float>(0.45 * t));
    };

    for (std::size_t n = 0; n < map.panels.size(); ++n) {
        const HeatPanel &panel = map.panels[n];
        const QRect plot(
            marginLeft + static_cast<int>(n) * (panelWidth + 30), marginTop + 30, panelWidth, rows * cellHeight);
        painter.setPen(Qt::black);
        painter.setFont(font(14, true));
        painter.drawText(QRect(plot.left(), marginTop, plot.width(), 24), Qt::AlignCenter, panel.title);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                painter.fillRect(
                    QRectF(plot.left() + c * cellWidth, plot.top() + r * cellHeight, cellWidth + 0.5, cellHeight),
                    shade(panel.cell.at(r).at(c)));
            }
        }
        painter.setPen(Qt::black);
        // Shrinking by one pixel keeps the frame's right and bottom edges inside the plot.
        painter.drawRect(plot.adjusted(0, 0, -1, -1));
        painter.setFont(font(11));
        // At 14 px per row, only every second row gets a label and every fifth column, so the
        // texts do not crowd.
        for (int r = 0; r < rows; r += 2) {
            painter.drawText(QRect(plot.left() - 60, plot.top() + r * cellHeight, 56, cellHeight),
                Qt::AlignRight | Qt::AlignVCenter, map.rows.at(r));
        }
        for (int c = 0; c < columns; c += 5) {
            painter.drawText(QRectF(plot.left() + (c - 1) * cellWidth, plot.bottom() + 4, 3 * cellWidth, 16),
                Qt::AlignHCenter | Qt::AlignTop, map.columns.at(c));
        }
        painter.setFont(font(13));
        painter.drawText(QRect(plot.left(), plot.bottom() + 22, plot.width(), 20), Qt::AlignCenter, map.xTitle);
        // The panels share their rows, so only the first one carries the y title.
        if (n == 0) {
            painter.save();
            painter.translate(14, plot.center().y());
            painter.rotate(-90);
            painter.drawText(QRect(-plot.height() / 2, -10, plot.height(), 22), Qt::AlignCenter, map.yTitle);
            painter.restore();
        }
    }

    // The scale, with the shades of a few probabilities.
    painter.setFont(font(12));
    int x = marginLeft;
    const int y = h - legendHeight;
    for (const double p : { 0.001, 0.01, 0.05, 0.1, 0.25, 0.5, 1.0 }) {
        painter.fillRect(QRect(x, y, 30, 16), shade(p));
        painter.setPen(Qt::black);
        painter.drawRect(QRect(x, y, 30, 16));
        // With a step of 0.001, every entry on the scale gets one decimal.
        painter.drawText(QRect(x + 36, y - 2, 70, 20), Qt::AlignLeft | Qt::AlignVCenter, percent(p, 0.001));
        x += 120;
    }

    painter.setFont(font(17, true));
    painter.drawText(QRect(0, 8, w, 28), Qt::AlignCenter, map.title);
    return image;
}

} // namespace odds
