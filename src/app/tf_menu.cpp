/*
 * Builds the work menu as a tree of command captions from a fixed nested description, and passes
 * the command of the node the user picks to a runner supplied by the owner. menuTree holds that
 * description. build turns it into QTreeWidget items, and collectLeaves flattens the nodes that
 * carry a command into caption–command pairs. TfMenu's constructor builds the tree, shows the
 * articles node under the caption it was given, and sizes the window from the widest caption. A
 * double-click or Enter calls runSelected, which looks up the current item's text among those
 * pairs; the command strings are passed on unread.
 */
#include "app/tf_menu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace zelvar {

namespace {

// A menu entry: text is its caption and children are its sub-entries. A leaf whose command is an
// empty string still counts as a command node: collectLeaves lists it and it gets a file icon, but
// runSelected runs nothing for it.
struct Node
{
    const char *text;
    const char *command;  // nullptr for a group
    std::vector<Node> children;
};

// Caption of the articles node in the static tree. The constructor replaces it on screen with the
// caption it is given, and runSelected checks that node against the given caption rather than this
// text.
const char *const kArticlesNode = "@P1";

// The tree of commands; its order is the order in which captions are compared.
const Node &menuTree()
{
    // Built once on first call as a function-local static and shared by every TfMenu.
    static const Node tree = {
        "Рабочее меню", nullptr, {
            {"Настройки программы", nullptr, {
                {"Справочники", nullptr, {
                    {kArticlesNode, "show:TfSp_Stat", {}},
                    {"Административная комиссия", nullptr, {
                        {"Справочник членов административной комиссии", "show:TfSp_AdmK", {}},
                    }},
                    {"Должностные лица, уполномоченные составлять протоколы об АП", nullptr, {
                        {"Структурные подразделения и службы", "show:TfSp_Podrazdelen", {}},
                        {"Уполномоченные лица", "show:TfSp_Upolnom", {}},
                        {"Уполномоченные лица по подразделениям", "show:TfStructura", {}},
                    }},
                    {"Должностные лица, уполномоченные рассматривать дела об АП", nullptr, {
                        {"Справочник органов, из которых поступают решения по делам об АП", "show:TfSp_Org", {}},
                        {"Справочник должностей", "show:TfSp_Dolgnost_Org", {}},
                        {"Должностные лица, принимающие решения по делам об АП", "show:TfSp_Upolnom_Org", {}},
                    }},
                    {"Справочники для ввода сведений лиц, в отношении которых составлены протоколы об АП", nullptr, {
                        {"Улицы", "show:TfSp_Street", {}},
                        {"Населенные пункты", "show:TfSp_Punkt", {}},
                        {"Адресный реестр", "show:TfAdress", {}},
                        {"Вид документов, удостоверяющих личность", "show:TfSp_Doc", {}},
                        {"Справочник стран гражданства", "show:TfSp_Nationality", {}},
                    }},
                    {"Банки, получатели платежей, КБК", nullptr, {
                        {"Справочник получателей платежей", "show:TfSp_Poluchat", {}},
                        {"Справочник банков", "show:TfSp_Bank", {}},
                        {"Справочник КБК", "show:TfSp_KBK", {}},
                    }},
                    {"Подготовка, рассмотрение, исполнение дел об АП", nullptr, {
                        {"Справочник оснований для прекращения дела об АП (статьи КоАП РФ)", "show:TfSp_Stat_koAP", {}},
                        {"Справочник типовых документов, используемых при рассмотрении дела", "show:TfSp_Doc_Rass", {}},
                        {"Причины отложения рассмотрения дела об АП", "show:TfSp_pr_Otlogen_Rass", {}},
                        {"Обстоятельства, смягчающие или отягчающие административную ответственность", "show:TfSp_Obst_Otyag", {}},
                    }},
                    {"Справочник органов ФССП", "show:TfSp_SSP", {}},
                    {"Служебные справочники", nullptr, {
                        {"Справочник должностей, входящих в административную комиссию _SYS", "show:TfSp_Dolgnost_AdmK_SYS", {}},
                        {"Справочник статусов дела _SYS", "show:TfSp_Status_Delo_SYS", {}},
                    }},
                }},
                {"Администрирование", nullptr, {
                    {"Пользователи и роли", "", {}},
                    {"Архивирование БД", "cmd:backup", {}},
                    {"Восстановление БД из архива", "cmd:restore", {}},
                    {"Выполнение SQL скриптов", "cmd:scripts", {}},
                    {"Редактор шаблонов документов для печати", "cmd:designer", {}},
                }},
                {"Изменение порядкового номера ", nullptr, {
                    {"Порядковый номер дела", "cmd:number_case", {}},
                    {"Порядковый номер извещения", "cmd:number_notice", {}},
                    {"Порядковый номер заседания административной комиссии", "cmd:number_meeting", {}},
                }},
                {"Параметры шаблонов документов", nullptr, {
                    {"Список шаблонов выходных документов", "show:TfTemplet", {}},
                }},
                {"Параметры программы", "show:TfParams", {}},
            }},
            {"Регистрация", nullptr, {
                {"Планирование заседаний административной комиссии", "show:TfSpisok_Komiss", {}},
                {"Картотека дел", "show:TfSpisok", {}},
            }},
            {"Анализ", nullptr, {
                {"Общий список дел", "show:TfSpisok_All_Prot", {}},
                {"Список сформированных документов дел об АП", "show:TfSpisok_All_Doc_Delo", {}},
                {"Документы о пересмотре постановлений по делам об АП", "show:TfSpisok_All_Out_Doc", {}},
                {"Анализ платежей", "show:TfSpisok_payments", {}},
            }},
            {"Выходные документы", nullptr, {
                {"Реестр протоколов", "show:TfPrint_reestr", {}},
                {"Реестр извещений", "show:TfPrint_reestr_izv", {}},
                {"Журнал печатных документов по делу об административном правонарушении", "show:TfJournal_Post", {}},
            }},
        }};
    return tree;
}

// Pre-order walk: a node is appended before its children, so pairs come in the tree's
// top-to-bottom order. Groups, the root included, add nothing themselves.
void collectLeaves(const Node &node, QList<QPair<QString, QString>> &out)
{
    if (node.command)
        out.append({QString::fromUtf8(node.text), QString::fromUtf8(node.command)});
    for (const Node &child : node.children)
        collectLeaves(child, out);
}

// Creates a top-level item when parent is null and a child otherwise, then recurses so the whole
// subtree is built. The tooltip repeats the caption so a cut caption can still be read.
QTreeWidgetItem *build(const Node &node, QTreeWidgetItem *parent, QTreeWidget *tree)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, QString::fromUtf8(node.text));
    item->setToolTip(0, item->text(0));
    const QStyle *style = tree->style();
    item->setIcon(0, node.command ? style->standardIcon(QStyle::SP_FileIcon) : style->standardIcon(QStyle::SP_DirIcon));
    for (const Node &child : node.children)
        build(child, item, tree);
    return item;
}

