// One whole reading into the result page model, and a reading file written
// and read back in memory.
#include <benchmark/benchmark.h>

#include "reading.h"
#include "reading_file.h"
#include "request.h"
#include "result_page.h"

namespace {

eh::ReadingRequest ann()
{
    return eh::storedRequest("Ann Lee", eh::Sex::Female, 10, 1, 1969, 3);
}

void BM_ReadingIntoResultPage(benchmark::State &state)
{
    const eh::ReadingRequest request = ann();
    for (auto _ : state) {
        eh::ResultPage page = eh::renderResultPage(eh::computeReading(request));
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ReadingIntoResultPage);

void BM_ReadingFileRoundTrip(benchmark::State &state)
{
    const eh::ReadingRequest request = ann();
    for (auto _ : state) {
        const std::string file = eh::serializeReading(request);
        auto parsed = eh::parseReadingFile(file);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ReadingFileRoundTrip);

}  // namespace

BENCHMARK_MAIN();
