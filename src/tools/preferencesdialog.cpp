#include "tools/preferencesdialog.h"

#include "ui_preferencesdialog.h"

#include <QStyle>

TFormPreferences::TFormPreferences(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormPreferences>())
{
    ui->setupUi(this);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TFormPreferences::~TFormPreferences() = default;

QString TFormPreferences::proxyAddress() const
{
    return ui->EditProxyAddress->text();
}

QString TFormPreferences::proxyPort() const
{
    return ui->EditProxyPort->text();
}

void TFormPreferences::setProxy(const QString &address, const QString &port)
{
    ui->EditProxyAddress->setText(address);
    ui->EditProxyPort->setText(port);
}
