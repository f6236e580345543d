#pragma once
// The diary's entries and its scrambled file "Diary.data" in the program's folder.
//
// File: every line is scrambled by itself and ends with CR LF. Line 1 is the number of entries as
// bare number text ("3"); then five lines per entry in entry order: Day, Month and Year as signed
// number text (" 7", " 12", " 2002"), the Title unchanged, and the Text with every CR LF written as
// "<BR>". An empty diary is the single line "0".
//
// Entries are numbered from 1 in file order; new entries go to the end. One entry per date is the
// rule, but a file holding two entries of one date is loaded as it is.
//
// A save writes a snapshot of the entries to a temporary file and renames it over the old one, so
// a crash or a kill leaves the old or the new file whole; while the scrambler hands pending events
// over, no second save can start. A file that did not load completely is never replaced without
// the caller's say-so, and a copy of it is kept first.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace kestrova {

struct DiaryEntry {
    std::int16_t Day = 0;
    std::int16_t Month = 0;
    std::int16_t Year = 0;
    QString Title;
    // Line breaks are CR LF.
    QString Text;

    friend bool operator==(const DiaryEntry&, const DiaryEntry&) = default;
};

struct DiaryLoadResult {
    enum class Status {
        Loaded,     // the whole file was read
        NoFile,     // there is no diary file yet: the diary is empty
        Unreadable, // the file exists but could not be read: the diary is empty
        Damaged,    // truncated, a garbled count or bad lines: what could be read was kept
        Busy,       // a save is in progress; nothing was read and the entries are unchanged
        NotAFile,   // a link, folder, pipe or device, or a file over MaxFileBytes: nothing was read
                    // and the entries in memory are kept
    };
    Status status = Status::Loaded;
    // One sentence saying what went wrong, ready for a message box; empty when Loaded.
    QString reason;
    // The first faulty line of the file (1 = the count line); 0 when none.
    int line = 0;

    bool ok() const { return status == Status::Loaded || status == Status::NoFile; }
};

struct DiarySaveResult {
    enum class Status {
        Saved,        // the file now holds the entries as they were when the save began
        Failed,       // nothing was replaced; the entries stay in memory and stay modified
        NeedsConsent, // the file did not load completely; saving would replace it (see SaveMode)
        Busy,         // a save is already in progress
    };
    Status status = Status::Saved;
    // One sentence saying why the file was not saved, ready for a message box; empty when Saved.
    QString reason;
    // Where the copy of the replaced file was kept, when this save replaced a file that had not
    // loaded completely.
    QString backupPath;
    // Some character would have ended a line of the file early and was written as "?".
    bool replacedCharacters = false;

    bool ok() const { return status == Status::Saved; }
};

struct DiaryStoreResult {
    enum class Change {
        Added,     // a new entry at the end, number `number`
        Replaced,  // every entry of the date changed; `number` is the first
        Deleted,   // blank title and text: the first entry of the date (number `number`) is gone
        Unchanged, // the entries of the date already held this; or blank for a date without entry
        Refused,   // the diary is full; `reason` says so
    };
    Change change = Change::Unchanged;
    int number = 0;
    // Characters that Windows-1252 cannot hold, or control codes 14 to 31 (which could scramble to
    // a line end), were stored as "?".
    bool replacedCharacters = false;
    QString reason;
};

class DiaryStore {
public:
    // The count line is read as a 16-bit number, so no file can announce more entries.
    static constexpr int MaxEntries = 32767;
    // A diary file larger than this is not read: no student writes that much, and reading it would
    // stall the window.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    static QString fileName() { return QStringLiteral("Diary.data"); }

    // The mode of a save. ReplaceUnreadFile is the student's consent to replace a diary file that
    // did not load completely; a copy of that file is kept first.
    enum class SaveMode { Normal, ReplaceUnreadFile };

    // `programFolder` holds the diary file; a trailing "/" is optional. Nothing is read until load().
    explicit DiaryStore(QString programFolder);

    const QString& folder() const { return folder_; }
    // The diary file: "Diary.data" in the program folder, the existing file whose name differs only
    // in letter case when there is one.
    QString filePath() const;

    // Reads the file and replaces the entries with what it holds, or with what could be read of it.
    // Temporaries that an interrupted save left beside the file are removed.
    DiaryLoadResult load();

    // Writes every entry to the file. Only a plain file inside the program folder is ever replaced:
    // a link, folder, pipe or device of the diary's name is left as it is and the save fails, as
    // does a diary that would outgrow MaxFileBytes.
    DiarySaveResult SaveDiary(SaveMode mode = SaveMode::Normal);

    // Stores the entry of the date d/m/y. Blank title and text (only blanks, or empty) delete the
    // first entry of the date. Otherwise every entry of the date gets title and text as given; a date
    // without entry gets a new entry at the end with title and text trimmed of blanks.
    DiaryStoreResult StoreEntry(std::int16_t d, std::int16_t m, std::int16_t y, const QString& title,
                                const QString& text);

    // Removes entry `number` (1 to EntryCount()); the later entries move up one. False when there is
    // no such entry.
    bool DeleteEntry(int number);

    int EntryCount() const { return int(entries_.size()); }
    // Entry `number`, 1 to EntryCount(); any other number throws Fault::Subscript.
    const DiaryEntry& entry(int number) const;
    // The numbers of the entries of a date, in entry order (more than one only from an odd file).
    QList<int> entryNumbersOf(std::int16_t d, std::int16_t m, std::int16_t y) const;

    // The list box's item of entry `number`: "5/7/2002  -  Trip".
    QString listItem(int number) const;
    QStringList listItems() const;

    // True when the entries changed since the last load or successful save.
    bool isModified() const { return revision_ != savedRevision_; }
    // Counts every change of the entries, loads included.
    std::uint64_t revision() const { return revision_; }
    // Called after every change of the entries (stored, deleted, loaded).
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    // True when the diary file did not load completely (or has not been read yet) and is still on
    // disk: a Normal save then answers NeedsConsent instead of replacing it.
    bool needsConsentToSave() const;

    // The text as it will be stored: characters without a Windows-1252 code and control codes 14 to 31
    // become "?"; *replaced (when given) tells whether any did.
    static QString storableText(const QString& text, bool* replaced = nullptr);

private:
    void changed();

    QString folder_;
    QList<DiaryEntry> entries_;
    std::uint64_t revision_ = 0;
    std::uint64_t savedRevision_ = 0;
    // The file on disk has not been read completely since it was last written by us.
    bool fileUnread_ = true;
    // The copy kept of that file, so a retried save does not copy it again.
    QString backupPath_;
    bool saving_ = false;
    std::function<void()> changed_;
};

} // namespace kestrova
