// Build-time tool: turns a lesson book's RTF source into the book file the program reads.
//
//   bookscramble book <source.rtf> <output.book>     lines joined with nothing when read
//   bookscramble credits <source.txt> <output.book>  each source line one piece, read back with a
//                                                    line break before each
//
// Every piece is scrambled by itself and written with CR LF. The written file is read back and
// compared with the source before the tool reports success.
#include "BookLines.h"
#include "core/shell/Books.h"
#include "core/shell/Class1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "bookscramble: %s\n", qPrintable(message));
    return 1;
}

// Line and column (from 1) of a byte offset, for messages.
QString where(const QByteArray& bytes, qsizetype offset) {
    qsizetype line = 1, column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: bookscramble book|credits <source> <output>");
    const QByteArray mode = argv[1];
    const QString sourcePath = QFile::decodeName(argv[2]);
    const QString outputPath = QFile::decodeName(argv[3]);
    if (mode != "book" && mode != "credits") return fail("unknown mode " + QString::fromLocal8Bit(mode));
    const bool credits = mode == "credits";

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) return fail(sourcePath + ": " + source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) return fail(sourcePath + ": " + source.errorString());

    const qsizetype unsafe = kestrova::booktool::firstUnsafeCode(bytes);
    if (unsafe >= 0)
        return fail(QStringLiteral("%1: %2: control code %3 is not allowed in a book")
                        .arg(sourcePath, where(bytes, unsafe))
                        .arg(int(static_cast<unsigned char>(bytes[unsafe]))));

    const QList<QByteArray> pieces =
        credits ? kestrova::booktool::splitSourceLines(bytes) : kestrova::booktool::splitRtfSource(bytes);
    QByteArray expected;
    for (const QByteArray& piece : pieces) {
        if (credits) expected.append("\r\n");
        expected.append(piece);
    }
    if (!credits && expected != bytes) return fail(sourcePath + ": the pieces do not give back the source");

    Class1::FillScrambleKey();
    QByteArray file;
    for (const QByteArray& piece : pieces) {
        file.append(Class1::ScrambleText(piece));
        file.append("\r\n");
    }
    const kestrova::BookJoin join = credits ? kestrova::BookJoin::CrLfBefore : kestrova::BookJoin::Nothing;
    if (kestrova::joinBookLines(kestrova::splitBookLines(file), join) != expected)
        return fail(sourcePath + ": the book file would not read back as its source");

    if (!QDir().mkpath(QFileInfo(outputPath).absolutePath()))
        return fail(outputPath + ": cannot make its folder");
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(file) != file.size() || !output.commit())
        return fail(outputPath + ": " + output.errorString());
    return 0;
}
