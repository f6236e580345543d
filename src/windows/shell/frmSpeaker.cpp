#include "windows/shell/frmSpeaker.h"

#include "core/shell/Books.h"
#include "core/shell/Class1.h"
#include "core/shell/Cp1252.h"
#include "core/shell/Paths.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/shell/MainPictures.h"
#include "windows/shell/ToolWindowTable.h"
#include "windows/shell/frmAbout.h"
#include "windows/shell/frmSplash.h"

#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <stdexcept>

ui::FormHandle<frmSpeakerForm> frmSpeaker;

const QString kNavigateErrorText = QStringLiteral("Sorry. There was an error while trying to display the "
                                                  "requested file. Please contact NAVU about this error.");

namespace {

// The slide button's captions, in the codes of the Symbol font: a long arrow right, a long arrow left.
QString arrowRight() {
    return kestrova::fromCp1252(QByteArray("\xBE\xBE\xBE\xBE\xAE"));
}
QString arrowLeft() {
    return kestrova::fromCp1252(QByteArray("\xAC\xBE\xBE\xBE\xBE"));
}

// Form_Load makes nodes with these keys bold, and the expand and collapse handlers later read that
// boldness to choose a picture. A new category therefore needs its key here, or it will switch to
// the book folders' pictures.
const QStringList kBoldKeys{QStringLiteral("plugins"), QStringLiteral("chem"),  QStringLiteral("misc"),
                            QStringLiteral("End"),     QStringLiteral("About"), QStringLiteral("personal"),
                            QStringLiteral("res"),     QStringLiteral("maths"), QStringLiteral("texts"),
                            QStringLiteral("Main")};

ui::FontSpec timesNewRoman(double size, bool italic = false) {
    return {QStringLiteral("Times New Roman"), size, false, italic};
}

// Goes depth first and visits a node before its children. The lists hold plain pointers, so f may
// change a node but must not remove any.
template <class F> void forEachNode(const std::vector<ui::Node*>& nodes, const F& f) {
    for (ui::Node* node : nodes) {
        f(*node);
        forEachNode(node->children(), f);
    }
}

} // namespace

frmSpeakerForm::frmSpeakerForm()
    : ui::Form("frmSpeaker", {.caption = QStringLiteral("      QEL     -      The Kestrova Package"),
                              .clientWidth = 12216,
                              .clientHeight = 9000,
                              .border = ui::BorderStyle::FixedSingle,
                              .font = timesNewRoman(10.2)}),
      TreeView1(this, {-5004, 108, 5172, 8052},
                {.rowHeight = 300, .font = timesNewRoman(11.4, true), .tabIndex = 0}),
      Browser(this, {276, 108, 11868, 8052}, {.tabIndex = 1}),
      Expand(this, {120, 8280, 1455, 612}, {.font = {QStringLiteral("Symbol"), 10.8}, .tabIndex = 2}),
      CoolBar1(this, {1680, 8280, 10452, 528},
               {.bandCaption = QStringLiteral("Quick Access"),
                .bandKey = QStringLiteral("quickaccess"),
                .bandMinWidth = 96,
                .bandMinHeight = 480,
                .bandWidth = 3024,
                .font = {QStringLiteral("Arial"), 8.25}}),
      Toolbar1(
          &CoolBar1, {1104, 24, 9276, 480},
          {.buttons = {{.key = QStringLiteral("trig"),
                        .caption = QStringLiteral("Trignomeric Ratios"),
                        .image = 1,
                        .toolTip =
                            QStringLiteral("This will display values of trignometric functions such as "
                                           "Sine, Cos, Tan, etc.")},
                       {.key = QStringLiteral("log"),
                        .caption = QStringLiteral("Common Logarithms"),
                        .image = 2,
                        .toolTip = QStringLiteral("This will display logarithms of numbers to the base 10.")},
                       // The dictionary is not part of this package: shown, but it cannot be pressed.
                       {.key = QStringLiteral("dic"),
                        .caption = QStringLiteral("Dictionary"),
                        .image = 3,
                        .toolTip = QStringLiteral("This will display the inline Dictionary"),
                        .enabled = false},
                       {.separator = true},
                       {.key = QStringLiteral("exit"),
                        .caption = QStringLiteral("Exit"),
                        .image = 4,
                        .toolTip = QStringLiteral("This will return you to windows")}}}),
      ImageList1(kestrova::treePictures), ImageList2(kestrova::toolbarPictures) {
    TreeView1.NodeClick = [this](ui::Node& node) { TreeView1_NodeClick(node); };
    TreeView1.Expand = [this](ui::Node& node) { TreeView1_Expand(node); };
    TreeView1.Collapse = [this](ui::Node& node) { TreeView1_Collapse(node); };
    Expand.Click = [this] { Expand_Click(); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) { Toolbar1_ButtonClick(button); };
    Toolbar1.setImageList(&ImageList2);
    // The display-changed event exists only while the window is loaded.
    ui::Runtime::instance().onDisplayChanged([this] {
        if (isLoaded()) SysInfo1_DisplayChanged();
    });
}

