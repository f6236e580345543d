#include "windows/solvers/frmVariation.h"

#include "core/shell/NumberText.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmQuad.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>
#include <array>
#include <cmath>

ui::FormHandle<frmVariationForm> frmVariation;

namespace {

using kestrova::GivenValue;
using kestrova::VariationOutcome;
using kestrova::VariationRefusal;
using kestrova::VariationSolver;

const QString kStartCaption = QStringLiteral("Start Solving");
const QString kTableCaption = QStringLiteral("Solve");

const QString kProportional = QString(QChar(0x221D));
const QColor kDescriptionBack(224, 224, 224);
const QStringList kPowers = {QStringLiteral("0.5"), QStringLiteral("0.33"), QStringLiteral("1"),
                             QStringLiteral("2"), QStringLiteral("3")};
constexpr int kPowerOne = 2; // the entry "1"
constexpr double kGridFontSize = 10.2;

ui::FontSpec times(double size, bool bold = false) {
    return {QStringLiteral("Times New Roman"), size, bold};
}
ui::FontSpec sans(double size, bool bold = false) {
    return {QStringLiteral("MS Sans Serif"), size, bold};
}

// The letters of the variation and the formulas.
ui::Label::Design letters(const char* caption, bool visible = true) {
    // The runs of spaces in the captions are part of the layout: they set where the second letter
    // falls, and Form_Load measures the caption to place signs, exponents and bars around it.
    return {
        .caption = QString::fromUtf8(caption), .transparent = true, .visible = visible, .font = times(14)};
}
ui::Label::Design sign() {
    return {.caption = kProportional, .transparent = true, .font = times(14)};
}
// The lines each step writes.
ui::Label::Design stepLine(bool wrap = false) {
    return {.caption = {}, .wordWrap = wrap, .transparent = true, .font = times(12, true)};
}
ui::Label::Design denominator() {
    return {.caption = {}, .transparent = true, .font = times(12, true)};
}
ui::Label::Design explanation() {
    return {
        .caption = {}, .wordWrap = true, .border = true, .backColor = kDescriptionBack, .font = times(12)};
}
ui::TextBox::Design valueBox(int tabIndex, bool visible = true) {
    // At most four characters go into a box. Boxes made with visible false wait until the solver
    // reaches the step that asks for a new value.
    return {.text = {}, .maxLength = 4, .visible = visible, .font = times(12), .tabIndex = tabIndex};
}
ui::ComboBox::Design powerList(ui::ComboBox::Style style, int tabIndex) {
    return {.style = style, .font = sans(8.25), .tabIndex = tabIndex};
}
ui::Line::Design bar(double x1, double y, double x2) {
    // Both ends share one y, so the bar is level. It starts hidden, and the apply methods show it
    // when there is a fraction to draw.
    return {.x1 = x1, .y1 = y, .x2 = x2, .y2 = y, .visible = false};
}

// The width of a text in the control's font, in twips.
double textTwips(const ui::Control& control, const QString& text) {
    // With no widget there is no font to measure, so the width counts as zero and callers place
    // things at the left edge plus their fixed margins.
    if (!control.widget()) return 0;
    return QFontMetricsF(control.widget()->font()).horizontalAdvance(text) * ui::Screen::TwipsPerPixelX();
}

// A fraction written into a line: the bar spans the numerator (what follows `prefix` in the line) or
// the denominator below it, whichever is wider, and the denominator starts where the numerator does.
void placeFraction(ui::Label& line, const QString& prefix, const QString& numerator, ui::Line& bar,
                   ui::Label& under) {
    const double left = line.Left() + textTwips(line, prefix);
    const double width = std::max(textTwips(line, numerator), textTwips(under, under.Caption()));
    bar.setEnds(left, bar.Y1(), left + width, bar.Y2());
    under.setLeft(left);
}

// What each step line says before its number.
const QString kKPrefix = QStringLiteral("k   =   ");
const QString kEquationPrefix = QStringLiteral("x   =   ");

// The message for a refused press.
QString refusalText(const kestrova::VariationPress& r) {
    const QString variable = r.refusalVariable == GivenValue::X ? QStringLiteral("x") : QStringLiteral("y");
    const QString otherVariable =
        r.refusalVariable == GivenValue::X ? QStringLiteral("y") : QStringLiteral("x");
    switch (r.refusal) {
    case VariationRefusal::None:
        break;
    case VariationRefusal::NegativeUnderFraction:
        return QStringLiteral(
            "A negative number cannot be raised to the power 0.5 or 0.33. Please enter values "
            "of x and y that are not negative, or choose a whole power.");
    case VariationRefusal::OutOfRange:
        return QStringLiteral("The values are too large or too small to be worked out here. Please enter "
                              "smaller values or smaller powers.");
    case VariationRefusal::ZeroY:
        return QStringLiteral(
            "The value of y must not be 0, because k is found by dividing by y to its power. "
            "Please enter a value of y other than 0.");
    case VariationRefusal::ZeroK:
        return QStringLiteral(
            "Here k is 0, so x is 0 for every y and y cannot be found from x. Please enter a "
            "value of y instead.");
    case VariationRefusal::NotOneValue:
        return QStringLiteral("Please enter the value of only one variable, either x or y");
    case VariationRefusal::PowerNotNumber:
        return QStringLiteral(
            "The powers of x and y must be numbers. Please choose a power from the list, or "
            "type a number such as 2 or 0.5.");
    case VariationRefusal::ZeroPower:
        return QStringLiteral("The power of x or y cannot be zero, because a number to the power zero is 1. "
                              "Please choose another power.");
    case VariationRefusal::KTooSmall:
        return QStringLiteral(
            "The value of k comes out as 0 (below 0.00005), so x and y do not vary inversely. "
            "Please enter values of x and y other than 0.");
    case VariationRefusal::ZeroGiven:
        return QStringLiteral(
                   "The value of %1 must not be 0, because k is divided by it. Please enter a value "
                   "of %1 other than 0.")
            .arg(variable);
    case VariationRefusal::ResultTooSmall:
        return QStringLiteral("The value of %1 comes out smaller than 0.00005, too small to be shown here. "
                              "Please enter a smaller value of %2.")
            .arg(variable, otherVariable);
    case VariationRefusal::NoRealValue:
        return QStringLiteral("There is no real value of %1 for this value. Please enter another value.")
            .arg(variable);
    }
    return {};
}

} // namespace

