#include "windows/diary/frmDiary.h"
#include "core/shell/ScopedValue.h"

#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"

ui::FormHandle<frmDiaryForm> frmDiary;

namespace {

using kestrova::DiaryLoadResult;
using kestrova::DiarySaveResult;
using kestrova::DiaryStore;
using kestrova::DiaryStoreResult;

// Every control has a fixed position, so the border is fixed too: the text box, the widest, ends
// at 120 + 10212 = 10332 of the 10380 available.
ui::FormDesign design() {
    ui::FormDesign d;
    d.caption = QStringLiteral("Personal Dairy");
    d.clientWidth = 10380;
    d.clientHeight = 7812;
    d.border = ui::BorderStyle::FixedSingle;
    d.minButton = false;
    d.maxButton = false;
    d.centred = true;
    return d;
}

ui::Label::Design label(const char* caption, ui::FontSpec font, bool autoSize = false) {
    ui::Label::Design d;
    d.caption = QString::fromLatin1(caption);
    d.autoSize = autoSize;
    d.font = font;
    return d;
}

const ui::FontSpec kBold{QString(), 8.25, true};

const QString kSavedCaption = QStringLiteral("Personal Diary - Saved");
const QString kNotSavedCaption = QStringLiteral("Personal Diary - Not Saved");

} // namespace

