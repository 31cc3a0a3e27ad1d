// One libFuzzer target; RW_FUZZ_ENTRY names its entry (see fuzz_entries.h).
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return RW_FUZZ_ENTRY(data, size); }
