#include "windows/plotting/frmStats.h"

#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/shell/Random.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmQuad.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

ui::FormHandle<frmStatsForm> frmStats;

namespace {

using kestrova::stats::ClassRow;
using kestrova::stats::FreqRow;
using kestrova::stats::Problem;

// A raw-data element that is no number is an error; everything else the checks find is a warning.
int refusalStyle(Problem problem) {
    return problem == Problem::NotANumber || problem == Problem::ExtraPoint ? ui::vbCritical
                                                                            : ui::vbExclamation;
}

const QString kIntro = QStringLiteral(
    " In order to use the Statistics module, you must first provide data on which it can work on. It may be "
    "in "
    "the form of Raw numerical data which can then be arranged in a table, or it may be provided in tabular "
    "form "
    "as a frequency table. The tabular data is more organised and easier to work on. Then you may select "
    "operations to be perfored on the data such as generating different types of diagrams, graphs, charts, "
    "etc.");
const QString kRawHelp = QStringLiteral(
    "Please enter the data in the following box. You may enter the individual numbers seperated by commas or "
    "spaces. Then click on 'Validate' to check whether the data has  been entered properly.");
const QString kClassHelp = QStringLiteral("In order for this Raw Data to be converted into a frequency table "
                                          "for further operations, you must specify "
                                          "class boundaries in the table given below. If none are given, "
                                          "then an ungrouped frequency table is created");
const QString kTableHelp = QStringLiteral(
    "Please enter your data in the following table provided for you. Please enter the class lower and upper "
    "limits in the respective coloumns. Then enter the frequency for that class. Then click on 'Fill Table' "
    "to "
    "automatically fill in the remaining coloumns of the table and verify the entries and scan for errors or "
    "wrong entries.");
const QString kOperationsHelp = QStringLiteral(
    "Once the software has verified the data you have entered, it will now let you perform the following "
    "operations on the data. The output of the following operations will appear in the output box given "
    "above.");

// Headings and widths are parallel arrays indexed by grid column. Column 0 carries the row numbers
// and has no heading. The array sizes must stay equal to the column counts that the two reset
// handlers set, since those loops index both arrays.
const std::array<const char*, 3> kClassHeaders{"", "Lower Class Limit", "Upper Class Limit"};
const std::array<double, 3> kClassWidths{500, 2000, 2000};
const std::array<const char*, 7> kFreqHeaders{
    "",          "Class Lower Limit",        "Class Upper Limit",       "Class Mark",
    "Frequency", "Cumulative frequency (<)", "Cumulative frequency (>)"};
const std::array<double, 7> kFreqWidths{300, 1500, 1500, 1000, 1000, 1850, 1850};

ui::FontSpec sans(double size, bool bold = false) {
    return {QStringLiteral("MS Sans Serif"), size, bold};
}

ui::Label::Design wrapped(const QString& caption) {
    return {.caption = caption, .wordWrap = true};
}

QString rowNumber(int row) {
    return kestrova::signedText(std::int32_t(row));
}

// A small picture of a bar chart for the title bar.
QIcon statsIcon() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    const int heights[] = {12, 22, 16, 27};
    // Each bar is 6 wide and starts 7 after the one before it, which leaves a gap of 1. Its top is
    // 30 less its height, so the bars share the base y = 30: the last one, i = 3, starts at x = 24
    // and runs from y = 3 down to 30.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(ui::chartColor(i + 1));
        p.drawRect(3 + i * 7, 30 - heights[i], 6, heights[i]);
    }
    // The axis is drawn after the bars so that it lies over their feet.
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(1, 30, 31, 30);
    return QIcon(picture);
}

} // namespace

