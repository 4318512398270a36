// The Aiken reader on any bytes, then everything FuzzInterchange::check checks.
#include "aiken.h"
#include "fuzzinterchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInterchange::check(Aiken::read, Interchange::Format::Aiken, data, size);
}