frmDiaryForm::frmDiaryForm()
    : ui::Form("frmDiary", design()),
      lblTitle(this, {3360, 0, 3588, 504},
               label("My Personal Diary", {QStringLiteral("Times New Roman"), 22.2, true}, true)),
      Label2(this, {120, 840, 2664, 252},
             label("Select Date", {QStringLiteral("Times New Roman"), 10.2, true})),
      Label5(this, {3120, 840, 3252, 252}, label("Previous Logs", kBold)),
      Label4(this, {3120, 3120, 1800, 252}, label("Title", kBold)),
      Label1(this, {120, 3720, 3000, 252}, label("Log for Selected Date", kBold)),
      SelDate(this, {120, 1080, 2664, 2256}, {.tabIndex = 0}),
      txtTitle(this, {3120, 3360, 7212, 288}, {.tabIndex = 1}),
      List1(this, {3120, 1080, 7212, 1776}, {.tabIndex = 2}),
      txtLog(this, {120, 4080, 10212, 3132},
             [] {
                 ui::TextBox::Design d;
                 d.multiLine = true;
                 d.verticalScrollBar = true;
                 d.font = {QStringLiteral("Times New Roman"), 16.2};
                 d.tabIndex = 3;
                 return d;
             }()),
      Command2(this, {8400, 7320, 1932, 372},
               [] {
                   ui::CommandButton::Design d;
                   d.caption = QStringLiteral("Exit Diary");
                   d.tabIndex = 4;
                   return d;
               }()),
      Command3(this, {240, 7320, 2172, 372},
               [] {
                   ui::CommandButton::Design d;
                   d.caption = QStringLiteral("Save Changes");
                   d.tabIndex = 5;
                   return d;
               }()),
      chkAutosave(this, {2520, 7440, 2652, 252}, [] {
          ui::CheckBox::Design d;
          d.caption = QStringLiteral("Autosave Diary on Change");
          // Autosave starts ticked: until the student unticks it, storeBoxes saves after each
          // store and mayClose saves without asking first.
          d.value = 1;
          d.tabIndex = 6;
          return d;
      }()) {
    SelDate.DateClick = [this] { SelDate_DateClick(); };
    List1.Click = [this] { List1_Click(); };
    List1.DblClick = [this] { List1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    txtTitle.KeyPress = [this](int& k) { box_KeyPress(k); };
    txtLog.KeyPress = [this](int& k) { box_KeyPress(k); };
    txtTitle.Change = [this] { box_Change(); };
    txtLog.Change = [this] { box_Change(); };
}

void frmDiaryForm::Form_Load() {
    // The fresh boxes belong to no date until the activation fills them.
    CurDay = CurMonth = CurYear = 0;
    ensureStore();
}

void frmDiaryForm::ensureStore() {
    // The folder is compared with that of a temporary store, so both paths have gone through the
    // same constructor. An unchanged folder keeps the store, and with it the entries in memory; a
    // changed one gets a new, still unloaded store.
    if (!store_ || store_->folder() != DiaryStore(ui::App::Path()).folder())
        store_ = std::make_shared<DiaryStore>(ui::App::Path());
}

void frmDiaryForm::RefreshEntryList() {
    // The rows are rebuilt from nothing, so the selection does not survive: a caller that needs
    // the row must read ListIndex before this and set it again afterwards.
    List1.Clear();
    if (store_)
        for (const QString& item : store_->listItems())
            List1.AddItem(item);
    setCaption(Saved ? kSavedCaption : kNotSavedCaption);
}

// Yes goes on with whatever was loaded, No leaves the window open but unfilled, and any other
// answer closes it. Unloaded is a separate answer because the form must not be touched as a live
// window after Unload.
frmDiaryForm::LoadAnswer frmDiaryForm::askLoadQuestion() {
    const int answer =
        ui::MsgBox(QStringLiteral("There was an error loading your Database. Unable to Continue. Attempt to "
                                  "continue in current state?"),
                   ui::vbYesNoCancel + ui::vbCritical, QStringLiteral("Error loading file.."));
    if (answer == ui::vbYes) return LoadAnswer::GoOn;
    if (answer == ui::vbNo) return LoadAnswer::Stop;
    Unload();
    return LoadAnswer::Unloaded;
}

void frmDiaryForm::Form_Activate() {
    // Once per showing: coming back to the window must not reload the file over unsaved work.
    if (activatedGeneration_ == loadGeneration()) return;
    // Noted before any message box can open, so an activation raised while one is up or closing
    // returns at the test above instead of loading again.
    activatedGeneration_ = loadGeneration();

    CurDay = CurMonth = CurYear = 0;
    lblTitle.setLeft((Width() - lblTitle.Width()) / 2);

    ensureStore();
    replaceRefused_ = false;
    autosaveFailureTold_ = false;
    const std::shared_ptr<DiaryStore> store = store_;
    const DiaryLoadResult loaded = store->load();
    switch (loaded.status) {
    case DiaryLoadResult::Status::Loaded:
    case DiaryLoadResult::Status::NoFile: // a new student's diary: empty, nothing to ask
    case DiaryLoadResult::Status::Busy:   // the entries in memory are being saved: they are the file
        break;
    case DiaryLoadResult::Status::NotAFile:
        ui::MsgBox(loaded.reason, ui::vbOKOnly + ui::vbExclamation);
        break;
    default:
        // Asked once for the whole file.
        if (askLoadQuestion() != LoadAnswer::GoOn) return;
        break;
    }

    Saved = true;
    RefreshEntryList();
    // The date click is called by hand to fill the boxes for today. CurDay is still 0 here, so it
    // does not store the empty boxes as an entry first.
    SelDate.setValue(ui::Calendar::today());
    SelDate_DateClick();
    if (!isLoaded()) return;
    RefreshEntryList();
}

void frmDiaryForm::boxesDate(std::int16_t& d, std::int16_t& m, std::int16_t& y) const {
    // The three parts count as a date only together; a single 0 sends the caller to the calendar's
    // date.
    if (CurDay != 0 && CurMonth != 0 && CurYear != 0) {
        d = CurDay;
        m = CurMonth;
        y = CurYear;
    } else {
        d = std::int16_t(SelDate.Day());
        m = std::int16_t(SelDate.Month());
        y = std::int16_t(SelDate.Year());
    }
}

void frmDiaryForm::fillBoxes(const QString& title, const QString& text) {
    txtTitle.setText(title);
    txtLog.setText(text);
}

bool frmDiaryForm::save(bool asked) {
    // The save hands events over; whatever they do to the window, this store stays until it ends.
    const std::shared_ptr<DiaryStore> store = store_;
    if (!store) return false;
    DiarySaveResult result = store->SaveDiary();
    if (result.status == DiarySaveResult::Status::NeedsConsent) {
        // After one refusal an autosave gives up silently here, or the question would return at
        // every change of date. A save asked for by the student puts it again.
        if (!asked && replaceRefused_) return false;
        const int answer = ui::MsgBox(
            QStringLiteral(
                "Your diary file could not be read completely. Saving replaces it with the entries "
                "shown here; a copy of the old file is kept. Do you want to replace it?"),
            ui::vbYesNo + ui::vbExclamation);
        if (answer != ui::vbYes) {
            replaceRefused_ = true;
            Saved = false;
            return false;
        }
        replaceRefused_ = false;
        // Only this second call, made after a Yes, may replace the unread file; its result takes
        // the place of the first and is judged below like that of an ordinary save.
        result = store->SaveDiary(DiaryStore::SaveMode::ReplaceUnreadFile);
    }
    if (result.ok()) {
        Saved = true;
        autosaveFailureTold_ = false;
        return true;
    }
    Saved = false;
    // Another save is still running: the entries stay marked as unsaved, but no message is shown.
    if (result.status == DiarySaveResult::Status::Busy) return false;
    // A requested save reports each failure. Autosaves report the first one only, until a
    // successful save or a new activation clears the flag.
    if (asked || !autosaveFailureTold_) {
        if (!asked) autosaveFailureTold_ = true;
        ui::MsgBox(result.reason +
                       QStringLiteral(" Your entries are kept in the diary window, but they are not saved."),
                   ui::vbOKOnly + ui::vbExclamation);
    }
    return false;
}

// The result tells whether the store took the entry, not whether the file was written: a failed
// autosave still returns true and shows up only in Saved and the caption.
bool frmDiaryForm::storeBoxes(std::int16_t d, std::int16_t m, std::int16_t y, bool autosave) {
    if (!store_) return false;
    const DiaryStoreResult result = store_->StoreEntry(d, m, y, txtTitle.Text(), txtLog.Text());
    if (result.change == DiaryStoreResult::Change::Refused) {
        ui::MsgBox(result.reason, ui::vbOKOnly + ui::vbExclamation);
        return false;
    }
    // Every store counts as a change, a deletion by blanking too.
    Saved = false;
    if (result.replacedCharacters)
        ui::MsgBox(QStringLiteral("Some characters cannot be kept in the diary and were stored as \"?\"."),
                   ui::vbOKOnly + ui::vbInformation);
    // The save comes before the list is refreshed because RefreshEntryList also sets the caption
    // from Saved, which the save may just have changed.
    if (autosave && chkAutosave.Value() != 0) save(false);
    RefreshEntryList();
    return true;
}

void frmDiaryForm::SelDate_DateClick() {
    if (!store_) return;
    // With Busy set the call does nothing but adopt the calendar's date for the boxes. List1_Click
    // relies on this after it has filled them itself.
    if (!Busy) {
        if (CurDay != 0 && CurMonth != 0 && CurYear != 0) {
            if (!storeBoxes(CurDay, CurMonth, CurYear)) {
                // The boxes still hold what could not be stored: keep them with their date.
                SelDate.setDate(CurDay, CurMonth, CurYear);
                return;
            }
        }
        RefreshEntryList();
        const QList<int> numbers = store_->entryNumbersOf(
            std::int16_t(SelDate.Day()), std::int16_t(SelDate.Month()), std::int16_t(SelDate.Year()));
        if (numbers.isEmpty()) fillBoxes(QString(), QString());
        // Should a date have several entries, each fill overwrites the one before, so the last
        // stays in the boxes and selected. Entry numbers start at 1 and rows at 0: entry 3 is row
        // 2.
        for (int number : numbers) {
            const kestrova::DiaryEntry entry = store_->entry(number);
            fillBoxes(entry.Title, entry.Text);
            const kestrova::ScopedValue busy(Busy, true);
            List1.setListIndex(number - 1);
        }
    }
    CurDay = std::int16_t(SelDate.Day());
    CurMonth = std::int16_t(SelDate.Month());
    CurYear = std::int16_t(SelDate.Year());
}

void frmDiaryForm::List1_Click() {
    // Raised by our own move of the selection: nothing to store or reload.
    if (Busy) return;
    if (!store_) return;
    // Read before storeBoxes, which rebuilds the list and so loses the clicked row.
    int k = List1.ListIndex();
    std::int16_t d, m, y;
    boxesDate(d, m, y);
    if (!storeBoxes(d, m, y)) return;
    // Storing blank boxes can delete an entry and shorten the list. If the last of five rows was
    // clicked, k is 4 while only rows 0 to 3 remain, and the selection is not restored.
    if (k <= List1.ListCount() - 1) {
        const kestrova::ScopedValue busy(Busy, true);
        List1.setListIndex(k);
    }
    if (List1.ListIndex() >= 0 && k + 1 <= store_->EntryCount()) {
        k = k + 1;
        const kestrova::DiaryEntry entry = store_->entry(k);
        // The calendar doubles as the check of the entry's date. The boxes are filled only after
        // it accepts, so a refused entry never appears under another entry's date.
        if (!SelDate.setDate(entry.Day, entry.Month, entry.Year)) {
            if (ui::MsgBox(QStringLiteral("This entry is invalid. Do you want to delete it?"),
                           ui::vbYesNo + ui::vbCritical) == ui::vbYes) {
                store_->DeleteEntry(k);
                Saved = false;
                if (chkAutosave.Value() != 0) save(false);
                RefreshEntryList();
            }
            // No: the entry stays listed; the boxes keep the date they belong to.
            return;
        }
        fillBoxes(entry.Title, entry.Text);
        // The boxes already hold the chosen entry; Busy reduces this call to moving CurDay,
        // CurMonth and CurYear to its date.
        const kestrova::ScopedValue busy(Busy, true);
        SelDate_DateClick();
    }
}

void frmDiaryForm::Command3_Click() {
    // Puts the boxes into the store under their date, since save writes only what the store holds.
    SelDate_DateClick();
    save(true);
    RefreshEntryList();
}

bool frmDiaryForm::mayClose() {
    if (Saved || !store_) return true;
    const int answer =
        chkAutosave.Value() != 0
            ? int(ui::vbYes)
            : ui::MsgBox(QStringLiteral("You have not saved the changes you made. Do you want to save them?"),
                         ui::vbYesNoCancel + ui::vbQuestion, QStringLiteral("Changes not saved"));
    if (answer == ui::vbCancel) return false;
    if (answer == ui::vbNo) return true;
    std::int16_t d, m, y;
    boxesDate(d, m, y);
    // Autosave is off for this store so that the file is written once, by the save that reports
    // its failure. If the store refuses the entry, no save is tried and the question below
    // decides.
    if (storeBoxes(d, m, y, false) && save(true)) return true;
    return ui::MsgBox(QStringLiteral(
                          "Your changes have not been saved. Do you want to close the diary anyway and lose "
                          "them?"),
                      ui::vbYesNo + ui::vbExclamation) == ui::vbYes;
}

void frmDiaryForm::Command2_Click() {
    if (mayClose()) Unload();
}

// Other ways of unloading pass without a question; Command2_Click has already asked before it
// calls Unload.
void frmDiaryForm::Form_QueryUnload(int& Cancel, ui::UnloadMode mode) {
    // The close box asks like "Exit Diary".
    if (mode == ui::UnloadMode::CloseBox && !mayClose()) Cancel = 1;
}

void frmDiaryForm::markUnsaved() {
    Saved = false;
    // The caption follows at once, so the student sees that the typing is not saved yet.
    if (isLoaded()) setCaption(kNotSavedCaption);
}

void frmDiaryForm::box_KeyPress(int& /*KeyAscii*/) {
    markUnsaved();
}

void frmDiaryForm::box_Change() {
    // Any edit of the student's (delete, paste, cut, undo) is a change; our own fills are not.
    if (!ui::Runtime::instance().raisedByProgram()) markUnsaved();
}
