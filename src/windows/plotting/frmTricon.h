#pragma once
#include "core/plotting/TriconGeometry.h"
#include "core/plotting/TriconPacing.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/PictureBox.h"
#include "ui/controls/Slider.h"
#include "ui/runtime/Waiting.h"

#include <array>

// The triangle constructor: the student picks a model of given data, types three values and
// presses Draw; the instructions show the four construction steps and the board animates them.
// While a construction runs, Draw and the model options are disabled; Exit, Esc and the close box
// unwind it at its next pause and then close the window.
class frmTriconForm : public ui::Form {
public:
    frmTriconForm();

    ui::Label lblTricon;
    ui::Frame frame1;
    ui::Label Label1;
    std::array<ui::OptionButton, 3> model; // angle-side-angle, side-angle-side, side-side-side
    ui::Frame Frame2;
    ui::Label Label3;
    ui::Label p1;
    ui::TextBox t1;
    ui::Label p2;
    ui::TextBox t2;
    ui::Label p3;
    ui::TextBox t3;
    ui::CommandButton Command1;
    ui::CommandButton Command2;
    ui::PictureBox DrawingBoard;
    ui::Label Label4;
    ui::Slider Slider1; // the speed: read at every pause
    ui::Frame Frame3;
    ui::Label lblDescription;

    // Read-outs for tests.
    bool drawing() const { return wait_ != nullptr; }
    double sweepPos() const { return SweepPos; }

protected:
    void Form_Load() override;

private:
    void model_Click(int Index);
    void Command1_Click();
    void Command2_Click();

    void DrawAngleSideAngle();
    void DrawSideAngleSide();
    void DrawSideSideSide();
    // One pause of the animation, at the slider's pace.
    void DrawDelay(double w);
    // Draw and the model options are disabled while a construction runs.
    class LockedWhileDrawing {
    public:
        explicit LockedWhileDrawing(frmTriconForm& form);
        ~LockedWhileDrawing();
        LockedWhileDrawing(const LockedWhileDrawing&) = delete;
        LockedWhileDrawing& operator=(const LockedWhileDrawing&) = delete;

    private:
        void set(bool enabled);
        frmTriconForm& form_;
    };

    void WriteLabel(double x, double y, const QString& text, const QColor& pen = Qt::white);
    void writeA();
    void writeB(double AB);
    void writeC(double Cx, double Cy);
    // An arc between two directions in degrees, counter-clockwise from the smaller one.
    void arc(double x, double y, double radius, double fromDegrees, double toDegrees);
    void showSteps(const QString& steps);
    // Shows the steps, then refuses, or clears the board, sets the plan's window and writes "A".
    bool startWithSteps(const kestrova::tricon::Plan& plan);
    // Segment AB grows from A, one pause of `weight` a step; SweepPos keeps the loop's end.
    void growBase(const kestrova::tricon::Plan& plan, double weight);
    // The arm at A sweeps from AB to its angle with a small arc at A, erased behind it; AB is drawn
    // again at each step.
    void sweepArmAtA(const kestrova::tricon::Plan& plan, const kestrova::tricon::Loop& arm, double length,
                     double radius, double arcPast, double weight);
    // Clears the board and sets the plan's square window.
    void startBoard(const kestrova::tricon::Plan& plan);
    double labelShare() const;
    double cosd(double degrees) const;
    double sind(double degrees) const;

    bool ModelIsASA = false;
    bool ModelIsSAS = false;
    bool ModelIsSSS = false;
    double Pi = 0;
    double SweepPos = 0;

    ui::Wait* wait_ = nullptr; // the running construction
    kestrova::tricon::Pace pace_;
};

extern ui::FormHandle<frmTriconForm> frmTricon;