frmVariationForm::frmVariationForm()
    : ui::Form("frmVariation", {.caption = QStringLiteral("Variation Solver"),
                                .clientWidth = 10908,
                                .clientHeight = 7548,
                                .border = ui::BorderStyle::FixedSingle,
                                .minButton = false,
                                .maxButton = false,
                                .centred = true}),
      SSTab1(this, {120, 120, 10692, 6612},
             {.captions = {QStringLiteral("Direct Variation"), QStringLiteral("Inverse Variation"),
                           QStringLiteral("Determination of variation")},
              .tab = 0,
              .font = sans(9.75, true),
              .tabIndex = 0}),
      // ---- tab 0 ----
      Frame5(&SSTab1.page(0), {240, 360, 3135, 6132},
             {.caption = QStringLiteral("Solution"), .font = times(12, true)}),
      Label2(&Frame5, {120, 720, 2760, 480}, letters("x                         y")),
      Label1(&Frame5, {1080, 720, 360, 480}, sign()), TextBox1(&Frame5, {120, 1320, 855, 420}, valueBox(1)),
      Dxp(&Frame5, {360, 360, 720, 315}, powerList(ui::ComboBox::Style::DropDownList, 2)),
      Label13(&Frame5, {1200, 1320, 360, 420}, sign()),
      TextBox3(&Frame5, {1800, 1320, 855, 420}, valueBox(3)),
      Dyp(&Frame5, {2280, 360, 720, 315}, powerList(ui::ComboBox::Style::DropDownList, 4)),
      Label9(&Frame5, {120, 2040, 2895, 600}, stepLine(true)),
      Labelk1(&Frame5, {120, 2760, 2895, 360}, stepLine()), dash3(&Frame5, bar(780, 3150, 1560)),
      labelk2(&Frame5, {780, 3180, 2160, 360}, denominator()),
      Labelk11(&Frame5, {120, 3600, 2895, 360}, stepLine()), dash4(&Frame5, bar(780, 3990, 1560)),
      labelk22(&Frame5, {780, 4020, 2160, 360}, denominator()),
      TextBox5(&Frame5, {120, 4560, 855, 420}, valueBox(5, false)),
      TextBox6(&Frame5, {1800, 4560, 855, 420}, valueBox(6, false)),
      Label12(&Frame5, {120, 5160, 2895, 720}, stepLine(true)),
      Frame6(&SSTab1.page(0), {3480, 360, 3000, 6132},
             {.caption = QStringLiteral("Formula"), .font = times(12, true)}),
      formula1(&Frame6, {120, 720, 2760, 480}, letters("x                        y")),
      Label4(&Frame6, {1080, 720, 360, 480}, sign()),
      formula2(&Frame6, {120, 1320, 2760, 480}, letters("x      =       ky", false)),
      formula3(&Frame6, {120, 2040, 2760, 480}, letters("k      =       x", false)),
      dash1(&Frame6, bar(1200, 2520, 1700)), formula33(&Frame6, {1200, 2560, 600, 480}, letters("y", false)),
      formula5(&Frame6, {120, 3600, 2760, 480}, letters("")),
      valx(&Frame6, {120, 4560, 2760, 480}, letters("")), dash2(&Frame6, bar(1200, 5040, 1700)),
      valy(&Frame6, {1200, 5080, 600, 480}, letters("k", false)),
      Frame4(&SSTab1.page(0), {6600, 360, 3960, 6132},
             {.caption = QStringLiteral("Description"), .font = times(12, true)}),
      description(&Frame4, {120, 360, 3720, 5640}, explanation()),
      // ---- tab 1 ----
      Isolution(&SSTab1.page(1), {120, 360, 3252, 6012},
                {.caption = QStringLiteral("Solution"), .font = times(12, true)}),
      Label5(&Isolution, {120, 720, 2760, 480}, letters("X                         1")),
      Label6(&Isolution, {1080, 720, 360, 480}, sign()),
      Line1(&Isolution, {.x1 = 2000, .y1 = 1200, .x2 = 2300, .y2 = 1200}),
      Label7(&Isolution, {2000, 1230, 600, 480}, letters("Y")),
      IText1(&Isolution, {120, 1920, 855, 420}, valueBox(7)),
      Ixp(&Isolution, {360, 360, 720, 315}, powerList(ui::ComboBox::Style::DropDownCombo, 8)),
      IText2(&Isolution, {1800, 1920, 855, 420}, valueBox(9)),
      Iyp(&Isolution, {2280, 1140, 720, 315}, powerList(ui::ComboBox::Style::DropDownCombo, 10)),
      Ilabel1(&Isolution, {120, 2640, 3012, 420}, stepLine()),
      Ilabel2(&Isolution, {120, 3240, 3012, 420}, stepLine()),
      Ixval(&Isolution, {120, 3960, 855, 420}, valueBox(11, false)),
      Iyval(&Isolution, {1800, 3960, 855, 420}, valueBox(12, false)),
      Ilabel3(&Isolution, {120, 4680, 3012, 420}, stepLine()),
      Frame2(&SSTab1.page(1), {3480, 360, 3000, 6012},
             {.caption = QStringLiteral("Formula"), .font = times(12, true)}),
      Idlabel1(&Frame2, {120, 720, 2760, 480}, letters("K             =         XY", false)),
      Idlabel2(&Frame2, {120, 1440, 2760, 480}, letters("Equation of Variation", false)),
      Idlabel3(&Frame2, {120, 2520, 1320, 480}, letters("")),
      IdlabelN(&Frame2, {1440, 2220, 720, 480}, letters("")), Line3(&Frame2, bar(1440, 2700, 2160)),
      IdlabelD(&Frame2, {1440, 2730, 720, 480}, letters("")),
      Idescription(&SSTab1.page(1), {6600, 360, 3960, 6012},
                   {.caption = QStringLiteral("Description"), .font = times(12, true)}),
      DescriptionInv(&Idescription, {120, 360, 3720, 5520}, explanation()),
      // ---- tab 2 ----
      table(&SSTab1.page(2), {120, 360, 10452, 852},
            {.rows = 3, .cols = 8, .font = times(kGridFontSize), .tabIndex = 13}),
      // A smaller caption than the other frames': the label inside starts higher.
      Frame1(&SSTab1.page(2), {120, 1320, 10332, 3132},
             {.caption = QStringLiteral("Description"), .font = times(10, true)}),
      VarType1(&Frame1, {120, 240, 10092, 2772}, explanation()),
      // ---- the shared buttons ----
      Command1(this, {240, 6960, 2412, 492},
               {.caption = kStartCaption, .customPointer = true, .font = times(10), .tabIndex = 14}),
      Command2(
          this, {4560, 6960, 2412, 492},
          {.caption = QStringLiteral("&Refresh"), .customPointer = true, .font = times(10), .tabIndex = 15}),
      Command3(
          this, {8280, 6960, 2412, 492},
          {.caption = QStringLiteral("E&xit"), .customPointer = true, .font = times(10), .tabIndex = 16}) {
    SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    TextBox1.Change = [this] { TextBox1_Change(); };
    TextBox3.Change = [this] { TextBox3_Change(); };
    IText1.Change = [this] { IText1_Change(); };
    IText2.Change = [this] { IText2_Change(); };
    TextBox5.Change = [this] { TextBox5_Change(); };
    TextBox6.Change = [this] { TextBox6_Change(); };
    Ixval.Change = [this] { Ixval_Change(); };
    Iyval.Change = [this] { Iyval_Change(); };
    TextBox1.KeyPress = [this](int& k) { TextBox1_KeyPress(k); };
    TextBox3.KeyPress = [this](int& k) { TextBox3_KeyPress(k); };
    TextBox5.KeyPress = [this](int& k) { TextBox5_KeyPress(k); };
    TextBox6.KeyPress = [this](int& k) { TextBox6_KeyPress(k); };
    IText1.KeyPress = [this](int& k) { IText1_KeyPress(k); };
    table.KeyPress = [this](int& k) { table_KeyPress(k); };
}