// The controls are built in the order in which the class declares them, whatever the order of this
// list. A parent therefore has to be declared before its children: frame1 before SSTab1, and
// SSTab1 before the controls on its pages. Moving a member in the header can break this.
frmStatsForm::frmStatsForm()
    : ui::Form("frmStats", {.caption = QStringLiteral("Statistical Module"),
                            .clientWidth = 12216,
                            .clientHeight = 8868,
                            .border = ui::BorderStyle::FixedDialog,
                            .minButton = false,
                            .maxButton = false,
                            .centred = true}),
      Label1(this, {120, 120, 12012, 612}, wrapped(kIntro)),
      frame1(this, {120, 840, 5412, 7932}, {.caption = QStringLiteral("Data :")}),
      Label2(&frame1, {120, 240, 2832, 192},
             {.caption = QStringLiteral("Please select the type of data provided:"), .autoSize = true}),
      SSTab1(
          &frame1, {120, 480, 5172, 7332},
          {.captions = {QStringLiteral("Raw Numerical Data"), QStringLiteral("Frequency Tables")}, .tab = 1}),
      Label3(&SSTab1.page(0), {120, 360, 4932, 732}, wrapped(kRawHelp)),
      txtRawData(&SSTab1.page(0), {120, 1080, 4932, 3252},
                 {.multiLine = true,
                  .verticalScrollBar = true,
                  .font = {QStringLiteral("Times New Roman"), 12},
                  .tabIndex = 0}),
      Label5(&SSTab1.page(0), {120, 4320, 4932, 732}, wrapped(kClassHelp)),
      ClassTable(&SSTab1.page(0), {120, 5160, 4932, 1572},
                 {.rows = 2, .cols = 3, .font = sans(7.8), .tabIndex = 1}),
      btnReset1(&SSTab1.page(0), {120, 6840, 1572, 372}, {.caption = QStringLiteral("Reset"), .tabIndex = 2}),
      Command6(&SSTab1.page(0), {1800, 6840, 1572, 372},
               {.caption = QStringLiteral("Generate Data"), .wordWrap = true, .tabIndex = 3}),
      Command1(&SSTab1.page(0), {3480, 6840, 1572, 372},
               {.caption = QStringLiteral("Validate"), .tabIndex = 4}),
      Label4(&SSTab1.page(1), {120, 360, 4932, 1032}, wrapped(kTableHelp)),
      FreqTable(&SSTab1.page(1), {120, 1320, 4932, 5172},
                {.rows = 2, .cols = 7, .font = sans(7.8), .tabIndex = 5}),
      btnReset2(&SSTab1.page(1), {120, 6600, 1332, 612}, {.caption = QStringLiteral("Reset"), .tabIndex = 6}),
      Command3(&SSTab1.page(1), {1680, 6600, 1452, 612},
               {.caption = QStringLiteral("Fill Table"), .tabIndex = 7}),
      Command2(&SSTab1.page(1), {3360, 6600, 1692, 612},
               {.caption = QStringLiteral("Generate table from Raw Numerical Data"),
                .wordWrap = true,
                .tabIndex = 8}),
      Frame2(this, {5628, 828, 6492, 5772}, {.border = false}),
      Chart(&Frame2, {216, 144, 6228, 5352}, {.font = sans(7.8)}),
      RotationUpDown(&Frame2, {0, 120, 240, 5412},
                     {.orientation = ui::Slider::Orientation::Vertical,
                      .min = 0,
                      .max = 90,
                      .value = 30,
                      .smallChange = 1,
                      .largeChange = 5,
                      .tabIndex = 17}),
      RotationLeftRight(&Frame2, {240, 5520, 6252, 252},
                        {.orientation = ui::Slider::Orientation::Horizontal,
                         .min = 0,
                         .max = 360,
                         .value = 60,
                         .smallChange = 1,
                         .largeChange = 5,
                         .tabIndex = 16}),
      Command4(&Frame2, {0, 5520, 252, 252},
               {.caption = QStringLiteral("+"), .font = sans(7.8, true), .toolTip = {}, .tabIndex = 18}),
      Frame3(this, {5640, 6720, 6492, 2052}, {.caption = QStringLiteral("Operations:")}),
      Label6(&Frame3, {120, 240, 6252, 612}, wrapped(kOperationsHelp)),
      cmdPieChart(&Frame3, {120, 840, 1692, 492}, {.caption = QStringLiteral("Pie Chart"), .tabIndex = 9}),
      cmdBarChart(&Frame3, {120, 1440, 1692, 492}, {.caption = QStringLiteral("Bar Chart"), .tabIndex = 10}),
      cmdHistogram(&Frame3, {2040, 840, 1452, 492}, {.caption = QStringLiteral("Histogram"), .tabIndex = 11}),
      cmdFrequencyPolygon(&Frame3, {2040, 1440, 1452, 492},
                          {.caption = QStringLiteral("Frequency Polygon"), .wordWrap = true, .tabIndex = 12}),
      ChartType{{{&Frame3,
                  {3840, 840, 1452, 372},
                  {.caption = QStringLiteral("2 - Dimensional"), .value = true, .tabIndex = 13}},
                 {&Frame3,
                  {3840, 1560, 1452, 252},
                  {.caption = QStringLiteral("3 - Dimensional"), .tabIndex = 14}}}},
      CloseMe(&Frame3, {5520, 840, 852, 1092}, {.caption = QStringLiteral("Close"), .tabIndex = 15}) {
    // The handlers are attached once every control exists, so the values given at construction
    // cannot reach a handler that uses a control not yet built.
    btnReset1.Click = [this] { btnReset1_Click(); };
    btnReset2.Click = [this] { btnReset2_Click(); };
    CloseMe.Click = [this] { CloseMe_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    txtRawData.Change = [this] { txtRawData_Change(); };
    ClassTable.KeyPress = [this](int& k) { ClassTable_KeyPress(k); };
    ClassTable.LostFocus = [this] { TidyClassRows(); };
    FreqTable.KeyPress = [this](int& k) { FreqTable_KeyPress(k); };
    FreqTable.EnterCell = [this] { FreqTable_EnterCell(); };
    cmdBarChart.Click = [this] { cmdBarChart_Click(); };
    cmdPieChart.Click = [this] { cmdPieChart_Click(); };
    cmdHistogram.Click = [this] { cmdHistogram_Click(); };
    cmdFrequencyPolygon.Click = [this] { cmdFrequencyPolygon_Click(); };
    // The index is captured by value, so each option button keeps its own number after the loop
    // has ended.
    for (int i = 0; i < 2; ++i)
        ChartType[size_t(i)].Click = [this, i] { ChartType_Click(i); };
    // The three events of a slider share one handler. It reads the current value and ignores which
    // event came, so two events for one movement just set the same angle twice.
    for (auto* event : {&RotationLeftRight.Click, &RotationLeftRight.Scroll, &RotationLeftRight.Change})
        *event = [this] { RotationLeftRight_Moved(); };
    for (auto* event : {&RotationUpDown.Click, &RotationUpDown.Scroll, &RotationUpDown.Change})
        *event = [this] { RotationUpDown_Moved(); };
}

void frmStatsForm::Form_Load() {
    // Drawn once: Qt caches an icon's copies by picture, a new drawing at each load adds more.
    static const QIcon* icon = new QIcon(statsIcon());
    if (QWidget* w = window()) w->setWindowIcon(*icon);
    fitTexts();
    btnReset1_Click();
    btnReset2_Click();
    // Reading the picture loads the quadratic solver hidden. The button keeps the usual pointer.
    CloseMe.setMouseIcon(frmQuad->Command[2].MouseIcon());
}

void frmStatsForm::fitTexts() {
    // Label4 is left out here because the height it may use is not that of its own box; it is
    // fitted separately below.
    for (ui::Label* label : {&Label1, &Label3, &Label5, &Label6})
        ui::fitWrappedCaption(*label, label->Caption());
    // The frequency grid's top edge lies over the foot of its instructions.
    if (QWidget* w = Label4.widget()) {
        // The usable height is the distance between the two top edges. By the design values that
        // is 1320 - 360 = 960 twips, less than the label's own 1032.
        const double room = ui::twipsToPixelsY(FreqTable.Top() - Label4.Top());
        ui::shrinkFontUntil(Label4, [&](const QFontMetricsF& m) {
            // The very tall rectangle puts no limit on the height, so the result is the full
            // height of the caption wrapped at the label's width. The font shrinks until that
            // height fits the room.
            return m.boundingRect(QRectF(0, 0, w->width(), 1e6), Qt::TextWordWrap, Label4.Caption())
                       .height() <= room;
        });
    }
    for (ui::OptionButton& option : ChartType) {
        QWidget* w = option.widget();
        if (!w) continue;
        // This is the width the caption cannot have: the round mark, the gap beside it and 4
        // pixels to spare.
        const int mark = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                         w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) + 4;
        ui::fitCaption(option, option.Caption(), option.Width(), mark);
    }
}

