// The Gift reader on any bytes, then everything FuzzInterchange::check checks.
#include "fuzzinterchange.h"
#include "gift.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInterchange::check(Gift::read, Interchange::Format::Gift, data, size);
}
