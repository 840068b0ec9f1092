#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QTest>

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
