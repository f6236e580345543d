/*
 * Fills one grid with 90 degree rows by 60 minute columns for the ratio picked in the list.
 * Control runs through the list: Form_Load writes the headers and then selects entry 0,
 * Combo1_Click picks the table, and showRatioTable copies its texts into the grid. The headers are
 * written once per opening, since a change of ratio rewrites just the value cells. A search takes
 * the list index and the typed text and doesn't read the grid.
 */
#include "windows/tables/frmTrig.h"

#include "core/shell/NumberText.h"
#include "core/tables/TableLookup.h"

ui::FormHandle<frmTrigForm> frmTrig;

namespace {
// The design face MS Sans Serif has narrow letters: the search label's 2136 twips and the 900-twip
// cells (" 3437.6781") were sized for them. Here that name falls back to a wider face that cuts
// both, so the grid and the label take Arial at the design sizes.
const ui::FontSpec kGridFont{QStringLiteral("Arial"), 7.8};
const ui::FontSpec kLabelFont{QStringLiteral("Arial"), 9.6};
} // namespace

frmTrigForm::frmTrigForm()
    : ui::Form("frmTrig", {.caption = QStringLiteral("Trignometric Ratio Tables"),
                           .clientWidth = 9732,
                           .clientHeight = 7800,
                           .border = ui::BorderStyle::FixedSingle}),
      MSFlexGrid1(this, {0, 1440, 9732, 6372}, {.rows = 91, .cols = 61, .font = kGridFont, .tabIndex = 0}),
      Text1(this, {2280, 120, 2892, 372}, {.maxLength = 8, .tabIndex = 1}),
      Command1(this, {5400, 120, 1332, 372}, {.caption = QStringLiteral("Search")}),
      Command2(this, {7080, 120, 2532, 372}, {.caption = QStringLiteral("&Close")}),
      Label1(this, {120, 120, 2136, 240},
             {.caption = QStringLiteral("Search for your number:"), .autoSize = true, .font = kLabelFont}),
      Label3(this, {7080, 600, 2532, 420},
             {.caption = QStringLiteral("Select which ratio you want to work on here:"), .wordWrap = true}),
      Combo1(this, {7080, 1080, 2532, 324},
             {.style = ui::ComboBox::Style::DropDownList,
              .items = {QStringLiteral("Sine"), QStringLiteral("Cosine"), QStringLiteral("Tangent"),
                        QStringLiteral("Cotangent"), QStringLiteral("Secant"), QStringLiteral("Cosecant")}}),
      Label2(this, {120, 600, 6612, 828},
             {.autoSize = true, .wordWrap = true, .font = {QStringLiteral("Times New Roman"), 10.2}}) {
    // Form_Load relies on this handler being in place when it selects the first ratio.
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Text1.KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
}

// The window is made anew at every opening: headers, widths, then the sine table.
void frmTrigForm::Form_Load() {
    // Column 0 holds the degrees, so minute m stands in column m + 1: minute 59 goes to column 60,
    // the last of the 61.
    for (int m = 0; m <= 59; ++m)
        MSFlexGrid1.setTextMatrix(0, m + 1, tables::minuteHeader(m));
    MSFlexGrid1.setColWidth(0, 300);
    for (int c = 1; c <= 60; ++c)
        MSFlexGrid1.setColWidth(c, 900);
    for (int c = 0; c <= 60; ++c)
        MSFlexGrid1.setColAlignment(c, 7);
    for (int d = 0; d <= 89; ++d)
        MSFlexGrid1.setTextMatrix(d + 1, 0, kestrova::bareText(std::int32_t(d)));
    // The sine table comes up through Combo1_Click; nothing else in Form_Load fills the value
    // cells.
    Combo1.setListIndex(0);
    MSFlexGrid1.SetFocus();
}

// The case numbers are positions in the constructor's item list, and lookUpRatio gets the same
// index, so the three must keep one order.
void frmTrigForm::Combo1_Click() {
    switch (Combo1.ListIndex()) {
    case 0:
        ShowSineTable();
        break;
    case 1:
        ShowCosineTable();
        break;
    case 2:
        ShowTangentTable();
        break;
    case 3:
        ShowCotangentTable();
        break;
    case 4:
        ShowSecantTable();
        break;
    case 5:
        ShowCosecantTable();
        break;
    default:
        break;
    }
}

// Rewrites 5400 cells with the redraw off. Row 0 and column 0 are left alone: table(30, 15) lands
// in row 31, column 16.
void frmTrigForm::showRatioTable(const Class1::RatioTable& table) {
    MSFlexGrid1.setRedraw(false);
    for (int d = 0; d <= 89; ++d)
        for (int m = 0; m <= 59; ++m)
            MSFlexGrid1.setTextMatrix(d + 1, m + 1, table(d, m));
    MSFlexGrid1.setRedraw(true);
}

void frmTrigForm::Command1_Click() {
    const QString result = tables::lookUpRatio(Combo1.ListIndex(), Text1.Text());
    // An empty result leaves the previous text standing.
    if (!result.isEmpty()) Label2.setCaption(result);
}

void frmTrigForm::Command2_Click() {
    Unload();
}

void frmTrigForm::Text1_KeyPress(int& KeyAscii) {
    // Enter searches first; the key still goes through searchKey, whose answer replaces the typed
    // code by reference.
    if (KeyAscii == 13) Command1_Click();
    KeyAscii = tables::searchKey(KeyAscii, Text1.Text());
}