void frmVariationForm::Form_Load() {
    for (ui::ComboBox* list : {&Dxp, &Dyp, &Ixp, &Iyp}) {
        list->Clear();
        for (const QString& power : kPowers)
            list->AddItem(power);
    }
    // The exponents sit just right of their letters, the signs halfway between the letters, the
    // fraction bars under the letter they divide; all measured in the fonts the letters have here.
    const auto place = [](ui::Control& c, double left) { c.setLeft(left); };
    place(Dxp, Label2.Left() + textTwips(Label2, QStringLiteral("x")) + 60);
    place(Dyp, Label2.Left() + textTwips(Label2, Label2.Caption()) + 60);
    place(Label1,
          Label2.Left() + (textTwips(Label2, Label2.Caption()) - textTwips(Label1, kProportional)) / 2);
    place(Label13,
          TextBox1.Left() + TextBox1.Width() +
              (TextBox3.Left() - TextBox1.Left() - TextBox1.Width() - textTwips(Label13, kProportional)) / 2);
    place(Label4,
          formula1.Left() + (textTwips(formula1, formula1.Caption()) - textTwips(Label4, kProportional)) / 2);
    place(Label6,
          Label5.Left() + (textTwips(Label5, Label5.Caption()) - textTwips(Label6, kProportional)) / 2);
    place(Ixp, Label5.Left() + textTwips(Label5, QStringLiteral("X")) + 60);
    {
        // "1" over "Y": the bar spans the wider of the two.
        const double oneLeft = Label5.Left() + textTwips(Label5, Label5.Caption().chopped(1));
        const double oneRight = Label5.Left() + textTwips(Label5, Label5.Caption());
        const double yWidth = textTwips(Label7, QStringLiteral("Y"));
        const double middle = (oneLeft + oneRight) / 2;
        const double half = std::max(oneRight - oneLeft, yWidth) / 2 + 60;
        Line1.setEnds(middle - half, Line1.Y1(), middle + half, Line1.Y2());
        Label7.setLeft(middle - yWidth / 2);
        place(Iyp, middle + yWidth / 2 + 60);
    }
    const auto overLast = [](ui::Label& over, ui::Line& bar, ui::Label& under) {
        const double left = over.Left() + textTwips(over, over.Caption().chopped(1)) - 60;
        const double right = over.Left() + textTwips(over, over.Caption()) + 60;
        bar.setEnds(left, bar.Y1(), right, bar.Y2());
        under.Move(left, under.Top(), right - left, under.Height());
    };
    overLast(formula3, dash1, formula33);
    valx.setCaption(QStringLiteral("y      =      x"));
    overLast(valx, dash2, valy);
    valx.setCaption(QString());
    for (ui::Label* centred : {&formula33, &valy})
        centred->setAlignment(ui::Alignment::Center);

    table.setColWidth(0, kFixedColWidthTwips);
    for (int c = 1; c <= 7; ++c)
        table.setColWidth(c, designColWidth());
    // The row labels "X" and "Y" are bold.
    if (QTableView* view = table.view())
        view->verticalHeader()->setFont(ui::toQFont(times(kGridFontSize, true), view->font()));

    Command2_Click();
    SSTab1.setTab(0);
    // Touching frmQuad's buttons loads that window, hidden.
    Command1.setMouseIcon(frmQuad->Command[0].MouseIcon());
    Command2.setMouseIcon(frmQuad->Command[1].MouseIcon());
    Command3.setMouseIcon(frmQuad->Command[2].MouseIcon());
}

