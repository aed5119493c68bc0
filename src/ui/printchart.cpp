#include "ui/printchart.h"

namespace travamint::ui {
void renderChart(QPagedPaintDevice *, const ChartData &) {}
void printChart(QWidget *, const ChartData &) {}
} // namespace travamint::ui
