/*
 * Draws a titled group box in two passes: first the frame, clipped to leave the title free, then
 * everything but the frame. subControlRect() sets the height at which the frame's top edge runs,
 * and a base style that draws the frame as a primitive comes back through drawPrimitive().
 */
#include "desktop/groupboxstyle.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                    const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_GroupBox && subControl == SC_GroupBoxFrame) {
        const QRect title = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        // A title from y 0 to 14 moves the frame's top to 7; an empty title rectangle leaves the
        // style's own frame.
        if (!title.isEmpty())
            rect.setTop(title.center().y());
    }
    return rect;
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *groupBox = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !groupBox || groupBox->text.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame leaves a gap for the title that it runs through.
    QStyleOptionGroupBox frame(*groupBox);
    frame.subControls = SC_GroupBoxFrame;
    const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    // The gap is cut from the clip, not painted over, so the background behind the title stays as
    // it is.
    painter->setClipRegion(QRegion(option->rect).subtracted(title.adjusted(-2, 0, 2, 0)));
    QProxyStyle::drawComplexControl(control, &frame, painter, widget);
    painter->restore();

    QStyleOptionGroupBox label(*groupBox);
    // Without this the second pass would draw the frame again, unclipped, through the title.
    label.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &label, painter, widget);
}

// The frame fills the rectangle it is given; some styles would move it down by a title's height.
void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the pen on pixel centres, which keeps straight edges sharp.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}