void frmSpeakerForm::Form_Load() {
    // Loading starts from a clean state, so flags and ids from an earlier load do not leak into
    // the new tree. An id of 0 stands for a node that has not been added.
    ExitRequested = false;
    TreeShown = false;
    miscNodeId_ = endNodeId_ = 0;
    if (QWidget* w = window()) w->setWindowIcon(kestrova::mainWindowIcon());
    // The tree slides over the reader pane.
    if (QWidget* tree = TreeView1.widget()) tree->raise();

    Expand.setCaption(arrowRight());
    TreeView1.setImageList(&ImageList1);
    TreeView1.Clear();

    ui::Node& root =
        TreeView1.Add(nullptr, ui::tvwLast, QStringLiteral("Main"), QStringLiteral("QEL Main Menu"), 12);
    // Everything below the root is added after this anchor, so it ends up as the root's children in
    // the order added once the anchor goes.
    ui::Node& anchor = TreeView1.Add(&root, ui::tvwChild, QStringLiteral("texts"), QStringLiteral("texts"));
    // Adds one category beside the anchor and its tools below it. Picture 2 is the one
    // TreeView1_Collapse gives to bold nodes, so a category starts with its collapsed look.
    auto category = [&](const char* key, const char* text,
                        std::initializer_list<std::pair<const char*, const char*>> tools, int picture) {
        ui::Node& node =
            TreeView1.Add(&anchor, ui::tvwLast, QString::fromLatin1(key), QString::fromLatin1(text), 2);
        for (const auto& [toolKey, toolText] : tools)
            TreeView1.Add(&node, ui::tvwChild, QString::fromLatin1(toolKey), QString::fromLatin1(toolText),
                          picture);
    };
    category("maths", "Mathematics problem solvers",
             {{"quad", "Quadratic Equation Solver"},
              {"variation", "Variation Solver"},
              {"graph", "Graph Plotter"},
              {"simeq", "Simultaneous Linear Equation Solver"},
              {"stats", "Statistical Problem Solver"},
              {"tricon", "Triangle Constructor"}},
             10);
    category("res", "Circuit Simulators",
             {{"ress", "Resistances connected in series"}, {"resp", "Resistances connected in parallel"}},
             10);
    category("personal", "Personal Management", {{"personaldiary", "Personal Daily Diary"}}, 11);

    // The books are added while the anchor still exists, and the place of this call puts them
    // between Personal Management and About.
    scanBooks(anchor);

    TreeView1.Add(&anchor, ui::tvwLast, QStringLiteral("About"), QStringLiteral("Info about this package"),
                  8);
    endNodeId_ =
        TreeView1
            .Add(&anchor, ui::tvwLast, QStringLiteral("End"), QStringLiteral("Exit The Kestrova Package"), 9)
            .Id();

    // The walk covers the whole tree, so it has to come after the last node has been added.
    forEachNode(TreeView1.Roots(), [](ui::Node& node) {
        if (kBoldKeys.contains(node.Key(), Qt::CaseSensitive)) node.setBold(true);
    });
    TreeView1.Remove(anchor);

    TreeView1.Refresh();
    Refresh();
    // Navigate traps its own faults, so a missing start book puts the error text in the pane and
    // does not stop the window from loading.
    Navigate(ui::App::Path() + QStringLiteral("/start.book"));
}

