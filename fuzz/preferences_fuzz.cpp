// A preferences file's text through the load: whatever values it keeps, the text a write stores
// for them reads back as the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "max_len.hpp"
#include "platform/storage/preferences.hpp"
#include "quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::answerLimitQuery(platform::Preferences::kMaxBytes);
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::Preferences;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto values = Preferences::decode(text);
    if (!values) return 0;
    if (size > Preferences::kMaxBytes) fuzz::fail();  // a file that large is never taken
    auto stored = Preferences::encode(*values);
    if (!stored) return 0;  // too large to store: a write refuses it
    if (stored->size() > Preferences::kMaxBytes) fuzz::fail();
    auto again = Preferences::decode(*stored);
    if (!again || *again != *values) fuzz::fail();
    return 0;
}
