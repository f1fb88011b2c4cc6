/*
 * Shows the dAdress dataset as a read-only tree. Each row becomes an item labelled with NAIM and
 * keyed by ID, and is placed under the row whose ID equals its ID_PARENT.
 */
#include "app/tf_address_standin.h"

#include "data/data_module.h"
#include "data/dataset.h"

#include <QHash>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zelvar {

TfAddressStandIn::TfAddressStandIn(Mode mode, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfAdress"), mode, parent)
{
    setWindowTitle(QStringLiteral("Адресный реестр"));
    auto *tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree);
    resize(480, 520);

    Dataset *addresses = TDM::instance() ? TDM::instance()->dataset(QStringLiteral("dAdress")) : nullptr;
    // With no data module or a closed dataset the tree stays empty.
    if (!addresses || !addresses->isOpen())
        return;
    // Rows come ordered by parent; a node's parent may come after it, so
    // place the nodes in two passes.
    QHash<int, QTreeWidgetItem *> items;
    for (int r = 0; r < addresses->rowCount(); ++r) {
        auto *item = new QTreeWidgetItem({addresses->value(r, QStringLiteral("NAIM")).toString()});
        items.insert(addresses->value(r, QStringLiteral("ID")).toInt(), item);
    }
    for (int r = 0; r < addresses->rowCount(); ++r) {
        QTreeWidgetItem *item = items.value(addresses->value(r, QStringLiteral("ID")).toInt());
        QTreeWidgetItem *parentItem = items.value(addresses->value(r, QStringLiteral("ID_PARENT")).toInt());
        // A parent ID with no row, or a row that names itself, leaves the item at the top.
        // Example: rows ID 5 with ID_PARENT 7 and ID 7 with ID_PARENT 0 put 7 at the top and 5
        // under it, unless some row has ID 0.
        if (parentItem && parentItem != item)
            parentItem->addChild(item);
        else
            tree->addTopLevelItem(item);
    }
}

} // namespace zelvar
