#pragma once
#include "core/shell/Class1.h"
#include "core/solvers/QuadSteps.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/PictureBox.h"

#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

// The quadratic equation factoriser: three coefficient boxes, one step of the factorisation per
// press of the step button, and the parabola in the small graph after the last step.
class frmQuadForm : public ui::Form {
public:
    frmQuadForm();

    ui::Frame frame1;
    ui::TextBox Text1;
    ui::Label Label2;
    ui::TextBox Text2;
    ui::Label Label3;
    ui::TextBox Text3;
    ui::Label Label19;
    ui::Label Label14;
    ui::Label Label4;
    ui::Label Label5;
    ui::Label Label6;
    ui::Label Label7;
    ui::Label Label8;
    ui::Label Label18;
    ui::Label Label9;
    ui::Label Label10;
    ui::Label Label11;
    ui::Label Label12;
    ui::Label Label13;
    ui::Label Label20;
    ui::Label Label15;
    ui::Frame Frame3;
    ui::Label Label1;
    ui::Frame Frame4;
    ui::PictureBox graph;
    ui::Label Label17;
    ui::Frame Frame2;
    // Command(0) steps, Command(1) refreshes, Command(2) exits. Their pointer pictures are read by
    // other windows for their own buttons.
    std::array<ui::CommandButton, 3> Command;
    ui::CommandButton Command1;

    // The pointer picture of Command(index), 0 to 2: drawn by the program, the same at every load.
    static QPixmap pointerPicture(int index);

    void Command_Click(int Index);

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Text1_Change() { boxChanged(0); }
    void Text2_Change() { boxChanged(1); }
    void Text3_Change() { boxChanged(2); }
    void Text1_KeyPress(int& KeyAscii) { boxKeyPress(0, KeyAscii); }
    void Text2_KeyPress(int& KeyAscii) { boxKeyPress(1, KeyAscii); }
    void Text3_KeyPress(int& KeyAscii) { boxKeyPress(2, KeyAscii); }
    void graph_Click();

    void boxChanged(int box);
    void boxKeyPress(int box, int& KeyAscii);
    void clearPlaceholder(int box);
    void validate();
    void writeBox(int box, const QString& text);
    ui::TextBox& box(int index);
    // The title and the line of step 1 to 6 (the line of step 6 holds the roots).
    ui::Label& stepTitleLabel(int step);
    ui::Label& stepLineLabel(int step);

    void stepPress();
    void applyPress(const kestrova::QuadPress& press);
    void graphPress(const kestrova::QuadPress& press);
    void refresh();
    void placeDescription();

    // Lives with the window object, so the record and the step state survive an unload. It works
    // with the program's prime table; the program-wide step counter goes in and out at each press.
    kestrova::QuadSolver solver_{Class1::PrimeTable};
    // The last text each box held that passed the character rule; a pasted text that breaks it is
    // put back to this one.
    std::array<QString, 3> acceptedText_;
};

extern ui::FormHandle<frmQuadForm> frmQuad;
