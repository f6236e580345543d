#pragma once
// A circuit window's controls by name, for small scripts of student steps ("type r1 10", "clear r2",
// "paste vt 1e39", "key", "reset", "close", "open") run through the student driver, and for reading
// back the texts of its boxes, captions and key circle.
#include "support/Student.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"

#include <QTest>
#include <functional>
#include <map>

namespace circuits_test {

struct Window {
    ui::Form* form = nullptr;
    std::map<QString, ui::TextBox*> boxes;
    std::map<QString, ui::Label*> labels;
    std::map<QString, ui::Shape*> shapes;
    ui::Label* key = nullptr;
    ui::CommandButton* close = nullptr;
    ui::CommandButton* reset = nullptr;
    std::function<void()> open;

    testing::Student* student = nullptr; // the test's driver, set for each test

    ui::TextBox& box(const QString& name) const { return *boxes.at(name); }
    void type(const QString& name, const QString& text) const { student->typeOver(box(name), text); }
    // Keys typed where the caret stands (a click into a box puts it after the text).
    void keys(const QString& name, const QString& text) const { student->keys(box(name), text); }
    void clear(const QString& name) const { student->clear(box(name)); }
    void paste(const QString& name, const QString& text) const { student->paste(box(name), text); }
    void clickKey() const { student->click(*key); }

    void run(const QString& step) const {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString name = step.section(QLatin1Char(' '), 1, 1);
        const QString rest = step.section(QLatin1Char(' '), 2);
        if (verb == QLatin1String("type"))
            type(name, rest);
        else if (verb == QLatin1String("keys"))
            keys(name, rest);
        else if (verb == QLatin1String("clear"))
            clear(name);
        else if (verb == QLatin1String("paste"))
            paste(name, rest);
        else if (verb == QLatin1String("key"))
            clickKey();
        else if (verb == QLatin1String("reset"))
            student->click(*reset);
        else if (verb == QLatin1String("close"))
            student->click(*close);
        else if (verb == QLatin1String("open"))
            open();
        else
            QTest::qFail(qPrintable(QStringLiteral("unknown step ") + step), __FILE__, __LINE__);
    }

    // The text shown under a name: a box's text, a caption, or a circle's fill style.
    QString shown(const QString& name) const {
        if (auto b = boxes.find(name); b != boxes.end()) return b->second->Text();
        if (auto l = labels.find(name); l != labels.end()) return l->second->Caption();
        if (auto s = shapes.find(name); s != shapes.end())
            return s->second->FillStyle() == 0 ? "filled" : "clear";
        return QStringLiteral("<no control %1>").arg(name);
    }

    // Every box and caption, for the checks that no text shows a non-number.
    QStringList allTexts() const {
        QStringList all;
        for (const auto& [name, box] : boxes)
            all << box->Text();
        for (const auto& [name, label] : labels)
            all << label->Caption();
        return all;
    }
};

} // namespace circuits_test
