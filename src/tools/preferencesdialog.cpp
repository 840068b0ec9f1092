#include "tools/preferencesdialog.h"

#include <QStyle>

TFormPreferences::TFormPreferences(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setFixedSize(size());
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
