/*
 * Passes each libFuzzer input to the checks shared with corpus replay.
 */
#include "plonket_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Tessary::Fuzzing::RunPlonketInput(data, size);
}
