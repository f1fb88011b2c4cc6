/*
 * A combo box of a source dataset's rows, keyed by each row's ID column, with an optional choose
 * button and clear button beside it. Entry 0 is always a blank item with a null key. reload()
 * refills the list from the source and restores the key; setValue(), the clear button and choose()
 * move the selection. Every index change the combo reports is passed on as valueChanged, except
 * during reload, which blocks the combo's signals.
 */
#include "ui/lookup_box.h"

#include "data/dataset.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace zelvar::ui {

LookupBox::LookupBox(Dataset *source, const QString &resultField, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_resultField(resultField)
{
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Lookup"));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(60);
    m_combo->setMaxVisibleItems(20);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_combo, 1);
    connect(m_combo, &QComboBox::currentIndexChanged, this, &LookupBox::valueChanged);
    reload();
}

void LookupBox::setChooser(Chooser chooser)
{
    m_chooser = std::move(chooser);
    // The button is made once, on the first non-empty chooser; a later empty chooser leaves it in
    // place, and choose() then does nothing.
    if (m_chooser && !m_choose) {
        m_choose = new QToolButton(this);
        m_choose->setObjectName(QStringLiteral("LookupChoose"));
        m_choose->setText(QStringLiteral("…"));
        m_choose->setToolTip(QStringLiteral("Выбрать из справочника"));
        connect(m_choose, &QToolButton::clicked, this, &LookupBox::choose);
        layout()->addWidget(m_choose);
    }
}

void LookupBox::setItemLook(std::function<QString(const Dataset &, int)> text, std::function<QIcon(const Dataset &, int)> icon)
{
    m_itemText = std::move(text);
    m_itemIcon = std::move(icon);
    reload();
}

void LookupBox::setClearButton(bool shown)
{
    if (shown && !m_clear) {
        m_clear = new QToolButton(this);
        m_clear->setObjectName(QStringLiteral("LookupClear"));
        m_clear->setText(QStringLiteral("×"));
        m_clear->setToolTip(QStringLiteral("Очистить"));
        // A null key selects the blank entry, and the combo's index change emits valueChanged.
        connect(m_clear, &QToolButton::clicked, this, [this] { setValue(QVariant()); });
        layout()->addWidget(m_clear);
    }
    if (m_clear)
        m_clear->setVisible(shown);
}

QVariant LookupBox::value() const
{
    // Index 0 (the blank entry) and -1 (an empty combo) both read as no key.
    return m_combo->currentIndex() > 0 ? m_combo->currentData() : QVariant();
}

void LookupBox::setValue(const QVariant &key)
{
    if (key.isNull() || !key.isValid()) {
        m_combo->setCurrentIndex(0);
        return;
    }
    // A key absent from the list falls back to the blank entry rather than leaving the previous
    // row selected.
    const int i = m_combo->findData(key);
    m_combo->setCurrentIndex(i >= 0 ? i : 0);
}

void LookupBox::reload()
{
    // The first call, from the constructor, finds the combo empty and starts from no key.
    const QVariant key = m_combo->count() > 0 ? value() : QVariant();
    // The blocker lasts to the end of the function, so neither the refill nor restoring the key
    // emits valueChanged.
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    m_combo->addItem(QString(), QVariant());
    if (m_source && !m_source->isOpen())
        m_source->open();
    // Keys come from the source's ID column; the shown text comes from the result field unless
    // setItemLook gave a function.
    if (m_source)
        for (int r = 0; r < m_source->rowCount(); ++r)
            m_combo->addItem(m_itemIcon ? m_itemIcon(*m_source, r) : QIcon(),
                             m_itemText ? m_itemText(*m_source, r) : m_source->value(r, m_resultField).toString(),
                             m_source->value(r, QStringLiteral("ID")));
    // The drop-down shows whole names, however long.
    m_combo->view()->setMinimumWidth(m_combo->view()->sizeHintForColumn(0) + 24);
    setValue(key);
}

void LookupBox::choose()
{
    if (!m_chooser)
        return;
    const QVariant key = m_chooser(window());
    if (!key.isValid())
        return;
    // The list is refilled first so that a key the chooser gives but the list lacks can still be
    // found; the setValue after it emits valueChanged when the row differs.
    reload();
    setValue(key);
}

} // namespace zelvar::ui
