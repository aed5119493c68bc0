// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flexgrid.h"

#include "platform/announce.h"
#include "drawing/focusoutline.h"
#include "drawing/fonts.h"
#include "drawing/twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>
#include <numeric>

using travamint::drawing::twips;

namespace travamint::app {

namespace {

// Marks a cell whose alignment was set on the cell itself, so that ColAlignment leaves it alone.
constexpr int CellAlignmentRole = Qt::UserRole + 1;

// Draws the fixed rows as header sections: they are ordinary rows of the table, only styled.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    explicit FixedRowDelegate(FlexGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // Only the headers wrap. Qt breaks a number at any digit, and the bottom-aligned data cells
    // would show only its last line. A figure too wide for its cell is drawn smaller so that it
    // shows whole: a traveller must never read a part of a number as the number. The whole column
    // shrinks alike, so its figures still line up and read as one series; never below the figures'
    // floor, where the narrow cut of the face takes over.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() < m_grid->fixedRows())
            return;
        option->features &= ~QStyleOptionViewItem::WrapText;
        if (m_grid->colDimmed(index.column()))
            option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Disabled, QPalette::Text));
        const QStyle *style = option->widget ? option->widget->style() : m_grid->style();
        // The margins the style leaves on either side of an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        const int room = option->rect.width() - 2 * margin;
        if (room <= 0)
            return;
        const QFont font = columnFont(index, option->font, option->fontMetrics, room);
        option->font = font;
        option->fontMetrics = QFontMetrics(font);
    }

    // Fitting a column measures all its figures. While the grid paints, its texts stay as they are,
    // so each column is fitted once a paint rather than once for each of its cells.
    void setPainting(bool painting)
    {
        m_painting = painting;
        m_fitted.clear();
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() >= m_grid->fixedRows()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionHeader header;
        header.initFrom(m_grid);
        header.rect = option.rect;
        header.state |= QStyle::State_Raised;
        header.orientation = Qt::Horizontal;
        m_grid->style()->drawControl(QStyle::CE_HeaderSection, &header, painter, m_grid);

        QStyleOptionViewItem text = option;
        initStyleOption(&text, index);
        text.backgroundBrush = Qt::NoBrush;
        text.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        text.palette.setColor(QPalette::Text, m_grid->palette().color(QPalette::ButtonText));
        m_grid->style()->drawControl(QStyle::CE_ItemViewItem, &text, painter, m_grid);
    }

private:
    // The font in which the widest figure of the index's column fits the room.
    QFont columnFont(const QModelIndex &index, const QFont &base, const QFontMetrics &metrics, int room) const
    {
        Fitted *memo = m_painting ? &m_fitted[index.column()] : nullptr;
        if (memo && memo->room == room && memo->base == base)
            return memo->font;
        const auto widestIn = [&](const QFontMetrics &m) {
            int widest = 0;
            for (int row = m_grid->fixedRows(); row < index.model()->rowCount(); ++row)
                widest =
                    std::max(widest, m.horizontalAdvance(index.model()->index(row, index.column()).data().toString()));
            return widest;
        };
        const auto overflow = [&](const QFont &f) {
            return double(widestIn(f == base ? metrics : QFontMetrics(f))) / room;
        };
        bool fits = false;
        QFont font = drawing::shrinkToFit(base, drawing::FigureFloorPoints, overflow, &fits);
        if (!fits) {
            // The other faces in turn. Calculate's bound on the equivalents keeps the widest figure
            // within one of them at the floor, in every locale's form.
            const QString widest =
                index.model()->index(index.model()->rowCount() - 1, index.column()).data().toString();
            for (const QFont &face : drawing::figureFaces(base, widest).mid(1)) {
                font = drawing::shrinkToFit(face, drawing::FigureFloorPoints, overflow, &fits);
                if (fits)
                    break;
            }
        }
        if (memo)
            *memo = {room, base, font};
        return font;
    }

    struct Fitted {
        int room = -1;
        QFont base;
        QFont font;
    };

    FlexGrid *m_grid;
    bool m_painting = false;
    mutable std::map<int, Fitted> m_fitted; // by column, while painting
};

// Sizes in pixels from running totals in twips, so rounding never adds up across rows or columns.
std::vector<int> pixelSizes(const std::vector<double> &twipSizes)
{
    std::vector<int> px;
    double total = 0;
    for (double t : twipSizes) {
        px.push_back(twips(total + t) - twips(total));
        total += t;
    }
    return px;
}