// ---- the buttons ---------------------------------------------------------------------------------

void frmVariationForm::Command1_Click() {
    switch (SSTab1.Tab()) {
    case 0:
        applyDirect(solver_.pressDirect(
            {TextBox1.Text(), TextBox3.Text(), Dxp.Text(), Dyp.Text(), TextBox5.Text(), TextBox6.Text()}));
        break;
    case 1:
        applyInverse(solver_.pressInverse(
            {IText1.Text(), IText2.Text(), Ixp.Text(), Iyp.Text(), Ixval.Text(), Iyval.Text()}));
        break;
    default:
        applyTable(solver_.pressTable(tableTexts()));
        break;
    }
}

void frmVariationForm::Command2_Click() {
    int progress = 0;
    const auto fault = ui::trapNumberedFaults([&] {
        description.setCaption(VariationSolver::directHelp());
        DescriptionInv.setCaption(VariationSolver::inverseHelp());
        VarType1.setCaption(VariationSolver::tableHelp());
        resetDirectTab();
        Command1.setCaption(kStartCaption);
        Command1.setEnabled(false);
        Command2.setEnabled(false);
        resetInverseTab();
        resetGrid(progress);
    });
    if (fault)
        ui::MsgBox(QStringLiteral("Error occured in object ") + ui::App::Title() +
                   QStringLiteral(" of type: ") + fault->text + QStringLiteral(" number: ") +
                   kestrova::signedText(std::int32_t(fault->number)) + QStringLiteral(" On line:") +
                   kestrova::signedText(std::int32_t(progress)));
}

