#pragma once
#include "core/diary/DiaryStore.h"
#include "ui/controls/Calendar.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"

#include <memory>

// The personal diary: a calendar, the list of entries, a title box and a text box for the shown
// date, "Save Changes", "Exit Diary" and the autosave box. Shown modally from the main window.
class frmDiaryForm : public ui::Form {
public:
    frmDiaryForm();

    ui::Label lblTitle;
    ui::Label Label2;
    ui::Label Label5;
    ui::Label Label4;
    ui::Label Label1;
    // Declared in tab order: calendar, title, list, text, "Exit Diary", "Save Changes", autosave.
    ui::Calendar SelDate;
    ui::TextBox txtTitle;
    ui::ListBox List1;
    ui::TextBox txtLog;
    ui::CommandButton Command2;
    ui::CommandButton Command3;
    ui::CheckBox chkAutosave;

    // The entries in memory equal the file.
    bool Saved = true;
    bool Busy = false;
    // The date whose entry the boxes show; 0 = none yet.
    std::int16_t CurDay = 0, CurMonth = 0, CurYear = 0;

    // The store (for tests); empty until the first load.
    kestrova::DiaryStore* store() const { return store_.get(); }

    void RefreshEntryList();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, ui::UnloadMode mode) override;

private:
    void SelDate_DateClick();
    void List1_Click();
    void Command3_Click();
    void Command2_Click();
    void box_KeyPress(int& KeyAscii);
    void box_Change();

    enum class LoadAnswer { GoOn, Stop, Unloaded };
    LoadAnswer askLoadQuestion();
    // Stores the boxes under d/m/y; with autosave ticked the diary is saved. False when the store
    // refused the entry (the boxes then still hold it).
    bool storeBoxes(std::int16_t d, std::int16_t m, std::int16_t y, bool autosave = true);
    // The date the boxes belong to: the shown date, or the calendar's before any is shown.
    void boxesDate(std::int16_t& d, std::int16_t& m, std::int16_t& y) const;
    // Saves; every failure is told. `asked` is a save the student asked for (not an autosave).
    bool save(bool asked);
    void fillBoxes(const QString& title, const QString& text);
    // The store of the program folder; one store serves every showing.
    void ensureStore();
    void markUnsaved();
    // The exit: saves or drops as the student answers; true when the window may go.
    bool mayClose();

    // Shared so that a save or load in progress keeps its store even if the window replaces it.
    std::shared_ptr<kestrova::DiaryStore> store_;
    int activatedGeneration_ = -1;
    // The student refused to replace a diary file that did not load completely: autosaves keep off
    // it until they agree when saving on purpose.
    bool replaceRefused_ = false;
    // A failed autosave is told once until a save succeeds again.
    bool autosaveFailureTold_ = false;
};

extern ui::FormHandle<frmDiaryForm> frmDiary;
