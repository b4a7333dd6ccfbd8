#pragma once
namespace platform {
int runApp(int argc, char** argv);
}
