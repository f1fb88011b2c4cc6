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

const Row kWindows[] = {
    {"TfSp_Stat", "Статьи административного кодекса", K::Modal},
    {"TfSp_AdmK", "Справочник членов административной комиссии", K::Modal},
    {"TfSp_Podrazdelen", "Справочник подразделений", K::Modal},
    {"TfSp_Upolnom", "Уполномоченные лица", K::Modal},
    {"TfSp_Org", "Справочник органов, из которых поступают решения по делам об АП", K::Modal},
    {"TfSp_Dolgnost_Org", "Справочник должностей", K::Modal},
    {"TfSp_Upolnom_Org", "Должностные лица, принимающие решения по делам об АП", K::Modal},
    {"TfSp_Street", "Справочник улиц", K::Modal},
    {"TfSp_Punkt", "Справочник населенных пунктов", K::Modal},
    {"TfSp_Doc", "Справочник документов, удостоверяющих личность", K::Modal},
    {"TfSp_Nationality", "Справочник стран", K::Modal},
    {"TfSp_Poluchat", "Получатели платежей (штрафов за административные правонарушения)", K::Modal},
    {"TfSp_Bank", "Справочник банков", K::Modal},
    {"TfSp_KBK", "Справочник кодов бюджетной классификации (КБК)", K::Modal},
    {"TfSp_Stat_koAP", "Справочник оснований для прекращения дела об АП (статьи КоАП РФ)", K::Modal},
    {"TfSp_Doc_Rass", "Справочник типовых документов, используемых при рассмотрении дела", K::Modal},
    {"TfSp_pr_Otlogen_Rass", "Причины отложения рассмотрения дела об АП ", K::Modal},
    {"TfSp_Obst_Otyag", "Обстоятельства, отягчающие административную ответственность", K::Modal},
    {"TfSp_SSP", "Справочник органов ФССП", K::Modal},
    {"TfSp_Dolgnost_AdmK_SYS", "_SYS Справочник должностей, входящих в административную комиссию", K::Modal},
    {"TfSp_Status_Delo_SYS", "_SYS Справочник статусов дела об АП", K::Modal},
    {"TfSpisok_Komiss", "Список заседаний административной комиссии", K::Modal},
    {"TfTemplet", "Список шаблонов выходных документов", K::Modal},
    {"TfParams", "Параметры программы", K::Child},
    {"TfStructura", "Отвесттвенные и исполнители по подразделениям", K::Child},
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
    for (const Row &r : kWindows)
        m_entries.push_back({QString::fromLatin1(r.className), QString::fromUtf8(r.caption), r.kind, {}});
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
    m_entries.push_back({className, className, Kind::Modal, std::move(factory)});
}

QStringList WindowCatalog::classesWithoutFactory() const
{
    QStringList names;
    for (const Entry &e : m_entries)
        if (!e.factory)
            names << e.className;
    return names;
}

} // namespace zelvar
