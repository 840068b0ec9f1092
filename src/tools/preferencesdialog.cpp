#include "tools/preferencesdialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QStyle>

TFormPreferences::TFormPreferences(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    auto *fields = new QGridLayout(ui.GroupBox1);
    fields->addWidget(ui.Label1, 0, 0, Qt::AlignRight);
    fields->addWidget(ui.EditProxyAddress, 0, 1, 1, 2);
    fields->addWidget(ui.Label2, 1, 0, Qt::AlignRight);
    fields->addWidget(ui.EditProxyPort, 1, 1);
    fields->setColumnStretch(2, 1);
    ui.EditProxyAddress->setMinimumWidth(ui.EditProxyAddress->width());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ui.BitBtn1);
    buttons->addWidget(ui.BitBtn2);
    buttons->addStretch();
    auto *dialog = new QVBoxLayout(this);
    dialog->addWidget(ui.GroupBox1);
    dialog->addLayout(buttons);
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPreferences::setProxy(const QString &address, const QString &port)
{
    ui.EditProxyAddress->setText(address);
    ui.EditProxyPort->setText(port);
}
