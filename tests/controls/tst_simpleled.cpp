/*
 * Renders an LED widget off screen and compares single pixels of the result with expected colours.
 * Each test builds its own LED through ledOnBackground(), so no state passes between tests. The
 * drawing tests probe shape edges and picture columns. The blinking tests read the colour in the
 * centre to tell whether the LED is on or off, and let the event loop run where timers must get a
 * chance to fire.
 */
#include "controls/simpleled.h"

#include <QImage>
#include <QTest>

namespace {

const QColor kBackground(0, 255, 0);
const QColor kOlive(128, 128, 0);

// An LED on a background of its own colour, so that what it leaves undrawn shows.
std::unique_ptr<TSimpleLED> ledOnBackground()
{
    auto led = std::make_unique<TSimpleLED>();
    QPalette palette = led->palette();
    palette.setColor(QPalette::Window, kBackground);
    led->setPalette(palette);
    led->setAutoFillBackground(true);
    led->resize(16, 16);
    return led;
}

// Renders the whole widget anew on every call, so consecutive calls can see different blink
// states.
QColor pixel(TSimpleLED &led, int x, int y)
{
    return led.grab().toImage().pixelColor(x, y);
}

// A 32 x 16 picture: left half `left`, right half `right`, an olive frame of one pixel.
QImage picture(const QColor &left, const QColor &right)
{
    QImage image(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The frame takes only the outer columns 0 and 31, so column 15 is still plain `left`
            // and column 16 plain `right`.
            const bool frame = x == 0 || y == 0 || y == 15 || x == 31;
            image.setPixelColor(x, y, frame ? kOlive : (x < 16 ? left : right));
        }
    }
    return image;
}

} // namespace

class TestSimpleLED : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ellipseCoversPixels0To14();
    void rectangleCoversPixels0To14();
    void pictureShowsItsLeftHalfWithoutTransparentColour();
    void emptyPicturesDrawNothing();
    void blinkingTwiceStartsOneTimer();
    void intervalAppliesAtNextSwitchOn();
};

void TestSimpleLED::ellipseCoversPixels0To14()
{
    auto led = ledOnBackground();
    QCOMPARE(pixel(*led, 7, 7), QColor(Qt::red));
    QCOMPARE(pixel(*led, 0, 7), QColor(Qt::black));
    QCOMPARE(pixel(*led, 14, 7), QColor(Qt::black));
    QCOMPARE(pixel(*led, 7, 14), QColor(Qt::black));
    // The widget is 16 pixels wide but the shape ends at 14, so column 15 and row 15 keep the
    // background.
    QCOMPARE(pixel(*led, 15, 7), kBackground);
    QCOMPARE(pixel(*led, 7, 15), kBackground);
    QCOMPARE(pixel(*led, 0, 0), kBackground);
}

void TestSimpleLED::rectangleCoversPixels0To14()
{
    auto led = ledOnBackground();
    led->setLEDType(TSimpleLED::ltRectangle);
    led->setOnColor(Qt::blue);
    QCOMPARE(pixel(*led, 0, 0), QColor(Qt::black));
    QCOMPARE(pixel(*led, 14, 14), QColor(Qt::black));
    QCOMPARE(pixel(*led, 7, 7), QColor(Qt::blue));
    QCOMPARE(pixel(*led, 15, 15), kBackground);
}

void TestSimpleLED::pictureShowsItsLeftHalfWithoutTransparentColour()
{
    auto led = ledOnBackground();
    led->setLEDType(TSimpleLED::ltImage);
    led->setOnBitmap(picture(Qt::blue, Qt::yellow));
    led->setOffBitmap(picture(Qt::magenta, Qt::yellow));
    const QImage lit = led->grab().toImage();
    QCOMPARE(lit.pixelColor(8, 8), QColor(Qt::blue));
    QCOMPARE(lit.pixelColor(15, 8), QColor(Qt::blue));
    QCOMPARE(lit.pixelColor(0, 8), kBackground);
    QCOMPARE(lit.pixelColor(8, 0), kBackground);

    // No event loop runs between these two calls, so the off picture must come from switching
    // blinking off, not from a timer.
    led->setBlink(true);
    led->setBlink(false);
    QCOMPARE(pixel(*led, 8, 8), QColor(Qt::magenta));
}

void TestSimpleLED::emptyPicturesDrawNothing()
{
    auto led = ledOnBackground();
    led->setLEDType(TSimpleLED::ltImage);
    // One grab serves all 256 comparisons; pixel() would render the widget for each.
    const QImage image = led->grab().toImage();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            QCOMPARE(image.pixelColor(x, y), kBackground);
    }
}

void TestSimpleLED::blinkingTwiceStartsOneTimer()
{
    auto led = ledOnBackground();
    led->setOffColor(Qt::darkRed);
    led->setInterval(10);
    led->setBlink(true);
    led->setBlink(true);
    led->setBlink(false);
    QCOMPARE(pixel(*led, 7, 7), QColor(Qt::darkRed));
    // A second timer, had one been started, would keep switching the LED on again.
    for (int check = 0; check < 10; ++check) {
        // qWait() processes events, so a leftover timer with interval 10 could fire within the ten
        // waits, at least 150 ms together.
        QTest::qWait(15);
        QCOMPARE(pixel(*led, 7, 7), QColor(Qt::darkRed));
    }
}

void TestSimpleLED::intervalAppliesAtNextSwitchOn()
{
    auto led = ledOnBackground();
    led->setOffColor(Qt::darkRed);
    led->setInterval(60000);
    led->setBlink(true);
    // Changed while the LED is already on, so the period begun with 60000 must carry on: after 100
    // ms it is still red.
    led->setInterval(10);
    QTest::qWait(100);
    QCOMPARE(pixel(*led, 7, 7), QColor(Qt::red));

    led->setBlink(false);
    QCOMPARE(pixel(*led, 7, 7), QColor(Qt::darkRed));
    led->setBlink(true);
    QTRY_COMPARE(pixel(*led, 7, 7), QColor(Qt::red));
    // QTRY_COMPARE polls for five seconds by default, so reaching dark red shows that 10 is now in
    // force; 60000 would time out.
    QTRY_COMPARE(pixel(*led, 7, 7), QColor(Qt::darkRed));
}

QTEST_MAIN(TestSimpleLED)
#include "tst_simpleled.moc"
