// The main window: the menu tree as built from a program folder, the slide, node clicks and the
// reader pane, the toolbar, ending the program and the display-change test.
#include "core/shell/Class1.h"
#include "core/shell/Cp1252.h"
#include "support/BookFixture.h"
#include "support/FakeScreen.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/shell/frmAbout.h"
#include "windows/shell/frmSpeaker.h"
#include "windows/shell/frmSplash.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A modeless window left open beside the main one; it notes when it is unloaded.
QStringList unloadLog;

// The log line records whether the main window was still loaded at that moment, which is how the
// ending tests see the order of unloading. The question goes through object(), as elsewhere, to
// look at the main form without showing it.
class ProbeForm : public ui::Form {
public:
    explicit ProbeForm(const char* name) : ui::Form(name, {.caption = QString::fromLatin1(name)}) {}

protected:
    void Form_Unload(int&) override {
        const bool mainLoaded = ui::FormHandle<frmSpeakerForm>::object().isLoaded();
        unloadLog.append(Name() +
                         (mainLoaded ? QStringLiteral(" before main") : QStringLiteral(" after main")));
    }
};
// FormHandle is chosen by type, so two windows open at the same time need two types. Their names
// are what appears in unloadLog.
struct ProbeA : ProbeForm {
    ProbeA() : ProbeForm("frmProbeA") {}
};
struct ProbeB : ProbeForm {
    ProbeB() : ProbeForm("frmProbeB") {}
};
ui::FormHandle<ProbeA> frmProbeA;
ui::FormHandle<ProbeB> frmProbeB;

frmSpeakerForm& speaker() {
    return ui::FormHandle<frmSpeakerForm>::object();
}

// One line a node: indentation, key, text, picture (and selected picture), "b" when bold.
void dump(const std::vector<ui::Node*>& nodes, int depth, QStringList& out) {
    // Walks parents before children and siblings in their stored order, so the dump also fixes the
    // sort order. A book folder at depth 2 gives "    Algebra|Algebra|4", and its chapter one
    // level down ends in "6/7", normal picture then selected picture.
    for (ui::Node* n : nodes) {
        QString line = QString(depth * 2, QLatin1Char(' ')) + n->Key() + QLatin1Char('|') + n->Text() +
                       QLatin1Char('|') + QString::number(n->Image());
        // A selected picture of 0 means none is set, and the slash part is left out.
        if (n->SelectedImage()) line += QLatin1Char('/') + QString::number(n->SelectedImage());
        if (n->Bold()) line += QStringLiteral("|b");
        out.append(line);
        dump(n->children(), depth + 1, out);
    }
}

QStringList treeDump() {
    QStringList out;
    dump(speaker().TreeView1.Roots(), 0, out);
    return out;
}

// The node reached from the root through these keys.
ui::Node* nodeAt(const QStringList& path) {
    // The path begins with the key of the root itself. Keys are compared only among the children
    // of the node found so far, so "ch01" under Algebra and "ch01" under Geometry are told apart.
    // The result is null for an empty path or as soon as one key is not found.
    const std::vector<ui::Node*>* level = &speaker().TreeView1.Roots();
    ui::Node* found = nullptr;
    for (const QString& key : path) {
        // Cleared for each step, or a key missing at this level would return the parent found in
        // the step before.
        found = nullptr;
        for (ui::Node* n : *level)
            if (n->Key() == key) {
                found = n;
                break;
            }
        if (!found) return nullptr;
        level = &found->children();
    }
    return found;
}

// Turns a caption into its one-byte codes, so that it can be compared with the Symbol codes in the
// slide test.
QByteArray codesOf(const QString& caption) {
    return kestrova::toCp1252(caption);
}

