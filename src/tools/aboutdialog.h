#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormAbout;
}

// The About box: the program, its author, the credited work, and three web links that stay
// in the box when followed.
class TFormAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFormAbout(QWidget *parent = nullptr);
    ~TFormAbout() override;

private:
    void BitBtn2Click();
    void Label4Click();
    void Label8Click();

    std::unique_ptr<Ui::TFormAbout> ui;
};
