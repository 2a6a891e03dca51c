#include "platform/output.h"

#include <string>

#include <windows.h>

namespace platform {

void writeStandardOutput(std::string_view text) {
    // UTF-16 never takes more units than UTF-8 takes bytes.
    std::wstring wide(text.size(), L'\0');
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            static_cast<int>(wide.size()));

    // A console takes UTF-16 whatever its code page. Anything else refuses it, and gets the bytes.
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    if (!WriteConsoleW(output, wide.data(), static_cast<DWORD>(wideLength), &written, nullptr)) {
        WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

} // namespace platform