// The width that shows every caption of the tree, expanded or not, whole.
int widthOfCaptions(const QTreeWidget *tree)
{
    const QFontMetrics fm(tree->font());
    int widest = 0;
    // An item needs its indentation (depth counts from zero, and top-level items are indented too
    // because the root is decorated), its icon, an 8 px gap and its text. For example, an item at
    // depth 2 with indentation 20, a 20 px icon and 300 px of text needs 3*20+20+8+300 = 388.
    std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *item, int depth) {
        widest = std::max(widest, (depth + 1) * tree->indentation() + tree->iconSize().width() + 8
                                      + fm.horizontalAdvance(item->text(0)));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    // Adds room for a vertical scrollbar, both frame edges and a margin, so the widest caption
    // stays whole even when the scrollbar shows.
    return widest + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * tree->frameWidth() + 16;
}

// Enter on a node runs it, as a double-click does.
class MenuTree : public QTreeWidget
{
public:
    // Set by TfMenu; while it is empty, Enter gets the tree's default handling.
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // Both Return and keypad Enter run the node, and the event is not passed on.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            return;
        }
        QTreeWidget::keyPressEvent(e);
    }
};

// Cap on the width taken from captions; a caption longer than this is cut and can then be read
// only in its tooltip.
constexpr int kMostWidth = 900;

} // namespace

