#include "windows/plotting/frmTricon.h"

#include "core/shell/NumberText.h"
#include "core/shell/ScopedValue.h"
#include "ui/runtime/Runtime.h"

#include <QFontMetricsF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

ui::FormHandle<frmTriconForm> frmTricon;

namespace {

namespace tricon = kestrova::tricon;

const ui::FontSpec kStepsFont{QStringLiteral("MS Sans Serif"), 9.6};

// Read as Draw and the constructions read them: blanks trimmed, then the leading number.
double readBox(const ui::TextBox& box) {
    return kestrova::readLeading(kestrova::trimBlanks(box.Text()));
}

struct ModelTexts {
    const char* p1;
    const char* p2;
    const char* p3;
};
// The order is that of the option buttons: 0, 1 and 2 index this table, and model_Click derives
// its three flags from the same numbers.
constexpr ModelTexts kModelTexts[3] = {
    {"Angle", "Side", "Angle"},
    {"Side", "Angle", "Side"},
    {"Side", "Side", "Side"},
};

} // namespace

frmTriconForm::frmTriconForm()
    : ui::Form("frmTricon", {.caption = QStringLiteral("Dialog Caption"),
                             .clientWidth = 12216,
                             .clientHeight = 8856,
                             .border = ui::BorderStyle::FixedSingle,
                             .minButton = false,
                             .maxButton = false,
                             .centred = true}),
      lblTricon(this, {3360, -48, 2952, 408},
                {.caption = QStringLiteral("Triangle Constructor"),
                 .autoSize = true,
                 .transparent = true,
                 .font = {QStringLiteral("Times New Roman"), 18}}),
      frame1(this, {0, 360, 1920, 3732}, {.caption = QStringLiteral("Select Model")}),
      Label1(&frame1, {120, 240, 1704, 1932},
             {.caption =
                  QStringLiteral("Please select the type of model of triangle to construct depending on the "
                                 "data provided in the problem. All three parameters in the options below "
                                 "must be adjacent to each other."),
              .wordWrap = true}),
      model{{{&frame1,
              {120, 2280, 1692, 192},
              {.caption = QStringLiteral("Angle - Side - Angle"), .value = true, .tabIndex = 12}},
             {&frame1,
              {144, 2880, 1692, 192},
              {.caption = QStringLiteral("Side - Angle - Side"), .tabIndex = 11}},
             {&frame1,
              {132, 3432, 1692, 192},
              {.caption = QStringLiteral("Side - Side - Side"), .tabIndex = 10}}}},
      Frame2(this, {0, 4080, 1932, 3372}, {.caption = QStringLiteral("Enter Data")}),
      Label3(&Frame2, {120, 240, 1692, 972},
             {.caption =
                  QStringLiteral("Please enter the values of the required parameters to draw the triangle. "
                                 "Then Press 'Draw' to start drawing."),
              .wordWrap = true}),
      p1(&Frame2, {120, 1320, 1692, 252}, {.caption = QStringLiteral("Angle")}),
      t1(&Frame2, {120, 1560, 1692, 288}, {.tabIndex = 0}),
      p2(&Frame2, {120, 2040, 1692, 252}, {.caption = QStringLiteral("Side")}),
      t2(&Frame2, {120, 2280, 1692, 288}, {.tabIndex = 1}),
      p3(&Frame2, {120, 2760, 1692, 252}, {.caption = QStringLiteral("Angle")}),
      t3(&Frame2, {120, 3000, 1692, 288}, {.tabIndex = 2}),
      Command1(this, {48, 7536, 1896, 564},
               {.caption = QStringLiteral("&Draw"), .isDefault = true, .tabIndex = 4}),
      Command2(this, {48, 8172, 1896, 600},
               {.caption = QStringLiteral("E&xit"), .cancel = true, .tabIndex = 14}),
      DrawingBoard(this, {2040, 360, 8016, 8244}, {.backColor = Qt::white, .tabStop = true, .tabIndex = 13}),
      Label4(this, {2040, 8628, 960, 192}, {.caption = QStringLiteral("Draw Speed:"), .transparent = true}),
      Slider1(this, {3048, 8604, 7008, 240},
              {.min = 1, .max = 150, .value = 145, .smallChange = 1, .largeChange = 5, .tabIndex = 3}),
      Frame3(this, {10092, 0, 2112, 8820}, {.caption = QStringLiteral("Instructions")}),
      lblDescription(&Frame3, {48, 240, 2028, 8544},
                     {.wordWrap = true, .transparent = true, .font = kStepsFont}) {
    // Attached after the controls are built, so the first option's preset value does not run
    // model_Click during construction. Form_Load sees to that instead.
    for (int i = 0; i < 3; ++i)
        model[i].Click = [this, i] { model_Click(i); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmTriconForm::Form_Load() {
    Pi = tricon::pi();
    // The longest option caption sets one size for all three.
    QWidget* first = model[0].widget();
    const int indicator =
        first->sizeHint().width() - int(QFontMetricsF(first->font()).horizontalAdvance(model[0].Caption()));
    ui::fitCaption(model[0], model[0].Caption(), model[0].Width(), indicator);
    for (int i = 1; i < 3; ++i)
        model[i].setFont(model[0].Font());
    ui::fitCaption(Label4, Label4.Caption(), Label4.Width());
    ui::fitWrappedCaption(Label1, Label1.Caption());
    ui::fitWrappedCaption(Label3, Label3.Caption());
    model[0].setValue(true); // raises model_Click(0)
    // The window opens in the first box with its "0" selected, as Tab leaves it, so that the first
    // value typed replaces it.
    t1.SetFocus();
    t1.setSelStart(0);
    t1.setSelLength(int(t1.Text().size()));
    // The scheduling priority is left as it is: raising it needs privileges and would starve the
    // desktop, and a lowered one could not be raised again.
}

void frmTriconForm::model_Click(int Index) {
    const ModelTexts& texts = kModelTexts[Index];
    p1.setCaption(QString::fromLatin1(texts.p1));
    p2.setCaption(QString::fromLatin1(texts.p2));
    p3.setCaption(QString::fromLatin1(texts.p3));
    // Exactly one of the three flags is true afterwards.
    ModelIsASA = Index == 0;
    ModelIsSAS = Index == 1;
    ModelIsSSS = Index == 2;
    // Zeros in all boxes keep values meant for another model from being drawn. Command1_Click does
    // nothing while any box reads as 0.
    const QString zero = kestrova::bareText(std::int16_t(0));
    t1.setText(zero);
    t2.setText(zero);
    t3.setText(zero);
}

void frmTriconForm::Command1_Click() {
    if (readBox(t1) == 0 || readBox(t2) == 0 || readBox(t3) == 0) return;
    // A close during the construction unwinds it at its next pause; the window closes after it.
    ui::Wait::run(*this, [this](ui::Wait& wait) {
        const kestrova::ScopedValue<ui::Wait*> waiting(wait_, &wait);
        const LockedWhileDrawing lock(*this);
        if (ModelIsSAS)
            DrawSideAngleSide();
        else if (ModelIsASA)
            DrawAngleSideAngle();
        else if (ModelIsSSS)
            DrawSideSideSide();
    });
}

void frmTriconForm::Command2_Click() {
    Unload();
}

frmTriconForm::LockedWhileDrawing::LockedWhileDrawing(frmTriconForm& form) : form_(form) {
    set(false);
}
frmTriconForm::LockedWhileDrawing::~LockedWhileDrawing() {
    set(true);
}
void frmTriconForm::LockedWhileDrawing::set(bool enabled) {
    form_.Command1.setEnabled(enabled);
    for (ui::OptionButton& option : form_.model)
        option.setEnabled(enabled);
}

void frmTriconForm::DrawDelay(double w) {
    wait_->pause(pace_.pauseSeconds(Slider1.Max(), Slider1.Value(), w));
}

// ---- drawing helpers ----

double frmTriconForm::cosd(double degrees) const {
    return std::cos(degrees * Pi / 180);
}
double frmTriconForm::sind(double degrees) const {
    return std::sin(degrees * Pi / 180);
}

void frmTriconForm::WriteLabel(double x, double y, const QString& text, const QColor& pen) {
    // The dot only places the pen; the text is always in the foreground colour.
    DrawingBoard.PSet(x, y, pen);
    DrawingBoard.Print(text);
}

void frmTriconForm::writeA() {
    // Half the text's width is taken off so that the letter is centred on its point.
    WriteLabel(-DrawingBoard.TextWidth(QStringLiteral("A")) / 2, 0, QStringLiteral("A"));
}
void frmTriconForm::writeB(double AB) {
    WriteLabel(AB - DrawingBoard.TextWidth(QStringLiteral("B")) / 2, 0, QStringLiteral("B"));
}
void frmTriconForm::writeC(double Cx, double Cy) {
    const QString c = QStringLiteral("C");
    WriteLabel(Cx - DrawingBoard.TextWidth(c) / 2, Cy - DrawingBoard.TextHeight(c), c);
}

void frmTriconForm::arc(double x, double y, double radius, double fromDegrees, double toDegrees) {
    // Puts the smaller angle first, so callers may pass the two in either order.
    if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
    DrawingBoard.Circle(x, y, radius, QColor(), tricon::arcAngle(fromDegrees), tricon::arcAngle(toDegrees));
}

double frmTriconForm::labelShare() const {
    // A line of text and a little room, as a part of the board's shorter side; the ratio is the
    // same in any scale.
    const double text = std::abs(DrawingBoard.TextHeight(QStringLiteral("A")));
    // Absolute values, because a scale can run backwards and give negative sizes. With text 200
    // high on a board of 8016 by 8244 the share is 1.25 * 200 / 8016, about 0.031. A board without
    // size gives 0 instead of a division by zero.
    const double side = std::min(std::abs(DrawingBoard.ScaleWidth()), std::abs(DrawingBoard.ScaleHeight()));
    return side > 0 ? 1.25 * text / side : 0;
}

void frmTriconForm::showSteps(const QString& steps) {
    // Very long number texts need a smaller font to stay inside the panel; the next text starts
    // again from the design's.
    lblDescription.setFont(kStepsFont);
    lblDescription.setCaption(steps);
    ui::fitWrappedCaption(lblDescription, steps);
}

// From here on the board is measured in the plan's units, with A at (0, 0) and B at (AB, 0). The
// drawing calls of the constructions rely on it.
void frmTriconForm::startBoard(const tricon::Plan& plan) {
    const tricon::Window& w = plan.window;
    DrawingBoard.Scale(w.left, w.top, w.right, w.bottom);
}

namespace {
// A triangle that turns out flat is an error; a fault of the data is a warning.
int refusalStyle(const tricon::Refusal& refusal) {
    return refusal.kind == tricon::RefusalKind::NoHeight ? ui::vbCritical : ui::vbExclamation;
}
} // namespace

bool frmTriconForm::startWithSteps(const tricon::Plan& plan) {
    // The steps come before the checks: a refused run shows them beside the old drawing.
    showSteps(plan.steps);
    if (plan.refusal) {
        ui::MsgBox(plan.refusal->text, refusalStyle(*plan.refusal));
        return false;
    }
    DrawingBoard.Cls();
    startBoard(plan);
    writeA();
    return true;
}

void frmTriconForm::growBase(const tricon::Plan& plan, double weight) {
    SweepPos = tricon::run(plan.ab, [&](double pos) {
        DrawingBoard.Line(0, 0, pos, 0);
        DrawDelay(weight);
        return true;
    });
}

void frmTriconForm::sweepArmAtA(const tricon::Plan& plan, const tricon::Loop& arm, double length,
                                double radius, double arcPast, double weight) {
    auto& board = DrawingBoard;
    tricon::run(arm, [&](double t) {
        board.Line(0, 0, length * cosd(t), length * sind(t));
        arc(0, 0, radius, 0, t + arcPast);
        board.Line(0, 0, plan.AB, 0);
        DrawDelay(weight);
        board.Line(0, 0, length * cosd(t), length * sind(t), Qt::white);
        return true;
    });
}

// ---- the constructions ----

namespace {

bool segmentMeetsRect(QPointF a, QPointF b, const QRectF& r) {
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// The angle at A, written again while the arm at B sweeps, since the arm's eraser may cross it.
// Printed text is smoothed at its edges: printed over itself it grows darker and a pixel wider, as
// if two copies stood a pixel apart. So each rewrite goes onto its box made white again, never on
// or below AB's row, where the letters and the length hang.
class RewrittenLabel {
public:
    RewrittenLabel(ui::PictureBox& board, double x, double y, const QString& text) : board_(board) {
        const QPointF at = board.unitsToPixels(x, y);
        const QSizeF size = board.unitsToPixelSize(board.TextWidth(text), board.TextHeight(text));
        const QPointF corner = board.unitsToPixels(board.ScaleLeft() + board.ScaleWidth(),
                                                   board.ScaleTop() + board.ScaleHeight());
        if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || !std::isfinite(size.width()) ||
            !std::isfinite(size.height()) || std::abs(at.x()) > 1e6 || std::abs(at.y()) > 1e6)
            return;
        // The print's own corner, with room for the smoothing around its letters.
        const int left = int(std::floor(at.x() + 1e-9)), top = int(std::floor(at.y() + 1e-9));
        QRect box(QPoint(left - 2, top - 2),
                  QPoint(left + int(std::ceil(size.width())) + 2, top + int(std::ceil(size.height())) + 2));
        box.setBottom(std::min(box.bottom(), board.pixelOf(0, 0).y() - 1));
        box_ = box & QRect(0, 0, int(std::lround(corner.x())), int(std::lround(corner.y())));
    }
    bool crossedBy(double x1, double y1, double x2, double y2) const {
        return !box_.isEmpty() && segmentMeetsRect(board_.unitsToPixels(x1, y1), board_.unitsToPixels(x2, y2),
                                                   QRectF(box_).adjusted(-1, -1, 2, 2));
    }
    void whiten() const {
        if (box_.isEmpty()) return;
        const double from = board_.pixelsToUnits(box_.left() + 0.5, 0).x();
        const double to = board_.pixelsToUnits(box_.right() + 0.5, 0).x();
        for (int row = box_.top(); row <= box_.bottom(); ++row) {
            const double y = board_.pixelsToUnits(0, row + 0.5).y();
            board_.Line(from, y, to, y, Qt::white);
        }
    }

private:
    ui::PictureBox& board_;
    QRect box_;
};

} // namespace

void frmTriconForm::DrawAngleSideAngle() {
    const tricon::AsaPlan p = tricon::planAngleSideAngle(readBox(t1), readBox(t2), readBox(t3), labelShare());
    if (!startWithSteps(p)) return;
    pace_ = tricon::Pace(tricon::pausesOf(p));
    auto& board = DrawingBoard;
    const double AB = p.AB, A = p.A, AC = p.AC, BC = p.BC, Cx = p.Cx, Cy = p.Cy;
    growBase(p, 1);
    writeB(AB);
    WriteLabel((SweepPos - board.TextWidth(p.abText)) / 2, 0, p.abText, QColor());
    DrawDelay(10);

    sweepArmAtA(p, p.armA, p.L, 0.1 * AC, 0.0001, 0.5);
    const double aX = 0.12 * AC * cosd(2 * A / 3), aY = 0.12 * AC * sind(2 * A / 3);
    board.Line(0, 0, p.L * cosd(A), p.L * sind(A));
    arc(0, 0, 0.1 * AC, 0, A);
    WriteLabel(aX, aY, p.aText);
    DrawDelay(10);

    // Rewritten with the foreground pen at the first pass and after every pass whose eraser
    // crossed it, before the pass draws its lines and arcs over it.
    const RewrittenLabel aLabel(board, aX, aY, p.aText);
    bool scratched = true;
    auto rewriteA = [&] {
        aLabel.whiten();
        WriteLabel(aX, aY, p.aText, QColor());
        scratched = false;
    };
    const double t = tricon::run(p.armB, [&](double t) {
        if (scratched) rewriteA();
        board.Line(AB, 0, AB + p.L2 * cosd(t), p.L2 * sind(t));
        arc(AB, 0, 0.1 * BC, t - 0.0001, 180);
        arc(0, 0, 0.1 * AC, 0, A);
        board.Line(0, 0, AB, 0);
        board.Line(0, 0, Cx, Cy);
        DrawDelay(0.5);
        board.Line(AB, 0, AB + p.L2 * cosd(t), p.L2 * sind(t), Qt::white);
        scratched = aLabel.crossedBy(AB, 0, AB + p.L2 * cosd(t), p.L2 * sind(t));
        return true;
    });
    if (scratched) {
        rewriteA();
        arc(0, 0, 0.1 * AC, 0, A);
        board.Line(0, 0, AB, 0);
        board.Line(0, 0, Cx, Cy);
    }
    board.Line(AB, 0, AB + p.L2 * cosd(t), p.L2 * sind(t));
    const double u = (180 - p.Bprime) / 2 + p.Bprime;
    WriteLabel(AB + 0.18 * BC * cosd(u), 0.18 * BC * sind(u), p.bText);
    writeC(Cx, Cy);
}

void frmTriconForm::DrawSideAngleSide() {
    const tricon::SasPlan p = tricon::planSideAngleSide(readBox(t1), readBox(t2), readBox(t3), labelShare());
    if (!startWithSteps(p)) return;
    pace_ = tricon::Pace(tricon::pausesOf(p));
    auto& board = DrawingBoard;
    const double AB = p.AB, A = p.A, AC = p.AC, Cx = p.Cx, Cy = p.Cy;
    growBase(p, 1);
    WriteLabel((SweepPos - board.TextWidth(p.abText)) / 2, 0, p.abText);
    writeB(AB);
    DrawDelay(100);

    sweepArmAtA(p, p.armA, p.L, 0.15 * AC, 0.01, 1);
    board.Line(0, 0, p.L * cosd(A), p.L * sind(A));
    WriteLabel(0.2 * AC * cosd(2 * A / 3), 0.2 * AC * sind(2 * A / 3), p.aText);

    tricon::run(p.compass, [&](double t) {
        board.PSet(AC * cosd(t), AC * sind(t));
        DrawDelay(1);
        return true;
    });
    WriteLabel(Cx / 2, Cy / 2, p.acText);

    const double dx = (Cx - AB) / 1000, dy = Cy / 1000;
    board.PSet(AB, 0);
    double x = AB, y = 0;
    SweepPos = tricon::run(p.bc, [&](double) {
        x += dx;
        y += dy;
        board.LineTo(x, y);
        DrawDelay(2);
        return true;
    });
    writeC(Cx, Cy);
}

void frmTriconForm::DrawSideSideSide() {
    const tricon::SssPlan p = tricon::planSideSideSide(readBox(t1), readBox(t2), readBox(t3), labelShare());
    if (p.refusal && !p.refusal->afterClear) {
        ui::MsgBox(p.refusal->text, refusalStyle(*p.refusal));
        return;
    }
    DrawingBoard.Cls();
    if (p.refusal) {
        ui::MsgBox(p.refusal->text, refusalStyle(*p.refusal));
        return;
    }
    startBoard(p);
    showSteps(p.steps);
    pace_ = tricon::Pace(tricon::pausesOf(p));
    auto& board = DrawingBoard;
    const double AB = p.AB, AC = p.AC, BC = p.BC, Cx = p.Cx, Cy = p.Cy;
    writeA();
    growBase(p, 2);
    writeB(AB);
    tricon::run(p.arcA, [&](double t) {
        board.PSet(AC * cosd(t), AC * sind(t));
        DrawDelay(0.8);
        return true;
    });
    tricon::run(p.arcB, [&](double t) {
        board.PSet(AB + BC * cosd(t), BC * sind(t));
        DrawDelay(0.8);
        return true;
    });
    writeC(Cx, Cy);

    auto side = [&](double fromX, double dx, double dy) {
        double x = fromX, y = 0;
        SweepPos = tricon::run(p.sides, [&](double) {
            x += dx;
            y += dy;
            board.Line(fromX, 0, x, y);
            DrawDelay(1);
            return true;
        });
    };
    side(0, Cx / 1000, Cy / 1000);
    side(AB, (Cx - AB) / 1000, Cy / 1000);
    board.Line(0, 0, Cx, Cy);
    board.Line(AB, 0, Cx, Cy);
}