Qt::Alignment toQt(int code)
{
    switch (code) {
    case FlexGrid::AlignLeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case FlexGrid::AlignCenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setItemDelegate(new FixedRowDelegate(this));
    // The table view draws its grid lines again for every rectangle of a paint's region, and a few
    // changed cells make a region of many. The grid stays on, so that the cells keep their place
    // and size, but the view draws its lines with no pen, and paintEvent draws them once.
    setGridStyle(Qt::NoPen);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0) {
            m_row = row;
            m_col = col;
        }
    });
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    applySizes();
}

void FlexGrid::setRows(int rows)
{
    setRowCount(rows);
    // Rows have no numbers a screen reader should read out as row headers.
    setVerticalHeaderLabels(QStringList(rows, QString()));
    m_rowTwips.resize(std::size_t(rows), m_rowTwips.empty() ? 240.0 : m_rowTwips.back());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columnCount(); ++c)
            ensureItem(r, c);
    applySizes();
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(cols);
    for (int c = 0; c < cols; ++c)
        mirrorHeader(c);
    m_colTwips.resize(std::size_t(cols), m_colTwips.empty() ? 960.0 : m_colTwips.back());
    m_colAlignment.resize(std::size_t(cols), AlignGeneral);
    m_colDimmed.resize(std::size_t(cols), false);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < cols; ++c)
            ensureItem(r, c);
    applySizes();
}

void FlexGrid::setFixedRows(int rows)
{
    m_fixedRows = rows;
    for (int c = 0; c < columnCount(); ++c)
        mirrorHeader(c);
    viewport()->update();
}

void FlexGrid::setColWidth(int col, double twipsWidth)
{
    m_colTwips.at(std::size_t(col)) = twipsWidth;
    applySizes();
}

void FlexGrid::setRowHeight(int row, double twipsHeight)
{
    m_rowTwips.at(std::size_t(row)) = twipsHeight;
    applySizes();
}

void FlexGrid::setColAlignment(int col, int code)
{
    m_colAlignment.at(std::size_t(col)) = code;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem *it = ensureItem(r, col);
        if (!it->data(CellAlignmentRole).isValid())
            it->setTextAlignment(toQt(code));
    }
}

FlexGrid::Writes::Writes(FlexGrid *grid) : m_grid(grid)
{
    ++m_grid->m_writes;
}

FlexGrid::Writes::~Writes()
{
    if (--m_grid->m_writes == 0)
        m_grid->followCursor();
}

void FlexGrid::setCol(int col)
{
    m_col = col;
    if (m_writes == 0)
        followCursor();
}

void FlexGrid::setRow(int row)
{
    m_row = row;
    if (m_writes == 0)
        followCursor();
}

void FlexGrid::followCursor()
{
    // Moving the view's current cell repaints the cell it leaves and the one it enters; where the
    // cursor ends where it was, nothing moves.
    const QScopedValueRollback writing(m_writing, true);
    setCurrentCell(m_row, m_col, QItemSelectionModel::NoUpdate);
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The table view tells a screen reader of every move of the current cell, even without the
    // focus; a pick walks it over some eighty cells, which would drown what the user is doing.
    if (m_writing || !hasFocus())
        QAbstractItemView::currentChanged(current, previous);
    else
        QTableWidget::currentChanged(current, previous);
}

void FlexGrid::paintEvent(QPaintEvent *event)
{
    auto *delegate = dynamic_cast<FixedRowDelegate *>(itemDelegate());
    if (delegate)
        delegate->setPainting(true);
    QTableWidget::paintEvent(event);
    if (delegate)
        delegate->setPainting(false);
    QPainter painter(viewport());
    drawGridLines(painter, event->region());
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    travamint::drawing::drawFocusOutline(painter, visualRect(current), palette());
}

