#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zelvar::lists {

// The cells of the navigator's condition grid: 8 columns, row 0 the
// header, row n the conditions of field description n - 1. Cells are
// addressed (column, row) as the grid addresses them.
class ConditionGrid
{
public:
    enum Column { Type = 0, Func, Nazv, Group, OrderBy, GroupBy, Where, Values, kColumns };
    // The most rows a grid has: the header and 255 field descriptions.
    static constexpr int kMaxRows = 256;
    // A column width read from a file is held to -1 (default) .. this, in pixels.
    static constexpr int kMaxColumnWidth = 4000;

    // The marks as the cells hold them.
    static const QString MarkOut;    // output mark, column 3
    static const QString MarkAsc;    // column 4
    static const QString MarkDesc;
    static const QString MarkGroup;  // column 5
    static QStringList headerTexts();
    static QStringList headerHints();

    ConditionGrid();

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return kColumns; }
    // Keeps the header; new rows are empty.
    void setRowCount(int rows);
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);
    int columnWidth(int column) const { return m_widths[size_t(column)]; }
    void setColumnWidth(int column, int width);

    // Only the header row, with its texts, remains.
    void clear();
    // Appends an empty row; returns its index.
    int addRow();
    // Moves a data row, shifting the rows between.
    void moveRow(int from, int to);

    // The default grid of a list (SET_NAV.NASTR_GRID): UTF-16 text with CR LF
    // lines: "cols,rows", "cw col,width" and "col,row,text" lines. Reading
    // stops at the first line of another form. False when the first line is
    // not a grid of 8 columns and 1 to 256 rows; the grid is then unchanged.
    bool loadText(const QByteArray &bytes);
    QByteArray toText() const;

    // The saved-setting snapshot (".dat"): every cell and column width.
    QByteArray toDat() const;
    // False for anything that is not a whole snapshot; the grid is then unchanged.
    bool loadDat(const QByteArray &bytes);

private:
    std::vector<std::array<QString, kColumns>> m_rows;
    std::array<int, kColumns> m_widths;
};

} // namespace zelvar::lists
