#include "windows/circuits/frmParallel.h"

#include "core/circuits/CircuitMath.h"
#include "core/circuits/DecimalKeyFilter.h"
#include "core/shell/NumberText.h"
#include "core/shell/ScopedValue.h"
#include "ui/runtime/Runtime.h"
#include "windows/circuits/CircuitBoxes.h"

ui::FormHandle<frmParallelForm> frmParallel;

namespace {

using circuits::fittedOnChange;
using circuits::product;
using circuits::quotient;
using circuits::text;
using circuits::times;
using circuits::toSingle;
using circuits::Val;
using circuits::writeBox;

// Four places turn 20 / 60 into 0.3333, short enough for a branch box.
double round4(double x) {
    return kestrova::roundTo(x, 4);
}

// Layout of the drawing, in twips.
constexpr double kBranchY[3] = {1560, 2760, 4200};
constexpr double kVoltmeterBranchY = 4710;
constexpr double kLeftBus = 2400, kRightBus = 9600, kBottomWire = 7566;
constexpr double kBranchMeterX = 4506, kBranchMeter = 600;
// The third centre lies 120 twips further right, as does the r3 box (6120 against 6000).
constexpr double kResistanceCentre[3] = {6426, 6426, 6546};
constexpr double kResistanceHalf = 520;
constexpr double kVoltmeterX = 3250, kVoltmeter = 660;
constexpr double kAmmeterY = 5640, kAmmeter = 840;
constexpr double kDetourX = 480, kDetourY = 6180;
constexpr double kKeyX = 4926, kKeyRing = 492;
constexpr double kCellX = 7000;

// Wires come first and the circles that cover them later. The drawing is returned by value; the
// window keeps it as drawing_, which owns the items.
circuits::CircuitDrawing drawParallel(ui::Container* window) {
    circuits::CircuitDrawing d(window);
    for (int k = 0; k < 3; ++k) {
        const double y = kBranchY[k];
        const double left = kResistanceCentre[k] - kResistanceHalf,
                     right = kResistanceCentre[k] + kResistanceHalf;
        d.wire(kLeftBus, y, left, y);
        d.resistance(left, right, y);
        d.wire(right, y, kRightBus, y);
    }
    // A fourth level wire without a resistance carries the voltmeter, which puts it across the
    // same two buses as the branches.
    d.wire(kLeftBus, kVoltmeterBranchY, kRightBus, kVoltmeterBranchY);
    // Left bus down through the main milliammeter, round its caption, to the bottom wire and back up
    // the right bus.
    d.path({{kLeftBus, kBranchY[0]},
            {kLeftBus, kDetourY},
            {kDetourX, kDetourY},
            {kDetourX, kBottomWire},
            {kRightBus, kBottomWire},
            {kRightBus, kBranchY[0]}});
    // The top branch is left out because it meets the buses at their corners, where no wire
    // continues past it.
    for (double y : {kBranchY[1], kBranchY[2], kVoltmeterBranchY}) {
        d.junction(kLeftBus, y);
        d.junction(kRightBus, y);
    }
    const ui::FontSpec meterFont{QStringLiteral("MS Sans Serif"), 13.8, true};
    for (double y : kBranchY)
        d.meter(kBranchMeterX, y, kBranchMeter, QStringLiteral("mA"), meterFont);
    d.meter(kVoltmeterX, kVoltmeterBranchY, kVoltmeter, QStringLiteral("mV"), meterFont);
    // The ring has the same centre as plugkeycircle, whose 252 twips from 4800 and 7440 put its
    // middle at 4926, 7566.
    d.ring(kKeyX, kBottomWire, kKeyRing);
    d.cell(kCellX, kBottomWire);
    d.text({kCellX - 440, kBottomWire - 640, 1000, 300}, QStringLiteral("+       -"), times(12),
           ui::Alignment::Center);

    // Drawn without letters, since the milliammeter label supplies them on top.
    d.meterCircle(kLeftBus, kAmmeterY, kAmmeter);
    const double boxTops[3] = {960, 2160, 3600};
    const double rLefts[3] = {6000, 6000, 6120};
    const char* const currentNames[3] = {"I1=", "I2=", "I3="};
    const char* const resistanceNames[3] = {"R1=", "R2=", "R3="};
    for (int k = 0; k < 3; ++k) {
        // The names end 60 twips before their boxes: 3480 + 540 is 4020, and i1 starts at 4080.
        d.text({3480, boxTops[k], 540, 300}, QString::fromLatin1(currentNames[k]), times(12),
               ui::Alignment::Right);
        d.text({rLefts[k] - 600, boxTops[k], 540, 300}, QString::fromLatin1(resistanceNames[k]), times(12),
               ui::Alignment::Right);
    }
    d.text({4920, 7920, 6480, 300},
           QStringLiteral("Number of cells connected in series:                     or voltage in mV:"),
           times(12));
    return d;
}

ui::TextBox::Design box(int tabIndex) {
    return {.font = times(12), .tabIndex = tabIndex};
}

// The label sizes itself to its text, which is why the constructor gives these captions a width
// and height of 0.
ui::Label::Design caption(const QString& text) {
    return {.caption = text, .autoSize = true, .transparent = true, .font = times(13.8)};
}

// True as the 16-bit flags hold it.
constexpr std::int16_t kTrue = -1;

} // namespace