void frmVariationForm::Command3_Click() {
    Unload();
}

void frmVariationForm::SSTab1_Click(int) {
    Command2_Click();
    Command1.setCaption(SSTab1.Tab() == 2 ? kTableCaption : kStartCaption);
}

// ---- the reset -----------------------------------------------------------------------------------

void frmVariationForm::resetDirectTab() {
    for (ui::Label* l : {&Label9, &Labelk1, &Label12})
        l->setCaption(QString());
    TextBox1.setText(QString());
    TextBox3.setText(QString());
    for (ui::ComboBox* list : {&Dxp, &Dyp}) {
        list->setLocked(false);
        list->setListIndex(kPowerOne);
    }
    TextBox5.setVisible(false);
    TextBox6.setVisible(false);
    // There is one solver for the whole window, so this also ends a run on the inverse tab.
    // resetInverseTab does not repeat it and relies on being called afterwards.
    solver_.reset();
    TextBox5.setText(QString());
    TextBox6.setText(QString());
    formula1.setVisible(true);
    // The element type is spelled out because the list mixes labels and lines, from which a common
    // pointer type cannot be deduced.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&formula2, &formula3, &formula33, &dash1,
                                                              &dash2, &dash3, &dash4, &valy})
        c->setVisible(false);
    for (ui::Label* l : {&labelk2, &Labelk11, &labelk22, &formula5, &valx})
        l->setCaption(QString());
    for (ui::TextBox* box : {&TextBox1, &TextBox3, &TextBox5, &TextBox6})
        box->setLocked(false);
}

