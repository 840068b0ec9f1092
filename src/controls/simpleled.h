#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QImage;

// A light-emitting diode: a coloured ellipse, a coloured rectangle or one of two pictures
// for its on and off states, which can blink between the two by itself.
class TSimpleLED : public QWidget
{
    Q_OBJECT

public:
    enum TLEDType { ltEllipse, ltRectangle, ltImage };
    Q_ENUM(TLEDType)

    explicit TSimpleLED(QWidget *parent = nullptr);

    bool Blink() const { return m_blink; }
    // Switching blinking on starts the timer with the current Interval; switching it off
    // stops the timer and leaves the LED off.
    void setBlink(bool blink);
    int Interval() const { return m_interval; }
    // Takes effect the next time blinking is switched on.
    void setInterval(int milliseconds) { m_interval = milliseconds; }
    TLEDType LEDType() const { return m_ledType; }
    void setLEDType(TLEDType type);
    QColor OnColor() const { return m_onColor; }
    void setOnColor(const QColor &color);
    QColor OffColor() const { return m_offColor; }
    void setOffColor(const QColor &color);
    // The colour of a picture's bottom-left pixel is not drawn.
    void setOnBitmap(const QImage &picture);
    void setOffBitmap(const QImage &picture);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    static QPixmap transparentPixmap(const QImage &picture);

    bool m_lit = true;
    bool m_blink = false;
    int m_interval = 500;
    TLEDType m_ledType = ltEllipse;
    QColor m_onColor = Qt::red;
    QColor m_offColor = Qt::white;
    QPixmap m_onBitmap;
    QPixmap m_offBitmap;
    int m_timerId = 0;
};
