#include "app/form_storage.h"

#include "ui/data_grid.h"

#include "base/ini_file.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace zelvar {

namespace {
QString g_iniPath;

// Inside the main window the frame around the form is what moves.
QWidget *frameOf(QWidget *w)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        return sub;
    return w;
}
} // namespace

FormStorage::FormStorage(QWidget *window, QString section)
    : m_window(window)
    , m_section(std::move(section))
{
}

void FormStorage::setIniPath(const QString &path)
{
    g_iniPath = path;
}

QString FormStorage::iniPath()
{
    return g_iniPath;
}

void FormStorage::load() const
{
    if (g_iniPath.isEmpty())
        return;
    const IniFile ini(g_iniPath);
    bool okL = false, okT = false, okW = false, okH = false;
    const int left = ini.value(m_section, QStringLiteral("Left")).toInt(&okL);
    const int top = ini.value(m_section, QStringLiteral("Top")).toInt(&okT);
    const int width = ini.value(m_section, QStringLiteral("Width")).toInt(&okW);
    const int height = ini.value(m_section, QStringLiteral("Height")).toInt(&okH);
    QWidget *frame = frameOf(m_window);
    // A window opened maximised (beside a maximised one) stays so.
    if (frame->isMaximized() || frame->isMinimized())
        return;
    // A malformed or absurd value is ignored: the window keeps its own size.
    if (okW && okH && width >= 100 && height >= 60 && width <= 10000 && height <= 10000)
        frame->resize(width, height);
    if (okL && okT && left > -10000 && top > -10000 && left < 20000 && top < 20000)
        frame->move(left, top);
}

void FormStorage::save() const
{
    if (g_iniPath.isEmpty())
        return;
    IniFile ini(g_iniPath);
    ini.setOwnerOnly(true);  // setup.ini: it holds the database password
    const QWidget *frame = frameOf(m_window);
    // A maximised or minimised window keeps the place it had before.
    if (frame->isMaximized() || frame->isMinimized())
        return;
    // The place as move() takes it: a window's frame included, its size
    // as resize() takes it, without the frame.
    const QPoint at = frame->pos();
    const QSize size = frame->size();
    ini.setValue(m_section, QStringLiteral("Left"), QString::number(at.x()));
    ini.setValue(m_section, QStringLiteral("Top"), QString::number(at.y()));
    ini.setValue(m_section, QStringLiteral("Width"), QString::number(size.width()));
    ini.setValue(m_section, QStringLiteral("Height"), QString::number(size.height()));
    ini.save();
}

void FormStorage::restoreGrid(ui::DataGrid *grid) const
{
    if (!g_iniPath.isEmpty())
        grid->restoreLayout(IniFile(g_iniPath), m_section);
}

void FormStorage::saveGrid(ui::DataGrid *grid) const
{
    if (g_iniPath.isEmpty())
        return;
    IniFile ini(g_iniPath);
    grid->saveLayout(ini, m_section);
    ini.save();
}

} // namespace zelvar
