#pragma once

#include <QString>

class QWidget;

namespace zelvar::ui {
class DataGrid;
}

namespace zelvar {

// Remembers a window's left, top, width and height in setup.ini under a
// section named after its window class.
class FormStorage
{
public:
    FormStorage(QWidget *window, QString section);

    static void setIniPath(const QString &path);
    static QString iniPath();

    void load() const;
    void save() const;
    // The column layout of the window's grid, kept in the same section.
    void restoreGrid(ui::DataGrid *grid) const;
    void saveGrid(ui::DataGrid *grid) const;
    const QString &section() const { return m_section; }

private:
    QWidget *m_window;
    QString m_section;
};

} // namespace zelvar