// ---- grids ----

std::vector<ClassRow> frmStatsForm::classRows() const {
    // Starts at row 1 to skip the headings. A grid with nothing but its heading row gives an empty
    // vector.
    std::vector<ClassRow> rows;
    for (int r = 1; r < ClassTable.Rows(); ++r)
        rows.push_back({ClassTable.TextMatrix(r, 1), ClassTable.TextMatrix(r, 2)});
    return rows;
}

void frmStatsForm::writeClassRows(const std::vector<ClassRow>& rows) {
    // Redrawing is off while the cells are replaced, so a half-written grid is not painted. It
    // must be switched on again at the end, and an early return added in between would leave the
    // grid frozen.
    ClassTable.setRedraw(false);
    // One more than the vector's size, for the heading row. The grid grows or shrinks with the
    // vector, so rows dropped by the tidying disappear here.
    ClassTable.setRows(int(rows.size()) + 1);
    for (int r = 1; r <= int(rows.size()); ++r) {
        ClassTable.setTextMatrix(r, 0, rowNumber(r));
        ClassTable.setTextMatrix(r, 1, rows[size_t(r - 1)].lower);
        ClassTable.setTextMatrix(r, 2, rows[size_t(r - 1)].upper);
    }
    ClassTable.setRedraw(true);
}

