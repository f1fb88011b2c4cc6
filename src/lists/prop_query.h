#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace zelvar {
class Dataset;
}

namespace zelvar::lists {

// The description of one condition-grid row: grid row n describes record
// n - 1.
struct TRecQuery
{
    // What a file may set: a width in characters, a picker's index.
    static constexpr int kMaxColumnWidth = 500;
    static constexpr int kMaxPicker = 255;

    QString Naim;               // the SQL expression of the row
    int tip = 0;                // the type that decides conditions and functions
    int vOld_RecQuery_tip = 0;  // the own type while a function made tip integer; 0: none saved
    QString title;
    bool grColumn = false;      // selected only while output-marked
    int grColumnWidth = -1;     // display width in characters; -1: default
    int grColumnNav = -1;       // value picker; -1: free typing
};

// The field descriptions of a navigator and their file. A file holds at
// most 255 records (count and index were kept in one byte).
class TPropQuery
{
public:
    static constexpr int kMaxRecords = 255;

    std::vector<TRecQuery> RecQuery;

    int count() const { return int(RecQuery.size()); }
    TRecQuery &operator[](int i) { return RecQuery[size_t(i)]; }
    const TRecQuery &operator[](int i) const { return RecQuery[size_t(i)]; }

    void CreatePropQuery() { RecQuery.clear(); }
    // One record per field of the dataset: name, type, empty title, flag clear.
    void CreateRecQuery(const Dataset &dataset);
    void SetLengthRecQuery(int length);
    // Appends a user row (grColumn set, nothing saved); false when the file
    // limit is reached.
    bool AddRecQuery(const QString &naim, int tip, const QString &title, int width, int nav);
    // Moves record from to index to, shifting the records between.
    void MovedRecQuery(int from, int to);

    static QString getRecQuery_Tip(int tip);
    static int SetRecQuery_Tip(const QString &name);

    bool SaveToFileRecQuery(const QString &path) const;
    // Reads the file; false when it is missing, unreadable or its count is
    // not a number of records. An empty Naim is reported through
    // emptyNaim(index) and reading goes on.
    bool LoadFromFileRecQuery(const QString &path, const std::function<void(int index)> &emptyNaim);

    // The Naim of the last record with this title; empty when none.
    QString FindRecQuery_name(const QString &title) const;
    // The index of the last record with this Naim; -1 when none.
    int FindRecQuery_ID(const QString &naim) const;
};

// The message of an empty Naim in a field-description file.
QString emptyNaimMessage(int index);

} // namespace zelvar::lists
