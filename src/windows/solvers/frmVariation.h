#pragma once
#include "core/solvers/VariationSteps.h"
#include "ui/Controls.h"
#include "ui/controls/TabControl.h"
#include "ui/runtime/Form.h"
#include "ui/views/Grid.h"

#include <cstdint>

// The variation solver: direct and inverse variation with powers, one step of the solution per
// press of the step button, and a table of values whose kind of variation it finds.
class frmVariationForm : public ui::Form {
public:
    frmVariationForm();

    ui::TabControl SSTab1;

    // Tab 0: direct variation.
    ui::Frame Frame5;
    ui::Label Label2;
    ui::Label Label1;
    ui::TextBox TextBox1;
    ui::ComboBox Dxp;
    ui::Label Label13;
    ui::TextBox TextBox3;
    ui::ComboBox Dyp;
    ui::Label Label9;
    ui::Label Labelk1;
    ui::Line dash3;
    ui::Label labelk2;
    ui::Label Labelk11;
    ui::Line dash4;
    ui::Label labelk22;
    ui::TextBox TextBox5;
    ui::TextBox TextBox6;
    ui::Label Label12;
    ui::Frame Frame6;
    ui::Label formula1;
    ui::Label Label4;
    ui::Label formula2;
    ui::Label formula3;
    ui::Line dash1;
    ui::Label formula33;
    ui::Label formula5;
    ui::Label valx;
    ui::Line dash2;
    ui::Label valy;
    ui::Frame Frame4;
    ui::Label description;

    // Tab 1: inverse variation.
    ui::Frame Isolution;
    ui::Label Label5;
    ui::Label Label6;
    ui::Line Line1;
    ui::Label Label7;
    ui::TextBox IText1;
    ui::ComboBox Ixp;
    ui::TextBox IText2;
    ui::ComboBox Iyp;
    ui::Label Ilabel1;
    ui::Label Ilabel2;
    ui::TextBox Ixval;
    ui::TextBox Iyval;
    ui::Label Ilabel3;
    ui::Frame Frame2;
    ui::Label Idlabel1;
    ui::Label Idlabel2;
    ui::Label Idlabel3;
    ui::Label IdlabelN;
    ui::Line Line3;
    ui::Label IdlabelD;
    ui::Frame Idescription;
    ui::Label DescriptionInv;

    // Tab 2: the table of values.
    ui::Grid table;
    ui::Frame Frame1;
    ui::Label VarType1;

    ui::CommandButton Command1; // the step button
    ui::CommandButton Command2; // "&Refresh"
    ui::CommandButton Command3; // "E&xit"

    // The step counter and the seven values live with the window object, across unloads.
    const kestrova::VariationSolver& solver() const { return solver_; }
    std::int16_t stepcount() const { return solver_.stepcount; }

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    void Command3_Click();
    void SSTab1_Click(int PreviousTab);
    void TextBox1_Change();
    void TextBox3_Change();
    void IText1_Change();
    void IText2_Change();
    void TextBox5_Change();
    void TextBox6_Change();
    void Ixval_Change();
    void Iyval_Change();
    void TextBox1_KeyPress(int& KeyAscii);
    void TextBox3_KeyPress(int& KeyAscii);
    void TextBox5_KeyPress(int& KeyAscii);
    void TextBox6_KeyPress(int& KeyAscii);
    void IText1_KeyPress(int& KeyAscii);
    void table_KeyPress(int& KeyAscii);

    void resetDirectTab();
    void resetInverseTab();
    void resetGrid(int& progress);
    void applyDirect(const kestrova::VariationPress& press);
    void applyInverse(const kestrova::VariationPress& press);
    void applyTable(const kestrova::TableVerdict& verdict);
    void showRefusal(const kestrova::VariationPress& press);
    void showNextCaption(int step, int lastStep);
    kestrova::TableTexts tableTexts() const;
    void fitTableColumns();
    // The width of the fixed column and the one the value columns are given at load, in twips.
    static constexpr double kFixedColWidthTwips = 720;
    double designColWidth() const;

    kestrova::VariationSolver solver_;
};

extern ui::FormHandle<frmVariationForm> frmVariation;
