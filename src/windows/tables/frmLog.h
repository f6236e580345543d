#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/Grid.h"

// The four-figure logarithm and antilogarithm tables in one grid, switched by a button, with a
// search that names the row and column of a typed number and moves the current cell there.
class frmLogForm : public ui::Form {
public:
    frmLogForm();

    // True while the log table is shown; it decides what a search computes.
    bool ShowingLogs = true;

    // The grid first: it has the focus when the window opens, the search box comes next.
    ui::Grid MSFlexGrid1;
    ui::TextBox Text1;
    ui::CommandButton Command2;
    ui::CommandButton Command3;
    ui::CommandButton Command1;
    ui::Label Label1;
    ui::Label Label2;

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_KeyPress(int& KeyAscii);
    void ShowLogTable();
    void ShowAntilogTable();
    void fillHeaders();
};

extern ui::FormHandle<frmLogForm> frmLog;
