#pragma once

#include "app/form_style.h"

#include <QString>

#include <functional>

namespace zelvar {

// The windows that the main window opens: their captions, whether they are
// shown modally or as children of the main window, and the factory that
// makes one. Each subsystem registers the factories of its windows; a
// window without a factory is not built yet and its command does nothing.
class WindowCatalog
{
public:
    enum class Kind { Modal, Child };
    using Factory = std::function<TfFormStyle *(TfFormStyle::Mode mode, QWidget *parent)>;

    struct Entry
    {
        QString className;
        QString caption;
        Kind kind = Kind::Modal;
        Factory factory;
        // Set for windows opened by a protocol of their own (the lists,
        // which get a new navigator on every opening): the main window
        // calls it instead of showing the window again.
        std::function<void()> opener;
    };

    static WindowCatalog &instance();

    const Entry *find(const QString &className) const;
    // The factory of a window the catalog lists.
    void registerFactory(const QString &className, Factory factory);
    // A window that its subsystem describes, caption included.
    void registerWindow(const QString &className, const QString &caption, Kind kind, Factory factory);
    void registerOpener(const QString &className, std::function<void()> opener);
    QStringList classesWithoutFactory() const;

private:
    WindowCatalog();
    std::vector<Entry> m_entries;
};

} // namespace zelvar
