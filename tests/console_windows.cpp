// Usage: console CODE_PAGE PROGRAM
// Runs the program in a console of that code page. Fails if it fails, or alters the console.

#include <string>
#include <tuple>

#include <process.h>
#include <windows.h>

namespace {

auto consoleSettings() {
    DWORD mode = 0;
    GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
    return std::tuple{GetConsoleCP(), GetConsoleOutputCP(), mode};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || SetConsoleOutputCP(std::stoul(argv[1])) == FALSE) {
        return 1;
    }
    const auto before = consoleSettings();
    const bool succeeded = _spawnl(_P_WAIT, argv[2], argv[2], nullptr) == 0;
    return succeeded && consoleSettings() == before ? 0 : 1;
}
