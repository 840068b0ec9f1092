#pragma once

#include <QWidget>

// The banner strip at the top of the main window. It draws a built-in banner: no library
// is loaded and nothing is fetched, so it can never keep the program from starting.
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
};
