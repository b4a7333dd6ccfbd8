#pragma once
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// scripts/fuzz asks each target for the size limit of the loader it feeds: run with
// GLOAM_FUZZ_LIMIT set in the environment, a target prints that many bytes and exits. The script
// lets inputs grow past it and seeds one input at it and one a byte over, so the refusal of a text
// just too large is tried as well as everything below. The number is the loader's own constant,
// so the two cannot drift apart. Called from LLVMFuzzerInitialize.
inline void answerLimitQuery(std::size_t loaderLimit) {
    if (!std::getenv("GLOAM_FUZZ_LIMIT")) return;
    std::printf("%zu\n", loaderLimit);
    std::exit(0);
}

}  // namespace fuzz