std::vector<FreqRow> frmStatsForm::freqRows() const {
    std::vector<FreqRow> rows;
    // The six texts fill FreqRow in the order of its fields, so that order must match grid columns
    // 1 to 6. writeFreqRows spells out the same order by name, and the two have to change
    // together.
    for (int r = 1; r < FreqTable.Rows(); ++r)
        rows.push_back({FreqTable.TextMatrix(r, 1), FreqTable.TextMatrix(r, 2), FreqTable.TextMatrix(r, 3),
                        FreqTable.TextMatrix(r, 4), FreqTable.TextMatrix(r, 5), FreqTable.TextMatrix(r, 6)});
    return rows;
}

void frmStatsForm::writeFreqRows(const std::vector<FreqRow>& rows) {
    FreqTable.setRedraw(false);
    FreqTable.setRows(int(rows.size()) + 1);
    for (int r = 1; r <= int(rows.size()); ++r) {
        const FreqRow& row = rows[size_t(r - 1)];
        FreqTable.setTextMatrix(r, 0, rowNumber(r));
        // Pointers to the fields in column order let one loop write columns 1 to 6 without copying
        // the texts. Entry c - 1 belongs to column c.
        const std::array<const QString*, 6> cells{&row.lower,     &row.upper,           &row.mark,
                                                  &row.frequency, &row.cumulativeBelow, &row.cumulativeAbove};
        for (int c = 1; c <= 6; ++c)
            FreqTable.setTextMatrix(r, c, *cells[size_t(c - 1)]);
    }
    FreqTable.setRedraw(true);
}

void frmStatsForm::btnReset1_Click() {
    txtRawData.setText(QString());
    ClassTable.Clear();
    ClassTable.setRows(2);
    ClassTable.setCols(3);
    for (int c = 0; c < 3; ++c) {
        ClassTable.setColWidth(c, kClassWidths[size_t(c)]);
        ClassTable.setTextMatrix(0, c, QString::fromLatin1(kClassHeaders[size_t(c)]));
    }
    for (int r = 1; r < ClassTable.Rows(); ++r)
        ClassTable.setTextMatrix(r, 0, rowNumber(r));
}

void frmStatsForm::btnReset2_Click() {
    FreqTable.Clear();
    FreqTable.setCols(7);
    FreqTable.setRows(2);
    for (int c = 0; c < 7; ++c) {
        FreqTable.setTextMatrix(0, c, QString::fromLatin1(kFreqHeaders[size_t(c)]));
        FreqTable.setColWidth(c, kFreqWidths[size_t(c)]);
    }
    // Two rows are the headings and one empty class, so a single row number is enough.
    FreqTable.setTextMatrix(1, 0, QStringLiteral("1"));
}

void frmStatsForm::CloseMe_Click() {
    Unload();
}

void frmStatsForm::txtRawData_Change() {
    // Validate is switched off after a successful check, and a change to the numbers makes it
    // available again.
    Command1.setEnabled(true);
}

void frmStatsForm::ClassTable_KeyPress(int& KeyAscii) {
    // The key is applied to a copy of the current cell's text, which is stored only if
    // applyCellKey returns true. The tidying that follows runs in either case, because a single
    // key can alter which rows are needed.
    QString text = ClassTable.Text();
    if (kestrova::stats::applyCellKey(text, KeyAscii)) ClassTable.setText(text);
    TidyClassRows();
}

