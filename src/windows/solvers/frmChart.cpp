#include "windows/solvers/frmChart.h"

#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/solvers/QuadSteps.h"
#include "ui/runtime/AppObjects.h"
#include "windows/solvers/ParabolaDrawing.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmSimEq.h"

#include <cmath>

ui::FormHandle<frmChartForm> frmChart;

namespace {

using kestrova::bareText;
using kestrova::readLeading;
using kestrova::signedText;

const QString NL = QStringLiteral("\r\n");
const ui::FontSpec kTitleFont{QStringLiteral("Times New Roman"), 12, true};

// Points and line ends go to the surface in single precision.
double single(double v) {
    return double(float(v));
}

} // namespace

frmChartForm::frmChartForm()
    : ui::Form("frmChart", {.caption = {},
                            .clientWidth = 7452,
                            .clientHeight = 7440,
                            .border = ui::BorderStyle::FixedSingle,
                            .controlBox = false,
                            .centred = true,
                            .icon = {}}),
      Label1(this, {0, 0, 7452, 612},
             {.caption = QStringLiteral("Enlarged graph of the equation:"),
              .backColor = QColor(128, 255, 255),
              .font = kTitleFont}),
      graph(this, {0, 600, 7452, 6852}, {.backColor = Qt::white}),
      Command1(this, {6000, 240, 1332, 372}, {.caption = QStringLiteral("&Close"), .tabIndex = 0}) {
    Command1.Click = [this] { Command1_Click(); };
}

void frmChartForm::Form_Activate() {
    // Once per showing: coming back to the window from a message box or another program must not
    // draw a second time over the first.
    if (drawnGeneration_ == loadGeneration()) return;
    drawnGeneration_ = loadGeneration();
    // Asking whether a window is visible loads it when it is not loaded.
    if (frmQuad->Visible()) DrawQuadraticGraph();
    if (frmSimEq->Visible()) DrawLinesGraph();
}

void frmChartForm::Command1_Click() {
    graph.Cls();
    Unload();
}

void frmChartForm::DrawQuadraticGraph() {
    const double a = readLeading(frmQuad->Text1.Text());
    const double b = readLeading(frmQuad->Text2.Text());
    const double c = readLeading(frmQuad->Text3.Text());
    const kestrova::QuadGraph g = kestrova::QuadSolver::graphOf(a, b, c);
    kestrova::drawParabola(graph, g, kestrova::ZeroLabel::Last);
    QString title = QStringLiteral("Enlarged graph of the equation: ") + frmQuad->Label9.Caption();
    // The boxes may have been edited after an answer by formula.
    if (a == 0)
        title += NL + QStringLiteral("With a = 0 this is not a quadratic equation, so no parabola is drawn.");
    else if (!g.drawable)
        title += NL + QStringLiteral("This equation has no real roots, so its parabola is not drawn.");
    setTitle(title);
}

void frmChartForm::DrawLinesGraph() {
    frmSimEqForm& s = *frmSimEq;
    // The lines are the equations the solver solved, whose boxes it read as whole numbers ("2.5" as
    // 2): so they cross at its solution. The title quotes the boxes as typed.
    const double a1 = s.solved.a1, b1 = s.solved.b1, c1 = s.solved.c1;
    const double a2 = s.solved.a2, b2 = s.solved.b2, c2 = s.solved.c2;
    const double x0 = s.sx, y0 = s.sy;
    const double left = x0 - 5, right = x0 + 5, bottom = y0 - 5, top = y0 + 5;

    // y grows upwards, the solution in the centre.
    graph.Scale(single(left), single(top), single(right), single(bottom));
    const QColor red(255, 0, 0), black(0, 0, 0);
    graph.Line(single(left), single(y0), single(right), single(y0), red);
    graph.Line(single(x0), single(bottom), single(x0), single(top), red);

    // Each line across the width (solved for Y) and across the height (solved for X). A line with
    // no Y has no form across the width, and one with no X none across the height: the other form
    // draws it, vertical or horizontal.
    const auto overX = [&](double a, double b, double c) {
        if (b != 0)
            graph.Line(single(left), single((c - a * left) / b), single(right), single((c - a * right) / b),
                       black);
    };
    const auto overY = [&](double a, double b, double c) {
        if (a != 0)
            graph.Line(single((c - b * bottom) / a), single(bottom), single((c - b * top) / a), single(top),
                       black);
    };
    overX(a1, b1, c1);
    overX(a2, b2, c2);
    overY(a1, b1, c1);
    overY(a2, b2, c2);

    graph.setCurrentX(single(x0));
    graph.setCurrentY(single(y0));
    graph.Print(QStringLiteral("(") + signedText(kestrova::roundTo(x0, 2)) + QStringLiteral(", ") +
                signedText(kestrova::roundTo(y0, 2)) + QStringLiteral(")"));

    const auto typed = [&](const ui::TextBox& box) { return readLeading(box.Text()); };
    const auto equation = [&](const ui::TextBox& a, const ui::TextBox& b, const ui::TextBox& c) {
        return signedText(typed(a)) + QStringLiteral("x ") + Class1::SignText(typed(b)) +
               signedText(std::abs(typed(b))) + QStringLiteral("y = ") + bareText(typed(c));
    };
    setTitle(QStringLiteral("Graph of the equations:") + NL + QStringLiteral("(1) ") +
             equation(s.Text1, s.Text2, s.Text3) + QStringLiteral("   (2) ") +
             equation(s.Text4, s.Text5, s.Text6));
}

// The title keeps its design font unless a line would run under the Close button or the lines
// would not fit in the band: then the font is made just small enough to show all of it.
void frmChartForm::setTitle(const QString& title) {
    Label1.setFont(kTitleFont);
    Label1.setCaption(title);
    if (!Label1.widget()) return;
    const QStringList lines = QString(title).replace(NL, QStringLiteral("\n")).split(QLatin1Char('\n'));
    const double roomX = ui::twipsToPixelsX(Command1.Left()) - 4, roomY = ui::twipsToPixelsY(Label1.Height());
    ui::shrinkFontUntil(
        Label1, [&](const QFontMetricsF& m) { return ui::linesFit(m, lines, roomX, roomY); }, 5);
}
