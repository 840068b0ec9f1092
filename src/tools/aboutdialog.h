#pragma once

#include "ui_aboutdialog.h"

#include <QDialog>

// The About box: the program, its author, the credited work, and three web links that stay
// in the box when followed.
class TFormAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFormAbout(QWidget *parent = nullptr);

private:
    void layOut();
    void BitBtn2Click();
    void Label4Click();
    void Label8Click();

    Ui::TFormAbout ui;
};
