#include "support/Robustness.h"

#include "support/Student.h"
#include "support/Typing.h"
#include "ui/Controls.h"
#include "ui/controls/TabControl.h"
#include "ui/runtime/Runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <random>

namespace testing {
namespace {

const QString kTyped = QStringLiteral("0123456789.-+ eE,abcxyzXYZ/()=*^<>&\"'\xe9\x20ac");

QString randomText(std::mt19937& rng) {
    // Both ends of the distribution are included, hence the size minus one; the text has one to
    // five characters.
    std::uniform_int_distribution<int> length(1, 5), pick(0, int(kTyped.size()) - 1);
    QString text;
    const int n = length(rng);
    for (int i = 0; i < n; ++i)
        text.append(kTyped.at(pick(rng)));
    return text;
}

} // namespace

const QStringList& extremeTexts() {
    // The list is built once. The driver draws an index into it and logs only that index, so
    // reordering the entries changes what a given seed pastes and what an old log refers to.
    static const QStringList texts = [] {
        QStringList t;
        t << QString(40000, u'9') << QString(3000, u'9') + u'.' + QString(3000, u'5')
          << QStringLiteral("1e999") << QStringLiteral("-1e999") << QStringLiteral("1E-999")
          << QStringLiteral("4.5D+400") << QStringLiteral("12") + QChar(0) + QStringLiteral("34")
          << QString(QChar(0)) << QStringLiteral("\u0661\u0662\u0663.\u0664") // Arabic-Indic digits
          << QStringLiteral("\u096A\u096B")                                   // Devanagari digits
          << QStringLiteral("\uFF11\uFF12.\uFF15")                            // full-width digits
          << QStringLiteral("NaN") << QStringLiteral("-inf") << QStringLiteral("-0")
          << QStringLiteral("99999999999999999999999") << QStringLiteral("-32769")
          << QStringLiteral("2147483648") << QStringLiteral("1\r\n2\n3\r4\t5")
          << QStringLiteral("\U0001F600 \u202E123") << QStringLiteral("<BR><BR>") << QString(5000, u'\u20AC');
        return t;
    }();
    return texts;
}

RobustnessResult exerciseSeeds(ui::Form& form, unsigned firstSeed, int seeds, int steps, bool insideWaits) {
    RobustnessResult last;
    qint64 slowest = 0;
    for (int i = 0; i < seeds; ++i) {
        last = exerciseForm(form, firstSeed + unsigned(i), steps, insideWaits);
        slowest = std::max(slowest, last.slowestStepMs);
        if (!last.ok()) break;
    }
    last.slowestStepMs = slowest;
    return last;
}

RobustnessResult exerciseForm(ui::Form& form, unsigned seed, int steps, bool insideWaits) {
    RobustnessResult result;
    result.seed = seed;
    ui::Runtime& runtime = ui::Runtime::instance();
    // The robustness result is the verdict here; the student only answers the boxes.
    Student boxes(Student::Verdict::ByOwner);
    boxes.answerBoxes({}, Student::FirstButton);
    const ui::Runtime::ModalHook previousHook = runtime.modalHook();
    runtime.setModalHook([](ui::Form& modal) { modal.Unload(); });
    const int faultsBefore = runtime.faultCount();
    std::mt19937 rng(seed);
    QStringList recent;
    auto note = [&](const QString& what) {
        recent.append(what);
        if (recent.size() > 12) recent.removeFirst();
    };
    // One step; false when there is nothing more to do.
    auto oneStep = [&]() -> bool {
        if (!form.Visible()) runtime.dispatch([&] { form.Show(); }, "robustness show");
        if (runtime.ended()) return false;
        std::vector<ui::Control*> usable;
        for (ui::Control* c : form.controls())
            if (c->widget() && c->widget()->isVisible() && c->widget()->isEnabled()) usable.push_back(c);
        if (usable.empty()) return false;
        ui::Control* control = usable[std::uniform_int_distribution<size_t>(0, usable.size() - 1)(rng)];
        QWidget* w = control->widget();
        const char* kind = typeid(*control).name();
        QElapsedTimer clock;
        clock.start();
        if (auto* box = dynamic_cast<ui::TextBox*>(control)) {
            const int action = std::uniform_int_distribution<int>(0, 9)(rng);
            w->setFocus();
            if (action == 0) {
                note(QStringLiteral("Enter in a text box"));
                QTest::keyClick(w, Qt::Key_Return);
            } else if (action == 1) {
                note(QStringLiteral("Backspace in a text box"));
                QTest::keyClick(w, Qt::Key_Backspace);
            } else if (action == 2) {
                // A paste reaches the box as it is: no key filter sees it.
                const QStringList& texts = extremeTexts();
                const int pick = std::uniform_int_distribution<int>(0, int(texts.size()) - 1)(rng);
                note(QStringLiteral("pasted extreme text %1").arg(pick));
                QApplication::clipboard()->setText(texts[pick]);
                if (std::uniform_int_distribution<int>(0, 1)(rng)) QMetaObject::invokeMethod(w, "selectAll");
                QMetaObject::invokeMethod(w, "paste");
            } else {
                const QString text = randomText(rng);
                note(QStringLiteral("typed \"%1\"").arg(text));
                typeText(w, text);
            }
            (void)box;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            note(QStringLiteral("clicked \"%1\"").arg(button->text()));
            button->click();
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            if (list->count() > 0) {
                const int row = std::uniform_int_distribution<int>(0, list->count() - 1)(rng);
                note(QStringLiteral("list row %1").arg(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() > 0) {
                const int row = std::uniform_int_distribution<int>(0, combo->count() - 1)(rng);
                note(QStringLiteral("combo row %1").arg(row));
                combo->setCurrentIndex(row);
                emit combo->activated(row);
            }
        } else if (auto* tabs = dynamic_cast<ui::TabControl*>(control); tabs && tabs->Tabs() > 0) {
            const int index = std::uniform_int_distribution<int>(0, tabs->Tabs() - 1)(rng);
            note(QStringLiteral("tab %1").arg(index));
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        } else {
            note(QStringLiteral("clicked a %1").arg(QString::fromLatin1(kind)));
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            QTest::keyClick(w, std::uniform_int_distribution<int>(0, 1)(rng) ? Qt::Key_Down : Qt::Key_Right);
        }
        QCoreApplication::processEvents();
        result.slowestStepMs = std::max(result.slowestStepMs, clock.elapsed());
        ++result.steps;
        return true;
    };
    if (!insideWaits) {
        for (int step = 0; step < steps && !runtime.ended(); ++step)
            if (!oneStep()) break;
    } else {
        // The steps come from a timer, so that they also arrive inside the pauses of a handler that
        // waits (an animation at its real pace) and not only between handlers.
        QEventLoop loop;
        QTimer ticks;
        ticks.setInterval(10);
        int started = 0, depth = 0;
        bool done = false;
        auto finish = [&] {
            ticks.stop();
            // A construction still running is closed; the loop ends once it has unwound.
            if (!done && form.isLoaded()) {
                done = true;
                runtime.dispatch([&] { form.Unload(); }, "robustness close");
            }
            if (depth == 0) loop.quit();
        };
        QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
            if (started >= steps || runtime.ended()) return finish();
            ++started;
            ++depth;
            const bool more = oneStep();
            --depth;
            if (!more || started >= steps || runtime.ended()) finish();
        });
        ticks.start();
        loop.exec();
    }
    runtime.setModalHook(previousHook);
    result.faults = runtime.faultCount() - faultsBefore;
    result.ended = runtime.ended();
    result.log = recent.join(QStringLiteral("; "));
    if (form.isLoaded()) form.Unload();
    return result;
}

} // namespace testing
