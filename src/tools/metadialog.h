#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormMeta;
}

// Writes the Keywords and Description META tags from copies of the site's values and puts
// them on the clipboard; nothing goes back to the main window.
class TFormMeta : public QDialog
{
    Q_OBJECT

public:
    TFormMeta(QString helpFile, const QString &keywordLine, const QString &description, QWidget *parent = nullptr);
    ~TFormMeta() override;

private:
    void BitBtn1Click();
    void BitBtn4Click();

    std::unique_ptr<Ui::TFormMeta> ui;
    const QString m_helpFile; // the copy shipped in the program directory
};
