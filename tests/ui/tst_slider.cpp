// The slider: program writes raise Change inside the write and keep the value in range; the
// student's keys, track clicks and drags raise Scroll, Change and Click as a track bar does; an
// upright slider has its minimum at the top; a new load starts from the design values.
#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"
#include "ui/controls/Slider.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Checks which events a slider raises for program writes, keys and the mouse, and in what order.
// The form's handlers append the event's name and the value read at that moment to one shared
// list, so a single comparison covers order, count and value. Tests write through the ui::Slider
// or act on the QSlider beneath it, asking the style where the thumb is painted. The form and its
// list outlive each test, so init() shows the form and then empties the list.
class SliderForm : public ui::Form {
public:
    SliderForm()
        : ui::Form("frmSlider", {.caption = QStringLiteral("Sliders"),
                                 .clientWidth = 6000,
                                 .clientHeight = 3600,
                                 .border = ui::BorderStyle::FixedSingle}),
          Speed(this, {120, 120, 4800, 360}, {.min = 1, .max = 150, .value = 145, .largeChange = 5}),
          Elevation(
              this, {5400, 120, 360, 3000},
              {.orientation = ui::Slider::Orientation::Vertical, .max = 90, .value = 45, .largeChange = 10}) {
        Speed.Change = [this] { events << QStringLiteral("change %1").arg(Speed.Value()); };
        Speed.Scroll = [this] { events << QStringLiteral("scroll %1").arg(Speed.Value()); };
        Speed.Click = [this] { events << QStringLiteral("click %1").arg(Speed.Value()); };
        // Only Change is recorded for this slider, so a track click on it leaves one entry and no
        // scroll or click.
        Elevation.Change = [this] { events << QStringLiteral("elevation %1").arg(Elevation.Value()); };
    }
    ui::Slider Speed;
    ui::Slider Elevation;
    QStringList events;
};

ui::FormHandle<SliderForm> frmSlider;

QSlider* widgetOf(ui::Slider& s) {
    return static_cast<QSlider*>(s.widget());
}

// Where Qt paints the thumb, in the widget's pixels.
QRect handleRect(QSlider* s) {
    // The option is filled in by hand because QSlider's own initStyleOption() is protected. The
    // fields must match the widget's state, or the rectangle will not be where the thumb is drawn.
    QStyleOptionSlider option;
    option.initFrom(s);
    option.orientation = s->orientation();
    option.minimum = s->minimum();
    option.maximum = s->maximum();
    option.sliderPosition = s->sliderPosition();
    option.sliderValue = s->value();
    // Qt puts a plain vertical slider's minimum at the bottom, and styles call that upside down;
    // an inverted appearance turns it round.
    option.upsideDown =
        s->orientation() == Qt::Horizontal ? s->invertedAppearance() : !s->invertedAppearance();
    option.singleStep = s->singleStep();
    option.pageStep = s->pageStep();
    return s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s);
}

} // namespace

class SliderTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ui::Runtime::instance().setTestMode(true);
        ui::Runtime::instance().reset();
        frmSlider->Show();
        // Mouse positions and thumb rectangles need the window on screen at its final size. The
        // list is emptied afterwards, so events from loading are not counted.
        QVERIFY(QTest::qWaitForWindowExposed(frmSlider->window()));
        frmSlider->events.clear();
    }
    void cleanup() { ui::Runtime::instance().reset(); }

    void programWritesRaiseChangeInsideTheWrite() {
        frmSlider->Speed.setValue(10);
        frmSlider->Speed.setValue(10); // unchanged, raised again
        frmSlider->Speed.setValue(500);
        frmSlider->Speed.setValue(-3);
        // 500 is held at the maximum, 150, and -3 at the minimum, 1. No event loop has run since
        // the writes, so each Change was raised inside its own write.
        QCOMPARE(frmSlider->events, QStringList({"change 10", "change 10", "change 150", "change 1"}));
        QCOMPARE(widgetOf(frmSlider->Speed)->value(), 1);
    }

    void rangeWritesMoveTheValueIntoTheRange() {
        frmSlider->Speed.setMax(100); // 145 moves to 100
        frmSlider->Speed.setMin(50);  // 100 stays
        // A range write that leaves the value alone raises nothing.
        QCOMPARE(frmSlider->events, QStringList({"change 100"}));
        QCOMPARE(frmSlider->Speed.Value(), 100);
        QCOMPARE(widgetOf(frmSlider->Speed)->maximum(), 100);
    }

    void keysRaiseChangeOnly() {
        QSlider* s = widgetOf(frmSlider->Speed);
        s->setFocus();
        QTest::keyClick(s, Qt::Key_Left);
        QTest::keyClick(s, Qt::Key_PageUp);
        QTest::keyClick(s, Qt::Key_End);
        // Left takes one step, 145 to 144; PageUp adds the large change of 5, giving 149; End goes
        // to the maximum, 150. No scroll or click may appear.
        QCOMPARE(frmSlider->events, QStringList({"change 144", "change 149", "change 150"}));
    }

    void dragScrollsThenChangesOnceAndClicks() {
        QSlider* s = widgetOf(frmSlider->Speed);
        // Pressing at the middle of the thumb, not on the track, starts a drag and does not page.
        const QPoint grip = handleRect(s).center();
        QTest::mousePress(s, Qt::LeftButton, {}, grip);
        QTest::mouseMove(s, grip - QPoint(40, 0));
        QTest::mouseMove(s, grip - QPoint(80, 0));
        QTest::mouseRelease(s, Qt::LeftButton, {}, grip - QPoint(80, 0));
        const QStringList& e = frmSlider->events;
        // Two moves give at least two scrolls, and the release adds one change and one click.
        QVERIFY2(e.size() >= 4, qPrintable(e.join(", ")));
        for (int i = 0; i < e.size() - 2; ++i)
            QVERIFY2(e[i].startsWith("scroll "), qPrintable(e.join(", ")));
        // The end value depends on the style's thumb size, so it is read back and not written here
        // as a number.
        const int end = frmSlider->Speed.Value();
        QVERIFY(end < 145);
        QCOMPARE(e.mid(e.size() - 2),
                 QStringList({QStringLiteral("change %1").arg(end), QStringLiteral("click %1").arg(end)}));
    }

    void dragBackToTheStartRaisesNoChange() {
        QSlider* s = widgetOf(frmSlider->Speed);
        const QPoint grip = handleRect(s).center();
        QTest::mousePress(s, Qt::LeftButton, {}, grip);
        QTest::mouseMove(s, grip - QPoint(40, 0));
        QTest::mouseMove(s, grip);
        QTest::mouseRelease(s, Qt::LeftButton, {}, grip);
        QCOMPARE(frmSlider->Speed.Value(), 145);
        // The thumb returns to where it was pressed, so the value is 145 again and there is no
        // change to report; the click is still raised.
        QVERIFY(!frmSlider->events.contains("change 145"));
        QCOMPARE(frmSlider->events.last(), QStringLiteral("click 145"));
    }

    void uprightSliderHasItsMinimumAtTheTop() {
        ui::Slider& e = frmSlider->Elevation;
        QSlider* s = widgetOf(e);
        e.setValue(0);
        QVERIFY(handleRect(s).top() < s->height() / 4);
        e.setValue(90);
        QVERIFY(handleRect(s).bottom() > s->height() * 3 / 4);
        // A click on the track above the thumb pages towards the minimum.
        e.setValue(45);
        // The writes above raised Change as well, and only the track click should be counted.
        frmSlider->events.clear();
        // Four pixels from the top is well above a thumb standing at the middle value. The large
        // change is 10, so 45 becomes 35.
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, 4));
        QCOMPARE(e.Value(), 35);
        QCOMPARE(frmSlider->events, QStringList({"elevation 35"}));
    }

    void aNewLoadStartsFromTheDesign() {
        frmSlider->Speed.setValue(3);
        frmSlider->Speed.setMax(20);
        frmSlider->Unload();
        // The handle loads the form again here. The maximum must be back at 150 for this to hold:
        // under the written maximum of 20, a value of 145 would not fit.
        QCOMPARE(frmSlider->Speed.Value(), 145);
        QCOMPARE(frmSlider->Speed.Max(), 150);
        QCOMPARE(widgetOf(frmSlider->Speed)->value(), 145);
    }
};

QTEST_MAIN(SliderTest)
#include "tst_slider.moc"