void frmSpeakerForm::scanBooks(ui::Node& anchor) {
    const QString misc = kestrova::resolvePathIgnoringCase(ui::App::Path() + QStringLiteral("/misc"));
    // Without the folder there is no books entry at all, and miscNodeId_ keeps the 0 set by
    // Form_Load.
    if (!QFileInfo(misc).isDir()) return;
    ui::Node& miscNode = TreeView1.Add(&anchor, ui::tvwLast, QStringLiteral("misc"),
                                       QStringLiteral("Miscellaneous classic books for reading"), 2);
    miscNodeId_ = miscNode.Id();

    const QStringList folders = kestrova::sortedSubfolders(misc);
    auto& bar = frmSplash->ProgressBar2;
    bar.setMax(float(folders.size()));
    bar.setMin(0);
    bar.setValue(0);
    frmSplash->Label2.setCaption(QStringLiteral("Scanning Plugins and Loading Data...."));
    bar.setVisible(true);
    for (const QString& folder : folders) {
        // The bar moves on before the folder is read: with three folders it shows 1, 2, 3 and is
        // already full while the third is scanned. It is repainted by hand because this loop does
        // not return to the event loop.
        bar.setValue(bar.Value() + 1);
        bar.Refresh();
        ui::Node& book = TreeView1.Add(&miscNode, ui::tvwChild, folder, folder, 4);
        book.setSorted(true);
        for (const QString& file : kestrova::sortedFiles(misc + QLatin1Char('/') + folder)) {
            // Case is ignored, so "one.book" and "ONE.BOOK" both pass, while the key keeps the
            // spelling on disk, "one" or "ONE". nodeClicked later builds the chapter's path from
            // that key.
            if (file.right(4).toUpper() != QLatin1String("BOOK")) continue;
            // The key is the name less ".book"; a name of fewer than five characters leaves none.
            const QString key = file.left(std::max<qsizetype>(0, file.size() - 5));
            TreeView1.Add(&book, ui::tvwChild, key, QStringLiteral("Chapter ") + Class1::ChapterNumber(file),
                          6, 7);
        }
    }
    bar.setVisible(false);
    frmSplash->Label2.setCaption(QString());
}

void frmSpeakerForm::Navigate(const QString& URL) {
    bool shown = false;
    // The flag is set after the text has gone into the pane, so an unreadable book, a fault while
    // reading and a fault while showing it all lead to the error text.
    const auto fault = ui::trapFaults([&] {
        if (const auto content = kestrova::readLessonBook(URL, kestrova::BookJoin::Nothing)) {
            Browser.setTextRTF(*content);
            shown = true;
        }
    });
    if (fault || !shown) Browser.setText(kNavigateErrorText);
}

// The climb starts at the parent, so the collection's own top node does not count as inside it,
// while book folders and chapters at any depth do.
bool frmSpeakerForm::inBookCollection(const ui::Node& node) const {
    for (const ui::Node* p = node.Parent(); p; p = p->Parent())
        if (p->Id() == miscNodeId_) return true;
    return false;
}

void frmSpeakerForm::TreeView1_NodeClick(ui::Node& Node) {
    // A click that fails ends quietly, also when the window it shows fails while loading; the
    // fault is written to standard error so it can be traced.
    const QString key = Node.Key();
    // The key was copied before the call because a click on End unloads this window, and the
    // message should not depend on the node still being there.
    if (const auto fault = ui::trapFaults([&] { nodeClicked(Node); })) {
        std::fprintf(stderr, "kestrova: menu tree node \"%s\": %s\n", qPrintable(key), qPrintable(*fault));
        std::fflush(stderr);
    }
}

void frmSpeakerForm::nodeClicked(ui::Node& node) {
    const QString key = node.Key();
    // Book folders and chapters are books whatever they are called; the fixed keys belong to the
    // fixed nodes.
    if (!inBookCollection(node)) {
        if (key == QLatin1String("Main")) {
            Navigate(Class1::ProgramFolder + QStringLiteral("start.htm"));
            return;
        }
        if (openToolWindow(key, ToolWindowOpening::ModalFromTree)) return;
        if (key == QLatin1String("About")) {
            frmAbout->Show(ui::vbModal);
            return;
        }
        if (key == QLatin1String("End")) {
            ExitRequested = true;
            UnloadOtherWindows();
            Unload();
            return;
        }
    }
    if (node.Children() > 0) return;
    const ui::Node* parent = node.Parent();
    const ui::Node* grandparent = parent ? parent->Parent() : nullptr;
    if (!grandparent) throw std::runtime_error("no chapter path: the node has no grandparent");
    Navigate(ui::App::Path() + QLatin1Char('/') + grandparent->Key() + QLatin1Char('/') + parent->Key() +
             QLatin1Char('/') + node.Key() + QStringLiteral(".book"));
}

