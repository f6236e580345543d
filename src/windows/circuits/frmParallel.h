#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "windows/circuits/CircuitDrawing.h"

#include <cstdint>

// Three resistances in parallel on a battery of cells: every quantity in a box, recomputed as soon
// as one is typed. Voltage-driven: each cell gives 20 mV, each branch carries V / R milliamperes.
// "Close" only hides the window, so it comes back as it was left.
class frmParallelForm : public ui::Form {
public:
    frmParallelForm();

    static constexpr double MillivoltsPerCell = 20.0;

private:
    // -1 while a handler writes other boxes: the change handlers those writes raise return at once.
    std::int16_t InternalChange = 0;
    // Sum of the three branch current boxes, in milliamperes.
    float TotalCurrent = 0;
    // V, the voltage across the three resistances, in millivolts.
    float SupplyVoltage = 0;
    // 0 closed, -1 open; only the key click changes it.
    std::int16_t KeyOpen = 0;
    // Rounded to 4 decimals.
    float EquivalentResistance = 0;

    circuits::CircuitDrawing drawing_; // first, so it lies under every control below

public:
    ui::CommandButton Command1;
    ui::CommandButton Command2;
    ui::Label Label7;
    ui::TextBox i1;
    ui::TextBox r1;
    ui::TextBox i2;
    ui::TextBox r2;
    ui::TextBox i3;
    ui::TextBox r3;
    ui::TextBox cells;
    ui::TextBox vt;
    ui::Label milliammeter;
    ui::Label ma;
    ui::Label mv;
    ui::Label ohms;
    ui::Label plugkey;
    ui::Shape plugkeycircle;
    ui::Label key;

protected:
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, ui::UnloadMode mode) override;

private:
    void Command1_Click();
    void Command2_Click();
    void key_Click();
    void cells_Change();
    void vt_Change();
    void r_Change(int K);
    void i_Change(int K);
    void r1_Change() { r_Change(1); }
    void r2_Change() { r_Change(2); }
    void r3_Change() { r_Change(3); }
    void i1_Change() { i_Change(1); }
    void i2_Change() { i_Change(2); }
    void i3_Change() { i_Change(3); }

    ui::TextBox& rBox(int K);
    ui::TextBox& iBox(int K);
    // The positive-value rule: a box reading 0 or less becomes "1" (which runs its handler in full).
    void keepPositive(ui::TextBox& box);
    // iK from V and rK, rounded to 4 decimals or not.
    void writeBranchCurrent(int K);
    // The supply's voltage across the resistances: none while the key is open.
    float acrossResistances() const;
    void sumCurrents();
    void showCurrent();
    void showVoltage();
    void equivalent();
};

extern ui::FormHandle<frmParallelForm> frmParallel;