// The lines are in the form dump() writes and hold for a freshly loaded tree. Expanding a category
// changes its picture from 2 to 3, so the comparison has to come before any expanding.
const QStringList kFixedTop{
    QStringLiteral("Main|QEL Main Menu|12|b"),
    QStringLiteral("  maths|Mathematics problem solvers|2|b"),
    QStringLiteral("    quad|Quadratic Equation Solver|10"),
    QStringLiteral("    variation|Variation Solver|10"),
    QStringLiteral("    graph|Graph Plotter|10"),
    QStringLiteral("    simeq|Simultaneous Linear Equation Solver|10"),
    QStringLiteral("    stats|Statistical Problem Solver|10"),
    QStringLiteral("    tricon|Triangle Constructor|10"),
    QStringLiteral("  res|Circuit Simulators|2|b"),
    QStringLiteral("    ress|Resistances connected in series|10"),
    QStringLiteral("    resp|Resistances connected in parallel|10"),
    QStringLiteral("  personal|Personal Management|2|b"),
    QStringLiteral("    personaldiary|Personal Daily Diary|11"),
};
// Kept apart from kFixedTop because the book collection, when there is one, goes between the two.
const QStringList kFixedEnd{
    QStringLiteral("  About|Info about this package|8|b"),
    QStringLiteral("  End|Exit The Kestrova Package|9|b"),
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    // A program folder: start book, start page and, unless told otherwise, a book collection with
    // odd file names, a chapter name used in two books, a book without chapters and a bold one.
    QString makeFolder(bool withStartBook = true, bool withMisc = true, bool emptyMisc = false) {
        // Assigning a new folder deletes the one from the call before, so paths from an earlier
        // makeFolder() no longer exist.
        dir_ = std::make_unique<QTemporaryDir>();
        const QString root = dir_->path();
        if (withStartBook) fixture::writeBook(root + "/start.book", fixture::rtfBook("The start book"));
        // In spite of its ending this file is written in the same book format as the others. It is
        // what a click on the root shows.
        fixture::writeBook(root + "/start.htm", fixture::rtfBook("The start page"));
        if (withMisc) {
            QDir().mkpath(root + "/misc");
            // With emptyMisc the misc folder exists but holds nothing, which is a different case
            // from having no misc folder: the node is still made.
            if (!emptyMisc) {
                // The ending in capitals must be recognised too, and the node key is then plain
                // "ch01".
                fixture::writeBook(root + "/misc/Algebra/ch01.BOOK", fixture::rtfBook("Algebra chapter one"));
                fixture::writeBook(root + "/misc/Algebra/ch02.book", fixture::rtfBook("Algebra chapter two"));
                fixture::writeFile(root + "/misc/Algebra/notes.txt", "not a chapter");
                // A file named only "book" is taken as a chapter with an empty key. Clicking it
                // later gives the error text.
                fixture::writeBook(root + "/misc/Algebra/book", fixture::rtfBook("no stem"));
                fixture::writeBook(root + "/misc/chem/x.book", fixture::rtfBook("Chemistry"));
                QDir().mkpath(root + "/misc/Empty");
                // Names picked for their texts: a1 and b1 both become "Chapter 1.", intro and
                // outro both become "Chapter ", and ch01 repeats a name from Algebra.
                for (const char* name : {"a1", "b1", "ch01", "intro", "outro"})
                    fixture::writeBook(root + "/misc/Geometry/" + name + ".book",
                                       fixture::rtfBook(QByteArray("Geometry ") + name));
            }
        }
        // The same folder is set twice, without a closing slash for App and with one for
        // ProgramFolder.
        ui::App::setPath(root);
        Class1::ProgramFolder = root + QLatin1Char('/');
        return root;
    }

    // Trimmed because the shown rich text can carry white space around the words. The error text
    // is compared untrimmed in missingBooksShowTheErrorText.
    QString browserText() { return speaker().Browser.Text().trimmed(); }

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::FillScrambleKey();
    }
    void init() {
        ui::Runtime::instance().reset();
        // The log lives outside the test class, so entries from an earlier test would otherwise
        // still be in it.
        unloadLog.clear();
    }
    void cleanup() {
        ui::Runtime::instance().reset();
        // Objects given to deleteLater() normally wait for the event loop. Sending the deferred
        // deletes here gets rid of them before the next test builds its windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void treeFromTheBookCollection() {
        makeFolder();
        frmSpeaker->Show();
        QStringList expected = kFixedTop;
        // The folders are sorted without regard to case: "chem" comes before "Empty", although
        // capitals have the lower codes. notes.txt gives no node, and a folder without chapters
        // still gets one.
        expected << QStringLiteral("  misc|Miscellaneous classic books for reading|2|b")
                 << QStringLiteral("    Algebra|Algebra|4")
                 << QStringLiteral("      |Chapter |6/7") // a file named just "book" has no stem
                 << QStringLiteral("      ch01|Chapter 01|6/7") << QStringLiteral("      ch02|Chapter 02|6/7")
                 << QStringLiteral("    chem|chem|4|b") << QStringLiteral("      x|Chapter |6/7")
                 << QStringLiteral("    Empty|Empty|4")
                 << QStringLiteral("    Geometry|Geometry|4")
                 // sorted by text; equal texts keep the listing order
                 << QStringLiteral("      intro|Chapter |6/7") << QStringLiteral("      outro|Chapter |6/7")
                 << QStringLiteral("      ch01|Chapter 01|6/7") << QStringLiteral("      a1|Chapter 1.|6/7")
                 << QStringLiteral("      b1|Chapter 1.|6/7");
        expected << kFixedEnd;
        QCOMPARE(treeDump(), expected);
        // Every node starts collapsed, and the Qt tree shows what the nodes hold.
        QTreeWidget* tree = speaker().TreeView1.treeWidget();
        QCOMPARE(tree->topLevelItemCount(), 1);
        // The six are maths, res, personal, misc, About and End.
        QCOMPARE(tree->topLevelItem(0)->childCount(), 6);
        QVERIFY(!tree->topLevelItem(0)->isExpanded());
        // Counted from 0: child 3 of the root is misc, child 3 of misc is Geometry, and its child
        // 4 is b1, the second of the two nodes with the text "Chapter 1.".
        QCOMPARE(tree->topLevelItem(0)->child(3)->child(3)->child(4)->text(0), QStringLiteral("Chapter 1."));
        QVERIFY(tree->topLevelItem(0)->child(3)->font(0).bold());
        // The scan drove the splash's second bar and put it away again.
        QCOMPARE(frmSplash->ProgressBar2.Max(), 4.0f);
        // The bar counts book folders, not chapters: Algebra, chem, Empty and Geometry make 4, so
        // the folder without chapters counts as well.
        QCOMPARE(frmSplash->ProgressBar2.Value(), 4.0f);
        QVERIFY(!frmSplash->ProgressBar2.Visible());
        QCOMPARE(frmSplash->Label2.Caption(), QString());
        // The start book is in the reader as soon as the window has loaded, before any node is
        // clicked.
        QCOMPARE(browserText(), QStringLiteral("The start book"));
    }

    void treeWithoutBookCollection() {
        makeFolder(true, false);
        frmSpeaker->Show();
        // With no misc folder there is no misc node either, so the two fixed parts follow each
        // other directly.
        QCOMPARE(treeDump(), kFixedTop + kFixedEnd);
        // The splash was never touched.
        QVERIFY(!ui::FormHandle<frmSplashForm>::object().isLoaded());
    }

    void emptyBookCollection() {
        makeFolder(true, true, true);
        frmSpeaker->Show();
        QVERIFY(nodeAt({"Main", "misc"}));
        QCOMPARE(nodeAt({"Main", "misc"})->Children(), 0);
        // No book folders means a maximum of 0, and the scan has to get through that.
        QCOMPARE(frmSplash->ProgressBar2.Max(), 0.0f);
        // A click on a childless "misc" needs a path it cannot build: it ends quietly.
        const int faults = ui::Runtime::instance().faultCount();
        testing::Student student;
        student.clickNode(speaker().TreeView1, {"Main", "misc"});
        // Compared with the count taken just before the click, so that only a fault raised by the
        // click can fail the test.
        QCOMPARE(ui::Runtime::instance().faultCount(), faults);
        QCOMPARE(browserText(), QStringLiteral("The start book"));
        QVERIFY(speaker().isLoaded());
        QVERIFY2(student.done(), qPrintable(student.report()));
    }

    // Each row is a path of keys and the text the reader must show after a click on its last node.
    // A category is the one kind here that leaves the start book in place; a book folder without
    // chapters shows the error text instead.
    void nodeClicksShowBooks_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("shown");
        const QString error = kNavigateErrorText;
        QTest::newRow("root: start page") << QStringList{"Main"} << QStringLiteral("The start page");
        // The key is "ch01" but the file on disk is ch01.BOOK, so the chapter must still open when
        // its ending is in capitals.
        QTest::newRow("chapter file in capitals")
            << QStringList{"Main", "misc", "Algebra", "ch01"} << QStringLiteral("Algebra chapter one");
        QTest::newRow("same chapter name, other book")
            << QStringList{"Main", "misc", "Geometry", "ch01"} << QStringLiteral("Geometry ch01");
        // a1 and b1 have the same text, so the book must be found by the node's key and not by
        // what the tree displays.
        QTest::newRow("second of two equal texts")
            << QStringList{"Main", "misc", "Geometry", "b1"} << QStringLiteral("Geometry b1");
        QTest::newRow("bold book folder's chapter")
            << QStringList{"Main", "misc", "chem", "x"} << QStringLiteral("Chemistry");
        QTest::newRow("book without chapters") << QStringList{"Main", "misc", "Empty"} << error;
        // The empty last key is the node made from the file named just "book".
        QTest::newRow("chapter without stem") << QStringList{"Main", "misc", "Algebra", ""} << error;
        QTest::newRow("category: nothing")
            << QStringList{"Main", "maths"} << QStringLiteral("The start book");
    }
    void nodeClicksShowBooks() {
        QFETCH(QStringList, path);
        QFETCH(QString, shown);
        // The folder must be complete before Show, since loading the window scans it and opens the
        // start book.
        makeFolder();
        testing::Student student;
        frmSpeaker->Show();
        student.clickNode(speaker().TreeView1, path);
        QCOMPARE(browserText(), shown);
    }

    void missingBooksShowTheErrorText() {
        // Without start.book the error text already appears on loading, with no click needed.
        const QString root = makeFolder(false);
        testing::Student student;
        frmSpeaker->Show();
        QCOMPARE(speaker().Browser.Text(), kNavigateErrorText);
        // A chapter that went missing after the scan.
        QFile::remove(root + "/misc/Algebra/ch02.book");
        // The tree was built when the window loaded, so the node is still there and only the
        // opening of its file can fail.
        student.clickNode(speaker().TreeView1, {"Main", "misc", "Algebra", "ch02"});
        QCOMPARE(speaker().Browser.Text(), kNavigateErrorText);
        // A book that can be read again replaces the error text.
        student.clickNode(speaker().TreeView1, {"Main", "misc", "Algebra", "ch01"});
        QCOMPARE(browserText(), QStringLiteral("Algebra chapter one"));
    }

    void slideInAndOutTwice() {
        makeFolder();
        testing::Student student;
        frmSpeaker->Show();
        auto& tree = speaker().TreeView1;
        // At -5004 twips the tree lies out of sight beyond the left edge. Clicking Expand moves it
        // to -4 and back.
        QCOMPARE(tree.Left(), -5004.0);
        // Hidden, the caption is four line codes and then the right arrow code AE. Shown, the
        // arrow code AC comes first and the lines follow.
        QCOMPARE(codesOf(speaker().Expand.Caption()), QByteArray("\xBE\xBE\xBE\xBE\xAE"));
        // The second round shows that the first one put everything back: position, TreeShown and
        // caption.
        for (int round = 0; round < 2; ++round) {
            student.click(speaker().Expand);
            QCOMPARE(tree.Left(), -4.0);
            QVERIFY(speaker().TreeShown);
            QCOMPARE(codesOf(speaker().Expand.Caption()), QByteArray("\xAC\xBE\xBE\xBE\xBE"));
            // At 12 twips a pixel, -4 twips is a third of a pixel and comes out as 0.
            QCOMPARE(tree.widget()->x(), 0);
            student.click(speaker().Expand);
            QCOMPARE(tree.Left(), -5004.0);
            QVERIFY(!speaker().TreeShown);
            QCOMPARE(codesOf(speaker().Expand.Caption()), QByteArray("\xBE\xBE\xBE\xBE\xAE"));
            // -5004 / 12 = -417 pixels.
            QCOMPARE(tree.widget()->x(), -417);
        }
        // The Symbol codes are painted as the arrows they stand for.
        auto* button = qobject_cast<QPushButton*>(speaker().Expand.widget());
        // Caption() keeps the codes while the button's own text holds the Unicode characters: BE
        // becomes U+2500 and AE becomes U+2192.
        QCOMPARE(button->text(), QString::fromUtf8("\u2500\u2500\u2500\u2500\u2192"));
    }

    void studentClicksAndExpandsInTheRealTree() {
        makeFolder();
        frmSpeaker->Show();
        // The mouse events below are aimed at places inside the widgets, so the window must really
        // be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(speaker().window()));
        testing::Student student;
        // The tree has to slide in first; until then it is outside the window and cannot be
        // clicked.
        student.click(speaker().Expand);
        QTreeWidget* tree = speaker().TreeView1.treeWidget();
        // The tree lies over the reader pane.
        QVERIFY(tree->geometry().intersects(speaker().Browser.widget()->geometry()));
        // childAt() gives the topmost child at that point. This is normally the tree's viewport
        // and not the tree itself, so both are accepted.
        QWidget* atCentre = speaker().window()->childAt(tree->geometry().center());
        QVERIFY(atCentre == tree || tree->isAncestorOf(atCentre));
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // visualItemRect() is in viewport coordinates, so the click must go to the viewport. It
        // also makes the root the current item, which the Right key then acts on.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root).center());
        QCOMPARE(browserText(), QStringLiteral("The start page"));
        // Expanding by keyboard is the student's doing; the root keeps its picture.
        QTest::keyClick(tree, Qt::Key_Right);
        QVERIFY(root->isExpanded());
        QCOMPARE(nodeAt({"Main"})->Image(), 12);
        QTreeWidgetItem* maths = root->child(0);
        // The click moves the current item to maths; without it the next key would act on the root
        // again.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(maths).center());
        QTest::keyClick(tree, Qt::Key_Right);
        QCOMPARE(nodeAt({"Main", "maths"})->Image(), 3);
        // The Left key closes the current item, and its picture goes from 3 back to 2.
        QTest::keyClick(tree, Qt::Key_Left);
        QCOMPARE(nodeAt({"Main", "maths"})->Image(), 2);
    }

    // Pictures after opening and after closing. The chem folder starts with 4 like other book
    // folders, but goes to 3 on opening and 2 on closing, so it does not get its first picture
    // back. Algebra goes from 4 to 5 and back to 4.
    void expandAndCollapsePictures_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("expanded");
        QTest::addColumn<int>("collapsed");
        QTest::newRow("root keeps its own") << QStringList{"Main"} << 12 << 12;
        QTest::newRow("category") << QStringList{"Main", "maths"} << 3 << 2;
        QTest::newRow("book collection") << QStringList{"Main", "misc"} << 3 << 2;
        QTest::newRow("book folder") << QStringList{"Main", "misc", "Algebra"} << 5 << 4;
        QTest::newRow("book folder named like a bold key") << QStringList{"Main", "misc", "chem"} << 3 << 2;
    }
    void expandAndCollapsePictures() {
        QFETCH(QStringList, path);
        QFETCH(int, expanded);
        QFETCH(int, collapsed);
        makeFolder();
        frmSpeaker->Show();
        ui::Node* node = nodeAt(path);
        QVERIFY(node);
        QTreeWidget* tree = speaker().TreeView1.treeWidget();
        QTreeWidgetItem* item = speaker().TreeView1.itemOf(*node);
        // Opening the item through the Qt tree raises the expand event, and the handler for it
        // sets the picture.
        tree->expandItem(item);
        QCOMPARE(node->Image(), expanded);
        tree->collapseItem(item);
        QCOMPARE(node->Image(), collapsed);
        // A program write raises neither event.
        const int before = node->Image();
        // Set through the node, the item opens as well, but the picture must stay because no event
        // reaches the handler.
        node->setExpanded(true);
        QVERIFY(item->isExpanded());
        QCOMPARE(node->Image(), before);
    }

    void dictionaryButton() {
        makeFolder();
        frmSpeaker->Show();
        auto& bar = speaker().Toolbar1;
        QStringList captions;
        // Separators have no text, so they are noted as "|" to fix their place between the
        // buttons.
        for (QAction* action : bar.widget()->actions())
            captions << (action->isSeparator() ? QStringLiteral("|") : action->text());
        QCOMPARE(captions,
                 (QStringList{"Trignomeric Ratios", "Common Logarithms", "Dictionary", "|", "Exit"}));
        QCOMPARE(speaker().CoolBar1.band().bandCaption, QStringLiteral("Quick Access"));
        QCOMPARE(bar.actionOf("log")->toolTip(),
                 QStringLiteral("This will display logarithms of numbers to the base 10."));
        QVERIFY(!bar.actionOf("trig")->icon().isNull());
        // The dictionary is shown but cannot be pressed; its handler still answers.
        QVERIFY(bar.actionOf("dic")->isVisible());
        QVERIFY(!bar.actionOf("dic")->isEnabled());
        testing::Student student;
        // The message is expected only from the next statement on, so this press on the disabled
        // button must bring up nothing.
        student.pressButton(bar, "dic");
        student.expectBox(
            QStringLiteral("This module has not been added to this package. It will not be available until "
                           "we can work out copyright agreements"),
            64, QStringLiteral("User package not included"), ui::vbOK);
        // Called directly, because a disabled button cannot raise the click itself.
        speaker().Toolbar1_ButtonClick(*bar.Buttons("dic"));
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(speaker().isLoaded());
    }

    // All three ways out must give the same result: the other windows unload first, then the main
    // one.
    void endingUnloadsEveryOtherWindowFirst_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("tree End") << QStringLiteral("End");
        QTest::newRow("toolbar exit") << QStringLiteral("exit");
        QTest::newRow("close box") << QStringLiteral("close");
    }
    void endingUnloadsEveryOtherWindowFirst() {
        QFETCH(QString, how);
        makeFolder();
        frmSpeaker->Show();
        // The probes are shown in the order A, B, and the log must list them in that order too.
        frmProbeA->Show();
        frmProbeB->Show();
        testing::Student student;
        if (how == "End")
            student.clickNode(speaker().TreeView1, {"Main", "End"});
        else if (how == "exit")
            student.pressButton(speaker().Toolbar1, "exit");
        else
            student.closeBox(speaker());
        QCOMPARE(unloadLog, (QStringList{"frmProbeA before main", "frmProbeB before main"}));
        QVERIFY(!speaker().isLoaded());
        QVERIFY(ui::Runtime::instance().loadedForms().empty()); // the splash went too
        // An orderly exit sets exitRequested() and leaves ended() false. The display-change test
        // looks for the other kind, where ended() becomes true.
        QVERIFY(ui::Runtime::instance().exitRequested());
        QVERIFY(!ui::Runtime::instance().ended());
    }

    void aboutFromTheTree() {
        makeFolder();
        frmSpeaker->Show();
        testing::Student student;
        // Must be set up before the click, which does not return until the modal box has been
        // closed. The handler checks the title and closes the box with Escape.
        student.onModal("frmAbout", [&](ui::Form& form) {
            QCOMPARE(student.shown(form), QStringLiteral("About The Kestrova Package"));
            student.escape(form);
        });
        student.clickNode(speaker().TreeView1, {"Main", "About"});
        QVERIFY2(student.done(), qPrintable(student.report()));
        // The box must be unloaded afterwards, while the main window stays open.
        QVERIFY(!ui::FormHandle<frmAboutForm>::object().isLoaded());
        QVERIFY(speaker().isLoaded());
    }

    // Width and height must both be large enough. 1024 x 768 passes exactly at the limit, and 1024
    // x 600 ends the program on its height alone.
    void displayChange_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("ends");
        QTest::newRow("1024 x 768 passes") << 1024 << 768 << false;
        QTest::newRow("800 x 600 ends") << 800 << 600 << true;
        QTest::newRow("1024 x 600 ends") << 1024 << 600 << true;
    }
    void displayChange() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, ends);
        makeFolder();
        frmSpeaker->Show();
        // Left open so that its unload handler would write to unloadLog if the ending ran it.
        frmProbeA->Show();
        // Stays in scope to the end of the test, so the size it reports also holds while the
        // change is handled.
        testing::FakeScreen screen(width, height, 120);
        testing::Student student;
        // One message is expected for the two signals below. When the size passes, none is
        // arranged, so a box would be unexpected.
        if (ends)
            student.expectBox(
                QStringLiteral(
                    "Sorry, but this software requires your monitor resolution to be 1024 X 768 at any "
                    "colour depth in order to work. Please check your computer's display properties from "
                    "the control panel or contact us as quickly as possible using the contact information "
                    "given with your copy of QEL. The software will now terminate."),
                4112, QStringLiteral("Error encountered by QEL"), ui::vbOK);
        ui::Runtime::instance().notifyDisplayChanged();
        ui::Runtime::instance().notifyDisplayChanged(); // one change, however many signals
        // Runs the event loop for a moment, so that anything the signals have put off is done
        // before the checks.
        QTest::qWait(20);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QCOMPARE(ui::Runtime::instance().ended(), ends);
        QCOMPARE(speaker().isLoaded(), !ends);
        QVERIFY(unloadLog.isEmpty()); // ending at once runs no unload handler
    }

    void survivesRandomUse() {
        makeFolder();
        // Random use can also reach End and the exit button. Those request an orderly exit, which
        // endingUnloadsEveryOtherWindowFirst shows to be different from ended().
        const auto result = testing::exerciseForm(*frmSpeaker, 7, 300);
        QVERIFY2(result.faults == 0, qPrintable(result.log));
        QVERIFY(!result.ended);
    }
};

// The moc file below belongs to MainWindowTest, whose slots Qt finds by name through the code
// generated there.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