void FlexGrid::drawGridLines(QPainter &painter, const QRegion &region) const
{
    // The lines the table view would draw for each rectangle of the region, in its colour and
    // places: the last pixel row and column of every cell, up to the table's end. The painter keeps
    // to the region, so one line across its bounds draws what the view's pieces drew. (The view
    // also draws a left and a top line for a style that asks for them; the program's styles do not.)
    if (!showGrid() || region.isEmpty() || rowCount() == 0 || columnCount() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QRect bounds = region.boundingRect();
    const int left = bounds.left();
    const int right = std::min(bounds.right(), horizontalHeader()->length() - horizontalHeader()->offset() - 1);
    const int top = bounds.top();
    const int bottom = std::min(bounds.bottom(), verticalHeader()->length() - verticalHeader()->offset() - 1);
    if (left > right || top > bottom)
        return;
    const QPen old = painter.pen();
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    for (int r = 0; r < rowCount(); ++r) {
        if (isRowHidden(r))
            continue;
        const int y = rowViewportPosition(r) + rowHeight(r) - 1;
        if (y >= top && y <= bottom)
            painter.drawLine(QLineF(left, y, right, y).translated(0.5, 0.5));
    }
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        if (x >= left && x <= right)
            painter.drawLine(QLineF(x, top, x, bottom).translated(0.5, 0.5));
    }
    painter.setPen(old);
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    viewport()->update();
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    QTableWidget::mousePressEvent(event);
    // Orca takes the focused object under the pointer as known to the user and reads nothing for a
    // click, while a key move is read; the cell is told as a key move to it reads it.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index == currentIndex())
        travamint::platform::announce(this, spokenCell(index.row(), index.column()));
}

QString FlexGrid::spokenCell(int row, int col) const
{
    const QString text = textAt(row, col).isEmpty() ? tr("blank") : textAt(row, col);
    if (row < m_fixedRows)
        return text;
    const QString header = m_fixedRows > 0 ? textAt(0, col) : QString();
    return header.isEmpty() ? text : tr("%1, %2").arg(header, text);
}

void FlexGrid::setCellAlignment(int code)
{
    QTableWidgetItem *it = ensureItem(m_row, m_col);
    if (it->data(CellAlignmentRole) == QVariant(code))
        return;
    it->setData(CellAlignmentRole, code);
    it->setTextAlignment(toQt(code));
}

void FlexGrid::setText(const QString &text)
{
    QTableWidgetItem *it = ensureItem(m_row, m_col);
    // The same text again repaints nothing and tells a screen reader of no change.
    if (it->text() == text)
        return;
    it->setText(text);
    if (m_row == 0)
        mirrorHeader(m_col);
}

void FlexGrid::mirrorHeader(int col)
{
    // The hidden header sections carry the first fixed row's texts for a screen reader, which reads
    // a cell with its column's header: "Albania, 38.94". Without a fixed row they say nothing.
    const QString text = m_fixedRows > 0 ? textAt(0, col) : QString();
    QTableWidgetItem *header = horizontalHeaderItem(col);
    if (!header) {
        header = new QTableWidgetItem;
        setHorizontalHeaderItem(col, header);
    }
    if (header->text() == text)
        return;
    // Told to no one: the header is hidden, a screen reader asks for it when it reads a cell, and
    // the table view would answer the news by laying out and repainting the whole table.
    const QSignalBlocker quiet(model());
    header->setText(text);
}

void FlexGrid::setColDimmed(int col, bool dimmed)
{
    if (m_colDimmed.at(std::size_t(col)) == dimmed)
        return;
    m_colDimmed[std::size_t(col)] = dimmed;
    // Only the column's own cells below the fixed rows change colour.
    QRegion cells;
    for (int r = m_fixedRows; r < rowCount(); ++r)
        cells += visualRect(model()->index(r, col));
    viewport()->update(cells);
}

bool FlexGrid::colDimmed(int col) const
{
    return col >= 0 && std::size_t(col) < m_colDimmed.size() && m_colDimmed[std::size_t(col)];
}

QString FlexGrid::textAt(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

QTableWidgetItem *FlexGrid::ensureItem(int row, int col)
{
    if (QTableWidgetItem *existing = item(row, col))
        return existing;
    auto *it = new QTableWidgetItem;
    // The user reads the table; only the program writes it.
    it->setFlags(Qt::ItemIsEnabled);
    it->setTextAlignment(toQt(col < int(m_colAlignment.size()) ? m_colAlignment[std::size_t(col)] : AlignGeneral));
    setItem(row, col, it);
    return it;
}

void FlexGrid::applySizes()
{
    std::vector<int> widths = pixelSizes(m_colTwips);
    // Whatever the frame takes comes off the last column, so the table never needs to scroll.
    const int spare = viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0);
    if (!widths.empty() && spare < 0)
        widths.back() = std::max(1, widths.back() + spare);
    for (int c = 0; c < columnCount() && c < int(widths.size()); ++c)
        setColumnWidth(c, widths[std::size_t(c)]);
    const std::vector<int> heights = pixelSizes(m_rowTwips);
    for (int r = 0; r < rowCount() && r < int(heights.size()); ++r)
        QTableWidget::setRowHeight(r, heights[std::size_t(r)]);
}

} // namespace travamint::app
