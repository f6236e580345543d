// Opening and closing a window again and again keeps nothing: once it is closed its widgets are gone
// and nothing new hangs on the application, and each opening shows the pictures of the first one.
// Qt caches the drawn copies of an icon by its picture, so an icon drawn anew at each opening would
// add copies at every opening.
#include "support/AllWindows.h"
#include "support/Student.h"
#include "ui/runtime/Runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// The picture behind an icon, at a size the icon holds, so that no scaled copy stands in for it.
qint64 pictureKey(const QIcon& icon) {
    if (icon.isNull()) return 0;
    return icon.pixmap(icon.availableSizes().value(0, QSize(16, 16))).cacheKey();
}

// The window's icon and the icons of the buttons it shows (tool buttons inside controls too), in a
// fixed order: only an icon that is drawn leaves copies behind.
QList<qint64> iconPictures(ui::Form& form) {
    QList<qint64> keys;
    QWidget* window = form.window();
    if (!window) return keys;
    keys.append(pictureKey(window->windowIcon()));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window)) keys.append(pictureKey(button->icon()));
    return keys;
}

struct Census {
    qsizetype widgets, windows, appChildren;
};

Census census() {
    return {QApplication::allWidgets().size(), QGuiApplication::allWindows().size(),
            qApp->findChildren<QObject*>().size()};
}

// What the event loop does after a handler: posted events, then deferred deletions (the runtime's
// sweep of closed windows among them, and what that sweep lets go in turn).
void settle() {
    QCoreApplication::processEvents();
    for (int i = 0; i < 2; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestOpenings : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        QVERIFY(folder_.isValid());
        testing::prepareAllWindows(folder_.path());
    }
    void cleanup() {
        ui::Runtime::instance().reset();
        settle();
    }

    void window_data() {
        QTest::addColumn<int>("index");
        const auto& windows = testing::allWindows();
        for (int i = 0; i < int(windows.size()); ++i)
            QTest::newRow(windows[size_t(i)].name) << i;
    }
    // Modal windows are shown modeless here: what a load makes does not depend on how it is shown.
    void window() {
        QFETCH(int, index);
        ui::Form& form = testing::allWindows()[size_t(index)].form();
        ui::Runtime& runtime = ui::Runtime::instance();
        testing::Student student;
        student.answerBoxes({}, testing::Student::FirstButton);
        const int faults = runtime.faultCount();
        auto openAndClose = [&] {
            runtime.dispatch([&] { form.Show(); }, "open");
            QCoreApplication::processEvents();
            const QList<qint64> pictures = iconPictures(form);
            runtime.dispatch([&] { form.Unload(); }, "close");
            settle();
            return pictures;
        };
        // The first opening may make what every later one shares.
        const QList<qint64> first = openAndClose();
        QVERIFY(!first.isEmpty());
        const Census closed = census();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(openAndClose(), first);
            QVERIFY(!form.isLoaded());
            const Census now = census();
            QCOMPARE(now.widgets, closed.widgets);
            QCOMPARE(now.windows, closed.windows);
            QCOMPARE(now.appChildren, closed.appChildren);
        }
        QCOMPARE(runtime.faultCount(), faults);
    }
};

QTEST_MAIN(TestOpenings)
#include "tst_openings.moc"
