#pragma once

#include <QDialog>

class QTextBrowser;

// A small window beside the program that shows one topic of the help file at a time, or the
// table of contents (context kHelpContents), whose titles open their topics.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    static void showTopic(QWidget *parent, const QString &helpFile, int context);

private:
    explicit HelpWindow(QWidget *parent);

    void show(int context);

    QTextBrowser *m_browser;
    QString m_helpFile;
};
