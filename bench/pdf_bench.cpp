// The printed reading written as a PDF: in memory, and to a file through
// the atomic writer, as Export as PDF and the command line's --pdf do.
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "printed_reading.h"
#include "request.h"

namespace {

const QDate kPrinted(2026, 12, 12);

eh::Reading ann()
{
    return eh::computeReading(eh::storedRequest("Ann Lee", eh::Sex::Female, 10, 1, 1969, 3));
}

void BM_ReadingIntoPdf(benchmark::State &state)
{
    const eh::Reading reading = ann();
    for (auto _ : state) {
        eh::Result<QByteArray> pdf = eh::reportPdf(reading, eh::Paper::A4, kPrinted);
        if (!pdf)
            state.SkipWithError("the PDF was not made");
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(BM_ReadingIntoPdf)->Unit(benchmark::kMillisecond);

void BM_ReadingPdfToFile(benchmark::State &state)
{
    const eh::Reading reading = ann();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.pdf"));
    for (auto _ : state) {
        if (!eh::writeReportPdf(reading, path, eh::Paper::A4, kPrinted).ok())
            state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_ReadingPdfToFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
