#include "windows/circuits/frmSeries.h"

#include "core/circuits/CircuitMath.h"
#include "core/circuits/DecimalKeyFilter.h"
#include "core/shell/NumberText.h"
#include "core/shell/ScopedValue.h"
#include "windows/circuits/CircuitBoxes.h"

ui::FormHandle<frmSeriesForm> frmSeries;

namespace {

using circuits::fittedOnChange;
using circuits::product;
using circuits::quotient;
using circuits::text;
using circuits::times;
using circuits::Val;
using circuits::writeBox;

// Layout of the drawing, in twips.
constexpr double kTopWire = 1200, kBottomWire = 7880, kLeftWire = 1900, kRightWire = 10300;
// The centres of the boxes above: r1 starts at 4560 and is 1212 wide, so its middle is 5166.
constexpr double kResistanceCentre[3] = {5166, 7206, 9126};
constexpr double kResistanceHalf = 560;
constexpr double kSmallMeterY = 1800, kSmallMeter = 780;
constexpr double kAmmeterY = 3900, kAmmeter = 1000;
constexpr double kVoltmeterX = 6200, kVoltmeterY = 4300, kVoltmeter = 1000;
constexpr double kSlantStartY = 2900;
constexpr double kDetourX = 240, kDetourY = 4600;
// The ring's width is also that of the clickable label, twice the width of the key drawn inside
// it.
constexpr double kKeyX = 4380, kKeyRing = 432, kKey = 216;
constexpr double kCellX = 7560;

circuits::CircuitDrawing drawSeries(ui::Container* window) {
    circuits::CircuitDrawing d(window);
    // Top wire with the three resistances in it, each with its millivoltmeter wired across it.
    double from = kLeftWire;
    // from carries the right end of one resistance to the start of the next wire. The first runs
    // from 4606 to 5726, so the second wire goes from 5726 to 6646, and the wire after the loop
    // closes the gap to the right side.
    for (double centre : kResistanceCentre) {
        const double left = centre - kResistanceHalf, right = centre + kResistanceHalf;
        d.wire(from, kTopWire, left, kTopWire);
        d.resistance(left, right, kTopWire);
        // Down, across and up again; the meter drawn later at the same centre covers the middle of
        // the level part.
        d.path({{left, kTopWire}, {left, kSmallMeterY}, {right, kSmallMeterY}, {right, kTopWire}});
        from = right;
    }
    d.wire(from, kTopWire, kRightWire, kTopWire);
    // Left wire through the milliammeter, round its caption, to the bottom wire.
    d.path({{kLeftWire, kTopWire},
            {kLeftWire, kDetourY},
            {kDetourX, kDetourY},
            {kDetourX, kBottomWire},
            {kRightWire, kBottomWire},
            {kRightWire, kTopWire}});
    // The millivoltmeter across all three, joined to the two ends of the chain.
    d.wire(kLeftWire, kSlantStartY, kVoltmeterX - kVoltmeter / 2, kVoltmeterY);
    // The slanted leads stop at the edges of the meter, 5700 and 6700, so they do not run beneath
    // it.
    d.wire(kRightWire, kSlantStartY, kVoltmeterX + kVoltmeter / 2, kVoltmeterY);
    for (double centre : kResistanceCentre) {
        d.junction(centre - kResistanceHalf, kTopWire);
        d.junction(centre + kResistanceHalf, kTopWire);
    }
    d.junction(kLeftWire, kSlantStartY);
    d.junction(kRightWire, kSlantStartY);

    const ui::FontSpec meterFont = times(18);
    for (double centre : kResistanceCentre)
        d.meter(centre, kSmallMeterY, kSmallMeter, QStringLiteral("mV"), meterFont);
    d.meter(kLeftWire, kAmmeterY, kAmmeter, QStringLiteral("mA"), meterFont);
    d.meter(kVoltmeterX, kVoltmeterY, kVoltmeter, QStringLiteral("mV"), meterFont);
    d.ring(kKeyX, kBottomWire, kKeyRing);
    d.cell(kCellX, kBottomWire);
    d.text({kCellX - 340, kBottomWire - 640, 800, 300}, QStringLiteral("+     -"), times(12),
           ui::Alignment::Center);

    const QString resistanceNames[3] = {QStringLiteral("R1="), QStringLiteral("R2="), QStringLiteral("R3=")};
    const double resistanceBoxes[3] = {4560, 6600, 8520};
    const QString voltageNames[3] = {QStringLiteral("V1="), QStringLiteral("V2="), QStringLiteral("V3=")};
    const double voltageBoxes[3] = {4320, 6360, 8400};
    // Each name ends 60 twips before its box: for r1, 3960 + 540 is 4500 against 4560.
    for (int k = 0; k < 3; ++k) {
        d.text({resistanceBoxes[k] - 600, 400, 540, 300}, resistanceNames[k], times(12),
               ui::Alignment::Right);
        d.text({voltageBoxes[k] - 600, 2320, 540, 300}, voltageNames[k], times(12), ui::Alignment::Right);
    }
    d.text({1800, 8200, 4260, 300}, QStringLiteral("Number of cells connected in parallel:"), times(12),
           ui::Alignment::Right);
    d.text({7380, 8200, 1920, 300}, QStringLiteral("or current in mA"), times(12), ui::Alignment::Right);
    return d;
}

ui::TextBox::Design box(int tabIndex, const QString& text = {}) {
    return {.text = text, .font = times(12), .tabIndex = tabIndex};
}

ui::Label::Design caption(const QString& text) {
    return {.caption = text, .autoSize = true, .transparent = true, .font = times(13.8)};
}

} // namespace