frmParallelForm::frmParallelForm()
    : ui::Form("frmParallel", {.caption = QStringLiteral("Resistances connected in Parallel combination"),
                               .clientWidth = 12216,
                               .clientHeight = 8868,
                               .border = ui::BorderStyle::FixedSingle}),
      drawing_(drawParallel(this)),
      Command1(this, {240, 240, 1092, 492}, {.caption = QStringLiteral("Close"), .tabIndex = 0}),
      Command2(this, {240, 960, 1092, 492}, {.caption = QStringLiteral("Reset"), .tabIndex = 1}),
      Label7(this, {120, 1680, 1452, 3972},
             {.caption =
                  QStringLiteral("What you do here is change values of the various parameters of the "
                                 "circuit provided alongside. As and when you change any value, all other "
                                 "parameters will change immediately to adapt to the new value."),
              .wordWrap = true,
              .transparent = true,
              .font = {QStringLiteral("MS Sans Serif"), 9.6}}),
      i1(this, {4080, 960, 852, 288}, box(2)), r1(this, {6000, 960, 852, 288}, box(3)),
      i2(this, {4080, 2160, 852, 288}, box(4)), r2(this, {6000, 2160, 852, 288}, box(5)),
      i3(this, {4080, 3600, 852, 288}, box(6)), r3(this, {6120, 3600, 852, 288}, box(7)),
      cells(this, {8520, 7920, 852, 288}, box(8)), vt(this, {11400, 7920, 732, 288}, box(9)),
      milliammeter(this, {kLeftBus - kAmmeter / 2, kAmmeterY - 166, kAmmeter, 331},
                   {.caption = QStringLiteral("mA"),
                    .transparent = true,
                    .alignment = ui::Alignment::Center,
                    .font = {QStringLiteral("MS Sans Serif"), 13.8, true}}),
      ma(this, {720, 6360, 0, 0}, caption(QStringLiteral("Current  =  ____ MilliAmperes"))),
      mv(this, {3960, 5040, 0, 0}, caption(QStringLiteral("Voltage across three resistances = ____ mV"))),
      ohms(this, {2280, 8400, 0, 0},
           caption(
               QStringLiteral("Resultant (Equivalent) resistance of the three resistances = ------ ohms"))),
      plugkey(this, {3600, 6960, 0, 0}, caption(QStringLiteral("Plug key: Click to open"))),
      plugkeycircle(this, {4800, 7440, 252, 252},
                    {.shape = ui::Shape::Kind::Circle, .fillStyle = 0, .borderWidth = 2}),
      key(this, {4800, 7440, 252, 252}, {.transparent = true}) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    key.Click = [this] { key_Click(); };
    fittedOnChange(cells, [this] { cells_Change(); });
    fittedOnChange(vt, [this] { vt_Change(); });
    fittedOnChange(r1, [this] { r1_Change(); });
    fittedOnChange(r2, [this] { r2_Change(); });
    fittedOnChange(r3, [this] { r3_Change(); });
    fittedOnChange(i1, [this] { i1_Change(); });
    fittedOnChange(i2, [this] { i2_Change(); });
    fittedOnChange(i3, [this] { i3_Change(); });
    // i1 takes any key: what does not read as a positive number becomes "1".
    for (ui::TextBox* b : {&cells, &vt, &r1, &r2, &r3, &i2, &i3})
        b->KeyPress = [b](int& KeyAscii) { DecimalKeyFilter(KeyAscii, b->Text()); };
}

