// No text cut off: every window at its design, and after being driven to its longest texts (the
// longest tips and steps, the widest numbers its boxes are given), shows every text whole.
#include "support/AllWindows.h"
#include "support/Student.h"
#include "support/TextFit.h"
#include "ui/Runtime.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "windows/solvers/frmQuad.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QString report(const QStringList& clipped) {
    return clipped.join(QLatin1Char('\n'));
}
} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<testing::Student> student_;

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        testing::prepareAllWindows(folder_.path());
    }
    void init() { student_ = std::make_unique<testing::Student>(); }
    void cleanup() {
        student_.reset();
        ui::Runtime::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atTheDesign_data() {
        QTest::addColumn<int>("index");
        const auto& windows = testing::allWindows();
        for (int i = 0; i < int(windows.size()); ++i)
            QTest::newRow(windows[size_t(i)].name) << i;
    }
    void atTheDesign() {
        QFETCH(int, index);
        ui::Form& form = testing::allWindows()[size_t(index)].form();
        student_->answerBoxes({}, ui::vbOK);
        form.Show();
        QCoreApplication::processEvents();
        const QStringList clipped = testing::clippedTexts(form);
        QVERIFY2(clipped.isEmpty(), qPrintable(report(clipped)));
    }

    // The quadratic solver through every press, for the problems with the longest tips and steps.
    void quadraticSteps_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::newRow("-2, -2, 12") << "-2"
                                    << "-2"
                                    << "12";
        QTest::newRow("12, -60, 72") << "12"
                                     << "-60"
                                     << "72";
        QTest::newRow("-36, 96, -60") << "-36"
                                      << "96"
                                      << "-60";
        QTest::newRow("6, 13, -5") << "6"
                                   << "13"
                                   << "-5";
        QTest::newRow("-9999, 0, 9999") << "-9999"
                                        << "0"
                                        << "9999";
        QTest::newRow("7, 3, 9 (no real roots)") << "7"
                                                 << "3"
                                                 << "9";
        QTest::newRow("3, 7, 1 (formula)") << "3"
                                           << "7"
                                           << "1";
    }
    void quadraticSteps() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        frmQuadForm& f = *frmQuad;
        student_->answerBoxes({}, ui::vbOK);
        f.Show();
        student_->typeOver(f.Text1, a);
        student_->typeOver(f.Text2, b);
        student_->typeOver(f.Text3, c);
        for (int press = 0; press < 8 && f.Command[0].Enabled(); ++press) {
            student_->click(f.Command[0]);
            const QStringList clipped = testing::clippedTexts(f);
            QVERIFY2(clipped.isEmpty(),
                     qPrintable(QStringLiteral("press %1:\n").arg(press + 1) + report(clipped)));
            // The first press shows the longest tip.
            const QString out = qEnvironmentVariable("KESTROVA_GRAB");
            QCoreApplication::processEvents();
            if (!out.isEmpty() && press == 0 && a == QLatin1String("-2"))
                QVERIFY(f.window()->grab().save(out + QStringLiteral(".quad-tip.png")));
        }
    }

    // The circuit boxes with the widest numbers the windows write into them.
    void circuitNumbers_data() {
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("parallel cells 0.0003") << true << "cells"
                                               << "0.0003";
        QTest::newRow("parallel r3 7") << true << "r3"
                                       << "7";
        QTest::newRow("series mA 0.0001") << false << "mAText"
                                          << "0.0001";
        QTest::newRow("series r1 0.3") << false << "r1"
                                       << "0.3";
    }
    void circuitNumbers() {
        QFETCH(bool, parallel);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        ui::Form& form = parallel ? static_cast<ui::Form&>(*frmParallel) : static_cast<ui::Form&>(*frmSeries);
        form.Show();
        for (ui::Control* control : form.controls())
            if (auto* t = dynamic_cast<ui::TextBox*>(control); t && t->widget()->objectName() == box)
                student_->typeOver(*t, typed);
        const QStringList clipped = testing::clippedTexts(form);
        QVERIFY2(clipped.isEmpty(), qPrintable(report(clipped)));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
