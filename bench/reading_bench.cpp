// One whole reading into the result page model, and a reading file written
// and read back in memory.
#include <benchmark/benchmark.h>

#include "calculation.h"
#include "kua.h"
#include "reading_file.h"
#include "result_page.h"

namespace {

eh::Reading Ann()
{
    eh::Reading reading;
    reading.name = "Ann Lee";
    reading.sex = "Female";
    reading.day = "10";
    reading.month = "January";
    reading.year = eh::KuaYear("1970", "January");
    reading.compassIndex = 3;
    reading.kua = eh::KuaNumber(reading.year, reading.sex);
    return reading;
}

void BM_ReadingIntoResultPage(benchmark::State &state)
{
    const eh::Reading reading = Ann();
    for (auto _ : state) {
        eh::ResultPage page;
        page.load(reading);
        eh::CalculateReading(page, reading.kua, reading.compassIndex);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ReadingIntoResultPage);

void BM_ReadingFileRoundTrip(benchmark::State &state)
{
    const eh::Reading reading = Ann();
    for (auto _ : state) {
        const std::string file = eh::serializeReading(reading);
        eh::ParsedReading parsed = eh::parseReadingFile(file);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ReadingFileRoundTrip);

}  // namespace

BENCHMARK_MAIN();
