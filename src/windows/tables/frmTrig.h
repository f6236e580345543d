#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/Grid.h"

#include "core/shell/Class1.h"

// The six trigonometric ratio tables, degrees by minutes, one at a time as chosen in the list, with
// a search that works out the chosen ratio of a typed angle and names its row and column.
class frmTrigForm : public ui::Form {
public:
    frmTrigForm();

    // The grid first: it has the focus when the window opens, the search box comes next.
    ui::Grid MSFlexGrid1;
    ui::TextBox Text1;
    ui::CommandButton Command1;
    ui::CommandButton Command2;
    ui::Label Label1;
    ui::Label Label3;
    ui::ComboBox Combo1;
    ui::Label Label2;

protected:
    void Form_Load() override;

private:
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Text1_KeyPress(int& KeyAscii);
    void ShowSineTable() { showRatioTable(Class1::SinTable); }
    void ShowCosineTable() { showRatioTable(Class1::CosTable); }
    void ShowTangentTable() { showRatioTable(Class1::TanTable); }
    void ShowCotangentTable() { showRatioTable(Class1::CotTable); }
    void ShowSecantTable() { showRatioTable(Class1::SecTable); }
    void ShowCosecantTable() { showRatioTable(Class1::CosecTable); }
    void showRatioTable(const Class1::RatioTable& table);
};

extern ui::FormHandle<frmTrigForm> frmTrig;
