#include "windows/solvers/frmQuad.h"

#include "core/shell/NumberText.h"
#include "core/shell/Random.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/ParabolaDrawing.h"
#include "windows/solvers/frmChart.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cmath>

// Other windows come in through this handle: the chart reads the boxes and Label9, and the
// simultaneous-equation solver borrows the button pointers.
ui::FormHandle<frmQuadForm> frmQuad;

namespace {

using kestrova::QuadOutcome;

// Design geometry the frame animations start from and return to, in twips.
constexpr double kFrame3Height = 5625;
// Frame3 ends at 120 + 5625 = 5745, which leaves a gap of 135 twips. The constructor repeats 5625,
// 5880 and 348 as plain numbers, so a change of layout has to be made in both places.
constexpr double kFrame4Top = 5880;
// Less than the graph's own top of 360, so the closed frame shows its caption and nothing of the
// graph.
constexpr double kFrame4Height = 348;
constexpr ui::Rect kGraphRect{120, 360, 2532, 2172};
constexpr double kLabel17Top = 2520;
// The animation loops convert this to int for their counters, so it must be at least 1 or they
// would never end.
constexpr double kAnimationStep = 20;

const QChar kSquared(0x00B2);

ui::FontSpec times(double size, bool bold = false) {
    return {QStringLiteral("Times New Roman"), size, bold};
}
ui::FontSpec sans(double size, bool bold = false) {
    return {QStringLiteral("MS Sans Serif"), size, bold};
}

QColor light3D() {
    return QApplication::palette().color(QPalette::Midlight);
}

ui::Label::Design stepTitle(const char* caption) {
    return {.caption = QString::fromLatin1(caption), .visible = false, .font = sans(13.8, true)};
}
// Command(index): its own pointer picture; in the Tab chain after the three boxes.
ui::CommandButton::Design commandButton(const char* caption, int index) {
    return {.caption = QString::fromLatin1(caption),
            .mouseIcon = frmQuadForm::pointerPicture(index),
            .customPointer = true,
            .tabIndex = 3 + index};
}
ui::Label::Design lineLabel() {
    return {.caption = {}, .transparent = true, .font = sans(12, true)};
}

// Whole-number rounding for the animation bounds (halves to even, as everywhere).
int whole(double v) {
    // Half of kFrame3Height, 2812.5, becomes 2812.
    return int(kestrova::roundTo(v));
}

} // namespace

