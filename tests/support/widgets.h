#pragma once

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// The entries of a list or drop-down list as the user sees them.
inline QStringList entriesOf(const QListWidget *list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries.append(list->item(row)->text());
    return entries;
}

inline QStringList entriesOf(const QComboBox *box)
{
    QStringList entries;
    for (int index = 0; index < box->count(); ++index)
        entries.append(box->itemText(index));
    return entries;
}

// A control of the window by its object name; the test fails when there is none.
template <typename Control>
Control *controlOf(const QObject *window, const char *name)
{
    auto *control = window->findChild<Control *>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// Runs `drive` on the modal dialog that `open` shows. A check that fails inside `drive`
// only leaves it: the dialog is then closed here and the failure shows as `driven` false.
template <typename Dialog>
void withModal(const std::function<void()> &open, const std::function<void(Dialog &)> &drive)
{
    bool driven = false;
    QTimer::singleShot(0, qApp, [&] {
        QPointer<Dialog> dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        drive(*dialog);
        driven = !QTest::currentTestFailed();
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    open();
    QVERIFY(driven);
}