void frmSpeakerForm::TreeView1_Collapse(ui::Node& Node) {
    if (!Node.Parent()) return; // the root keeps its own picture
    // Bold categories use picture 2 closed and 3 open; book folders use 4 and 5. The numbers
    // depend on the order of the pictures in ImageList1.
    Node.setImage(Node.Bold() ? 2 : 4);
}

void frmSpeakerForm::TreeView1_Expand(ui::Node& Node) {
    if (!Node.Parent()) return;
    Node.setImage(Node.Bold() ? 3 : 5);
}

// The caption points the way the next click will move the tree, so it turns to the left arrow once
// the tree is in. TreeShown changes last, after the slide it selected.
void frmSpeakerForm::Expand_Click() {
    if (TreeShown) {
        SlideTreeOut();
        Expand.setCaption(arrowRight());
    } else {
        SlideTreeIn();
        Expand.setCaption(arrowLeft());
    }
    TreeShown = !TreeShown;
}

void frmSpeakerForm::SlideTreeIn() {
    // Counted from -5004 in steps of 50, the last position set is -4, since the next would be 46.
    // The position is kept in x and not read back, so rounding inside the control cannot build up
    // during the slide.
    for (double x = TreeView1.Left(); x <= 0; x += 50)
        TreeView1.setLeft(x);
}

void frmSpeakerForm::SlideTreeOut() {
    // Counted from -4, the last position set is -5004, because -5054 would pass the limit of
    // -5040. The tree thus returns to where the constructor put it.
    for (double x = TreeView1.Left(); x >= -5040; x -= 50)
        TreeView1.setLeft(x);
}

void frmSpeakerForm::Toolbar1_ButtonClick(ui::ToolbarButton& Button) {
    const QString key = Button.key;
    if (openToolWindow(key, ToolWindowOpening::ModelessFromToolbar)) return;
    if (key == QLatin1String("dic")) {
        ui::MsgBox(QStringLiteral(
                       "This module has not been added to this package. It will not be available until we "
                       "can work out copyright agreements"),
                   ui::vbInformation, QStringLiteral("User package not included"));
    } else if (key == QLatin1String("exit")) {
        if (ui::Node* end = TreeView1.nodeById(endNodeId_)) TreeView1_NodeClick(*end);
    }
}

void frmSpeakerForm::SysInfo1_DisplayChanged() {
    // The window's client area and its nominal frame: the window manager's own decoration would
    // make even the supported 1024 x 768 fail.
    const double frameX = 2 * ui::kNominalFramePixels * ui::Screen::TwipsPerPixelX();
    const double frameY = 2 * ui::kNominalFramePixels * ui::Screen::TwipsPerPixelY();
    // Falling short in either direction is enough to end the program. At 12 twips a pixel the
    // designed client area of 12216 x 9000 takes 1018 x 750 pixels, to which the frame is added.
    if (ui::Screen::Width() < ScaleWidth() + frameX || ui::Screen::Height() < ScaleHeight() + frameY) {
        ui::MsgBox(QStringLiteral(
                       "Sorry, but this software requires your monitor resolution to be 1024 X 768 at any "
                       "colour depth in order to work. Please check your computer's display properties "
                       "from the control panel or contact us as quickly as possible using the contact "
                       "information given with your copy of QEL. The software will now terminate."),
                   ui::vbCritical + ui::vbSystemModal, QStringLiteral("Error encountered by QEL"));
        ui::End();
    }
}

void frmSpeakerForm::UnloadOtherWindows() {
    // The loop runs over its own copy of the list, since unloading changes which forms are loaded.
    // Checking isLoaded again skips a form that went away as a result of an earlier unload.
    const auto loaded = ui::Runtime::instance().loadedForms();
    for (ui::Form* form : loaded)
        if (form != this && form->isLoaded() && form->Caption() != Caption())
            form->Unload(ui::UnloadMode::ProgramEnd);
}

void frmSpeakerForm::Form_Unload(int& Cancel) {
    // When the window is closed in another way than through End, the other windows are unloaded
    // here. Cancel is left untouched, so this handler does not hold up the close.
    if (!ExitRequested) UnloadOtherWindows();
}
