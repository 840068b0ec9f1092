/*
 * Draws a small lamp and lets a timer switch it between its two looks. The setters store a value
 * and ask for a repaint, timerEvent flips m_lit, and paintEvent picks the colour or picture from
 * that state.
 */
#include "controls/simpleled.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QTimerEvent>

TSimpleLED::TSimpleLED(QWidget *parent)
    : QWidget(parent)
{
    resize(16, 16);
}

void TSimpleLED::setBlink(bool blink)
{
    // A second setBlink(true) would otherwise start another timer and overwrite the id of the
    // first, which could then no longer be stopped.
    if (blink == m_blink)
        return;
    m_blink = blink;
    if (blink) {
        m_timerId = startTimer(m_interval);
    } else {
        if (m_timerId != 0)
            killTimer(m_timerId);
        m_timerId = 0;
        m_lit = false;
    }
    update();
}

void TSimpleLED::setLEDType(TLEDType type)
{
    m_ledType = type;
    update();
}

void TSimpleLED::setOnColor(const QColor &color)
{
    m_onColor = color;
    update();
}

void TSimpleLED::setOffColor(const QColor &color)
{
    m_offColor = color;
    update();
}

void TSimpleLED::setOnBitmap(const QImage &picture)
{
    m_onBitmap = transparentPixmap(picture);
    update();
}

void TSimpleLED::setOffBitmap(const QImage &picture)
{
    m_offBitmap = transparentPixmap(picture);
    update();
}

QPixmap TSimpleLED::transparentPixmap(const QImage &picture)
{
    // A null picture has no bottom-left pixel to take the colour from; it gives an empty pixmap,
    // which draws nothing.
    if (picture.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setMask(pixmap.createMaskFromColor(picture.pixelColor(0, picture.height() - 1)));
    return pixmap;
}

void TSimpleLED::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(m_lit ? m_onColor : m_offColor);
    painter.setPen(QPen(Qt::black, 0));
    // Shapes cover the pixels from 0 to size - 2: the right and bottom bounds are exclusive.
    const QRect bounds(0, 0, width() - 2, height() - 2);
    switch (m_ledType) {
    case ltEllipse:
        painter.drawEllipse(bounds);
        break;
    case ltRectangle:
        painter.drawRect(bounds);
        break;
    case ltImage:
        painter.drawPixmap(0, 0, m_lit ? m_onBitmap : m_offBitmap);
        break;
    }
}

void TSimpleLED::timerEvent(QTimerEvent *event)
{
    // Only the blink timer flips the lamp; other timers' events go on to QWidget.
    if (event->timerId() != m_timerId)
        return QWidget::timerEvent(event);
    m_lit = !m_lit;
    update();
}
