#pragma once
#include "core/plotting/Stats.h"
#include "ui/chart/Chart.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/Grid.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TabControl.h"

#include <array>
#include <vector>

// The statistical module: raw numbers or a typed frequency table on two tabs, "Fill Table" with its
// checks, class marks and cumulative frequencies, and four charts of the table in 2-D or 3-D. All of
// its state lives in its controls.
class frmStatsForm : public ui::Form {
public:
    frmStatsForm();

    ui::Label Label1;
    ui::Frame frame1;
    ui::Label Label2;
    ui::TabControl SSTab1;
    ui::Label Label3;
    ui::TextBox txtRawData;
    ui::Label Label5;
    ui::Grid ClassTable;
    ui::CommandButton btnReset1;
    ui::CommandButton Command6;
    ui::CommandButton Command1;
    ui::Label Label4;
    ui::Grid FreqTable;
    ui::CommandButton btnReset2;
    ui::CommandButton Command3;
    ui::CommandButton Command2;
    ui::Frame Frame2;
    ui::Chart Chart;
    ui::Slider RotationUpDown;
    ui::Slider RotationLeftRight;
    ui::CommandButton Command4;
    ui::Frame Frame3;
    ui::Label Label6;
    ui::CommandButton cmdPieChart;
    ui::CommandButton cmdBarChart;
    ui::CommandButton cmdHistogram;
    ui::CommandButton cmdFrequencyPolygon;
    std::array<ui::OptionButton, 2> ChartType;
    ui::CommandButton CloseMe;

protected:
    void Form_Load() override;

private:
    void btnReset1_Click();
    void btnReset2_Click();
    void CloseMe_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void txtRawData_Change();
    void ClassTable_KeyPress(int& KeyAscii);
    void TidyClassRows();
    void FreqTable_KeyPress(int& KeyAscii);
    void FreqTable_EnterCell();
    bool FillFreqTable();
    bool ValidateRawData();
    void cmdBarChart_Click();
    void cmdPieChart_Click();
    void cmdHistogram_Click();
    void cmdFrequencyPolygon_Click();
    void ChartType_Click(int Index);
    void RotationLeftRight_Moved();
    void RotationUpDown_Moved();

    enum class Drawing { Bar, Pie, Histogram, Polygon };
    void drawChart(Drawing drawing);

    // The grids' class rows (row 1 to the last) in and out; writing renumbers column 0.
    std::vector<kestrova::stats::ClassRow> classRows() const;
    void writeClassRows(const std::vector<kestrova::stats::ClassRow>& rows);
    std::vector<kestrova::stats::FreqRow> freqRows() const;
    void writeFreqRows(const std::vector<kestrova::stats::FreqRow>& rows);
    void fitTexts();
};

extern ui::FormHandle<frmStatsForm> frmStats;
