#include "windows/solvers/frmSimEq.h"

#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/shell/Random.h"
#include "core/solvers/SimEqSteps.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/plotting/frmGraph.h"
#include "windows/solvers/frmChart.h"
#include "windows/solvers/frmQuad.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <algorithm>
#include <cmath>

ui::FormHandle<frmSimEqForm> frmSimEq;

namespace {

using kestrova::SimEqRefusal;
using kestrova::SimEqSolver;

// The solution text starts this far inside its viewport, and scrolls in steps of this size.
constexpr double kSolInset = 240;
// The bar counts in these steps, not in twips: Sol_Change divides by it and VScroll1_Change
// multiplies by it.
constexpr double kScrollStep = 1000;

// The graph plotter's sheet reaches 5.7 cm below the origin, its nearest edge; the other three
// edges lie further out (8, 8.3 and 7 cm).
constexpr double kSheetLimit = 5.7;

ui::FontSpec times(double size, bool bold = false) {
    return {QStringLiteral("Times New Roman"), size, bold};
}

// The starting size: a long solution may shrink the label's font, and both reset and fitSolution
// begin again from this one.
const ui::FontSpec kSolFont = times(16.2);

ui::TextBox::Design inputBox(int tabIndex) {
    return {.text = {}, .font = times(16.2), .tabIndex = tabIndex};
}

ui::Label::Design rowLabel(const char* caption) {
    return {.caption = QString::fromLatin1(caption), .autoSize = true, .font = times(16.2)};
}

ui::CommandButton::Design button(const char* caption, int tabIndex) {
    return {.caption = QString::fromLatin1(caption), .tabIndex = tabIndex};
}

QColor buttonShadow() {
    return QApplication::palette().color(QPalette::Dark);
}

// A refusal other than TooLarge gets the second title, so a new kind of refusal would need its own
// case here to be named differently.
QString refusalTitle(SimEqRefusal why) {
    return why == SimEqRefusal::TooLarge ? QStringLiteral("Numbers too large")
                                         : QStringLiteral("No single solution");
}

} // namespace

// An empty line does not count as a rule, nor does one with anything besides em dashes, even a
// blank.
bool isDashRule(const QString& line) {
    return !line.isEmpty() && line.count(QChar(0x2014)) == line.size();
}

