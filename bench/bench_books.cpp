// Showing the longest shipped chapter: reading the scrambled book file, turning its rich text into a
// document and laying it out at the reader pane's width, beside the same text set as plain text.
// Prints medians.
//   bench_books [program folder]   (default: the build's program folder)
#include "BenchSupport.h"
#include "core/shell/Books.h"
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "ui/text/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// An odd count, so after sorting, index 15 / 2 = 7 is the true middle sample, with seven on either
// side.
constexpr int kRuns = 15;
// The reader pane's width at 120 dpi.
constexpr double kPaneWidth = 989;

double medianMs(const std::function<void()>& work) {
    return bench::medianMs(work, kRuns);
}

// Three decimals of a millisecond keep the figure to the nearest microsecond.
QString ms(double value) {
    return kestrova::bareText(kestrova::roundTo(value, 3)) + " ms";
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KESTROVA_PROGRAM_DIR);
    Class1::FillScrambleKey();

    QString longest;
    qint64 size = -1;
    QDirIterator it(folder + "/misc", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.fileName().endsWith("book", Qt::CaseInsensitive) && info.size() > size) {
            size = info.size();
            longest = info.filePath();
        }
    }
    if (longest.isEmpty()) {
        std::fprintf(stderr, "bench_books: no chapter under %s/misc\n", qPrintable(folder));
        return 1;
    }
    const QByteArray content =
        kestrova::readLessonBook(longest, kestrova::BookJoin::Nothing).value_or(QByteArray());
    QTextDocument probe;
    ui::setRichOrPlainText(probe, content);
    const QString plain = probe.toPlainText();

    const double read = medianMs([&] { kestrova::readLessonBook(longest, kestrova::BookJoin::Nothing); });
    const double convert = medianMs([&] {
        QTextDocument doc;
        ui::setRichOrPlainText(doc, content);
    });
    const double shown = medianMs([&] {
        QTextDocument doc;
        ui::setRichOrPlainText(doc, *kestrova::readLessonBook(longest, kestrova::BookJoin::Nothing));
        doc.setTextWidth(kPaneWidth);
        doc.documentLayout()->documentSize();
    });
    const double reference = medianMs([&] {
        QTextDocument doc;
        doc.setPlainText(plain);
        doc.setTextWidth(kPaneWidth);
        doc.documentLayout()->documentSize();
    });

    std::printf("longest chapter: %s (%s bytes, %s characters of text)\n", qPrintable(longest),
                qPrintable(kestrova::bareText(std::int32_t(size))),
                qPrintable(kestrova::bareText(std::int32_t(plain.size()))));
    std::printf("median of %d runs:\n", kRuns);
    std::printf("  read and unscramble           %s\n", qPrintable(ms(read)));
    std::printf("  rich text into a document     %s\n", qPrintable(ms(convert)));
    std::printf("  read, convert and lay out     %s\n", qPrintable(ms(shown)));
    std::printf("  reference: same text as plain text, laid out  %s\n", qPrintable(ms(reference)));
    return 0;
}
