#include "windows/plotting/frmGraph.h"

#include "core/plotting/GraphSheet.h"
#include "core/shell/NumberText.h"
#include "core/shell/Random.h"
#include "core/shell/ScopedValue.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmQuad.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <cmath>

ui::FormHandle<frmGraphForm> frmGraph;

namespace {

using kestrova::GraphOutcome;

constexpr std::int32_t kFocusDelay = 30000; // microseconds a highlight frame

ui::FontSpec times(double size, bool bold = false) {
    return {QStringLiteral("Times New Roman"), size, bold};
}

QColor colourOf(kestrova::SheetLine::Kind kind) {
    switch (kind) {
    case kestrova::SheetLine::Kind::Millimetre:
        return QColor(0, 255, 0);
    case kestrova::SheetLine::Kind::Centimetre:
        return QColor(0, 0, 255);
    case kestrova::SheetLine::Kind::Axis:
        break;
    }
    // Axes are red; the return stands after the switch so that the function yields a colour for
    // every value of kind.
    return QColor(255, 0, 0);
}

// The sheet's pointer: a fine cross with a gap at its centre, so the point under it stays in sight.
QPixmap sheetPointer() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // White goes first, three pixels wide, and black over it, one pixel wide. The white rim keeps
    // the cross visible on dark lines; in the other order it would cover the black.
    for (const QColor& c : {QColor(Qt::white), QColor(Qt::black)}) {
        p.setPen(QPen(c, c == Qt::white ? 3 : 1));
        p.drawLine(16, 2, 16, 12);
        p.drawLine(16, 20, 16, 30);
        p.drawLine(2, 16, 12, 16);
        p.drawLine(20, 16, 30, 16);
    }
    return picture;
}

// The table's design was made for a narrower font than the one standing in for it here: the font
// is made just small enough for a point's "(X, Y)" to show whole, and the rows low enough for all
// four to show above the scroll bar.
void fitTable(ui::Grid& table) {
    QTableView* view = table.view();
    if (!view) return;
    const QString widest = QStringLiteral("(-10, -99.9)");
    const int padding = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 2);
    // Column 1 stands for all the point columns, so the column widths must be set before this
    // function is called.
    const double room = ui::twipsToPixelsX(table.ColWidth(1)) - padding;
    ui::shrinkFontUntil(
        table, [&](const QFontMetricsF& m) { return m.horizontalAdvance(widest) <= room; }, 5);
    // Taken after the shrinking, because the row height below depends on the final font.
    const QFont qfont = view->font();
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const int inside = ui::twipsToPixelsY(table.Height()) - 2 * view->frameWidth() - scrollBar;
    // The smaller of two limits: the text height plus 4 pixels, or an equal share of the space
    // inside. With 46 pixels inside and four rows, no row is higher than 11.
    const int rowPixels = std::min(QFontMetrics(qfont).height() + 4, inside / table.Rows());
    for (int row = 0; row < table.Rows(); ++row)
        table.setRowHeight(row, ui::pixelsToTwipsY(rowPixels));
}

} // namespace

