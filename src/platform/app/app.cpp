#include "platform/app/app.hpp"
namespace platform {
int runApp(int, char**) {
    return 0;
}
}  // namespace platform
