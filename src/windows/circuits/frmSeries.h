#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "windows/circuits/CircuitDrawing.h"

#include <cstdint>

// Three resistances in series on a battery of cells: every quantity in a box, recomputed as soon as
// one is typed. Current-driven: each cell gives 20 mA, and ohms x milliamperes = millivolts.
class frmSeriesForm : public ui::Form {
public:
    frmSeriesForm();

    static constexpr double MilliampsPerCell = 20.0;

    // Circuit current in milliamperes; 0 while the key is open.
    double I = 0;
    // Total resistance in ohms.
    double R = 0;
    // True while a handler writes other boxes: the change handlers those writes raise return at once.
    bool InternalChange = false;
    // The key click's own state, kept from one click to the next: 0 closed, -1 open.
    std::int16_t KeyOpen = 0;

private:
    circuits::CircuitDrawing drawing_; // first, so it lies under every control below

public:
    ui::CommandButton Command1;
    ui::CommandButton Command2;
    ui::TextBox r1;
    ui::TextBox r2;
    ui::TextBox r3;
    ui::TextBox v1;
    ui::TextBox v2;
    ui::TextBox v3;
    ui::TextBox cells;
    ui::TextBox mAText;
    ui::Label ma;
    ui::Label mv;
    ui::Label ohms;
    ui::Label Label3;
    ui::Label helpText;
    ui::Shape Key;
    ui::Label Label5;

protected:
    void Form_Initialize() override;
    void Form_Load() override;

private:
    // The current the cells drive through the circuit: none while the key is open.
    double flowing() const;
    void Command1_Click();
    void Command2_Click();
    void Label5_Click();
    void cells_Change();
    void mAText_Change();
    void r_Change(ui::TextBox& r, ui::TextBox& v);
    void v_Change(ui::TextBox& v, ui::TextBox& r);
    void r1_Change() { r_Change(r1, v1); }
    void r2_Change() { r_Change(r2, v2); }
    void r3_Change() { r_Change(r3, v3); }
    void v1_Change() { v_Change(v1, r1); }
    void v2_Change() { v_Change(v2, r2); }
    void v3_Change() { v_Change(v3, r3); }

    void showCurrent(double current);
    void showVoltage(double voltage);
    void showResistance(double resistance);
    void writeVoltages();
    double totalResistance() const;
};

extern ui::FormHandle<frmSeriesForm> frmSeries;
