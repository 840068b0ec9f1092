#pragma once

#include <QObject>

// A screen reader reads a combo box's value from the selected entry of its list, which Qt
// selects only while the list is open. Installed on the application, this keeps each box's
// current entry selected from the moment the box is first shown.
class ComboBoxValues : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