// Rebuilt from the static tree on each call.
QList<QPair<QString, QString>> TfMenu::leaves()
{
    QList<QPair<QString, QString>> out;
    collectLeaves(menuTree(), out);
    return out;
}

TfMenu::TfMenu(const QString &articlesCaption, Runner runner, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfMenu"), Mode::MdiChild, parent, QStringLiteral("Menu"))
    , m_runner(std::move(runner))
    , m_articlesCaption(articlesCaption)
{
    setWindowTitle(QStringLiteral("Главное меню"));
    // The local keeps the MenuTree type so that onEnter can be set below; m_tree holds it as a
    // QTreeWidget.
    auto *tree = new MenuTree;
    m_tree = tree;
    m_tree->setObjectName(QStringLiteral("TreeView"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMouseTracking(true);  // hot tracking
    m_tree->setStyleSheet(QStringLiteral("QTreeView { show-decoration-selected: 1; } "
                                         "QTreeView::item:hover { color: palette(highlight); }"));
    m_tree->setIndentation(20);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    m_tree->setFont(f);
    m_tree->setIconSize(QSize(20, 20));
    // The single root node becomes the only top-level item, which is selected and expanded below.
    build(menuTree(), nullptr, m_tree);
    // The node is found by its text, so this must run before the caption changes.
    if (QTreeWidgetItem *p1 = findNode(QString::fromLatin1(kArticlesNode))) {
        p1->setText(0, articlesCaption);
        p1->setToolTip(0, articlesCaption);
    }
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    m_tree->topLevelItem(0)->setExpanded(true);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { runSelected(); });
    tree->onEnter = [this] { runSelected(); };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    // Wide enough for the longest caption; a remembered size narrower than
    // that would cut them again, so it is the least width too.
    const int wide = std::min(widthOfCaptions(m_tree), kMostWidth);
    setMinimumWidth(wide);
    // For example, if captions need 700 px, the window opens 700 wide and cannot shrink below
    // that. If they need 400, it opens 560 wide and can shrink to 400. If they need 1200, both
    // values are capped at 900.
    resize(std::max(560, wide), 520);
}

QTreeWidgetItem *TfMenu::findNode(const QString &text) const
{
    // Matches items whose text contains the given text at any depth, in tree order, and returns
    // the first match or null.
    const auto items = m_tree->findItems(text, Qt::MatchContains | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.front();
}

void TfMenu::collapseToTop()
{
    // Leaves only the root open, so the first level of groups stays visible.
    m_tree->collapseAll();
    if (QTreeWidgetItem *top = m_tree->topLevelItem(0))
        top->setExpanded(true);
}

void TfMenu::runSelected()
{
    // With no current item, nothing runs.
    const QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    const QString text = item->text(0);
    // The first leaf whose caption equals the item's text decides. Group captions match no leaf,
    // so choosing a group runs nothing here.
    for (const auto &[caption, command] : leaves()) {
        if (caption == QLatin1String(kArticlesNode)) {
            // The articles node carries the commission's own caption; the
            // window returns to its remembered geometry before the check.
            storage().load();
            // An empty articles caption never matches, so that node then runs nothing, and the
            // loop goes on to the other leaves.
            if (text == m_articlesCaption && !m_articlesCaption.isEmpty()) {
                m_runner(command);
                return;
            }
            continue;
        }
        if (text == caption) {
            // A leaf with an empty command ends the search without running anything.
            if (!command.isEmpty())
                m_runner(command);
            return;
        }
    }
}

} // namespace zelvar