// Any K other than 1 or 2 selects the third box; callers pass 1 to 3.
ui::TextBox& frmParallelForm::rBox(int K) {
    return K == 1 ? r1 : K == 2 ? r2 : r3;
}
ui::TextBox& frmParallelForm::iBox(int K) {
    return K == 1 ? i1 : K == 2 ? i2 : i3;
}

void frmParallelForm::showCurrent() {
    ma.setCaption(QStringLiteral("Current  =  ") + text(TotalCurrent) + QStringLiteral(" MilliAmperes"));
}

void frmParallelForm::showVoltage() {
    mv.setCaption(QStringLiteral("Voltage across three resistances = ") + text(SupplyVoltage) +
                  QStringLiteral(" mV"));
}

// Adds what the boxes show, rounding included: 1 + 0.5 + 0.3333 gives 1.8333. The branch boxes
// must therefore be written first.
void frmParallelForm::sumCurrents() {
    // An open circuit carries nothing, whatever a meter box was given.
    TotalCurrent = KeyOpen ? 0.0f : toSingle(circuits::sum(Val(i1), Val(i2), Val(i3)));
}

// The vt box keeps its text while the key is open, so the voltage has to be taken from here and
// not straight from the box.
float frmParallelForm::acrossResistances() const {
    return KeyOpen ? 0.0f : toSingle(Val(vt));
}

// For 20, 40 and 60 ohms the reciprocals add up to about 0.0917, which gives about 10.91 ohms. On
// failure EquivalentResistance also keeps its last value.
void frmParallelForm::equivalent() {
    double value = 0;
    // Only positive resistances have reciprocals to add; otherwise the caption keeps its last value.
    if (!circuits::parallelEquivalent(circuits::resistanceReading(r1.Text()),
                                      circuits::resistanceReading(r2.Text()),
                                      circuits::resistanceReading(r3.Text()), value))
        return;
    EquivalentResistance = toSingle(value);
    ohms.setCaption(QStringLiteral("Resultant (Equivalent) resistance of the three resistances = ") +
                    text(EquivalentResistance) + QStringLiteral(" ohms"));
}

// Divides the stored SupplyVoltage, so the caller must refresh that first: 20 mV over 40 ohms
// writes 0.5. While the key is open the voltage is 0, and so is each current written here.
void frmParallelForm::writeBranchCurrent(int K) {
    const double resistance = Val(rBox(K));
    // A resistance box never reads 0 here; should one, its current is undetermined and stays.
    if (resistance == 0) return;
    const double current = quotient(SupplyVoltage, resistance);
    writeBox(iBox(K), text(round4(current)));
}

// Must be called before the guard is set. The write of "1" then enters the same change handler
// again, which finds a positive value and completes its work before the outer call goes on; under
// the guard that inner run would return at once.
void frmParallelForm::keepPositive(ui::TextBox& box) {
    if (Val(box) > 0) return;
    writeBox(box, QStringLiteral("1"));
    // Selected, so that the next key typed replaces it.
    box.setSelStart(0);
    box.setSelLength(1);
}

void frmParallelForm::Form_QueryUnload(int& Cancel, ui::UnloadMode mode) {
    // The close box does what "Close" does: the window hides and stays as it is.
    if (mode != ui::UnloadMode::CloseBox) return;
    Cancel = 1;
    Hide();
}

void frmParallelForm::Form_Initialize() {
    // The key survives an unload: the fresh drawing shows it as it is.
    plugkeycircle.setFillStyle(KeyOpen ? 1 : 0);
    plugkey.setCaption(KeyOpen ? QStringLiteral("Plug key: Click to close")
                               : QStringLiteral("Plug key: Click to open"));
}

// The guard silences the handlers of all the boxes filled here, so the currents, totals and
// captions are worked out explicitly at the end. KeyOpen is not touched: a reset with the key open
// shows zero currents and zero voltage.
void frmParallelForm::Form_Load() {
    const kestrova::ScopedValue guard(InternalChange, kTrue);
    writeBox(r1, QStringLiteral("20"));
    writeBox(r2, QStringLiteral("40"));
    writeBox(r3, QStringLiteral("60"));
    writeBox(cells, QStringLiteral("1"));
    writeBox(vt, QStringLiteral("20"));
    // Rounded to four places as every other current the window writes, so that each fits its box.
    if (KeyOpen) {
        for (int K = 1; K <= 3; ++K)
            writeBox(iBox(K), QStringLiteral("0"));
    } else {
        writeBox(i1, kestrova::bareText(round4(20.0 / 20.0)));
        writeBox(i2, kestrova::bareText(round4(20.0 / 40.0)));
        writeBox(i3, kestrova::bareText(round4(20.0 / 60.0)));
    }
    SupplyVoltage = acrossResistances();
    sumCurrents();
    showCurrent();
    showVoltage();
    equivalent();
}

