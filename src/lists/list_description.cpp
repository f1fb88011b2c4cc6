/*
 * Holds the fixed table of list windows and finds an entry by window class name. The table is
 * built on first call as a function-local static. The lookup is a linear search that returns null
 * for an unknown name.
 */
#include "lists/list_description.h"

namespace zelvar::lists {

const std::vector<ListDescription> &listDescriptions()
{
    // The entries are not in setNavId order: the case file (3) comes first. Fields follow
    // ListDescription in order: SET_NAV row, class, caption, dataset, model, settings folder
    // "100N\\", navigator section, ini section, run at once, frozen columns, status text,
    // functions and navigator once. Only the case file and the journal run the query at once. Only
    // the case file freezes columns (7), and only the journal keeps its navigator.
    static const std::vector<ListDescription> list = {
        {3, QStringLiteral("TfSpisok"), QStringLiteral("Картотека дел"), QStringLiteral("dSpisok_Reg_Post"),
         QStringLiteral("dsSpisok_Reg_Post"), QStringLiteral("1003\\"), QStringLiteral("NavSubmenuItem_Reg_Post"),
         QStringLiteral("Spisok"), true, 7,
         QStringLiteral("F4(Enter) - редактирование;Ins - новая запись, F7 - поиск по полю"), ListFunctions::CaseFile, false},
        {1, QStringLiteral("TfSpisok_All_Prot"), QStringLiteral("Общий список"), QStringLiteral("dSpisok_All_Prot"),
         QStringLiteral("dsSpisok_All_Prot"), QStringLiteral("1001\\"), QStringLiteral("NavSubmenuItem_ALL"),
         QStringLiteral("Spisok_All_Prot"), false, 0, QString(), ListFunctions::None, false},
        {4, QStringLiteral("TfSpisok_All_Doc_Delo"), QStringLiteral("Список сформированных документов дел об АП"),
         QStringLiteral("dSpisok_All_Doc_Delo"), QStringLiteral("dsSpisok_All_Doc_Delo"), QStringLiteral("1004\\"),
         QStringLiteral("NavSubmenuItem_Doc_Delo"), QStringLiteral("Spisok_All_Doc_Delo"), false, 0, QString(),
         ListFunctions::DocumentList, false},
        {5, QStringLiteral("TfSpisok_All_Out_Doc"), QStringLiteral("Документы о пересмотре постановлений по делам об АП "),
         QStringLiteral("dSpisok_All_Out_Doc"), QStringLiteral("dsSpisok_All_Out_Doc"), QStringLiteral("1005\\"),
         QStringLiteral("NavSubmenuItem_Out_Doc"), QStringLiteral("Spisok_All_Out_Doc"), false, 0, QString(),
         ListFunctions::None, false},
        {6, QStringLiteral("TfSpisok_payments"), QStringLiteral("Анализ платежей по штрафам за АП"),
         QStringLiteral("dSpisok_Payments"), QStringLiteral("dsSpisok_payments"), QStringLiteral("1006\\"),
         QStringLiteral("NavSubmenuItem_Payments"), QStringLiteral("Spisok_Payments"), false, 0, QString(),
         ListFunctions::None, false},
        {2, QStringLiteral("TfJournal_Post"), QStringLiteral("Журнал постановлений к протоколам об административных правонарушениях"),
         QStringLiteral("dJournal_Post"), QStringLiteral("dsJournal_Post"), QStringLiteral("1002\\"),
         QStringLiteral("NavSubmenuItem_Journal_Post"), QStringLiteral("Journal_Post"), true, 0, QString(),
         ListFunctions::Journal, true},
    };
    // The vector is static and never changed, so the returned reference and the pointers
    // listDescription gives stay valid for the whole program run.
    return list;
}

const ListDescription *listDescription(const QString &className)
{
    for (const ListDescription &d : listDescriptions())
        if (d.className == className)
            return &d;
    // The window factory and openList treat null as "no such list" and create nothing.
    return nullptr;
}

} // namespace zelvar::lists