frmSeriesForm::frmSeriesForm()
    : ui::Form("frmSeries", {.caption = QStringLiteral("Three resistances connected in series combination"),
                             .clientWidth = 12192,
                             .clientHeight = 8892,
                             .border = ui::BorderStyle::FixedSingle}),
      drawing_(drawSeries(this)),
      Command1(this, {120, 120, 1212, 492}, {.caption = QStringLiteral("&Close"), .tabIndex = 0}),
      Command2(this, {120, 720, 1212, 492}, {.caption = QStringLiteral("&Reset"), .tabIndex = 1}),
      r1(this, {4560, 360, 1212, 372}, box(2)), r2(this, {6600, 360, 1212, 372}, box(3)),
      r3(this, {8520, 360, 1212, 372}, box(4)), v1(this, {4320, 2280, 1092, 372}, box(5)),
      v2(this, {6360, 2280, 1092, 372}, box(6)), v3(this, {8400, 2280, 1092, 372}, box(7)),
      cells(this, {6120, 8160, 1212, 372}, box(8, QStringLiteral("1"))),
      mAText(this, {9360, 8160, 1212, 372}, box(9)),
      ma(this, {360, 4800, 0, 0}, caption(QStringLiteral("Current  =  ____ MilliAmperes"))),
      mv(this, {4080, 5400, 0, 0}, caption(QStringLiteral("Voltage across three resistances = ____ mV"))),
      ohms(this, {2760, 8520, 0, 0},
           caption(
               QStringLiteral("Resultant (Equivalent) resistance of the three resistances = ------ ohms"))),
      Label3(this, {2880, 7320, 0, 0}, caption(QStringLiteral("Plug Key: Click to open"))),
      helpText(
          this, {10440, 360, 1680, 3600},
          {.caption = QStringLiteral("What you do here is change values of the various parameters of the "
                                     "circuit provided alongside. As and when you change any value, all "
                                     "other parameters will change immediately to adapt to the new value."),
           .wordWrap = true,
           .transparent = true,
           .font = {QStringLiteral("MS Sans Serif"), 9.6}}),
      Key(this, {kKeyX - kKey / 2, kBottomWire - kKey / 2, kKey, kKey},
          {.shape = ui::Shape::Kind::Circle, .fillStyle = 0, .borderWidth = 2}),
      Label5(this, {kKeyX - kKeyRing / 2, kBottomWire - kKeyRing / 2, kKeyRing, kKeyRing},
             {.transparent = true}) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    fittedOnChange(cells, [this] { cells_Change(); });
    fittedOnChange(mAText, [this] { mAText_Change(); });
    fittedOnChange(r1, [this] { r1_Change(); });
    fittedOnChange(r2, [this] { r2_Change(); });
    fittedOnChange(r3, [this] { r3_Change(); });
    fittedOnChange(v1, [this] { v1_Change(); });
    fittedOnChange(v2, [this] { v2_Change(); });
    fittedOnChange(v3, [this] { v3_Change(); });
    for (ui::TextBox* b : {&cells, &mAText, &r1, &r2, &r3, &v1, &v2, &v3})
        b->KeyPress = [b](int& KeyAscii) { DecimalKeyFilter(KeyAscii, b->Text()); };
}

void frmSeriesForm::showCurrent(double current) {
    ma.setCaption(QStringLiteral("Current  =  ") + text(current) + QStringLiteral(" MilliAmperes"));
}

void frmSeriesForm::showVoltage(double voltage) {
    mv.setCaption(QStringLiteral("Voltage across three resistances = ") + text(voltage) +
                  QStringLiteral(" mV"));
}

void frmSeriesForm::showResistance(double resistance) {
    ohms.setCaption(QStringLiteral("Resultant (Equivalent) resistance of the three resistances = ") +
                    text(resistance) + QStringLiteral(" Ohms"));
}

