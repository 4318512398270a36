// The QTI 2.1 reader (a content package or a single item) on any bytes, then everything
// FuzzInterchange::check checks.
#include "fuzzinterchange.h"
#include "qti.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInterchange::check(Qti::read, Interchange::Format::Qti, data, size);
}