void frmStatsForm::TidyClassRows() {
    // The whole grid is read, adjusted and written back, so the number of rows may differ
    // afterwards. This runs after each key and when the grid loses the focus, and it enables
    // Validate even if no cell changed.
    auto rows = classRows();
    kestrova::stats::tidyClassRows(rows);
    writeClassRows(rows);
    Command1.setEnabled(true);
}

void frmStatsForm::FreqTable_KeyPress(int& KeyAscii) {
    const int col = FreqTable.Col();
    // The limits and the frequency, columns 1, 2 and 4, are typed by the user. The class mark and
    // the cumulative frequencies in columns 3, 5 and 6 are results, so keys pressed there leave
    // the cell alone.
    if (col == 1 || col == 2 || col == 4) {
        QString text = FreqTable.Text();
        if (kestrova::stats::applyCellKey(text, KeyAscii)) FreqTable.setText(text);
    }
    Command3.setEnabled(true);
}

void frmStatsForm::FreqTable_EnterCell() {
    auto rows = freqRows();
    // The current row is passed along so that the tidying can take account of where the user is.
    // Command2_Click also calls this handler directly, to tidy a table it has just generated.
    kestrova::stats::tidyFreqRows(rows, FreqTable.Row());
    writeFreqRows(rows);
    Command3.setEnabled(true);
}

bool frmStatsForm::FillFreqTable() {
    auto rows = freqRows();
    FreqTable.setCol(1);
    const kestrova::stats::Outcome outcome = kestrova::stats::fillFreqTable(rows);
    writeFreqRows(rows);
    if (!outcome.ok) {
        ui::MsgBox(outcome.message, refusalStyle(outcome.problem));
        return false;
    }
    return true;
}

void frmStatsForm::Command3_Click() {
    // Disabled last, because writing to the grid may pass through handlers that enable the button.
    // Typing in the table or entering a cell enables it again.
    if (FillFreqTable()) Command3.setEnabled(false);
}

// ---- raw data ----

bool frmStatsForm::ValidateRawData() {
    auto classes = classRows();
    const bool given = kestrova::stats::classesGiven(classes);
    const kestrova::stats::Validation v = kestrova::stats::validateRawData(txtRawData.Text(), classes);
    if (v.elementsPassed) txtRawData.setText(v.normalised);
    if (v.elementsPassed && given) {
        ClassTable.setCol(1);
        writeClassRows(classes);
    }
    if (!v.outcome.ok) {
        ui::MsgBox(v.outcome.message, refusalStyle(v.outcome.problem));
        return false;
    }
    return true;
}

void frmStatsForm::Command1_Click() {
    // The button is disabled after the validation has returned, because putting the normalised
    // text into the box can raise Change, whose handler enables it.
    if (ValidateRawData()) Command1.setEnabled(false);
}

void frmStatsForm::Command2_Click() {
    // The raw data tab comes to the front first, so that a message about the numbers appears
    // beside them. The table's tab follows only on success, and until then the old table is kept.
    SSTab1.setTab(0);
    if (!ValidateRawData()) return;
    SSTab1.setTab(1);
    btnReset2_Click();
    // Both grid and box are read again after the validation, since it may have replaced their
    // contents. SplitOnCommas thus works on the normalised text, although the user may have
    // separated the numbers by spaces.
    const auto classes = classRows();
    const QStringList elements = Class1::SplitOnCommas(txtRawData.Text());
    // With classes given the numbers are counted into them; without, an ungrouped table is built
    // from the numbers alone.
    auto rows = kestrova::stats::classesGiven(classes) ? kestrova::stats::buildGrouped(elements, classes)
                                                       : kestrova::stats::buildUngrouped(elements);
    writeFreqRows(rows);
    FreqTable_EnterCell();
}

void frmStatsForm::Command6_Click() {
    // The random source is handed in as a function, so generateData does not depend on Class1
    // itself. The generated text replaces whatever the box held.
    txtRawData.setText(kestrova::stats::generateData([] { return Class1::Rnd(); }));
}

// ---- charts ----