// Frame3 is the viewport and Sol its child, so moving Sol scrolls the text. The scroll bar belongs
// to frame1 and covers the right-hand 252 twips of Frame3: both end at 12012. That is why
// fitSolution measures up to the bar and not to the frame's edge.
frmSimEqForm::frmSimEqForm()
    : ui::Form("frmSimEq", {.caption = QStringLiteral("Simultaneous Linear Equations Solver"),
                            .clientWidth = 12216,
                            .clientHeight = 8880,
                            .border = ui::BorderStyle::FixedSingle,
                            .minButton = false,
                            .maxButton = false,
                            .centred = true,
                            .font = times(8.25),
                            .icon = {}}),
      frame1(this, {0, 0, 12132, 8172}, {.caption = QStringLiteral("Solution"), .font = times(12)}),
      Text1(&frame1, {120, 240, 852, 504}, inputBox(0)), Text2(&frame1, {2520, 240, 852, 492}, inputBox(1)),
      Text3(&frame1, {4680, 240, 852, 492}, inputBox(2)), Text4(&frame1, {120, 960, 852, 504}, inputBox(3)),
      Text5(&frame1, {2520, 960, 852, 480}, inputBox(4)), Text6(&frame1, {4680, 960, 852, 492}, inputBox(5)),
      Label1(&frame1, {1200, 240, 0, 0}, rowLabel("X     +")),
      Label2(&frame1, {3600, 240, 0, 0}, rowLabel("Y   =")),
      Label3(&frame1, {1200, 1080, 0, 0}, rowLabel("X     +")),
      Label4(&frame1, {3600, 1080, 0, 0}, rowLabel("Y   =")),
      Label5(&frame1, {8040, 240, 3972, 372},
             {.caption = QStringLiteral("               .............................. Equation (1)"),
              .font = times(12)}),
      Label6(&frame1, {8040, 1080, 3972, 372},
             {.caption = QStringLiteral("               ...............................Equation (2)"),
              .font = times(12)}),
      Frame3(&frame1, {120, 1800, 11892, 6132},
             {.caption = {}, .border = false, .backColor = buttonShadow()}),
      Sol(&Frame3, {kSolInset, kSolInset, 0, 0},
          {.caption = {}, .autoSize = true, .transparent = true, .font = kSolFont}),
      VScroll1(&frame1, {11760, 1800, 252, 6132},
               {.min = 0,
                .max = 0,
                .value = 0,
                .smallChange = 1,
                .largeChange = 5,
                .visible = false,
                .tabIndex = 6}),
      Command1(this, {120, 8280, 1812, 492}, button("Solve", 7)),
      Command3(this, {2040, 8280, 1932, 492}, button("Refresh", 8)),
      Command2(this, {10200, 8280, 1932, 492}, button("Exit", 9)),
      Command4(this, {4080, 8280, 1932, 492}, button("Generate Random Problem", 10)),
      Command5(this, {6120, 8280, 1932, 492}, button("Show graph", 11)),
      Command6(this, {8160, 8280, 1932, 492}, button("Export to Grapher....", 12)) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    for (int i = 0; i < 6; ++i) {
        // One handler serves all six boxes because the buttons depend on the texts together; a key
        // press needs the index to find the next box.
        box(i).Change = [this] { boxChanged(); };
        box(i).KeyPress = [this, i](int& k) { boxKeyPress(i, k); };
    }
    Sol.Change = [this] { Sol_Change(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    // Scroll shares the handler of Change, so the text also follows while the thumb is being
    // dragged.
    VScroll1.Scroll = [this] { VScroll1_Change(); };
}

// Index 0 to 5, unchecked: the X coefficient, Y coefficient and constant of equation (1), then
// those of equation (2). boxTexts and the random problem use the same order.
ui::TextBox& frmSimEqForm::box(int index) {
    ui::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    return *boxes[index];
}

std::array<QString, 6> frmSimEqForm::boxTexts() {
    return {Text1.Text(), Text2.Text(), Text3.Text(), Text4.Text(), Text5.Text(), Text6.Text()};
}

// One limit serves all four directions, and the limit itself is outside: (5.6, -5.6) is accepted,
// (5.7, 0) is not.
bool frmSimEqForm::onGraphSheet(double x, double y) {
    return std::abs(x) < kSheetLimit && std::abs(y) < kSheetLimit;
}

void frmSimEqForm::Form_Load() {
    reset();
    // The quadratic solver's pointers: reading them loads that window hidden.
    Command1.setMouseIcon(frmQuad->Command[0].MouseIcon());
    // The numbering differs between the windows: Exit is Command2 here but Command[2] there, while
    // Refresh is Command3 here and Command[1] there.
    Command2.setMouseIcon(frmQuad->Command[2].MouseIcon());
    Command3.setMouseIcon(frmQuad->Command[1].MouseIcon());
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3})
        b->setCustomPointer(true);
    // The scroll bar has its place in the Tab order: with the focus, the arrow and page keys scroll.
    if (QWidget* bar = VScroll1.widget()) bar->setFocusPolicy(Qt::StrongFocus);
}

void frmSimEqForm::reset() {
    // With the minimum also 0, the top is the one position left on the bar.
    VScroll1.setMax(0);
    Sol.setFont(kSolFont);
    eq1 = eq2 = 0;
    prev = false;
    Sol.setCaption(QString());
    // Set before the boxes are emptied, because their Change handler reads it.
    FirstTime = true;
    for (int i = 0; i < 6; ++i)
        box(i).setText(QString());
    for (int i = 0; i < 6; ++i)
        box(i).setLocked(false);
    // Set after the boxes are emptied, so that these states stand over what boxChanged made of the
    // half-cleared texts.
    Command1.setEnabled(false);
    Command1.setCaption(QStringLiteral("Solve"));
    Command3.setEnabled(false);
    Command4.setEnabled(true);
    Command5.setEnabled(false);
    Command6.setEnabled(false);
    // Must follow the clearing of Sol, whose Change handler makes the bar visible.
    VScroll1.setVisible(false);
    Class1::QuadStep = 0;
}

// ---- the boxes ----------------------------------------------------------------------------------

void frmSimEqForm::boxChanged() {
    const std::array<QString, 6> texts = boxTexts();
    // Once solved, only Refresh starts a new problem.
    Command1.setEnabled(FirstTime && SimEqSolver::solveEnabled(texts));
    Command3.setEnabled(SimEqSolver::refreshEnabled(texts));
}

void frmSimEqForm::boxKeyPress(int index, int& KeyAscii) {
    // Other keys pass unfiltered; the texts are judged as a whole by solveEnabled and again by
    // solve.
    if (KeyAscii != 13) return;
    if (index < 5)
        box(index + 1).SetFocus();
    else if (Command1.Enabled())
        Command1_Click();
}

