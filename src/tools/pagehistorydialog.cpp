/*
 * Builds a read-only tree of one page's history, complete when the constructor returns. Each
 * engine is a top row; below it come the last submission, the wait for quota and the readings,
 * each only if present. The widgets and rows belong to their Qt parents, and history is not kept
 * after construction.
 */
#include "tools/pagehistorydialog.h"

#include "platform/text.h"
#include "tools/pagesmodel.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

PageHistoryDialog::PageHistoryDialog(const QString &address, const std::vector<PageHistory> &history, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("History of %1").arg(address));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(address, this);
    // Plain text keeps the label from taking an address with markup characters for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto *tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("TreeHistory"));
    tree->setAccessibleName(tr("History"));
    tree->setHeaderLabels({tr("When"), tr("What")});
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(tree);
    for (const PageHistory &engine : history) {
        auto *top = new QTreeWidgetItem(tree, {text::toQString(engine.engine)});
        // The name spans both columns, so a long one is not squeezed into the column for times.
        top->setFirstColumnSpanned(true);
        if (engine.taken)
            new QTreeWidgetItem(top, {momentText(*engine.taken), tr("taken (its last submission)")});
        if (engine.waitingSince)
            new QTreeWidgetItem(top, {momentText(*engine.waitingSince), tr("waiting for the engine's quota since")});
        for (const IndexReading &reading : engine.readings) {
            const QString state = text::toQString(reading.state);
            // A reading that says nothing about the index shows the engine's state alone;
            // otherwise a state "Crawled" with indexed false becomes "not in the index: Crawled".
            const QString what = !reading.tellsIndex ? state
                : reading.indexed                    ? tr("in the index: %1").arg(state)
                                                     : tr("not in the index: %1").arg(state);
            auto *item = new QTreeWidgetItem(top, {momentText(reading.at), what});
            // The rest of what the engine told, as it told it.
            item->setToolTip(1, text::toQString(reading.detail));
        }
    }
    if (history.empty())
        new QTreeWidgetItem(tree, {QString(), tr("The ledger holds nothing of this page.")});
    // Comes after the rows are added, as it expands only items that exist.
    tree->expandAll();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 420);
}
