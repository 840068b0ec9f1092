#pragma once

#include <QWidget>

// The banner strip at the top of the main window. It draws a built-in banner: no library
// is loaded and nothing is fetched, so it can never keep the program from starting. It is a
// link to the product's page: the keyboard reaches it (Enter or Space opens it), and a screen
// reader finds a link with the page's address.
class TAdImage : public QWidget
{
    Q_OBJECT

public:
    explicit TAdImage(QWidget *parent = nullptr);

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
