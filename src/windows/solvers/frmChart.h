#pragma once
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/PictureBox.h"

// The enlarged graph: the parabola of the quadratic solver or the two lines of the
// simultaneous-equation solver, whichever of the two windows is showing. It takes nothing and
// keeps nothing: it reads that window's boxes each time it is shown.
class frmChartForm : public ui::Form {
public:
    frmChartForm();

    ui::Label Label1;
    ui::PictureBox graph;
    ui::CommandButton Command1;

protected:
    void Form_Activate() override;

private:
    void Command1_Click();
    void DrawQuadraticGraph();
    void DrawLinesGraph();
    void setTitle(const QString& title);

    int drawnGeneration_ = -1;
};

extern ui::FormHandle<frmChartForm> frmChart;
