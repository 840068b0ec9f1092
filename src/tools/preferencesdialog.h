#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormPreferences;
}

// The proxy dialog: the proxy address and port, taken as typed when it closes with OK, and the
// language of the window: the desktop's ("System") or one the program ships.
class TFormPreferences : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPreferences(QWidget *parent = nullptr);
    ~TFormPreferences() override;

    void setProxy(const QString &address, const QString &port);
    QString proxyAddress() const;
    QString proxyPort() const;
    // A shipped language's code, or empty for the desktop's.
    void setLanguage(const QString &language);
    QString language() const;

private:
    std::unique_ptr<Ui::TFormPreferences> ui;
};
