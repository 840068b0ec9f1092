#pragma once

#include "ui_preferencesdialog.h"

#include <QDialog>

// The proxy dialog: the proxy address and port, taken as typed when it closes with OK.
class TFormPreferences : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPreferences(QWidget *parent = nullptr);

    void setProxy(const QString &address, const QString &port);
    QString proxyAddress() const { return ui.EditProxyAddress->text(); }
    QString proxyPort() const { return ui.EditProxyPort->text(); }

private:
    Ui::TFormPreferences ui;
};
