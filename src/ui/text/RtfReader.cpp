#include "ui/text/RtfReader.h"

#include "core/shell/Cp1252.h"

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace ui {
namespace {

using kestrova::cp1252Char;
using kestrova::fromCp1252;

// Deeper nesting than any real document gets no state of its own: the braces are only counted,
// so a file of a million "{" costs no memory.
constexpr std::size_t kMaxDepth = 512;
// Control words are at most 32 letters; longer runs are read but not kept.
constexpr qsizetype kMaxWord = 32;
constexpr int kDefaultHalfPoints = 24;

enum class Destination { Text, FontTable, ColourTable, Skip };

struct CharState {
    int font = -1; // -1: the document's default font
    int colour = 0;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
};

struct Group {
    CharState ch;
    ParaState para;
    Destination dest = Destination::Text;
    int unicodeSkip = 1;
};

bool isRtfWhite(char16_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool isAsciiLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char16_t c) {
    return c >= '0' && c <= '9';
}
int hexValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose content is not part of the text.
bool isSkippedDestination(const QString& word) {
    static const QStringList skipped =
        QStringLiteral("stylesheet info pict header headerl headerr headerf footer footerl footerr footerf "
                       "footnote object listtable listoverridetable revtbl rsidtbl generator xmlnstbl "
                       "themedata colorschememapping latentstyles datastore filetbl private pgdsctbl fldinst "
                       "annotation atnid atnauthor comment author title subject operator keywords doccomm "
                       "bkmkstart bkmkend txe xe tc userprops nonshppict shp shpinst falt panose fontemb "
                       "fontfile objdata mmathPr wgrffmtfilter template")
            .split(u' ');
    return skipped.contains(word);
}

class Reader {
public:
    Reader(QTextDocument& doc, const QString& src, double twipsPerPixel)
        : doc_(doc), src_(src), tpp_(twipsPerPixel), cursor_(&doc) {}

    void run() {
        const qsizetype n = src_.size();
        while (pos_ < n && !finished_) {
            const char16_t c = src_[pos_].unicode();
            if (c == '{') {
                ++pos_;
                unicodeToSkip_ = 0;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                unicodeToSkip_ = 0;
                closeGroup();
            } else if (c == '\\') {
                readControl();
            } else {
                ++pos_;
                if (c == '\r' || c == '\n') continue;
                if (consumeSkippedCharacter()) continue;
                character(QChar(c));
            }
        }
        finish();
    }

private:
    // ---- groups

    Group& top() { return stack_.back(); }
    Destination dest() const { return stack_.empty() ? Destination::Skip : stack_.back().dest; }

    void openGroup() {
        if (stack_.empty()) {
            if (started_) return; // text after the document's last brace is not part of it
            started_ = true;
            stack_.push_back(Group{});
            return;
        }
        if (stack_.size() >= kMaxDepth) {
            ++uncountedDepth_;
            return;
        }
        stack_.push_back(top());
    }

    void closeGroup() {
        if (uncountedDepth_ > 0) {
            --uncountedDepth_;
            return;
        }
        if (stack_.empty()) return;
        if (top().dest == Destination::FontTable) commitFont();
        if (stack_.size() == 1) {
            lastGroup_ = top();
            finished_ = true;
        }
        stack_.pop_back();
    }

    // ---- tokens

    // A \uN is followed by unicodeSkip characters for readers that know no Unicode.
    bool consumeSkippedCharacter() {
        if (unicodeToSkip_ <= 0) return false;
        --unicodeToSkip_;
        return true;
    }

    void readControl() {
        const qsizetype n = src_.size();
        ++pos_; // the backslash
        if (pos_ >= n) return;
        const char16_t c = src_[pos_].unicode();
        if (!isAsciiLetter(c)) {
            ++pos_;
            readControlSymbol(c);
            return;
        }
        const qsizetype wordStart = pos_;
        while (pos_ < n && isAsciiLetter(src_[pos_].unicode()))
            ++pos_;
        const QString word = src_.mid(wordStart, std::min(pos_ - wordStart, kMaxWord));
        std::optional<int> param;
        bool negative = false;
        if (pos_ + 1 < n && src_[pos_] == u'-' && isDigit(src_[pos_ + 1].unicode())) {
            negative = true;
            ++pos_;
        }
        if (pos_ < n && isDigit(src_[pos_].unicode())) {
            qint64 value = 0;
            while (pos_ < n && isDigit(src_[pos_].unicode())) {
                value = std::min<qint64>(value * 10 + (src_[pos_].unicode() - '0'),
                                         std::numeric_limits<int>::max());
                ++pos_;
            }
            param = int(negative ? -value : value);
        }
        if (pos_ < n && src_[pos_] == u' ') ++pos_;
        if (word == QLatin1String("bin")) {
            // Binary data: its bytes are never text, whatever the destination.
            const qsizetype skip = std::max(0, param.value_or(0));
            pos_ += std::min(skip, n - pos_);
            return;
        }
        if (consumeSkippedCharacter()) return;
        controlWord(word, param);
    }

    void readControlSymbol(char16_t c) {
        if (c == '\'') {
            const qsizetype n = src_.size();
            int code = 0, digits = 0;
            while (digits < 2 && pos_ < n) {
                const int h = hexValue(src_[pos_].unicode());
                if (h < 0) break;
                code = code * 16 + h;
                ++digits;
                ++pos_;
            }
            if (consumeSkippedCharacter()) return;
            if (digits == 2) character(cp1252Char(code));
            return;
        }
        if (consumeSkippedCharacter()) return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QChar(c));
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        case '-':
            character(QChar(0x00AD));
            break;
        case '*':
            if (!stack_.empty()) top().dest = Destination::Skip;
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break; // \| \: and the like
        }
    }

    void controlWord(const QString& w, std::optional<int> param) {
        if (stack_.empty()) return;
        Group& g = top();
        if (g.dest == Destination::Skip) return;
        if (w == QLatin1String("fonttbl")) {
            g.dest = Destination::FontTable;
            return;
        }
        if (w == QLatin1String("colortbl")) {
            g.dest = Destination::ColourTable;
            colourPending_ = false;
            return;
        }
        if (isSkippedDestination(w)) {
            g.dest = Destination::Skip;
            return;
        }
        const int p = param.value_or(0);
        if (g.dest == Destination::FontTable) {
            if (w == QLatin1String("f")) {
                commitFont();
                fontIndex_ = p;
            }
            return;
        }
        if (g.dest == Destination::ColourTable) {
            const int v = std::clamp(p, 0, 255);
            if (w == QLatin1String("red"))
                colour_.setRed(v);
            else if (w == QLatin1String("green"))
                colour_.setGreen(v);
            else if (w == QLatin1String("blue"))
                colour_.setBlue(v);
            else
                return;
            colourPending_ = true;
            return;
        }
        const bool on = !param || *param != 0;
        CharState& ch = g.ch;
        ParaState& para = g.para;
        // Paragraph and spacing values are clamped to a page's width so nonsense cannot blow up the layout.
        const int twips = std::clamp(p, -31680, 31680);
        if (w == QLatin1String("par") || w == QLatin1String("sect") || w == QLatin1String("page") ||
            w == QLatin1String("row"))
            paragraph();
        else if (w == QLatin1String("line"))
            character(QChar(QChar::LineSeparator));
        else if (w == QLatin1String("tab") || w == QLatin1String("cell"))
            character(QChar(u'\t'));
        else if (w == QLatin1String("plain"))
            ch = CharState{};
        else if (w == QLatin1String("pard"))
            para = ParaState{};
        else if (w == QLatin1String("deff"))
            defaultFont_ = p;
        else if (w == QLatin1String("f"))
            ch.font = p;
        else if (w == QLatin1String("cf"))
            ch.colour = p;
        else if (w == QLatin1String("fs"))
            ch.halfPoints = p > 0 ? std::min(p, 1000) : kDefaultHalfPoints;
        else if (w == QLatin1String("b"))
            ch.bold = on;
        else if (w == QLatin1String("i"))
            ch.italic = on;
        else if (w == QLatin1String("ul") || w == QLatin1String("ulw") || w == QLatin1String("uld") ||
                 w == QLatin1String("uldb"))
            ch.underline = on;
        else if (w == QLatin1String("ulnone"))
            ch.underline = false;
        else if (w == QLatin1String("super"))
            ch.vertical = QTextCharFormat::AlignSuperScript;
        else if (w == QLatin1String("sub"))
            ch.vertical = QTextCharFormat::AlignSubScript;
        else if (w == QLatin1String("nosupersub"))
            ch.vertical = QTextCharFormat::AlignNormal;
        else if (w == QLatin1String("ql"))
            para.alignment = Qt::AlignLeft;
        else if (w == QLatin1String("qc"))
            para.alignment = Qt::AlignHCenter;
        else if (w == QLatin1String("qr"))
            para.alignment = Qt::AlignRight;
        else if (w == QLatin1String("qj"))
            para.alignment = Qt::AlignJustify;
        else if (w == QLatin1String("li"))
            para.left = twips;
        else if (w == QLatin1String("ri"))
            para.right = twips;
        else if (w == QLatin1String("fi"))
            para.first = twips;
        else if (w == QLatin1String("sb"))
            para.before = twips;
        else if (w == QLatin1String("sa"))
            para.after = twips;
        else if (w == QLatin1String("uc"))
            g.unicodeSkip = std::clamp(p, 0, 255);
        else if (w == QLatin1String("u")) {
            const int code = p < 0 ? p + 65536 : p;
            if (code >= 0 && code <= 0xFFFF) character(QChar(char16_t(code)));
            unicodeToSkip_ = g.unicodeSkip;
        } else if (w == QLatin1String("emdash"))
            character(QChar(0x2014));
        else if (w == QLatin1String("endash"))
            character(QChar(0x2013));
        else if (w == QLatin1String("emspace"))
            character(QChar(0x2003));
        else if (w == QLatin1String("enspace"))
            character(QChar(0x2002));
        else if (w == QLatin1String("bullet"))
            character(QChar(0x2022));
        else if (w == QLatin1String("lquote"))
            character(QChar(0x2018));
        else if (w == QLatin1String("rquote"))
            character(QChar(0x2019));
        else if (w == QLatin1String("ldblquote"))
            character(QChar(0x201C));
        else if (w == QLatin1String("rdblquote"))
            character(QChar(0x201D));
        // every other control word is ignored
    }

    // ---- content

    void character(QChar c) {
        switch (dest()) {
        case Destination::Text:
            if (c.unicode() < 0x20 && c != u'\t' && c != QChar(QChar::LineSeparator)) return;
            if (!run_.isEmpty() && !(runState_ == top().ch)) flushRun();
            if (run_.isEmpty()) runState_ = top().ch;
            run_.append(c);
            break;
        case Destination::FontTable:
            if (c == u';')
                commitFont();
            else if (c.unicode() >= 0x20)
                fontName_.append(c);
            break;
        case Destination::ColourTable:
            if (c == u';') {
                colours_.push_back(colourPending_ ? std::optional<QColor>(colour_) : std::nullopt);
                colour_ = QColor(0, 0, 0);
                colourPending_ = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void commitFont() {
        const QString name = fontName_.trimmed();
        if (fontIndex_ >= 0 && !name.isEmpty() && !fonts_.contains(fontIndex_))
            fonts_.insert(fontIndex_, name);
        fontName_.clear();
        fontIndex_ = -1;
    }

    QString fontFamily(int index) const {
        auto it = fonts_.constFind(index < 0 ? defaultFont_ : index);
        if (it == fonts_.constEnd()) it = fonts_.constFind(defaultFont_);
        return it == fonts_.constEnd() ? QString() : *it;
    }

    QTextCharFormat charFormat(const CharState& ch) const {
        QTextCharFormat f;
        const QString family = fontFamily(ch.font);
        if (!family.isEmpty()) f.setFontFamilies(QStringList{family});
        f.setFontPointSize(ch.halfPoints / 2.0);
        f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(ch.italic);
        f.setFontUnderline(ch.underline);
        f.setVerticalAlignment(ch.vertical);
        if (ch.colour > 0 && std::size_t(ch.colour) < colours_.size() && colours_[std::size_t(ch.colour)])
            f.setForeground(*colours_[std::size_t(ch.colour)]);
        return f;
    }

    QTextBlockFormat blockFormat(const ParaState& p) const {
        QTextBlockFormat f;
        f.setAlignment(p.alignment);
        f.setLeftMargin(p.left / tpp_);
        f.setRightMargin(p.right / tpp_);
        f.setTextIndent(p.first / tpp_);
        f.setTopMargin(p.before / tpp_);
        f.setBottomMargin(p.after / tpp_);
        // A hanging indent has its first tab stop where the other lines begin, as in word processors;
        // the layout counts tab positions from the start of the line.
        if (p.first < 0) f.setTabPositions({QTextOption::Tab(-p.first / tpp_, QTextOption::LeftTab)});
        return f;
    }

    void flushRun() {
        if (run_.isEmpty()) return;
        // A lone half of a surrogate pair is no character.
        for (qsizetype i = 0; i < run_.size(); ++i) {
            if (run_[i].isHighSurrogate() && i + 1 < run_.size() && run_[i + 1].isLowSurrogate())
                ++i;
            else if (run_[i].isSurrogate())
                run_[i] = QChar::ReplacementCharacter;
        }
        cursor_.insertText(run_, charFormat(runState_));
        run_.clear();
        lastWasParagraph_ = false;
    }

    void paragraph() {
        if (dest() != Destination::Text) return;
        flushRun();
        endBlock();
        cursor_.insertBlock();
        lastWasParagraph_ = true;
    }

    // The paragraph takes the formatting in force at its end; an empty one keeps the current
    // character format, so its height follows the font.
    void endBlock() {
        const Group& g = stack_.empty() ? lastGroup_ : top();
        cursor_.setBlockFormat(blockFormat(g.para));
        if (cursor_.block().length() <= 1) cursor_.setBlockCharFormat(charFormat(g.ch));
    }

    void finish() {
        flushRun();
        if (lastWasParagraph_ && doc_.blockCount() > 1) {
            // The last paragraph mark ends the text; it opens no empty paragraph after it.
            cursor_.deletePreviousChar();
            return;
        }
        endBlock();
    }

    QTextDocument& doc_;
    const QString& src_;
    const double tpp_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    std::vector<Group> stack_;
    Group lastGroup_;
    std::size_t uncountedDepth_ = 0;
    bool started_ = false;
    bool finished_ = false;
    int unicodeToSkip_ = 0;

    QHash<int, QString> fonts_;
    int defaultFont_ = 0;
    int fontIndex_ = -1;
    QString fontName_;
    std::vector<std::optional<QColor>> colours_;
    QColor colour_{0, 0, 0};
    bool colourPending_ = false;

    QString run_;
    CharState runState_;
    bool lastWasParagraph_ = false;
};

double screenTwipsPerPixel() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            if (screen->logicalDotsPerInch() > 0) return 1440.0 / screen->logicalDotsPerInch();
    return 15.0;
}

} // namespace

bool isRtf(const QByteArray& content) {
    qsizetype i = 0;
    while (i < content.size() && isRtfWhite(char16_t(static_cast<unsigned char>(content[i]))))
        ++i;
    return content.mid(i, 5) == "{\\rtf";
}

bool isRtf(const QString& content) {
    qsizetype i = 0;
    while (i < content.size() && isRtfWhite(content[i].unicode()))
        ++i;
    return content.mid(i, 5) == QLatin1String("{\\rtf");
}

void readRtf(QTextDocument& doc, const QString& rtf, double twipsPerPixel) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    Reader(doc, rtf, twipsPerPixel > 0 ? twipsPerPixel : screenTwipsPerPixel()).run();
    doc.setUndoRedoEnabled(undo);
}

void readRtf(QTextDocument& doc, const QByteArray& rtf, double twipsPerPixel) {
    readRtf(doc, fromCp1252(rtf), twipsPerPixel);
}

void setRichOrPlainText(QTextDocument& doc, const QString& content, double twipsPerPixel) {
    if (isRtf(content)) {
        readRtf(doc, content, twipsPerPixel);
        return;
    }
    QString text = content;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    doc.setPlainText(text);
}

void setRichOrPlainText(QTextDocument& doc, const QByteArray& content, double twipsPerPixel) {
    setRichOrPlainText(doc, fromCp1252(content), twipsPerPixel);
}

} // namespace ui
