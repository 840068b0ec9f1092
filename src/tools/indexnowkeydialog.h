#pragma once

#include "ui_indexnowkeydialog.h"

#include <QDialog>

// Shows and edits the site's IndexNow key, makes a new one, and saves the key file that
// the site must serve. A key that breaks the rule of IndexNow is not accepted.
class TFormIndexNowKey : public QDialog
{
    Q_OBJECT

public:
    explicit TFormIndexNowKey(const QString &key, QWidget *parent = nullptr);

    QString key() const { return ui.EditKey->text().trimmed(); }

    void accept() override;

private:
    bool keyIsValid();
    void BitBtnGenerateClick();
    void BitBtnSaveKeyFileClick();

    Ui::TFormIndexNowKey ui;
};
