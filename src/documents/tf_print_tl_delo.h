#pragma once

#include "app/form_style.h"

#include <memory>

class QPushButton;

namespace zelvar::ui {
class ParamList;
class ParamListView;
}

namespace zelvar::documents {

// "Печать титульного листа дела об АП": the dates of the case for its title
// page, whether the end date is printed, and whether the document is shown
// before printing. "Печать" closes it only when the dates may be printed.
class TfPrint_tl_Delo : public TfFormStyle
{
    Q_OBJECT
public:
    static constexpr const char *kClassName = "TfPrint_tl_Delo";
    // The items of P_D_End_Delo.
    static const QString kEndPrinted;   // "не пусто"
    static const QString kEndBlank;     // "пусто"

    explicit TfPrint_tl_Delo(QWidget *parent = nullptr);
    ~TfPrint_tl_Delo() override;

    ui::ParamList &params() const { return *m_params; }
    ui::ParamListView *paramView() const { return m_view; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *closeButton() const { return m_close; }

    // The dates proposed ("dd.MM.yyyy"; empty leaves the date's mask).
    void setDates(const QString &begin, const QString &end);

    // What the user settled on, once accepted: the end is empty when it is
    // to be printed blank.
    QString beginDate() const;
    QString endDate() const;
    bool preview() const;

    // "Печать": checks the dates (the user is told which is wrong) and
    // closes the window when they may be printed.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<ui::ParamList> m_params;
    ui::ParamListView *m_view = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
    bool m_placed = false;
};

} // namespace zelvar::documents
