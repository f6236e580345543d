#pragma once
// Drives a circuit window as a student would and reads back what it shows: a small script of steps
// ("type r1 10", "clear r2", "paste vt 1e39", "key", "reset", "close", "open") and the texts of its
// boxes, captions and key circle by name.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QLineEdit>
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

    QLineEdit* edit(const QString& name) const { return qobject_cast<QLineEdit*>(boxes.at(name)->widget()); }

    // Selects the whole text with keys that are no characters (the boxes refuse Ctrl+A).
    void selectAll(const QString& name) const {
        QLineEdit* e = edit(name);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
    }
    void type(const QString& name, const QString& text) const {
        selectAll(name);
        QTest::keyClicks(edit(name), text);
    }
    // Keys typed where the caret stands (at the end of the text).
    void keys(const QString& name, const QString& text) const {
        QLineEdit* e = edit(name);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, text);
    }
    void clear(const QString& name) const {
        selectAll(name);
        QTest::keyClick(edit(name), Qt::Key_Backspace);
    }
    // What a paste through the context menu does: the text arrives unfiltered, as one edit.
    void paste(const QString& name, const QString& text) const {
        QLineEdit* e = edit(name);
        e->selectAll();
        e->insert(text);
    }
    void clickKey() const {
        QTest::mouseClick(key->widget(), Qt::LeftButton, {}, key->widget()->rect().center());
    }
    static void click(ui::CommandButton* b) { QTest::mouseClick(b->widget(), Qt::LeftButton); }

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
            click(reset);
        else if (verb == QLatin1String("close"))
            click(close);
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
