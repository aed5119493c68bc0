// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

#include <vector>

class QPainter;

namespace travamint::app {

// A QTableWidget that behaves like the flex grid the table was designed on: every write goes
// through the current cell (Col, Row, then CellAlignment or Text), sizes are in twips, the first
// FixedRows rows are real rows drawn as headers, and there are no header sections or scroll bars.
// Within a Writes scope Col and Row move only the grid's own cursor and the table view's current
// cell follows once, when the scope ends, so a run of writes walks no cells; a text written again
// as it stands changes nothing and repaints nothing. A screen reader gets the first fixed row's
// texts as the table's column headers as well, and hears the current cell only when the user moves
// it, not on a write, and hears it on a click as on a key move.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // The flex grid's alignment codes the window uses, with their numbers; General (left, centred
    // vertically) is every cell's until a column or a cell is given another.
    enum Alignment {
        AlignLeftBottom = 2,
        AlignCenterTop = 3,
        AlignGeneral = 9,
    };

    explicit FlexGrid(QWidget *parent = nullptr);

    // A run of writes: the current cell the writes leave becomes the view's current cell when the
    // last open scope ends. Scopes nest.
    class Writes {
    public:
        explicit Writes(FlexGrid *grid);
        ~Writes();
        Writes(const Writes &) = delete;
        Writes &operator=(const Writes &) = delete;

    private:
        FlexGrid *m_grid;
    };

    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int rows);
    int fixedRows() const { return m_fixedRows; }

    void setColWidth(int col, double twips);
    void setRowHeight(int row, double twips);
    void setColAlignment(int col, int code);

    // The current cell.
    int row() const { return m_row; }
    void setCol(int col);
    void setRow(int row);
    void setCellAlignment(int code);
    void setText(const QString &text);

    // Any cell, for reading the table as shown.
    QString textAt(int row, int col) const;

    // A column below the fixed rows drawn in the dimmed text colour, its texts as they are.
    void setColDimmed(int col, bool dimmed);
    bool colDimmed(int col) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applySizes();
    void mirrorHeader(int col);
    QTableWidgetItem *ensureItem(int row, int col);
    QString spokenCell(int row, int col) const;
    void followCursor();
    void drawGridLines(QPainter &painter, const QRegion &region) const;

    int m_col = 0;
    int m_row = 0;
    int m_fixedRows = 0;
    bool m_writing = false; // the program, not the user, is moving the current cell
    int m_writes = 0;       // open Writes scopes
    std::vector<double> m_colTwips;
    std::vector<double> m_rowTwips;
    std::vector<int> m_colAlignment;
    std::vector<bool> m_colDimmed;
};

} // namespace travamint::app
