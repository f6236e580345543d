#pragma once
#include "core/plotting/GraphPoints.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/Grid.h"
#include "ui/views/PictureBox.h"
#include "ui/runtime/Waiting.h"

#include <cstdint>
#include <functional>

// The graph plotter: a sheet of centimetre graph paper, the equation A X + B Y = C in three boxes,
// the table of points found on the line, and the drawing of the points and the line. Lines stay on
// the sheet until Clear, so several can be compared.
class frmGraphForm : public ui::Form {
public:
    frmGraphForm();

    ui::PictureBox graph;
    ui::Shape Shape1;
    ui::Grid table;
    ui::Label lblTable;
    ui::Frame Frame3;
    ui::Label description;
    ui::Frame frame1;
    ui::TextBox Text1;
    ui::Label Label3;
    ui::TextBox Text2;
    ui::Label Label4;
    ui::TextBox Text3;
    ui::CommandButton Command1;
    ui::CommandButton Command2;
    ui::CommandButton Command3;
    ui::CommandButton Command4;
    ui::CommandButton Command5;

    // The graph origin on the sheet, in cm from its upper-left corner.
    double OriginX = 0, OriginY = 0;
    // The length of one frame of the highlight, in microseconds.
    std::int32_t FocusDelay = 0;
    // Tests shorten the highlight: a value of 0 or more replaces FocusDelay at every load.
    std::int32_t focusDelayForTests = -1;

    // The graph points of the last generation, entries 1 to 10; they outlive the window's closing.
    const kestrova::GraphPlotter& plotter() const { return plotter_; }

    // The shrinking circle around the sheet position (X1, Y1).
    void focus(double X1, double Y1);
    // Disable every command button, keeping in its tag whether it was enabled; and back.
    void LockForm();
    void UnLockForm();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void coefficientsChanged();
    void graph_MouseMove(int Button, int Shift, double X, double Y);

    void generatePoints();
    void drawGraph();
    // Runs Generate's or Draw's work; a second one meanwhile does nothing, and a close asked for
    // meanwhile is carried out once it has unwound.
    void atWork(const std::function<void()>& body);
    // The command buttons are locked for as long as it lives.
    class Locked {
    public:
        explicit Locked(frmGraphForm& form);
        ~Locked();
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        frmGraphForm& form_;
    };

    kestrova::GraphPlotter plotter_;
    double FocusX = 0, FocusY = 0;
    bool locked_ = false;
    ui::Wait* wait_ = nullptr; // Generate's or Draw's work
};

extern ui::FormHandle<frmGraphForm> frmGraph;