// Static, so the constructor can call it while Command is still being built. An index other than 0
// or 1 gives the cross.
QPixmap frmQuadForm::pointerPicture(int index) {
    // An arrow pointer with a small sign of what the button does: a step on, a turn back, a door out.
    QPixmap picture(32, 32);
    // A new QPixmap has undefined content until it is filled.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 20);
    arrow.lineTo(6, 15);
    arrow.lineTo(10, 23);
    arrow.lineTo(13, 22);
    arrow.lineTo(9, 14);
    arrow.lineTo(15, 14);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    switch (index) {
    case 0: { // step on: a green triangle
        // The pointer's black pen is still set and outlines the triangle.
        p.setBrush(QColor(40, 150, 60));
        p.drawPolygon(QPolygonF({QPointF(17, 17), QPointF(30, 24), QPointF(17, 31)}));
        break;
    }
    case 1: { // start again: a blue turning arrow
        p.setPen(QPen(QColor(30, 80, 190), 2.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // arc starts at the top and runs 270 degrees by way of the left and the bottom to the
        // right; the arrowhead sits at its top end and points right, so the sign reads as a
        // clockwise turn.
        p.drawArc(QRectF(17, 17, 12, 12), 90 * 16, 270 * 16);
        p.setPen(QPen(QColor(30, 80, 190), 1));
        p.setBrush(QColor(30, 80, 190));
        p.drawPolygon(QPolygonF({QPointF(22, 14), QPointF(27, 17.5), QPointF(22, 21)}));
        break;
    }
    default: { // leave: a red cross
        p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(29, 29));
        p.drawLine(QPointF(29, 19), QPointF(19, 29));
        break;
    }
    }
    return picture;
}

frmQuadForm::frmQuadForm()
    : ui::Form("frmQuad", {.caption = QStringLiteral("Quadratic Equation Factoriser"),
                           .clientWidth = 11352,
                           .clientHeight = 7200,
                           .border = ui::BorderStyle::FixedSingle,
                           .minButton = false,
                           .maxButton = false,
                           .centred = true,
                           .font = sans(13.8, true),
                           .icon = {}}),
      frame1(this, {120, 120, 8130, 6135}, {.caption = QStringLiteral("Solution"), .font = times(20.4)}),
      Text1(&frame1, {1320, 480, 885, 480},
            {.text = QStringLiteral("a"), .maxLength = 4, .font = times(18), .tabIndex = 0}),
      Label2(&frame1, {2640, 480, 0, 0},
             {.caption = QStringLiteral("X"), .autoSize = true, .transparent = true, .font = times(27.6)}),
      Text2(&frame1, {3240, 480, 855, 465},
            {.text = QStringLiteral("b"), .maxLength = 4, .font = times(15.6), .tabIndex = 1}),
      Label3(&frame1, {4080, 480, 0, 0},
             {.caption = QStringLiteral("X +"), .autoSize = true, .transparent = true, .font = times(28.2)}),
      Text3(&frame1, {5640, 480, 855, 465},
            {.text = QStringLiteral("c"), .maxLength = 4, .font = times(15.6), .tabIndex = 2}),
      Label19(&frame1, {6600, 480, 0, 0},
              {.caption = QStringLiteral("= 0"), .autoSize = true, .font = times(28.2)}),
      Label14(&frame1, {120, 1320, 6840, 420},
              {.caption = QStringLiteral("The solution to your problem is obtained as follows:"),
               .visible = false,
               .font = sans(13.8, true)}),
      Label4(&frame1, {120, 1920, 972, 420}, stepTitle("Step 1:")),
      Label5(&frame1, {120, 2640, 972, 420}, stepTitle("Step 2:")),
      Label6(&frame1, {120, 3480, 972, 420}, stepTitle("Step 3:")),
      Label7(&frame1, {120, 4200, 972, 420}, stepTitle("Step 4:")),
      Label8(&frame1, {120, 4920, 972, 420}, stepTitle("Step 5:")),
      Label18(&frame1, {120, 5640, 0, 0},
              {.caption = QStringLiteral("Step 6:"),
               .autoSize = true,
               .visible = false,
               .font = sans(13.8, true)}),
      Label9(&frame1, {1080, 1920, 6708, 420}, lineLabel()),
      Label10(&frame1, {1080, 2640, 6948, 420}, lineLabel()),
      Label11(&frame1, {1080, 3480, 6948, 420}, lineLabel()),
      Label12(&frame1, {1080, 4200, 6948, 420}, lineLabel()),
      Label13(&frame1, {1080, 4920, 6948, 420}, lineLabel()),
      Label20(&frame1, {1080, 5640, 6972, 372}, {.caption = {}, .font = sans(12, true)}),
      Label15(
          &frame1, {1200, 1920, 6840, 4140},
          {.caption = {}, .wordWrap = true, .transparent = true, .visible = false, .font = sans(13.8, true)}),
      Frame3(this, {8400, 120, 2835, 5625}, {.caption = QStringLiteral("Description"), .font = times(14.4)}),
      Label1(&Frame3, {120, 360, 2595, 5100},
             {.caption = {},
              .wordWrap = true,
              .border = true,
              .backColor = light3D(),
              .scrollBar = true,
              .font = times(11.4, true)}),
      Frame4(this, {8400, 5880, 2835, 348},
             {.caption = QStringLiteral("Graph of the equation"), .font = sans(12)}),
      graph(&Frame4, kGraphRect, {.backColor = Qt::white}),
      Label17(&Frame4, {120, kLabel17Top, 0, 0},
              {.caption = QStringLiteral("Click on graph to enlarge"), .autoSize = true, .font = times(9)}),
      Frame2(this, {240, 6360, 10905, 135}, {}),
      Command{{{this, {120, 6600, 2055, 540}, commandButton("&Next Step", 0)},
               {this, {3000, 6600, 2085, 540}, commandButton("&Refresh", 1)},
               {this, {9120, 6600, 2055, 540}, commandButton("E&xit", 2)}}},
      Command1(this, {6240, 6600, 2052, 540},
               {.caption = QStringLiteral("Generate Random Problem"), .font = sans(7.8), .tabIndex = 6}) {
    for (int i = 0; i < 3; ++i)
        Command[i].Click = [this, i] { Command_Click(i); };
    Command1.Click = [this] { Command1_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text2.Change = [this] { Text2_Change(); };
    Text3.Change = [this] { Text3_Change(); };
    Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
    Text3.KeyPress = [this](int& k) { Text3_KeyPress(k); };
    for (int i = 0; i < 3; ++i) {
        ui::TextBox& b = box(i);
        b.Click = [this, i] { clearPlaceholder(i); };
        b.DblClick = [this, i] { clearPlaceholder(i); };
        b.GotFocus = [this, i] { clearPlaceholder(i); };
    }
    graph.Click = [this] { graph_Click(); };
}

ui::TextBox& frmQuadForm::box(int index) {
    return index == 0 ? Text1 : index == 1 ? Text2 : Text3;
}

// Steps count from 1 and the range is not checked, so callers must pass 1 to 6. The label numbers
// do not run on: step 6 is Label18 here and Label20 in stepLineLabel.
ui::Label& frmQuadForm::stepTitleLabel(int step) {
    std::array<ui::Label*, 6> titles{&Label4, &Label5, &Label6, &Label7, &Label8, &Label18};
    return *titles[size_t(step - 1)];
}

ui::Label& frmQuadForm::stepLineLabel(int step) {
    std::array<ui::Label*, 6> lines{&Label9, &Label10, &Label11, &Label12, &Label13, &Label20};
    return *lines[size_t(step - 1)];
}

void frmQuadForm::Form_Load() {
    for (auto& button : Command)
        button.setFont(times(10));
    // Runs before the settings below because refresh writes the boxes, the step button and the
    // description itself, and would overwrite them. It also resets solver_, which may still hold a
    // half-finished solution from an earlier showing.
    Command_Click(1);
    Command[0].setEnabled(false);
    Label1.setCaption(kestrova::QuadSolver::loadDescription());
    Label2.setCaption(QStringLiteral("X") + kSquared + QStringLiteral(" +"));
    // The input row from left to right, 120 twips apart, after the labels took their text's width.
    Label2.setLeft(Text1.Left() + Text1.Width() + 120);
    // Each position builds on the one before, so the order from left to right matters. By the
    // design numbers Label2 starts at 1320 + 885 + 120 = 2325.
    Text2.setLeft(Label2.Left() + Label2.Width() + 120);
    Label3.setLeft(Text2.Left() + Text2.Width() + 120);
    Text3.setLeft(Label3.Left() + Label3.Width() + 120);
    Label19.setLeft(Text3.Left() + Text3.Width() + 120);
    // Label18 is not in this list: its width follows its own text and cannot serve as the limit.
    // It gets the room up to Label20 instead, 1080 - 120 = 960 twips.
    for (ui::Label* title : {&Label14, &Label4, &Label5, &Label6, &Label7, &Label8})
        ui::fitCaption(*title, title->Caption(), title->Width());
    // "Step 6:" sizes itself to its text, but the roots line starts where the other lines do.
    ui::fitCaption(Label18, Label18.Caption(), Label20.Left() - Label18.Left());
    Label18.setAutoSize(true);
    ui::fitCaption(Frame4, Frame4.Caption(), Frame4.Width(), 16);
    ui::fitCaption(Command1, Command1.Caption(), Command1.Width(), 12);
    // The window opens with its placeholders in sight: the focus starts on a button, not in a box
    // (whose focus would empty its placeholder).
    Command1.SetFocus();
}

// Also called directly, by Form_Load and by Enter in the third box. It does not look at whether
// the button is enabled; that is up to the caller.
void frmQuadForm::Command_Click(int Index) {
    switch (Index) {
    case 0:
        stepPress();
        break;
    case 1:
        refresh();
        break;
    case 2:
        Unload();
        break;
    default:
        break;
    }
}

// ---- the boxes ----------------------------------------------------------------------------------

void frmQuadForm::writeBox(int index, const QString& text) {
    box(index).setText(text);
}

void frmQuadForm::boxChanged(int index) {
    const QString text = box(index).Text();
    if (!ui::Runtime::instance().raisedByProgram()) {
        // The key filter never sees a paste: hold every edit to the same characters (digits, "-",
        // the blank the program writes before a positive number, the box's own placeholder letter)
        // and to what typing allows in length, or put the box back as it was.
        const QChar placeholder = QChar(u'a' + index);
        bool ok = text.size() <= 4 || text.size() <= acceptedText_[index].size();
        for (QChar ch : text)
            ok = ok && ((ch >= u'0' && ch <= u'9') || ch == u'-' || ch == u' ' || ch == placeholder);
        if (!ok) {
            writeBox(index, acceptedText_[index]);
            box(index).setSelStart(int(acceptedText_[index].size()));
            return;
        }
    }
    acceptedText_[index] = text;
    validate();
}

void frmQuadForm::validate() {
    Command[0].setEnabled(solver_.stepButtonEnabled(Text1.Text(), Text2.Text(), Text3.Text()));
}

void frmQuadForm::clearPlaceholder(int index) {
    ui::TextBox& b = box(index);
    // Blanks and case are ignored, so " B" in the second box counts as its placeholder too.
    // Anything else in the box is left alone.
    if (kestrova::trimBlanks(b.Text()).toLower() == QString(QChar(u'a' + index))) writeBox(index, QString());
}

void frmQuadForm::boxKeyPress(int index, int& KeyAscii) {
    // Backspace, minus and the digits go through unchanged. Enter is handled below, and other keys
    // are swallowed.
    if (KeyAscii == 8 || KeyAscii == 45 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    if (KeyAscii == 13) {
        KeyAscii = 0;
        // Enter walks through the boxes and in the last one acts as the step button, but not while
        // that button is disabled.
        if (index == 0)
            Text2.SetFocus();
        else if (index == 1)
            Text3.SetFocus();
        else if (Command[0].Enabled())
            Command_Click(0);
        return;
    }
    KeyAscii = 0;
}

// ---- the step button ----------------------------------------------------------------------------

void frmQuadForm::stepPress() {
    // The counter is program-wide (another window resets it): the solver works on its value now.
    solver_.setStep(Class1::QuadStep);
    const kestrova::QuadPress press = solver_.press(Text1.Text(), Text2.Text(), Text3.Text());
    Class1::QuadStep = solver_.step();
    if (press.tips) Class1::TipMessage = *press.tips;
    switch (press.outcome) {
    case QuadOutcome::Refused:
        ui::MsgBox(press.refusal, ui::vbExclamation, QStringLiteral("Invalid input"));
        return;
    case QuadOutcome::Graph:
        graphPress(press);
        return;
    default:
        applyPress(press);
        return;
    }
}

void frmQuadForm::applyPress(const kestrova::QuadPress& press) {
    // Comes with the press that starts a solution: the boxes take the solver's own form of the
    // numbers, and Refresh becomes available as the way back.
    if (press.coefficients) {
        for (int i = 0; i < 3; ++i)
            writeBox(i, (*press.coefficients)[i]);
        // The solution has begun: no other problem until Refresh.
        Command1.setEnabled(false);
        Command[1].setEnabled(true);
        Label14.setVisible(true);
        stepTitleLabel(1).setVisible(true);
    }
    switch (press.outcome) {
    case QuadOutcome::Step:
        stepTitleLabel(press.step).setVisible(true);
        // Step 6 has no equation to show; its line holds the roots.
        stepLineLabel(press.step).setCaption(press.step < 6 ? press.equation : press.roots);
        break;
    case QuadOutcome::ZeroRoot:
        // The equation and its root stand as the first two steps.
        stepTitleLabel(2).setVisible(true);
        stepLineLabel(1).setCaption(press.equation);
        stepLineLabel(2).setCaption(press.roots);
        break;
    case QuadOutcome::Formula:
    // Both endings put their whole text in Label15, which lies over the empty step lines.
    case QuadOutcome::NoRealRoots:
        Label15.setVisible(true);
        Label15.setCaption(press.answer);
        break;
    default:
        break;
    }
    // The optional fields mean "change this"; one without a value leaves the control as it stands.
    if (press.explanation) Label1.setCaption(*press.explanation);
    if (press.coefficientsFixed)
        for (int i = 0; i < 3; ++i)
            box(i).setLocked(true);
    if (press.nextCaption) Command[0].setCaption(*press.nextCaption);
    // Has to come after the writeBox calls above, since they run validate, which sets the same
    // button.
    if (press.nextEnabled) Command[0].setEnabled(*press.nextEnabled);
}

void frmQuadForm::placeDescription() {
    // Leaves 100 twips at the sides and the bottom and 300 at the top for the frame's caption. A
    // frame height of 5625 gives the label 5225.
    Label1.Move(100, 300, Frame3.Width() - 200, Frame3.Height() - 400);
    Frame3.Refresh();
}

void frmQuadForm::graphPress(const kestrova::QuadPress& press) {
    Label1.setCaption(QString());
    Command[0].setEnabled(false);

    // The animations start from the design geometry whatever state the frames are in, so no run of
    // graph presses and Refreshes can drift them.
    Frame3.setTag(kestrova::signedText(float(kFrame3Height)));
    // From 5625 the height falls by 20 a pass and stops at 2825, the last value not below 2812.
    for (int h = whole(Frame3.Height()); h >= whole(kFrame3Height / 2); h -= int(kAnimationStep)) {
        Frame3.setHeight(h);
        placeDescription();
    }
    // A tag that is not blank tells refresh that the graph has been opened, and holds the position
    // the frame slides back to.
    Frame4.setTag(kestrova::signedText(float(kFrame4Top)));
    Frame4.setHeight(kFrame4Height);
    const int from = whole(kestrova::readStrict(Frame3.Tag()) + Frame3.Top());
    // Frame3 now ends at 120 + 2825 = 2945, so Frame4 stops 200 below it, at 3145. It starts from
    // 120 + 5625 = 5745, where Frame3 ended before it shrank.
    const int to = whole(Frame3.Height() + Frame3.Top() + 200);
    for (int t = from; t >= to; t -= int(kAnimationStep)) {
        Frame4.setTop(t);
        // Grows by as much as the top rises, so the lower edge stays still while the frame opens.
        Frame4.setHeight(Frame4.Height() + kAnimationStep);
        Frame4.Refresh();
    }
    // The loop's 131 passes leave a height of 348 + 2620 = 2968. This sets 6255 - 3145 = 3110, so
    // that the frame ends level with frame1.
    Frame4.setHeight(frame1.Top() + frame1.Height() - Frame4.Top());
    // The graph ends 50 twips plus the height of Label17 above the frame's lower edge, which is
    // exactly where the next line puts that label.
    graph.Move(50, 300, Frame4.Width() - 100, Frame4.Height() - 350 - Label17.Height());
    Label17.setTop(Frame4.Height() - Label17.Height() - 50);
    Frame4.Refresh();

    if (press.explanation) Label1.setCaption(*press.explanation);
    // Drawn after the last Move, when the picture box has its final size.
    if (press.graph) kestrova::drawParabola(graph, *press.graph, kestrova::ZeroLabel::First);
    graph.Refresh();
    Frame4.Refresh();
}

void frmQuadForm::refresh() {
    solver_.refresh();
    Class1::QuadStep = solver_.step();
    Command[0].setCaption(kestrova::QuadSolver::startCaption());
    for (int i = 0; i < 3; ++i)
        box(i).setLocked(false);
    Label14.setVisible(false);
    for (int step = 1; step <= 6; ++step) {
        stepTitleLabel(step).setVisible(false);
        stepLineLabel(step).setCaption(QString());
    }
    Label15.setCaption(QString());
    Label15.setVisible(false);
    Command[1].setEnabled(false);
    Command[0].setEnabled(true);
    Command1.setEnabled(true);
    for (int i = 0; i < 3; ++i)
        writeBox(i, QString(QChar(u'a' + i)));

    // The graph frame goes back down and the description grows back, then both stand exactly at
    // their design geometry with the graph out of sight below the frame's caption.
    if (!kestrova::trimBlanks(Frame4.Tag()).isEmpty()) {
        const int to = whole(kestrova::readLeading(kestrova::trimBlanks(Frame4.Tag())));
        for (int t = whole(Frame4.Top()); t <= to; t += int(kAnimationStep)) {
            Frame4.setTop(t);
            Frame4.setHeight(std::max(kFrame4Height, Frame4.Height() - kAnimationStep));
            Frame4.Refresh();
        }
    }
    Frame4.Move(Frame4.Left(), kFrame4Top, Frame4.Width(), kFrame4Height);
    graph.Move(kGraphRect.left, kGraphRect.top, kGraphRect.width, kGraphRect.height);
    Label17.setTop(kLabel17Top);
    Frame4.Refresh();
    if (!kestrova::trimBlanks(Frame3.Tag()).isEmpty()) {
        const int to = whole(kestrova::readLeading(kestrova::trimBlanks(Frame3.Tag())));
        for (int h = whole(Frame3.Height()); h <= to; h += int(kAnimationStep)) {
            Frame3.setHeight(h);
            placeDescription();
        }
    }
    Frame3.setHeight(kFrame3Height);
    placeDescription();

    Label1.setCaption(kestrova::QuadSolver::refreshDescription());
    graph.Cls();
    setHeight(Command[0].Top() + Command[0].Height() + 400);
}

// ---- random problems and the graph click ----------------------------------------------------------

void frmQuadForm::Command1_Click() {
    Class1::Randomize();
    const kestrova::QuadRandomProblem problem = solver_.randomProblem([] { return Class1::Rnd(); });
    Class1::TipMessage += problem.tips;
    for (int i = 0; i < 3; ++i)
        writeBox(i, problem.boxTexts[i]);
}

void frmQuadForm::graph_Click() {
    // Nothing is handed over: the chart finds this window visible and reads the boxes and Label9
    // itself. Being modal, it keeps them from being edited meanwhile.
    frmChart->Show(ui::vbModal);
}
