#include "genetics/PedigreeTree.h"

#include <QHeaderView>

PedigreeTree::PedigreeTree(const QString& heading, QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderLabels({heading});
    header()->setStretchLastSection(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PedigreeTree::clearLine()
{
    clear();
}

void PedigreeTree::showLine(const Parentage& parentage, int bird, int levels, const QHash<int, QColor>& highlight)
{
    clear();
    if (bird == Parentage::Unknown)
        return;
    const auto dress = [&](QTreeWidgetItem* item, const QString& relation, int who) {
        if (who == Parentage::Unknown) {
            item->setText(0, relation + tr(": desconhecido"));
            item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
            return;
        }
        item->setText(0, relation.isEmpty() ? parentage.identification(who)
                                            : relation + QStringLiteral(": ") + parentage.identification(who));
        item->setData(0, Qt::UserRole, parentage.identification(who));
        if (highlight.contains(who)) {
            item->setBackground(0, highlight.value(who));
            item->setToolTip(0, tr("Antepassado comum do macho e da fêmea"));
        }
        if (!parentage.isKept(who)) {
            QFont f = font();
            f.setItalic(true);
            item->setFont(0, f);
            item->setToolTip(0, tr("Só conhecida pelo registo de criações"));
        }
    };
    auto* root = new QTreeWidgetItem(this);
    dress(root, QString(), bird);
    struct Pending {
        QTreeWidgetItem* item;
        int bird;
        int level;
    };
    std::vector<Pending> queue{{root, bird, 1}};
    for (size_t i = 0; i < queue.size(); ++i) {
        const Pending p = queue[i];
        if (p.level >= levels || p.bird == Parentage::Unknown)
            continue;
        // A bird the register knows no parent of ends its line (a bought bird, say).
        if (parentage.father(p.bird) == Parentage::Unknown && parentage.mother(p.bird) == Parentage::Unknown)
            continue;
        for (const auto& [relation, parent] : {std::pair{tr("Pai"), parentage.father(p.bird)},
                                              std::pair{tr("Mãe"), parentage.mother(p.bird)}}) {
            auto* item = new QTreeWidgetItem(p.item);
            dress(item, relation, parent);
            queue.push_back({item, parent, p.level + 1});
        }
    }
    expandAll();
}