void frmStatsForm::drawChart(Drawing drawing) {
    // Each drawing fills and checks the table again, so a chart cannot show cumulative or class
    // values left over from earlier entries. On failure the message has already been shown, and
    // the old chart stays.
    if (!FillFreqTable()) return;
    const int n = FreqTable.Rows() - 1;
    // An empty class mark in the last row also ends the drawing. The test for n comes first
    // because with n = 0 the second test would read the heading row.
    if (n < 1 || FreqTable.TextMatrix(n, 3).isEmpty()) return;
    const auto rows = freqRows();
    const bool pie = drawing == Drawing::Pie;
    // Both helpers take the 1-based class number used by the chart and the grid, and subtract 1
    // for the vector.
    auto label = [&](int i) { return kestrova::stats::classLabel(rows[size_t(i - 1)], pie); };
    auto frequency = [&](int i) { return rows[size_t(i - 1)].frequency; };
    Chart.setRepaint(false);
    switch (drawing) {
    case Drawing::Bar:
    case Drawing::Pie:
        // Each class becomes a column of a single row: three classes give 1 row and 3 columns. The
        // label and data calls act on the current row and column, so these must be selected first.
        Chart.setRowCount(1);
        Chart.setRow(1);
        Chart.setRowLabel(pie ? QStringLiteral("Pie Chart") : QStringLiteral("Bar Chart"));
        Chart.setColumnCount(n);
        for (int i = 1; i <= n; ++i) {
            Chart.setColumn(i);
            Chart.setColumnLabel(label(i));
            Chart.setData(frequency(i));
        }
        break;
    case Drawing::Histogram:
        // Here the layout is turned round: a single column, with one row for each class.
        Chart.setColumnCount(1);
        Chart.setColumn(1);
        Chart.setColumnLabel(QStringLiteral("Histogram"));
        Chart.setRowCount(n);
        for (int i = 1; i <= n; ++i) {
            Chart.setRow(i);
            Chart.setRowLabel(label(i));
            Chart.setData(frequency(i));
        }
        break;
    case Drawing::Polygon:
        // Two extra rows with the value 0 and no label bring the line down to the base at both
        // ends. With n = 4 there are 6 rows: zeros in rows 1 and 6, and the classes in rows 2 to
        // 5.
        Chart.setRowCount(n + 2);
        Chart.setColumnCount(1);
        Chart.setColumn(1);
        Chart.setColumnLabel(QStringLiteral("Frequency Polygon"));
        Chart.setRow(1);
        Chart.setRowLabel(QString());
        Chart.setData(QStringLiteral("0"));
        for (int i = 1; i <= n; ++i) {
            Chart.setRow(i + 1);
            Chart.setRowLabel(label(i));
            Chart.setData(frequency(i));
        }
        Chart.setRow(n + 2);
        Chart.setRowLabel(QString());
        Chart.setData(QStringLiteral("0"));
        break;
    }
    Chart.setShowLegend(true);
    const bool threeD = ChartType[1].Value();
    switch (drawing) {
    case Drawing::Bar:
        Chart.setChartType(threeD ? ui::chart3dBar : ui::chart2dBar);
        break;
    case Drawing::Pie:
        // A pie is drawn flat whichever dimension is selected.
        Chart.setChartType(ui::chart2dPie);
        break;
    case Drawing::Histogram:
        Chart.setChartType(threeD ? ui::chart3dStep : ui::chart2dStep);
        break;
    case Drawing::Polygon:
        Chart.setChartType(threeD ? ui::chart3dLine : ui::chart2dLine);
        break;
    }
    Chart.Refresh();
    Chart.setRepaint(true);
}

void frmStatsForm::cmdBarChart_Click() {
    drawChart(Drawing::Bar);
}
void frmStatsForm::cmdPieChart_Click() {
    drawChart(Drawing::Pie);
}
void frmStatsForm::cmdHistogram_Click() {
    drawChart(Drawing::Histogram);
}
void frmStatsForm::cmdFrequencyPolygon_Click() {
    drawChart(Drawing::Polygon);
}

void frmStatsForm::ChartType_Click(int Index) {
    // Converts the chart already on display without reading the table again. A later drawing looks
    // at the option button itself, so both ways agree.
    const int shown = Chart.ChartType();
    Chart.setChartType(Index == 1 ? ui::ChartData::toThreeD(shown) : ui::ChartData::toTwoD(shown));
}

void frmStatsForm::RotationLeftRight_Moved() {
    Chart.setRotation(float(RotationLeftRight.Value()));
}
void frmStatsForm::RotationUpDown_Moved() {
    Chart.setElevation(float(RotationUpDown.Value()));
}

void frmStatsForm::Command4_Click() {
    // These are the values the sliders were built with. The chart's angles are set in the two
    // Moved handlers, so nothing is sent to the chart from here.
    RotationUpDown.setValue(30);
    RotationLeftRight.setValue(60);
}
