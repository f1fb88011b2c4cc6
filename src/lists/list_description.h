#pragma once

#include <QString>

#include <vector>

namespace zelvar::lists {

// What the list window does beyond the base: the few real differences
// between the lists.
enum class ListFunctions {
    None,         // the analysis lists: the base window alone
    CaseFile,     // new and edit a case, the coloured cells
    DocumentList,  // deleting generated case documents
    Journal        // the journal's corrections of the marks, its coloured marks
};

// One list window of the register: everything that differs between the
// case file and the analysis lists, so that one window class and one
// opener serve them all.
struct ListDescription
{
    int setNavId = 0;            // its row of SET_NAV: the default setting
    QString className;
    QString caption;
    QString dataset;             // the data module's dataset and its model
    QString model;
    QString qbeItem;             // the folder of saved settings
    QString navSection;          // the navigator's section of saved names
    QString geometrySection;     // the window's placement in setup.ini
    bool runAtOnce = false;      // run the query when opened, or show the navigator first
    int frozenColumns = 0;
    QString statusText;          // the status bar's permanent text
    ListFunctions functions = ListFunctions::None;
    // Made with its navigator once and only shown again afterwards, where
    // the other lists return to their default setting on every opening.
    bool navigatorOnce = false;
};

const std::vector<ListDescription> &listDescriptions();
const ListDescription *listDescription(const QString &className);

} // namespace zelvar::lists