// ---- Solve ----------------------------------------------------------------------------------------

void frmSimEqForm::Command1_Click() {
    if (!FirstTime) return;
    const kestrova::SimEqRun run = SimEqSolver(Class1::PrimeTable).solve(boxTexts());
    if (!run.solved()) {
        ui::MsgBox(run.message, ui::vbExclamation, refusalTitle(run.refusal));
        return;
    }
    Class1::TipMessage += run.tips;
    for (int i = 0; i < 6; ++i)
        box(i).setLocked(true);
    Command4.setEnabled(false);
    FirstTime = false;
    fitSolution(run.text());
    for (const kestrova::SimEqWrite& w : run.writes)
        Sol.setCaption(w.replaces ? w.text : Sol.Caption() + w.text);
    prev = run.fields.prev;
    eq1 = run.fields.eq1;
    eq2 = run.fields.eq2;
    a1 = run.fields.a1;
    b1 = run.fields.b1;
    c1 = run.fields.c1;
    a2 = run.fields.a2;
    b2 = run.fields.b2;
    c2 = run.fields.c2;
    sx = run.x;
    sy = run.y;
    solved = run.problem;
    Command1.setEnabled(false);
    Command5.setEnabled(true);
    Command6.setEnabled(true);
}

// ---- the solution's scrolling -----------------------------------------------------------------------

// The text scrolls only up and down: when its widest line would run under the scroll bar, its font
// is made just small enough to show every line whole. The dash rules are not text: they may run on
// past the viewport's edge, which cuts them.
void frmSimEqForm::fitSolution(const QString& text) {
    if (!Sol.widget()) return;
    QStringList lines;
    for (const QString& line :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        if (!isDashRule(line)) lines.append(line);
    const double room = ui::twipsToPixelsX(VScroll1.Left() - Frame3.Left() - Sol.Left()) - 4;
    Sol.setFont(kSolFont);
    ui::shrinkFontUntil(
        Sol, [&](const QFontMetricsF& m) { return ui::linesFit(m, lines, room, 0); }, 5);
}

void frmSimEqForm::Sol_Change() {
    // Shown on any change, even when the text fits; the range is then 0 and there is nowhere to
    // scroll.
    VScroll1.setVisible(true);
    const double room = double(float(Frame3.Height() - kSolInset));
    if (room < Sol.Height()) {
        // With a room of 6132 - 240 = 5892, a text 8892 high gives 3 steps. At the third its top
        // is at 240 - 3000 = -2760 and its end at 6132, the viewport's lower edge. The clamp comes
        // before the conversion to int.
        const double steps = kestrova::roundTo((Sol.Height() - room) / kScrollStep);
        VScroll1.setMax(int(std::clamp(steps, 0.0, 32767.0)));
    }
}

void frmSimEqForm::VScroll1_Change() {
    // Computed from the start position and not from the present one, so repeated events cannot add
    // up: value 2 is always 240 - 2000 = -1760.
    Sol.setTop(kSolInset - kScrollStep * VScroll1.Value());
}

// ---- the other buttons ----------------------------------------------------------------------------

void frmSimEqForm::Command2_Click() {
    Unload();
}

void frmSimEqForm::Command3_Click() {
    reset();
}

void frmSimEqForm::Command4_Click() {
    Class1::Randomize();
    const kestrova::SimEqRandomProblem problem = SimEqSolver::randomProblem([] { return Class1::Rnd(); });
    for (int i = 0; i < 4; ++i)
        box(i).setText(QString());
    // The coefficients go in first and the constants last. Each write that changes a box runs
    // boxChanged, so the buttons match the full set after the last one.
    for (int i : {0, 1, 3, 4, 2, 5})
        box(i).setText(problem.boxTexts[i]);
}

void frmSimEqForm::Command5_Click() {
    // Enabled by a successful solve, so sx and sy are set by the time the chart reads them.
    frmChart->Show(ui::vbModal);
}

void frmSimEqForm::Command6_Click() {
    // Tests the point where the lines cross, as stored by the last solve, and not the boxes.
    if (!onGraphSheet(sx, sy)) {
        ui::MsgBox(QStringLiteral(
                       "The values of X and Y are out of range of the Graph Sheet. Unable to draw graphs."),
                   ui::vbExclamation, QStringLiteral("Unable to compute co-ordinates"));
        return;
    }
    // Nothing passes: the student types the equations into the plotter.
    frmGraph->Show(ui::vbModal);
}
