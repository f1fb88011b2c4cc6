/*
 * Keeps one list of window entries, seeded from a fixed table when the catalog is first used and
 * then completed by the subsystems' registrations. Entries are matched by exact class name, and
 * the first match wins. registerFactory and registerWindow add an entry for an unknown class,
 * while registerOpener attaches only to entries already present.
 */
#include "app/window_catalog.h"

namespace zelvar {

namespace {

struct Row
{
    const char *className;
    const char *caption;
    WindowCatalog::Kind kind;
};

using K = WindowCatalog::Kind;

// The windows whose subsystem does not describe them itself; the
// directories bring their captions from their descriptions.
const Row kWindows[] = {
    {"TfSpisok_Komiss", "Список заседаний административной комиссии", K::Modal},
    {"TfTemplet", "Список шаблонов выходных документов", K::Modal},
    {"TfParams", "Параметры программы", K::Child},
    {"TfStructura", "Ответственные и исполнители по подразделениям", K::Child},
    {"TfAdress", "Адресный реестр", K::Child},
    {"TfSpisok", "Картотека дел", K::Child},
    {"TfSpisok_All_Prot", "Общий список", K::Child},
    {"TfSpisok_All_Doc_Delo", "Список сформированных документов дел об АП", K::Child},
    {"TfSpisok_All_Out_Doc", "Документы о пересмотре постановлений по делам об АП ", K::Child},
    {"TfSpisok_payments", "Анализ платежей по штрафам за АП", K::Child},
    {"TfJournal_Post", "Журнал постановлений к протоколам об административных правонарушениях", K::Child},
    {"TfPrint_reestr", "Печать реестров ", K::Child},
    {"TfPrint_reestr_izv", "Печать реестров извещений ", K::Child},
};

} // namespace

WindowCatalog &WindowCatalog::instance()
{
    static WindowCatalog catalog;
    return catalog;
}

WindowCatalog::WindowCatalog()
{
    // Class names are read as Latin-1 and captions as UTF-8; no entry has a factory or opener yet.
    for (const Row &r : kWindows)
        m_entries.push_back({QString::fromLatin1(r.className), QString::fromUtf8(r.caption), r.kind, {}, {}});
}

const WindowCatalog::Entry *WindowCatalog::find(const QString &className) const
{
    for (const Entry &e : m_entries)
        if (e.className == className)
            return &e;
    return nullptr;
}

void WindowCatalog::registerFactory(const QString &className, Factory factory)
{
    for (Entry &e : m_entries)
        if (e.className == className) {
            e.factory = std::move(factory);
            return;
        }
    // An unlisted class is added as a modal window captioned with its own class name.
    m_entries.push_back({className, className, Kind::Modal, std::move(factory), {}});
}

void WindowCatalog::registerOpener(const QString &className, std::function<void()> opener)
{
    // A class with no entry gets no opener; the call is silently ignored.
    for (Entry &e : m_entries)
        if (e.className == className) {
            e.opener = std::move(opener);
            return;
        }
}

void WindowCatalog::registerWindow(const QString &className, const QString &caption, Kind kind, Factory factory)
{
    for (Entry &e : m_entries)
        if (e.className == className) {
            // The whole entry is replaced, but an opener registered earlier is carried over.
            e = {className, caption, kind, std::move(factory), std::move(e.opener)};
            return;
        }
    m_entries.push_back({className, caption, kind, std::move(factory), {}});
}

QStringList WindowCatalog::classesWithoutFactory() const
{
    // In catalog order: the table's entries first, then registered ones.
    QStringList names;
    for (const Entry &e : m_entries)
        if (!e.factory)
            names << e.className;
    return names;
}

} // namespace zelvar