void frmParallelForm::Command1_Click() {
    Hide();
}

void frmParallelForm::Command2_Click() {
    Form_Load();
}

// KeyOpen flips by complement, 0 to -1 and back, which works only for these two values; the
// complement of 1 would be -2 and still count as open. The old state is saved in closing before
// the flip.
void frmParallelForm::key_Click() {
    const kestrova::ScopedValue guard(InternalChange, kTrue);
    const bool closing = KeyOpen != 0;
    // The new state first: the sums below see the circuit as it is now.
    KeyOpen = std::int16_t(~KeyOpen);
    if (closing) {
        plugkeycircle.setFillStyle(0);
        plugkey.setCaption(QStringLiteral("Plug key: Click to open"));
        // The voltage was 0 while the key was open and must be read again before the branch
        // currents, or they would all come out as 0.
        SupplyVoltage = toSingle(Val(vt));
        for (int K = 1; K <= 3; ++K)
            writeBranchCurrent(K);
        sumCurrents();
        showCurrent();
        showVoltage();
    } else {
        plugkey.setCaption(QStringLiteral("Plug key: Click to close"));
        plugkeycircle.setFillStyle(1);
        for (int K = 1; K <= 3; ++K)
            writeBox(iBox(K), QStringLiteral("0"));
        sumCurrents();
        showCurrent();
        // sumCurrents has just set TotalCurrent to 0, so this product gives 0 mV; placed before
        // it, the product would still use the old current.
        SupplyVoltage = toSingle(product(EquivalentResistance, TotalCurrent));
        showVoltage();
    }
}

// Three cells give 60 mV, so 20, 40 and 60 ohms carry 3, 1.5 and 1 mA, 5.5 in total. There is no
// keepPositive here: a supply of 0 is accepted and gives zero currents.
void frmParallelForm::cells_Change() {
    if (InternalChange) return;
    const kestrova::ScopedValue guard(InternalChange, kTrue);
    writeBox(vt, text(product(Val(cells), MillivoltsPerCell)));
    SupplyVoltage = acrossResistances();
    showVoltage();
    for (int K = 1; K <= 3; ++K)
        writeBranchCurrent(K);
    sumCurrents();
    showCurrent();
    equivalent();
}

// The reverse of cells_Change: 50 mV is written as 2.5 cells, with no rounding to whole cells. The
// vt box itself is not rewritten, so the text being typed stays as it is.
void frmParallelForm::vt_Change() {
    if (InternalChange) return;
    const kestrova::ScopedValue guard(InternalChange, kTrue);
    writeBox(cells, text(quotient(toSingle(Val(vt)), MillivoltsPerCell)));
    SupplyVoltage = acrossResistances();
    for (int K = 1; K <= 3; ++K)
        writeBranchCurrent(K);
    showVoltage();
    sumCurrents();
    showCurrent();
    equivalent();
}

// The voltage is fixed by the supply, so a new resistance changes its own branch and leaves the
// other two alone. With R1 set to 10 at 20 mV, I1 becomes 2 and the total 2.8333.
void frmParallelForm::r_Change(int K) {
    if (InternalChange) return;
    keepPositive(rBox(K));
    const kestrova::ScopedValue guard(InternalChange, kTrue);
    writeBranchCurrent(K);
    sumCurrents();
    showCurrent();
    equivalent();
}

// A typed current sets the resistance of its branch: 2 mA at 20 mV makes it 10 ohms. With the key
// open the typed current stays in its box, while sumCurrents still reports 0.
void frmParallelForm::i_Change(int K) {
    if (InternalChange) return;
    keepPositive(iBox(K));
    const kestrova::ScopedValue guard(InternalChange, kTrue);
    // With no supply voltage the resistance is undetermined: it keeps its value rather than
    // becoming 0, which later steps would divide by. The same when it would round to 0.
    if (SupplyVoltage != 0) {
        // keepPositive has made the divisor positive. A huge current such as 1000000 at 20 mV
        // gives 0.00002, which rounds to 0 and is not written.
        const double resistance = round4(quotient(SupplyVoltage, Val(iBox(K))));
        if (resistance != 0) writeBox(rBox(K), text(resistance));
    }
    sumCurrents();
    showCurrent();
    equivalent();
}
