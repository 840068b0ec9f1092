/*
 * Paints a banner of fixed size, a gradient with two lines of text, and turns a left click or a
 * press of Enter or Space into one signal, clicked(). The accessible interface in the anonymous
 * namespace emits that same signal, so mouse, keyboard and screen reader share one way out. The
 * constructor registers the factory through which Qt gets that interface.
 */
#include "desktop/adimage.h"

#include "platform/productinfo.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize kBannerSize(468, 60);

// The banner as a screen reader finds it: a link that can be pressed.
class AccessibleBanner : public QAccessibleWidget
{
public:
    explicit AccessibleBanner(TAdImage *banner)
        : QAccessibleWidget(banner, QAccessible::Link)
    {
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        // Other actions, such as setting the focus, are the base class's own; actionNames() lists
        // them after the press.
        if (action == pressAction())
            Q_EMIT static_cast<TAdImage *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *accessibleBanner(const QString &, QObject *object)
{
    // Qt asks the factory about objects of other classes too; null tells it to look elsewhere.
    auto *banner = qobject_cast<TAdImage *>(object);
    return banner ? new AccessibleBanner(banner) : nullptr;
}

} // namespace

TAdImage::TAdImage(QWidget *parent)
    : QWidget(parent)
{
    // The factory serves the whole process, so the static installs it with the first banner only;
    // the comma expression gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(accessibleBanner), true);
    Q_UNUSED(installed);
    setFixedSize(kBannerSize);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Zentaporix home page"));
    setAccessibleDescription(QString::fromUtf8(kProductPage.data(), static_cast<qsizetype>(kProductPage.size())));
}

void TAdImage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        Q_EMIT clicked();
    else
        QWidget::keyPressEvent(event);
}

void TAdImage::mouseReleaseEvent(QMouseEvent *event)
{
    // The release comes to the widget that took the press even after the pointer has left it, so
    // dragging off the banner cancels the click.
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
    // Of the 60 pixels of height the title is centred in 4 to 34 and the slogan in 32 to 54.
    painter.drawText(area.adjusted(14, 4, -14, -26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zentaporix"));

    QFont slogan = font();
    slogan.setPixelSize(12);
    painter.setFont(slogan);
    painter.drawText(area.adjusted(14, 32, -14, -6), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Submit your web site to many search engines in one run"));
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An inset of 1.5 puts the one-pixel pen on pixel centres, which keeps the antialiased
        // line sharp.
        painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
    }
}
