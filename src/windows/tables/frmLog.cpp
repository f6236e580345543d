#include "windows/tables/frmLog.h"

#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/tables/TableLookup.h"
#include "ui/runtime/Runtime.h"

ui::FormHandle<frmLogForm> frmLog;

namespace {
// The grid's design face is MS Sans Serif, whose narrow digits the 400-twip label column was made
// for; here that name falls back to a wider face that cuts "0.07", so the grid takes Arial.
const ui::FontSpec kGridFont{QStringLiteral("Arial"), 7.8};
const QString kShowAntilogs = QStringLiteral("Show Antilogarithms");
const QString kShowLogs = QStringLiteral("Show Logarithms");
} // namespace

frmLogForm::frmLogForm()
    : ui::Form("frmLog", {.caption = QStringLiteral("Logarithmic Tables"),
                          .clientWidth = 9108,
                          .clientHeight = 7560,
                          .border = ui::BorderStyle::FixedSingle}),
      MSFlexGrid1(this, {0, 1440, 9132, 6132}, {.rows = 91, .cols = 101, .font = kGridFont, .tabIndex = 0}),
      Text1(this, {2040, 120, 2772, 372},
            {.maxLength = 8, .font = {QStringLiteral("Times New Roman"), 10.2}, .tabIndex = 1}),
      Command2(this, {4920, 120, 732, 372}, {.caption = QStringLiteral("Search")}),
      Command3(this, {7200, 120, 1812, 372}, {.caption = QStringLiteral("&Close")}),
      Command1(this, {7200, 600, 1812, 372}, {.caption = kShowAntilogs}),
      Label1(this, {120, 120, 1812, 420},
             {.caption = QStringLiteral("Enter your number to search for here:"), .wordWrap = true}),
      // Down to the grid's top: the longest sentences take three lines at 12 pt.
      Label2(this, {120, 600, 7020, 840},
             {.wordWrap = true, .font = {QStringLiteral("Times New Roman"), 12}}) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Text1.KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
}

// The window is made anew at every opening: the log table, the toggle's first caption, an empty
// box and result.
void frmLogForm::Form_Load() {
    MSFlexGrid1.setRedraw(true);
    MSFlexGrid1.setDisplayOption(1);
    ShowLogTable();
    MSFlexGrid1.SetFocus();
}

void frmLogForm::fillHeaders() {
    for (int i = 1; i <= 100; ++i)
        MSFlexGrid1.setTextMatrix(0, i, tables::twoDigitText(i - 1));
}

// Both fills write every cell with the redraw off and paint once at the end.
void frmLogForm::ShowLogTable() {
    ShowingLogs = true;
    MSFlexGrid1.setRedraw(false);
    MSFlexGrid1.Clear();
    MSFlexGrid1.setCols(101);
    MSFlexGrid1.setRows(91);
    MSFlexGrid1.setColWidth(0, 300);
    for (int i = 1; i <= 100; ++i)
        MSFlexGrid1.setColWidth(i, 700);
    fillHeaders();
    for (int i = 10; i <= 99; ++i)
        MSFlexGrid1.setTextMatrix(i - 9, 0, kestrova::bareText(std::int32_t(i)));
    for (int r = 10; r <= 99; ++r)
        for (int c = 0; c <= 99; ++c)
            MSFlexGrid1.setTextMatrix(r - 9, c + 1, tables::logCellText(Class1::LogTable(r, c)));
    MSFlexGrid1.setRedraw(true);
    MSFlexGrid1.Refresh();
}

void frmLogForm::ShowAntilogTable() {
    ShowingLogs = false;
    MSFlexGrid1.setRedraw(false);
    MSFlexGrid1.Clear();
    MSFlexGrid1.setCols(101);
    MSFlexGrid1.setRows(101);
    MSFlexGrid1.setColWidth(0, 400);
    for (int i = 1; i <= 100; ++i)
        MSFlexGrid1.setColWidth(i, 700);
    fillHeaders();
    for (int i = 0; i <= 99; ++i)
        MSFlexGrid1.setTextMatrix(i + 1, 0, tables::antilogRowLabel(i));
    for (int x = 0; x <= 99; ++x)
        for (int y = 0; y <= 99; ++y)
            MSFlexGrid1.setTextMatrix(x + 1, y + 1, tables::antilogCellText(Class1::AntilogTable(x, y)));
    MSFlexGrid1.setRedraw(true);
    MSFlexGrid1.Refresh();
}

void frmLogForm::Command1_Click() {
    if (Command1.Caption() == kShowAntilogs) {
        Command1.setCaption(kShowLogs);
        ShowAntilogTable();
    } else if (Command1.Caption() == kShowLogs) {
        Command1.setCaption(kShowAntilogs);
        ShowLogTable();
    }
}

void frmLogForm::Command2_Click() {
    const tables::Lookup found =
        ShowingLogs ? tables::lookUpLog(Text1.Text()) : tables::lookUpAntilog(Text1.Text());
    if (!found.refusal.isEmpty()) {
        ui::MsgBox(found.refusal, ui::vbInformation);
        return;
    }
    Label2.setCaption(found.result);
    // A number whose row or column is not in the table leaves the current cell where it was.
    if (found.gridRow >= 0) {
        MSFlexGrid1.setRow(found.gridRow);
        MSFlexGrid1.setCol(found.gridCol);
    }
    MSFlexGrid1.Refresh();
}

void frmLogForm::Command3_Click() {
    Unload();
}

void frmLogForm::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        Command2_Click();
        if (!isLoaded()) return;
    }
    KeyAscii = tables::searchKey(KeyAscii, Text1.Text());
}