// Clears the second tab and hides the boxes for the new values. The solver's own state has already
// been cleared by resetDirectTab, which Command2_Click runs first.
void frmVariationForm::resetInverseTab() {
    for (ui::Label* l : {&Ilabel1, &Ilabel2, &Ilabel3})
        l->setCaption(QString());
    for (ui::TextBox* box : {&Ixval, &Iyval}) {
        box->setText(QString());
        box->setVisible(false);
    }
    Ixp.setListIndex(kPowerOne);
    Iyp.setListIndex(kPowerOne);
    Idlabel1.setVisible(false);
    Idlabel2.setVisible(false);
    for (ui::Label* l : {&Idlabel3, &IdlabelN, &IdlabelD})
        l->setCaption(QString());
    Line3.setVisible(false);
    IText1.setText(QString());
    IText2.setText(QString());
}

// ---- applying a step -----------------------------------------------------------------------------

void frmVariationForm::showRefusal(const kestrova::VariationPress& press) {
    if (press.refusal != VariationRefusal::None)
        ui::MsgBox(refusalText(press), ui::vbCritical, QStringLiteral("Invalid input"));
}

void frmVariationForm::showNextCaption(int step, int lastStep) {
    if (step < lastStep) Command1.setCaption(QStringLiteral("Proceed to step %1").arg(step + 1));
}

void frmVariationForm::applyDirect(const kestrova::VariationPress& r) {
    if (r.outcome == VariationOutcome::Refused) {
        showRefusal(r);
        return;
    }
    if (r.outcome == VariationOutcome::Step) {
        switch (r.step) {
        case 1:
            Label9.setCaption(r.xPowered + QStringLiteral("  =  ") + r.yPowered + QStringLiteral("k"));
            formula2.setVisible(true);
            break;
        case 2:
            Labelk1.setCaption(kKPrefix + r.kNumerator);
            if (!r.kDenominator.isEmpty()) {
                dash3.setVisible(true);
                labelk2.setCaption(r.kDenominator);
                placeFraction(Labelk1, kKPrefix, r.kNumerator, dash3, labelk2);
            }
            formula3.setVisible(true);
            dash1.setVisible(true);
            formula33.setVisible(true);
            break;
        case 3:
            if (!r.kDenominator.isEmpty()) {
                Labelk11.setCaption(kEquationPrefix + r.kNumerator + QStringLiteral("   y"));
                dash4.setVisible(true);
                labelk22.setVisible(true);
                labelk22.setCaption(r.kDenominator);
                placeFraction(Labelk11, kEquationPrefix, r.kNumerator, dash4, labelk22);
            } else {
                Labelk11.setCaption(QStringLiteral("x   =  ") + r.kNumerator + QStringLiteral("y"));
            }
            formula5.setCaption(QStringLiteral("x   =   ky"));
            break;
        case 4:
            TextBox5.setVisible(true);
            TextBox6.setVisible(true);
            break;
        default:
            if (r.given == GivenValue::X) {
                Label12.setCaption(QStringLiteral("y = ") + r.result);
                valx.setCaption(QStringLiteral("y      =      x"));
                valy.setVisible(true);
                dash2.setVisible(true);
            } else if (r.given == GivenValue::Y) {
                Label12.setCaption(QStringLiteral("x = ") + r.result);
                valx.setCaption(QStringLiteral("x      =         ky"));
            }
            break;
        }
        if (r.lockInputs) {
            for (ui::TextBox* box : {&TextBox1, &TextBox3})
                box->setLocked(true);
            Dxp.setLocked(true);
            Dyp.setLocked(true);
        }
        if (r.lockNewValues) {
            TextBox5.setLocked(true);
            TextBox6.setLocked(true);
        }
        showNextCaption(r.step, VariationSolver::kDirectSteps);
        if (!r.explanation.isEmpty()) description.setCaption(r.explanation);
        if (r.enableRefresh) Command2.setEnabled(true);
    }
    if (r.stepEnabled) Command1.setEnabled(*r.stepEnabled);
    if (r.askNewValue) TextBox5.SetFocus();
    showRefusal(r);
}

