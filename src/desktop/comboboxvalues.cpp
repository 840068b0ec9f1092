/*
 * Catches the polish event of a combo box, selects its current entry in the list's selection model
 * at once, and repeats that at each change of the index.
 */
#include "desktop/comboboxvalues.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>

namespace {

void selectCurrentEntry(QComboBox *box)
{
    const QModelIndex current = box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    box->view()->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
}

} // namespace

bool ComboBoxValues::eventFilter(QObject *watched, QEvent *event)
{
    // A widget is polished once, before it is first shown.
    if (event->type() == QEvent::Polish) {
        if (auto *box = qobject_cast<QComboBox *>(watched)) {
            // The box is also the connection's context, so the captured pointer is never used
            // after its deletion.
            connect(box, &QComboBox::currentIndexChanged, box, [box] { selectCurrentEntry(box); });
            selectCurrentEntry(box);
        }
    }
    return QObject::eventFilter(watched, event);
}