// A control built on graph, Frame3 or frame1 is placed relative to that parent. Members are built
// in the order the class declares them, so each parent has to be declared before its children.
frmGraphForm::frmGraphForm()
    : ui::Form("frmGraph", {.caption = QStringLiteral("Graph Plotter"),
                            .clientWidth = 12192,
                            .clientHeight = 8856,
                            .border = ui::BorderStyle::FixedSingle,
                            .minButton = false,
                            .maxButton = false,
                            .centred = true}),
      graph(this, {0, 0, 9252, 7212},
            {.backColor = Qt::white,
             .scaleMode = ui::PictureBox::ScaleMode::Centimeters,
             .mouseIcon = sheetPointer(),
             .customPointer = true}),
      Shape1(&graph, {0, 0, 0, 0}, {.shape = ui::Shape::Kind::Circle, .visible = false}),
      table(this, {7440, 7800, 4692, 972},
            {.rows = 4,
             .cols = 2,
             .visible = false,
             .font = {QStringLiteral("MS Sans Serif"), 7.8},
             .tabIndex = 8}),
      lblTable(this, {7440, 7440, 0, 0},
               {.caption = QStringLiteral("Table of points:"),
                .autoSize = true,
                .visible = false,
                .font = times(12)}),
      Frame3(this, {9360, 0, 2772, 7212}, {.caption = QStringLiteral("Description")}),
      description(
          &Frame3, {120, 240, 2532, 6852},
          {.caption = {}, .wordWrap = true, .sunken = true, .font = {QStringLiteral("MS Sans Serif"), 12}}),
      frame1(this, {120, 7320, 7212, 852}, {.caption = QStringLiteral("Linear Equation for graph:")}),
      Text1(&frame1, {120, 264, 1452, 492}, {.text = {}, .font = times(22.2, true), .tabIndex = 0}),
      Label3(&frame1, {1632, 180, 0, 0},
             {.caption = QStringLiteral("X  +"),
              .autoSize = true,
              .transparent = true,
              .font = times(28.2, true)}),
      Text2(&frame1, {2760, 264, 1452, 492}, {.text = {}, .font = times(22.2, true), .tabIndex = 1}),
      Label4(&frame1, {4272, 180, 0, 0},
             {.caption = QStringLiteral("Y   ="),
              .autoSize = true,
              .transparent = true,
              .font = times(28.2, true)}),
      Text3(&frame1, {5640, 264, 1452, 492}, {.text = {}, .font = times(22.2, true), .tabIndex = 2}),
      Command1(
          this, {120, 8280, 1692, 492},
          {.caption = QStringLiteral("Generate points from equation"),
           .mouseIcon = frmQuadForm::pointerPicture(0),
           .customPointer = true,
           .wordWrap = true,
           .enabled = false,
           .toolTip = QStringLiteral("Click here to generate points to draw the graph of thegiven equation."),
           .tabIndex = 3}),
      Command2(this, {1800, 8280, 1812, 492},
               {.caption = QStringLiteral("Draw graph on the grid"),
                .mouseIcon = frmQuadForm::pointerPicture(0),
                .customPointer = true,
                .wordWrap = true,
                .enabled = false,
                .tabIndex = 4}),
      Command3(this, {3600, 8280, 1572, 492},
               {.caption = QStringLiteral("Generate Random Equation"), .wordWrap = true, .tabIndex = 5}),
      Command4(this, {5160, 8280, 1092, 492}, {.caption = QStringLiteral("Clear"), .tabIndex = 6}),
      Command5(this, {6240, 8280, 1092, 492}, {.caption = QStringLiteral("Close"), .tabIndex = 7}) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) {
        box->Change = [this] { coefficientsChanged(); };
        // The pointer is captured by value because the loop variable is gone by the time a key is
        // pressed. The filter sees the text already in the box and can change the key through the
        // reference.
        box->KeyPress = [box](int& KeyAscii) { kestrova::filterCoefficientKey(box->Text(), KeyAscii); };
    }
    graph.MouseMove = [this](int Button, int Shift, double X, double Y) {
        graph_MouseMove(Button, Shift, X, Y);
    };
}

void frmGraphForm::Form_Load() {
    table.setCols(11);
    const std::int16_t w = kestrova::toInt16(float(table.Width()) / 7);
    for (int col = 0; col <= 5; ++col)
        table.setColWidth(col, w);
    table.setColWidth(6, table.Width() - 6 * table.ColWidth(1));
    fitTable(table);
    Command4_Click();
    // Reading the solver's buttons loads that window, hidden.
    Command4.setMouseIcon(frmQuad->Command[1].MouseIcon());
    Command4.setCustomPointer(true);
    Command5.setMouseIcon(frmQuad->Command[2].MouseIcon());
    Command5.setCustomPointer(true);
    FocusDelay = focusDelayForTests >= 0 ? focusDelayForTests : kFocusDelay;
    locked_ = false;
}

// ---- the sheet -----------------------------------------------------------------------------------

void frmGraphForm::Command4_Click() {
    table.setVisible(false);
    lblTable.setVisible(false);
    // The scale mode must be set before ScaleWidth and ScaleHeight are read below, as the origin
    // and the grid are worked out in centimetres.
    graph.setScaleMode(ui::PictureBox::ScaleMode::Centimeters);
    Command1.setEnabled(false);
    Command2.setEnabled(false);
    Text1.setText(QString());
    Text2.setText(QString());
    Text3.setText(QString());
    graph.Cls();
    table.Clear();
    const kestrova::SheetOrigin origin = kestrova::sheetOrigin(graph.ScaleWidth(), graph.ScaleHeight());
    OriginX = origin.x;
    OriginY = origin.y;
    // Cls has wiped the paper along with the graph, so the grid is drawn again line by line.
    for (const kestrova::SheetLine& line : kestrova::sheetGrid(graph.ScaleWidth(), graph.ScaleHeight()))
        graph.Line(line.x1, line.y1, line.x2, line.y2, colourOf(line.kind));
    graph.setCurrentX(OriginX);
    graph.setCurrentY(OriginY);
    const char* heads[] = {"Points", "X", "Y", "(X,Y)"};
    for (int row = 0; row < 4; ++row)
        table.setTextMatrix(row, 0, QString::fromLatin1(heads[row]));
    for (int col = 1; col <= 6; ++col)
        table.setTextMatrix(0, col, kestrova::signedText(std::int16_t(col)));
    description.setCaption(kestrova::graphIntroduction());
}

void frmGraphForm::Command5_Click() {
    Unload();
}

void frmGraphForm::graph_MouseMove(int, int, double X, double Y) {
    graph.setToolTipText(kestrova::pointerReadout(X, Y, {OriginX, OriginY}));
}