void frmVariationForm::applyInverse(const kestrova::VariationPress& r) {
    if (r.outcome == VariationOutcome::Refused) {
        showRefusal(r);
        return;
    }
    if (r.outcome != VariationOutcome::Step) return;
    if (r.enableRefresh) Command2.setEnabled(true);
    switch (r.step) {
    case 1:
        Ilabel1.setCaption(QStringLiteral("K    =    ") + r.k);
        Idlabel1.setVisible(true);
        break;
    case 2:
        Ilabel2.setCaption(QStringLiteral("XY    =    ") + r.k);
        Idlabel2.setVisible(true);
        break;
    case 3:
        Ixval.setVisible(true);
        Iyval.setVisible(true);
        Ixval.SetFocus();
        break;
    default: {
        const bool xGiven = r.given == GivenValue::X;
        const QString resultCaption = xGiven ? QStringLiteral("Y    =    ") : QStringLiteral("X    =    ");
        Ilabel3.setCaption(resultCaption + r.result);
        Idlabel3.setCaption(resultCaption);
        IdlabelN.setCaption(QStringLiteral("K"));
        IdlabelD.setCaption(xGiven ? QStringLiteral("X") : QStringLiteral("Y"));
        Line3.setVisible(true);
        break;
    }
    }
    if (r.stepEnabled) Command1.setEnabled(*r.stepEnabled);
    showNextCaption(r.step, VariationSolver::kInverseSteps);
    if (!r.explanation.isEmpty()) DescriptionInv.setCaption(r.explanation);
}

// ---- the boxes -----------------------------------------------------------------------------------

void frmVariationForm::TextBox1_Change() {
    Command1.setEnabled(VariationSolver::inputsValid(TextBox1.Text(), TextBox3.Text()));
}
void frmVariationForm::TextBox3_Change() {
    TextBox1_Change();
}

// The inverse tab's inputs decide the step button until the new values are asked for; from then
// on only the new values do, so a changed x cannot enable a step without a value to work on.
void frmVariationForm::IText1_Change() {
    if (solver_.inverseInputsDecide())
        Command1.setEnabled(VariationSolver::inputsValid(IText1.Text(), IText2.Text()));
}
void frmVariationForm::IText2_Change() {
    IText1_Change();
}

// Once the new-value boxes are in use they alone decide the step button, again judged as a pair.
void frmVariationForm::TextBox5_Change() {
    Command1.setEnabled(VariationSolver::oneNewValue(TextBox5.Text(), TextBox6.Text()));
}
void frmVariationForm::TextBox6_Change() {
    TextBox5_Change();
}
void frmVariationForm::Ixval_Change() {
    Command1.setEnabled(VariationSolver::oneNewValue(Ixval.Text(), Iyval.Text()));
}
void frmVariationForm::Iyval_Change() {
    Ixval_Change();
}

void frmVariationForm::TextBox1_KeyPress(int& KeyAscii) {
    // Once the step has read x and y they are locked, and Enter leaves the y box alone too.
    if (KeyAscii == 13 && !TextBox1.Locked()) TextBox3.setText(QString());
}

void frmVariationForm::TextBox3_KeyPress(int& KeyAscii) {
    // Enter steps on only as the button would: never past a disabled one.
    if (KeyAscii == 13 && Command1.Enabled()) Command1_Click();
}

// Enter steps when the button would allow it and otherwise moves to the other box.
// TextBox6_KeyPress does the same in reverse, so Enter goes back and forth until the entry is
// acceptable.
void frmVariationForm::TextBox5_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    if (Command1.Enabled())
        Command1_Click();
    else
        TextBox6.SetFocus();
}

void frmVariationForm::TextBox6_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    if (Command1.Enabled())
        Command1_Click();
    else
        TextBox5.SetFocus();
}

void frmVariationForm::IText1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) IText2.SetFocus();
}

void frmVariationForm::table_KeyPress(int& KeyAscii) {
    if (table.Row() >= 1 && table.Col() >= 1) {
        const QString text = table.Text();
        const QString edited = VariationSolver::typedIntoCell(text, KeyAscii);
        if (edited != text) {
            table.setText(edited);
            fitTableColumns();
        }
    }
    const kestrova::TableButtons buttons = VariationSolver::tableButtons(tableTexts());
    Command1.setEnabled(buttons.solve);
    Command2.setEnabled(buttons.refresh);
}
