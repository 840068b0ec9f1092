#include "desktop/adimage.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr QSize kBannerSize(468, 60);
}

TAdImage::TAdImage(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kBannerSize);
}

void TAdImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

QSize TAdImage::sizeHint() const
{
    return kBannerSize;
}

void TAdImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QLinearGradient background(area.topLeft(), area.topRight());
    background.setColorAt(0.0, QColor(0x1b, 0x3a, 0x6b));
    background.setColorAt(1.0, QColor(0x2f, 0x7d, 0xc1));
    painter.fillRect(area, background);

    painter.setPen(Qt::white);
    QFont title = font();
    title.setBold(true);
    title.setPixelSize(22);
    painter.setFont(title);
    painter.drawText(area.adjusted(14, 4, -14, -26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zentaporix"));

    QFont slogan = font();
    slogan.setPixelSize(12);
    painter.setFont(slogan);
    painter.drawText(area.adjusted(14, 32, -14, -6), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Submit your web site to many search engines in one run"));
}