void frmGraphForm::focus(double X1, double Y1) {
    FocusX = X1;
    FocusY = Y1;
    Shape1.setVisible(true);
    for (double v = 2; v >= 0; v += -0.1) {
        Shape1.Move(FocusX - v, FocusY - v, 2 * v, 2 * v);
        wait_->pause(FocusDelay * 1e-6);
    }
    Shape1.setVisible(false);
}

// ---- locking -------------------------------------------------------------------------------------

void frmGraphForm::LockForm() {
    // Only command buttons are locked; the coefficient boxes stay open to typing, which
    // coefficientsChanged allows for. Each tag keeps the button's state for UnLockForm. A second
    // lock without an unlock between would record every button as disabled.
    for (ui::Control* control : controls())
        if (auto* button = dynamic_cast<ui::CommandButton*>(control)) {
            button->setTag(button->Enabled() ? QStringLiteral("true") : QStringLiteral("false"));
            button->setEnabled(false);
        }
    locked_ = true;
}

void frmGraphForm::UnLockForm() {
    locked_ = false;
    for (ui::Control* control : controls())
        if (auto* button = dynamic_cast<ui::CommandButton*>(control))
            button->setEnabled(button->Tag() == QLatin1String("true"));
}

void frmGraphForm::atWork(const std::function<void()>& body) {
    // A close meanwhile unwinds the work at its next pause and is carried out after it.
    ui::Wait::run(*this, [&](ui::Wait& wait) {
        const kestrova::ScopedValue<ui::Wait*> waiting(wait_, &wait);
        body();
    });
}

frmGraphForm::Locked::Locked(frmGraphForm& form) : form_(form) {
    form_.LockForm();
}
frmGraphForm::Locked::~Locked() {
    form_.UnLockForm();
}

// ---- the equation --------------------------------------------------------------------------------

void frmGraphForm::coefficientsChanged() {
    const bool valid =
        kestrova::NoValB(Text1.Text()) && kestrova::NoValB(Text2.Text()) && kestrova::NoValB(Text3.Text());
    // While the buttons are locked the new state waits in the tag, for the unlocking to apply.
    if (locked_)
        Command1.setTag(valid ? QStringLiteral("true") : QStringLiteral("false"));
    else
        Command1.setEnabled(valid);
}

void frmGraphForm::Command1_Click() {
    atWork([this] { generatePoints(); });
}

void frmGraphForm::Command2_Click() {
    atWork([this] { drawGraph(); });
}

void frmGraphForm::generatePoints() {
    LockForm();
    table.setVisible(true);
    lblTable.setVisible(true);
    table.Refresh();
    Class1::Randomize();
    const kestrova::GraphGeneration g =
        plotter_.generate(Text1.Text(), Text2.Text(), Text3.Text(), [] { return Class1::Rnd(); });
    for (const kestrova::GraphColumn& column : g.columns) {
        table.setTextMatrix(1, column.col, column.x);
        table.setTextMatrix(2, column.col, column.y);
        table.setTextMatrix(3, column.col, column.xy);
    }
    for (int col : g.emptiedColumns)
        for (int row = 1; row <= 3; ++row)
            table.setTextMatrix(row, col, QString());
    if (g.lastPoint > 0) table.setCol(g.lastPoint);
    // The points on the sheet come first; the end points off it are a scroll away.
    table.setLeftCol(1);
    if (!g.description.isNull()) description.setCaption(g.description);

    switch (g.outcome) {
    case GraphOutcome::Generated:
        UnLockForm();
        Command2.setEnabled(true);
        // Drawing is the student's next step.
        Command2.SetFocus();
        break;
    case GraphOutcome::TimedOut:
        ui::MsgBox(g.message, ui::vbOKOnly);
        table.setVisible(false);
        if (!g.vertical) lblTable.setVisible(false);
        UnLockForm();
        Command2.setEnabled(false);
        break;
    default:
        ui::MsgBox(g.message, ui::vbOKOnly);
        UnLockForm();
        break;
    }
}

void frmGraphForm::drawGraph() {
    const Locked lock(*this);
    for (const kestrova::GraphPoint& p : plotter_.markedPoints()) {
        const double x = OriginX + p.x, y = OriginY - p.y;
        focus(x, y);
        graph.Circle(x, y, 0.04);
    }
    for (const kestrova::GraphSegment& line : plotter_.drawnLines())
        graph.Line(OriginX + line.from.x, OriginY - line.from.y, OriginX + line.to.x, OriginY - line.to.y);
    description.setCaption(kestrova::graphDrawnDescription());
}

// Only fills in the boxes. Each write raises coefficientsChanged, so Command1 follows the new
// texts without a call here; points and graph wait for their own buttons.
void frmGraphForm::Command3_Click() {
    Class1::Randomize();
    const auto texts = kestrova::randomEquation([] { return Class1::Rnd(); });
    Text1.setText(texts[0]);
    Text2.setText(texts[1]);
    Text3.setText(texts[2]);
}
