#pragma once

#include <QDialog>

class QTextBrowser;

// A small window that shows one topic of the help file at a time, beside the program.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    static void showTopic(QWidget *parent, const QString &helpFile, int context);

private:
    explicit HelpWindow(QWidget *parent);

    QTextBrowser *m_browser;
};
