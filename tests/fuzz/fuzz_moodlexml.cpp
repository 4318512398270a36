// The Moodle XML reader on any bytes, then everything FuzzInterchange::check checks.
#include "fuzzinterchange.h"
#include "moodlexml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInterchange::check(MoodleXml::read, Interchange::Format::MoodleXml, data, size);
}
