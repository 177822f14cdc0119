#include "computed.h"

#include "calculation.h"
#include "kua.h"

namespace eh::cli {

ComputedReading ComputeReading(const Reading &request)
{
    ComputedReading computed{request, ResultPage{}};
    computed.reading.kua = KuaNumber(computed.reading.year, computed.reading.sex);
    computed.page.load(computed.reading);
    CalculateReading(computed.page, computed.reading.kua, computed.reading.compassIndex);
    return computed;
}

}  // namespace eh::cli
