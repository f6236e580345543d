#pragma once
#include "core/solvers/SimEqSteps.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"

#include <QStringList>
#include <array>
#include <cstdint>

// A line of the solution made only of dashes: a rule between its stages.
bool isDashRule(const QString& line);

// The simultaneous linear equations solver: two equations a X + b Y = c typed or generated, solved
// by elimination with every step written into a scrolling text; the two lines can be shown enlarged.
class frmSimEqForm : public ui::Form {
public:
    frmSimEqForm();

    ui::Frame frame1;
    ui::TextBox Text1;
    ui::TextBox Text2;
    ui::TextBox Text3;
    ui::TextBox Text4;
    ui::TextBox Text5;
    ui::TextBox Text6;
    ui::Label Label1;
    ui::Label Label2;
    ui::Label Label3;
    ui::Label Label4;
    ui::Label Label5;
    ui::Label Label6;
    ui::Frame Frame3;
    ui::Label Sol;
    ui::VScrollBar VScroll1;
    ui::CommandButton Command1;
    ui::CommandButton Command3;
    ui::CommandButton Command2;
    ui::CommandButton Command4;
    ui::CommandButton Command5;
    ui::CommandButton Command6;

    // The working fields of the last run; they keep their values until the next reset.
    bool prev = false;
    std::int16_t eq1 = 0, eq2 = 0;
    bool FirstTime = true;
    std::int32_t a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
    // X and Y of the last solution, read by the enlarged graph.
    double sx = 0, sy = 0;
    // The equations of the last solution as solved, each box rounded to a whole number: the
    // enlarged graph draws these, so its lines meet at (sx, sy).
    kestrova::SimEqProblem solved;

    // Whether a solution lies on the graph plotter's sheet.
    static bool onGraphSheet(double x, double y);

    void Command1_Click();

protected:
    void Form_Load() override;

private:
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Sol_Change();
    void VScroll1_Change();
    void boxChanged();
    void boxKeyPress(int box, int& KeyAscii);
    void reset();
    void fitSolution(const QString& text);

    ui::TextBox& box(int index);
    std::array<QString, 6> boxTexts();
};

extern ui::FormHandle<frmSimEqForm> frmSimEq;