void frmSeriesForm::writeVoltages() {
    writeBox(v1, text(product(Val(r1), I)));
    writeBox(v2, text(product(Val(r2), I)));
    writeBox(v3, text(product(Val(r3), I)));
}

double frmSeriesForm::totalResistance() const {
    return circuits::sum(Val(r1), Val(r2), Val(r3));
}

// Load and Reset leave the guard alone: each write runs the written box's handler in full, and the
// results shown after a reset depend on that.
void frmSeriesForm::Form_Initialize() {
    // The key survives a Close: the fresh drawing shows it as it is.
    Key.setFillStyle(KeyOpen ? 1 : 0);
    Label3.setCaption(KeyOpen ? QStringLiteral("Plug Key: Click to close")
                              : QStringLiteral("Plug Key: Click to open"));
}

// The current in the loop, as opposed to the supply setting in mAText, which keeps its number
// while the key is open. It reads KeyOpen, so the key's state must be up to date when it is
// called.
double frmSeriesForm::flowing() const {
    return KeyOpen ? 0.0 : product(Val(cells), MilliampsPerCell);
}

void frmSeriesForm::Form_Load() {
    writeBox(cells, QStringLiteral("1"));
    writeBox(r1, QStringLiteral("20"));
    writeBox(r2, QStringLiteral("25"));
    writeBox(r3, QStringLiteral("30"));
    R = totalResistance();
    I = flowing();
    showCurrent(I);
    writeVoltages();
    showVoltage(product(R, I));
    showResistance(R);
    // Worked out from cells and not from I, which is 0 while the key is open. If the write runs
    // mAText_Change, that divides by the same factor and brings cells back to 1.
    writeBox(mAText, text(product(Val(cells), MilliampsPerCell)));
}

// Unloads the window, where the parallel one only hides.
void frmSeriesForm::Command1_Click() {
    Unload();
}

// The key keeps its position, so a reset with the key open shows no current and no voltages.
void frmSeriesForm::Command2_Click() {
    Form_Load();
}

// KeyOpen still holds the old state until the last line, so the first branch closes the key and
// the second opens it. For that reason the current is written out here: flowing would answer for
// the state being left.
void frmSeriesForm::Label5_Click() {
    const kestrova::ScopedValue guard(InternalChange, true);
    if (KeyOpen) {
        Key.setFillStyle(0);
        Label3.setCaption(QStringLiteral("Plug Key: Click to open"));
        R = totalResistance();
        I = product(Val(cells), MilliampsPerCell);
        showCurrent(product(Val(cells), MilliampsPerCell));
    } else {
        Key.setFillStyle(1);
        Label3.setCaption(QStringLiteral("Plug Key: Click to close"));
        R = totalResistance();
        I = 0;
        showCurrent(I);
    }
    writeVoltages();
    showVoltage(product(R, I));
    showResistance(R);
    KeyOpen = std::int16_t(~KeyOpen);
}

void frmSeriesForm::cells_Change() {
    if (InternalChange) return;
    const kestrova::ScopedValue guard(InternalChange, true);
    I = flowing();
    showCurrent(I);
    writeBox(mAText, text(product(Val(cells), MilliampsPerCell)));
    writeVoltages();
    showVoltage(product(R, I));
}

void frmSeriesForm::mAText_Change() {
    if (InternalChange) return;
    const kestrova::ScopedValue guard(InternalChange, true);
    // The guard stops cells_Change from answering this write, so the steps below do its work;
    // mAText is not rewritten while it is being typed in.
    writeBox(cells, text(quotient(Val(mAText), MilliampsPerCell)));
    // The current comes back from the cells text just written.
    I = flowing();
    showCurrent(I);
    writeVoltages();
    showVoltage(product(R, I));
}

// The other two voltages stay, since the current does not change. At 2 mA, raising r1 from 20 to
// 30 beside 25 and 30 makes v1 60 mV, R 85 ohms and the whole voltage 170 mV.
void frmSeriesForm::r_Change(ui::TextBox& r, ui::TextBox& v) {
    if (InternalChange) return;
    const kestrova::ScopedValue guard(InternalChange, true);
    writeBox(v, text(product(Val(r), I)));
    R = totalResistance();
    showResistance(R);
    showVoltage(product(I, R));
}

void frmSeriesForm::v_Change(ui::TextBox& v, ui::TextBox& r) {
    if (InternalChange) return;
    const kestrova::ScopedValue guard(InternalChange, true);
    // With no current the resistance is undetermined: it keeps its value, written back as every
    // resistance this handler writes, so that a reset under the open key shows " 20" as a closed one.
    writeBox(r, text(I != 0 ? quotient(Val(v), I) : Val(r)));
    R = totalResistance();
    showResistance(R);
    showVoltage(product(I, R));
}
